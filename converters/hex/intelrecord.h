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

inline void appendByte(std::string& out, unsigned value) {
  static const char kDigits[] = "0123456789ABCDEF";
  out += kDigits[(value >> 4) & 0xF];
  out += kDigits[value & 0xF];
}

// One record without its line end, added to `out`. The length field is
// `count`: the word formats count words, not the data bytes.
inline void appendRecord(std::string& out, uint8_t type, uint16_t address, const uint8_t* data,
                         size_t length, unsigned count) {
  unsigned sum = count + (address >> 8) + (address & 0xFFu) + type;
  out += ':';
  appendByte(out, count);
  appendByte(out, address >> 8);
  appendByte(out, address & 0xFFu);
  appendByte(out, type);
  for (size_t i = 0; i < length; ++i) {
    appendByte(out, data[i]);
    sum += data[i];
  }
  appendByte(out, (0x100 - (sum & 0xFF)) & 0xFF);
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
