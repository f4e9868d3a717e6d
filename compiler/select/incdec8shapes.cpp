/*
 * Builds each 8-bit increment or decrement by appending the object's code to the node's sequence,
 * then the in-place change, and installs the sequence head as the node's code.
 */
#include "compiler/select/incdec8shapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arithshapes.h"

namespace {

// The change in place, written back to program memory where the object
// lies there.
void change(OcodeSeq& e, const Operand& x, const FileByte& f, InstType op) {
  e.wf(op, f, DEST_F);
  if (x.is(Operand::Where::Tblptr)) e.TBLWT();
}

}  // namespace

void shapeStep8(const Value& self, const Value& object, InstType op) {
  OcodeSeq e = self.sequence();
  const Operand x = object.operand();
  e.add(object.code());
  change(e, x, readInPlace(e, x), op);
  self.setCode(e.head());
  self.holds(x);
}

void shapeOldValue8(const Value& self, const Value& object, InstType op) {
  OcodeSeq e = self.sequence();
  const Operand x = object.operand();
  e.add(object.code());
  const FileByte f = readInPlace(e, x);
  // Copied to W before the change, so W keeps the old value.
  e.wf(MOVF, f, DEST_W);
  change(e, x, f, op);
  self.setCode(e.head());
}

void shapeOldFrameValue8(const Value& self, const Value& object, InstType op) {
  OcodeSeq e = self.sequence();
  e.add(object.code());
  const FileByte slot = slotInW(e, object.operand().off());
  // W must hold the slot's offset to reach it, so the old value waits in PRODL and returns to W
  // after the change.
  e.movff(slot, {PRODLsym});
  e.wf(op, slot, DEST_F);
  e.wf(MOVF, {PRODLsym}, DEST_W);
  self.setCode(e.head());
}
