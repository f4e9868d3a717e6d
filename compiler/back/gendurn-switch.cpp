/*
 * Builds a switch dispatch as a linear chain. Each case gets a width-specific equality test that
 * sets Z, then BZ to the case label, and a final BRA goes to the default or end label. The 16-,
 * 24- and 32-bit entry points differ only in the test they pass.
 */
#include "compiler/back/gendurn-switch.h"

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-24.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/trnrecords.h"
#include "platform/assert.h"

namespace {

// The case value is kept bit for bit, so a value above 0x7FFFFFFF becomes a negative int32.
gcnst_t s_case_value(uint32_t value) { return gcnst_t{GCNST_INT, {static_cast<int32_t>(value)}, 0}; }

ocode_t* s_equal16(const Operand& x, uint32_t value, int32_t line, const char* file) {
  return odurnEqual16_Gconst(x, s_case_value(value), line, file);
}

template <int32_t N>
ocode_t* s_equal_long(const Operand& x, uint32_t value, int32_t line, const char* file) {
  return odurnEqual_Gconst(N, x, s_case_value(value), line, file);
}

}  // namespace

bool odurnSwitchServes(const Operand& x, const switch_info_t* table) {
  // A directly addressed value is left unchanged by each test, so any number of cases works.
  if (!x.throughPointer()) return true;
  return !table->cases || !table->cases->next;
}

ocode_t* odurnSwitchDispatch(const Operand& x, const switch_info_t* table, switch_equal_t equal, int32_t line,
                             const char* file) {
  TC_ASSERT(odurnSwitchServes(x, table));
  OcodeSeq e(line, file);
  // Cases 5 and 1, listed in that order, give: test 5, BZ L5, test 1, BZ L1, BRA default.
  for (const case_info_t* c = table->cases; c; c = c->next) {
    e.add(equal(x, c->value, line, file));
    e.add(objBZSymbol(c->label, line, file));
  }
  e.add(objBranchSymbol(table->default_label ? table->default_label : table->end_label, line, file));
  return e.head();
}

ocode_t* odurnSwitch16(const Operand& x, const switch_info_t* table, int32_t line, const char* file) {
  return odurnSwitchDispatch(x, table, s_equal16, line, file);
}

ocode_t* odurnSwitch24(const Operand& x, const switch_info_t* table, int32_t line, const char* file) {
  return odurnSwitchDispatch(x, table, s_equal_long<3>, line, file);
}

ocode_t* odurnSwitch32(const Operand& x, const switch_info_t* table, int32_t line, const char* file) {
  return odurnSwitchDispatch(x, table, s_equal_long<4>, line, file);
}
