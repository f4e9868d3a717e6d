// The conversion run, directory 0, the source-file table, the symbol tables
// and the line map.
#include "converters/cod/coff2cod.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "objfile/debug.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "objfile/version.h"
#include "platform/path.h"

namespace cod {

namespace {

// Source-file names longer than this do not fit a name record.
constexpr size_t kMaxSourceName = SourceName::MAX_LENGTH - 1;

// Joins the object name's directory and base with the given extension, so both outputs sit in the
// object file's directory under its base name.
std::string besideObject(const std::string& objectName, const char* extension) {
  platform::PathParts parts = platform::splitPath(objectName);
  return parts.dir + parts.base + extension;
}

void reportError(const std::string& origin, const std::string& text) {
  Error::report(Error::error, origin, text, false);
}

// A primary entry is followed by n_numaux aux slots. Reading the count as uint8_t keeps it in
// 0..255, so the index always moves forward. For example, index 10 with one aux slot gives 12.
size_t nextPrimary(const Coff& coff, size_t index) {
  return index + 1 + static_cast<uint8_t>(coff.cSymbols[index].n_numaux);
}

}  // namespace

std::string Coff2Cod::codName(const std::string& objectName) {
  return besideObject(objectName, ".cod");
}

std::string Coff2Cod::listName(const std::string& objectName) {
  return besideObject(objectName, ".lst");
}

Cod* Coff2Cod::transform(const Coff& coff, int32_t pageLength, bool noListing) {
  // The line count starts again at zero for each run, so a converter object can be reused.
  cPageLength = pageLength;
  cLineCount = 0;

  // An output named like the input would destroy it.
  std::string input = platform::fullPath(coff.cFileName);
  for (const std::string& output :
       {codName(coff.cFileName), noListing ? std::string() : listName(coff.cFileName)}) {
    // Comparing full paths catches a relative and an absolute name for the same file. An empty
    // name stands for the listing that noListing leaves out.
    if (!output.empty() && platform::fullPath(output) == input) {
      reportError("Coff2Cod::transform()",
                  "Output file '" + output + "' would overwrite the input file.");
      return nullptr;
    }
  }

  // Each step that returns false has already reported why, so the run just returns null. The
  // symbol tables step cannot fail.
  buildLineMap(coff);
  if (!createDirectory(coff)) return nullptr;
  if (!createRawDataAndMemoryMap(coff)) return nullptr;
  if (!createSourceFileInfo(coff)) return nullptr;
  createSymbolTables(coff);
  if (!noListing && !createListFile(coff)) return nullptr;
  return this;
}

bool Coff2Cod::createDirectory(const Coff& coff) {
  uint16_t typeCode = static_cast<uint16_t>(coff.cOptHdr.proc_type);
  if (!isDvsProcTypeSupported(typeCode)) {
    reportError("Coff2Cod::createDirectory()", "Coff file '" + coff.cFileName +
                                                   "' is made for an unknown processor type " +
                                                   hexPrint(typeCode, 2) + ".");
    return false;
  }
  cDirectories.emplace_back();
  // Holds directory 0, the last one added, which gets the version, notice and processor name, each
  // cut to the length passed to storeText.
  Directory& dir = cDirectories[0];
  setFileName(codName(coff.cFileName));
  storeText(dir.VersionLen, dir.Version, 19, Version::coff2cod_short());
  storeText(dir.NoticeLen, dir.Notice, 63, Version::notice());
  storeText(dir.ProcessorLen, dir.Processor, 8, getDvsProcName(convertDvsProcType(typeCode)));
  return true;
}

bool Coff2Cod::createSourceFileInfo(const Coff& coff) {
  // Only primary entries are visited. Aux slots are jumped over, so their bytes are never read as
  // names or classes.
  for (size_t i = 0; i < coff.cSymbols.size(); i = nextPrimary(coff, i)) {
    const syment& entry = coff.cSymbols[i];
    // Skips entries that are not files, have no aux slot, or whose aux slot would lie past the end
    // of the table.
    if (entry.n_sclass != C_FILE || entry.n_numaux < 1 || i + 1 >= coff.cSymbols.size()) continue;
    const aux_file& aux = coff.cSymbols[i + 1].aux.x_file;
    if (aux.x_flags & 1) continue;
    std::string name = Coff::getName(aux, coff.cStrings);
    if (name.size() > kMaxSourceName) {
      std::ostringstream message;
      message << "Source file '" << name << "' name exceeds file format maximum of "
              << kMaxSourceName << " characters.";
      Error::report(Error::error, "Coff2Cod::createSourceFileInfo()", message, false);
      return false;
    }
    // Maps the symbol index of the ".file" entry to its position among the source names. For
    // example, the third file accepted, at symbol 40, maps 40 to 2.
    cFileNumbers[static_cast<int32_t>(i)] = static_cast<int32_t>(cSourceNames.size());
    cSourceNames.emplace_back(name);
  }
  return true;
}

void Coff2Cod::createSymbolTables(const Coff& coff) {
  // The kind of every section that a symbol can name, by number, worked
  // out once for all its symbols.
  std::unordered_map<std::string_view, Coff::ScnType> kindByName;
  kindByName.reserve(coff.cScnHdr.size());
  for (const auto& header : coff.cScnHdr)
    kindByName.emplace(header.first, Coff::getScnType(header.second));
  // cScnNum's last key is taken as the highest section number. The vector is capped at INT16_MAX +
  // 1 slots, and out-of-range numbers are skipped below.
  const int32_t highest = coff.cScnNum.empty() ? 0 : coff.cScnNum.rbegin()->first;
  std::vector<Coff::ScnType> kinds(static_cast<size_t>(std::clamp(highest, 0, INT16_MAX)) + 1,
                                   Coff::SCN_UNKNOWN);
  for (const auto& number : coff.cScnNum) {
    if (number.first < 0 || number.first > INT16_MAX) continue;
    auto kind = kindByName.find(number.second);
    // A number whose name has no header keeps SCN_UNKNOWN, and its symbols become constants.
    if (kind != kindByName.end()) kinds[number.first] = kind->second;
  }
  for (size_t i = 0; i < coff.cSymbols.size(); i = nextPrimary(coff, i)) {
    const syment& entry = coff.cSymbols[i];
    bool wanted = entry.n_sclass == C_EXT || entry.n_sclass == C_STAT || entry.n_sclass == C_LABEL;
    // Only external, static and label symbols of a real section are kept. In COFF, numbers of zero
    // or below mean undefined, absolute or debug.
    if (!wanted || entry.n_scnum <= 0) continue;

    Coff::ScnType kind =
        static_cast<size_t>(entry.n_scnum) < kinds.size() ? kinds[entry.n_scnum] : Coff::SCN_UNKNOWN;
    SymbolTypes type = kind == Coff::SCN_CODE || kind == Coff::SCN_ROMDATA ? SymbolTypes::address
                                                                           : SymbolTypes::constant;
    std::string name = Coff::getName(entry, coff.cStrings);

    Symbol symbol;
    storeText(symbol.NameLen, symbol.Name, Symbol::MAX_LENGTH, name);
    symbol.SymbolType = static_cast<uint8_t>(type);
    // The short record keeps only the low 16 bits, so 0x12345 becomes 0x2345. The long record
    // keeps all 32 bits.
    symbol.SymbolValue = static_cast<int16_t>(entry.n_value);
    LongSymbol longSymbol;
    longSymbol.NameLen = static_cast<int8_t>(name.size());
    longSymbol.Name = name;
    longSymbol.Type = static_cast<int16_t>(type);
    longSymbol.Value = static_cast<int32_t>(entry.n_value);

    // The short and long tables are appended together, so their entries stay in the same order.
    cShortSymbols.push_back(symbol);
    cLongSymbols.push_back(longSymbol);
  }
}

// The tables keyed by section name share their order, so the lines and
// bytes of each section are found walking beside the headers.
void Coff2Cod::buildLineMap(const Coff& coff) {
  size_t total = 0;
  for (const auto& lines : coff.cLineNums) total += lines.second.size();
  cLine.reserve(total);
  auto lines = coff.cLineNums.begin();
  auto data = coff.cRawData.begin();
  // The line and data maps are ordered by name like the headers. Each iterator is moved past
  // smaller names, so all three are walked once together.
  for (const auto& section : coff.cScnHdr) {
    const std::string& name = section.first;
    while (lines != coff.cLineNums.end() && lines->first < name) ++lines;
    while (data != coff.cRawData.end() && data->first < name) ++data;
    if (Coff::getScnType(section.second) != Coff::SCN_CODE) continue;
    // Only code sections that have line numbers enter the map.
    if (lines == coff.cLineNums.end() || lines->first != name) continue;
    CodeSection code;
    code.name = name;
    code.start = section.second.s_paddr;
    if (data != coff.cRawData.end() && data->first == name) {
      code.size = data->second.size();
      // Without raw data, or with empty data, size stays 0 and bytes stays null.
      code.bytes = code.size ? data->second.bytes() : nullptr;
    }
    // This is the section's position in cCodeSections. Each LstLine stores it so that sectionName
    // can find the section again.
    const auto number = static_cast<uint32_t>(cCodeSections.size());
    cCodeSections.push_back(code);
    for (const coff_lineno& entry : lines->second) cLine.add(number, entry);
  }
  // Entries arrive grouped by section. find() needs them ordered by file and line, so the sort
  // must come after the last add.
  cLine.sort();

  if (Debug("Coff2Cod::buildLineMap")) {
    std::cout << "Coff2Cod::buildLineMap() - Dumping contents of cLine: " << std::endl;
    for (const LstLine& entry : cLine.entries())
      std::cout << "   srcndx=" << entry.file() << ",  linenum=" << entry.line()
                << ",  paddr=" << entry.lineno.l_paddr << ",  secName=" << sectionName(entry)
                << std::endl;
  }
}

Coff2Cod::Device Coff2Cod::deviceOf(const Coff& coff) {
  Device device;
  device.id = convertDvsProcType(static_cast<uint16_t>(coff.cOptHdr.proc_type));
  device.instSet = getInstSet(device.id);
  // Rounds the ROM width in bits up to whole bytes. For example, 14 bits gives (14 + 7) / 8 = 2,
  // and 8 bits gives 1.
  device.bytesPerAddress = (getRomWidth(device.id) + 7) / 8;
  return device;
}

}  // namespace cod
