#include "compiler/select/bytestoreshapes.h"

#include <cstdlib>

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/select/constshapes.h"
#include "platform/assert.h"

namespace {

// The frame slot that one POSTINC2 step from the frame base reaches.
constexpr int32_t kSlotAfterBase = 1;
// TBLPTRH and TBLPTRU follow TBLPTRL.
constexpr int32_t kTblptrHigh = 1, kTblptrUpper = 2;
constexpr uint32_t kOnes = 0xFFu;

// What a store writes: the source's record (none for 0 and 0xff) and, for
// the constant sources, the constant.
struct ByteValue {
  ByteSource from;
  const attrib_t* source;
  gcnst_t constant;
};

ByteValue valueOf(const attrib_t* source, ByteSource from) {
  ByteValue v{from, source, {}};
  v.constant.kind = GCNST_INT;
  if (from == ByteSource::Ones) v.constant.value = kOnes;
  if (from == ByteSource::Constant || from == ByteSource::ConstantInW) v.constant = source->GCNST;
  return v;
}

// The kinds that only the 16-bit stores take.
[[noreturn]] void notAByteStore() {
  TC_ASSERT_IN("compiler/select/gendurn-assign", !"a byte store of a 16-bit store's kind");
  std::abort();
}

void selectBank(OcodeSeq& seq, sym_t* sym, int32_t off, int32_t access) {
  if (access == BANKED) seq.add(odurnBanksel(sym, off, seq.line(), seq.file()));
}

// The instructions that put the value into a RAM byte (the frame slot at
// offset 0 is INDF2, the byte FSR0 addresses INDF0, both in the access
// bank).
void storeIntoRegister(OcodeSeq& seq, sym_t* sym, int32_t off, int32_t access, const ByteValue& v) {
  switch (v.from) {
    case ByteSource::ConstantInW:
      loadConstantW(seq, v.constant);
      [[fallthrough]];
    case ByteSource::W:
      selectBank(seq, sym, off, access);
      seq.add(odurnMovWF(sym, off, access, seq.line(), seq.file()));
      break;
    case ByteSource::Constant:
    case ByteSource::Zero:
    case ByteSource::Ones:
      selectBank(seq, sym, off, access);
      storeConstantByte(seq, sym, off, access, v.constant, 0);
      break;
    case ByteSource::Ram:
      seq.movff(v.source->LOC.sym, v.source->LOC.offset, sym, off);
      break;
    case ByteSource::Frame0:
      // The frame slot at 0 into itself: nothing to move.
      if (sym != INDF2sym) seq.movff(INDF2sym, 0, sym, off);
      break;
    case ByteSource::Frame:
      seq.movlw(v.source->LOC.offset & 0xff);
      seq.movff(PLUSW2sym, 0, sym, off);
      break;
    case ByteSource::Fsr0:
      seq.movff(INDF0sym, 0, sym, off);
      break;
    case ByteSource::Tblptr:
      seq.inst(idurn_TBLRD());
      seq.movff(TABLATsym, 0, sym, off);
      break;
    case ByteSource::Tablat:
      if (sym != TABLATsym) seq.movff(TABLATsym, 0, sym, off);
      break;
    case ByteSource::InPlace:
      break;
    case ByteSource::Literal:
    case ByteSource::LiteralInW:
      notAByteStore();
  }
}

// A constant's byte into the frame slot at offset k: 0 and 0xff in place,
// the slot after the frame base by stepping FSR2 there and back (MOVF
// POSTINC2,F rewrites the base slot with its own value), any other slot
// through PRODL, since W carries the offset.
void storeConstantIntoFrameSlot(OcodeSeq& seq, int32_t k, const gcnst_t& c) {
  uint32_t byte = 0;
  if (knownLowByte(c, byte) && (byte == 0 || byte == kOnes)) {
    seq.movlw(k & 0xff);
    storeConstantByte(seq, PLUSW2sym, 0, ACCESS, c, 0);  // CLRF or SETF
  } else if (k == kSlotAfterBase) {
    seq.wf(MOVF, POSTINC2sym, 0, DEST_F);
    loadConstantW(seq, c);
    seq.add(odurnMovWF(POSTDEC2sym, 0, ACCESS, seq.line(), seq.file()));
  } else {
    storeConstantByte(seq, PRODLsym, 0, ACCESS, c, 0);
    seq.movlw(k & 0xff);
    seq.movff(PRODLsym, 0, PLUSW2sym, 0);
  }
}

// The instructions that put the value into the frame slot at offset k,
// PLUSW2 once W holds k.
void storeIntoFrameSlot(OcodeSeq& seq, int32_t k, const ByteValue& v) {
  sym_t* fromSym = nullptr;
  int32_t fromOff = 0;
  switch (v.from) {
    case ByteSource::ConstantInW:
      loadConstantW(seq, v.constant);
      [[fallthrough]];
    case ByteSource::W:
      seq.add(odurnMovWF(INDF1sym, 0, ACCESS, seq.line(), seq.file()));
      fromSym = INDF1sym;
      break;
    case ByteSource::Frame:
      seq.movlw(v.source->LOC.offset & 0xff);
      seq.movff(PLUSW2sym, 0, INDF1sym, 0);
      fromSym = INDF1sym;
      break;
    case ByteSource::Tblptr:
      seq.inst(idurn_TBLRD());
      fromSym = TABLATsym;
      break;
    case ByteSource::Tablat:
      fromSym = TABLATsym;
      break;
    case ByteSource::Ram:
      fromSym = v.source->LOC.sym;
      fromOff = v.source->LOC.offset;
      break;
    case ByteSource::Frame0:
      fromSym = INDF2sym;
      break;
    case ByteSource::Fsr0:
      fromSym = INDF0sym;
      break;
    case ByteSource::Constant:
    case ByteSource::Zero:
    case ByteSource::Ones:
      storeConstantIntoFrameSlot(seq, k, v.constant);
      return;
    case ByteSource::InPlace:
      return;
    case ByteSource::Literal:
    case ByteSource::LiteralInW:
      notAByteStore();
  }
  seq.movlw(k & 0xff);
  seq.movff(fromSym, fromOff, PLUSW2sym, 0);
}

// TBLPTR = the program-memory address at LOC. A near address lies in the
// first 64 Kbytes, so TBLPTRU is cleared rather than left to chance.
void pointTablePointerAt(OcodeSeq& seq, const attrib_t& dest, bool far) {
  sym_t* sym = dest.LOC.sym;
  const int32_t off = dest.LOC.offset;
  seq.inst(idurn_LADDRL(sym, off));
  seq.add(odurnMovWF(TBLPTRLsym, 0, ACCESS, seq.line(), seq.file()));
  seq.inst(idurn_LADDRH(sym, off));
  seq.add(odurnMovWF(TBLPTRLsym, kTblptrHigh, ACCESS, seq.line(), seq.file()));
  if (far) {
    seq.inst(idurn_LADDRU(sym, off));
    seq.add(odurnMovWF(TBLPTRLsym, kTblptrUpper, ACCESS, seq.line(), seq.file()));
  } else {
    seq.inst(idurn_CLRF(TBLPTRLsym, kTblptrUpper, ACCESS));
  }
}

ocode_t* storeByte(const attrib_t& dest, ByteDest to, const ByteValue& v, const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  switch (to) {
    case ByteDest::Access:
      storeIntoRegister(seq, dest.LOC.sym, dest.LOC.offset, ACCESS, v);
      break;
    case ByteDest::Banked:
      storeIntoRegister(seq, dest.LOC.sym, dest.LOC.offset, BANKED, v);
      break;
    case ByteDest::Frame0:
      storeIntoRegister(seq, INDF2sym, 0, ACCESS, v);
      break;
    case ByteDest::Frame:
      storeIntoFrameSlot(seq, dest.LOC.offset, v);
      break;
    case ByteDest::Fsr0:
      storeIntoRegister(seq, INDF0sym, 0, ACCESS, v);
      break;
    case ByteDest::Tblptr:
      storeIntoRegister(seq, TABLATsym, 0, ACCESS, v);
      seq.inst(idurn_TBLWT());
      break;
    case ByteDest::ProgramNear:
    case ByteDest::ProgramFar:
      storeIntoRegister(seq, TABLATsym, 0, ACCESS, v);
      pointTablePointerAt(seq, dest, to == ByteDest::ProgramFar);
      seq.inst(idurn_TBLWT());
      break;
    case ByteDest::FrameStepping:
    case ByteDest::ThroughPointer:
      notAByteStore();
  }
  return seq.head();
}

// The kids' code in the order the store needs it.
ocode_t* kidsCode(const attrib_t& dest, ByteDest to, const ByteValue& v) {
  if (!v.source) return dest.ilist;
  const bool sourceFirst = v.from == ByteSource::Constant || v.from == ByteSource::ConstantInW ||
                           to == ByteDest::Fsr0 || to == ByteDest::Tblptr;
  return sourceFirst ? objAppend(v.source->ilist, dest.ilist) : objAppend(dest.ilist, v.source->ilist);
}

// *FSR0 = W, with FSR0 loaded by the destination's code after W's: W waits
// on the software stack and comes back by MOVF, which sets Z from it.
ocode_t* storeWThroughFsr0(const attrib_t& dest, const ByteValue& v, const pcodell_t* p) {
  OcodeSeq push(p->line, p->file);
  push.inst(idurn_MOVWF(POSTINC1sym, 0, ACCESS));
  OcodeSeq pop(p->line, p->file);
  pop.wf(MOVF, POSTDEC1sym, 0, DEST_F);
  pop.wf(MOVF, INDF1sym, 0, DEST_W);
  pop.add(storeByte(dest, ByteDest::Fsr0, v, p));
  return objAppend(objAppend(objAppend(v.source->ilist, push.head()), dest.ilist), pop.head());
}

}  // namespace

