/*
 * Builds the whole map file text in memory and writes it once at the end. Output sections are
 * split into program and data memory by their type, sorted by address, and shown as a section
 * table followed by the program-memory usage block. Symbols from the output symbol table are then
 * split the same way and printed twice, sorted first by name and then by address. Program rows
 * always precede data rows. When the "MapFile::write" trace channel is on, each sorted list is
 * also echoed to standard output.
 */
#include "linker/mapfile.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

#include "LanguageToolShared/mgproc.h"
#include "linker/maptext.h"
#include "linker/symwalk.h"
#include "objfile/debug.h"
#include "objfile/version.h"
#include "platform/assert.h"

std::string MapFile::strType(Coff::ScnType type) {
  static const char* const names[] = {"unknown", "code", "idata", "udata", "romdata", "actrec"};
  // Any type outside 0..5 prints as an empty string; for example, type 5 prints as "actrec".
  return type >= 0 && type <= 5 ? names[type] : "";
}

std::string MapFile::strLocation(SectionInfo::Location location) {
  // Any other value fails the assertion; past it, anything that is not progMem prints as "data".
  TC_ASSERT(location == SectionInfo::progMem || location == SectionInfo::dataMem);
  return location == SectionInfo::progMem ? "program" : "data";
}

std::string MapFile::strStorageClass(SymbolInfo::StorageClass storageClass) {
  return storageClass == SymbolInfo::ext ? "extern" : storageClass == SymbolInfo::stat ? "static" : "";
}

std::string MapFile::strKind(SymbolInfo::Kind kind) {
  return kind == SymbolInfo::function ? "function" : kind == SymbolInfo::variable ? "variable" : "";
}

namespace {

SectionInfo::Location locationOf(Coff::ScnType type) {
  // Initialized, uninitialized and activation-record sections count as data memory; code, romdata
  // and any unknown type count as program memory.
  return type == Coff::SCN_IDATA || type == Coff::SCN_UDATA || type == Coff::SCN_ACTREC
             ? SectionInfo::dataMem
             : SectionInfo::progMem;
}

// Every address and size: at least six digits, more when the value needs them.
std::string hex(uint64_t value) { return maptext::hex(value, 3); }

template <typename Row>
void trace(const std::vector<Row>& program, const std::vector<Row>& data) {
  // The channel is tested on each call, so every sorted list is echoed only while tracing is on.
  if (!Debug("MapFile::write")) return;
  for (const auto* rows : {&program, &data})
    for (const auto& row : *rows) {
      row.print(std::cout);
      std::cout << std::endl;
    }
}

// The file-name part of an activation record's name, which begins with the
// path of its object file.
std::string shownName(const SectionInfo& section) {
  // Only data-memory activation records are shortened: a name such as "build/x/foo" shows as
  // "foo", and a name without a slash is shown whole.
  if (section.cLocation != SectionInfo::dataMem || section.cType != Coff::SCN_ACTREC)
    return section.cName;
  std::size_t slash = section.cName.rfind('/');
  return slash == std::string::npos ? section.cName : section.cName.substr(slash + 1);
}

void sectionTable(std::ostream& os, const std::vector<SectionInfo>& program,
                  const std::vector<SectionInfo>& data) {
  os << '\n' << std::string(33, ' ') << "Section Info\n";
  maptext::row(os, {{25, "Section"}, {10, "Type"}, {10, "Address"}, {10, "Location"},
                    {10, "Size(Bytes)"}});
  std::string line = "---------";
  maptext::row(os, {{25, line}, {10, line}, {10, line}, {10, line}, {10, line}});
  // The row widths mirror the header, so the columns line up; a longer text is written whole and
  // pushes the later columns right.
  for (const auto* rows : {&program, &data})
    for (const auto& s : *rows)
      maptext::row(os, {{25, shownName(s)}, {10, MapFile::strType(s.cType)}, {10, hex(s.cAddress)},
                        {10, MapFile::strLocation(s.cLocation)}, {10, hex(s.cSize)}});
  os << "\n\n";
}

void usageBlock(std::ostream& os, const std::vector<SectionInfo>& program, uint16_t bytesPerLoc,
                uint64_t progMemSize) {
  // Each text is right-aligned in 10 columns after a 26-blank indent; a longer text is not cut.
  auto rowAt = [&](const std::string& a, const std::string& b) {
    os << std::string(26, ' ') << std::string(a.size() < 10 ? 10 - a.size() : 0, ' ') << a << "  "
       << std::string(b.size() < 10 ? 10 - b.size() : 0, ' ') << b << "      \n";
  };
  os << '\n' << std::string(30, ' ') << "Program Memory Usage \n";
  rowAt("Start", "End");
  rowAt("---------", "---------");
  // `used` counts the locations of every section, including those merged into a shown range;
  // `pending` marks an open Start–End range that is not yet printed.
  uint64_t used = 0;
  bool pending = false;
  uint64_t start = 0, end = 0;
  for (const auto& s : program) {
    // Counted in full: a section of 65,536 locations or more is not cut.
    uint64_t count = s.cSize / bytesPerLoc + (s.cSize % bytesPerLoc ? 1 : 0);
    used += count;
    // An empty section neither starts nor extends a range, though its zero is still added.
    if (count == 0) continue;
    // The sections arrive sorted by address. For example, a range ending at 0x10F is extended by a
    // section at 0x110, while a section at 0x120 prints 0x100–0x10F and opens a new range.
    if (pending && end + 1 == s.cAddress) {
      end += count;
      continue;
    }
    if (pending) rowAt(hex(start), hex(end));
    pending = true;
    start = s.cAddress;
    end = start + count - 1;
  }
  // The range still open after the loop is printed here.
  if (pending) rowAt(hex(start), hex(end));
  // The percentage is floored, so 300 of 1024 gives 29%. It is 100 when the capacity is zero or
  // fully used.
  uint64_t percent = progMemSize == 0 || used >= progMemSize ? 100 : used * 100 / progMemSize;
  os << std::string(12, ' ') << used << " out of " << progMemSize
     << " program addresses used, program memory utilization is " << percent << "%\n";
  os << "\n\n";
}

void symbolTable(std::ostream& os, const char* title, const std::vector<SymbolInfo>& program,
                 const std::vector<SymbolInfo>& data) {
  os << '\n' << std::string(30, ' ') << title << '\n';
  // The File column has a negative width, so it is left-aligned in 25 columns.
  maptext::row(os, {{25, "Name"}, {10, "Address"}, {10, "Location"}, {10, "Storage"}, {-25, "File"}});
  std::string line = "---------";
  maptext::row(os, {{25, line}, {10, line}, {10, line}, {10, line}, {-25, line}});
  for (const auto* rows : {&program, &data})
    for (const auto& s : *rows)
      maptext::row(os, {{25, s.cName}, {10, hex(s.cAddress)}, {10, MapFile::strLocation(s.cLocation)},
                        {10, MapFile::strStorageClass(s.cStorageClass)}, {-25, s.cFile}});
  os << "\n\n";
}

void collectSymbols(const Coff& output, std::vector<SymbolInfo>& program,
                    std::vector<SymbolInfo>& data) {
  // The names of .file entries form a stack that each .eof pops, so every symbol is tagged with
  // the innermost open file. A .file name comes from its first aux entry, or is empty when it has
  // none.
  std::vector<std::string> files;
  const auto& symbols = output.cSymbols;
  forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t aux) {
    std::string name = Coff::getName(symbol, output.cStrings);
    if (name == ".file")
      files.push_back(aux > 0 ? Coff::getName(symbols[i + 1].aux.x_file, output.cStrings) : "");
    else if (name == ".eof" && !files.empty())
      files.pop_back();
    // Only external, static and label symbols are listed; a label is shown with "static" storage
    // because anything but C_EXT maps to stat.
    bool listed = symbol.n_sclass == C_EXT || symbol.n_sclass == C_STAT ||
                  symbol.n_sclass == C_LABEL;
    auto number = output.cScnNum.find(symbol.n_scnum);
    // Section numbers of zero or less, and numbers with no section name or header, leave the
    // symbol out of both tables.
    if (symbol.n_scnum <= 0 || !listed || number == output.cScnNum.end()) return true;
    auto header = output.cScnHdr.find(number->second);
    if (header == output.cScnHdr.end()) return true;
    // The location is derived from the symbol's section type, so it matches that section's row in
    // the section table.
    SectionInfo::Location location = locationOf(Coff::getScnType(header->second));
    SymbolInfo row(name, symbol.n_value, location,
                   symbol.n_sclass == C_EXT ? SymbolInfo::ext : SymbolInfo::stat,
                   isFcn(symbol) ? SymbolInfo::function : SymbolInfo::variable,
                   files.empty() ? "" : files.back());
    (location == SectionInfo::progMem ? program : data).push_back(row);
    return true;
  });
}

}  // namespace

