#pragma once
// Shape of the sequencing rules X: I_RIGHT(stmt, X): the statement's code,
// then the value's; the value lies where it lay, as X's words name it.
#include "compiler/select/value.h"

void shapeSequence(Value result, Value statement, Value value);
