#include "compiler/select/shift16shapes.h"

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"
#include "compiler/select/guards.h"

using namespace arith16;

namespace {

constexpr int32_t kWordBits = 16;
constexpr int32_t kRotatePairs = 3;  // counts 1 to 3 by rotate pairs
constexpr int32_t kByteMove = 8;     // 8 to 10 by moving the low byte up
constexpr int32_t kHighInW = 11;     // 11 to 15 by the high byte built in W
constexpr int32_t kNibbleCount = 12;
FileByte wreg() { return {WREGsym}; }

void clearCarry(OcodeSeq& e) { e.BCF(STATUSsym, 0, kStatusCarry, ACCESS); }

// The new high byte in W from the old low byte, for counts 11 to 15: a read
// that rotates or swaps it, rotates of W (right without the carry, left
// through it, which the mask then removes), and the mask of the bits that
// stay.
struct HighInW {
  InstType read;
  int32_t rightRotates;
  int32_t leftRotates;
  int32_t mask;
};
const HighInW kHighInWRows[] = {
    {MOVF, 0, 3, 0xF8}, {SWAPF, 0, 0, 0xF0}, {SWAPF, 0, 1, 0xE0}, {RRNCF, 1, 0, 0xC0}, {RRNCF, 0, 0, 0x80},
};

// r = s << n for a constant n; s may be r itself (in place).
void shiftByConstant(OcodeSeq& e, const Operand& s, const Operand& r, int32_t n) {
  if (n >= kWordBits) {
    selectBank(e, r);
    e.CLRF(r.byte(kLow));
    e.CLRF(r.byte(kHigh));
  } else if (n >= kHighInW) {
    // The low byte is read before it is cleared, which in place needs.
    const HighInW& row = kHighInWRows[n - kHighInW];
    Banks banks(e, {s, r});
    banks.before(s);
    e.wf(row.read, s.byte(kLow), DEST_W);
    for (int32_t i = 0; i < row.rightRotates; ++i) e.wf(RRNCF, wreg(), DEST_W);
    banks.before(r);
    e.CLRF(r.byte(kLow));
    for (int32_t i = 0; i < row.leftRotates; ++i) e.wf(RLCF, wreg(), DEST_W);
    e.ANDLW(row.mask);
    e.MOVWF(r.byte(kHigh));
  } else if (n >= kByteMove) {
    // MOVFF reaches r by its address: r's bank is needed only after it.
    e.movff(s.byte(kLow), r.byte(kHigh));
    selectBank(e, r);
    e.CLRF(r.byte(kLow));
    for (int32_t i = kByteMove; i < n; ++i) {
      clearCarry(e);
      e.wf(RLCF, r.byte(kHigh), DEST_F);
    }
  } else {
    if (!sameLocation(s, r)) copyWord(e, s, r);
    if (n == 0) return;
    if (n <= kRotatePairs) {
      selectBank(e, r);
      for (int32_t i = 0; i < n; ++i) {
        clearCarry(e);
        e.wf(RLCF, r.byte(kLow), DEST_F);
        e.wf(RLCF, r.byte(kHigh), DEST_F);
      }
    } else {
      e.add(odurnSHL16A_Iconst(r, n, e.line(), e.file()));
    }
  }
}

}  // namespace

void shapeShiftWordByW16(const Value& self, const Value& x, const Value& count, const pcodell_t* p) {
  const Operand r = self;
  OcodeSeq e(p->line, p->file);
  copyWord(e, x, r);
  e.add(odurnSHL16A(r, Operand::w(), 0, p->line, p->file));
  finish(self, kidsCode({&x, &count}), e);
}

void shapeShiftOneByW16(const Value& self, const Value& w, const pcodell_t* p) {
  const Operand r = self;
  OcodeSeq e(p->line, p->file);
  selectBank(e, r);
  e.CLRF(r.byte(kLow));
  e.CLRF(r.byte(kHigh));
  e.BSF(r.byte(kLow), 0);
  e.add(odurnSHL16A(r, Operand::w(), 0, p->line, p->file));
  finish(self, w.code(), e);
}

void shapeShiftWordByConstant16(const Value& self, const Value& x, const pcodell_t* k, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  shiftByConstant(e, x, self, static_cast<int32_t>(constantValue(k) & kByteMask));
  finish(self, x.code(), e);
}

void shapeClearWordBanked16(const Value& self, const Value& x, const pcodell_t* p) {
  const Operand r = self;
  const Operand banked = Operand::banked(r.sym(), r.off());
  OcodeSeq e(p->line, p->file);
  selectBank(e, banked);
  e.CLRF(banked.byte(kLow));
  e.CLRF(banked.byte(kHigh));
  finish(self, x.code(), e);
}

void shapeShiftWordByIcnst16(const Value& self, const Value& x, const Value& count, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  const Operand r = self;
  if (!sameLocation(x, r)) copyWord(e, x, r);
  e.add(odurnSHL16A_Iconst(r, count->ICNST.value, p->line, p->file));
  finish(self, kidsCode({&x, &count}), e);
}

void shapeShiftByteInW16(const Value& self, const Value& w, const pcodell_t* k, const pcodell_t* p) {
  const Operand r = self;
  OcodeSeq e(p->line, p->file);
  selectBank(e, r);
  e.CLRF(r.byte(kLow));
  if ((constantValue(k) & kByteMask) == kNibbleCount) {
    e.wf(SWAPF, wreg(), DEST_W);
    e.ANDLW(0xF0);
  }
  e.MOVWF(r.byte(kHigh));
  finish(self, w.code(), e);
}

void shapeShiftWordInPlace16(const Value& self, const Value& object, const Value& count, const pcodell_t* p) {
  const Operand x = object;
  const Operand c = count;
  OcodeSeq e(p->line, p->file);
  // A count in W comes last; else the object's, which may set FSR0 or
  // TBLPTR.
  if (c.inW()) {
    e.add(object.code());
    e.add(count.code());
  } else {
    e.add(count.code());
    e.add(object.code());
  }
  if (c.is(Operand::Where::Constant))
    e.add(odurnSHL16A_Iconst(x, c.constant().value, p->line, p->file));
  else
    e.add(odurnSHL16A(x, c, 0, p->line, p->file));
  self.setCode(e.head());
  self.holds(x);
}