bool MapFile::write(const std::string& name, Coff& output, uint64_t progMemSize) {
  // Bytes per program location come from the ROM width in bits, rounded up: 16 or 12 bits give 2,
  // and 8 bits give 1.
  uint16_t bytesPerLoc =
      uint16_t((getRomWidth(convertDvsProcType(uint16_t(output.cOptHdr.proc_type))) + 7) / 8);
  std::ostringstream os;
  os << Version::linker() << "\nLinker Map File - Created " << maptext::creationTime();

  std::vector<SectionInfo> programSections, dataSections;
  for (const auto& number : output.cScnNum) {
    auto header = output.cScnHdr.find(number.second);
    // A section number whose name has no header is left out of the map.
    if (header == output.cScnHdr.end()) continue;
    const scnhdr& h = header->second;
    Coff::ScnType type = Coff::getScnType(h);
    SectionInfo row(number.second, h.s_paddr, h.s_size, locationOf(type), type, Coff::isAbs(h),
                    Coff::isShared(h), Coff::isAccess(h));
    (row.cLocation == SectionInfo::progMem ? programSections : dataSections).push_back(row);
  }
  for (auto* rows : {&programSections, &dataSections})
    std::stable_sort(rows->begin(), rows->end(), sectioninfo_address_less);
  trace(programSections, dataSections);
  sectionTable(os, programSections, dataSections);
  usageBlock(os, programSections, bytesPerLoc, progMemSize);

  std::vector<SymbolInfo> programSymbols, dataSymbols;
  collectSymbols(output, programSymbols, dataSymbols);
  for (auto* rows : {&programSymbols, &dataSymbols})
    std::stable_sort(rows->begin(), rows->end(), symbolinfo_name_less);
  trace(programSymbols, dataSymbols);
  symbolTable(os, "Symbols - Sorted by Name", programSymbols, dataSymbols);
  // This sort is stable and runs over the name-sorted lists, so symbols at the same address stay
  // in name order.
  for (auto* rows : {&programSymbols, &dataSymbols})
    std::stable_sort(rows->begin(), rows->end(), symbolinfo_address_less);
  trace(programSymbols, dataSymbols);
  symbolTable(os, "Symbols - Sorted by Address", programSymbols, dataSymbols);

  // The result is writeFile's; any failure is reported there, under the origin "MapFile::write()".
  return maptext::writeFile(name, os.str(), "MapFile::write()");
}
