/*
 * Provides the 8-bit assignment pieces: the order of the leaves' code, the naming of the result, a
 * byte update from W, the reading and writing of bit fields within a container byte, and
 * math-library updates with a fix-up of the remainder's sign. readField leaves the field at bit 0
 * of W. writeField expects the new value in a two-byte scratch operand and ends with it in W
 * again.
 */
#include "compiler/select/assign8common.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/select/arithshapes.h"
#include "platform/assert.h"

namespace {

// 2^w - 1: a w-bit field's bits at bit 0.
uint32_t fieldMask(const FieldBits& f) { return (1u << f.width) - 1; }

// A signed field's value in W at bit 0 spread over the byte: when the
// field's top bit is set, the bits above it are set too.
void signExtendW(OcodeSeq& e, const FieldBits& f) {
  // An unsigned field needs no code.
  if (!f.isSigned) return;
  // The test on bit width - 1 of W guards the IORLW. Worked example: a signed 3-bit field has mask
  // 7, so a set top bit ORs in 0xF8.
  e.add(objBTFBCLiteral(WREGsym, 0, ACCESS, f.width - 1, kOverOneWord, e.line(), e.file()));
  e.IORLW(static_cast<int32_t>(~fieldMask(f) & kByteMask));
}

void rotateTimes(OcodeSeq& e, InstType rotate, const FileByte& f, int32_t times) {
  for (int32_t i = 0; i < times; ++i) e.wf(rotate, f, DEST_F);
}

// The container byte as a file operand: INDF0 or TABLAT.
FileByte containerByte(const Operand& container) {
  return container.is(Operand::Where::Tblptr) ? FileByte{TABLATsym} : container.byte();
}

}  // namespace

void joinLeaves(OcodeSeq& e, const Value& target, const Value& operand) {
  // When the target is reached through a pointer, its code goes last, so nothing runs between its
  // set-up and the update.
  const bool operandFirst = target.operand().throughPointer();
  e.add((operandFirst ? operand : target).code());
  e.add((operandFirst ? target : operand).code());
}

void namesResult(const Value& self, const Operand& x) {
  // A REG result names self's own operand; any other location names x where it lies.
  self.holds(self.row().location == NtLocation::REG ? self.operand() : x);
}

void updateByteFromW(OcodeSeq& e, InstType op, const Operand& x, const Operand& y, bool intoW) {
  // Here W is needed both for the slot's offset and for y, so the slot is copied to INDF1, updated
  // there and copied back. W cannot also carry the result, which is what the assertion requires.
  if (x.is(Operand::Where::Frame) && x.offsetInW()) {
    TC_ASSERT_IN("compiler/select/gendurn-arith-assign8", !intoW);
    const FileByte scratch{INDF1sym};
    e.movff(slotInW(e, x.off()), scratch);
    if (!y.inW()) loadW(e, y);
    e.wf(op, scratch, DEST_F);
    e.movff(scratch, slotInW(e, x.off()));
    return;
  }
  if (!y.inW()) loadW(e, y);
  const bool table = x.is(Operand::Where::Tblptr);
  if (table) e.TBLRD();
  selectBank(e, x);
  const FileByte f = table ? FileByte{TABLATsym} : reach(e, x);
  e.wf(op, f, intoW ? DEST_W : DEST_F);
  // A result in W is also written back, so x is updated either way.
  if (intoW) e.MOVWF(f);
  // TBLWT stores the updated TABLAT back to program memory.
  if (table) e.TBLWT();
}

FieldBits fieldBits(const Value& field) {
  const FieldBits f{field->BITF.bit_offset, field->BITF.bit_size, (field->BITF.is_signed & 1) != 0};
  TC_ASSERT_IN("compiler/select/gendurn-arith-assign8",
               f.width >= 1 && f.width <= kBitsPerByte && f.offset >= 0 && f.offset + f.width <= kBitsPerByte);
  return f;
}

void readField(OcodeSeq& e, const Operand& container, const FieldBits& f) {
  if (container.is(Operand::Where::Tblptr)) e.TBLRD();
  e.wf(MOVF, containerByte(container), DEST_W);
  // Worked example: offset 2 and width 3 give ANDLW 0x1C, then two RRNCF bring the field down to
  // bit 0.
  e.ANDLW(static_cast<int32_t>((fieldMask(f) << f.offset) & kByteMask));
  rotateTimes(e, RRNCF, {WREGsym}, f.offset);
  signExtendW(e, f);
}

void writeField(OcodeSeq& e, const Operand& container, const FieldBits& f, const Operand& result) {
  const FileByte value = result.byte(), kept = result.byte(1);
  e.wf(MOVF, value, DEST_W);
  e.ANDLW(static_cast<int32_t>(fieldMask(f)));
  e.MOVWF(value);
  // kept holds the value cut to the field's width but not yet shifted; it is the result that W
  // ends with.
  e.MOVWF(kept);
  rotateTimes(e, RLNCF, value, f.offset);
  const FileByte c = containerByte(container);
  // Worked example: offset 2 and width 3 give MOVLW 0xE3, which clears the field's old bits before
  // the IORWF.
  e.MOVLW(static_cast<int32_t>(~(fieldMask(f) << f.offset) & kByteMask));
  e.wf(ANDWF, c, DEST_W);
  e.wf(IORWF, value, DEST_W);
  e.MOVWF(c);
  if (container.is(Operand::Where::Tblptr)) e.TBLWT();
  e.wf(MOVF, kept, DEST_W);
  signExtendW(e, f);
}

void libraryUpdate8(OcodeSeq& e, const Operand& x, const Operand& divisor, sym_t* routine, const Operand& result,
                    RemainderSign sign) {
  const Operand a = mathRegister(MathBlock::A, 1), b = mathRegister(MathBlock::B, 1);
  const Operand signCopy = Operand::access(TABLATsym);
  loadByteInto(e, x, a.byte());
  // A constant divisor is stored, and any other is loaded unless it is already in B. When it is
  // already in B, a copy is saved to TABLAT for the sign test, since the call does not preserve B.
  if (divisor.is(Operand::Where::Constant))
    storeConstant(e, b.byte(), divisor.constant(), 0);
  else if (divisor != b)
    loadByteInto(e, divisor, b.byte());
  else if (sign == RemainderSign::AsDivisor)
    e.movff(b.byte(), signCopy.byte());
  callLibrary(e, routine);
  // When the divisor was B, the sign is tested on the TABLAT copy.
  fixRemainderSign(e, divisor == b ? signCopy : divisor, sign);
  if (x.is(Operand::Where::Tblptr)) {
    e.movff(result.byte(), {TABLATsym});
    e.TBLWT();
    return;
  }
  e.movff(result.byte(), reach(e, x));
}

void fixRemainderSign(OcodeSeq& e, const Operand& divisor, RemainderSign sign) {
  if (sign == RemainderSign::Kept) return;
  if (sign == RemainderSign::AsDivisor) {
    selectBank(e, divisor);
    const FileByte d = reach(e, divisor);
    // The test on the divisor's sign bit guards the NEGF; in the other non-Kept mode, NEGF runs
    // unconditionally.
    e.add(objBTFBCLiteral(d.sym, d.off, d.a, kSignBit, kOverOneWord, e.line(), e.file()));
  }
  e.NEGF(mathRegister(MathBlock::Remainder, 1).byte());
}

void callLibrary(OcodeSeq& e, sym_t* routine) { e.add(odurnCallCMATHdurn(routine, e.line(), e.file())); }
