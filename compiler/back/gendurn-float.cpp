#include "compiler/back/gendurn-float.h"

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

constexpr int32_t FLOAT_BYTES = 4;
constexpr uint32_t IEEE_ONE = 0x3F800000;

// The step through routine; r (may be null) receives the old value, saved
// across the call on the software stack when save is set.
ocode_t* s_rom_float_step(sym_t* routine, sym_t* r, int32_t roff, bool save, int32_t line, const char* file) {
  TC_ASSERT(!r || !odurnIsMathByte(r));
  sym_t* const arg = odurnMathArgA(3);
  OcodeSeq e(line, file);
  for (int32_t i = 0; i < FLOAT_BYTES; ++i) {
    e.inst(i < FLOAT_BYTES - 1 ? idurn_TBLRDPOSTINC() : idurn_TBLRD());
    e.movff(TABLATsym, 0, arg, i);
    if (r) e.movff(TABLATsym, 0, r, roff + i);
  }
  if (save) e.add(odurnPush(arg, 0, FLOAT_BYTES, line, file));
  e.add(odurnMovLiteralFloat(odurnMathArgB(3), 0, ACCESS, IEEE_ONE, line, file));
  e.add(odurnCallCMATHdurn(routine, line, file));
  for (int32_t i = FLOAT_BYTES - 1; i >= 0; --i) {
    e.movff(arg, i, TABLATsym, 0);
    e.inst(i > 0 ? idurn_TBLWTPOSTDEC() : idurn_TBLWT());
  }
  if (save) e.add(odurnPop(r, roff, FLOAT_BYTES, line, file));
  return e.head();
}

}  // namespace

ocode_t* odurnPreIncROMFloat(int32_t line, const char* file) {
  return s_rom_float_step(FPA32sym, nullptr, 0, false, line, file);
}

ocode_t* odurnPreDecROMFloat(int32_t line, const char* file) {
  return s_rom_float_step(FPS32sym, nullptr, 0, false, line, file);
}

ocode_t* odurnPstIncROMFloat(sym_t* r, int32_t roff, int32_t line, const char* file) {
  return s_rom_float_step(FPA32sym, r, roff, true, line, file);
}

ocode_t* odurnPstDecROMFloat(sym_t* r, int32_t roff, int32_t line, const char* file) {
  return s_rom_float_step(FPS32sym, r, roff, false, line, file);
}
