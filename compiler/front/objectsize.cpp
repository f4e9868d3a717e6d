/*
 * Accepts sizes up to MAX_OBJECT_SIZE; a larger one is reported with the object's name, and a
 * saturated size is worded as a lower bound.
 */
#include "compiler/front/objectsize.h"

#include "compiler/front/cerror.h"

bool object_size_fits(const char* name, uint32_t size) {
  if (size <= MAX_OBJECT_SIZE) return true;
  if (size == SIZE_OVERFLOW) {
    yyerror("size of '%s' (%u bytes or more) does not fit its symbol's aux entry (at most %u)", name, size,
            MAX_OBJECT_SIZE);
    return false;
  }
  yyerror("size of '%s' (%u bytes) does not fit its symbol's aux entry (at most %u)", name, size,
          MAX_OBJECT_SIZE);
  return false;
}
