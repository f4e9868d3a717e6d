/*
 * Emits ++ or -- on a float in program memory. The four bytes are read through TBLPTR into the
 * math library's first argument, 1.0 is loaded into the second, the add or subtract routine is
 * called, and the result is table-written back. The post forms also copy the old value to r.
 */
#include "compiler/back/gendurn-float.h"

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

namespace {

constexpr int32_t FLOAT_BYTES = 4;
constexpr uint32_t IEEE_ONE = 0x3F800000;

// The step through routine; r (none: nothing) receives the old value,
// saved across the call on the software stack when save is set.
ocode_t* s_rom_float_step(sym_t* routine, const Operand& r, bool save, int32_t line, const char* file) {
  const bool copies = !r.is(Operand::Where::None);
  TC_ASSERT(!copies || !odurnIsMathByte(r.sym()));
  const Operand arg = Operand::access(odurnMathArgA(3));
  OcodeSeq e(line, file);
  // The read leaves TBLPTR on byte 3, where the top-down write-back starts.
  const Walk walk(Operand::tblptr(), FLOAT_BYTES, WalkEnd::Last);
  for (int32_t i = 0; i < FLOAT_BYTES; ++i) {
    e.movff(walk.read(e, i), arg.byte(i));
    if (copies) e.movff({TABLATsym}, r.byte(i));
  }
  if (save) e.add(odurnPush(arg, FLOAT_BYTES, line, file));
  e.add(odurnMovLiteralFloat(Operand::access(odurnMathArgB(3)), IEEE_ONE, line, file));
  e.add(odurnCallCMATHdurn(routine, line, file));
  // TBLWT*- steps TBLPTR down after bytes 3 to 1, and byte 0 uses plain TBLWT so that TBLPTR stays
  // on it.
  for (int32_t i = FLOAT_BYTES - 1; i >= 0; --i) {
    e.movff(arg.byte(i), {TABLATsym});
    if (i > 0)
      e.TBLWTPOSTDEC();
    else
      e.TBLWT();
  }
  if (save) e.add(odurnPop(r, FLOAT_BYTES, line, file));
  return e.head();
}

}  // namespace

ocode_t* odurnPreIncROMFloat(int32_t line, const char* file) { return s_rom_float_step(FPA32sym, Operand(), false, line, file); }

ocode_t* odurnPreDecROMFloat(int32_t line, const char* file) { return s_rom_float_step(FPS32sym, Operand(), false, line, file); }

ocode_t* odurnPstIncROMFloat(const Operand& r, int32_t line, const char* file) {
  return s_rom_float_step(FPA32sym, r, true, line, file);
}

ocode_t* odurnPstDecROMFloat(const Operand& r, int32_t line, const char* file) {
  return s_rom_float_step(FPS32sym, r, false, line, file);
}
