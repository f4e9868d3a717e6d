#pragma once
// A generated firmware unit for the C compilers: `functions` small functions
// of 8- and 16-bit C (loops, ifs, arrays, a structure, calls) in the subset
// that both our compiler and the peer's accept, 200 functions to a code
// section.
#include <string>

namespace bench {

std::string firmwareSource(int functions);

}  // namespace bench
