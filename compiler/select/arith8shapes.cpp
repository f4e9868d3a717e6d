/*
 * Emits the code of the 8-bit arithmetic shapes into an OcodeSeq. Each shape puts the leaves' code
 * first, then the instruction that leaves the result in W, and hands the sequence's head to the
 * node. constantBesideW and unaryIntoW share the steps of adding the leaf code and reaching the
 * operand.
 */
#include "compiler/select/arith8shapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arithshapes.h"

namespace {

// The constant of an icnst operand, as the literal instructions take it.
int32_t literalOf(const Value& m) { return m->ICNST.value & kByteMask; }

// Code that ends with the operation on W: the constant's code comes first.
void constantBesideW(OcodeSeq& e, const Value& m, const Value& w) {
  e.add(m.code());
  e.add(w.code());
}

// x's code, then W = op x where x lies.
void unaryIntoW(OcodeSeq& e, const Value& x, InstType op) {
  e.add(x.code());
  e.wf(op, readInPlace(e, x.operand()), DEST_W);
}

}  // namespace

void shapeOp8(const Value& self, const Value& m, const Value& w, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  const cop_insts_t& cop = cop_insts(p->data.expr.cop);
  // A constant has no file byte, so the literal form of the operation takes it; any other m is
  // reached through memoryBesideW.
  if (m.operand().is(Operand::Where::Constant)) {
    constantBesideW(e, m, w);
    e.lw(cop.literal, literalOf(m));
  } else {
    e.wf(cop.first, memoryBesideW(e, m, w), DEST_W);
  }
  self.setCode(e.head());
}

void shapeUnary8(const Value& self, const Value& x, InstType op) {
  OcodeSeq e = self.sequence();
  unaryIntoW(e, x, op);
  self.setCode(e.head());
}

void shapeConstant(const Value& self, const Value& x, int32_t c) {
  self.setCode(x.code());
  // x's code is kept as it is, and only the node's ICNST value changes to c.
  self->ICNST.value = c;
}

void shapeSubtractFromW8(const Value& self, const Value& m, const Value& w) {
  OcodeSeq e = self.sequence();
  if (m.operand().is(Operand::Where::Constant)) {
    constantBesideW(e, m, w);
    // W - m as W plus the negated byte: m = 5 gives ADDLW 251, and W + 251 wraps to W - 5.
    e.ADDLW(-literalOf(m) & kByteMask);
  } else {
    const FileByte f = memoryBesideW(e, m, w);
    e.BSF(STATUSsym, 0, kStatusCarry, ACCESS);  // set: no borrow
    e.wf(SUBFWB, f, DEST_W);
  }
  self.setCode(e.head());
}

void shapeSubtractW8(const Value& self, const Value& m, const Value& w) {
  OcodeSeq e = self.sequence();
  e.wf(SUBWF, memoryBesideW(e, m, w), DEST_W);
  self.setCode(e.head());
}

void shapeComplementByNegation8(const Value& self, const Value& x) {
  OcodeSeq e = self.sequence();
  unaryIntoW(e, x, INCF);
  // Negating x + 1 gives the complement: x = 0x12 becomes 0x13, then 0xED, which is ~0x12.
  e.NEGF(WREGsym, 0, ACCESS);
  self.setCode(e.head());
}
