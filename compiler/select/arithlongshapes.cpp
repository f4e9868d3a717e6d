#include "compiler/select/arithlongshapes.h"

#include "compiler/back/gendurn-32-assign.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"

using namespace arith16;

namespace {

using Where = Operand::Where;

int32_t bytesOf(const Value& v) { return static_cast<int32_t>(v.width()); }

// The second operand as the rule reaches it: a variable beside a value in
// the math library's registers on the left takes the bank selection of its
// own address, which in the access bank selects the bank that holds it.
Operand secondOperand(const Value& x, const Value& y) {
  const Operand b = y;
  if (x.row().prefix == NtPrefix::S && b.is(Where::Access)) return Operand::banked(b.sym(), b.off()).sized(b.size());
  return b;
}

// The constant leaf's value, as the front end gave it: a 24-bit one
// sign-extended to 32 bits.
int32_t constantOfPair(const Value& x, const Value& y) {
  const Operand a = x;
  return static_cast<int32_t>((a.is(Where::Constant) ? a : Operand(y)).constant().value);
}

}  // namespace

void shapeCopLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  ocode_t* code = odurncopLong(p->data.expr.cop, bytesOf(self), self, x, secondOperand(x, y), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeSubLong(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  ocode_t* code = odurnSUBLong(bytesOf(self), self, x, secondOperand(x, y), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeCopLongConstant(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  ocode_t* code = odurncopLongA_Iconst(p->data.expr.cop, bytesOf(self), Operand::none(), self,
                                       constantOfPair(x, y), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeSubLongConstant(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  ocode_t* code =
      odurnSUBLongA_Iconst(bytesOf(self), Operand::none(), self, constantOfPair(x, y), p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
}

void shapeCopIntoTemporary32(const Value& self, const Value& x, const Value& y, const pcodell_t* p) {
  const bool leftHeld = x.row().prefix == NtPrefix::TMP;
  const Operand t = leftHeld ? x : y;
  const Operand other = leftHeld ? y : x;
  ocode_t* code = odurncopLongA(p->data.expr.cop, bytesOf(self), Operand::none(), t, other, p->line, p->file);
  self.setCode(objAppend(kidsCode({&x, &y}), code));
  self.holds(t);
}

void shapeLowByteOfMask32(const Value& self, const Value& x, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  loadW(e, x);
  finish(self, x.code(), e);
}

// TBLRD*+ for every byte but the last, which TBLRD* reads in place.
void shapeCopTableConstant32(const Value& self, const Value& x, const Value& k, const pcodell_t* p) {
  const int32_t n = bytesOf(self);
  const Operand d = self;
  const uint32_t c = Operand(k).constant().value;
  const cop_insts_t& insts = cop_insts(p->data.expr.cop);
  const FileByte tablat{TABLATsym};
  OcodeSeq e(p->line, p->file);
  for (int32_t i = 0; i < n; ++i) {
    if (i < n - 1)
      e.TBLRDPOSTINC();
    else
      e.TBLRD();
    e.MOVLW(static_cast<int32_t>(c >> (8 * i) & kByteMask));
    e.wf(i == 0 ? insts.first : insts.next, tablat, DEST_W);
    selectBank(e, d, i);
    e.MOVWF(d.byte(i));
  }
  finish(self, kidsCode({&x, &k}), e);
}
