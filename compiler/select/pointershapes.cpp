#include "compiler/select/pointershapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/select/bytestoreshapes.h"
#include "compiler/select/constshapes.h"
#include "platform/assert.h"

namespace {

// The high and upper bytes of a pointer register follow its low byte.
constexpr int32_t kHigh = 1, kUpper = 2;

bool s_aggregate(const pcodell_t* p) {
  switch (p->opcode) {
    case I_INDXRAM8:
    case I_INDXRAM16:
    case I_INDXROM16:
    case I_INDXROM24:
      return true;
    default:
      return false;
  }
}

uint8_t s_byte(int32_t value, int k) { return static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * k)); }

}  // namespace

void shapeAddressLeaf(attrib_t& result, const pcodell_t* p) {
  result.ilist = nullptr;
  result.LOC.sym = p->data.expr.sym;
  result.LOC.offset = 0;
}

void shapeFrameAddress(attrib_t& result, const pcodell_t* p) {
  result.ilist = nullptr;
  result.LOC.sym = nullptr;
  result.LOC.offset = p->data.expr.sym->frame_offset;
}

void shapeAddressConstant(attrib_t& result, const attrib_t& pointer) {
  result.ilist = pointer.ilist;
  result.GCNST.kind = GCNST_ADDRESS;
  result.GCNST.sym = pointer.LOC.sym;
  result.GCNST.offset = pointer.LOC.offset;
}

void shapeAddressPlus(attrib_t& result, const attrib_t& pointer, const attrib_t& constant, bool named) {
  result.ilist = objAppend(constant.ilist, pointer.ilist);
  if (named) result.LOC.sym = pointer.LOC.sym;
  result.LOC.offset =
      static_cast<int32_t>(static_cast<uint32_t>(constant.ICNST.value) + static_cast<uint32_t>(pointer.LOC.offset));
}

void shapeStoreAddress(attrib_t& result, const attrib_t& pointer, int32_t bytes, int32_t access,
                       const pcodell_t* p) {
  attrib_t constant{};
  shapeAddressConstant(constant, pointer);
  shapeStoreConstant(result, constant, bytes, access, p);
}

void shapeStoreFramePointer(attrib_t& result, const attrib_t& pointer, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.movff(FSR2Lsym, 0, result.LOC.sym, result.LOC.offset);
  e.movff(FSR2Lsym, kHigh, result.LOC.sym, result.LOC.offset + 1);
  result.ilist = objAppend(pointer.ilist, e.head());
}

void shapeStoreFrameAddress(attrib_t& result, const attrib_t& pointer, int32_t access, const pcodell_t* p) {
  sym_t* d = result.LOC.sym;
  const int32_t off = result.LOC.offset;
  const int32_t frame = pointer.LOC.offset;
  OcodeSeq e(p->line, p->file);
  if (access == BANKED) e.inst(idurn_BANKSEL(d, off));
  e.wf(MOVF, FSR2Lsym, 0, DEST_W);
  e.lw(ADDLW, s_byte(frame, 0));
  e.inst(idurn_MOVWF(d, off, access));
  if (s_byte(frame, 1) == 0 && !stack_multi_bank_flag) {
    // The stack lies in one bank: the frame pointer's high byte is the
    // address's, whatever the carry.
    e.movff(FSR2Lsym, kHigh, d, off + 1);
  } else {
    e.movlw(s_byte(frame, 1));
    e.wf(ADDWFC, FSR2Lsym, kHigh, DEST_W);
    e.inst(idurn_MOVWF(d, off + 1, access));
  }
  result.ilist = objAppend(pointer.ilist, e.head());
}

void shapePointerInto(attrib_t& kid, sym_t* reg) {
  kid.LOC.sym = reg;
  kid.LOC.offset = 0;
}

void shapeLoadedPointer(attrib_t& result, const attrib_t& kid, bool clearUpper, const pcodell_t* p) {
  result.ilist = kid.ilist;
  if (clearUpper) {
    OcodeSeq e(p->line, p->file);
    e.inst(idurn_CLRF(TBLPTRLsym, kUpper, ACCESS));
    result.ilist = objAppend(result.ilist, e.head());
  }
  if (s_aggregate(p)) result.LOC.size = static_cast<uint32_t>(p->value_size);
}

