#include "compiler/select/pointershapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/select/bytestoreshapes.h"
#include "platform/assert.h"

namespace {

using Where = Operand::Where;

// The high and upper bytes of a pointer register follow its low byte.
constexpr int32_t kHigh = 1, kUpper = 2;

// The widths of a data or near program address and of a far one.
constexpr uint32_t kNearAddressBits = 16, kFarAddressBits = 24;

uint32_t s_byte(int32_t value, int32_t k) { return static_cast<uint32_t>(value) >> (8 * k) & kByteMask; }

// The address of s as the left side's nonterminal places it.
Operand s_address_of(Value result, sym_t* s) {
  return result.place(s, result.row().location == NtLocation::STK ? s->frame_offset : 0);
}

// An offset plus a constant as the signed displacement it is in the
// address's width (24 bits for a far program address, else 16): a constant
// that is negative in that width moves the place back.
int32_t s_displaced(Value result, int32_t off, int32_t k) {
  const uint32_t bits = result.row().location == NtLocation::ROM24 ? kFarAddressBits : kNearAddressBits;
  const uint32_t sign = 1u << (bits - 1), mask = (sign << 1) - 1;
  const uint32_t sum = (static_cast<uint32_t>(off) + static_cast<uint32_t>(k)) & mask;
  return static_cast<int32_t>(sum ^ sign) - static_cast<int32_t>(sign);
}

gcnst_t s_address_constant(const Operand& x) {
  gcnst_t c{GCNST_ADDRESS, {0}, x.off()};
  c.sym = x.sym();
  return c;
}

// The byte count of an indirection's value: an aggregate's from the node.
uint32_t s_width(Value result, const pcodell_t* p) {
  return result.row().width == kWidthOfSize ? static_cast<uint32_t>(p->value_size) : result.width();
}

}  // namespace

void shapeAddress(Value result, const pcodell_t* p) {
  result.setCode(nullptr);
  result.holds(s_address_of(result, p->data.expr.sym));
}

void shapeAddressConstant(Value result, Value pointer) {
  result.setCode(pointer.code());
  result.holds(Operand::constant(s_address_constant(pointer)));
}

void shapeAddressPlus(Value result, Value pointer, Value constant) {
  const Operand x = pointer;
  const int32_t k = Operand(constant).constant().value;
  result.setCode(objAppend(constant.code(), pointer.code()));
  result.holds(x.onByOffset(s_displaced(result, x.off(), k) - x.off()));
}

void shapeStoreAddress(Value result, Value pointer, const pcodell_t* p) {
  const Operand d = result;
  const Operand x = pointer;
  OcodeSeq e(p->line, p->file);
  if (x.is(Where::Frame0)) {
    e.movff({FSR2Lsym}, d.byte(0));
    e.movff({FSR2Lsym, kHigh}, d.byte(1));
  } else if (x.is(Where::Frame)) {
    selectBank(e, d);
    e.wf(MOVF, {FSR2Lsym}, DEST_W);
    e.ADDLW(static_cast<int32_t>(s_byte(x.off(), 0)));
    e.MOVWF(d.byte(0));
    if (s_byte(x.off(), 1) == 0 && !stack_multi_bank_flag) {
      // The stack lies in one bank: the frame pointer's high byte is the
      // address's, whatever the carry.
      e.movff({FSR2Lsym, kHigh}, d.byte(1));
    } else {
      e.MOVLW(static_cast<int32_t>(s_byte(x.off(), 1)));
      e.wf(ADDWFC, {FSR2Lsym, kHigh}, DEST_W);
      e.MOVWF(d.byte(1));
    }
  } else {
    const gcnst_t c = s_address_constant(x);
    selectBank(e, d);
    for (int32_t k = 0; k < static_cast<int32_t>(result.width()); ++k) storeConstant(e, d.byte(k), c, k);
  }
  result.setCode(objAppend(pointer.code(), e.head()));
}

void shapePointerRegister(Value pointer, Value result) {
  pointer.holds(Operand::access(result.row().location == NtLocation::TBLPTR ? TBLPTRLsym : FSR0Lsym, 0));
}

void shapeLoadedPointer(Value result, Value pointer, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  if (result.row().location == NtLocation::TBLPTR && pointer.width() == 2) e.CLRF(TBLPTRLsym, kUpper, ACCESS);
  result.setCode(objAppend(pointer.code(), e.head()));
  result.holds(Operand(result).sized(s_width(result, p)));
}

void shapeIndirect(Value result, Value pointer, const pcodell_t* p) {
  result.setCode(pointer.code());
  result.holds(Operand(pointer).sized(s_width(result, p)));
}

void shapeReadOut(Value result, Value leaf, const pcodell_t* p) {
  const Operand d = result;
  const Operand x = leaf;
  const int32_t n = static_cast<int32_t>(result.width());
  const Walk walk(x, n, WalkEnd::Last);
  sym_t* const reg = x.is(Where::Tblptr) ? TBLPTRLsym : FSR0Lsym;
  OcodeSeq e(p->line, p->file);
  if (d.sym() == reg && n > 1) {
    // The pointer register is written only once every byte is read. One
    // byte needs no care: MOVFF reads its source before it writes.
    TC_ASSERT_IN("compiler/select/gendurn-pointers", (n == 2 || n == 3) && d.off() == 0);
    selectBank(e, d);
    e.wf(MOVF, walk.read(e, 0), DEST_W);
    if (n == 3) e.movff(walk.read(e, 1), {INDF1sym});
    e.movff(walk.read(e, n - 1), d.byte(n - 1));
    if (n == 3) e.movff({INDF1sym}, d.byte(1));
    e.MOVWF(d.byte(0));
  } else {
    for (int32_t i = 0; i < n; ++i) e.movff(walk.read(e, i), d.byte(i));
  }
  result.setCode(objAppend(leaf.code(), e.head()));
}

void shapeReadThroughFramePointer(Value result, Value pointer, const pcodell_t* p) {
  const Operand x = pointer;
  const Operand a = result;
  OcodeSeq e(p->line, p->file);
  if (x.is(Where::Frame0)) {
    const Walk frame(x, 2, WalkEnd::Start);
    for (int32_t i = 0; i < 2; ++i) e.movff(frame.read(e, i), {FSR0Lsym, i});
  } else {
    for (int32_t i = 0; i < 2; ++i) e.movff(slotInW(e, x.off() + i), {FSR0Lsym, i});
  }
  const Walk value(Operand::fsr0(), 2, WalkEnd::Start);
  for (int32_t i = 0; i < 2; ++i) e.movff(value.read(e, i), a.byte(i));
  result.setCode(objAppend(pointer.code(), e.head()));
}

void shapeMemberByteIntoW(Value result, Value pointer, int32_t member, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  loadFsr0From(e, pointer);
  if (member == 0) {
    e.wf(MOVF, {INDF0sym}, DEST_W);
  } else if (plusw0Reaches(member, 1)) {
    e.wf(MOVF, byteInW(e, Operand::fsr0(member), 0), DEST_W);
  } else {
    addToFsr0(e, member);
    e.wf(MOVF, {INDF0sym}, DEST_W);
  }
  result.setCode(objAppend(pointer.code(), e.head()));
}
