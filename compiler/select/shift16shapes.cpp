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

// The new byte in W from the old other byte, for counts 11 to 15: a read
// that rotates or swaps it, rotates of W before the byte the read came from
// is cleared (without the carry) and after it (through the carry, which
// the mask then removes), and the mask of the bits that stay.
struct ByteInW {
  InstType read;
  InstType earlyRotate;
  int32_t early;
  InstType lateRotate;
  int32_t late;
  int32_t mask;
};
// The left shift's new high byte from the low byte.
const ByteInW kHighInWRows[] = {
    {MOVF, RRNCF, 0, RLCF, 3, 0xF8},  {SWAPF, RRNCF, 0, RLCF, 0, 0xF0}, {SWAPF, RRNCF, 0, RLCF, 1, 0xE0},
    {RRNCF, RRNCF, 1, RLCF, 0, 0xC0}, {RRNCF, RRNCF, 0, RLCF, 0, 0x80},
};
// The right shift's new low byte from the high byte.
const ByteInW kLowInWRows[] = {
    {MOVF, RLNCF, 0, RRCF, 3, 0x1F},  {SWAPF, RLNCF, 0, RRCF, 0, 0x0F}, {SWAPF, RLNCF, 0, RRCF, 1, 0x07},
    {RLNCF, RLNCF, 1, RRCF, 0, 0x03}, {RLNCF, RLNCF, 0, RRCF, 0, 0x01},
};

// r's byte `to` = s's byte `from` moved by a count of 11 to 15 through W,
// r's byte `from` cleared. s's byte is read before r's is cleared, which in
// place needs.
void byteThroughW(OcodeSeq& e, const Operand& s, const Operand& r, const ByteInW& row, int32_t from, int32_t to) {
  Banks banks(e, {s, r});
  banks.before(s);
  e.wf(row.read, s.byte(from), DEST_W);
  for (int32_t i = 0; i < row.early; ++i) e.wf(row.earlyRotate, wreg(), DEST_W);
  banks.before(r);
  e.CLRF(r.byte(from));
  for (int32_t i = 0; i < row.late; ++i) e.wf(row.lateRotate, wreg(), DEST_W);
  e.ANDLW(row.mask);
  e.MOVWF(r.byte(to));
}

// A count of 0 is no code.
ocode_t* shiftByIcnst(const Operand& x, int32_t n, Shift dir, int32_t line, const char* file);

// r = s shifted by a constant n, zeros shifted in; s may be r itself (in
// place). A left shift moves bits from the low byte to the high one, a
// right shift the other way.
void shiftByConstant(OcodeSeq& e, const Operand& s, const Operand& r, int32_t n, Shift dir) {
  const bool left = dir == Shift::Left;
  const int32_t from = left ? kLow : kHigh;
  const int32_t to = left ? kHigh : kLow;
  const InstType rotate = left ? RLCF : RRCF;
  if (n >= kWordBits) {
    selectBank(e, r);
    e.CLRF(r.byte(kLow));
    e.CLRF(r.byte(kHigh));
  } else if (n >= kHighInW) {
    byteThroughW(e, s, r, (left ? kHighInWRows : kLowInWRows)[n - kHighInW], from, to);
  } else if (n >= kByteMove) {
    // MOVFF reaches r by its address: r's bank is needed only after it. In
    // place the byte moved is the one cleared after.
    e.movff(s.byte(from), r.byte(to));
    selectBank(e, r, from);
    e.CLRF(r.byte(from));
    for (int32_t i = kByteMove; i < n; ++i) {
      clearCarry(e);
      e.wf(rotate, r.byte(to), DEST_F);
    }
  } else {
    if (!sameLocation(s, r)) copyWord(e, s, r);
    if (n == 0) return;
    if (n <= kRotatePairs) {
      selectBank(e, r);
      for (int32_t i = 0; i < n; ++i) {
        clearCarry(e);
        e.wf(rotate, r.byte(from), DEST_F);
        e.wf(rotate, r.byte(to), DEST_F);
      }
    } else {
      e.add(shiftByIcnst(r, n, dir, e.line(), e.file()));
    }
  }
}

// x shifted in place by the count at c (W, a variable), loaded into W
// unless it is there; right shifts logical.
ocode_t* shiftByCount(const Operand& x, const Operand& c, Shift dir, int32_t line, const char* file) {
  return dir == Shift::Left ? odurnSHL16A(x, c, 0, line, file) : odurnSHR16A(0, x, c, line, file);
}
// A count of 0 is no code.
ocode_t* shiftByIcnst(const Operand& x, int32_t n, Shift dir, int32_t line, const char* file) {
  if ((n & kByteMask) == 0) return nullptr;
  return dir == Shift::Left ? odurnSHL16A_Iconst(x, n, line, file) : odurnSHR16A_Iconst(0, x, n, line, file);
}

}  // namespace

void shapeShiftWordByW16(const Value& self, const Value& x, const Value& count, Shift dir, const pcodell_t* p) {
  const Operand r = self;
  OcodeSeq e(p->line, p->file);
  copyWord(e, x, r);
  e.add(shiftByCount(r, Operand::w(), dir, p->line, p->file));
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

void shapeShiftWordByConstant16(const Value& self, const Value& x, const pcodell_t* k, Shift dir,
                                const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  shiftByConstant(e, x, self, static_cast<int32_t>(constantValue(k) & kByteMask), dir);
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

void shapeShiftWordByIcnst16(const Value& self, const Value& x, const Value& count, Shift dir, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  const Operand r = self;
  if (!sameLocation(x, r)) copyWord(e, x, r);
  e.add(shiftByIcnst(r, count->ICNST.value, dir, p->line, p->file));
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

void shapeShiftWordInPlace16(const Value& self, const Value& object, const Value& count, Shift dir,
                             const pcodell_t* p) {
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
    e.add(shiftByIcnst(x, c.constant().value, dir, p->line, p->file));
  else
    e.add(shiftByCount(x, c, dir, p->line, p->file));
  self.setCode(e.head());
  self.holds(x);
}

void shapeShiftWordRightInPlaceByConstant16(const Value& self, const Value& object, const pcodell_t* k,
                                            const pcodell_t* p) {
  const Operand x = object;
  OcodeSeq e(p->line, p->file);
  shiftByConstant(e, x, x, static_cast<int32_t>(constantValue(k) & kByteMask), Shift::Right);
  finish(self, object.code(), e);
  self.holds(x);
}

void shapeComplementWord16(const Value& self, const Value& x, const pcodell_t* p) {
  const Operand r = self;
  OcodeSeq e(p->line, p->file);
  selectBank(e, r);
  e.wf(COMF, r.byte(kLow), DEST_F);
  e.wf(COMF, r.byte(kHigh), DEST_F);
  finish(self, x.code(), e);
}

void shapeComplementFrameWord16(const Value& self, const Value& slot, const pcodell_t* p) {
  const Operand r = self;
  const Operand x = slot;
  OcodeSeq e(p->line, p->file);
  selectBank(e, r);
  e.add(odurnComplementStack16(x.off(), r, p->line, p->file));
  finish(self, slot.code(), e);
}
