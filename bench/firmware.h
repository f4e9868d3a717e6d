#pragma once
// A generated firmware unit for the C compilers: `functions` small functions
// of 8- and 16-bit C (loops, ifs, arrays, a structure, calls) in the subset
// that both our compiler and the peer's accept, 200 functions to a code
// section.
#include <string>

namespace bench {

std::string firmwareSource(int functions);

// The pragma that starts code section `part` of a unit: the compiler puts
// each section in an object section of its own, which holds at most 65,535
// relocations and line numbers. The peer ignores it.
std::string codeSectionPragma(int part);

}  // namespace bench
