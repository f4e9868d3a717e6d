#include "compiler/select/arith16shapes.h"

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/copcodes.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"

using namespace arith16;

namespace {

using Where = Operand::Where;

// The leaf of the two that lies at w (W, a pointer, a frame slot ...), and
// the other.
struct Pair {
  const Value* found;
  const Value* other;
};
template <typename Test>
Pair split(const Value& x, const Value& y, Test test) {
  return test(Operand(x)) ? Pair{&x, &y} : Pair{&y, &x};
}

}  // namespace

// Both operands at addresses or in fixed registers; through FSR0 the FSR0
// operand is the one combined with W, as POSTINC0 for both bytes.
void shapeCopMemory16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Pair f = split(x, y, [](const Operand& o) { return o.is(Where::Fsr0); });
  const bool fsr0 = Operand(*f.found).is(Where::Fsr0);
  const Operand a = fsr0 ? Operand(*f.other) : Operand(x);
  const Operand b = fsr0 ? Operand(*f.found) : Operand(y);
  const Operand d = sequencePlace(self);
  ocode_t* code = odurnopF16(copOf(p), d.is(Where::None) ? 1 : kWordBytes, d, sequencePlace(a), sequencePlace(b),
                             p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

// TBLRD*+ brings each byte of the program-memory operand into TABLAT and W;
// the RAM operand is combined with it. A destination in TBLPTR waits in
// PRODL and PRODH until the second read. The RAM operand and the
// destination lie both in the access bank or both banked: each access
// selects its own bank.
void shapeCopTable16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Pair t = split(x, y, [](const Operand& o) { return o.is(Where::Tblptr); });
  const Operand r = *t.other;
  const Operand d = self;
  const cop_insts_t& insts = cop_insts(copOf(p));
  const Parking park(d, d.isPointerRegister(Where::Tblptr));
  OcodeSeq e(p->line, p->file);
  for (int32_t i = 0; i < kWordBytes; ++i) {
    e.TBLRDPOSTINC();
    e.wf(MOVF, TABLATsym, 0, DEST_W);
    selectBank(e, r);
    e.wf(i == kLow ? insts.first : insts.next, r.byte(i), DEST_W);
    if (!park.parks()) selectBank(e, d);
    e.MOVWF(park.byte(i));
  }
  for (int32_t i = 0; i < kWordBytes; ++i) park.land(e, i);
  finish(self, kidsCode({&x, &y}), e);
}

// The frame operand into W, byte by byte, combined with the RAM operand;
// in place when the RAM operand is the destination.
void shapeCopFrame16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Pair f = split(x, y, [](const Operand& o) { return o.is(Where::Frame) || o.is(Where::Frame0); });
  const Operand s = *f.found;
  const Operand r = *f.other;
  const Operand d = self;
  const bool inPlace = sameLocation(r, d);
  const cop_insts_t& insts = cop_insts(copOf(p));
  const Walk walk(s, kWordBytes, WalkEnd::Start);
  OcodeSeq e(p->line, p->file);
  for (int32_t i = 0; i < kWordBytes; ++i) {
    e.wf(MOVF, reachByte(e, s, walk, i), DEST_W);
    selectBank(e, r);
    e.wf(i == kLow ? insts.first : insts.next, r.byte(i), inPlace ? DEST_F : DEST_W);
    if (inPlace) continue;
    selectBank(e, d);
    e.MOVWF(d.byte(i));
  }
  finish(self, kidsCode({&x, &y}), e);
}

void shapeCopLowLiteral16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Pair c = split(x, y, [](const Operand& o) { return o.is(Where::Constant); });
  const int32_t k = static_cast<int32_t>(Operand(*c.found).constant().value);
  ocode_t* code = odurnopLiteral16(copOf(p), 1, Operand::none(), k, sequencePlace(*c.other), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

// W op the byte: the W leaf's code runs last.
void shapeCopWidened16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Pair w = split(x, y, [](const Operand& o) { return o.inW(); });
  const Operand b = *w.other;
  OcodeSeq e(p->line, p->file);
  selectBank(e, b);
  e.wf(cop_insts(copOf(p)).first, b.byte(kLow), DEST_W);
  finish(self, kidsCode({&x, &y}), e);
}

// W waits in the byte above the software stack while W carries the frame
// offsets; the slot's bytes go to the destination by MOVFF, and the widened
// byte is combined with them there.
void shapeCopFrameWZero16(const Value& self, const Value& m, const Value& w, const pcodell_t* p) {
  const Operand s = m;
  const Operand d = self;
  const int32_t cop = copOf(p);
  OcodeSeq e(p->line, p->file);
  e.MOVWF(INDF1sym, 0, ACCESS);
  for (int32_t i = 0; i < kWordBytes; ++i) e.movff(byteInW(e, s, i), d.byte(i));
  e.wf(MOVF, INDF1sym, 0, DEST_W);
  e.wf(cop_insts(cop).first, d.byte(kLow), DEST_F);
  if (cop == B_ADD) {
    e.MOVLW(0);
    e.wf(ADDWFC, d.byte(kHigh), DEST_F);
  } else if (cop == B_AND) {
    e.CLRF(d.byte(kHigh));
  }
  finish(self, kidsCode({&m, &w}), e);
}

