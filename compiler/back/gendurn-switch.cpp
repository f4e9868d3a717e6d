#include "compiler/back/gendurn-switch.h"

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-24.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/trnrecords.h"
#include "platform/assert.h"

namespace {

// The locations that a multi-byte test walks with a pointer.
bool s_walks_pointer(const sym_t* sym) {
  return sym == INDF0sym || sym == TBLPTRLsym || sym == tblptr_deref();
}

gcnst_t s_case_value(uint32_t value) { return gcnst_t{GCNST_INT, {static_cast<int32_t>(value)}, 0}; }

ocode_t* s_equal16(sym_t* sym, int32_t off, uint8_t a, uint32_t value, int32_t line, const char* file) {
  return odurnEqual16_Gconst(sym, off, a, s_case_value(value), line, file);
}

template <int32_t N>
ocode_t* s_equal_long(sym_t* sym, int32_t off, uint8_t a, uint32_t value, int32_t line, const char* file) {
  return odurnEqual_Gconst(N, sym, off, a, s_case_value(value), line, file);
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

ocode_t* odurnSwitch16(sym_t* sym, int32_t off, uint8_t a, const switch_info_t* table, int32_t line,
                       const char* file) {
  return odurnSwitchDispatch(sym, off, a, table, s_equal16, line, file);
}

ocode_t* odurnSwitch24(sym_t* sym, int32_t off, uint8_t a, const switch_info_t* table, int32_t line,
                       const char* file) {
  return odurnSwitchDispatch(sym, off, a, table, s_equal_long<3>, line, file);
}

ocode_t* odurnSwitch32(sym_t* sym, int32_t off, uint8_t a, const switch_info_t* table, int32_t line,
                       const char* file) {
  return odurnSwitchDispatch(sym, off, a, table, s_equal_long<4>, line, file);
}
