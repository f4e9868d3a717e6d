#include "compiler/select/wordstoreshapes.h"

#include <cstdlib>

#include "compiler/back/gendurn.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/settings.h"
#include "platform/assert.h"

namespace {

constexpr int32_t kWordBytes = 2;

[[noreturn]] void notAWordStore() {
  TC_ASSERT_IN("compiler/select/gendurn-assign", !"a 16-bit store between these kinds");
  std::abort();
}

// How the two bytes of a 16-bit place are named, and what each access
// needs around it.
struct WordPlace {
  sym_t* sym[kWordBytes] = {};
  int32_t off[kWordBytes] = {};
  int32_t access = ACCESS;
  bool offsetInW = false;  // W = base + i before byte i (PLUSW0, PLUSW2)
  int32_t base = 0;
  bool table = false;      // a table read before or a table write after each byte
  bool stepsFsr2 = false;  // FSR2 steps up before byte 0 and back after byte 1
  const attrib_t* pointer = nullptr;  // a pointer variable loaded into FSR0 first
};

WordPlace variable(sym_t* sym, int32_t off, int32_t access) {
  WordPlace w;
  w.sym[0] = w.sym[1] = sym;
  w.off[0] = off;
  w.off[1] = off + 1;
  w.access = access;
  return w;
}

// A pointer's POSTINC then POSTDEC: byte 0 and byte 1, the pointer back.
WordPlace stepping(sym_t* postinc, sym_t* postdec) {
  WordPlace w;
  w.sym[0] = postinc;
  w.sym[1] = postdec;
  return w;
}

WordPlace offsetInW(sym_t* plusw, int32_t base) {
  WordPlace w;
  w.sym[0] = w.sym[1] = plusw;
  w.offsetInW = true;
  w.base = base;
  return w;
}

WordPlace tableLatch() {
  WordPlace w = variable(TABLATsym, 0, ACCESS);
  w.off[1] = 0;
  w.table = true;
  return w;
}

WordPlace destinationPlace(ByteDest to, const attrib_t& dest) {
  switch (to) {
    case ByteDest::Access:
      return variable(dest.LOC.sym, dest.LOC.offset, ACCESS);
    case ByteDest::Banked:
      return variable(dest.LOC.sym, dest.LOC.offset, BANKED);
    case ByteDest::Frame0:
      return stepping(POSTINC2sym, POSTDEC2sym);
    case ByteDest::Frame:
      return offsetInW(PLUSW2sym, dest.LOC.offset);
    case ByteDest::FrameStepping:
      if (dest.LOC.offset == 1) {
        // The slot's bytes lie at FSR2 + 1 and + 2: one step up reaches them
        // as the slot at offset 0 would be, and W is left alone.
        WordPlace w = stepping(POSTINC2sym, POSTDEC2sym);
        w.stepsFsr2 = true;
        return w;
      }
      return offsetInW(PLUSW2sym, dest.LOC.offset);
    case ByteDest::Fsr0:
      return stepping(POSTINC0sym, POSTDEC0sym);
    case ByteDest::Tblptr:
      return tableLatch();
    case ByteDest::ThroughPointer: {
      WordPlace w = stepping(POSTINC0sym, POSTDEC0sym);
      w.pointer = &dest;
      return w;
    }
    case ByteDest::ProgramNear:
    case ByteDest::ProgramFar:
      break;
  }
  notAWordStore();
}

WordPlace sourcePlace(ByteSource from, const attrib_t* source) {
  switch (from) {
    case ByteSource::Ram:
      return variable(source->LOC.sym, source->LOC.offset, ACCESS);
    case ByteSource::Frame0:
      return stepping(POSTINC2sym, POSTDEC2sym);
    case ByteSource::Frame:
      return offsetInW(PLUSW2sym, source->LOC.offset);
    case ByteSource::Fsr0:
      return stepping(POSTINC0sym, POSTDEC0sym);
    case ByteSource::Tblptr:
      return tableLatch();
    default:
      notAWordStore();
  }
}

void beforeDestination(OcodeSeq& seq, const WordPlace& to, int32_t i) {
  if (i == 0 && to.pointer) loadFsr0From(seq, *to.pointer);
  if (i == 0 && to.stepsFsr2) seq.wf(MOVF, POSTINC2sym, 0, DEST_F);
  if (to.offsetInW) seq.movlw((to.base + i) & 0xff);
}

void afterDestination(OcodeSeq& seq, const WordPlace& to, int32_t i) {
  if (to.table) seq.inst(i == 0 ? idurn_TBLWTPOSTINC() : idurn_TBLWTPOSTDEC());
  if (i == 1 && to.stepsFsr2) seq.wf(MOVF, POSTDEC2sym, 0, DEST_F);
}

void beforeSource(OcodeSeq& seq, const WordPlace& from, int32_t i) {
  if (from.offsetInW) seq.movlw((from.base + i) & 0xff);
  if (from.table) seq.inst(i == 0 ? idurn_TBLRDPOSTINC() : idurn_TBLRDPOSTDEC());
}

bool isFrame0(const WordPlace& w) { return w.sym[0] == POSTINC2sym && !w.stepsFsr2; }

// Both bytes by MOVFF. Two places that both need W for an offset meet in
// PRODL and PRODH.
void moveWord(OcodeSeq& seq, const WordPlace& from, const WordPlace& to) {
  if (isFrame0(from) && isFrame0(to)) return;  // the slot at 0 into itself
  if (from.offsetInW && to.offsetInW) {
    const WordPlace prod = variable(PRODLsym, 0, ACCESS);
    moveWord(seq, from, prod);
    moveWord(seq, prod, to);
    return;
  }
  for (int32_t i = 0; i < kWordBytes; ++i) {
    // Once POSTINC2 has moved FSR2 up one, the offset in W reaches the
    // source's byte 1 without another load.
    const bool offsetStillRight = i == 1 && from.offsetInW && from.sym[0] == PLUSW2sym && isFrame0(to);
    if (!offsetStillRight) beforeSource(seq, from, i);
    beforeDestination(seq, to, i);
    seq.movff(from.sym[i], from.off[i], to.sym[i], to.off[i]);
    afterDestination(seq, to, i);
  }
}

// W's byte as byte 0, zero as byte 1.
void storeW(OcodeSeq& seq, const WordPlace& to) {
  if (to.offsetInW) notAWordStore();  // the offset would take W's place
  beforeDestination(seq, to, 0);
  seq.add(odurnMovWF(to.sym[0], to.off[0], to.access, seq.line(), seq.file()));
  afterDestination(seq, to, 0);
  beforeDestination(seq, to, 1);
  seq.inst(idurn_CLRF(to.sym[1], to.off[1], to.access));
  afterDestination(seq, to, 1);
}

// Both bytes of a constant. Where W must carry an offset, a byte other than
// 0 and 0xff waits in PRODL.
void storeConstant(OcodeSeq& seq, const WordPlace& to, gcnst_t c) {
  for (int32_t i = 0; i < kWordBytes; ++i) {
    if (!to.offsetInW) {
      beforeDestination(seq, to, i);
      seq.add(odurnStoreLiteralF(to.sym[i], to.off[i], to.access, c, i, seq.line(), seq.file()));
      afterDestination(seq, to, i);
      continue;
    }
    if (c.kind != GCNST_INT) notAWordStore();
    const uint32_t b = (static_cast<uint32_t>(c.value) >> (8 * i)) & 0xff;
    if (b == 0 || b == 0xff) {
      beforeDestination(seq, to, i);
      seq.inst(b == 0 ? idurn_CLRF(to.sym[i], to.off[i], ACCESS) : idurn_SETF(to.sym[i], to.off[i], ACCESS));
    } else {
      seq.movlw(static_cast<int32_t>(b));
      seq.add(odurnMovWF(PRODLsym, 0, ACCESS, seq.line(), seq.file()));
      beforeDestination(seq, to, i);
      seq.movff(PRODLsym, 0, to.sym[i], to.off[i]);
    }
  }
}

// FSR0 = FSR2 + j without W as the offset. FSR0H follows the carry only
// when the stack may span banks; otherwise the frame lies in FSR2H's bank.
void pointFsr0AtFrameSlot(OcodeSeq& seq, int32_t j) {
  seq.wf(MOVF, FSR2Lsym, 0, DEST_W);
  seq.lw(ADDLW, j & 0xff);
  seq.add(odurnMovWF(FSR0Lsym, 0, ACCESS, seq.line(), seq.file()));
  seq.movff(FSR2Lsym, 1, FSR0Lsym, 1);
  if (stack_multi_bank_flag) {
    seq.movlw((j >> 8) & 0xff);
    seq.wf(ADDWFC, FSR0Hsym, 0, DEST_F);
  }
}

uint16_t nodeConstant(const pcodell_t* p) { return RIGHT_CHILD(p)->data.expr.cnst.value.value.int16(); }

gcnst_t integer(uint32_t value) {
  gcnst_t c{};
  c.kind = GCNST_INT;
  c.value = static_cast<int32_t>(value);
  return c;
}

}  // namespace

