// Reading one object from a file, current or old format. The file is read
// into memory in one piece and taken apart there. Every count, size and
// position read from it is checked against its length before anything is
// copied or allocated for it, so a damaged file is refused with one of the
// read errors and nothing outside its bytes is touched.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>

#include "objfile/cofffile.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "platform/mappedfile.h"

namespace {

// A section without bytes in the file is given zeros. Such sections hold
// data memory, whose addresses have at most 16 bits in every family this
// toolchain targets, so a larger one can only come from a damaged header
// and is refused rather than allocated.
constexpr uint32_t kMaxZeroFilledSection = 0x10000;

// The entry for `name` in a table whose names all sort before it or equal
// it: the last entry, or a new one placed at the end without a search.
template <class Value>
Value& entryAtEnd(std::map<std::string, Value>& table, const std::string& name) {
  if (!table.empty() && table.rbegin()->first == name) return table.rbegin()->second;
  return table.emplace_hint(table.end(), name, Value())->second;
}

// The first eight bytes of a name as a number that orders like the name.
// Names hold no zero bytes, so a shorter name is also a smaller number.
uint64_t namePrefix(const std::string& name) {
  uint64_t key = 0;
  for (size_t i = 0; i < 8; ++i)
    key = key << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  return key;
}

// Section indexes in the order of their names, sections of one name in
// file order. Most names differ in their first eight bytes.
std::vector<uint32_t> orderByName(const std::vector<std::string>& names) {
  std::vector<uint64_t> prefixes(names.size());
  for (size_t s = 0; s < names.size(); ++s) prefixes[s] = namePrefix(names[s]);
  std::vector<uint32_t> order(names.size());
  for (size_t s = 0; s < order.size(); ++s) order[s] = static_cast<uint32_t>(s);
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    if (prefixes[a] != prefixes[b]) return prefixes[a] < prefixes[b];
    return names[a] < names[b];
  });
  return order;
}

class ObjectReader {
 public:
  ObjectReader(const FileBytes& bytes, const std::string& name, unsigned tables)
      : bytes_(bytes), name_(name), tables_(tables) {}

  Coff* read();

 private:
  // Copies `size` bytes at `position` (from the object's first byte). A
  // piece of zero bytes, or one that does not lie inside the file, is not
  // delivered.
  bool readAt(uint64_t position, void* bytes, uint64_t size) const;
  bool fits(uint64_t position, uint64_t size) const;
  const char* at(uint64_t position) const {
    return reinterpret_cast<const char*>(bytes_.data) + position;
  }
  void fail(const char* ending) const;

  bool readStrings(uint64_t position, Coff& coff);
  bool readSymbols(Coff& coff);
  uint64_t endOfSections(const std::vector<scnhdr>& headers) const;
  uint64_t headerStart(uint32_t index) const { return FILHSZ + uint64_t(opthdrSize_) + uint64_t(SCNHSZ) * index; }
  bool readHeader(uint32_t index, scnhdr& header);
  // Whether the section's bytes, line numbers and relocations lie in the
  // file (reported when not); nothing is taken in.
  bool checkSection(const scnhdr& header) const;
  void addSections(const std::vector<std::string>& names, const std::vector<scnhdr>& headers,
                   Coff& coff);
  void addSection(const std::string& name, const scnhdr& header, Coff& coff);
  void readLineNumbers(const scnhdr& h, const std::string& name, Coff& coff);
  void readRelocations(const scnhdr& h, const std::string& name, Coff& coff);

  const FileBytes& bytes_;
  const std::string& name_;
  const unsigned tables_;  // Coff::Tables to build
  bool oldFormat_ = false;
  uint16_t opthdrSize_ = 0;
  uint32_t stringOffset_ = 4;  // old format: where the next file name goes
};

bool ObjectReader::fits(uint64_t position, uint64_t size) const {
  return size != 0 && position <= bytes_.length && size <= bytes_.length - position;
}

bool ObjectReader::readAt(uint64_t position, void* bytes, uint64_t size) const {
  if (!fits(position, size)) return false;
  std::memcpy(bytes, at(position), size);
  return true;
}

