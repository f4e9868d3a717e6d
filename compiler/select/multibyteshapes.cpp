#include "compiler/select/multibyteshapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/settings.h"
#include "platform/assert.h"

namespace {

// A constant defines four bytes; an address GCNST_ADDRESS_BYTES.
constexpr int32_t kConstantBytes = 4;

// Byte i of a constant as the constant store takes it. Bytes the constant
// does not define (an address's fourth and up, any constant's fifth and up)
// are 0, so that a wide destination never asks the store for them.
struct ConstantByte {
  gcnst_t c;
  int32_t index;
};
ConstantByte constantByte(const gcnst_t& c, int32_t i) {
  const int32_t defined = c.kind == GCNST_ADDRESS ? GCNST_ADDRESS_BYTES : kConstantBytes;
  if (i >= defined) return {gcnst_t{GCNST_INT, {0}, 0}, 0};
  return {c, i};
}

void storeConstantByte(OcodeSeq& e, const FileByte& f, const gcnst_t& c, int32_t i) {
  const ConstantByte b = constantByte(c, i);
  storeConstant(e, f, b.c, b.index);
}

// A constant byte into the frame slot at x.
void storeConstantInSlot(OcodeSeq& e, int32_t x, const gcnst_t& c, int32_t i) {
  const ConstantByte b = constantByte(c, i);
  storeConstantAt(e, b.c, b.index, Operand::frame(x), 0);
}

// Byte i of a place as a MOVFF's operand, after what reaches it.
FileByte placeByte(OcodeSeq& e, const Operand& x, int32_t i, bool reading) {
  if (x.inData() || x.is(Operand::Where::Frame)) return reach(e, x, i);
  const Walk walk(x, i + 1, WalkEnd::Past);
  return reading ? walk.read(e, i) : walk.write(i);
}

void moveByte(OcodeSeq& e, const Operand& d, const Operand& s, int32_t i) {
  if (s.is(Operand::Where::Constant) && d.is(Operand::Where::Frame)) {
    storeConstantInSlot(e, d.off() + i, s.constant(), i);
  } else if (s.is(Operand::Where::Constant)) {
    storeConstantByte(e, placeByte(e, d, i, false), s.constant(), i);
  } else if (s.is(Operand::Where::Frame) && d.is(Operand::Where::Frame)) {
    // W holds one offset at a time: the byte waits at INDF1, the free byte
    // above the software stack.
    e.movff(placeByte(e, s, i, true), {INDF1sym});
    e.movff({INDF1sym}, placeByte(e, d, i, false));
  } else {
    const FileByte to = placeByte(e, d, i, false);
    e.movff(placeByte(e, s, i, true), to);
  }
  if (d.is(Operand::Where::Tblptr)) Walk(d, i + 1, WalkEnd::Past).written(e, i);
}

// FSR2 += k (sign-extended). With a stack in one bank the low byte alone
// moves; a stack over several banks carries into FSR2H.
void addToFrame(OcodeSeq& e, int32_t k, bool subtract) {
  e.MOVLW(k & kByteMask);
  e.wf(subtract ? SUBWF : ADDWF, FSR2Lsym, 0, DEST_F);
  if (!stack_multi_bank_flag) return;
  e.MOVLW((k >> 8) & kByteMask);
  e.wf(subtract ? SUBWFB : ADDWFC, FSR2Lsym, kHighByte, DEST_F);
}

// The slot at j filled from FSR0 by moving FSR2 onto it: POSTINC0 to
// POSTINC2 for every byte but the last, which goes to INDF2, then FSR2
// moved back. FSR2 never passes the slot's last byte: a step past a slot
// that ends a bank would carry into FSR2H, which a stack in one bank does
// not undo.
void walkOntoSlot(OcodeSeq& e, int32_t j, const Operand& s, int32_t n) {
  TC_ASSERT_IN("compiler/select/gendurn-assign", s.is(Operand::Where::Fsr0));
  addToFrame(e, j, false);
  const Walk from(s, n, WalkEnd::Past), to(Operand::frame0(), n, WalkEnd::Last);
  for (int32_t i = 0; i < n; ++i) e.movff(from.read(e, i), to.write(i));
  addToFrame(e, j + (n ? n - 1 : 0), true);
}

ocode_t* moveBytes(const Operand& d, const StoreSource& source, int32_t n, bool aggregate, const pcodell_t* p) {
  const Operand& s = source.place;
  if (source.computedInto(d)) return nullptr;
  OcodeSeq e(p->line, p->file);
  if (d.is(Operand::Where::Frame0)) {
    // The slot at offset 0 through POSTINC2, its last byte through POSTDEC2;
    // n - 2 more steps down bring FSR2 back to byte 0.
    TC_ASSERT_IN("compiler/select/gendurn-assign", n >= 2);
    const Walk walk(d, n, WalkEnd::Start);
    for (int32_t i = 0; i < n; ++i) {
      if (s.is(Operand::Where::Constant))
        storeConstantByte(e, walk.write(i), s.constant(), i);
      else
        e.movff(s.byte(i), walk.write(i));
    }
    walk.finish(e);
  } else if (aggregate && d.is(Operand::Where::Frame) && s.is(Operand::Where::Fsr0)) {
    walkOntoSlot(e, d.off(), s, n);
  } else {
    // One bank selection serves every byte, and is there even for none.
    if (s.is(Operand::Where::Constant)) selectBank(e, d);
    for (int32_t i = 0; i < n; ++i) moveByte(e, d, s, i);
  }
  return e.head();
}

void move(Value result, Value dest, StoreSource source, uint32_t n, bool aggregate, const pcodell_t* p) {
  TC_ASSERT_IN("compiler/select/gendurn-assign", n > 0 || aggregate);
  const Operand d = dest.operand().sized(n);
  source.place = source.place.sized(n);
  settleStore(result, d, source);
  result.setCode(objAppend(storeKidsCode(dest, source), moveBytes(d, source, static_cast<int32_t>(n), aggregate, p)));
}

}  // namespace

