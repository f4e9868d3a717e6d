// The conversion run, directory 0, the source-file table, the symbol tables
// and the line map.
#include "converters/cod/coff2cod.h"

#include <iostream>
#include <sstream>

#include "objfile/debug.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "objfile/version.h"
#include "platform/path.h"

namespace cod {

namespace {

// Source-file names longer than this do not fit a name record.
constexpr size_t kMaxSourceName = SourceName::MAX_LENGTH - 1;

std::string besideObject(const std::string& objectName, const char* extension) {
  platform::PathParts parts = platform::splitPath(objectName);
  return parts.dir + parts.base + extension;
}

void reportError(const std::string& origin, const std::string& text) {
  Error::report(Error::error, origin, text, false);
}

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
  cPageLength = pageLength;
  cLineCount = 0;

  // An output named like the input would destroy it.
  std::string input = platform::fullPath(coff.cFileName);
  for (const std::string& output :
       {codName(coff.cFileName), noListing ? std::string() : listName(coff.cFileName)}) {
    if (!output.empty() && platform::fullPath(output) == input) {
      reportError("Coff2Cod::transform()",
                  "Output file '" + output + "' would overwrite the input file.");
      return nullptr;
    }
  }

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
  Directory& dir = cDirectories[0];
  setFileName(codName(coff.cFileName));
  storeText(dir.VersionLen, dir.Version, 19, Version::coff2cod_short());
  storeText(dir.NoticeLen, dir.Notice, 63, Version::notice());
  storeText(dir.ProcessorLen, dir.Processor, 8, getDvsProcName(convertDvsProcType(typeCode)));
  return true;
}

bool Coff2Cod::createSourceFileInfo(const Coff& coff) {
  for (size_t i = 0; i < coff.cSymbols.size(); i = nextPrimary(coff, i)) {
    const syment& entry = coff.cSymbols[i];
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
    cFileNumbers[static_cast<int32_t>(i)] = static_cast<int32_t>(cSourceNames.size());
    cSourceNames.emplace_back(name);
  }
  return true;
}

void Coff2Cod::createSymbolTables(const Coff& coff) {
  for (size_t i = 0; i < coff.cSymbols.size(); i = nextPrimary(coff, i)) {
    const syment& entry = coff.cSymbols[i];
    bool wanted = entry.n_sclass == C_EXT || entry.n_sclass == C_STAT || entry.n_sclass == C_LABEL;
    if (!wanted || entry.n_scnum <= 0) continue;

    Coff::ScnType kind = Coff::SCN_UNKNOWN;
    auto number = coff.cScnNum.find(entry.n_scnum);
    if (number != coff.cScnNum.end()) {
      auto header = coff.cScnHdr.find(number->second);
      if (header != coff.cScnHdr.end()) kind = Coff::getScnType(header->second);
    }
    SymbolTypes type = kind == Coff::SCN_CODE || kind == Coff::SCN_ROMDATA ? SymbolTypes::address
                                                                           : SymbolTypes::constant;
    std::string name = Coff::getName(entry, coff.cStrings);

    Symbol symbol;
    storeText(symbol.NameLen, symbol.Name, Symbol::MAX_LENGTH, name);
    symbol.SymbolType = static_cast<uint8_t>(type);
    symbol.SymbolValue = static_cast<int16_t>(entry.n_value);
    LongSymbol longSymbol;
    longSymbol.NameLen = static_cast<int8_t>(name.size());
    longSymbol.Name = name;
    longSymbol.Type = static_cast<int16_t>(type);
    longSymbol.Value = static_cast<int32_t>(entry.n_value);

    cShortSymbols.push_back(symbol);
    cLongSymbols.push_back(longSymbol);
  }
}

void Coff2Cod::buildLineMap(const Coff& coff) {
  for (const auto& section : coff.cScnHdr) {
    if (Coff::getScnType(section.second) != Coff::SCN_CODE) continue;
    auto lines = coff.cLineNums.find(section.first);
    if (lines == coff.cLineNums.end()) continue;
    for (const coff_lineno& entry : lines->second) cLine.add(section.first, entry);
  }
  cLine.sort();

  if (Debug("Coff2Cod::buildLineMap")) {
    std::cout << "Coff2Cod::buildLineMap() - Dumping contents of cLine: " << std::endl;
    for (const LstLine& entry : cLine.entries())
      std::cout << "   srcndx=" << entry.file() << ",  linenum=" << entry.line()
                << ",  paddr=" << entry.lineno.l_paddr << ",  secName=" << entry.secName
                << std::endl;
  }
}

Coff2Cod::Device Coff2Cod::deviceOf(const Coff& coff) {
  Device device;
  device.id = convertDvsProcType(static_cast<uint16_t>(coff.cOptHdr.proc_type));
  device.instSet = getInstSet(device.id);
  device.bytesPerAddress = (getRomWidth(device.id) + 7) / 8;
  return device;
}

}  // namespace cod