void ObjectReader::fail(const char* ending) const {
  std::ostringstream text;
  text << "Coff file '" << name_ << ending;
  Error::report(Error::error, "Coff::make()", text, false);
}

// Strings run from offset 4 up to the first empty one. A last string
// without its NUL is not taken.
bool ObjectReader::readStrings(uint64_t position, Coff& coff) {
  uint32_t length = 0;
  if (!readAt(position, &length, 4)) {
    fail("' could not read string table length.");
    return false;
  }
  if (length < 4) {
    fail("' could not read string table.");
    return false;
  }
  if (length == 4) return true;  // a table without strings is well formed
  uint64_t textSize = length - 4;
  if (!fits(position + 4, textSize)) {
    fail("' could not read string table.");
    return false;
  }
  // Offsets only grow, so every string goes in at the end of the table.
  const char* text = at(position + 4);
  uint64_t from = 0;
  while (from < textSize) {
    const void* nul = std::memchr(text + from, '\0', textSize - from);
    if (!nul) break;
    const uint64_t end = static_cast<uint64_t>(static_cast<const char*>(nul) - text);
    if (end == from) break;
    coff.cStrings.emplace_hint(coff.cStrings.end(), static_cast<int32_t>(from + 4),
                               std::string(text + from, end - from));
    stringOffset_ = static_cast<uint32_t>(end + 1 + 4);
    from = end + 1;
  }
  return true;
}

bool ObjectReader::readSymbols(Coff& coff) {
  const uint32_t count = coff.cFileHdr.f_nsyms;
  if (count == 0) return true;
  uint64_t size = uint64_t(SYMESZ) * count;
  if (!fits(coff.cFileHdr.f_symptr, size)) {
    fail("' could not read symbol table.");
    return false;
  }
  // The old format's file names go to the string table, which the section
  // names share, so its symbols are always taken apart.
  if (!(tables_ & Coff::SYMBOLS) && !oldFormat_) return true;
  coff.cSymbols.resize(count);
  std::memcpy(coff.cSymbols.data(), at(coff.cFileHdr.f_symptr), size);
  coff.cAuxKinds.assign(count, AUX_NONE);
  std::vector<syment>& table = coff.cSymbols;
  for (uint64_t i = 0; i < count; ++i) {
    // A negative count cannot be skipped: the entries after it are read
    // as symbols of their own.
    int n = table[i].n_numaux;
    int kind = n > 0 ? hasAux(table[i]) : AUX_NONE;
    if (kind == AUX_NONE) continue;
    if (oldFormat_ && kind == AUX_FILE && i + 1 < count) {
      // The old format holds the file name in the aux entries themselves;
      // it moves to the string table, where every later reader looks.
      const char* start = reinterpret_cast<const char*>(&table[i + 1]);
      size_t room = (count - i - 1) * SYMESZ;
      std::string fileName(start, strnlen(start, room));
      coff.cStrings[static_cast<int32_t>(stringOffset_)] = fileName;
      table[i + 1].aux.x_file.x_offset = stringOffset_;
      table[i + 1].aux.x_file.x_incline = 0;
      stringOffset_ += static_cast<uint32_t>(fileName.size()) + 1;
    }
    if (i + n >= count) {
      // Aux entries that run past the table's end end it at their symbol.
      table.resize(i + 1);
      coff.cAuxKinds.resize(i + 1);
      break;
    }
    coff.cAuxKinds[i + 1] = kind;
    for (int k = 2; k <= n; ++k) coff.cAuxKinds[i + k] = AUX_FCN_CALLS;
    i += n;
  }
  return true;
}

// Where the regions that the section headers point at end: in a file
// without symbols, the string table follows them.
uint64_t ObjectReader::endOfSections(const std::vector<scnhdr>& headers) const {
  const uint64_t relSize = oldFormat_ ? GNU_RELSZ : RELSZ;
  const uint64_t lineSize = oldFormat_ ? GNU_LINESZ : LINESZ;
  uint64_t end = 0;
  for (const scnhdr& h : headers) {
    if (h.s_scnptr && hasFileData(h)) end = std::max(end, uint64_t(h.s_scnptr) + h.s_size);
    if (h.s_nreloc) end = std::max(end, h.s_relptr + relSize * h.s_nreloc);
    if (h.s_nlnno) end = std::max(end, h.s_lnnoptr + lineSize * h.s_nlnno);
  }
  return end;
}

