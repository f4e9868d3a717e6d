#pragma once
// The target's math library, modelled natively. Each routine of the library
// is a label followed by RETURN (mathlib.asm); the model runs when execution
// reaches the label and leaves its results where the compiled code reads
// them. A value of n bytes starts at register n-1 of its block (AARGB1 for
// 16 bits) and runs up through the following addresses; REMBk is AARGB(4+k).
// What the calling code may not rely on is scrambled: W, STATUS, BSR, PROD,
// the argument bytes that hold no result, TABLAT after the float routines and
// TBLPTR after FPD32. FSR0, FSR1, FSR2, TABLAT after the integer routines,
// TBLPTR after every other routine and a divisor's own byte are kept.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/sim/machine.h"

namespace sim {

// Data addresses of the library's registers.
struct MathRegisters {
  uint16_t aargb[8];  // AARGB0 .. AARGB7
  uint16_t aexp;
  uint16_t bargb[4];  // BARGB0 .. BARGB3
  uint16_t bexp;
};

// The names of the modelled routines.
std::vector<std::string> mathRoutineNames();

// Hooks the model of every named routine found in `routines` (name to
// program address) onto the machine. Names without a model are left alone.
void attachMathLibrary(Machine& machine, const MathRegisters& registers,
                       const std::map<std::string, uint32_t>& routines);

}  // namespace sim
