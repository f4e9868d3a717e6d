// Moves, loads, bank selection, stack-frame slots, list trimming, software
// stack saves and math-library calls.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/settings.h"
#include "compiler/front/trnrecords.h"
#include "platform/assert.h"

ocode_t* odurnMovWF(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.MOVWF(sym, off, a);
  return e.head();
}

ocode_t* odurnBanksel(sym_t* sym, int32_t off, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.BANKSEL(sym, off);
  return e.head();
}

ocode_t* odurnMovFFX(int32_t n, sym_t* src, int32_t srcoff, sym_t* dst, int32_t dstoff, int32_t line,
                     const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) e.movff(src, srcoff + i, dst, dstoff + i);
  return e.head();
}

ocode_t* odurnLoadW(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file) {
  if (sym == INDF2sym) return odurnLoadStackW(off, line, file);
  OcodeSeq e(line, file);
  if (sym == INDF0sym) {
    e.wf(MOVF, INDF0sym, 0, DEST_W);
  } else if (sym == TBLPTRLsym) {
    e.TBLRD();
    e.wf(MOVF, TABLATsym, 0, DEST_W);
  } else {
    if (a == BANKED) e.BANKSEL(sym, off);
    e.wf(MOVF, sym, off, DEST_W, a);
  }
  return e.head();
}

ocode_t* odurnCallCMATHdurn(sym_t* routine, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.inst(idurn_CALL(routine, 0, 0));
  e.CALL2(routine, 0);
  return e.head();
}

int odurn_log2(uint32_t value) {
  if (value == 0 || (value & (value - 1)) != 0) return -1;
  int exponent = 0;
  while (value >>= 1) ++exponent;
  return exponent;
}

namespace {

// W = k's low byte, so that PLUSW2 reaches slot k.
void s_slot_offset(OcodeSeq& e, int32_t k) { e.MOVLW(k & 0xFF); }

}  // namespace

ocode_t* odurnLoadStackW(int32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (k == 0) {
    e.wf(MOVF, INDF2sym, 0, DEST_W);
  } else {
    s_slot_offset(e, k);
    e.wf(MOVF, PLUSW2sym, 0, DEST_W);
  }
  return e.head();
}

ocode_t* odurnMoveWToStack(int32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (k == 0) {
    e.MOVWF(INDF2sym, 0, ACCESS);
  } else {
    e.MOVWF(INDF1sym, 0, ACCESS);
    s_slot_offset(e, k);
    e.movff(INDF1sym, 0, PLUSW2sym, 0);
  }
  return e.head();
}

ocode_t* odurnMoveFToStack(sym_t* sym, int32_t off, int32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (k == 0) {
    e.movff(sym, off, INDF2sym, 0);
  } else {
    s_slot_offset(e, k);
    e.movff(sym, off, PLUSW2sym, 0);
  }
  return e.head();
}

ocode_t* odurnLoadStack(int32_t k, sym_t* dst, int32_t dstoff, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (k == 0 && n == 2) {
    // FSR2 steps up and back: it ends where it was.
    e.movff(POSTINC2sym, 0, dst, dstoff);
    e.movff(POSTDEC2sym, 0, dst, dstoff + 1);
    return e.head();
  }
  for (int32_t i = 0; i < n; ++i) {
    if (k + i == 0) {
      e.movff(INDF2sym, 0, dst, dstoff + i);
    } else {
      s_slot_offset(e, k + i);
      e.movff(PLUSW2sym, 0, dst, dstoff + i);
    }
  }
  return e.head();
}

ocode_t* odurnLoadStackSymAddress(int32_t k, sym_t* dst, int32_t dstoff, int32_t a, int32_t line,
                                  const char* file) {
  OcodeSeq e(line, file);
  if (k == 0) {
    e.movff(FSR2Lsym, 0, dst, dstoff);
    e.movff(FSR2Lsym, 1, dst, dstoff + 1);
    return e.head();
  }
  if (a == BANKED) e.BANKSEL(dst, dstoff);
  e.wf(MOVF, FSR2Lsym, 0, DEST_W);
  e.ADDLW(k);
  e.MOVWF(dst, dstoff, a);
  if (stack_multi_bank_flag) {
    e.MOVLW(static_cast<int32_t>(static_cast<uint32_t>(k) >> 8));
    e.wf(ADDWFC, FSR2Lsym, 1, DEST_W);
    e.MOVWF(dst, dstoff + 1, a);
  } else {
    // The stack's bank never changes.
    e.movff(FSR2Lsym, 1, dst, dstoff + 1);
  }
  return e.head();
}

namespace {

bool s_is_plain_byte(const initializer_t* item, uint32_t byte) {
  return item->type == VALUE_INITIALIZER && (item->data.value & 0xFF) == byte;
}

// W = the item's byte: its value, or the chosen byte of its address.
void s_item_to_w(OcodeSeq& e, const initializer_t* item) {
  if (item->type == VALUE_INITIALIZER) {
    e.MOVLW(static_cast<int32_t>(item->data.value & 0xFF));
    return;
  }
  TC_ASSERT(item->type == ADDRESS_INITIALIZER);
  switch (item->index) {
    case 0: e.LADDRL(item->data.sym, item->offset); break;
    case 1: e.LADDRH(item->data.sym, item->offset); break;
    case 2: e.LADDRU(item->data.sym, item->offset); break;
    default: TC_ASSERT(!"address byte index");
  }
}

}  // namespace

