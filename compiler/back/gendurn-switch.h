#pragma once
// Dispatch of a switch on a 16-, 24- or 32-bit value: a chain of equality
// tests in case-list order (the list runs from the source's last case to
// its first), each followed by BZ to its case label, then BRA to the
// default label or, without one, to the end of the switch. No jump table,
// no range test.
#include <cstdint>

#include "compiler/back/operand.h"

struct ocode_t;
struct switch_info_t;
struct sym_t;

// The equality test of the value's width: leaves Z set when the value at x
// equals the case value, and ends with its own label.
typedef ocode_t* (*switch_equal_t)(const Operand& x, uint32_t value, int32_t line, const char* file);

// A value reached through FSR0 or TBLPTR is stepped through by each test,
// and a test that fails early stops part way: such a value can be
// dispatched only when the switch has at most one case. The switch rules
// take another form for the rest.
bool odurnSwitchServes(const Operand& x, const switch_info_t* table);

ocode_t* odurnSwitchDispatch(const Operand& x, const switch_info_t* table, switch_equal_t equal, int32_t line,
                             const char* file);

// The dispatch on a value of 16, 24 or 32 bits at x.
ocode_t* odurnSwitch16(const Operand& x, const switch_info_t* table, int32_t line, const char* file);
ocode_t* odurnSwitch24(const Operand& x, const switch_info_t* table, int32_t line, const char* file);
ocode_t* odurnSwitch32(const Operand& x, const switch_info_t* table, int32_t line, const char* file);
