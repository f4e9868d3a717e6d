#pragma once
// What the 8- and 16-bit sequences share in placing an access: the access
// bit of a banked flag (only its low byte counts, nonzero: banked) and the
// bank selection that a banked location needs first.
#include <cstdint>

#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn.h"

constexpr uint32_t kByteMask = 0xFF;
constexpr uint32_t kWordMask = 0xFFFF;
constexpr int32_t kHighByte = 1;
constexpr int32_t kStatusCarry = 0;  // the carry bit of STATUS
constexpr int32_t kStatusZero = 2;   // the zero bit of STATUS

inline int32_t access_bit(uint8_t banked) { return banked ? BANKED : ACCESS; }

inline void banksel_if(OcodeSeq& e, sym_t* sym, int32_t off, uint8_t banked) {
  if (banked) e.BANKSEL(sym, off);
}
