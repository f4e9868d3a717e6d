#include "compiler/select/membershapes.h"

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/gendurntmp.h"
#include "compiler/select/guards.h"

namespace {

using Where = Operand::Where;

// The pointer register behind x moved on by `by` bytes.
ocode_t* bump(const Operand& x, int32_t by, bool far, const pcodell_t* p) {
  if (x.is(Where::Fsr0)) return odurnBumpRamPointer(by, p->line, p->file);
  if (far) return odurnBumpFarRomPointer(static_cast<uint32_t>(by), p->line, p->file);
  return odurnBumpNearRomPointer(by, p->line, p->file);
}

// The low byte of the register that reaches x: FSR0L or TBLPTRL.
sym_t* pointerRegister(const Operand& x) { return x.is(Where::Fsr0) ? FSR0Lsym : TBLPTRLsym; }

// The register from which a call returns a result of 2 to 4 bytes, null for
// any other node.
sym_t* resultRegister(const pcodell_t* node) {
  switch (node->opcode) {
    case I_CALL16: return odurnCallResult(2).sym();
    case I_CALL24: return odurnCallResult(3).sym();
    case I_CALL32: return odurnCallResult(4).sym();
    default: return nullptr;
  }
}

}  // namespace

void shapeMember(Value result, Value structure, const pcodell_t* member, const pcodell_t* p) {
  const Operand x = structure;
  const int32_t offset = memberOffset(member);
  // An aggregate member is as wide as its load.
  const int32_t width = result.row().width;
  const uint32_t bytes = static_cast<uint32_t>(width == kWidthOfSize ? p->value_size : width);
  sym_t* reg = resultRegister(LEFT_CHILD(member));
  if (reg && x.sym() != reg) {
    // A structure returned in registers reaches a member load as a value
    // kept in a temporary, which may be narrower than the structure (a
    // 32-bit result kept as its low 16 bits). The registers still hold the
    // whole result here: the member's bytes are copied from them.
    const Operand t = Operand::access(tmp_get_sym(), static_cast<int32_t>(tmp_alloc(bytes)));
    OcodeSeq e(p->line, p->file);
    for (int32_t k = 0; k < static_cast<int32_t>(bytes); ++k) e.movff(FileByte{reg, offset + k}, t.byte(k));
    result.setCode(objAppend(structure.code(), e.head()));
    result.holds(t.sized(bytes));
    return;
  }
  if (!x.throughPointer()) {
    result.setCode(structure.code());
    // A left side of frame slots at an offset names a slot at offset 0 by
    // that offset too: a frame-base slot would not be recorded there.
    const bool byOffset = result.row().location == NtLocation::STK;
    result.holds((byOffset ? x.onByOffset(offset) : x.at(offset)).sized(bytes));
    return;
  }
  result.setCode(objAppend(structure.code(), bump(x, x.off() + offset, member->opcode == I_MEMBERROM24, p)));
  result.holds((x.is(Where::Fsr0) ? Operand::fsr0() : Operand::tblptr()).sized(bytes));
}

void shapeMemberAddress(Value result, Value structure, const pcodell_t* p) {
  const Operand x = structure;
  const Operand d = result;
  const int32_t n = static_cast<int32_t>(result.width());
  sym_t* reg = pointerRegister(x);
  OcodeSeq e(p->line, p->file);
  e.add(bump(x, x.off() + memberOffset(p), p->opcode == I_MEMBERROM24, p));
  if (d.sym() != reg || d.off() != 0)
    for (int32_t k = 0; k < n; ++k) e.movff(FileByte{reg, k}, d.byte(k));
  result.setCode(objAppend(structure.code(), e.head()));
}