void loadFsr0From(OcodeSeq& seq, const attrib_t& pointer) {
  seq.movff(pointer.LOC.sym, pointer.LOC.offset, FSR0Lsym, 0);
  seq.movff(pointer.LOC.sym, pointer.LOC.offset + 1, FSR0Lsym, 1);
}

bool plusw0Reaches(int32_t member, int32_t width) {
  // The largest offset that PLUSW0 reaches.
  constexpr int32_t kLargestSignedByte = 127;
  return member >= 0 && member + width - 1 <= kLargestSignedByte;
}

void addToFsr0(OcodeSeq& seq, int32_t member) {
  seq.movlw(member & 0xff);
  seq.wf(ADDWF, FSR0Lsym, 0, DEST_F);
  seq.movlw((member >> 8) & 0xff);
  seq.wf(ADDWFC, FSR0Lsym, 1, DEST_F);
}

void setValueAt(attrib_t& result, const attrib_t& dest, const attrib_t* source, ByteValueAt at, int32_t constant) {
  switch (at) {
    case ByteValueAt::FixedPlace:
      break;
    case ByteValueAt::Source:
      result.LOC.sym = source->LOC.sym;
      result.LOC.offset = source->LOC.offset;
      break;
    case ByteValueAt::SourceOffset:
      result.LOC.offset = source->LOC.offset;
      break;
    case ByteValueAt::Destination:
      result.LOC.sym = dest.LOC.sym;
      result.LOC.offset = dest.LOC.offset;
      break;
    case ByteValueAt::DestinationOffset:
      result.LOC.offset = dest.LOC.offset;
      break;
    case ByteValueAt::Constant:
      result.ICNST.value = constant;
      break;
    case ByteValueAt::SourceConstant:
      result.GCNST = source->GCNST;
      break;
  }
}

