#pragma once
// Shapes of the switch rules: the control value tested against each case
// of the switch node's case list in list order, a branch to the case's
// label when equal, then a branch to the default label or, without one,
// to the end of the switch.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// A byte in W: each case by one XORLW of its value with the previous
// case's, W ending each test as the value XOR the case. Where the value's
// code leaves Z set by it (wreg_Z), a first case of 0 needs no XORLW.
void shapeSwitchOnW(Value result, Value value, const pcodell_t* p);
// A value of 2, 3 or 4 bytes where it lies, by the width's equality tests.
void shapeSwitch(Value result, Value value, const pcodell_t* p);
