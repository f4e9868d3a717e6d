// The listing: every source file that the object names, line by line, with
// the code each line produced and its disassembly. Every row and banner line
// also adds one record to the COD line table.
#include <cstdio>
#include <iostream>
#include <sstream>

#include "LanguageToolShared/mginst.h"
#include "converters/cod/coff2cod.h"
#include "converters/cod/runoutputs.h"
#include "objfile/debug.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "objfile/version.h"
#include "platform/clock.h"

namespace cod {

namespace {

constexpr uint8_t kFirstCodeRow = 0x80;
constexpr uint8_t kFurtherCodeRow = 0x00;
constexpr uint8_t kLineWithoutCode = 0x90;
constexpr uint8_t kBannerLine = 0x02;

// File numbers are stored in a signed byte.
constexpr size_t kMaxListedFiles = 128;

const char kColumnHeader[] =
    "Address  Value    Disassembly              Source                                       "
    "                                    File\n";
const char kDashLine[] =
    "-------  -------  -----------------------  ---------------------------------------------"
    "----------------------------------  -----\n";

std::string padRight(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string zeroHex(uint32_t value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*lx", digits, static_cast<unsigned long>(value));
  return buffer;
}

// One listing row: address, value, disassembly, source text and file name.
std::string formatRow(const std::string& address, const std::string& value,
                      const std::string& disassembly, const std::string& source,
                      const std::string& file) {
  return padRight(address, 6) + "   " + padRight(value, 6) + "   " + padRight(disassembly, 24) +
         " " + padRight(source, 80) + " " + file + "\n";
}

std::string nameAt(const Coff& coff, uint32_t index) {
  return Coff::getName(coff.cSymbols[index], coff.cStrings);
}

bool isPrimary(const Coff& coff, uint32_t index) { return coff.cAuxKinds[index] == 0; }

// Whether a ".file" entry has its aux entry behind it, and whether that
// entry hides the file from the listing.
bool hasFileAux(const Coff& coff, uint32_t index) {
  return coff.cSymbols[index].n_numaux >= 1 && coff.cAuxKinds[index + 1] != 0;
}
bool isHiddenFile(const Coff& coff, uint32_t index) {
  return !hasFileAux(coff, index) || (coff.cSymbols[index + 1].aux.x_file.x_flags & 1) != 0;
}

// Reads one source line without its line end; false at the end of the file.
bool readLine(FILE* file, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::getc(file)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

}  // namespace

// Scans of the symbol table. They stop one slot before the end, so that a
// ".file" entry's aux slot is always inside the table.

bool Coff2Cod::getNextFileIndex(const Coff& coff, uint32_t& index) {
  for (; index + 1 < coff.cSymbols.size(); ++index) {
    if (isPrimary(coff, index) && nameAt(coff, index) == ".file" && !isHiddenFile(coff, index))
      return true;
  }
  return false;
}

bool Coff2Cod::getEofIndex(const Coff& coff, uint32_t& index) {
  for (; index + 1 < coff.cSymbols.size(); ++index) {
    if (isPrimary(coff, index) && nameAt(coff, index) == ".eof") {
      ++index;
      return true;
    }
  }
  return false;
}

bool Coff2Cod::hasInclude(const Coff& coff, uint32_t index, uint32_t line) {
  if (Debug("Coff2Cod::hasInclude"))
    std::cout << "Coff2Cod::hasInclude() - index=" << index << " line=" << line << std::endl;
  for (uint32_t i = index; i + 1 < coff.cSymbols.size(); ++i) {
    if (!isPrimary(coff, i)) continue;
    std::string name = nameAt(coff, i);
    if (name == ".eof") return false;
    if (name != ".file") continue;
    if (isHiddenFile(coff, i)) return false;
    uint32_t incline = coff.cSymbols[i + 1].aux.x_file.x_incline;
    if (incline == line || (incline == 0 && i == index)) {
      if (Debug("Coff2Cod::hasInclude"))
        std::cout << "Coff2Cod::hasInclude() - found index=" << i << " line=" << line << std::endl;
      return true;
    }
    return false;
  }
  return false;
}

void Coff2Cod::updateListOn(const Coff& coff, uint32_t index, uint32_t line) {
  for (uint32_t i = index; i + 1 < coff.cSymbols.size(); ++i) {
    if (!isPrimary(coff, i)) continue;
    std::string name = nameAt(coff, i);
    if (name == ".file" || name == ".eof") return;
    if ((name == ".list" || name == ".nolist") && coff.cSymbols[i].n_value == line) {
      cListOn = name == ".list";
      return;
    }
  }
}

// Banner and paging ------------------------------------------------------------

void Coff2Cod::addBannerRecord() { cLineInfoTable[0].emplace_back(0, kBannerLine, 1, 0); }

void Coff2Cod::lstBanner(bool first) {
  if (first) {
    cBannerTime = platform::now();
  } else {
    std::fputs("\f\n", cListFile);
  }
  addBannerRecord();
  std::fprintf(cListFile, "%s\n", Version::coff2cod());
  addBannerRecord();
  std::fprintf(cListFile, "%s\n", Version::notice());
  addBannerRecord();
  std::fprintf(cListFile, "Listing File Generated: %s\n",
               platform::formatLocalTime("%a %b %e %H:%M:%S %Y\n", cBannerTime).c_str());
  addBannerRecord();
  addBannerRecord();
  std::fputs("\n", cListFile);
  addBannerRecord();
  std::fputs(kColumnHeader, cListFile);
  addBannerRecord();
  std::fputs(kDashLine, cListFile);
  addBannerRecord();
}

void Coff2Cod::doBanner() {
  ++cLineCount;
  if (cPageLength != 0 && cLineCount % cPageLength == 0) lstBanner(false);
}

void Coff2Cod::writeListLine(const std::string& text) {
  std::fputs(text.c_str(), cListFile);
  doBanner();
}

// Listing ------------------------------------------------------------------------

bool Coff2Cod::createListFile(const Coff& coff) {
  std::string name = listName(coff.cFileName);
  if (cSourceNames.size() > kMaxListedFiles) {
    std::ostringstream message;
    message << "Coff file '" << coff.cFileName << "' names " << cSourceNames.size()
            << " source files; the line table can number at most " << kMaxListedFiles << ".";
    Error::report(Error::error, "Coff2Cod::createListFile()", message, false);
    return false;
  }
  cListFile = std::fopen(name.c_str(), "w");
  if (!cListFile) {
    Error::report(Error::error, "Coff2Cod::createListFile()",
                  "Could not open list file '" + name + "' for writing.", false);
    return false;
  }
  noteOutput(name);
  uint32_t index = 0;
  lstBanner(true);
  while (getNextFileIndex(coff, index)) {
    cListOn = true;
    doNextFile(coff, index);
  }
  bool written = std::fflush(cListFile) == 0 && !std::ferror(cListFile);
  if (std::fclose(cListFile) != 0) written = false;
  cListFile = nullptr;
  if (!written) {
    Error::report(Error::error, "Coff2Cod::createListFile()",
                  "Could not write list file '" + name + "'.", false);
    removePartialOutput(name);
    return false;
  }
  return true;
}

bool Coff2Cod::doNextFile(const Coff& coff, uint32_t& index) {
  if (!getNextFileIndex(coff, index)) return true;
  const uint32_t fileIndex = index;
  auto number = cFileNumbers.find(static_cast<int32_t>(index));
  int32_t fileNumber = number == cFileNumbers.end() ? 0 : number->second;
  std::string fileName = Coff::getName(coff.cSymbols[index + 1].aux.x_file, coff.cStrings);

  FILE* source = std::fopen(fileName.c_str(), "r");
  if (!source) {
    index += 1;
    Error::report(Error::warning, "Coff2Cod::doNextFile()",
                  "Could not open source file '" + fileName +
                      "'.\nThis file will not be present in the list file.",
                  false);
    return false;
  }
  index += 2;
  Device device = deviceOf(coff);
  uint8_t wordCounter = 1;
  uint32_t line = 0;
  std::string text;
  while (readLine(source, text)) {
    ++line;
    updateListOn(coff, index, line);
    if (cListOn) writeRows(coff, device, fileIndex, fileNumber, line, text, fileName, wordCounter);
    if (hasInclude(coff, index, line)) doNextFile(coff, index);
  }
  std::fclose(source);
  getEofIndex(coff, index);
  return true;
}

// The disassembly of one row's word. The counter says how many rows still
// belong to the instruction decoded last: a row that continues a two-word
// instruction shows no text.
static std::string disassemble(uint32_t address, uint16_t value, uint16_t next, InstSet instSet,
                               uint8_t& wordCounter) {
  bool begins = wordCounter == 0 || --wordCounter == 0;
  if (!begins) return std::string();
  if (!isOpcodeValid(value, instSet)) {
    wordCounter = 0;
    return "??? Illegal Opcode";
  }
  return disasm(address, value, next, &wordCounter, instSet);
}

void Coff2Cod::writeRows(const Coff& coff, const Device& device, uint32_t fileIndex,
                         int32_t fileNumber, uint32_t line, const std::string& source,
                         const std::string& fileName, uint8_t& wordCounter) {
  bool wrote = false;
  auto byFile = cLine.find(static_cast<int32_t>(fileIndex));
  const std::list<LstLine>* entries = nullptr;
  if (byFile != cLine.end()) {
    auto byLine = byFile->second.find(static_cast<long>(line));
    if (byLine != byFile->second.end()) entries = &byLine->second;
  }
  if (entries) {
    const uint32_t windowAddresses = 0x10000 / device.bytesPerAddress;
    for (const LstLine& entry : *entries) {
      uint32_t address = entry.lineno.l_paddr;
      auto header = coff.cScnHdr.find(entry.secName);
      auto data = coff.cRawData.find(entry.secName);
      uint64_t size = data == coff.cRawData.end() ? 0 : data->second.size();
      const uint8_t* bytes = size ? data->second.bytes() : nullptr;
      uint32_t start = header == coff.cScnHdr.end() ? 0 : header->second.s_paddr;
      uint64_t offset = static_cast<uint32_t>((address - start) * device.bytesPerAddress);

      size_t directory = address / windowAddresses;
      if (directory >= cLineInfoTable.size()) directory = 0;
      cLineInfoTable[directory].emplace_back(static_cast<int8_t>(fileNumber),
                                             wrote ? kFurtherCodeRow : kFirstCodeRow,
                                             static_cast<int16_t>(line),
                                             static_cast<int16_t>(address));

      // A row whose address holds no whole word of its section shows what
      // bytes there are and no disassembly.
      uint16_t value = 0;
      std::string text;
      if (offset + 2 <= size) {
        value = getLe16(bytes + offset);
        uint16_t next = offset + 4 <= size ? getLe16(bytes + offset + 2) : 0;
        text = disassemble(address, value, next, device.instSet, wordCounter);
      } else {
        if (offset < size) value = bytes[offset];
        wordCounter = 0;
      }
      std::string addressText = zeroHex(address, 6);
      std::string valueText = zeroHex(value, 4);
      writeListLine(wrote ? formatRow(addressText, valueText, text, "", "")
                          : formatRow(addressText, valueText, text, source, fileName));
      wrote = true;
    }
  }
  if (!wrote) {
    cLineInfoTable[0].emplace_back(static_cast<int8_t>(fileNumber), kLineWithoutCode,
                                   static_cast<int16_t>(line), 0);
    writeListLine(formatRow("", "", "", source, fileName));
  }
}

}  // namespace cod
