#include "compiler/select/seqshapes.h"

#include "compiler/back/olayer.h"

void shapeSequence(attrib_t& result, const attrib_t& statement, const attrib_t& value, unsigned words) {
  result.ilist = objAppend(statement.ilist, value.ilist);
  if (words & kSeqSym) result.LOC.sym = value.LOC.sym;
  if (words & kSeqOffset) result.LOC.offset = value.LOC.offset;
  if (words & kSeqSize) result.LOC.size = value.LOC.size;
  if (words & kSeqZeroOffset) result.LOC.offset = 0;
  if (words & kSeqIntConstant) result.ICNST.value = value.ICNST.value;
  // Kind, value or address, and offset: the whole constant.
  if (words & kSeqGeneralConstant) result.GCNST = value.GCNST;
}
