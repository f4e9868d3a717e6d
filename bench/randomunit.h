#pragma once
// A random C program of a chosen size for the C compilers: the fuzzing
// generator's program of one fixed seed with `functions` functions, its
// definitions spread over code sections. Both compilers take the same text.
#include <string>

namespace bench {

// The seed of every size, so that runs on any machine compile the same units.
inline constexpr unsigned kRandomUnitSeed = 1;

std::string randomUnitSource(int functions);

}  // namespace bench
