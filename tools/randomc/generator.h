#pragma once
// Random C programs for testing the compiler against a reference compiler.
// Every program is free of undefined behaviour at 8-bit char, 16-bit int
// and 32-bit long: arithmetic that could overflow, divide by zero or shift
// too far goes through safe_* helpers that fall back to a defined result,
// loops have small constant bounds, and no expression both writes an object
// and reads it. The program ends by folding every global into the global
// `checksum` (unsigned long); under REFERENCE it also prints it. Every
// operator's operands and result are converted to the type C computes it
// in at the target's widths, so that a host with a wider int computes the
// same values.
// The same seed always gives the same program.
#include <cstdint>
#include <string>

namespace randomc {

// The global that holds the program's result.
inline constexpr char kChecksumSymbol[] = "checksum";
// Defined when the program is built by the reference compiler: main then
// prints the checksum instead of leaving it for the simulator to read.
inline constexpr char kReferenceMacro[] = "REFERENCE";
// Defined, with REFERENCE, when the host compiler builds the program: the
// types are then the host's fixed-width types of the target's widths.
inline constexpr char kHostMacro[] = "HOST";

// `functions` sets how many functions the program defines besides run and
// main, for programs of a chosen size; 0 leaves it to the seed (3 to 6).
// Given the number the seed would choose, the program is the seed's own.
std::string generateProgram(uint64_t seed, int functions = 0);

}  // namespace randomc