namespace {

// d = m + W, W's high byte the carry when carried (a nine-bit value) and
// zero otherwise. The destination's high byte starts as W's (cleared, then
// incremented when carried) and takes m's high byte with the low byte's
// carry. Where the destination is m itself that would overwrite m's high
// byte before it is read: W's carry goes into m's high byte instead, and m
// takes W and the new carry in place.
void addIntoDestination(OcodeSeq& e, const Operand& m, const Operand& d, bool carried) {
  auto carryIn = [&](const Operand& high) {
    if (!carried) return;
    e.add(objBNCLiteral(kOverOneWord, e.line(), e.file()));
    e.wf(INCF, high.byte(kHigh), DEST_F);
  };
  if (sameLocation(m, d)) {
    selectBank(e, m);
    carryIn(m);
    e.wf(ADDWF, m.byte(kLow), DEST_F);
    e.MOVLW(0);
    e.wf(ADDWFC, m.byte(kHigh), DEST_F);
    return;
  }
  Banks banks(e, {d, m});
  banks.before(d);
  e.CLRF(d.byte(kHigh));
  carryIn(d);
  banks.before(m);
  e.wf(ADDWF, m.byte(kLow), DEST_W);
  banks.before(d);
  e.MOVWF(d.byte(kLow));
  banks.before(m);
  e.wf(MOVF, m.byte(kHigh), DEST_W);
  banks.before(d);
  e.wf(ADDWFC, d.byte(kHigh), DEST_F);
}

}  // namespace

void shapeAddWCarry16(const Value& self, const Value& x, const Value& y) {
  const Pair w = split(x, y, [](const Operand& o) { return o.inW(); });
  OcodeSeq e = self.sequence();
  addIntoDestination(e, *w.other, self, true);
  finish(self, kidsCode({&x, &y}), e);
}

// m + W with a zero high byte: in the destination as above, or with the
// carry added to m's high byte on its way through W to the destination.
void shapeAddWZero16(const Value& self, const Value& x, const Value& y, ZeroHigh high) {
  const Pair w = split(x, y, [](const Operand& o) { return o.inW(); });
  const Operand m = *w.other;
  const Operand d = self;
  OcodeSeq e = self.sequence();
  if (high == ZeroHigh::InDestination) {
    addIntoDestination(e, m, d, false);
  } else {
    Banks banks(e, {m, d});
    banks.before(m);
    e.wf(ADDWF, m.byte(kLow), DEST_W);
    banks.before(d);
    e.MOVWF(d.byte(kLow));
    e.MOVLW(0);
    banks.before(m, high == ZeroHigh::ThroughWHighBank ? kHigh : kLow);
    e.wf(ADDWFC, m.byte(kHigh), DEST_W);
    banks.before(d, kHigh);
    e.MOVWF(d.byte(kHigh));
  }
  finish(self, kidsCode({&x, &y}), e);
}

// AND, IOR and XOR leave the carry alone: after the low byte it still
// holds the W operand's high byte, which CLRF WREG and RLCF WREG turn into
// the byte 0 or 1.
void shapeCopWCarry16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Pair w = split(x, y, [](const Operand& o) { return o.inW(); });
  const Operand m = *w.other;
  const Operand d = self;
  const cop_insts_t& insts = cop_insts(copOf(p));
  OcodeSeq e(p->line, p->file);
  Banks banks(e, {m, d});
  banks.before(m);
  e.wf(insts.first, m.byte(kLow), DEST_W);
  banks.before(d);
  e.MOVWF(d.byte(kLow));
  e.CLRF(WREGsym, 0, ACCESS);
  e.wf(RLCF, WREGsym, 0, DEST_W);
  banks.before(m);
  e.wf(insts.next, m.byte(kHigh), DEST_W);
  banks.before(d);
  e.MOVWF(d.byte(kHigh));
  finish(self, kidsCode({&x, &y}), e);
}

// The W operand's high byte is zero: AND clears the destination's, OR and
// XOR copy m's.
void shapeCopWZero16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Pair w = split(x, y, [](const Operand& o) { return o.inW(); });
  const Operand m = *w.other;
  const Operand d = self;
  const int32_t cop = copOf(p);
  OcodeSeq e(p->line, p->file);
  Banks banks(e, {m, d});
  banks.before(m);
  e.wf(cop_insts(cop).first, m.byte(kLow), DEST_W);
  banks.before(d);
  e.MOVWF(d.byte(kLow));
  if (cop == B_AND)
    e.CLRF(d.byte(kHigh));
  else
    e.movff(m.byte(kHigh), d.byte(kHigh));
  finish(self, kidsCode({&x, &y}), e);
}

