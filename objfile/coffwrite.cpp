// Layout and writing of an object: the regions follow one another in the
// order file header, optional header, section headers, raw data, relocations,
// line numbers, symbol table, string table.
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "objfile/cofffile.h"
#include "objfile/debug.h"
#include "objfile/error.h"
#include "platform/clock.h"
#include "objfile/utmisc.h"
#include "platform/path.h"

namespace {

// Byte offset from the object's first byte and byte length of each region, in file order; all
// 32-bit, as the header fields that take them.
struct Layout {
  uint32_t secHdrStart, secHdrLength;
  uint32_t rawDataStart, rawDataLength;
  uint32_t relocStart, relocLength;
  uint32_t lineStart, lineLength;
  uint32_t symbolStart, symbolLength;
  uint32_t stringStart, stringLength;
  uint32_t fileLength;
};

// setw sets only a minimum width: 0x1a gives "0x001a" and 0x12345 keeps all five digits.
std::string hex4(uint32_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::setw(4) << std::setfill('0') << value;
  return text.str();
}

// Looks up without inserting, unlike operator[], so layout and writing never add sections to the
// model.
template <typename Map>
const typename Map::mapped_type* find(const Map& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

// The length counts its own four bytes plus each string and its NUL: "ab" and "cde" give 4 + 3 + 4
// = 11, and an empty table gives 4.
uint32_t stringTableLength(const StringTable& strings) {
  uint32_t length = 4;
  for (const auto& entry : strings) length += static_cast<uint32_t>(entry.second.size()) + 1;
  return length;
}

// The layout counts exactly what the writer writes: the sections that are
// numbered, each through its entries in the per-section maps.
Layout computeLayout(const Coff& coff) {
  Layout l{};
  // The full optional header is always counted, since write always writes it.
  l.secHdrStart = FILHSZ + OPTHDR_SIZE;
  // Only numbered sections get a header, so an entry in cScnHdr without a number takes no room.
  l.secHdrLength = SCNHSZ * static_cast<uint32_t>(coff.cScnNum.size());
  uint32_t relocs = 0, lines = 0;
  for (const auto& scn : coff.cScnNum) {
    const scnhdr* header = find(coff.cScnHdr, scn.second);
    const Data* data = find(coff.cRawData, scn.second);
    // A section's bytes take room unless its header says it has no file data; the raw data loop in
    // write makes the same test, so the lengths agree.
    if (data && !(header && !hasFileData(*header))) l.rawDataLength += data->size();
    if (auto list = find(coff.cRelocs, scn.second)) relocs += static_cast<uint32_t>(list->size());
    if (auto list = find(coff.cLineNums, scn.second)) lines += static_cast<uint32_t>(list->size());
  }
  // Each region starts where the one before it ends, with no padding, in the order write emits
  // them.
  l.rawDataStart = l.secHdrStart + l.secHdrLength;
  l.relocStart = l.rawDataStart + l.rawDataLength;
  l.relocLength = RELSZ * relocs;
  l.lineStart = l.relocStart + l.relocLength;
  l.lineLength = LINESZ * lines;
  l.symbolStart = l.lineStart + l.lineLength;
  // Aux slots are entries of cSymbols too, so each takes SYMESZ bytes.
  l.symbolLength = SYMESZ * static_cast<uint32_t>(coff.cSymbols.size());
  l.stringStart = l.symbolStart + l.symbolLength;
  l.stringLength = stringTableLength(coff.cStrings);
  l.fileLength = l.stringStart + l.stringLength;
  return l;
}

void traceLayout(const Layout& l) {
  std::cout << "secHdrStart=" << hex4(l.secHdrStart) << ", secHdrLength=" << hex4(l.secHdrLength)
            << '\n'
            << "rawDataStart=" << hex4(l.rawDataStart)
            << ", rawDataLength=" << hex4(l.rawDataLength) << '\n'
            << "relocStart=" << hex4(l.relocStart) << ", relocLength=" << hex4(l.relocLength)
            << '\n'
            << "lineStart=" << hex4(l.lineStart) << ", lineLength=" << hex4(l.lineLength) << '\n'
            << "symbolStart=" << hex4(l.symbolStart) << ", symbolLength=" << hex4(l.symbolLength)
            << '\n'
            << "stringStart=" << hex4(l.stringStart) << ", stringLength=" << hex4(l.stringLength)
            << '\n';
}

void reportWrite(const std::string& name, const char* ending) {
  std::ostringstream text;
  text << "Coff file '" << name << ending;
  Error::report(Error::error, "Coff::write()", text, false);
}

}  // namespace

// Gives the byte count that write produces from the current model, taken from the same layout.
uint32_t Coff::size() const {
  Layout l = computeLayout(*this);
  if (Debug("Coff::size")) {
    std::cout << "\nCoff::size\n";
    traceLayout(l);
    std::cout << "fileLength=" << hex4(l.fileLength) << '\n';
  }
  return l.fileLength;
}

// Sets the file header and each section header's sizes, counts and pointers from the layout; write
// does not call it, so it must run first for the headers to match the bytes that follow them.
void Coff::preWrite() {
  bool trace = static_cast<bool>(Debug("Coff::preWrite"));
  if (trace) std::cout << "\nCoff::preWrite\n";
  Layout l = computeLayout(*this);
  if (trace) traceLayout(l);

  cFileHdr.f_nscns = static_cast<uint16_t>(cScnNum.size());
  cFileHdr.f_timdat = static_cast<uint32_t>(platform::now());
  // A file without symbols gets a zero symbol pointer.
  cFileHdr.f_symptr = cSymbols.empty() ? 0 : l.symbolStart;
  cFileHdr.f_nsyms = static_cast<uint32_t>(cSymbols.size());

  // Running positions inside the raw data, relocation and line number regions, each advanced
  // section by section in number order.
  uint32_t raw = l.rawDataStart, rel = l.relocStart, line = l.lineStart;
  for (const auto& scn : cScnNum) {
    const std::string& name = scn.second;
    // operator[] inserts empty entries, so after this loop every numbered section has an entry in
    // each of these maps.
    scnhdr& h = cScnHdr[name];
    uint32_t size = cRawData[name].size();
    if (trace)
      std::cout << "scnNum=" << scn.first << ", secName=" << name << '\n'
                << "raw data: size=" << hex4(size) << ", ptr=" << hex4(raw) << '\n';
    h.s_size = size;
    bool onDisk = hasFileData(h);
    // The pointer stays zero for an empty section or one without file data, and only sections with
    // file data move the raw data position.
    h.s_scnptr = (size != 0 && onDisk) ? raw : 0;
    if (onDisk) raw += size;

    uint32_t n = static_cast<uint32_t>(cRelocs[name].size());
    if (trace) std::cout << "reloc: num=" << n << ", ptr=" << hex4(rel) << '\n';
    // The counts are stored in 16 bits; checkCounts refuses more than 65535 before anything is
    // written.
    h.s_nreloc = static_cast<uint16_t>(n);
    h.s_relptr = n ? rel : 0;
    rel += RELSZ * n;

    n = static_cast<uint32_t>(cLineNums[name].size());
    if (trace) std::cout << "line: num=" << n << ", ptr=" << hex4(line) << '\n';
    h.s_nlnno = static_cast<uint16_t>(n);
    h.s_lnnoptr = n ? line : 0;
    line += LINESZ * n;
  }
  // Runs after the loop because it reads the s_lnnoptr values just set.
  fixupAuxFcns();
  cFileHdr.f_magic = COFF_MAGIC;
  // The writer always writes the 16-byte optional header; a model read from
  // an old-format file would otherwise point its readers at the wrong place.
  cFileHdr.f_opthdr = OPTHDR_SIZE;
}

// Points each function's aux entry at the line number entries that carry the function's symbol
// index; each match overwrites x_lnnoptr, so the last match in the list is the one that remains.
void Coff::fixupAuxFcns() {
  // Steps over a symbol and its aux slots, and treats a negative aux count as zero.
  for (size_t i = 0; i < cSymbols.size(); i += 1 + (cSymbols[i].n_numaux > 0 ? cSymbols[i].n_numaux : 0)) {
    const syment& s = cSymbols[i];
    // The aux entry to be changed is the slot right after the symbol, so the symbol must not be
    // the table's last slot.
    if (hasAux(s) != AUX_FCN || i + 1 >= cSymbols.size()) continue;
    // A function outside every section has no line numbers to point at; the
    // lookups must not add a section to the model.
    auto number = cScnNum.find(s.n_scnum);
    if (number == cScnNum.end()) continue;
    const std::string& name = number->second;
    auto header = cScnHdr.find(name);
    auto lines = cLineNums.find(name);
    if (header == cScnHdr.end() || lines == cLineNums.end()) continue;
    aux_fcn& aux = cSymbols[i + 1].aux.x_fcn;
    uint32_t k = 0;
    for (const coff_lineno& entry : lines->second) {
      // k counts every entry of the list, matching or not: the third entry (k = 2) lies at
      // s_lnnoptr + 2 * LINESZ.
      if (hasFcnIndex(entry) && entry.l_fcnndx == i) {
        uint32_t position = header->second.s_lnnoptr + LINESZ * k;
        if (Debug("Coff::fixupAuxFcns"))
          std::cout << "Coff::fixupAuxFcns() - symbol '" << getName(s, cStrings)
                    << "' in section '" << name << "'  from " << hex4(aux.x_lnnoptr) << " to "
                    << hex4(position) << '\n';
        aux.x_lnnoptr = position;
      }
      ++k;
    }
  }
}

// Every limit is checked and each excess is reported before the result is returned, so one call
// lists them all.
bool Coff::checkCounts() const {
  bool ok = true;
  auto refuse = [&](const std::string& text) {
    Error::report(Error::error, "Coff::write()", "Coff file '" + cFileName + text, false);
    ok = false;
  };
  if (cScnNum.size() > size_t(MAX_SCNUM))
    refuse("' has more than " + std::to_string(MAX_SCNUM) + " sections.");
  for (const auto& scn : cScnNum) {
    auto relocs = cRelocs.find(scn.second);
    // Relocation and line number counts go into 16-bit header fields, so larger lists cannot be
    // described.
    if (relocs != cRelocs.end() && relocs->second.size() > 0xFFFF)
      refuse("', section '" + scn.second + "' has more than 65535 relocation entries.");
    auto lines = cLineNums.find(scn.second);
    if (lines != cLineNums.end() && lines->second.size() > 0xFFFF)
      refuse("', section '" + scn.second + "' has more than 65535 line-number entries.");
  }
  return ok;
}

// Writes the regions at offset in the order and sizes computeLayout gives, using the header fields
// that preWrite set.
bool Coff::write(FILE* file, int32_t offset) {
  if (!checkCounts()) return false;
  std::fseek(file, offset, SEEK_SET);
  // Each region is flushed before the next, so a failure is reported with
  // the region that the system refused.
  auto region = [&](const char* ending, auto&& writeAll) {
    if (writeAll() && std::fflush(file) == 0) return true;
    reportWrite(cFileName, ending);
    return false;
  };
  // A write counts only when every byte went out.
  auto put = [&](const void* bytes, size_t n) { return std::fwrite(bytes, 1, n, file) == n; };

  if (!region("' could not write file header.", [&] { return put(&cFileHdr, FILHSZ); }) ||
      !region("' could not write optional file header.", [&] { return put(&cOptHdr, OPTHDR_SIZE); }))
    return false;
  // A numbered section without a header gets a zero header, so that every later header stays in
  // its slot and the region keeps the length the layout counted.
  static const scnhdr kEmptyHeader{};
  if (!region("' could not write section header.", [&] {
        for (const auto& scn : cScnNum) {
          const scnhdr* h = find(cScnHdr, scn.second);
          if (!put(h ? h : &kEmptyHeader, SCNHSZ)) return false;
        }
        return true;
      }))
    return false;
  if (!region("' could not write raw data.", [&] {
        for (const auto& scn : cScnNum) {
          const scnhdr* h = find(cScnHdr, scn.second);
          const Data* data = find(cRawData, scn.second);
          // Same test as the layout's: bytes are written unless the header says the section has
          // none in the file.
          if (data && data->size() && !(h && !hasFileData(*h)) && !put(data->bytes(), data->size()))
            return false;
        }
        return true;
      }))
    return false;
  if (!region("' could not write reloc.", [&] {
        for (const auto& scn : cScnNum)
          if (auto list = find(cRelocs, scn.second))
            for (const reloc& r : *list)
              if (!put(&r, RELSZ)) return false;
        return true;
      }))
    return false;
  if (!region("' could not write lineinfo.", [&] {
        for (const auto& scn : cScnNum)
          if (auto list = find(cLineNums, scn.second))
            for (const coff_lineno& l : *list)
              if (!put(&l, LINESZ)) return false;
        return true;
      }))
    return false;
  // The whole table goes out in one block, aux slots included.
  if (!region("' could not write symbol.",
              [&] { return cSymbols.empty() || put(cSymbols.data(), SYMESZ * cSymbols.size()); }))
    return false;
  // Uses the same count as the layout, so the length field includes its own four bytes.
  uint32_t length = stringTableLength(cStrings);
  if (!region("' could not write string table length.", [&] { return put(&length, 4); }))
    return false;
  // Strings go out back to back in the order of their offsets, so each one lands at its key only
  // when the keys start at 4 and each follows the previous string's NUL.
  return region("' could not write string.", [&] {
    for (const auto& entry : cStrings)
      if (!put(entry.second.c_str(), entry.second.size() + 1)) return false;
    return true;
  });
}

bool Coff::write() {
  // "wb" truncates an existing file, so on failure a partial file would remain without the removal
  // below.
  FILE* file = std::fopen(cFileName.c_str(), "wb");
  if (!file) {
    std::ostringstream text;
    text << "Could not open Coff file '" << cFileName << "' for writing.";
    Error::report(Error::error, "Coff::write()", text, false);
    return false;
  }
  bool ok = write(file, 0);
  // A close failure is reported only when the write itself succeeded, so each failed write is
  // reported once.
  if (std::fclose(file) != 0 && ok) {
    reportWrite(cFileName, "' could not be closed.");
    ok = false;
  }
  // On any failure the file is handed to platform::removePartialOutput.
  if (!ok) platform::removePartialOutput(cFileName);
  return ok;
}
