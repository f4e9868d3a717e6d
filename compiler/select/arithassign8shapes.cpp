/*
 * Builds the code of the 8-bit compound assignments and of bit-field updates. Each shape gathers
 * the leaves' code into an OcodeSeq, adds the update on the byte where it lies, stores the
 * sequence in self, and records through namesResult where the result lives. constantOp reduces a
 * constant to an operation and a byte, turning subtraction into addition. The field shapes read
 * and write the container with the helpers of assign8common.
 */
#include "compiler/select/arithassign8shapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/assign8common.h"
#include "compiler/select/guards.h"

namespace {

bool subtracts(const pcodell_t* p) { return p->opcode == I_SUB8A; }

// The operation that a constant applies: x -= k is x += -k, which takes
// the same single instructions (INCF for -1, DECF for 1, none for 0).
struct ConstantOp {
  int32_t cop;
  uint32_t byte;
};
ConstantOp constantOp(const pcodell_t* p, const pcodell_t* k) {
  const uint32_t c = constantValue(k) & kByteMask;
  // Worked example: x -= 3 gives c = 3 and (0 - 3) & 0xFF = 0xFD, so the back end sees x += 0xFD;
  // x -= 0 stays 0 and changes nothing.
  if (subtracts(p)) return {B_ADD, (0u - c) & kByteMask};
  return {static_cast<int32_t>(p->data.expr.cop), c};
}

bool resultInW(const Value& self) { return self.row().location == NtLocation::W; }

}  // namespace

void shapeUpdate8(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, operand);
  const Operand x = target.operand(), y = operand.operand();
  if (subtracts(p)) {
    // SUBWF computes f - W, so with y in W it gives x - y; resultInW decides whether the
    // difference goes to W and is copied back, or stays in the byte.
    updateByteFromW(e, SUBWF, x, y, resultInW(self));
  } else if (resultInW(self)) {
    updateByteFromW(e, cop_insts(p->data.expr.cop).first, x, y, true);
  } else {
    // A result where the byte lies needs no W copy, so the back end's one-step cop sequence
    // updates x directly.
    e.add(odurncop8A(p->data.expr.cop, x, y, nullptr, p->line, p->file));
  }
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeUpdateByConstant8(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  const ConstantOp op = constantOp(p, k);
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  int32_t words = 0;
  // The back end reports in words how many instructions it emitted; zero means the constant left x
  // as it was.
  e.add(odurncop8A_Iconst(op.cop, x, static_cast<int32_t>(op.byte), &words, p->line, p->file));
  // TABLAT holds the byte afterwards, also where nothing changed it.
  if (words == 0 && x.is(Operand::Where::Tblptr) && self.row().location == NtLocation::REG) e.TBLRD();
  // x |= 0xFF and x &= 0 leave a value known whatever x was.
  if (self.row().location == NtLocation::CONST) self->ICNST.value = op.cop == B_OR ? kByteMask : 0;
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeFrameBits8(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  const Operand x = target.operand();
  const uint32_t c = constantValue(k) & kByteMask;
  const bool sets = copIs(p, B_OR);
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  // The offset is loaded into W once, before the loop, and every bit instruction then reaches the
  // slot through the returned byte.
  const FileByte slot = slotInW(e, x.off());
  // Worked example: x |= 0x05 emits BSF on bits 0 and 2; x &= 0xFC emits BCF on bits 0 and 1. Bits
  // that leave x unchanged emit nothing, so x &= 0xFF and x |= 0 produce no instructions.
  for (int32_t b = 0; b < kBitsPerByte; ++b) {
    const bool one = ((c >> b) & 1) != 0;
    if (sets && one) e.BSF(slot, b);
    if (!sets && !one) e.BCF(slot, b);
  }
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeFieldOne8(const Value& self, const Value& field, const pcodell_t* k, const pcodell_t* p) {
  // Modulo 2, subtracting is adding.
  const int32_t cop = subtracts(p) ? B_ADD : static_cast<int32_t>(p->data.expr.cop);
  const Operand x = field.operand();
  OcodeSeq e(p->line, p->file);
  e.add(field.code());
  FileByte f;
  if (x.is(Operand::Where::Frame)) {
    f = slotInW(e, x.off());
  } else {
    selectBank(e, x);
    f = x.byte();
  }
  e.add(odurncopBitfieldOneLiteral(cop, f, 0, field->BITF.bit_offset, 0, static_cast<int32_t>(constantValue(k)),
                                   p->line, p->file));
  self.setCode(e.head());
  namesResult(self, x);
  // The field descriptor is copied only when the result row carries BITF words.
  if (self.row().words & ntwords::BITF) self->BITF = field->BITF;
}

void shapeFieldUpdate8(const Value& self, const Value& field, const Value& operand, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, field, operand);
  const Operand container = field.operand(), y = operand.operand();
  const FieldBits bits = fieldBits(field);
  readField(e, container, bits);
  selectBank(e, y);
  const FileByte s = reach(e, y);
  if (subtracts(p)) {
    // SUBFWB also subtracts the inverted carry, so the carry must be set first for the result to
    // be exactly W - y.
    e.BSF(STATUSsym, 0, kStatusCarry, ACCESS);  // set: no borrow
    e.wf(SUBFWB, s, DEST_W);
  } else {
    e.wf(cop_insts(p->data.expr.cop).first, s, DEST_W);
  }
  // PRODL takes the new value; writeField uses the next byte, PRODH, to keep an unshifted copy,
  // which it loads back into W at the end.
  const Operand scratch = Operand::access(PRODLsym);
  e.MOVWF(scratch.byte());
  writeField(e, container, bits, scratch);
  self.setCode(e.head());
}
