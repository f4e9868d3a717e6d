#pragma once
// Shared fixtures of the object-file tests: building records and models by
// hand, capturing what Error prints, and matching fatal stops.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "objfile/cofffile.h"
#include "objfile/error.h"

namespace objtest {

// Time stamps taken from a fixed clock, shown in UTC, whatever the runner sets.
inline void fixedClock() {
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  setenv("TZ", "UTC", 1);
}

// Collects standard output while it lives.
class CaptureStdout {
 public:
  CaptureStdout() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
  ~CaptureStdout() { std::cout.rdbuf(old_); }
  std::string text() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::streambuf* old_;
};

// Inside a death test: what Error prints on standard output goes to standard
// error, where the death test matches it.
inline void stdoutToStderr() { std::cout.rdbuf(std::cerr.rdbuf()); }

// A literal text as a regular expression for death tests.
inline std::string literal(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::strchr("\\^$.|?*+()[]{}", c)) out += '\\';
    out += c;
  }
  return out;
}

// Thrown in place of ending the program, so reading many damaged files can
// go on after one that stops on a fatal error.
struct Terminated {
  int status;
};

class TerminateThrows {
 public:
  TerminateThrows() {
    Error::setTerminateHandler([](int status) { throw Terminated{status}; });
  }
  ~TerminateThrows() { Error::setTerminateHandler(nullptr); }
};

inline syment symbol(const char* name, uint32_t value, int16_t scnum, uint16_t type,
                     int8_t sclass, int8_t numaux) {
  syment s{};
  std::strncpy(s._n_name, name, 8);
  s.n_value = value;
  s.n_scnum = scnum;
  s.n_type = type;
  s.n_sclass = sclass;
  s.n_numaux = numaux;
  return s;
}

inline syment stringSymbol(uint32_t offset, int16_t scnum, int8_t sclass, int8_t numaux) {
  syment s{};
  s._n_offset = offset;
  s.n_scnum = scnum;
  s.n_sclass = sclass;
  s.n_numaux = numaux;
  return s;
}

inline syment auxSlot() { return syment{}; }

inline scnhdr section(const char* name, uint32_t flags) {
  scnhdr h{};
  std::strncpy(h._s_name, name, 8);
  h.s_flags = flags;
  return h;
}

// Adds a section with its bytes as the next numbered section.
inline void addSection(Coff& coff, const std::string& name, uint32_t flags,
                       const std::string& bytes) {
  scnhdr h{};
  Coff::setName(h, coff.cStrings, name);
  h.s_flags = flags;
  coff.cScnNum[static_cast<int32_t>(coff.cScnNum.size()) + 1] = name;
  coff.cScnHdr[name] = h;
  coff.cRawData[name] = Data(static_cast<uint32_t>(bytes.size()), bytes.data());
}

// Appends a string at the next offset and returns that offset.
inline int32_t addString(Coff& coff, const std::string& text) {
  int32_t offset = 4;
  if (!coff.cStrings.empty()) {
    auto last = coff.cStrings.rbegin();
    offset = last->first + static_cast<int32_t>(last->second.size()) + 1;
  }
  coff.cStrings[offset] = text;
  return offset;
}

inline void addSymbol(Coff& coff, const syment& s, int kind = AUX_NONE) {
  coff.cSymbols.push_back(s);
  coff.cAuxKinds.push_back(kind);
}

// The bytes of a little-endian value.
inline std::string le16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }
inline std::string le32(uint32_t v) {
  return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                     char(v >> 24)};
}
template <typename Record>
std::string bytesOf(const Record& r) {
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

}  // namespace objtest
