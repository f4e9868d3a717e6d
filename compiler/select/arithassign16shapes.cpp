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

bool isSigned(const pcodell_t* p) { return p->opcode == I_MUL16AS || p->opcode == I_DIV16AS || p->opcode == I_MOD16AS; }

// The operand's constant as the emitters take it: its low 16 bits,
// sign-extended.
int32_t constantWord(const Operand& y) { return static_cast<int16_t>(y.constant().value & kWordMask); }

// The code of a library rule: the leaves', then the emitter's for a
// variable operand or for a constant.
template <typename Variable, typename Constant>
void libraryRule(const Value& self, const Value& target, const Value& operand, const pcodell_t* p,
                 Variable variable, Constant constant) {
  const Operand x = target.operand(), y = operand.operand();
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, operand);
  e.add(y.is(Operand::Where::Constant) ? constant(x, constantWord(y)) : variable(x, y));
  self.setCode(e.head());
  namesResult(self, x);
}

}  // namespace

void shapeUpdate16(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const bool subtracts = p->opcode == I_SUB16A;
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  libraryRule(
      self, target, operand, p,
      [&](const Operand& x, const Operand& y) {
        return subtracts ? odurnSUB16A(x, y, p->line, p->file) : odurncop16A(cop, x, y, p->line, p->file);
      },
      [&](const Operand& x, int32_t c) {
        return subtracts ? odurnSUB16A_Iconst(x, c, p->line, p->file) : odurncop16A_Iconst(cop, x, c, p->line, p->file);
      });
}

void shapeFrameOperand16(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  const Operand x = target.operand(), y = operand.operand();
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, operand);
  const Walk walk(y, kWordBytes, WalkEnd::Start);
  for (int32_t i = kLow; i <= kHigh; ++i) {
    e.wf(MOVF, arith16::reachByte(e, y, walk, i), DEST_W);
    e.add((i == kLow ? odurncopWF : odurncopWFNext)(cop, x.byte(i), DEST_F, p->line, p->file));
  }
  self.setCode(e.head());
}

void shapeByteAtFrameBase16(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, operand);
  const Walk walk(x, kWordBytes, WalkEnd::Start);
  switch (cop) {
    case B_ADD:
      e.add(odurncopWF(cop, walk.write(kLow), DEST_F, p->line, p->file));
      e.MOVLW(0);
      e.wf(ADDWFC, walk.write(kHigh), DEST_F);
      break;
    case B_AND:
      // The zero extension clears the high byte.
      e.add(odurncopWF(cop, walk.write(kLow), DEST_F, p->line, p->file));
      e.CLRF(walk.write(kHigh));
      break;
    case B_OR:
    case B_XOR:
      // The zero extension leaves the high byte as it is.
      e.add(odurncopWF(cop, x.byte(kLow), DEST_F, p->line, p->file));
      break;
    default:
      assert_cop(cop);
  }
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeMultiply16A(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  libraryRule(
      self, target, operand, p, [&](const Operand& x, const Operand& y) { return odurnMUL16A(x, y, p->line, p->file); },
      [&](const Operand& x, int32_t c) { return odurnMUL16A_Iconst(x, c, p->line, p->file); });
}

void shapeDivide16A(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const uint8_t s = isSigned(p) ? 1 : 0;
  libraryRule(
      self, target, operand, p,
      [&](const Operand& x, const Operand& y) { return odurnDIV16A(s, x, y, p->line, p->file); },
      [&](const Operand& x, int32_t c) { return odurnDIV16A_Iconst(s, x, c, p->line, p->file); });
}

void shapeRemainder16A(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const uint8_t s = isSigned(p) ? 1 : 0;
  libraryRule(
      self, target, operand, p,
      [&](const Operand& x, const Operand& y) { return odurnMOD16A(s, MOD_SIGN_TESTED, x, y, p->line, p->file); },
      [&](const Operand& x, int32_t c) { return odurnMOD16A_Iconst(s, x, c, p->line, p->file); });
}

void shapeShiftLeftInBank16(const Value& self, const Value& target, const pcodell_t* k, const pcodell_t* p) {
  const int32_t shifts = log2Of(k);
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  selectBank(e, x);
  for (int32_t n = 0; n < shifts; ++n) {
    e.BCF(STATUSsym, 0, kStatusCarry, ACCESS);
    e.wf(RLCF, x.byte(kLow), DEST_F);
    e.wf(RLCF, x.byte(kHigh), DEST_F);
  }
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeHighByteDown16(const Value& self, const Value& target, const pcodell_t* p) {
  const Operand x = target.operand();
  OcodeSeq e(p->line, p->file);
  e.add(target.code());
  e.movff(x.byte(kHigh), x.byte(kLow));
  selectBank(e, x, kHigh);
  e.CLRF(x.byte(kHigh));
  self.setCode(e.head());
  namesResult(self, x);
}
