#pragma once
// Shape of the sequencing rules X: I_RIGHT(stmt, X): the statement's code,
// then the value's, and the value's words that name where it lies.
#include "compiler/select/selector.h"

// Which words of the value's record the sequence passes on.
enum SequenceWords : unsigned {
  kSeqNoWords = 0,
  kSeqSym = 1u << 0,
  kSeqOffset = 1u << 1,
  kSeqSize = 1u << 2,
  // A frame slot at offset 0 whatever the value's record held.
  kSeqZeroOffset = 1u << 3,
  kSeqIntConstant = 1u << 4,
  kSeqGeneralConstant = 1u << 5,
  kSeqSymOffset = kSeqSym | kSeqOffset,
  kSeqSymOffsetSize = kSeqSym | kSeqOffset | kSeqSize,
  kSeqOffsetSize = kSeqOffset | kSeqSize,
};

void shapeSequence(attrib_t& result, const attrib_t& statement, const attrib_t& value, unsigned words);