ocode_t* odurnInitializeStackBlock(int32_t k, const initializer_t* items, int32_t line, const char* file) {
  int count = 0;
  for (const initializer_t* item = items; item; item = item->next) ++count;
  OcodeSeq e(line, file);
  if (count <= 1) {
    const initializer_t* item = items;
    if (!item || item->type == EXPRESSION_INITIALIZER) return nullptr;
    if (s_is_plain_byte(item, 0) || s_is_plain_byte(item, 0xFF)) {
      sym_t* slot = INDF2sym;
      if (k != 0) {
        s_slot_offset(e, k);
        slot = PLUSW2sym;
      }
      e.inst(s_is_plain_byte(item, 0) ? idurn_CLRF(slot, 0, ACCESS) : idurn_SETF(slot, 0, ACCESS));
      return e.head();
    }
    s_item_to_w(e, item);
    e.add(odurnMoveWToStack(k, line, file));
    return e.head();
  }
  e.add(odurnLoadStackSymAddress(k, FSR0Lsym, 0, ACCESS, line, file));
  for (const initializer_t* item = items; item; item = item->next) {
    TC_ASSERT(item->type != EXPRESSION_INITIALIZER);
    if (s_is_plain_byte(item, 0)) {
      e.CLRF(POSTINC0sym, 0, ACCESS);
    } else if (s_is_plain_byte(item, 0xFF)) {
      e.SETF(POSTINC0sym, 0, ACCESS);
    } else {
      s_item_to_w(e, item);
      e.MOVWF(POSTINC0sym, 0, ACCESS);
    }
  }
  return e.head();
}

namespace {

bool s_is_movf_f(const ocode_t* oc, const sym_t* reg) {
  const inst_t* ins = oc->data.inst.ins;
  return ins->opcode == MOVF && ins->operand[0].type == SYMBOL_OP && ins->operand[0].data.symbol.sym == reg &&
         ins->operand[1].type == LITERAL_OP && ins->operand[1].data.literal == DEST_F;
}

template <typename Match>
ocode_t* s_remove_trailing(ocode_t* list, int32_t* count, Match match) {
  if (count) *count = 0;
  if (!list) return nullptr;
  ocode_t* tail = list;
  while (tail->next) tail = tail->next;
  while (tail) {
    TC_ASSERT(tail->type == OC_INST);
    if (!match(tail)) break;
    ocode_t* prev = tail->prev;
    if (prev) prev->next = nullptr;
    ocodeFree(tail);
    tail = prev;
  }
  if (!tail) return nullptr;
  if (count)
    for (ocode_t* oc = list; oc; oc = oc->next) ++*count;
  return list;
}

}  // namespace

ocode_t* odurnRemoveTrailingPOSTINCs(ocode_t* list, int32_t* count) {
  return s_remove_trailing(list, count, [](const ocode_t* oc) { return s_is_movf_f(oc, POSTINC0sym); });
}

ocode_t* odurnRemoveTrailingPOSTDECs(ocode_t* list, int32_t* count) {
  return s_remove_trailing(list, count, [](const ocode_t* oc) { return s_is_movf_f(oc, POSTDEC0sym); });
}

ocode_t* odurnRemoveTrailingTBLRDPOSTINCs(ocode_t* list, int32_t* count) {
  return s_remove_trailing(list, count,
                           [](const ocode_t* oc) { return oc->data.inst.ins->opcode == TBLRDPOSTINC; });
}

ocode_t* odurnRemoveTrailingTBLRDPOSTDECs(ocode_t* list, int32_t* count) {
  return s_remove_trailing(list, count,
                           [](const ocode_t* oc) { return oc->data.inst.ins->opcode == TBLRDPOSTDEC; });
}

namespace {

// One byte off the top of the software stack into x+off.
void s_pop_byte(OcodeSeq& e, sym_t* x, int32_t off) {
  e.wf(MOVF, POSTDEC1sym, 0, DEST_F);
  e.movff(INDF1sym, 0, x, off);
}

}  // namespace

ocode_t* odurnPush(sym_t* x, int32_t off, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) e.movff(x, off + i, POSTINC1sym, 0);
  return e.head();
}

ocode_t* odurnPop(sym_t* x, int32_t off, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = n - 1; i >= 0; --i) s_pop_byte(e, x, off + i);
  return e.head();
}

ocode_t* odurnPushRev(sym_t* x, int32_t off, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = n - 1; i >= 0; --i) e.movff(x, off + i, POSTINC1sym, 0);
  return e.head();
}

ocode_t* odurnPopRev(sym_t* x, int32_t off, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) s_pop_byte(e, x, off + i);
  return e.head();
}
