#pragma once
// Byte access for COD records: fields follow each other without gaps, so
// 16-bit fields may stand at odd offsets and are read and written a byte at
// a time. Little-endian unless a record says otherwise.
#include <cstdint>

namespace cod {

inline uint16_t getLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline uint32_t getLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline uint32_t getBe32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

inline void putLe16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

inline void putLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

inline void putBe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

}  // namespace cod

namespace cod {

// One field list per fixed-size record serves both directions: a record's
// `fields` template walks its members in file order with one of these.
class FieldWriter {
 public:
  explicit FieldWriter(uint8_t* out) : p_(out) {}
  void s8(int8_t v) { *p_++ = static_cast<uint8_t>(v); }
  void u8(uint8_t v) { *p_++ = v; }
  void s16(int16_t v) { putLe16(p_, static_cast<uint16_t>(v)); p_ += 2; }
  void chars(const char* text, int n) {
    for (int i = 0; i < n; ++i) *p_++ = static_cast<uint8_t>(text[i]);
  }

 private:
  uint8_t* p_;
};

class FieldReader {
 public:
  explicit FieldReader(const uint8_t* in) : p_(in) {}
  void s8(int8_t& v) { v = static_cast<int8_t>(*p_++); }
  void u8(uint8_t& v) { v = *p_++; }
  void s16(int16_t& v) { v = static_cast<int16_t>(getLe16(p_)); p_ += 2; }
  void chars(char* text, int n) {
    for (int i = 0; i < n; ++i) text[i] = static_cast<char>(*p_++);
  }

 private:
  const uint8_t* p_;
};

}  // namespace cod
