#pragma once
#include <cstdint>

// Core family of a device; every instruction query takes one.
typedef uint32_t InstSet;

constexpr InstSet _BRINX = 1;  // 14-bit instruction word
constexpr InstSet _CADEX = 2;  // 16-bit instruction word, word-addressed program memory
constexpr InstSet _ARLOX = 3;  // 12-bit instruction word
constexpr InstSet _DURNX = 4;  // 16-bit instruction word, byte-addressed program memory
