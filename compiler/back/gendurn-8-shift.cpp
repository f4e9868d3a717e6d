// Logical shifts of one byte: loops by a count in W or in a register, and
// open-coded shifts by a constant with their costs. A count of 8 or more
// gives 0, as C computes a promoted byte shifted that far and cut back to
// eight bits; the loops therefore never mask their count.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"

namespace {

constexpr int32_t kBits = 8;
constexpr int32_t kCountMask = 0xFF;  // counts are bytes
// A loop body is four words: the branch into it skips it whole, the branch
// back returns to its first word.
constexpr int32_t kOverBody = 5;
constexpr int32_t kBackToBody = -3;

int32_t s_count(int32_t n) { return n & kCountMask; }

// Words of the in-place shifts by 1 to 7; a count of 8 or more is one CLRF.
constexpr int32_t kInPlaceCost[kBits] = {0, 2, 4, 4, 3, 4, 4, 3};
constexpr int32_t kClearCost = 1;

int32_t s_in_place_cost(int32_t n) {
  n = s_count(n);
  return n >= kBits ? kClearCost : kInPlaceCost[n];
}

// The loop body that shifts `reg` by one and clears the bit the rotation
// carried round, then counts `counter` down.
void s_loop(OcodeSeq& e, InstType rotate, const FileByte& reg, int32_t clear_bit, const FileByte& counter) {
  e.add(objBZLiteral(kOverBody, e.line(), e.file()));
  e.wf(rotate, reg, DEST_F);
  e.BCF(reg, clear_bit);
  e.wf(DECF, counter, DEST_F);
  e.add(objBNZLiteral(kBackToBody, e.line(), e.file()));
}

// As s_loop for W, which is masked instead of having a bit cleared.
void s_w_loop(OcodeSeq& e, InstType rotate, int32_t mask, const FileByte& counter) {
  e.wf(MOVF, counter, DEST_F);
  e.add(objBZLiteral(kOverBody, e.line(), e.file()));
  e.wf(rotate, WREGsym, 0, DEST_F);
  e.ANDLW(mask);
  e.wf(DECF, counter, DEST_F);
  e.add(objBNZLiteral(kBackToBody, e.line(), e.file()));
}

void s_rotate_w(OcodeSeq& e, InstType rotate, int32_t times) {
  for (int32_t i = 0; i < times; ++i) e.wf(rotate, WREGsym, 0, DEST_F);
}

}  // namespace

ocode_t* odurnSHR8InPlaceByW(const FileByte& f, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  // Sets the zero flag from W without masking: counts up to 255 loop that
  // often, and from 8 on leave 0.
  e.IORLW(0);
  s_loop(e, RRNCF, f, kBits - 1, {WREGsym});
  return e.head();
}

ocode_t* odurnSHL8InPlaceByW(const FileByte& f, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_loop(e, RLNCF, f, 0, {WREGsym});
  return e.head();
}

ocode_t* odurnSHL8WInPlaceByF(const FileByte& f, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_w_loop(e, RLNCF, 0xFE, f);
  return e.head();
}

ocode_t* odurnSHR8WInPlaceByF(const FileByte& f, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_w_loop(e, RRNCF, 0x7F, f);
  return e.head();
}

ocode_t* odurnSHL8WbyConst(int32_t n, int32_t line, const char* file) {
  n = s_count(n);
  OcodeSeq e(line, file);
  if (n == 0) {
    e.MOVWF(PRODLsym, 0, ACCESS);
  } else if (n < kBits) {
    e.MULLW(1 << n);
  } else {
    e.CLRF(PRODLsym, 0, ACCESS);
  }
  return e.head();
}

ocode_t* odurnSHR8WbyConst(int32_t n, int32_t line, const char* file) {
  n = s_count(n);
  OcodeSeq e(line, file);
  if (n == 0) return nullptr;
  if (n >= kBits) {
    e.CLRF(WREGsym, 0, ACCESS);
    return e.head();
  }
  // Clear the bits that leave, then rotate the shortest way round.
  e.ANDLW((0xFF << n) & 0xFF);
  if (n <= 3) {
    s_rotate_w(e, RRNCF, n);
  } else if (n <= 5) {
    e.wf(SWAPF, WREGsym, 0, DEST_F);
    s_rotate_w(e, RRNCF, n - 4);
  } else {
    s_rotate_w(e, RLNCF, kBits - n);
  }
  return e.head();
}

namespace {

// Shifts by 3 to 6 go through W: a rotate (or nibble swap) of f into W, an
// optional rotate of W, a mask of the bits that stay, and the store back.
struct through_w_t {
  InstType first;
  InstType second;  // NOP: none
  int32_t mask;
};

// One direction of the in-place shifts by a constant.
struct in_place_t {
  InstType rotate;          // by 1, the bit carried round cleared first
  int32_t cleared_bit;
  through_w_t by[4];        // by 3, 4, 5, 6
  InstType through_carry;   // by 7: the surviving bit moves through the carry
};

const in_place_t kLeft = {RLNCF, 7,
                          {{SWAPF, RRNCF, 0xF8}, {SWAPF, NOP, 0xF0}, {SWAPF, RLNCF, 0xE0}, {RRNCF, RRNCF, 0xC0}},
                          RRCF};
const in_place_t kRight = {RRNCF, 0,
                           {{SWAPF, RLNCF, 0x1F}, {SWAPF, NOP, 0x0F}, {SWAPF, RRNCF, 0x07}, {RLNCF, RLNCF, 0x03}},
                           RLCF};

ocode_t* s_in_place(const in_place_t& dir, const FileByte& f, int32_t n, int32_t line, const char* file) {
  n = s_count(n);
  if (n == 0) return nullptr;
  OcodeSeq e(line, file);
  if (n == 1) {
    e.BCF(f, dir.cleared_bit);
    e.wf(dir.rotate, f, DEST_F);
  } else if (n == 2 && &dir == &kLeft) {
    e.MOVLW(4);
    e.MULWF(f);
    e.movff({PRODLsym}, f);
  } else if (n == 2) {
    for (int i = 0; i < 2; ++i) {
      e.BCF(STATUSsym, 0, kStatusCarry, ACCESS);
      e.wf(RRCF, f, DEST_F);
    }
  } else if (n <= 6) {
    const through_w_t& row = dir.by[n - 3];
    e.wf(row.first, f, DEST_W);
    if (row.second != NOP) e.wf(row.second, WREGsym, 0, DEST_F);
    e.ANDLW(row.mask);
    e.MOVWF(f);
  } else if (n == 7) {
    e.wf(dir.through_carry, f, DEST_F);
    e.CLRF(f);
    e.wf(dir.through_carry, f, DEST_F);
  } else {
    e.CLRF(f);
  }
  return e.head();
}

}  // namespace

ocode_t* odurnSHL8InPlaceByConst(const FileByte& f, int32_t n, int32_t line, const char* file) {
  return s_in_place(kLeft, f, n, line, file);
}

ocode_t* odurnSHR8InPlaceByConst(const FileByte& f, int32_t n, int32_t line, const char* file) {
  return s_in_place(kRight, f, n, line, file);
}

int32_t odurnSHL8InPlaceByConstCost(int32_t n) { return s_in_place_cost(n); }
int32_t odurnSHR8InPlaceByConstCost(int32_t n) { return s_in_place_cost(n); }
