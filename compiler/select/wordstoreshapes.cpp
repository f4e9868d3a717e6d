#include "compiler/select/wordstoreshapes.h"

#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/settings.h"
#include "platform/assert.h"

namespace {

constexpr int32_t kWordBytes = 2;

// A 16-bit place and what each access of it needs around it: a static's
// bytes by address, a place whose offset travels in W (a frame slot, FSR0
// plus a member's offset) through PLUSW, and a place behind a pointer
// register walked up and back.
struct WordPlace {
  Operand x;
  bool stepsFsr2 = false;            // FSR2 steps up before byte 0 and back after byte 1
  const Operand* pointer = nullptr;  // a pointer variable loaded into FSR0 before byte 0

  bool indexed() const { return x.is(Operand::Where::Frame) || (x.is(Operand::Where::Fsr0) && x.off() != 0); }
  bool walked() const { return !x.inData() && !indexed(); }
  // The slot at frame offset 0, walked with FSR2 where it stands.
  bool frame0() const { return x.is(Operand::Where::Frame0) && !stepsFsr2; }
  Walk walk() const { return Walk(x, kWordBytes, WalkEnd::Start); }
};

// Byte i of a source as a MOVFF's origin, after what reaches it.
FileByte sourceByte(OcodeSeq& seq, const WordPlace& from, int32_t i) {
  if (from.x.inData()) return from.x.byte(i);
  if (from.indexed()) return byteInW(seq, from.x, i);
  return from.walk().read(seq, i);
}

// Byte i of a destination, after what reaches it.
FileByte destinationByte(OcodeSeq& seq, const WordPlace& to, int32_t i) {
  if (i == 0 && to.pointer) loadFsr0From(seq, *to.pointer);
  if (i == 0 && to.stepsFsr2) seq.wf(MOVF, POSTINC2sym, 0, DEST_F);
  if (to.x.inData()) return to.x.byte(i);
  if (to.indexed()) return byteInW(seq, to.x, i);
  return to.walk().write(i);
}

void afterDestination(OcodeSeq& seq, const WordPlace& to, int32_t i) {
  if (to.walked()) to.walk().written(seq, i);
  if (i == 1 && to.stepsFsr2) seq.wf(MOVF, POSTDEC2sym, 0, DEST_F);
}

// Both bytes by MOVFF. Two places that both need W for an offset meet in
// PRODL and PRODH.
void moveWord(OcodeSeq& seq, const WordPlace& from, const WordPlace& to) {
  if (from.frame0() && to.frame0()) return;  // the slot at 0 into itself
  if (from.indexed() && to.indexed()) {
    const WordPlace prod{Operand::access(PRODLsym)};
    moveWord(seq, from, prod);
    moveWord(seq, prod, to);
    return;
  }
  for (int32_t i = 0; i < kWordBytes; ++i) {
    // Once POSTINC2 has moved FSR2 up one, the frame offset in W reaches
    // the source's byte 1 without another load.
    const bool offsetStillRight = i == 1 && from.x.is(Operand::Where::Frame) && to.frame0();
    const FileByte s = offsetStillRight ? FileByte{PLUSW2sym} : sourceByte(seq, from, i);
    const FileByte d = destinationByte(seq, to, i);
    seq.movff(s, d);
    afterDestination(seq, to, i);
  }
}

// W's byte as byte 0, zero as byte 1.
void storeW(OcodeSeq& seq, const WordPlace& to) {
  TC_ASSERT_IN("compiler/select/gendurn-assign", !to.indexed());  // the offset would take W's place
  seq.MOVWF(destinationByte(seq, to, 0));
  afterDestination(seq, to, 0);
  seq.CLRF(destinationByte(seq, to, 1));
  afterDestination(seq, to, 1);
}

// Both bytes of a constant. Where W must carry an offset, a byte other than
// 0 and 0xff waits in PRODL.
void storeConstantWord(OcodeSeq& seq, const WordPlace& to, const gcnst_t& c) {
  for (int32_t i = 0; i < kWordBytes; ++i) {
    if (to.indexed()) {
      storeConstantAt(seq, c, i, to.x, i);
    } else {
      storeConstant(seq, destinationByte(seq, to, i), c, i);
      afterDestination(seq, to, i);
    }
  }
}

// FSR0 = FSR2 + j without W as the offset. FSR0H follows the carry only
// when the stack may span banks; otherwise the frame lies in FSR2H's bank.
void pointFsr0AtFrameSlot(OcodeSeq& seq, int32_t j) {
  seq.wf(MOVF, FSR2Lsym, 0, DEST_W);
  seq.ADDLW(j & 0xff);
  seq.MOVWF(FSR0Lsym, 0, ACCESS);
  seq.movff(FSR2Lsym, 1, FSR0Lsym, 1);
  if (stack_multi_bank_flag) {
    seq.MOVLW((j >> 8) & 0xff);
    seq.wf(ADDWFC, FSR0Hsym, 0, DEST_F);
  }
}

// The value into the place, after its bank selection where W or a constant
// is stored into a banked static.
void storeInto(OcodeSeq& seq, WordPlace to, const Operand& bankOf, const StoreSource& source, bool throughW) {
  const Operand& s = source.place;
  if (source.computedInto(to.x)) return;
  if (s.inW() || s.is(Operand::Where::Constant)) selectBank(seq, bankOf);
  if (s.is(Operand::Where::Constant) && throughW) {
    loadConstantW(seq, s.constant());
    storeW(seq, to);
  } else if (s.inW()) {
    storeW(seq, to);
  } else if (s.is(Operand::Where::Constant)) {
    // A general constant may be an address, whose bytes only W can carry:
    // FSR0 addresses the slot instead.
    if (source.leaf && to.indexed()) {
      pointFsr0AtFrameSlot(seq, to.x.off());
      to = WordPlace{Operand::fsr0()};
    }
    storeConstantWord(seq, to, s.constant());
  } else {
    moveWord(seq, WordPlace{s}, to);
  }
}

void storeWord(Value result, Value dest, const StoreSource& source, const WordPlace& to, const pcodell_t* p) {
  const Operand d = dest;
  OcodeSeq seq(p->line, p->file);
  ocode_t* code = nullptr;
  if (source.leaf && source.place.inW() && d.throughPointer()) {
    // W goes onto the software stack while the destination's code loads FSR0.
    OcodeSeq push(p->line, p->file);
    push.MOVWF(POSTINC1sym, 0, ACCESS);
    seq.wf(MOVF, POSTDEC1sym, 0, DEST_F);
    seq.wf(MOVF, INDF1sym, 0, DEST_W);
    code = objAppend(objAppend(source.code, push.head()), dest.code());
  } else {
    code = storeKidsCode(dest, source);
  }
  settleStore(result, d, source);
  storeInto(seq, to, d, source, endsInW(result));
  result.setCode(objAppend(code, seq.head()));
}

}  // namespace

