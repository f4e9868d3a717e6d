/*
 * Gives a constant leaf no code; its value is the constant itself.
 */
#include "compiler/select/constshapes.h"

void shapeConstant(Value result, const pcodell_t* k) {
  result.setCode(nullptr);
  result.holds(constantOf(k));
}
