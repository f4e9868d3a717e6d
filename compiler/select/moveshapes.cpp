/*
 * Chain-rule shapes that either pass a destination or code along with no instructions, or build a
 * sequence that loads W, a fixed register or the consumer's destination from a leaf or a constant
 * and append it after the leaf's code; a constant passes no code of its own.
 */
#include "compiler/select/moveshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"

void shapeHandDown(Value kid, Value from) { kid.holds(from); }

// The operand is resized so that an aggregate's destination covers size bytes.
void shapeHandDown(Value kid, Value from, uint32_t size) { kid.holds(from.operand().sized(size)); }

void shapeKeepCode(Value result, Value leaf) { result.setCode(leaf.code()); }

void shapeAllocTemp(Value kid) { sAllocTempStorage(&kid.record(), kid.width()); }

void shapeSamePlace(Value result, Value leaf) {
  result.setCode(leaf.code());
  result.holds(leaf);
}

namespace {

void loadW(Value result, const Operand& x, ocode_t* code, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  loadW(e, x);
  result.setCode(objAppend(code, e.head()));
}

void loadRegister(Value result, const Operand& x, ocode_t* code, const pcodell_t* p) {
  const Operand r = result;
  const int32_t n = static_cast<int32_t>(result.width());
  OcodeSeq e(p->line, p->file);
  // FSR2, the frame pointer, comes back; TBLPTR stays on the last byte.
  copyBytes(e, x, r, n, x.is(Operand::Where::Tblptr) ? WalkEnd::Last : WalkEnd::Start);
  // Only a source in data memory records the register as the value's place.
  if (x.inData()) result.holds(r);
  result.setCode(objAppend(code, e.head()));
}

}  // namespace

void shapeLoadW(Value result, Value leaf, const pcodell_t* p) { loadW(result, leaf, leaf.code(), p); }

void shapeLoadW(Value result, const pcodell_t* k, const pcodell_t* p) { loadW(result, constantOf(k), nullptr, p); }

void shapeLoadRegister(Value result, Value leaf, const pcodell_t* p) {
  loadRegister(result, leaf, leaf.code(), p);
}

void shapeLoadRegister(Value result, const pcodell_t* k, const pcodell_t* p) {
  loadRegister(result, constantOf(k), nullptr, p);
}

namespace {

void moveToDest(Value result, const Operand& x, ocode_t* code) {
  const Operand d = result;
  const int32_t n = static_cast<int32_t>(result.width());
  OcodeSeq e = result.sequence();
  switch (x.where()) {
    case Operand::Where::W:
    case Operand::Where::WZero:
    case Operand::Where::WCarry:
      selectBank(e, d);
      e.MOVWF(d.byte(0));
      // A 16-bit W value goes on to its high byte; for WZero that byte stays cleared.
      if (x.is(Operand::Where::W)) break;
      e.CLRF(d.byte(1));
      // With the high byte cleared, adding 0 with the carry leaves just the carry there: a carry
      // of 1 makes the high byte 1.
      if (x.is(Operand::Where::WCarry)) {
        // Neither the MOVWF, the CLRF nor the MOVLW touches the carry.
        e.MOVLW(0);
        e.wf(ADDWFC, d.byte(1), DEST_F);
      }
      break;
    case Operand::Where::Constant:
      selectBank(e, d);
      copyBytes(e, x, d, n, WalkEnd::Start);
      break;
    case Operand::Where::Frame:
      // A one-byte slot is read through PLUSW2 even at offset 0, as every
      // byte slot is; a wider one reaches offset 0 through INDF2.
      for (int32_t k = 0; k < n; ++k) e.movff(n == 1 ? slotInW(e, x.off()) : reach(e, x, k), d.byte(k));
      break;
    // Other sources get no bank selection here; copyBytes moves their n bytes walking from the
    // start.
    default:
      copyBytes(e, x, d, n, WalkEnd::Start);
      break;
  }
  result.setCode(objAppend(code, e.head()));
}

}  // namespace

void shapeMoveToDest(Value result, Value leaf) { moveToDest(result, leaf, leaf.code()); }

void shapeMoveToDest(Value result, const pcodell_t* k) { moveToDest(result, constantOf(k), nullptr); }