bool ObjectReader::checkSection(const scnhdr& h) const {
  if (h.s_size == 0) return true;
  bool dataFits = h.s_scnptr == 0 || !hasFileData(h) ? h.s_size <= kMaxZeroFilledSection
                                                     : fits(h.s_scnptr, h.s_size);
  if (!dataFits) {
    fail("' could not read raw data.");
    return false;
  }
  const uint64_t lineSize = oldFormat_ ? GNU_LINESZ : LINESZ;
  if (h.s_nlnno && !fits(h.s_lnnoptr, lineSize * h.s_nlnno)) {
    fail("' could not read line numbers.");
    return false;
  }
  const uint64_t relocSize = oldFormat_ ? GNU_RELSZ : RELSZ;
  if (h.s_nreloc && !fits(h.s_relptr, relocSize * h.s_nreloc)) {
    fail("' could not read relocation info.");
    return false;
  }
  return true;
}

void ObjectReader::readLineNumbers(const scnhdr& h, const std::string& name, Coff& coff) {
  if (!oldFormat_) {
    LineNumbers& lines = entryAtEnd(coff.cLineNums, name);
    const size_t before = lines.size();
    lines.resize(before + h.s_nlnno);
    std::memcpy(&lines[before], at(h.s_lnnoptr), uint64_t(LINESZ) * h.s_nlnno);
    return;
  }
  // The section's list is made only when a record goes in: the old
  // format's function entries are not line numbers.
  LineNumbers* lines = nullptr;
  uint32_t function = 0;
  for (uint32_t j = 0; j < h.s_nlnno; ++j) {
    gnu_lineno old;
    std::memcpy(&old, at(h.s_lnnoptr + uint64_t(GNU_LINESZ) * j), GNU_LINESZ);
    if (old.l_lnno == 0) {
      function = old.l_symndx;  // the lines that follow belong to this function
      continue;
    }
    if (!lines) lines = &entryAtEnd(coff.cLineNums, name);
    lines->push_back(coff_lineno{0, old.l_lnno, old.l_paddr, LINENO_HASFCN, function});
  }
}

void ObjectReader::readRelocations(const scnhdr& h, const std::string& name, Coff& coff) {
  const uint64_t size = oldFormat_ ? GNU_RELSZ : RELSZ;
  std::list<reloc>& relocs = entryAtEnd(coff.cRelocs, name);
  for (uint32_t j = 0; j < h.s_nreloc; ++j) {
    const uint64_t position = h.s_relptr + size * j;
    reloc r{};
    if (oldFormat_) {
      // The old format's own relocation types are not used.
      gnu_reloc old;
      std::memcpy(&old, at(position), size);
      r = reloc{old.r_vaddr, old.r_symndx, 0, RELOCT_LOW};
    } else {
      std::memcpy(&r, at(position), size);
    }
    relocs.push_back(r);
  }
}

bool ObjectReader::readHeader(uint32_t index, scnhdr& header) {
  if (readAt(headerStart(index), &header, SCNHSZ)) return true;
  fail("' could not read section header.");
  return false;
}

// Sections that share a name (which only a damaged file has) meet in one
// entry: the last header and the last bytes stand, the line numbers and
// relocations of all of them follow one another.
void ObjectReader::addSection(const std::string& name, const scnhdr& h, Coff& coff) {
  entryAtEnd(coff.cScnHdr, name) = h;
  if (h.s_size == 0) return;
  Data& data = entryAtEnd(coff.cRawData, name);
  if (h.s_scnptr == 0 || !hasFileData(h))
    data = Data(h.s_size);
  else
    data = Data(h.s_size, at(h.s_scnptr));
  if (h.s_nlnno && (tables_ & Coff::LINE_NUMBERS)) readLineNumbers(h, name, coff);
  if (h.s_nreloc && (tables_ & Coff::RELOCATIONS)) readRelocations(h, name, coff);
}

