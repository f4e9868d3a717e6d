#pragma once
// Shape of the constant leaves: the constant in $$'s words, without code.
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

void shapeConstant(Value result, const pcodell_t* k);