void shapeStoreByte(attrib_t& result, const attrib_t& dest, ByteDest to, const attrib_t* source, ByteSource from,
                    ByteValueAt at, const pcodell_t* p) {
  const ByteValue v = valueOf(source, from);
  setValueAt(result, dest, source, at, v.constant.value);
  if (to == ByteDest::Fsr0 && from == ByteSource::W)
    result.ilist = storeWThroughFsr0(dest, v, p);
  else
    result.ilist = objAppend(kidsCode(dest, to, v), storeByte(dest, to, v, p));
}

void shapeHandDestinationDown(attrib_t& source, const attrib_t& dest) {
  source.LOC.sym = dest.LOC.sym;
  source.LOC.offset = dest.LOC.offset;
}

void shapeStoreWThroughPointer(attrib_t& result, const attrib_t& pointer, const attrib_t& source,
                               const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  loadFsr0From(seq, pointer);
  seq.add(odurnMovWF(INDF0sym, 0, ACCESS, p->line, p->file));
  result.ilist = objAppend(objAppend(pointer.ilist, source.ilist), seq.head());
}

void shapeStoreByteMember(attrib_t& result, const attrib_t& pointer, const attrib_t& source, int32_t member,
                          const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  loadFsr0From(seq, pointer);
  if (member == 0) {
    seq.movff(source.LOC.sym, source.LOC.offset, INDF0sym, 0);
  } else if (plusw0Reaches(member, 1)) {
    seq.movlw(member);
    seq.movff(source.LOC.sym, source.LOC.offset, PLUSW0sym, 0);
  } else {
    addToFsr0(seq, member);
    seq.movff(source.LOC.sym, source.LOC.offset, INDF0sym, 0);
  }
  result.ilist = objAppend(objAppend(pointer.ilist, source.ilist), seq.head());
}
