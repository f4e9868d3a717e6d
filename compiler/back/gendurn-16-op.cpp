// d = s op t on 16-bit operands, byte by byte with the carry for B_ADD,
// delivering one or two result bytes.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"
#include "platform/assert.h"

namespace {

// W into byte i of d, after the bank selection of that byte; none leaves it
// in W.
void s_store(OcodeSeq& e, const Operand& d, int32_t i) {
  if (d.is(Operand::Where::None)) return;
  selectBank(e, d, i);
  e.MOVWF(d.byte(i));
}

void s_check_size(int32_t dstsize) { TC_ASSERT(dstsize == 1 || dstsize == 2); }

// The two constant forms differ only in how they load the constant's bytes
// and in which low byte passes s through unchanged.
struct constant_t {
  bool low_is_s;
  ocode_t* low;
  ocode_t* high;
};

ocode_t* s_op_constant(int32_t cop, int32_t size, const Operand& d, const constant_t& k, const Operand& s,
                       int32_t line, const char* file) {
  s_check_size(size);
  const cop_insts_t& insts = cop_insts(cop);
  const bool in_place = d == s;
  const int32_t dbit = in_place ? DEST_F : DEST_W;
  OcodeSeq e(line, file);
  if (k.low_is_s) {
    selectBank(e, s);
    e.wf(MOVF, s.byte(0), DEST_W);
  } else {
    e.add(k.low);
    selectBank(e, s);
    e.wf(insts.first, s.byte(0), dbit);
  }
  if (!in_place) s_store(e, d, 0);
  if (size == 2) {
    e.add(k.high);
    selectBank(e, s);
    e.wf(insts.next, s.byte(kHighByte), dbit);
    if (!in_place) s_store(e, d, kHighByte);
  }
  return e.head();
}

// Whether x is named by one of FSR0's own registers, which read through it.
bool s_reads_fsr0(const Operand& x) {
  const PointerRegs r = pointerRegs(Operand::fsr0());
  return x.inData() && (x.sym() == r.indf || x.sym() == r.postinc || x.sym() == r.postdec || x.sym() == r.plusw);
}

}  // namespace

ocode_t* odurnopLiteral16(int32_t cop, int32_t size, const Operand& d, int32_t k, const Operand& s, int32_t line,
                          const char* file) {
  const bool low_is_s = cop == B_AND && k == 0xFF;
  const int32_t high = static_cast<int32_t>(static_cast<uint32_t>(k) >> 8);
  const constant_t constant = {low_is_s, low_is_s ? nullptr : odurnLoadLW(k, line, file),
                               size == 2 ? odurnLoadLW(high, line, file) : nullptr};
  return s_op_constant(cop, size, d, constant, s, line, file);
}

ocode_t* odurnopGconst16(int32_t cop, int32_t size, const Operand& d, gcnst_t c, const Operand& s, int32_t line,
                         const char* file) {
  const bool low_is_s = cop == B_OR && c.kind == GCNST_INT && (c.value & 0xFF) == 0;
  const constant_t constant = {low_is_s, low_is_s ? nullptr : odurnLoadLiteralW(c, line, file),
                               size == 2 ? odurnLoadLiteralHighW(c, line, file) : nullptr};
  return s_op_constant(cop, size, d, constant, s, line, file);
}

ocode_t* odurnopF16(int32_t cop, int32_t size, const Operand& d, const Operand& s, const Operand& t, int32_t line,
                    const char* file) {
  s_check_size(size);
  const cop_insts_t& insts = cop_insts(cop);
  // FSR0 must not change while an operand is still read through it: the
  // low byte waits in INDF1, above the top of the software stack.
  const bool into_fsr0 = d.isPointerRegister(Operand::Where::Fsr0);
  const bool parked = into_fsr0 && (s_reads_fsr0(s) || s_reads_fsr0(t));
  Operand dest = parked ? Operand::access(INDF1sym) : d;
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < size; ++i) {
    selectBank(e, s, i);
    e.wf(MOVF, s.byte(i), DEST_W);
    selectBank(e, t);
    // A register that steps FSR0 or FSR1 by itself names every byte.
    e.wf(i == 0 ? insts.first : insts.next, t.byte(i), DEST_W);
    s_store(e, dest, i);
    if (parked) dest = Operand::access(FSR0Lsym);
  }
  if (parked) e.movff({INDF1sym}, {FSR0Lsym});
  return e.head();
}