void shapeDirect(attrib_t& result, const attrib_t& kid, const pcodell_t* p) {
  result = kid;
  if (s_aggregate(p)) result.LOC.size = static_cast<uint32_t>(p->value_size);
}

void shapeReadFsr0(attrib_t& result, const attrib_t& leaf, uint32_t n, int32_t access, const pcodell_t* p) {
  sym_t* d = result.LOC.sym;
  const int32_t off = result.LOC.offset;
  OcodeSeq e(p->line, p->file);
  if (d == FSR0Lsym) {
    TC_ASSERT_IN("compiler/select/gendurn-pointers", n == 2 && off == 0);
    if (access == BANKED) e.inst(idurn_BANKSEL(d, off));
    e.wf(MOVF, POSTINC0sym, 0, DEST_W);
    e.movff(INDF0sym, 0, d, off + 1);
    e.inst(idurn_MOVWF(d, off, access));
  } else {
    for (uint32_t i = 0; i < n; ++i) e.movff(i + 1 < n ? POSTINC0sym : INDF0sym, 0, d, off + static_cast<int32_t>(i));
  }
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeReadTable(attrib_t& result, const attrib_t& leaf, uint32_t n, int32_t access, const pcodell_t* p) {
  sym_t* d = result.LOC.sym;
  const int32_t off = result.LOC.offset;
  OcodeSeq e(p->line, p->file);
  if (d == TBLPTRLsym) {
    TC_ASSERT_IN("compiler/select/gendurn-pointers", (n == 2 || n == 3) && off == 0);
    if (access == BANKED) e.inst(idurn_BANKSEL(d, off));
    e.inst(idurn_TBLRDPOSTINC());
    e.wf(MOVF, TABLATsym, 0, DEST_W);
    if (n == 3) {
      e.inst(idurn_TBLRDPOSTINC());
      e.movff(TABLATsym, 0, INDF1sym, 0);
    }
    e.inst(idurn_TBLRD());
    e.movff(TABLATsym, 0, d, off + static_cast<int32_t>(n) - 1);
    if (n == 3) e.movff(INDF1sym, 0, d, off + 1);
    e.inst(idurn_MOVWF(d, off, access));
  } else {
    for (uint32_t i = 0; i < n; ++i) {
      e.inst(i + 1 < n ? idurn_TBLRDPOSTINC() : idurn_TBLRD());
      e.movff(TABLATsym, 0, d, off + static_cast<int32_t>(i));
    }
  }
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeAargThroughFramePointer(attrib_t& result, const attrib_t& pointer, bool atFrameBase,
                                  const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  if (atFrameBase) {
    e.movff(POSTINC2sym, 0, FSR0Lsym, 0);
    e.movff(POSTDEC2sym, 0, FSR0Lsym, kHigh);
  } else {
    for (int32_t k = 0; k < 2; ++k) {
      e.movlw(s_byte(pointer.LOC.offset + k, 0));
      e.movff(PLUSW2sym, 0, FSR0Lsym, k);
    }
  }
  e.movff(POSTINC0sym, 0, AARGB1sym, 0);
  e.movff(POSTDEC0sym, 0, AARGB1sym, 1);
  result.ilist = objAppend(pointer.ilist, e.head());
}

void shapeMemberByteIntoW(attrib_t& result, const attrib_t& pointer, int32_t member, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  loadFsr0From(e, pointer);
  if (member == 0) {
    e.wf(MOVF, INDF0sym, 0, DEST_W);
  } else if (plusw0Reaches(member, 1)) {
    e.movlw(member);
    e.wf(MOVF, PLUSW0sym, 0, DEST_W);
  } else {
    addToFsr0(e, member);
    e.wf(MOVF, INDF0sym, 0, DEST_W);
  }
  result.ilist = objAppend(pointer.ilist, e.head());
}