void shapeCopConstant16(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const Pair c = split(x, y, [](const Operand& o) { return o.is(Where::Constant); });
  ocode_t* code = odurnopGconst16(copOf(p), kWordBytes, sequencePlace(self), Operand(*c.found).constant(),
                                  sequencePlace(*c.other), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeAddConstantWZero16(const Value& self, const Value& c, const Value& w, const pcodell_t* p) {
  const Operand d = self;
  const gcnst_t k = Operand(c).constant();
  OcodeSeq e(p->line, p->file);
  e.CLRF(d.byte(kHigh));
  e.add(odurnAddLiteralW(k, p->line, p->file));
  e.MOVWF(d.byte(kLow));
  loadConstantW(e, k, kHigh);
  e.wf(ADDWFC, d.byte(kHigh), DEST_F);
  finish(self, kidsCode({&c, &w}), e);
}

// x - y byte by byte: y's byte into W, then SUBWF and SUBWFB on x's. A
// minuend read through a pointer register or TABLAT is subtracted from
// there, stepping the pointer; two banked operands beside an access-bank
// destination take the high byte the other way round (W = x's byte, then
// SUBFWB of y's) to keep x's bank selected. The result goes back into x
// where x is the destination. A destination in FSR0 or TBLPTR that is still
// read through waits in TABLAT or PRODL.
void shapeSub16(const Value& self, const Value& x, const Value& y) {
  const Operand mx = x;
  const Operand sy = y;
  const Operand d = self;
  const bool readsFsr0 = mx.is(Where::Fsr0) || sy.is(Where::Fsr0);
  const bool readsTable = mx.is(Where::Tblptr) || sy.is(Where::Tblptr);
  const bool parkInTablat = readsFsr0 && d.isPointerRegister(Where::Fsr0);
  const bool parkInProdl = readsTable && d.isPointerRegister(Where::Tblptr);
  const Parking park(d, parkInTablat || parkInProdl, parkInTablat ? TABLATsym : PRODLsym);
  const bool inPlace = sameLocation(mx, d);
  const bool reversed = mx.banked() && sy.banked() && !d.banked() && !inPlace;
  const Walk xWalk(mx, kWordBytes, mx.is(Where::Frame0) ? WalkEnd::Start : WalkEnd::Past);
  const Walk yWalk(sy, kWordBytes, sy.is(Where::Frame0) ? WalkEnd::Start : WalkEnd::Past);
  OcodeSeq e = self.sequence();
  Banks banks(e, {mx, sy, d});
  for (int32_t i = 0; i < kWordBytes; ++i) {
    const InstType sub = i == kLow ? SUBWF : SUBWFB;
    if (reversed && i == kHigh) {
      banks.before(mx);
      e.wf(MOVF, mx.byte(i), DEST_W);
      banks.before(sy);
      e.wf(SUBFWB, sy.byte(i), DEST_W);
    } else if (mx.inData()) {
      banks.before(sy);
      e.wf(MOVF, reachByte(e, sy, yWalk, i), DEST_W);
      if (i == kHigh && parkInTablat) park.land(e, kLow);
      banks.before(mx);
      e.wf(sub, mx.byte(i), inPlace ? DEST_F : DEST_W);
    } else {
      banks.before(sy);
      e.wf(MOVF, sy.byte(i), DEST_W);
      e.wf(sub, reachByte(e, mx, xWalk, i), DEST_W);
      if (i == kHigh && parkInTablat) park.land(e, kLow);
    }
    if (inPlace) continue;
    if (i == kLow && park.parks()) {
      e.MOVWF(park.byte(kLow));
    } else {
      banks.before(d);
      e.MOVWF(d.byte(i));
    }
  }
  if (parkInProdl) park.land(e, kLow);
  finish(self, kidsCode({&x, &y}), e);
}

// The computed operand lies in the destination already: the constant's
// bytes are subtracted from it, or it from them (the carry set first, as
// no borrow).
void shapeSubInPlace16(const Value& self, const Value& x, const Value& y) {
  const Operand d = self;
  const bool constantFirst = Operand(x).is(Where::Constant);
  const gcnst_t k = Operand(constantFirst ? x : y).constant();
  OcodeSeq e = self.sequence();
  selectBank(e, d);
  for (int32_t i = 0; i < kWordBytes; ++i) {
    loadConstantW(e, k, i);
    if (constantFirst) {
      if (i == kLow) e.BSF(STATUSsym, 0, kStatusCarry, ACCESS);
      e.wf(SUBFWB, d.byte(i), DEST_F);
    } else {
      e.wf(i == kLow ? SUBWF : SUBWFB, d.byte(i), DEST_F);
    }
  }
  finish(self, kidsCode({&x, &y}), e);
}

// DECF leaves the carry clear only when the low byte was 0: that borrow
// comes off the high byte.
void shapeDecrementInPlace16(const Value& self, const Value& x) {
  const Operand d = self;
  OcodeSeq e = self.sequence();
  e.wf(DECF, d.byte(kLow), DEST_F);
  e.MOVLW(0);
  e.wf(SUBWFB, d.byte(kHigh), DEST_F);
  finish(self, x.code(), e);
}
