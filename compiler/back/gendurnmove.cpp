// Moves, loads, bank selection, stack-frame slots, list trimming, software
// stack saves and math-library calls.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/settings.h"
#include "compiler/front/trnrecords.h"
#include "platform/assert.h"

// Each builder here collects its instructions in an OcodeSeq tagged with the given source line and
// file, and returns the head of the list it built.
ocode_t* odurnMovWF(const FileByte& f, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.MOVWF(f);
  return e.head();
}

ocode_t* odurnBanksel(const Operand& x, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.BANKSEL(x.sym(), x.off());
  return e.head();
}

ocode_t* odurnMovFFX(int32_t n, const Operand& src, const Operand& dst, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  // Bytes are copied in rising order, byte i of src into byte i of dst; for example, n = 3 gives
  // three MOVFFs for bytes 0, 1 and 2.
  for (int32_t i = 0; i < n; ++i) e.movff(src.byte(i), dst.byte(i));
  return e.head();
}

ocode_t* odurnLoadW(const Operand& x, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  loadW(e, x);
  return e.head();
}

ocode_t* odurnCallCMATHdurn(sym_t* routine, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.inst(idurn_CALL(routine, 0, 0));
  e.CALL2(routine, 0);
  return e.head();
}

// Returns the exponent when value is a power of two, else -1. For example, 8 shifts 8→4→2→1→0,
// giving 3; 12 fails the test because 12 & 11 = 8; 0 is refused before the test.
int odurn_log2(uint32_t value) {
  if (value == 0 || (value & (value - 1)) != 0) return -1;
  int exponent = 0;
  while (value >>= 1) ++exponent;
  return exponent;
}

ocode_t* odurnLoadStackW(int32_t k, int32_t line, const char* file) { return odurnLoadW(Operand::slot(k), line, file); }

ocode_t* odurnMoveWToStack(int32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  // Slot 0 is the byte FSR2 points at, so W goes there through INDF2 with no address to build.
  if (k == 0) {
    e.MOVWF(INDF2sym, 0, ACCESS);
  } else {
    // W is first parked in the byte FSR1 points at, without moving FSR1; MOVFF then copies it to
    // the byte that slotInW gives for slot k.
    e.MOVWF(INDF1sym, 0, ACCESS);
    e.movff({INDF1sym}, slotInW(e, k));
  }
  return e.head();
}

ocode_t* odurnMoveFToStack(const FileByte& f, int32_t k, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.movff(f, reach(e, Operand::frame(k), 0));
  return e.head();
}

ocode_t* odurnLoadStack(int32_t k, const Operand& dst, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  if (k == 0 && n == 2) {
    // FSR2 steps up and back: it ends where it was.
    const Walk walk(Operand::frame0(), n, WalkEnd::Start);
    for (int32_t i = 0; i < n; ++i) e.movff(walk.read(e, i), dst.byte(i));
    return e.head();
  }
  // General case: each byte i of slot k is reached on its own and copied to byte i of dst.
  for (int32_t i = 0; i < n; ++i) e.movff(reach(e, Operand::frame(k), i), dst.byte(i));
  return e.head();
}

ocode_t* odurnLoadStackSymAddress(int32_t k, const Operand& dst, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  // With k of 0 the address is FSR2 itself, so both bytes are copied unchanged.
  if (k == 0) {
    e.movff({FSR2Lsym, 0}, dst.byte(0));
    e.movff({FSR2Lsym, 1}, dst.byte(1));
    return e.head();
  }
  // The bank is chosen before the MOVWFs below, which write dst through the bank.
  selectBank(e, dst);
  e.wf(MOVF, FSR2Lsym, 0, DEST_W);
  e.ADDLW(k);
  e.MOVWF(dst.byte(0));
  // The high byte is (k >> 8) plus FSR2H plus the carry out of the low add. For example, FSR2 =
  // 0x2F0 and k = 0x130 give a low byte of 0xF0 + 0x30 = 0x20 with carry 1, then 0x01 + 0x02 + 1 =
  // 0x04, so the address is 0x420.
  if (stack_multi_bank_flag) {
    e.MOVLW(static_cast<int32_t>(static_cast<uint32_t>(k) >> 8));
    e.wf(ADDWFC, FSR2Lsym, 1, DEST_W);
    e.MOVWF(dst.byte(1));
  } else {
    // The stack's bank never changes.
    e.movff({FSR2Lsym, 1}, dst.byte(1));
  }
  return e.head();
}

namespace {

// Only value initializers match, and only their low byte is compared, so a value of 0x1FF counts
// as 0xFF.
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
  // With no item, or a single expression item, there is nothing to emit and null is returned. A
  // single byte of 0 or 0xFF is cleared or set in place; any other byte goes through W.
  if (count <= 1) {
    const initializer_t* item = items;
    if (!item || item->type == EXPRESSION_INITIALIZER) return nullptr;
    if (s_is_plain_byte(item, 0) || s_is_plain_byte(item, 0xFF)) {
      const FileByte slot = reach(e, Operand::frame(k), 0);
      if (s_is_plain_byte(item, 0))
        e.CLRF(slot);
      else
        e.SETF(slot);
      return e.head();
    }
    s_item_to_w(e, item);
    e.add(odurnMoveWToStack(k, line, file));
    return e.head();
  }
  // With several items, FSR0 is pointed at slot k and each item's byte is stored through POSTINC0,
  // so FSR0 moves up one byte per item in list order.
  e.add(odurnLoadStackSymAddress(k, Operand::access(FSR0Lsym), line, file));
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

// Matches MOVF reg,F, which leaves the byte as it was and is kept only for its effect on the
// pointer behind reg.
bool s_is_movf_f(const ocode_t* oc, const sym_t* reg) {
  const inst_t* ins = oc->data.inst.ins;
  return ins->opcode == MOVF && ins->operand[0].type == SYMBOL_OP && ins->operand[0].data.symbol.sym == reg &&
         ins->operand[1].type == LITERAL_OP && ins->operand[1].data.literal == DEST_F;
}

// Frees matching instructions from the tail back until one does not match. If all of them match,
// the whole list is freed, null is returned and *count stays 0. Otherwise the list is returned and
// *count is its remaining length. For example, A followed by two matches returns A with a count of
// 1.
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

// One byte off the top of the software stack into byte f.
void s_pop_byte(OcodeSeq& e, const FileByte& f) {
  // Push writes through POSTINC1, so FSR1 stands one past the top byte; this MOVF steps FSR1 down
  // onto that byte, which INDF1 then reads.
  e.wf(MOVF, POSTDEC1sym, 0, DEST_F);
  e.movff({INDF1sym}, f);
}

}  // namespace

ocode_t* odurnPush(const Operand& x, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  // Bytes go up from byte 0, so byte n-1 ends on top of the stack.
  for (int32_t i = 0; i < n; ++i) e.movff(x.byte(i), {POSTINC1sym});
  return e.head();
}

ocode_t* odurnPop(const Operand& x, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  // Bytes are taken from byte n-1 down, which undoes odurnPush for the same n.
  for (int32_t i = n - 1; i >= 0; --i) s_pop_byte(e, x.byte(i));
  return e.head();
}

ocode_t* odurnPushRev(const Operand& x, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  // Byte 0 ends on top here, and odurnPopRev takes it off first.
  for (int32_t i = n - 1; i >= 0; --i) e.movff(x.byte(i), {POSTINC1sym});
  return e.head();
}

ocode_t* odurnPopRev(const Operand& x, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < n; ++i) s_pop_byte(e, x.byte(i));
  return e.head();
}
