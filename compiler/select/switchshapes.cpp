/*
 * Switch dispatch after the control value's code. A byte in W is tested by a chain of XORLW and
 * BZ, ending in a branch to the default or end label. A wider value is handed to the back end's
 * dispatch for its width.
 */
#include "compiler/select/switchshapes.h"

#include <cstring>

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-switch.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/trnrecords.h"

void shapeSwitchOnW(Value result, Value value, const pcodell_t* p) {
  const switch_info_t* table = p->data.swtch.table;
  const bool zFromValue = std::strcmp(value.row().name, "wreg_Z") == 0;
  OcodeSeq e(p->line, p->file);
  e.add(value.code());
  uint32_t previous = 0;
  bool first = true;
  for (const case_info_t* c = table->cases; c; c = c->next) {
    // Cases 3 then 5: XORLW 3 leaves W = v^3, then XORLW 6 (5^3) leaves W = v^5, so W is never
    // reloaded between tests.
    const uint32_t x = (c->value ^ previous) & kByteMask;
    // A test of 0 needs Z set by W: an XORLW 0 unless the value's code
    // set it and nothing has been tested yet.
    if (x != 0 || (first && !zFromValue)) e.XORLW(static_cast<int32_t>(x));
    e.add(objBZSymbol(c->label, p->line, p->file));
    previous = c->value;
    first = false;
  }
  e.add(objBranchSymbol(table->default_label ? table->default_label : table->end_label, p->line, p->file));
  result.setCode(e.head());
}

void shapeSwitch(Value result, Value value, const pcodell_t* p) {
  const switch_info_t* table = p->data.swtch.table;
  const Operand x = value;
  ocode_t* dispatch = nullptr;
  switch (value.width()) {
    case 2: dispatch = odurnSwitch16(x, table, p->line, p->file); break;
    case 3: dispatch = odurnSwitch24(x, table, p->line, p->file); break;
    // Every width other than 2 and 3 takes the 32-bit dispatch.
    default: dispatch = odurnSwitch32(x, table, p->line, p->file); break;
  }
  result.setCode(objAppend(value.code(), dispatch));
}