void shapeStoreWord(Value result, Value dest, StoreSource source, const pcodell_t* p) {
  storeWord(result, dest, source, WordPlace{dest}, p);
}

void shapeStoreWordStepping(Value result, Value dest, StoreSource source, const pcodell_t* p) {
  const Operand d = dest;
  // The slot's bytes lie at FSR2 + 1 and + 2: one step up reaches them as
  // the slot at offset 0 would be.
  WordPlace to{d};
  if (d.off() == 1) to = WordPlace{Operand::frame0(), true};
  storeWord(result, dest, source, to, p);
}

void shapeStoreWordThroughPointer(Value result, Value pointer, Value source, const pcodell_t* p) {
  const Operand q = pointer;
  OcodeSeq seq(p->line, p->file);
  storeW(seq, WordPlace{Operand::fsr0(), false, &q});
  result.setCode(objAppend(objAppend(pointer.code(), source.code()), seq.head()));
}

void shapeStoreWordMember(Value result, Value pointer, StoreSource source, int32_t member, const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  moveWord(seq, WordPlace{pointer}, WordPlace{Operand::access(FSR0Lsym)});
  WordPlace place{Operand::fsr0()};
  if (member != 0 && plusw0Reaches(member, kWordBytes)) {
    place = WordPlace{Operand::fsr0(member)};
  } else if (member != 0) {
    addToFsr0(seq, member);
  }
  storeInto(seq, place, place.x, source, false);
  ocode_t* code = source.leaf ? objAppend(pointer.code(), source.code) : pointer.code();
  result.setCode(objAppend(code, seq.head()));
}
