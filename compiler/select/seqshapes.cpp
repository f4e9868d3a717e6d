/*
 * Joins a statement's code before a value's; the result names the value.
 */
#include "compiler/select/seqshapes.h"

#include "compiler/back/olayer.h"

void shapeSequence(Value result, Value statement, Value value) {
  result.setCode(objAppend(statement.code(), value.code()));
  result.holds(value);
}