void shapeMoveValue(Value result, Value dest, StoreSource source, const pcodell_t* p) {
  move(result, dest, source, source.width ? source.width : dest.width(), false, p);
}

void shapeMoveValue(Value result, Value dest, StoreSource source, uint32_t bytes, const pcodell_t* p) {
  move(result, dest, source, bytes, false, p);
}

void shapeMoveAggregate(Value result, Value dest, StoreSource source, const pcodell_t* p) {
  const uint32_t n = source.width ? source.width : dest.width() ? dest.width() : storeWidth(p);
  move(result, dest, source, n, true, p);
}

void shapeAggregateTemporary(Value source, Value dest, const pcodell_t* p) {
  const uint32_t size = dest.width() ? dest.width() : storeWidth(p);
  sAllocTempStorage(&source.record(), size);
  source->LOC.size = size;
}

void shapeZeroExtendIntoFrame(Value result, Value dest, Value source) {
  constexpr int32_t kWidth = 4;
  const Operand d = dest;
  const Operand s = source;
  const int32_t bytes = static_cast<int32_t>(source.width());
  OcodeSeq e = result.sequence();
  FileByte tablat{TABLATsym};
  if (s.is(Operand::Where::Tblptr)) {
    TC_ASSERT_IN("compiler/select/gendurn-assign", bytes == 1);
    tablat = Walk(s, 1, WalkEnd::Last).read(e, 0);
  }
  for (int32_t i = 0; i < kWidth; ++i) {
    const FileByte slot = slotInW(e, d.off() + i);
    if (i >= bytes)
      e.CLRF(slot);
    else
      e.movff(s.is(Operand::Where::Tblptr) ? tablat : s.byte(i), slot);
  }
  result.setCode(objAppend(objAppend(dest.code(), source.code()), e.head()));
}
