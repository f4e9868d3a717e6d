#pragma once
// Every generated program word passes through here.
#include <cstdint>
#include <string>

namespace ostrel {

void EmitWord(int32_t value);
// Fits a word to the core's width (message 303 when it does not fit).
void FitWord(int32_t& value);
// The four digits of a word with those the linker will change shown as '?'.
std::string MaskRelocatedDigits(int32_t value);
// One data byte of an object's code section, one per program word.
void EmitObjectByte(uint8_t b);

// Places a fitted word at the location counter and advances it.
void PlaceWord(int32_t value);

// Set by the data directives: the first byte of a packed word was relocated.
extern bool PackedByteRelocated;

}  // namespace ostrel
