/*
 * Reads, writes and indexes an ar-format library of COFF objects. make reads the whole file into
 * memory, checks the magic, then builds one Coff per member header in turn, moving to the next
 * header by each object's own size rather than the header's size field. makeSymbols then maps
 * every external definition name to the member holding it. The Archive owns its members: copying
 * deep-copies them and rebuilds the index, and clear deletes them. write lays each member out
 * afresh behind its header and removes the partial file on any failure, while getCoff hands out a
 * fresh copy that the caller owns.
 */
#include "objfile/archive.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>

#include "objfile/debug.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "platform/path.h"

// Only the first SARMAG bytes are compared on reading and written on output.
const char ARMAG[] = "!<arch>\n";

namespace {

void report(const char* origin, const std::string& text) {
  Error::report(Error::error, origin, text, false);
}

// Decimal digits and an 'l' in a NUL-filled field, cut to leave its last
// byte NUL.
void setNumber(char* field, size_t width, uint32_t value) {
  // For example, 1234 in a 12-byte field becomes "1234l" followed by NULs; in a 4-byte field only
  // "123" fits. The width must be at least 1.
  std::memset(field, 0, width);
  std::string text = std::to_string(value) + "l";
  std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

uint32_t getNumber(const char* field, size_t width) {
  // Reads up to the first NUL or the end of the field; an empty field, or one not starting with a
  // digit, reads as 0.
  std::string text(field, strnlen(field, width));
  return text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) ? 0 : str2ul(text);
}

}  // namespace

Archive::Archive() = default;

// init clears first, which does nothing on a newly built object.
Archive::Archive(const Archive& other) { init(other); }

Archive& Archive::operator=(const Archive& other) {
  // The guard is needed because init deletes this archive's members before copying from other.
  if (this != &other) init(other);
  return *this;
}

Archive::~Archive() { clear(); }

void Archive::clear() {
  cSymbolIndex.clear();
  for (Coff* member : cObjects) delete member;
  cObjects.clear();
}

// Each member is deep-copied, so the two archives never share a Coff, and the index is rebuilt to
// point at the new copies. The copy constructor and assignment discard its result.
bool Archive::init(const Archive& other) {
  clear();
  cName = other.cName;
  for (const Coff* member : other.cObjects) cObjects.push_back(new Coff(*member));
  return makeSymbols();
}

// ---- header fields -------------------------------------------------------

void Archive::setName(ar_hdr& header, const std::string& name) {
  // At most kMaxMemberName characters are kept, the rest of the field is padded with spaces, and a
  // '/' ends the name; kMaxMemberName must be smaller than the field so that the '/' lands inside
  // it.
  std::string kept = name.substr(0, kMaxMemberName);
  std::memset(header.ar_name, ' ', sizeof header.ar_name);
  std::memcpy(header.ar_name, kept.data(), kept.size());
  header.ar_name[kept.size()] = '/';
}

void Archive::setDate(ar_hdr& header, uint32_t date) {
  setNumber(header.ar_date, sizeof header.ar_date, date);
}

void Archive::setSize(ar_hdr& header, uint32_t size) {
  setNumber(header.ar_size, sizeof header.ar_size, size);
}

void Archive::setMagic(ar_hdr& header) {
  // These two bytes end every member header.
  header.ar_fmag[0] = '`';
  header.ar_fmag[1] = '\n';
}

std::string Archive::getName(const ar_hdr& header) {
  size_t n = 0;
  while (n < sizeof header.ar_name && header.ar_name[n] != '/' && header.ar_name[n] != '\0') ++n;
  return std::string(header.ar_name, n);
}

uint32_t Archive::getDate(const ar_hdr& header) {
  return getNumber(header.ar_date, sizeof header.ar_date);
}

uint32_t Archive::getSize(const ar_hdr& header) {
  return getNumber(header.ar_size, sizeof header.ar_size);
}

// ---- reading ---------------------------------------------------------------

Archive* Archive::make(const std::string& name) {
  FILE* file = std::fopen(name.c_str(), "rb");
  if (!file) {
    report("Archive::make()", "Could not open library file '" + name + "' for reading.");
    return nullptr;
  }
  Archive* archive = make(file, name);
  // The file is closed whether or not the build succeeded.
  std::fclose(file);
  return archive;
}

Archive* Archive::make(FILE* file, const std::string& name) {
  // Held in a unique_ptr so that every early return destroys the archive and, through clear, any
  // members already built.
  auto archive = std::make_unique<Archive>();
  archive->cName = name;

  // The whole file is read once; the members are taken from memory.
  const std::string bytes = readToEnd(file, 0);
  if (bytes.size() < SARMAG) {
    report("Archive::make()", "Could not read archive magic string in library file '" + name + "'.");
    return nullptr;
  }
  if (std::memcmp(bytes.data(), ARMAG, SARMAG) != 0) {
    report("Archive::make()", "File '" + name + "' is not a valid library file.");
    return nullptr;
  }
  // Members follow one another directly; each object's own length leads to
  // the next header. Fewer than a header's bytes at the end are ignored.
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  uint64_t position = SARMAG;
  // The first test keeps the subtraction from wrapping; a tail shorter than a header ends the
  // loop.
  while (position <= bytes.size() && bytes.size() - position >= sizeof(ar_hdr)) {
    ar_hdr header;
    std::memcpy(&header, data + position, sizeof header);
    position += sizeof header;
    std::string member = getName(header);
    // An offset above INT32_MAX counts as a failed member. Coff::make sees everything from just
    // after the header to the end of the file and takes its own size from that.
    Coff* coff = position <= INT32_MAX
                     ? Coff::make(FileBytes{data + position, bytes.size() - position}, member)
                     : nullptr;
    if (!coff) {
      report("Archive::make()",
             "Could not build member '" + member + "' in library file '" + name + "'. ");
      return nullptr;
    }
    archive->cObjects.push_back(coff);
    // The header's size field plays no part in finding the next header.
    position += coff->size();
  }
  archive->makeSymbols();  // duplicates are reported; the archive stands
  return archive.release();
}

