#pragma once
// The IF stack and the block-kind stack shared with macros, loops and includes.
#include <cstdint>
#include <string>

namespace ostrel {

// True when every open IF level selects its branch, or END has been seen.
bool AssemblyEnabled();
// Pops the block stack down to the innermost entry of `kind`, lowering the
// depth counter of every entry it removes.
void UnwindNesting(uint8_t kind);
// Whether the innermost block of `kind` lies inside the file being read, so
// that UnwindNesting can reach it.
bool BlockReachable(uint8_t kind);
// The next line of the innermost WHILE loop (its ENDW line once it ends).
// False when the loop ended without a line: its ENDW line had been
// delivered and was not taken by an ENDW.
bool ReplayWhileLine(std::string& line);

}  // namespace ostrel
