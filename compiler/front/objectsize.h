#pragma once
// An object's size travels in the 16-bit size field of its symbol's aux
// entry, so a larger object cannot be written.
#include <cstdint>

constexpr uint32_t MAX_OBJECT_SIZE = 0xFFFF;

// Sizes, member offsets and frames are worked out wide and stop at this
// value rather than wrap, so that a size past 32 bits still reaches the
// checks as too large (an array of 0x80000001 ints is not 2 bytes).
constexpr uint32_t SIZE_OVERFLOW = UINT32_MAX;
inline uint32_t saturated_size(uint64_t bytes) {
  return bytes >= SIZE_OVERFLOW ? SIZE_OVERFLOW : static_cast<uint32_t>(bytes);
}

// True when `size` fits; otherwise the size error naming `name` is
// reported and false returned.
bool object_size_fits(const char* name, uint32_t size);
