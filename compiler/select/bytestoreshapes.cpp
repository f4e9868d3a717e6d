#include "compiler/select/bytestoreshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"

namespace {

// The frame slot that one POSTINC2 step from the frame base reaches.
constexpr int32_t kSlotAfterBase = 1;

bool inTablat(const Operand& x) { return x == Operand::access(TABLATsym); }

// Byte 0 of a source that MOVFF can copy, after what fetches it: a byte
// slot through PLUSW2 even at offset 0, program memory through TBLRD.
FileByte sourceByte(OcodeSeq& seq, const Operand& s) {
  if (s.is(Operand::Where::Frame)) return slotInW(seq, s.off());
  if (s.throughPointer() || s.is(Operand::Where::Frame0)) return Walk(s, 1, WalkEnd::Last).read(seq, 0);
  return s.byte(0);
}

// The value into the byte `to`, which names d or the register through
// which d is reached (INDF2, INDF0, TABLAT): no code needs W to reach it.
void storeInto(OcodeSeq& seq, const Operand& d, const FileByte& to, const StoreSource& v, bool throughW) {
  const Operand& s = v.place;
  if (v.computedInto(d)) return;
  if (s.is(Operand::Where::Constant) && throughW) {
    loadConstantW(seq, s.constant());
  } else if (s.is(Operand::Where::Constant)) {
    selectBank(seq, d);
    storeConstant(seq, to, s.constant(), 0);
    return;
  }
  if (s.inW() || s.is(Operand::Where::Constant)) {
    selectBank(seq, d);
    seq.MOVWF(to);
    return;
  }
  // A byte of a place without an address into itself: nothing to move.
  if (s == d && !s.inData()) return;
  seq.movff(sourceByte(seq, s), to);
}

// A constant's byte into the frame slot at offset j: 0 and 0xff in place,
// the slot after the frame base by stepping FSR2 there and back (MOVF
// POSTINC2,F rewrites the base slot with its own value), any other slot
// through PRODL, since W carries the offset.
void storeConstantIntoSlot(OcodeSeq& seq, int32_t j, const gcnst_t& c) {
  if (j == kSlotAfterBase && !clearsOrSets(c, 0)) {
    const FileByte slot = loneByte(seq, Operand::frame0(), kSlotAfterBase);
    loadConstantW(seq, c);
    seq.MOVWF(slot);
  } else {
    storeConstantAt(seq, c, 0, Operand::frame(j), 0);
  }
}

// The value into the frame slot at offset j, which PLUSW2 reaches once W
// holds j: a value that needs W itself waits at INDF1.
void storeIntoSlot(OcodeSeq& seq, int32_t j, const StoreSource& v, bool throughW) {
  const Operand& s = v.place;
  if (v.computedInto(Operand::frame(j))) return;
  if (s.is(Operand::Where::Constant) && !throughW) {
    storeConstantIntoSlot(seq, j, s.constant());
    return;
  }
  FileByte from{INDF1sym};
  if (s.is(Operand::Where::Constant)) {
    loadConstantW(seq, s.constant());
    seq.MOVWF(from);
  } else if (s.inW()) {
    seq.MOVWF(from);
  } else if (s.is(Operand::Where::Frame)) {
    seq.movff(slotInW(seq, s.off()), from);
  } else {
    from = sourceByte(seq, s);
  }
  seq.movff(from, slotInW(seq, j));
}

ocode_t* storeByte(const Operand& d, const StoreSource& v, bool throughW, const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  switch (d.where()) {
    case Operand::Where::Frame:
      storeIntoSlot(seq, d.off(), v, throughW);
      break;
    case Operand::Where::Tblptr:
      if (!inTablat(v.place)) storeInto(seq, d, {TABLATsym}, v, throughW);
      seq.TBLWT();
      break;
    case Operand::Where::Rom:
      if (!inTablat(v.place)) storeInto(seq, d, {TABLATsym}, v, throughW);
      loadTablePointer(seq, d);
      seq.TBLWT();
      break;
    default:
      storeInto(seq, d, d.byte(0), v, throughW);
      break;
  }
  return seq.head();
}

// *FSR0 = W, with FSR0 loaded by the destination's code after W's: W waits
// on the software stack and comes back by MOVF, which sets Z from it.
ocode_t* storeWThroughFsr0(Value dest, const StoreSource& v, const pcodell_t* p) {
  OcodeSeq push(p->line, p->file);
  push.MOVWF(POSTINC1sym, 0, ACCESS);
  OcodeSeq pop(p->line, p->file);
  pop.wf(MOVF, POSTDEC1sym, 0, DEST_F);
  pop.wf(MOVF, INDF1sym, 0, DEST_W);
  pop.add(storeByte(dest, v, false, p));
  return objAppend(objAppend(objAppend(v.code, push.head()), dest.code()), pop.head());
}

}  // namespace

ocode_t* storeKidsCode(Value dest, const StoreSource& source) {
  if (!source.leaf) return dest.code();
  const Operand d = dest;
  const bool sourceFirst = source.place.is(Operand::Where::Constant) || d.throughPointer();
  return sourceFirst ? objAppend(source.code, dest.code()) : objAppend(dest.code(), source.code);
}

void settleStore(Value result, const Operand& dest, const StoreSource& source) {
  result.holds(result.canName(source.place) ? source.place : dest);
}

void shapeStoreByte(Value result, Value dest, StoreSource source, const pcodell_t* p) {
  const Operand d = dest;
  settleStore(result, d, source);
  if (d.is(Operand::Where::Fsr0) && source.place.inW())
    result.setCode(storeWThroughFsr0(dest, source, p));
  else
    result.setCode(objAppend(storeKidsCode(dest, source), storeByte(d, source, endsInW(result), p)));
}

void loadFsr0From(OcodeSeq& seq, const Operand& pointer) {
  seq.movff(pointer.byte(0), {FSR0Lsym, 0});
  seq.movff(pointer.byte(1), {FSR0Lsym, 1});
}

bool plusw0Reaches(int32_t member, int32_t width) {
  // The largest offset that PLUSW0 reaches.
  constexpr int32_t kLargestSignedByte = 127;
  return member >= 0 && member + width - 1 <= kLargestSignedByte;
}

void addToFsr0(OcodeSeq& seq, int32_t member) {
  seq.MOVLW(member & 0xff);
  seq.wf(ADDWF, FSR0Lsym, 0, DEST_F);
  seq.MOVLW((member >> 8) & 0xff);
  seq.wf(ADDWFC, FSR0Lsym, 1, DEST_F);
}

void shapeStoreWThroughPointer(Value result, Value pointer, Value source, const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  loadFsr0From(seq, pointer);
  seq.MOVWF(INDF0sym, 0, ACCESS);
  result.setCode(objAppend(objAppend(pointer.code(), source.code()), seq.head()));
}

void shapeStoreByteMember(Value result, Value pointer, Value source, int32_t member, const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  const Operand s = source;
  loadFsr0From(seq, pointer);
  if (member == 0) {
    seq.movff(s.byte(0), {INDF0sym});
  } else if (plusw0Reaches(member, 1)) {
    seq.movff(s.byte(0), byteInW(seq, Operand::fsr0(member), 0));
  } else {
    addToFsr0(seq, member);
    seq.movff(s.byte(0), {INDF0sym});
  }
  result.setCode(objAppend(objAppend(pointer.code(), source.code()), seq.head()));
}
