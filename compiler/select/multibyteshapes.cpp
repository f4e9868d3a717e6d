#include "compiler/select/multibyteshapes.h"

#include "compiler/back/gendurn-8-place.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/float.h"
#include "compiler/front/settings.h"
#include "platform/assert.h"

namespace {

// A constant defines four bytes; an address GCNST_ADDRESS_BYTES.
constexpr uint32_t kConstantBytes = 4;

// A file operand of a MOVFF.
struct Operand {
  sym_t* sym;
  int32_t offset;
};

// The frame byte at offset x: INDF2 at 0, else PLUSW2 once W holds x's low
// byte (a parameter's negative offset loads as its two's complement).
Operand frameByte(OcodeSeq& e, int32_t x) {
  if (x == 0) return {INDF2sym, 0};
  e.movlw(x & static_cast<int32_t>(kByteMask));
  return {PLUSW2sym, 0};
}

// Byte i of a constant as the constant store takes it. Bytes the constant
// does not define (an address's fourth and up, any constant's fifth and up)
// are 0, so that a wide destination never asks the store for them.
struct ConstantByte {
  gcnst_t c;
  int32_t index;
};
ConstantByte constantByte(const gcnst_t& c, uint32_t i) {
  const uint32_t defined = c.kind == GCNST_ADDRESS ? static_cast<uint32_t>(GCNST_ADDRESS_BYTES) : kConstantBytes;
  if (i >= defined) return {gcnst_t{GCNST_INT, {0}, 0}, 0};
  return {c, static_cast<int32_t>(i)};
}

// The byte's number, false for an address byte, which only the linker knows.
bool numericByte(const gcnst_t& c, uint32_t i, uint32_t& byte) {
  const ConstantByte b = constantByte(c, i);
  if (b.c.kind == GCNST_ADDRESS) return false;
  uint32_t value = static_cast<uint32_t>(b.c.value);
  if (b.c.kind == GCNST_FLOAT) value = floatIEEE754toVLTN32(value);
  byte = (value >> (8 * b.index)) & kByteMask;
  return true;
}

void storeConstant(OcodeSeq& e, sym_t* sym, int32_t off, int32_t access, const gcnst_t& c, uint32_t i) {
  const ConstantByte b = constantByte(c, i);
  e.add(odurnStoreLiteralF(sym, off, access, b.c, b.index, e.line(), e.file()));
}

// A constant byte into the frame slot at x: INDF2 at 0; past it, 0 and
// 0xff by CLRF and SETF on PLUSW2, any other byte through PRODL, since W
// must hold the offset when the byte is stored.
void storeConstantInFrame(OcodeSeq& e, int32_t x, const gcnst_t& c, uint32_t i) {
  if (x == 0) {
    storeConstant(e, INDF2sym, 0, ACCESS, c, i);
    return;
  }
  uint32_t byte = 0;
  if (numericByte(c, i, byte) && (byte == 0 || byte == kByteMask)) {
    frameByte(e, x);
    e.inst(byte == 0 ? idurn_CLRF(PLUSW2sym, 0, ACCESS) : idurn_SETF(PLUSW2sym, 0, ACCESS));
    return;
  }
  storeConstant(e, PRODLsym, 0, ACCESS, c, i);
  const Operand slot = frameByte(e, x);
  e.movff(PRODLsym, 0, slot.sym, slot.offset);
}

// Byte i of the destination as a MOVFF's target; a frame slot's offset is
// loaded into W here.
Operand destinationByte(OcodeSeq& e, const attrib_t& dest, BytesAt to, uint32_t i) {
  const int32_t k = static_cast<int32_t>(i);
  switch (to) {
    case BytesAt::Access:
    case BytesAt::Banked: return {dest.LOC.sym, dest.LOC.offset + k};
    case BytesAt::Frame: return frameByte(e, dest.LOC.offset + k);
    case BytesAt::Fsr0: return {POSTINC0sym, 0};
    case BytesAt::Tblptr: return {TABLATsym, 0};
    default: TC_ASSERT_IN("compiler/select/gendurn-assign", !"a destination place of a byte move");
  }
  return {nullptr, 0};
}

// Byte i of the source as a MOVFF's origin, after what fetches it.
Operand sourceByte(OcodeSeq& e, const attrib_t& source, BytesAt from, uint32_t i) {
  const int32_t k = static_cast<int32_t>(i);
  switch (from) {
    case BytesAt::Static: return {source.LOC.sym, source.LOC.offset + k};
    case BytesAt::Frame: return frameByte(e, source.LOC.offset + k);
    case BytesAt::Fsr0: return {POSTINC0sym, 0};
    case BytesAt::Tblptr:
      e.inst(idurn_TBLRDPOSTINC());
      return {TABLATsym, 0};
    default: TC_ASSERT_IN("compiler/select/gendurn-assign", !"a source place of a byte move");
  }
  return {nullptr, 0};
}

void moveByte(OcodeSeq& e, const attrib_t& dest, BytesAt to, const attrib_t& source, BytesAt from, uint32_t i) {
  if (from == BytesAt::Constant) {
    if (to == BytesAt::Frame) {
      storeConstantInFrame(e, dest.LOC.offset + static_cast<int32_t>(i), source.GCNST, i);
    } else {
      const Operand d = destinationByte(e, dest, to, i);
      storeConstant(e, d.sym, d.offset, to == BytesAt::Banked ? BANKED : ACCESS, source.GCNST, i);
    }
  } else if (from == BytesAt::Frame && to == BytesAt::Frame) {
    // W holds one offset at a time: the byte waits at INDF1, the free byte
    // above the software stack.
    const Operand s = sourceByte(e, source, from, i);
    e.movff(s.sym, s.offset, INDF1sym, 0);
    const Operand d = destinationByte(e, dest, to, i);
    e.movff(INDF1sym, 0, d.sym, d.offset);
  } else {
    const Operand d = destinationByte(e, dest, to, i);
    const Operand s = sourceByte(e, source, from, i);
    e.movff(s.sym, s.offset, d.sym, d.offset);
  }
  if (to == BytesAt::Tblptr) e.inst(idurn_TBLWTPOSTINC());
}

// The slot at frame offset 0 written through POSTINC2, its last byte
// through POSTDEC2; n - 2 more steps down bring FSR2 back to byte 0.
void walkFrame0(OcodeSeq& e, const attrib_t& source, BytesAt from, uint32_t n) {
  TC_ASSERT_IN("compiler/select/gendurn-assign", n >= 2);
  for (uint32_t i = 0; i < n; ++i) {
    sym_t* step = i + 1 < n ? POSTINC2sym : POSTDEC2sym;
    if (from == BytesAt::Constant)
      storeConstant(e, step, 0, ACCESS, source.GCNST, i);
    else
      e.movff(source.LOC.sym, source.LOC.offset + static_cast<int32_t>(i), step, 0);
  }
  for (uint32_t i = 2; i < n; ++i) e.wf(MOVF, POSTDEC2sym, 0, DEST_F);
}

// FSR2 += k (sign-extended). With a stack in one bank the low byte alone
// moves; a stack over several banks carries into FSR2H.
void addToFrame(OcodeSeq& e, int32_t k, bool subtract) {
  e.movlw(k & static_cast<int32_t>(kByteMask));
  e.wf(subtract ? SUBWF : ADDWF, FSR2Lsym, 0, DEST_F);
  if (!stack_multi_bank_flag) return;
  e.movlw((k >> 8) & static_cast<int32_t>(kByteMask));
  e.wf(subtract ? SUBWFB : ADDWFC, FSR2Lsym, kHighByte, DEST_F);
}

// The slot at j filled from FSR0 by moving FSR2 onto it: MOVFF POSTINC0,
// POSTINC2 for every byte but the last, which goes to INDF2, then FSR2 moved
// back. FSR2 never passes the slot's last byte: a step past a slot that ends
// a bank would carry into FSR2H, which a stack in one bank does not undo.
void walkFrame(OcodeSeq& e, const attrib_t& dest, BytesAt from, uint32_t n) {
  TC_ASSERT_IN("compiler/select/gendurn-assign", from == BytesAt::Fsr0);
  const int32_t j = dest.LOC.offset;
  addToFrame(e, j, false);
  for (uint32_t i = 0; i < n; ++i) e.movff(POSTINC0sym, 0, i + 1 < n ? POSTINC2sym : INDF2sym, 0);
  addToFrame(e, j + (n ? static_cast<int32_t>(n) - 1 : 0), true);
}

ocode_t* moveBytes(const attrib_t& dest, BytesAt to, const attrib_t& source, BytesAt from, uint32_t n,
                   const pcodell_t* p) {
  if (from == BytesAt::InPlace) return nullptr;
  if (from == BytesAt::Static && (to == BytesAt::Access || to == BytesAt::Banked))
    return odurnMovFFX(static_cast<int32_t>(n), source.LOC.sym, source.LOC.offset, dest.LOC.sym, dest.LOC.offset,
                       p->line, p->file);
  OcodeSeq e(p->line, p->file);
  if (to == BytesAt::Frame0Walk) {
    walkFrame0(e, source, from, n);
    return e.head();
  }
  if (to == BytesAt::FrameWalk) {
    walkFrame(e, dest, from, n);
    return e.head();
  }
  // One bank selection serves every byte, and is there even for none.
  if (from == BytesAt::Constant && to == BytesAt::Banked)
    e.add(odurnBanksel(dest.LOC.sym, dest.LOC.offset, p->line, p->file));
  for (uint32_t i = 0; i < n; ++i) moveByte(e, dest, to, source, from, i);
  return e.head();
}

void move(attrib_t& result, const attrib_t& dest, BytesAt to, const attrib_t& source, BytesAt from, uint32_t n,
          ByteValueAt at, bool aggregate, const pcodell_t* p) {
  // A pointer register is loaded by the destination's code, which must
  // come last; a constant's code only computes the constant.
  const bool sourceFirst = from == BytesAt::Constant || to == BytesAt::Fsr0 || to == BytesAt::Tblptr;
  ocode_t* code = sourceFirst ? objAppend(source.ilist, dest.ilist) : objAppend(dest.ilist, source.ilist);
  setValueAt(result, dest, &source, at, 0);
  if (aggregate && at != ByteValueAt::SourceConstant) result.LOC.size = n;
  result.ilist = objAppend(code, moveBytes(dest, to, source, from, n, p));
}

}  // namespace