void shapeStoreWord(attrib_t& result, const attrib_t& dest, ByteDest to, const attrib_t* source, ByteSource from,
                    ByteValueAt at, const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  WordPlace place = destinationPlace(to, dest);
  const bool viaPointer = to == ByteDest::Fsr0 || to == ByteDest::Tblptr;
  ocode_t* code = dest.ilist;
  if (source && from == ByteSource::W && viaPointer) {
    // W goes onto the software stack while the destination's code loads FSR0.
    OcodeSeq push(p->line, p->file);
    push.add(odurnMovWF(POSTINC1sym, 0, ACCESS, p->line, p->file));
    seq.wf(MOVF, POSTDEC1sym, 0, DEST_F);
    seq.wf(MOVF, INDF1sym, 0, DEST_W);
    code = objAppend(objAppend(source->ilist, push.head()), dest.ilist);
  } else if (source && (from == ByteSource::Constant || viaPointer)) {
    code = objAppend(source->ilist, dest.ilist);
  } else if (source) {
    code = objAppend(dest.ilist, source->ilist);
  }
  setValueAt(result, dest, source, at, at == ByteValueAt::Constant ? nodeConstant(p) : 0);

  const bool storesOnD = from == ByteSource::W || from == ByteSource::LiteralInW || from == ByteSource::Literal ||
                         from == ByteSource::Constant;
  if (to == ByteDest::Banked && storesOnD) seq.add(odurnBanksel(dest.LOC.sym, dest.LOC.offset, p->line, p->file));
  switch (from) {
    case ByteSource::InPlace:
      break;
    case ByteSource::LiteralInW:
      seq.movlw(nodeConstant(p) & 0xff);
      storeW(seq, place);
      break;
    case ByteSource::W:
      storeW(seq, place);
      break;
    case ByteSource::Literal:
      storeConstant(seq, place, integer(nodeConstant(p)));
      break;
    case ByteSource::Constant:
      if (place.offsetInW) {
        // STORE may load W, so FSR0 addresses the slot instead.
        pointFsr0AtFrameSlot(seq, dest.LOC.offset);
        place = stepping(POSTINC0sym, POSTDEC0sym);
      }
      storeConstant(seq, place, source->GCNST);
      break;
    default:
      moveWord(seq, sourcePlace(from, source), place);
      break;
  }
  result.ilist = objAppend(code, seq.head());
}

void shapeStoreWordMember(attrib_t& result, const attrib_t& pointer, ByteSource pointerAt, const attrib_t* source,
                          ByteSource from, int32_t member, const pcodell_t* p) {
  OcodeSeq seq(p->line, p->file);
  moveWord(seq, sourcePlace(pointerAt, &pointer), variable(FSR0Lsym, 0, ACCESS));
  WordPlace place = stepping(POSTINC0sym, POSTDEC0sym);
  if (member != 0 && plusw0Reaches(member, kWordBytes)) {
    place = offsetInW(PLUSW0sym, member);
  } else if (member != 0) {
    addToFsr0(seq, member);
  }
  if (from == ByteSource::Literal)
    storeConstant(seq, place, integer(nodeConstant(p)));
  else
    moveWord(seq, sourcePlace(from, source), place);
  ocode_t* code = source ? objAppend(pointer.ilist, source->ilist) : pointer.ilist;
  result.ilist = objAppend(code, seq.head());
}
