#include "compiler/back/gendurn-switch.h"

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/trnrecords.h"
#include "platform/assert.h"

namespace {

// The locations that a multi-byte test walks with a pointer.
bool s_walks_pointer(const sym_t* sym) {
  return sym == INDF0sym || sym == TBLPTRLsym || sym == reinterpret_cast<const sym_t*>(&TBLPTRDEREFsym);
}

}  // namespace

bool odurnSwitchServes(const sym_t* sym, const switch_info_t* table) {
  if (!s_walks_pointer(sym)) return true;
  return !table->cases || !table->cases->next;
}

ocode_t* odurnSwitchDispatch(sym_t* sym, int32_t off, uint8_t a, const switch_info_t* table, switch_equal_t equal,
                             int32_t line, const char* file) {
  TC_ASSERT(odurnSwitchServes(sym, table));
  OcodeSeq e(line, file);
  for (const case_info_t* c = table->cases; c; c = c->next) {
    e.add(equal(sym, off, a, c->value, line, file));
    e.add(objBZSymbol(c->label, line, file));
  }
  e.add(objBranchSymbol(table->default_label ? table->default_label : table->end_label, line, file));
  return e.head();
}
