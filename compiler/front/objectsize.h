#pragma once
// An object's size travels in the 16-bit size field of its symbol's aux
// entry, so a larger object cannot be written.
#include <cstdint>

constexpr uint32_t MAX_OBJECT_SIZE = 0xFFFF;

// True when `size` fits; otherwise the size error naming `name` is
// reported and false returned.
bool object_size_fits(const char* name, uint32_t size);