void shapeMoveValue(attrib_t& result, const attrib_t& dest, BytesAt to, const attrib_t& source, BytesAt from,
                    uint32_t n, ByteValueAt at, const pcodell_t* p) {
  move(result, dest, to, source, from, n, at, false, p);
}

void shapeMoveAggregate(attrib_t& result, const attrib_t& dest, BytesAt to, const attrib_t& source, BytesAt from,
                        uint32_t n, ByteValueAt at, const pcodell_t* p) {
  move(result, dest, to, source, from, n, at, true, p);
}

void shapeHandAggregateDown(attrib_t& source, const attrib_t& dest, uint32_t size) {
  source.LOC.sym = dest.LOC.sym;
  source.LOC.offset = dest.LOC.offset;
  source.LOC.size = size;
}

void shapeAggregateTemporary(attrib_t& source, uint32_t size) {
  sAllocTempStorage(&source, size);
  source.LOC.size = size;
}

void shapeZeroExtendIntoFrame(attrib_t& result, const attrib_t& dest, const attrib_t& source, BytesAt from,
                              int32_t bytes, const pcodell_t* p) {
  constexpr int32_t kWidth = 4;
  OcodeSeq e(p->line, p->file);
  const int32_t j = dest.LOC.offset;
  if (from == BytesAt::Tblptr) {
    TC_ASSERT_IN("compiler/select/gendurn-assign", bytes == 1);
    e.inst(idurn_TBLRD());
  }
  for (int32_t i = 0; i < kWidth; ++i) {
    e.movlw((j + i) & static_cast<int32_t>(kByteMask));
    if (i >= bytes)
      e.inst(idurn_CLRF(PLUSW2sym, 0, ACCESS));
    else if (from == BytesAt::Tblptr)
      e.movff(TABLATsym, 0, PLUSW2sym, 0);
    else
      e.movff(source.LOC.sym, source.LOC.offset + i, PLUSW2sym, 0);
  }
  result.ilist = objAppend(objAppend(dest.ilist, source.ilist), e.head());
}
