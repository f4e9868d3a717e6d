#include "compiler/select/bytestoreshapes.h"

#include <cstdlib>

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

// The kinds that only the 16-bit stores take so far.
[[noreturn]] void notAByteStore() {
  TC_ASSERT_IN("compiler/select/gendurn-assign", !"a byte store of a 16-bit store's kind");
  std::abort();
}

// The instructions that put the value into a RAM byte (the frame slot at
// offset 0 is INDF2 in the access bank).
void storeIntoRegister(OcodeSeq& seq, sym_t* sym, int32_t off, int32_t access, const attrib_t* source,
                       ByteSource from) {
  const int32_t line = seq.line();
  const char* file = seq.file();
  switch (from) {
    case ByteSource::W:
      if (access == BANKED) seq.add(odurnBanksel(sym, off, line, file));
      seq.add(odurnMovWF(sym, off, access, line, file));
      break;
    case ByteSource::Zero:
    case ByteSource::Ones:
      if (access == BANKED) seq.add(odurnBanksel(sym, off, line, file));
      seq.inst(from == ByteSource::Zero ? idurn_CLRF(sym, off, access) : idurn_SETF(sym, off, access));
      break;
    case ByteSource::Ram:
      seq.movff(source->LOC.sym, source->LOC.offset, sym, off);
      break;
    case ByteSource::Frame0:
      // The frame slot at 0 into itself: nothing to move.
      if (sym != INDF2sym) seq.movff(INDF2sym, 0, sym, off);
      break;
    case ByteSource::Frame:
      seq.movlw(source->LOC.offset & 0xff);
      seq.movff(PLUSW2sym, 0, sym, off);
      break;
    case ByteSource::Fsr0:
      seq.movff(INDF0sym, 0, sym, off);
      break;
    case ByteSource::Tblptr:
      seq.inst(idurn_TBLRD());
      seq.movff(TABLATsym, 0, sym, off);
      break;
    case ByteSource::InPlace:
      break;
    case ByteSource::General:
    case ByteSource::Literal:
    case ByteSource::LiteralInW:
      notAByteStore();
  }
}

// The instructions that put the value into the frame slot at offset k,
// PLUSW2 once W holds k.
void storeIntoFrameSlot(OcodeSeq& seq, int32_t k, const attrib_t* source, ByteSource from) {
  sym_t* fromSym = nullptr;
  int32_t fromOff = 0;
  switch (from) {
    case ByteSource::W:
      seq.add(odurnMovWF(INDF1sym, 0, ACCESS, seq.line(), seq.file()));
      fromSym = INDF1sym;
      break;
    case ByteSource::Frame:
      seq.movlw(source->LOC.offset & 0xff);
      seq.movff(PLUSW2sym, 0, INDF1sym, 0);
      fromSym = INDF1sym;
      break;
    case ByteSource::Tblptr:
      seq.inst(idurn_TBLRD());
      fromSym = TABLATsym;
      break;
    case ByteSource::Ram:
      fromSym = source->LOC.sym;
      fromOff = source->LOC.offset;
      break;
    case ByteSource::Frame0:
      fromSym = INDF2sym;
      break;
    case ByteSource::Fsr0:
      fromSym = INDF0sym;
      break;
    case ByteSource::Zero:
    case ByteSource::Ones:
    case ByteSource::InPlace:
      break;
    case ByteSource::General:
    case ByteSource::Literal:
    case ByteSource::LiteralInW:
      notAByteStore();
  }
  seq.movlw(k & 0xff);
  if (from == ByteSource::Zero)
    seq.inst(idurn_CLRF(PLUSW2sym, 0, ACCESS));
  else if (from == ByteSource::Ones)
    seq.inst(idurn_SETF(PLUSW2sym, 0, ACCESS));
  else
    seq.movff(fromSym, fromOff, PLUSW2sym, 0);
}

ocode_t* storeByte(const attrib_t& dest, ByteDest to, const attrib_t* source, ByteSource from, const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  switch (to) {
    case ByteDest::Access:
      storeIntoRegister(seq, dest.LOC.sym, dest.LOC.offset, ACCESS, source, from);
      break;
    case ByteDest::Banked:
      storeIntoRegister(seq, dest.LOC.sym, dest.LOC.offset, BANKED, source, from);
      break;
    case ByteDest::Frame0:
      storeIntoRegister(seq, INDF2sym, 0, ACCESS, source, from);
      break;
    case ByteDest::Frame:
      storeIntoFrameSlot(seq, dest.LOC.offset, source, from);
      break;
    case ByteDest::FrameStepping:
    case ByteDest::Fsr0:
    case ByteDest::Tblptr:
    case ByteDest::ThroughPointer:
      notAByteStore();
  }
  return seq.head();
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
    case ByteValueAt::General:
      result.GCNST = source->GCNST;
      break;
  }
}

void shapeStoreByte(attrib_t& result, const attrib_t& dest, ByteDest to, const attrib_t* source, ByteSource from,
                    ByteValueAt at, const pcodell_t* p) {
  ocode_t* code = source ? objAppend(dest.ilist, source->ilist) : dest.ilist;
  setValueAt(result, dest, source, at, from == ByteSource::Ones ? 0xff : 0);
  result.ilist = objAppend(code, storeByte(dest, to, source, from, p));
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
