#include "compiler/select/constshapes.h"

#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/float.h"

namespace {

constexpr uint32_t kByteMask = 0xFFu;

// A float as the integer whose bytes the target stores; other kinds as
// they are.
gcnst_t s_target_bytes(gcnst_t c) {
  if (c.kind == GCNST_FLOAT) {
    c.kind = GCNST_INT;
    c.value = static_cast<int32_t>(floatIEEE754toVLTN32(static_cast<uint32_t>(c.value)));
  }
  return c;
}

}  // namespace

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

void shapeLoadWConstant(attrib_t& result, const attrib_t& leaf, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  loadConstantW(e, leaf.GCNST);
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeStoreConstant(attrib_t& result, const attrib_t& leaf, int32_t bytes, int32_t access, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  sym_t* d = result.LOC.sym;
  const int32_t off = result.LOC.offset;
  if (access == BANKED) e.inst(idurn_BANKSEL(d, off));
  for (int32_t k = 0; k < bytes; ++k) storeConstantByte(e, d, off + k, access, leaf.GCNST, k);
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeLoadAargConstant(attrib_t& result, const pcodell_t* p) {
  gcnst_t c{};
  c.kind = GCNST_INT;
  c.value = p->data.expr.cnst.value.value.int16();
  OcodeSeq e(p->line, p->file);
  for (int32_t k = 0; k < 2; ++k) storeConstantByte(e, AARGB1sym, k, ACCESS, c, k);
  result.ilist = e.head();
}

void storeConstantByte(OcodeSeq& seq, sym_t* sym, int32_t off, int32_t access, const gcnst_t& c, int32_t k) {
  seq.add(odurnStoreLiteralF(sym, off, access, c, k, seq.line(), seq.file()));
}

void loadConstantW(OcodeSeq& seq, const gcnst_t& c) {
  seq.add(odurnLoadLiteralW(s_target_bytes(c), seq.line(), seq.file()));
}

bool knownLowByte(const gcnst_t& c, uint32_t& byte) {
  if (c.kind == GCNST_ADDRESS) return false;
  byte = static_cast<uint32_t>(s_target_bytes(c).value) & kByteMask;
  return true;
}
