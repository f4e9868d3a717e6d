#include "compiler/select/stmtshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/trnrecords.h"
#include "compiler/select/constshapes.h"
#include "platform/assert.h"

void shapeFunctionBegin(attrib_t& result, const pcodell_t* p) {
  result.ilist = objBeginFunct(p->data.funct.sym, p->line, p->file);
}

void shapeFunctionEnd(attrib_t& result, const pcodell_t* p) {
  result.ilist = objEndFunct(p->data.funct.sym, p->line, p->file);
}

void shapeInlineAssembly(attrib_t& result, const pcodell_t* p) {
  result.ilist = objInlineAssembly(p->data.asm_.block);
}

// The front end makes no pragma statement: section pragmas arrive as
// section switches and interrupt pragmas as marks on the function.
void shapePragma(attrib_t& result, const pcodell_t* p) {
  (void)p;
  result.ilist = nullptr;
  platform::assertionFailedIn("unimplemented pragma", "compiler/select/gendurn-main", __LINE__);
}

void shapeEmpty(attrib_t& result) { result.ilist = nullptr; }

void shapeInitStackBlock(attrib_t& result, const attrib_t& object, const pcodell_t* p) {
  result.ilist = objAppend(object.ilist, odurnInitializeStackBlock(object.LOC.offset, p->data.expr.init, p->line,
                                                                   p->file));
}

namespace {

// An item's byte as a constant and the index of that byte in it.
gcnst_t s_item_constant(const initializer_t* item, int32_t& byte) {
  gcnst_t c{};
  byte = 0;
  if (item->type == VALUE_INITIALIZER) {
    c.kind = GCNST_INT;
    c.value = static_cast<int32_t>(item->data.value);
  } else {
    if (item->type != ADDRESS_INITIALIZER) platform::assertionFailedIn("0", "compiler/select/gendurn-main", __LINE__);
    c.kind = GCNST_ADDRESS;
    c.sym = item->data.sym;
    c.offset = item->offset;
    byte = item->index;
  }
  return c;
}

}  // namespace

void shapeInitStaticBlock(attrib_t& result, const attrib_t& object, int32_t access, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  sym_t* sym = object.LOC.sym;
  const int32_t off = object.LOC.offset;
  if (access == BANKED) e.inst(idurn_BANKSEL(sym, off));
  int32_t i = 0;
  for (const initializer_t* item = p->data.expr.init; item; item = item->next, ++i) {
    int32_t byte = 0;
    const gcnst_t c = s_item_constant(item, byte);
    storeConstantByte(e, sym, off + i, access, c, byte);
  }
  result.ilist = objAppend(object.ilist, e.head());
}

void shapeCopy(attrib_t& result, const attrib_t& leaf) { result = leaf; }

void shapeLabel(attrib_t& result, const pcodell_t* p) { result.ilist = objLabel(p->data.label.sym, p->line, p->file); }
