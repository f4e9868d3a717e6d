// Address loads into variables and into the pointer registers.
#include <cstring>

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "platform/assert.h"

namespace {

constexpr int32_t kPointerRegisters = 3;

sym_t* s_fsr_low(int32_t f) {
  TC_ASSERT(f >= 0 && f < kPointerRegisters);
  return f == 0 ? FSR0Lsym : f == 1 ? FSR1Lsym : FSR2Lsym;
}

// The FSR number that a register symbol such as FSR1L names, or -1.
int32_t s_fsr_number(const sym_t* sym) {
  const char* name = sym->name;
  if (std::strncmp(name, "FSR", 3) != 0) return -1;
  if (name[3] < '0' || name[3] >= '0' + kPointerRegisters) return -1;
  return name[3] - '0';
}

// The builders of one kind of address: of a symbol, or of a section's end.
struct address_builders_t {
  inst_t* (*lfsr)(sym_t*, int32_t, int32_t);
  inst_t* (*lfsr2)(sym_t*, int32_t);
  inst_t* (*low)(sym_t*, int32_t);
  inst_t* (*high)(sym_t*, int32_t);
};

// FSRf = the address: one LFSR, or byte by byte through W on the devices
// whose LFSR cannot be relied on.
ocode_t* s_load_fsr(const address_builders_t& build, int32_t f, sym_t* sym, int32_t off, int32_t line,
                    const char* file) {
  sym_t* low = s_fsr_low(f);
  OcodeSeq e(line, file);
  if (lfsr_valid) {
    e.inst(build.lfsr(sym, off, f));
    e.inst(build.lfsr2(sym, off));
  } else {
    e.inst(build.low(sym, off));
    e.MOVWF(low, 0, ACCESS);
    e.inst(build.high(sym, off));
    e.MOVWF(low, 1, ACCESS);
  }
  return e.head();
}

}  // namespace

ocode_t* odurnLoadFSR(int32_t f, sym_t* sym, int32_t off, int32_t line, const char* file) {
  static const address_builders_t kSymbol = {idurn_LFSR, idurn_LFSR2, idurn_LADDRL, idurn_LADDRH};
  return s_load_fsr(kSymbol, f, sym, off, line, file);
}

ocode_t* odurnLoadScnEndFSR(sym_t* sym, int32_t off, int32_t f, int32_t line, const char* file) {
  TC_ASSERT(sym->name[0] == '.');
  static const address_builders_t kSectionEnd = {idurn_LFSRSCNEND, idurn_LFSRSCNEND2, idurn_LSCNENDL,
                                                 idurn_LSCNENDH};
  return s_load_fsr(kSectionEnd, f, sym, off, line, file);
}

ocode_t* odurnLoadAddressF(int32_t n, const Operand& dst, sym_t* src, int32_t srcoff, int32_t line,
                           const char* file) {
  const int32_t f = s_fsr_number(dst.sym());
  if (f >= 0) {
    TC_ASSERT(n == 2);
    return odurnLoadFSR(f, src, srcoff, line, file);
  }
  OcodeSeq e(line, file);
  e.LADDRL(src, srcoff);
  e.MOVWF(dst.byte(0));
  e.LADDRH(src, srcoff);
  e.MOVWF(dst.byte(1));
  if (n == 3) {
    e.LADDRU(src, srcoff);
    e.MOVWF(dst.byte(2));
  }
  return e.head();
}