// The tables keyed by section name are filled in name order, so that every
// entry goes in at the end of its table instead of being searched for.
void ObjectReader::addSections(const std::vector<std::string>& names,
                               const std::vector<scnhdr>& headers, Coff& coff) {
  for (size_t s = 0; s < names.size(); ++s)
    coff.cScnNum.emplace_hint(coff.cScnNum.end(), static_cast<int32_t>(s + 1), names[s]);
  for (uint32_t s : orderByName(names)) addSection(names[s], headers[s], coff);
}

Coff* ObjectReader::read() {
  auto coff = std::make_unique<Coff>();
  coff->cFileName = name_;
  filehdr& fh = coff->cFileHdr;
  if (!readAt(0, &fh, FILHSZ)) {
    fail("' could not read file header.");
    return nullptr;
  }
  if (fh.f_magic != COFF_MAGIC) {
    fail("' does not appear to be a valid COFF file.");
    return nullptr;
  }
  opthdrSize_ = fh.f_opthdr;
  if (fh.f_opthdr == OPTHDR_SIZE) {
    if (!readAt(FILHSZ, &coff->cOptHdr, OPTHDR_SIZE)) {
      fail("' could not read optional file header.");
      return nullptr;
    }
  } else {
    oldFormat_ = true;
    fail("' missing optional file header.");
  }

  // A file without symbols has its string table behind the regions its
  // section headers point at, so those headers are read first.
  // Headers are kept as they are read, so a damaged count allocates no
  // more of them than the file holds.
  std::vector<scnhdr> headers;
  uint64_t stringPosition = uint64_t(fh.f_symptr) + uint64_t(SYMESZ) * fh.f_nsyms;
  if (fh.f_nsyms == 0) {
    for (uint32_t s = 0; s < fh.f_nscns; ++s) {
      headers.emplace_back();
      if (!readHeader(s, headers.back())) return nullptr;
    }
    stringPosition = std::max(headerStart(fh.f_nscns), endOfSections(headers));
  }
  // A symbol table that runs past the end of the file is refused as such,
  // before the string table that would lie behind it is looked for.
  if (fh.f_nsyms != 0 && !fits(fh.f_symptr, uint64_t(SYMESZ) * fh.f_nsyms)) {
    fail("' could not read symbol table.");
    return nullptr;
  }
  if (!readStrings(stringPosition, *coff)) return nullptr;
  if (!readSymbols(*coff)) return nullptr;
  // Every section is checked, in file order, before any is taken in.
  std::vector<std::string> names;
  for (uint32_t s = 0; s < fh.f_nscns; ++s) {
    if (fh.f_nsyms != 0) {
      headers.emplace_back();
      if (!readHeader(s, headers.back())) return nullptr;
    }
    names.push_back(Coff::getName(headers[s], coff->cStrings));
    if (!checkSection(headers[s])) return nullptr;
  }
  addSections(names, headers, *coff);
  return coff.release();
}

}  // namespace

Coff* Coff::make(const FileBytes& bytes, const std::string& name, unsigned tables) {
  return ObjectReader(bytes, name, tables).read();
}

Coff* Coff::make(FILE* file, int32_t base, const std::string& name) {
  const std::string bytes = readToEnd(file, base);
  return make(FileBytes{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}, name);
}

Coff* Coff::make(const std::string& fileName, unsigned tables) {
  FILE* file = std::fopen(fileName.c_str(), "rb");
  if (!file) {
    std::ostringstream text;
    text << "Could not open Coff file '" << fileName << "' for reading.";
    Error::report(Error::error, "Coff::make()", text, false);
    return nullptr;
  }
  // A regular file is seen through a mapping: only the pages of the tables
  // asked for are read, and nothing is copied.
  platform::MappedFile mapping(file);
  if (mapping.mapped()) {
    std::fclose(file);
    return make(FileBytes{mapping.data(), mapping.size()}, fileName, tables);
  }
  const std::string bytes = readToEnd(file, 0);
  std::fclose(file);
  return make(FileBytes{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()},
              fileName, tables);
}
