/*
 * Turns a one-bit mask into one branch: shapeMask keeps the byte's location and code and records
 * the bit's number, which shapeBranchOnBit tests to branch to the if's label.
 */
#include "compiler/select/bitmaskshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/select/guards.h"

void shapeMask(Value result, Value byte, const pcodell_t* k) {
  result->LOC.sym = byte->LOC.sym;
  result->LOC.offset = byte->LOC.offset;
  result->bitf.pos = log2Of(k);
  result.setCode(byte.code());
}

void shapeBranchOnBit(Value result, Value mask, const pcodell_t* p) {
  const Operand x = mask;
  // An n-mask branches when the bit is clear.
  const bool whenSet = mask.row().name[0] != 'n';
  OcodeSeq e(p->line, p->file);
  e.add(mask.code());
  selectBank(e, x);
  const FileByte b = reach(e, x);
  sym_t* target = p->data.branch.label;
  const int32_t bit = mask->bitf.pos;
  e.add(whenSet ? objBTFBSSymbol(b.sym, b.off, b.a, bit, target, p->line, p->file)
                : objBTFBCSymbol(b.sym, b.off, b.a, bit, target, p->line, p->file));
  result.setCode(e.head());
}
