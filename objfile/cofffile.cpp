/*
 * Deep copy for Coff, and the reading and writing of 8-byte name fields, which hold either an
 * inline name or four zero bytes and a string-table offset. getName reads either form; setName
 * writes a name inline when it fits and otherwise points at an equal string already in the table.
 * A name missing from the table is reported through Error with the fatal flag set.
 */
#include "objfile/cofffile.h"

#include <cstring>

#include "objfile/error.h"

Coff::Coff() : cFileHdr(), cOptHdr() {}

// Delegating first gives zero-filled headers before init copies over them.
Coff::Coff(const Coff& other) : Coff() { init(other); }

Coff& Coff::operator=(const Coff& other) {
  if (this != &other) init(other);
  return *this;
}

Coff::~Coff() = default;

// Copies member by member; a member added to Coff must also be listed here, or copies will lack
// it.
void Coff::init(const Coff& other) {
  cFileName = other.cFileName;
  cFileHdr = other.cFileHdr;
  cOptHdr = other.cOptHdr;
  cScnNum = other.cScnNum;
  cScnHdr = other.cScnHdr;
  cRawData = other.cRawData;
  cRelocs = other.cRelocs;
  cLineNums = other.cLineNums;
  cSymbols = other.cSymbols;
  cAuxKinds = other.cAuxKinds;
  cStrings = other.cStrings;
}

// ---- names -----------------------------------------------------------------

namespace {

// strnlen bounds the read because an 8-character name has no terminating NUL.
std::string inlineName(const char (&field)[8]) { return std::string(field, strnlen(field, 8)); }

// The stored name of a field whose first four bytes are zero, or a fatal stop.
std::string lookUp(uint32_t offset, const StringTable& strings, const char* origin,
                   const char* missing) {
  auto it = strings.find(static_cast<int32_t>(offset));
  if (it == strings.end()) Error::report(Error::error, origin, missing, true);
  return it->second;
}

// Fills an 8-byte name field: inline up to 8 characters, else the lowest
// offset of an equal string, which must already be in the table.
void storeName(char* field, const StringTable& strings, const std::string& name,
               const char* what) {
  // Building from c_str stops at an embedded zero, so only the text before it is stored.
  std::string text(name.c_str());  // up to the first zero character
  // Exactly 8 characters still fit inline with no terminator: ".text123" stays inline, while a
  // 9-character name goes to the table.
  if (text.size() <= 8) {
    std::memset(field, 0, 8);
    std::memcpy(field, text.data(), text.size());
    return;
  }
  std::memset(field, 0, 4);
  // The map iterates in ascending offset, so the lowest offset among equal strings is chosen.
  for (const auto& entry : strings) {
    if (entry.second == text) {
      uint32_t offset = static_cast<uint32_t>(entry.first);
      std::memcpy(field + 4, &offset, 4);
      return;
    }
  }
  Error::report(Error::error, "Coff::setName()",
                std::string("Could not find ") + what + " name '" + text + "' in string table.",
                true);
}

}  // namespace

bool Coff::needsString(const scnhdr& h) { return h._s_zeroes == 0; }
bool Coff::needsString(const syment& s) { return s._n_zeroes == 0; }

std::string Coff::getName(const scnhdr& h, const StringTable& strings) {
  if (!needsString(h)) return inlineName(h._s_name);
  return lookUp(h._s_offset, strings, "Coff::getName()",
                "Unable to find section name in string table.");
}

std::string Coff::getName(const syment& s, const StringTable& strings) {
  if (!needsString(s)) return inlineName(s._n_name);
  return lookUp(s._n_offset, strings, "Coff::getName()",
                "Unable to find symbol name in string table.");
}

std::string Coff::getName(const aux_file& a, const StringTable& strings) {
  return lookUp(a.x_offset, strings, "Coff::getName()",
                "Unable to find aux_file name in string table.");
}

void Coff::setName(scnhdr& h, const StringTable& strings, const std::string& name) {
  storeName(h._s_name, strings, name, "section");
}

void Coff::setName(syment& s, const StringTable& strings, const std::string& name) {
  storeName(s._n_name, strings, name, "symbol");
}
