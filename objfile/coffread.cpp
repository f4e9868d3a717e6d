// Reading one object from a file, current or old format. The file is read
// into memory in one piece and taken apart there. Every count, size and
// position read from it is checked against its length before anything is
// copied or allocated for it, so a damaged file is refused with one of the
// read errors and nothing outside its bytes is touched.
#include <cstring>
#include <memory>
#include <sstream>

#include "objfile/cofffile.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"

namespace {

// A section without bytes in the file is given zeros. Such sections hold
// data memory, whose addresses have at most 16 bits in every family this
// toolchain targets, so a larger one can only come from a damaged header
// and is refused rather than allocated.
constexpr uint32_t kMaxZeroFilledSection = 0x10000;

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
  bool readSection(int32_t number, const scnhdr& header, Coff& coff);
  bool readLineNumbers(const scnhdr& h, const std::string& name, Coff& coff);
  bool readRelocations(const scnhdr& h, const std::string& name, Coff& coff);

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
  const std::string text(at(position + 4), textSize);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\0', at);
    if (end == at || end == std::string::npos) break;
    coff.cStrings[static_cast<int32_t>(at + 4)] = text.substr(at, end - at);
    stringOffset_ = static_cast<uint32_t>(end + 1 + 4);
    at = end + 1;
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
  std::vector<syment> table(count);
  if (!readAt(coff.cFileHdr.f_symptr, table.data(), size)) {
    fail("' could not read symbol table.");
    return false;
  }
  coff.cSymbols.reserve(count);
  coff.cAuxKinds.reserve(count);
  for (uint64_t i = 0; i < count; ++i) {
    coff.cSymbols.push_back(table[i]);
    coff.cAuxKinds.push_back(AUX_NONE);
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
    if (i + n < count) {
      for (int k = 1; k <= n; ++k) {
        coff.cSymbols.push_back(table[i + k]);
        coff.cAuxKinds.push_back(k == 1 ? kind : AUX_FCN_CALLS);
      }
    }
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

bool ObjectReader::readLineNumbers(const scnhdr& h, const std::string& name, Coff& coff) {
  const uint64_t size = oldFormat_ ? GNU_LINESZ : LINESZ;
  if (!fits(h.s_lnnoptr, size * h.s_nlnno)) {
    fail("' could not read line numbers.");
    return false;
  }
  if (!(tables_ & Coff::LINE_NUMBERS)) return true;
  // The section's list is looked up once, and only when a record goes in.
  LineNumbers* lines = nullptr;
  auto append = [&](const coff_lineno& line) {
    if (!lines) {
      lines = &coff.cLineNums[name];
      lines->reserve(lines->size() + h.s_nlnno);
    }
    lines->push_back(line);
  };
  uint32_t function = 0;
  for (uint32_t j = 0; j < h.s_nlnno; ++j) {
    const uint64_t position = h.s_lnnoptr + size * j;
    if (!oldFormat_) {
      coff_lineno line;
      std::memcpy(&line, at(position), size);
      append(line);
      continue;
    }
    gnu_lineno old;
    std::memcpy(&old, at(position), size);
    if (old.l_lnno == 0) {
      function = old.l_symndx;  // the lines that follow belong to this function
      continue;
    }
    append(coff_lineno{0, old.l_lnno, old.l_paddr, LINENO_HASFCN, function});
  }
  return true;
}

bool ObjectReader::readRelocations(const scnhdr& h, const std::string& name, Coff& coff) {
  const uint64_t size = oldFormat_ ? GNU_RELSZ : RELSZ;
  if (!fits(h.s_relptr, size * h.s_nreloc)) {
    fail("' could not read relocation info.");
    return false;
  }
  if (!(tables_ & Coff::RELOCATIONS)) return true;
  std::list<reloc>& relocs = coff.cRelocs[name];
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
  return true;
}

bool ObjectReader::readHeader(uint32_t index, scnhdr& header) {
  if (readAt(headerStart(index), &header, SCNHSZ)) return true;
  fail("' could not read section header.");
  return false;
}

bool ObjectReader::readSection(int32_t number, const scnhdr& h, Coff& coff) {
  std::string name = Coff::getName(h, coff.cStrings);
  coff.cScnHdr[name] = h;
  coff.cScnNum.emplace_hint(coff.cScnNum.end(), number, name);  // numbers come in order
  if (h.s_size == 0) return true;
  if (h.s_scnptr == 0 || !hasFileData(h)) {
    if (h.s_size > kMaxZeroFilledSection) {
      fail("' could not read raw data.");
      return false;
    }
    coff.cRawData[name] = Data(h.s_size);
  } else {
    if (!fits(h.s_scnptr, h.s_size)) {
      fail("' could not read raw data.");
      return false;
    }
    coff.cRawData[name] = Data(h.s_size, at(h.s_scnptr));
  }
  if (h.s_nlnno && !readLineNumbers(h, name, coff)) return false;
  if (h.s_nreloc && !readRelocations(h, name, coff)) return false;
  return true;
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
  for (uint32_t s = 0; s < fh.f_nscns; ++s) {
    if (fh.f_nsyms != 0) {
      headers.emplace_back();
      if (!readHeader(s, headers.back())) return nullptr;
    }
    if (!readSection(static_cast<int32_t>(s + 1), headers[s], *coff)) return nullptr;
  }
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
  const std::string bytes = readToEnd(file, 0);
  std::fclose(file);
  Coff* coff = make(FileBytes{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()},
                    fileName, tables);
  return coff;
}
