#pragma once
// ++ and -- on a float in program memory at TBLPTR: the value is read into
// the math library's first float argument, 1.0 is added or subtracted by
// the library, and the result is written back from the top byte down, so
// that TBLPTR ends on byte 0 again. The routines keep TBLPTR.
#include <cstdint>

#include "compiler/back/operand.h"

struct ocode_t;
struct sym_t;

// The new value is left in AARGB2+0 .. +3.
ocode_t* odurnPreIncROMFloat(int32_t line, const char* file);
ocode_t* odurnPreDecROMFloat(int32_t line, const char* file);
// The old value goes to the static r, each byte as soon as it is read; r
// must not be a math-library register, which the call may change.
ocode_t* odurnPstIncROMFloat(const Operand& r, int32_t line, const char* file);
ocode_t* odurnPstDecROMFloat(const Operand& r, int32_t line, const char* file);
