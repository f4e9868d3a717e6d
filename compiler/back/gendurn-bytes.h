#pragma once
// The byte and word constants that the 8- and 16-bit sequences share.
#include <cstdint>

constexpr uint32_t kByteMask = 0xFF;
constexpr int32_t kBitsPerByte = 8;
constexpr uint32_t kWordMask = 0xFFFF;
constexpr int32_t kHighByte = 1;
constexpr int32_t kFsrBytes = 2;           // FSRnL, FSRnH
constexpr int32_t kTablePointerBytes = 3;  // TBLPTRL, TBLPTRH, TBLPTRU
constexpr int32_t kStatusCarry = 0;  // the carry bit of STATUS
constexpr int32_t kStatusZero = 2;   // the zero bit of STATUS
constexpr int32_t kSignBit = 7;      // of a value's top byte
constexpr int32_t kSignMask = 0x80;  // that bit as a mask
// A literal branch over the one-word instruction that follows it.
constexpr int32_t kOverOneWord = 2;
