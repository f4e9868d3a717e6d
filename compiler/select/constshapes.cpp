#include "compiler/select/constshapes.h"

#include "compiler/back/ocodeseq.h"

void shapeIntConstant(attrib_t& result, const pcodell_t* p, uint32_t mask) {
  result.ilist = nullptr;
  result.ICNST.value = static_cast<int32_t>(p->data.expr.cnst.value.value.int32() & mask);
}

void shapeFloatConstant(attrib_t& result, const pcodell_t* p) {
  result.ilist = nullptr;
  result.GCNST.kind = GCNST_FLOAT;
  result.GCNST.value = static_cast<int32_t>(p->data.expr.cnst.value.value.int32());
}

void shapeGeneralFromInt(attrib_t& result, const attrib_t& leaf) {
  result.ilist = leaf.ilist;
  result.GCNST.kind = GCNST_INT;
  result.GCNST.value = leaf.ICNST.value;
}

void shapeLoadWZE(attrib_t& result, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.movlw(p->data.expr.cnst.value.value.int8());
  result.ilist = e.head();
}
