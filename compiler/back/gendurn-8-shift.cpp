// Logical shifts of one byte: loops by a count in W or in a register, and
// open-coded shifts by a constant with their costs. A count of 8 or more
// gives 0, as C computes a promoted byte shifted that far and cut back to
// eight bits; the loops therefore never mask their count.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-8-place.h"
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
void s_loop(OcodeSeq& e, InstType rotate, sym_t* reg, int32_t regoff, int32_t rega, int32_t clear_bit,
            sym_t* counter, int32_t counteroff, int32_t countera) {
  e.add(objBZLiteral(kOverBody, e.line(), e.file()));
  e.wf(rotate, reg, regoff, DEST_F, rega);
  e.BCF(reg, regoff, clear_bit, rega);
  e.wf(DECF, counter, counteroff, DEST_F, countera);
  e.add(objBNZLiteral(kBackToBody, e.line(), e.file()));
}

// As s_loop for W, which is masked instead of having a bit cleared.
void s_w_loop(OcodeSeq& e, InstType rotate, int32_t mask, sym_t* counter, int32_t off, int32_t a) {
  e.wf(MOVF, counter, off, DEST_F, a);
  e.add(objBZLiteral(kOverBody, e.line(), e.file()));
  e.wf(rotate, WREGsym, 0, DEST_F);
  e.ANDLW(mask);
  e.wf(DECF, counter, off, DEST_F, a);
  e.add(objBNZLiteral(kBackToBody, e.line(), e.file()));
}

void s_rotate_w(OcodeSeq& e, InstType rotate, int32_t times) {
  for (int32_t i = 0; i < times; ++i) e.wf(rotate, WREGsym, 0, DEST_F);
}

}  // namespace

ocode_t* odurnSHR8InPlaceByW(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  // Sets the zero flag from W without masking: counts up to 255 loop that
  // often, and from 8 on leave 0.
  e.IORLW(0);
  s_loop(e, RRNCF, sym, off, a, kBits - 1, WREGsym, 0, ACCESS);
  return e.head();
}

ocode_t* odurnSHL8InPlaceByW(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_loop(e, RLNCF, sym, off, a, 0, WREGsym, 0, ACCESS);
  return e.head();
}

ocode_t* odurnSHL8WInPlaceByF(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_w_loop(e, RLNCF, 0xFE, sym, off, a);
  return e.head();
}

ocode_t* odurnSHR8WInPlaceByF(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  s_w_loop(e, RRNCF, 0x7F, sym, off, a);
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

ocode_t* s_in_place(const in_place_t& dir, sym_t* sym, int32_t off, int32_t a, int32_t n, int32_t line,
                    const char* file) {
  n = s_count(n);
  if (n == 0) return nullptr;
  OcodeSeq e(line, file);
  if (n == 1) {
    e.BCF(sym, off, dir.cleared_bit, a);
    e.wf(dir.rotate, sym, off, DEST_F, a);
  } else if (n == 2 && &dir == &kLeft) {
    e.MOVLW(4);
    e.MULWF(sym, off, a);
    e.add(odurnMovFFX(1, PRODLsym, 0, sym, off, line, file));
  } else if (n == 2) {
    for (int i = 0; i < 2; ++i) {
      e.BCF(STATUSsym, 0, kStatusCarry, ACCESS);
      e.wf(RRCF, sym, off, DEST_F, a);
    }
  } else if (n <= 6) {
    const through_w_t& row = dir.by[n - 3];
    e.wf(row.first, sym, off, DEST_W, a);
    if (row.second != NOP) e.wf(row.second, WREGsym, 0, DEST_F);
    e.ANDLW(row.mask);
    e.MOVWF(sym, off, a);
  } else if (n == 7) {
    e.wf(dir.through_carry, sym, off, DEST_F, a);
    e.CLRF(sym, off, a);
    e.wf(dir.through_carry, sym, off, DEST_F, a);
  } else {
    e.CLRF(sym, off, a);
  }
  return e.head();
}

}  // namespace

ocode_t* odurnSHL8InPlaceByConst(sym_t* sym, int32_t off, int32_t a, int32_t n, int32_t line, const char* file) {
  return s_in_place(kLeft, sym, off, a, n, line, file);
}

ocode_t* odurnSHR8InPlaceByConst(sym_t* sym, int32_t off, int32_t a, int32_t n, int32_t line, const char* file) {
  return s_in_place(kRight, sym, off, a, n, line, file);
}

int32_t odurnSHL8InPlaceByConstCost(int32_t n) { return s_in_place_cost(n); }
int32_t odurnSHR8InPlaceByConstCost(int32_t n) { return s_in_place_cost(n); }
