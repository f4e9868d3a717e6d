#pragma once
// Intel hex records, as both the hex converter and the assembler write them:
// ':', the length field, a 16-bit address, the record type, the data bytes
// and a checksum that makes the sum of all these bytes zero modulo 256, in
// upper-case hex digits. Header-only, so that the assembler shares it
// without linking the converter.
#include <cstddef>
#include <cstdint>
#include <string>

namespace intelhex {

constexpr uint8_t kData = 0x00;
constexpr uint8_t kEndOfFile = 0x01;
constexpr uint8_t kExtendedLinearAddress = 0x04;

// Two upper-case hex digits of the low byte of `value` at `at`; the end.
inline char* putByte(char* at, unsigned value) {
  static const char kDigits[] = "0123456789ABCDEF";
  at[0] = kDigits[(value >> 4) & 0xF];
  at[1] = kDigits[value & 0xF];
  return at + 2;
}

// One record without its line end, added to `out`. The length field is
// `count`: the word formats count words, not the data bytes. A hex file is
// mostly data records, so each is laid out in a buffer and added in one
// piece (a longer one in several).
inline void appendRecord(std::string& out, uint8_t type, uint16_t address, const uint8_t* data,
                         size_t length, unsigned count) {
  char buffer[64];
  char* at = buffer;
  auto room = [&]() {
    if (at + 2 <= buffer + sizeof buffer) return;
    out.append(buffer, static_cast<size_t>(at - buffer));
    at = buffer;
  };
  unsigned sum = count + (address >> 8) + (address & 0xFFu) + type;
  *at++ = ':';
  at = putByte(at, count);
  at = putByte(at, address >> 8);
  at = putByte(at, address & 0xFFu);
  at = putByte(at, type);
  for (size_t i = 0; i < length; ++i) {
    room();
    at = putByte(at, data[i]);
    sum += data[i];
  }
  room();
  at = putByte(at, (0x100 - (sum & 0xFF)) & 0xFF);
  out.append(buffer, static_cast<size_t>(at - buffer));
}

inline std::string record(uint8_t type, uint16_t address, const uint8_t* data, size_t length, unsigned count) {
  std::string line;
  appendRecord(line, type, address, data, length, count);
  return line;
}

inline std::string record(uint8_t type, uint16_t address, const uint8_t* data, size_t length) {
  return record(type, address, data, length, static_cast<unsigned>(length));
}

// The upper 16 bits of the addresses of the data records that follow (INHX32).
inline std::string linearAddressRecord(uint16_t upper) {
  const uint8_t data[2] = {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper)};
  return record(kExtendedLinearAddress, 0, data, 2);
}

inline std::string endOfFileRecord() { return record(kEndOfFile, 0, nullptr, 0); }

}  // namespace intelhex
