#include "compiler/select/stmtshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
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

void shapeCopy(attrib_t& result, const attrib_t& leaf) { result = leaf; }

void shapeLabel(attrib_t& result, const pcodell_t* p) { result.ilist = objLabel(p->data.label.sym, p->line, p->file); }
