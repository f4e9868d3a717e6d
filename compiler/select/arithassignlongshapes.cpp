/*
 * Builds the code of the 24- and 32-bit compound assignments. widthOf reads the byte count (3 or
 * 4) from the opcode. shapeUpdateLong hands the whole update to the back end's long sequences. The
 * other two shapes walk the bytes themselves through opOnByte, using the first-byte instruction at
 * byte 0 and the carry-taking one afterwards.
 */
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
ocode_t* opOnByte(const OcodeSeq& e, int32_t cop, int32_t i, const FileByte& f) {
  return (i == 0 ? odurncopWF : odurncopWFNext)(cop, f, DEST_F, e.line(), e.file());
}

}  // namespace

void shapeUpdateLong(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const Operand x = target.operand(), y = operand.operand();
  // With no destination, copy stays an empty Operand, and x itself is named as the result below.
  const Operand copy = self.inDestination() ? self.operand() : Operand();
  const int32_t n = widthOf(p), cop = static_cast<int32_t>(p->data.expr.cop);
  OcodeSeq e = self.sequence();
  joinLeaves(e, target, operand);
  if (y.is(Operand::Where::Constant)) {
    const int32_t c = y.constant().value;
    // The constant path lets the back end skip the bytes the constant leaves unchanged.
    e.add(subtracts(p) ? odurnSUBLongA_Iconst(n, copy, x, c, e.line(), e.file())
                       : odurncopLongA_Iconst(cop, n, copy, x, c, e.line(), e.file()));
  } else {
    e.add(subtracts(p) ? odurnSUBLongA(n, copy, x, y, e.line(), e.file())
                       : odurncopLongA(cop, n, copy, x, y, e.line(), e.file()));
  }
  self.setCode(e);
  if (!self.inDestination()) namesResult(self, x);
}

void shapeWidenedOperand32(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  const Operand x = target.operand(), y = operand.operand();
  const int32_t bytes = static_cast<int32_t>(y.size());
  OcodeSeq e = self.sequence();
  joinLeaves(e, target, operand);
  // Bank selection is repeated for each byte because y and x may lie in different banks.
  for (int32_t i = 0; i < bytes; ++i) {
    selectBank(e, y, i);
    e.wf(MOVF, y.byte(i), DEST_W);
    selectBank(e, x);
    e.add(opOnByte(e, cop, i, x.byte(i)));
  }
  // The zero extension's bytes.
  e.MOVLW(0);
  for (int32_t i = bytes; i < kLongBytes; ++i) e.add(opOnByte(e, cop, i, x.byte(i)));
  self.setCode(e);
  namesResult(self, x);
}

void shapeAtFrameBase32(const Value& self, const Value& target, const Value& operand, const pcodell_t* p) {
  const int32_t cop = static_cast<int32_t>(p->data.expr.cop);
  const Operand x = target.operand(), y = operand.operand();
  OcodeSeq e = self.sequence();
  joinLeaves(e, target, operand);
  // x is reached through the walk and y lies in the access bank, so no bank selection is needed.
  // finish must follow the last byte.
  const Walk walk(x, kLongBytes, WalkEnd::Start);
  for (int32_t i = 0; i < kLongBytes; ++i) {
    e.wf(MOVF, y.byte(i), DEST_W);
    e.add(opOnByte(e, cop, i, walk.write(i)));
  }
  walk.finish(e);
  self.setCode(e);
}
