#include "compiler/select/convshapes.h"

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn.h"

namespace {

const int32_t kSignBit = 7;
const int32_t kSignMask = 0x80;

void s_banksel(OcodeSeq& e, const attrib_t& result, int32_t access) {
  if (access == BANKED) e.inst(idurn_BANKSEL(result.LOC.sym, result.LOC.offset));
}

void s_each_new_byte(OcodeSeq& e, const attrib_t& result, int32_t from, int32_t to, int32_t access, bool set) {
  for (int32_t k = from; k < to; ++k)
    e.inst(set ? idurn_SETF(result.LOC.sym, result.LOC.offset + k, access)
               : idurn_CLRF(result.LOC.sym, result.LOC.offset + k, access));
}

// A literal branch over the SETFs, counted from the branch itself.
int32_t s_skip_new_bytes(int32_t from, int32_t to) { return to - from + 1; }

}  // namespace

void shapeZeroExtend(attrib_t& result, const attrib_t& leaf, int32_t from, int32_t to, int32_t access,
                     const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  s_banksel(e, result, access);
  s_each_new_byte(e, result, from, to, access, false);
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeSignExtendW(attrib_t& result, const attrib_t& leaf, int32_t to, int32_t access, const pcodell_t* p) {
  const int32_t from = 1;
  OcodeSeq e(p->line, p->file);
  s_banksel(e, result, access);
  e.inst(idurn_MOVWF(result.LOC.sym, result.LOC.offset, access));
  s_each_new_byte(e, result, from, to, access, false);
  e.lw(ANDLW, kSignMask);
  e.add(objBZLiteral(s_skip_new_bytes(from, to), p->line, p->file));
  s_each_new_byte(e, result, from, to, access, true);
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeSignExtend(attrib_t& result, const attrib_t& leaf, int32_t from, int32_t to, int32_t access,
                     const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  s_banksel(e, result, access);
  s_each_new_byte(e, result, from, to, access, false);
  e.add(objBTFBCLiteral(result.LOC.sym, result.LOC.offset + from - 1, access, kSignBit,
                        s_skip_new_bytes(from, to), p->line, p->file));
  s_each_new_byte(e, result, from, to, access, true);
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeLibraryCall(attrib_t& result, const attrib_t& leaf, sym_t* routine, const pcodell_t* p) {
  result.ilist = objAppend(leaf.ilist, odurnCallCMATHdurn(routine, p->line, p->file));
}
