// d = s op t on 16-bit operands, byte by byte with the carry for B_ADD,
// delivering one or two result bytes.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-8-place.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"
#include "platform/assert.h"

namespace {

struct dest_t {
  sym_t* sym;  // null: the result stays in W
  int32_t off;
  uint8_t banked;
};

void s_store(OcodeSeq& e, const dest_t& d, int32_t o) {
  if (!d.sym) return;
  banksel_if(e, d.sym, o, d.banked);
  e.MOVWF(d.sym, o, access_bit(d.banked));
}

void s_check_size(int32_t dstsize) { TC_ASSERT(dstsize == 1 || dstsize == 2); }

// The two constant forms differ only in how they load the constant's bytes
// and in which low byte passes s through unchanged.
struct constant_t {
  bool low_is_s;
  ocode_t* low;
  ocode_t* high;
};

ocode_t* s_op_constant(int32_t cop, int32_t size, const dest_t& d, const constant_t& k, sym_t* s, int32_t soff,
                       uint8_t sbanked, int32_t line, const char* file) {
  s_check_size(size);
  const cop_insts_t& insts = cop_insts(cop);
  const bool in_place = d.sym == s && d.off == soff;
  const int32_t dbit = in_place ? DEST_F : DEST_W;
  OcodeSeq e(line, file);
  if (k.low_is_s) {
    banksel_if(e, s, soff, sbanked);
    e.wf(MOVF, s, soff, DEST_W, access_bit(sbanked));
  } else {
    e.add(k.low);
    banksel_if(e, s, soff, sbanked);
    e.wf(insts.first, s, soff, dbit, access_bit(sbanked));
  }
  if (!in_place) s_store(e, d, d.off);
  if (size == 2) {
    e.add(k.high);
    banksel_if(e, s, soff, sbanked);
    e.wf(insts.next, s, soff + kHighByte, dbit, access_bit(sbanked));
    if (!in_place) s_store(e, d, d.off + kHighByte);
  }
  return e.head();
}

}  // namespace

ocode_t* odurnopLiteral16(int32_t cop, int32_t size, sym_t* d, int32_t doff, uint8_t dbanked, int32_t k, sym_t* s,
                          int32_t soff, uint8_t sbanked, int32_t line, const char* file) {
  const bool low_is_s = cop == B_AND && k == 0xFF;
  const int32_t high = static_cast<int32_t>(static_cast<uint32_t>(k) >> 8);
  const constant_t constant = {low_is_s, low_is_s ? nullptr : odurnLoadLW(k, line, file),
                               size == 2 ? odurnLoadLW(high, line, file) : nullptr};
  return s_op_constant(cop, size, {d, doff, dbanked}, constant, s, soff, sbanked, line, file);
}

ocode_t* odurnopGconst16(int32_t cop, int32_t size, sym_t* d, int32_t doff, uint8_t dbanked, gcnst_t c, sym_t* s,
                         int32_t soff, uint8_t sbanked, int32_t line, const char* file) {
  const bool low_is_s = cop == B_OR && c.kind == GCNST_INT && (c.value & 0xFF) == 0;
  const constant_t constant = {low_is_s, low_is_s ? nullptr : odurnLoadLiteralW(c, line, file),
                               size == 2 ? odurnLoadLiteralHighW(c, line, file) : nullptr};
  return s_op_constant(cop, size, {d, doff, dbanked}, constant, s, soff, sbanked, line, file);
}

ocode_t* odurnopF16(int32_t cop, int32_t size, sym_t* d, int32_t doff, uint8_t dbanked, sym_t* s, int32_t soff,
                    uint8_t sbanked, sym_t* t, int32_t toff, uint8_t tbanked, int32_t line, const char* file) {
  s_check_size(size);
  const cop_insts_t& insts = cop_insts(cop);
  // FSR0 must not change while an operand is still read through it: the
  // low byte waits in INDF1, above the top of the software stack.
  const bool through_fsr0 = s == POSTINC0sym || t == POSTINC0sym;
  const bool parked = through_fsr0 && (d == FSR0Lsym || d == FSR0Hsym);
  dest_t dest = parked ? dest_t{INDF1sym, 0, 0} : dest_t{d, doff, dbanked};
  OcodeSeq e(line, file);
  e.add(odurnLoadW(s, soff, sbanked, line, file));
  banksel_if(e, t, toff, tbanked);
  e.wf(insts.first, t, toff, DEST_W, access_bit(tbanked));
  s_store(e, dest, dest.off);
  if (parked) dest = {FSR0Lsym, 0, 0};
  if (size == 2) {
    e.add(odurnLoadW(s, soff + kHighByte, sbanked, line, file));
    banksel_if(e, t, toff, tbanked);
    // POSTINC0 and POSTDEC1 step by themselves.
    e.wf(insts.next, t, t == POSTINC0sym ? toff : toff + kHighByte, DEST_W, access_bit(tbanked));
    s_store(e, dest, dest.sym == POSTDEC1sym ? dest.off : dest.off + kHighByte);
  }
  if (parked) e.add(odurnMovFFX(1, INDF1sym, 0, FSR0Lsym, 0, line, file));
  return e.head();
}
