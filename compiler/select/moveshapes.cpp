#include "compiler/select/moveshapes.h"

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn.h"
#include "platform/assert.h"

namespace {

// W = the frame offset's low byte: the instruction holds one byte, so a
// parameter's negative offset loads as its two's complement.
void s_frame_offset(OcodeSeq& e, int32_t offset) { e.movlw(offset & 0xFF); }

}  // namespace

void shapeHandDown(attrib_t& kid, const attrib_t& result) {
  kid.LOC.sym = result.LOC.sym;
  kid.LOC.offset = result.LOC.offset;
  kid.LOC.size = result.LOC.size;
}

void shapeKeepCode(attrib_t& result, const attrib_t& leaf) { result.ilist = leaf.ilist; }

void shapeLoadWZ(attrib_t& result, const attrib_t& leaf, Place place, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  switch (place) {
    case Place::Access: e.wf(MOVF, leaf.LOC.sym, leaf.LOC.offset, DEST_W, ACCESS); break;
    case Place::Banked:
      e.inst(idurn_BANKSEL(leaf.LOC.sym, leaf.LOC.offset));
      e.wf(MOVF, leaf.LOC.sym, leaf.LOC.offset, DEST_W, BANKED);
      break;
    case Place::Frame0: e.wf(MOVF, INDF2sym, 0, DEST_W); break;
    case Place::Frame:
      s_frame_offset(e, leaf.LOC.offset);
      e.wf(MOVF, PLUSW2sym, 0, DEST_W);
      break;
    case Place::Fsr0: e.wf(MOVF, INDF0sym, 0, DEST_W); break;
    case Place::Tblptr:
      e.inst(idurn_TBLRD());
      e.wf(MOVF, TABLATsym, 0, DEST_W);
      break;
  }
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeAllocTemp(attrib_t& kid, uint32_t bytes) { sAllocTempStorage(&kid, bytes); }

void shapeLoadRegister(attrib_t& result, const attrib_t& leaf, int32_t n, sym_t* base, const pcodell_t* p) {
  result.ilist = objAppend(leaf.ilist, odurnMovFFX(n, leaf.LOC.sym, leaf.LOC.offset, base, 0, p->line, p->file));
  result.LOC.sym = base;
  result.LOC.offset = 0;
}

void shapeLoadAargFromTable(attrib_t& result, const attrib_t& leaf, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  for (int32_t k = 0; k < 3; ++k) {
    e.inst(idurn_TBLRDPOSTINC());
    e.movff(TABLATsym, 0, AARGB3sym, k);
  }
  e.inst(idurn_TBLRD());
  e.movff(TABLATsym, 0, AARGB3sym, 3);
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeLoadRegisterFromFrame(attrib_t& result, const attrib_t& leaf, int32_t n, sym_t* base,
                                const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  for (int32_t k = 0; k < n; ++k) {
    s_frame_offset(e, leaf.LOC.offset + k);
    e.movff(PLUSW2sym, 0, base, k);
  }
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeLoadAargFFromFrame0(attrib_t& result, const attrib_t& leaf, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  for (int32_t k = 0; k < 3; ++k) e.movff(POSTINC2sym, 0, AARGB2sym, k);
  e.movff(POSTDEC2sym, 0, AARGB2sym, 3);
  // Two more steps down bring FSR2 back to the first byte.
  e.wf(MOVF, POSTDEC2sym, 0, DEST_F);
  e.wf(MOVF, POSTDEC2sym, 0, DEST_F);
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeRegisterValue(attrib_t& result, const attrib_t& leaf, sym_t* base) {
  result.ilist = leaf.ilist;
  result.LOC.sym = base;
  result.LOC.offset = 0;
}

void shapeStoreW(attrib_t& result, const attrib_t& leaf, int32_t access, HighByte high, const pcodell_t* p) {
  sym_t* d = result.LOC.sym;
  const int32_t off = result.LOC.offset;
  OcodeSeq e(p->line, p->file);
  if (access == BANKED) e.inst(idurn_BANKSEL(d, off));
  e.inst(idurn_MOVWF(d, off, access));
  if (high != HighByte::None) e.inst(idurn_CLRF(d, off + 1, access));
  if (high == HighByte::Carry) {
    // Neither the MOVWF, the CLRF nor the MOVLW touches the carry.
    e.movlw(0);
    e.wf(ADDWFC, d, off + 1, DEST_F, access);
  }
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeMoveToDest(attrib_t& result, const attrib_t& leaf, uint32_t n, const pcodell_t* p) {
  result.ilist = objAppend(leaf.ilist, odurnMovFFX(static_cast<int32_t>(n), leaf.LOC.sym, leaf.LOC.offset,
                                                   result.LOC.sym, result.LOC.offset, p->line, p->file));
}

void shapeMoveFrame0ToDest(attrib_t& result, const attrib_t& leaf, int32_t n, const pcodell_t* p) {
  TC_ASSERT_IN("compiler/select/gendurn-main", n == 1 || n == 2);
  OcodeSeq e(p->line, p->file);
  if (n == 1) {
    e.movff(INDF2sym, 0, result.LOC.sym, result.LOC.offset);
  } else {
    e.movff(POSTINC2sym, 0, result.LOC.sym, result.LOC.offset);
    e.movff(POSTDEC2sym, 0, result.LOC.sym, result.LOC.offset + 1);
  }
  result.ilist = objAppend(leaf.ilist, e.head());
}

void shapeMoveFrameToDest(attrib_t& result, const attrib_t& leaf, uint32_t n, FrameZero zero, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  for (uint32_t k = 0; k < n; ++k) {
    const int32_t slot = leaf.LOC.offset + static_cast<int32_t>(k);
    const int32_t to = result.LOC.offset + static_cast<int32_t>(k);
    if (slot == 0 && zero == FrameZero::Indf2) {
      e.movff(INDF2sym, 0, result.LOC.sym, to);
    } else {
      s_frame_offset(e, slot);
      e.movff(PLUSW2sym, 0, result.LOC.sym, to);
    }
  }
  result.ilist = objAppend(leaf.ilist, e.head());
}