// ---- writing ---------------------------------------------------------------

bool Archive::write() {
  // A name that does not fit its header would come back as another name.
  for (const Coff* member : cObjects) {
    // The check uses kMaxMemberName, while the message states the limit as 255.
    if (member->cFileName.size() > kMaxMemberName) {
      report("Archive::write()", "Member name '" + member->cFileName +
                                     "' is longer than 255 characters in library file '" +
                                     cName + "'.");
      return false;
    }
  }
  FILE* file = std::fopen(cName.c_str(), "wb");
  if (!file) {
    report("Archive::write()", "Could not open library file '" + cName + "' for writing.");
    return false;
  }
  // Flushing right away makes a write failure show up here rather than later at close.
  bool ok = std::fwrite(ARMAG, 1, SARMAG, file) == SARMAG && std::fflush(file) == 0;
  if (!ok)
    report("Archive::write()",
           "Could not write archive magic string in library file '" + cName + "'.");
  // Tracks the file offset of the next byte; member.write receives the offset of its object's
  // first byte.
  int64_t position = SARMAG;
  for (auto it = cObjects.begin(); ok && it != cObjects.end(); ++it) {
    // Each member is laid out anew, keeping its time stamp, so that its
    // pointers match the bytes written whatever layout it was read with.
    Coff member(**it);
    uint32_t stamp = member.cFileHdr.f_timdat;
    member.preWrite();
    member.cFileHdr.f_timdat = stamp;
    uint32_t size = member.size();

    ar_hdr header;
    setName(header, member.cFileName);
    setDate(header, stamp);
    setSize(header, size);
    setMagic(header);
    // The offset must still fit in int32_t once the header is counted, since it is narrowed for
    // member.write.
    position += sizeof header;
    if (position > INT32_MAX || std::fwrite(&header, 1, sizeof header, file) != sizeof header ||
        std::fflush(file) != 0) {
      report("Archive::write()", "Could not write member header for '" + member.cFileName +
                                     "' in library file '" + cName + "'. ");
      ok = false;
      break;
    }
    // A failed member write ends the loop through the ok test in its condition.
    ok = member.write(file, static_cast<int32_t>(position));
    position += size;
  }
  // The file is closed in every case, but a close failure is reported only if nothing failed
  // before it.
  if (std::fclose(file) != 0 && ok) {
    report("Archive::write()", "Could not close library file '" + cName + "'.");
    ok = false;
  }
  if (!ok) platform::removePartialOutput(cName);
  return ok;
}

// ---- index -------------------------------------------------------------------

bool Archive::makeSymbols() {
  cSymbolIndex.clear();
  bool ok = true;
  for (Coff* member : cObjects) {
    for (size_t i = 0; i < member->cSymbols.size(); ++i) {
      // Slots with a nonzero cAuxKinds entry are skipped; slots past the end of cAuxKinds are
      // still examined.
      if (i < member->cAuxKinds.size() && member->cAuxKinds[i] != 0) continue;
      const syment& s = member->cSymbols[i];
      if (!Coff::isExtDefinition(s)) continue;
      std::string name = Coff::getName(s, member->cStrings);
      // The first member defining a name keeps it; each later duplicate is reported and sets ok to
      // false, but the scan goes on.
      if (!cSymbolIndex.emplace(name, member).second) {
        report("Archive::makeSymbols()", "Symbol '" + name + "' has multiple external definitions.");
        ok = false;
      }
    }
  }
  if (Debug("Archive::makeSymbols")) {
    std::cout << "  Symbols: \n";
    for (const auto& entry : cSymbolIndex)
      std::cout << "    '" << entry.first << "' -> " << entry.second->cFileName << '\n';
    std::cout << '\n';
  }
  return ok;
}

bool Archive::hasExtDefinition(const std::string& symbol) const {
  return cSymbolIndex.count(symbol) != 0;
}

Coff* Archive::getCoff(const std::string& symbol) const {
  auto it = cSymbolIndex.find(symbol);
  // Returns a new copy that the caller must delete, or nullptr when no member defines the symbol.
  return it == cSymbolIndex.end() ? nullptr : new Coff(*it->second);
}

void Archive::print(std::ostream& out) const {
  out << "Archive: " << cName << '\n';
  for (const auto& entry : cSymbolIndex)
    out << "  '" << entry.first << "' -> " << entry.second->cFileName << '\n';
  out << '\n';
  for (Coff* member : cObjects) {
    out << "Member: " << member->cFileName << '\n';
    member->print(out);
    out << '\n';
  }
}
