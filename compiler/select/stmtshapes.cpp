/*
 * Shapes that set $$'s code for statement rules. Function begin and end, inline assembly and
 * labels are single back-end items, stamped with the node's line and file where the builder takes
 * them. Block initialisation appends its stores after the object's own code. A static block gets
 * one bank selection, then one constant store per initializer item, in list order.
 */
#include "compiler/select/stmtshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/trnrecords.h"
#include "platform/assert.h"

void shapeFunctionBegin(Value result, const pcodell_t* p) {
  result.setCode(objBeginFunct(p->data.funct.sym, p->line, p->file));
}

void shapeFunctionEnd(Value result, const pcodell_t* p) {
  result.setCode(objEndFunct(p->data.funct.sym, p->line, p->file));
}

void shapeInlineAssembly(Value result, const pcodell_t* p) {
  result.setCode(objInlineAssembly(p->data.asm_.block));
}

// The front end makes no pragma statement: section pragmas arrive as
// section switches and interrupt pragmas as marks on the function.
void shapePragma(Value result, const pcodell_t* p) {
  (void)p;
  result.setCode(nullptr);
  platform::assertionFailedIn("unimplemented pragma", "compiler/select/gendurn-main", __LINE__);
}

void shapeEmpty(Value result) { result.setCode(nullptr); }

void shapeInitStackBlock(Value result, Value object, const pcodell_t* p) {
  result.setCode(objAppend(object.code(), odurnInitializeStackBlock(object.operand().off(), p->data.expr.init,
                                                                    p->line, p->file)));
}

namespace {

// An item's byte as a constant and the index of that byte in it.
gcnst_t s_item_constant(const initializer_t* item, int32_t& byte) {
  // Fields a value item does not set stay zero-initialised; byte stays 0 for a value item and
  // takes the item's index for an address item.
  gcnst_t c{};
  byte = 0;
  if (item->type == VALUE_INITIALIZER) {
    c.kind = GCNST_INT;
    c.value = static_cast<int32_t>(item->data.value);
  } else {
    // Only value and address items are expected; any other type stops at the assertion.
    if (item->type != ADDRESS_INITIALIZER) platform::assertionFailedIn("0", "compiler/select/gendurn-main", __LINE__);
    c.kind = GCNST_ADDRESS;
    c.sym = item->data.sym;
    c.offset = item->offset;
    byte = item->index;
  }
  return c;
}

}  // namespace

void shapeInitStaticBlock(Value result, Value object, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  const Operand x = object;
  selectBank(e, x);
  int32_t i = 0;
  // i counts items, so the k-th item lands in byte k of the object: the third item goes to
  // x.byte(2).
  for (const initializer_t* item = p->data.expr.init; item; item = item->next, ++i) {
    int32_t byte = 0;
    const gcnst_t c = s_item_constant(item, byte);
    storeConstant(e, x.byte(i), c, byte);
  }
  result.setCode(objAppend(object.code(), e.head()));
}

void shapeCopy(Value result, Value leaf) { result.record() = leaf.record(); }

void shapeLabel(Value result, const pcodell_t* p) { result.setCode(objLabel(p->data.label.sym, p->line, p->file)); }
