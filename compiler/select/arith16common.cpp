/*
 * Helpers the 16-bit shapes share. kidsCode orders the leaves' code by groupOf, and finish appends
 * a shape's own sequence after it. copOf, sameLocation, reachByte, sequencePlace and copyWord
 * describe operands and their bytes for the emitters.
 */
#include "compiler/select/arith16common.h"

#include <algorithm>
#include <vector>

#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/pcodell.h"

namespace arith16 {

namespace {

using Where = Operand::Where;

// The leaves' groups in the order their code runs.
enum class CodeGroup { Constant, Memory, Pointer, Registers, W };

// The tests run in order, so a value in W counts as W even if its row is REG or S, and a frame or
// pointer value whose row is REG goes to Registers.
CodeGroup groupOf(const Value& v) {
  const Operand x = v;
  if (x.is(Where::Constant)) return CodeGroup::Constant;
  if (x.inW()) return CodeGroup::W;
  if (v.row().location == NtLocation::REG || v.row().prefix == NtPrefix::S) return CodeGroup::Registers;
  if (x.is(Where::Frame) || x.is(Where::Frame0) || x.throughPointer()) return CodeGroup::Pointer;
  return CodeGroup::Memory;
}

}  // namespace

ocode_t* kidsCode(std::initializer_list<const Value*> leaves) {
  std::vector<const Value*> ordered(leaves);
  // A stable sort keeps the leaves of one group in the pattern's order: two memory leaves stay as
  // given, while a constant listed after them moves ahead.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Value* a, const Value* b) { return groupOf(*a) < groupOf(*b); });
  ocode_t* code = nullptr;
  for (const Value* v : ordered) code = objAppend(code, v->code());
  return code;
}

void finish(const Value& self, ocode_t* kids, const OcodeSeq& e) { self.setCode(objAppend(kids, e.head())); }

int32_t copOf(const pcodell_t* p) {
  return p->opcode == I_C16TO8 ? p->LEFT_CHILD->data.expr.cop : p->data.expr.cop;
}

bool sameLocation(const Operand& x, const Operand& y) {
  return x.inData() && y.inData() && x.sym() == y.sym() && x.off() == y.off();
}

FileByte reachByte(OcodeSeq& e, const Operand& x, const Walk& walk, int32_t i) {
  if (x.inData()) return x.byte(i);
  if (x.is(Where::Frame)) return byteInW(e, x, i);
  return walk.read(e, i);
}

Operand sequencePlace(const Operand& x) {
  if (x.is(Where::Fsr0)) return Operand::stepping(POSTINC0sym);
  if (!x.inData()) return Operand::none();
  return x;
}

void copyWord(OcodeSeq& e, const Operand& x, const Operand& to) {
  const Walk walk(x, kWordBytes, WalkEnd::Start);
  for (int32_t i = 0; i < kWordBytes; ++i) e.movff(reachByte(e, x, walk, i), to.byte(i));
}

}  // namespace arith16
