#include "compiler/select/arithassignlongshapes.h"

#include "compiler/back/gendurn-32-assign.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/assign8common.h"

namespace {

constexpr int32_t kLongBytes = 4, kShortLongBytes = 3;

bool subtracts(const pcodell_t* p) { return p->opcode == I_SUB24A || p->opcode == I_SUB32A; }
int32_t widthOf(const pcodell_t* p) {
  return p->opcode == I_cop24A || p->opcode == I_SUB24A ? kShortLongBytes : kLongBytes;
}

// Byte i of x op= W: the first byte's instruction, then the one that takes
// the carry (ADDWFC for an addition).
ocode_t* opOnByte(int32_t cop, int32_t i, const FileByte& f, const pcodell_t* p) {
  return (i == 0 ? odurncopWF : odurncopWFNext)(cop, f, DEST_F, p->line, p->file);
}

}  // namespace

void shapeUpdateLong(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const Operand x = target.operand(), y = operand.operand();
  const Operand copy = self.inDestination() ? self.operand() : Operand();
  const int32_t n = widthOf(p), cop = static_cast<int32_t>(p->data.expr.cop);
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, operand);
  if (y.is(Operand::Where::Constant)) {
    const int32_t c = y.constant().value;
    e.add(subtracts(p) ? odurnSUBLongA_Iconst(n, copy, x, c, p->line, p->file)
                       : odurncopLongA_Iconst(cop, n, copy, x, c, p->line, p->file));
  } else {
    e.add(subtracts(p) ? odurnSUBLongA(n, copy, x, y, p->line, p->file)
                       : odurncopLongA(cop, n, copy, x, y, p->line, p->file));
  }
  self.setCode(e.head());
  if (!self.inDestination()) namesResult(self, x);
}

void shapeWidenedOperand32(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  const Operand x = target.operand(), y = operand.operand();
  const int32_t bytes = static_cast<int32_t>(y.size());
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, operand);
  for (int32_t i = 0; i < bytes; ++i) {
    selectBank(e, y, i);
    e.wf(MOVF, y.byte(i), DEST_W);
    selectBank(e, x);
    e.add(opOnByte(cop, i, x.byte(i), p));
  }
  // The zero extension's bytes.
  e.MOVLW(0);
  for (int32_t i = bytes; i < kLongBytes; ++i) e.add(opOnByte(cop, i, x.byte(i), p));
  self.setCode(e.head());
  namesResult(self, x);
}

void shapeAtFrameBase32(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  const Operand x = target.operand(), y = operand.operand();
  OcodeSeq e(p->line, p->file);
  joinLeaves(e, target, operand);
  const Walk walk(x, kLongBytes, WalkEnd::Start);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    e.wf(MOVF, y.byte(i), DEST_W);
    e.add(opOnByte(cop, i, walk.write(i), p));
  }
  walk.finish(e);
  self.setCode(e.head());
}
