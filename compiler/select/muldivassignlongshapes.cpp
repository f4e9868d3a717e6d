/*
 * Builds the compound multiply, divide and remainder for 24-bit and 32-bit targets. widthOf gives
 * 3 bytes for the 24-bit opcodes and 4 for every other opcode, and isSigned is true only for the
 * AS opcodes. emitterRule sends a variable operand or a constant operand to the matching emitter,
 * and hands on a destination only when one is given. The 32-bit in-bank shapes negate the target,
 * move its bytes up one place, or divide it by 256 without calling an emitter.
 */
#include "compiler/select/muldivassignlongshapes.h"

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-32-assign.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/assign8common.h"

namespace {

constexpr int32_t kLongBytes = 4, kShortLongBytes = 3;
constexpr int32_t kByteUp = 256;  // the factor and divisor one byte moves stand for

bool isSigned(const pcodell_t* p) {
  switch (p->opcode) {
    case I_MUL24AS:
    case I_MUL32AS:
    case I_DIV24AS:
    case I_DIV32AS:
    case I_MOD24AS:
    case I_MOD32AS:
      return true;
    default:
      return false;
  }
}

int32_t widthOf(const pcodell_t* p) {
  switch (p->opcode) {
    case I_MUL24AS:
    case I_MUL24AU:
    case I_DIV24AS:
    case I_DIV24AU:
    case I_MOD24AS:
    case I_MOD24AU:
      return kShortLongBytes;
    default:
      return kLongBytes;
  }
}

// The code of a rule that hands the places to an emitter: the leaves',
// then the emitter's for a variable operand or for a constant (its 32-bit
// word as the node holds it). The result place is the consumer's
// destination where it hands one down, else none.
template <typename Variable, typename Constant>
void emitterRule(const Value& self, const Value& target, const Value& operand, Variable variable, Constant constant) {
  const Operand x = target.operand(), y = operand.operand();
  // A default Operand means no destination. Among the constant emitters, only the remainder's uses
  // this place.
  const Operand copy = self.inDestination() ? self.operand() : Operand();
  OcodeSeq e = self.sequence();
  joinLeaves(e, target, operand);
  e.add(y.is(Operand::Where::Constant) ? constant(e, copy, x, y.constant().value) : variable(e, x, y));
  self.setCode(e);
  // With a destination handed down, the result lies there, so the target is named only otherwise.
  if (!self.inDestination()) namesResult(self, x);
}

}  // namespace

void shapeMultiplyLongA(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t n = widthOf(p);
  emitterRule(
      self, target, operand,
      [&](const OcodeSeq& e, const Operand& x, const Operand& y) { return odurnMULLongA(n, x, y, e.line(), e.file()); },
      [&](const OcodeSeq& e, const Operand&, const Operand& x, int32_t c) {
        return odurnMULLongA_Iconst(n, x, c, e.line(), e.file());
      });
}

void shapeDivideLongA(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t n = widthOf(p);
  const uint8_t s = isSigned(p) ? 1 : 0;
  emitterRule(
      self, target, operand,
      [&](const OcodeSeq& e, const Operand& x, const Operand& y) {
        return odurnDIVLongA(s, n, x, y, e.line(), e.file());
      },
      [&](const OcodeSeq& e, const Operand&, const Operand& x, int32_t c) {
        return odurnDIVLongA_Iconst(s, n, x, c, e.line(), e.file());
      });
}

void shapeRemainderLongA(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t n = widthOf(p);
  const uint8_t s = isSigned(p) ? 1 : 0;
  emitterRule(
      self, target, operand,
      [&](const OcodeSeq& e, const Operand& x, const Operand& y) {
        // MOD_SIGN_TESTED is passed only for a variable divisor. The constant remainder gets the
        // destination place instead.
        return odurnMODLongA(s, n, MOD_SIGN_TESTED, x, y, e.line(), e.file());
      },
      [&](const OcodeSeq& e, const Operand& r, const Operand& x, int32_t c) {
        return odurnMODLongA_Iconst(s, n, r, x, c, e.line(), e.file());
      });
}

void shapeNegateInBank32(const Value& self, const Value& target) {
  const Operand x = target.operand();
  OcodeSeq e = self.sequence();
  e.add(target.code());
  selectBank(e, x);
  // NEGF's carry is set only for a zero low byte. COMF and MOVLW leave that carry alone, and
  // ADDWFC with W = 0 ripples it upward, so 0x00000100 becomes 0xFFFFFF00.
  e.NEGF(x.byte(0));
  for (int32_t i = 1; i < kLongBytes; ++i) e.wf(COMF, x.byte(i), DEST_F);
  e.MOVLW(0);
  for (int32_t i = 1; i < kLongBytes; ++i) e.wf(ADDWFC, x.byte(i), DEST_F);
  self.setCode(e);
  namesResult(self, x);
}

void shapeByteUpInBank32(const Value& self, const Value& target) {
  const Operand x = target.operand();
  OcodeSeq e = self.sequence();
  e.add(target.code());
  // The copy goes from the top down, so each byte is copied before it is overwritten: byte 2 into
  // 3, then 1 into 2, then 0 into 1. Clearing byte 0 then completes x * 256.
  for (int32_t i = kLongBytes - 1; i > 0; --i) e.movff(x.byte(i - 1), x.byte(i));
  selectBank(e, x);
  e.CLRF(x.byte(0));
  self.setCode(e);
  namesResult(self, x);
}

void shapeDivideBy256InBank32(const Value& self, const Value& target, const pcodell_t* p) {
  const Operand x = target.operand();
  OcodeSeq e = self.sequence();
  e.add(target.code());
  if (isSigned(p)) {
    // A signed value cannot simply move its bytes down. The cleared top byte would lose the sign,
    // and -1 / 256 must give 0.
    e.add(odurnDIVLongA_Iconst(1, kLongBytes, x, kByteUp, e.line(), e.file()));
  } else {
    // The copy goes from the bottom up: byte 1 into 0, then 2 into 1, then 3 into 2. Only the
    // cleared top byte needs its bank selected.
    for (int32_t i = 1; i < kLongBytes; ++i) e.movff(x.byte(i), x.byte(i - 1));
    selectBank(e, x, kLongBytes - 1);
    e.CLRF(x.byte(kLongBytes - 1));
  }
  self.setCode(e);
  namesResult(self, x);
}
