#pragma once
// The machine side of a C call: the call itself, direct or through a
// function pointer, and the removal of the argument frame from the software
// stack afterwards; and reservations on the software stack. Argument frames
// and reservations are at most a byte's worth (the call rules refuse more).
#include <cstdint>

#include "compiler/back/operand.h"

struct ocode_t;
struct sym_t;

// The largest argument frame or reservation.
constexpr int32_t STACK_STEP_MAX = 0xFF;

// n: bytes of arguments to pop after the call; W survives the pop.
ocode_t* odurn_call_direct(sym_t* function, int32_t off, int32_t n, int32_t line, const char* file);
// Through the pointer variable ptr (in the access bank or any bank); far 1
// for a 3-byte pointer, 0 for a 2-byte one.
ocode_t* odurn_call_indirect(const Operand& ptr, int32_t n, uint8_t far, int32_t line, const char* file);
// FSR1 += n; W is not kept.
ocode_t* odurnStackAlloc(int32_t n, int32_t line, const char* file);
