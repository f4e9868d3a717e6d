#include "compiler/select/bytestoreshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"

namespace {

// The largest offset that PLUSW0, which adds W signed, reaches.
constexpr int32_t kLargestSignedByte = 127;

// FSR0 gets the 16-bit pointer variable at LOC.
void loadFsr0From(OcodeSeq& seq, const attrib_t& pointer) {
  seq.movff(pointer.LOC.sym, pointer.LOC.offset, FSR0Lsym, 0);
  seq.movff(pointer.LOC.sym, pointer.LOC.offset + 1, FSR0Lsym, 1);
}

// The instructions that put the value into dest's LOC.
ocode_t* storeByte(const attrib_t& dest, int32_t access, const attrib_t* source, ByteSource from,
                   const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  sym_t* const sym = dest.LOC.sym;
  const int32_t off = dest.LOC.offset;
  const bool selectsBank = access == BANKED;
  switch (from) {
    case ByteSource::W:
      if (selectsBank) seq.add(odurnBanksel(sym, off, p->line, p->file));
      seq.add(odurnMovWF(sym, off, access, p->line, p->file));
      break;
    case ByteSource::Zero:
    case ByteSource::Ones:
      if (selectsBank) seq.add(odurnBanksel(sym, off, p->line, p->file));
      seq.inst(from == ByteSource::Zero ? idurn_CLRF(sym, off, access) : idurn_SETF(sym, off, access));
      break;
    case ByteSource::Ram:
      seq.movff(source->LOC.sym, source->LOC.offset, sym, off);
      break;
    case ByteSource::Frame0:
      seq.movff(INDF2sym, 0, sym, off);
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
  }
  return seq.head();
}

}  // namespace

void shapeStoreByteToRam(attrib_t& result, const attrib_t& dest, int32_t access, const attrib_t* source,
                         ByteSource from, ByteValueAt at, const pcodell_t* p) {
  ocode_t* code = source ? objAppend(dest.ilist, source->ilist) : dest.ilist;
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
    case ByteValueAt::Constant:
      result.ICNST.value = from == ByteSource::Ones ? 0xff : 0;
      break;
  }
  result.ilist = objAppend(code, storeByte(dest, access, source, from, p));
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
  } else if (member > 0 && member <= kLargestSignedByte) {
    seq.movlw(member);
    seq.movff(source.LOC.sym, source.LOC.offset, PLUSW0sym, 0);
  } else {
    seq.movlw(member & 0xff);
    seq.wf(ADDWF, FSR0Lsym, 0, DEST_F);
    seq.movlw((member >> 8) & 0xff);
    seq.wf(ADDWFC, FSR0Lsym, 1, DEST_F);
    seq.movff(source.LOC.sym, source.LOC.offset, INDF0sym, 0);
  }
  result.ilist = objAppend(objAppend(pointer.ilist, source.ilist), seq.head());
}
