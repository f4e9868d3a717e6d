/*
 * Shapes that update a 16-bit target in place with an operand. Each joins the target's and the
 * operand's code, then adds its own instructions, and most name the target as the node's result.
 * emitterRule hands the target and the operand to a back-end emitter, taking its constant form
 * when the operand is a constant. The other shapes write their byte sequences here.
 */
#include "compiler/select/arithassign16shapes.h"

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"
#include "compiler/select/assign8common.h"
#include "compiler/select/guards.h"

namespace {

using arith16::kHigh;
using arith16::kLow;
using arith16::kWordBytes;

// Only the signed multiply, divide and remainder opcodes count; any other opcode gives unsigned.
bool isSigned(const pcodell_t* p) { return p->opcode == I_MUL16AS || p->opcode == I_DIV16AS || p->opcode == I_MOD16AS; }

// The operand's constant as the emitters take it: its low 16 bits,
// sign-extended.
int32_t constantWord(const Operand& y) { return static_cast<int16_t>(y.constant().value & kWordMask); }

// The code of a rule that hands the places to an emitter: the leaves',
// then the emitter's for a variable operand or for a constant.
template <typename Variable, typename Constant>
void emitterRule(const Value& self, const Value& target, const Value& operand, Variable variable, Constant constant) {
  const Operand x = target.operand(), y = operand.operand();
  OcodeSeq e = self.sequence();
  joinLeaves(e, target, operand);
  // A constant operand takes the emitter's constant form with the word sign-extended: 0xFFFF
  // reaches it as -1, and 0x0012 as 18.
  e.add(y.is(Operand::Where::Constant) ? constant(e, x, constantWord(y)) : variable(e, x, y));
  self.setCode(e);
  namesResult(self, x);
}

}  // namespace

void shapeUpdate16(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const bool subtracts = p->opcode == I_SUB16A;
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  emitterRule(
      self, target, operand,
      [&](const OcodeSeq& e, const Operand& x, const Operand& y) {
        // I_SUB16A takes the subtraction emitters; any other opcode goes by the node's cop.
        return subtracts ? odurnSUB16A(x, y, e.line(), e.file()) : odurncop16A(cop, x, y, e.line(), e.file());
      },
      [&](const OcodeSeq& e, const Operand& x, int32_t c) {
        return subtracts ? odurnSUB16A_Iconst(x, c, e.line(), e.file())
                         : odurncop16A_Iconst(cop, x, c, e.line(), e.file());
      });
}

void shapeFrameOperand16(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  const Operand x = target.operand(), y = operand.operand();
  OcodeSeq e = self.sequence();
  joinLeaves(e, target, operand);
  const Walk walk(y, kWordBytes, WalkEnd::Start);
  // The low byte comes first, so the high byte's Next form follows the low byte's operation.
  // reachByte may add a MOVLW of the offset before the read into W.
  for (int32_t i = kLow; i <= kHigh; ++i) {
    e.wf(MOVF, arith16::reachByte(e, y, walk, i), DEST_W);
    e.add((i == kLow ? odurncopWF : odurncopWFNext)(cop, x.byte(i), DEST_F, e.line(), e.file()));
  }
  self.setCode(e);
}

void shapeByteAtFrameBase16(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  const Operand x = target.operand();
  OcodeSeq e = self.sequence();
  joinLeaves(e, target, operand);
  const Walk walk(x, kWordBytes, WalkEnd::Start);
  switch (cop) {
    case B_ADD:
      // W is added to the low byte, and ADDWFC of 0 carries into the high byte: 0x01FF plus W =
      // 0x01 gives a low byte of 0x00 with carry, then a high byte of 0x02.
      e.add(odurncopWF(cop, walk.write(kLow), DEST_F, e.line(), e.file()));
      e.MOVLW(0);
      e.wf(ADDWFC, walk.write(kHigh), DEST_F);
      break;
    case B_AND:
      // The zero extension clears the high byte.
      e.add(odurncopWF(cop, walk.write(kLow), DEST_F, e.line(), e.file()));
      e.CLRF(walk.write(kHigh));
      break;
    case B_OR:
    case B_XOR:
      // The zero extension leaves the high byte as it is.
      e.add(odurncopWF(cop, x.byte(kLow), DEST_F, e.line(), e.file()));
      break;
    default:
      assert_cop(cop);
  }
  self.setCode(e);
  namesResult(self, x);
}

void shapeMultiply16A(const Value& self, const Value& target, const Value& operand) {
  emitterRule(
      self, target, operand,
      [&](const OcodeSeq& e, const Operand& x, const Operand& y) { return odurnMUL16A(x, y, e.line(), e.file()); },
      [&](const OcodeSeq& e, const Operand& x, int32_t c) { return odurnMUL16A_Iconst(x, c, e.line(), e.file()); });
}

void shapeDivide16A(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  // The sign flag is 1 for I_DIV16AS or I_MOD16AS and 0 otherwise; both emitter forms get it.
  const uint8_t s = isSigned(p) ? 1 : 0;
  emitterRule(
      self, target, operand,
      [&](const OcodeSeq& e, const Operand& x, const Operand& y) { return odurnDIV16A(s, x, y, e.line(), e.file()); },
      [&](const OcodeSeq& e, const Operand& x, int32_t c) { return odurnDIV16A_Iconst(s, x, c, e.line(), e.file()); });
}

void shapeRemainder16A(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const uint8_t s = isSigned(p) ? 1 : 0;
  emitterRule(
      self, target, operand,
      [&](const OcodeSeq& e, const Operand& x, const Operand& y) {
        return odurnMOD16A(s, MOD_SIGN_TESTED, x, y, e.line(), e.file());
      },
      [&](const OcodeSeq& e, const Operand& x, int32_t c) { return odurnMOD16A_Iconst(s, x, c, e.line(), e.file()); });
}

void shapeShiftLeftInBank16(const Value& self, const Value& target, const pcodell_t* k) {
  // The shift count is log2Of of the constant node k, so multiplying by 4 shifts twice: 0x00C0
  // becomes 0x0180, then 0x0300.
  const int32_t shifts = log2Of(k);
  const Operand x = target.operand();
  OcodeSeq e = self.sequence();
  e.add(target.code());
  // One bank selection serves both bytes and every pass.
  selectBank(e, x);
  for (int32_t n = 0; n < shifts; ++n) {
    // Clearing the carry first makes a zero enter bit 0, while RLCF of the low byte moves its bit
    // 7 into the carry for the high byte.
    e.BCF(STATUSsym, 0, kStatusCarry, ACCESS);
    e.wf(RLCF, x.byte(kLow), DEST_F);
    e.wf(RLCF, x.byte(kHigh), DEST_F);
  }
  self.setCode(e);
  namesResult(self, x);
}

void shapeHighByteDown16(const Value& self, const Value& target) {
  const Operand x = target.operand();
  OcodeSeq e = self.sequence();
  e.add(target.code());
  // The result is x shifted right by 8 bits: 0x1234 becomes 0x0012.
  e.movff(x.byte(kHigh), x.byte(kLow));
  // MOVFF needs no bank selection, but CLRF does, and it gets the high byte's bank, which may
  // differ from the low byte's.
  selectBank(e, x, kHigh);
  e.CLRF(x.byte(kHigh));
  self.setCode(e);
  namesResult(self, x);
}
