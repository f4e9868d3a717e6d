#pragma once
// Shared fixtures of the object-file tests: building records and models by
// hand, capturing what Error prints, and matching fatal stops.
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "objfile/cofffile.h"
#include "objfile/error.h"
#include "tests/support/objbuilder.h"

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

using testsupport::addSection;
using testsupport::addString;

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

// An object with every kind of record: sections of every kind, relocations,
// line numbers, a long section name, a long symbol name, and a symbol of
// every aux kind. Symbol indices: 0 .file, 2 f (fcn, calls), 5 .bf, 7 .ef,
// 9 tag, 11 .eos, 13 arr, 15 v, 17 bits, 19 .code (scn), 21 long, 22 .eof.
inline Coff richModel(const std::string& name = "rich.o") {
  Coff c;
  c.cFileName = name;
  c.cFileHdr.f_opthdr = OPTHDR_SIZE;
  c.cOptHdr = opthdr{0x5678, 1, 0x4520, 16, 8};
  addString(c, "long_section_name");
  int32_t file = addString(c, "main.c");
  int32_t longSymbol = addString(c, "a_long_symbol");
  addSection(c, ".code", STYP_TEXT, "\x12\x34\xef\xff");
  addSection(c, "long_section_name", STYP_DATA | STYP_ABS, "abc");
  addSection(c, ".udata", STYP_BSS, std::string(5, '\0'));
  addSection(c, ".frame", STYP_ACTREC, std::string(2, '\0'));
  c.cScnHdr["long_section_name"].s_paddr = 0x100;
  c.cRelocs[".code"] = {reloc{0, 2, 0, RELOCT_CALL}, reloc{2, 21, -1, RELOCT_LOW}};
  c.cLineNums[".code"] = {coff_lineno{0, 1, 0, 1, 2}, coff_lineno{0, 2, 2, 1, 2},
                          coff_lineno{0, 3, 2, 0, 2}};

  syment aux{};
  addSymbol(c, symbol(".file", 0, N_DEBUG, 0, C_FILE, 1));
  aux = {};
  aux.aux.x_file.x_offset = static_cast<uint32_t>(file);
  aux.aux.x_file.x_flags = 1;
  addSymbol(c, aux, AUX_FILE);
  addSymbol(c, symbol("f", 0, 1, DT_FCN << 4 | T_INT, C_EXT, 2));
  aux = {};
  aux.aux.x_fcn.x_endndx = 22;
  aux.aux.x_fcn.x_actscnum = 4;
  addSymbol(c, aux, AUX_FCN);
  aux = {};
  aux.aux.x_fcn_calls.x_calleendx = 0xFFFFFFFFu;
  addSymbol(c, aux, AUX_FCN_CALLS);
  addSymbol(c, symbol(".bf", 0, 1, 0, C_FCN, 1));
  aux = {};
  aux.aux.x_bobf.x_lnno = 1;
  addSymbol(c, aux, AUX_BOBF);
  addSymbol(c, symbol(".ef", 2, 1, 0, C_FCN, 1));
  aux = {};
  aux.aux.x_eobf.x_lnno = 3;
  addSymbol(c, aux, AUX_EOBF);
  addSymbol(c, symbol("tag", 0, N_DEBUG, T_STRUCT, C_STRTAG, 1));
  aux = {};
  aux.aux.x_tag.x_size = 3;
  addSymbol(c, aux, AUX_TAG);
  addSymbol(c, symbol(".eos", 3, N_DEBUG, T_STRUCT, C_EOS, 1));
  aux = {};
  aux.aux.x_eos.x_tagndx = 9;
  aux.aux.x_eos.x_size = 3;
  addSymbol(c, aux, AUX_EOS);
  addSymbol(c, symbol("arr", 0, 2, DT_ARY << 4 | T_CHAR, C_STAT, 1));
  aux = {};
  aux.aux.x_arr.x_size = 3;
  aux.aux.x_arr.x_dimen[0] = 3;
  addSymbol(c, aux, AUX_ARR);
  addSymbol(c, symbol("v", 1, 2, T_STRUCT, C_STAT, 1));
  aux = {};
  aux.aux.x_var.x_tagndx = 9;
  aux.aux.x_var.x_size = 3;
  addSymbol(c, aux, AUX_VAR);
  addSymbol(c, symbol("bits", 8, N_ABS, T_UINT, C_FIELD, 1));
  aux = {};
  aux.aux.x_field.x_size = 4;
  addSymbol(c, aux, AUX_FIELD);
  addSymbol(c, symbol(".code", 0, 1, 0, C_SECTION, 1));
  aux = {};
  aux.aux.x_scn.x_scnlen = 4;
  aux.aux.x_scn.x_nreloc = 2;
  aux.aux.x_scn.x_nlinno = 3;
  addSymbol(c, aux, AUX_SCN);
  addSymbol(c, stringSymbol(static_cast<uint32_t>(longSymbol), N_UNDEF, C_EXT, 0));
  addSymbol(c, symbol(".eof", 0, N_DEBUG, 0, C_EOF, 0));
  return c;
}

// The bytes of a model as the writer lays it out.
inline std::string layOut(Coff c) {
  fixedClock();
  c.preWrite();
  char* buffer = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&buffer, &size);
  bool ok = c.write(out, 0);
  std::fclose(out);
  std::string bytes(buffer, size);
  std::free(buffer);
  return ok ? bytes : std::string();
}

// Reads an object from bytes in memory, as a library reader would at `base`.
inline Coff* readBytes(const std::string& bytes, const std::string& name = "mem.o",
                       int32_t base = 0) {
  FILE* in = bytes.empty() ? std::fopen("/dev/null", "rb")
                           : fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  Coff* coff = Coff::make(in, base, name);
  std::fclose(in);
  return coff;
}

inline void put16(std::string& b, size_t at, uint16_t v) { b.replace(at, 2, le16(v)); }
inline void put32(std::string& b, size_t at, uint32_t v) { b.replace(at, 4, le32(v)); }
inline uint32_t get32(const std::string& b, size_t at) {
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}

}  // namespace objtest
