// The listing: every source file that the object names, line by line, with
// the code each line produced and its disassembly. Every row and banner line
// also adds one record to the COD line table.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string_view>

#include "LanguageToolShared/mginst.h"
#include "converters/cod/coff2cod.h"
#include "converters/cod/runoutputs.h"
#include "objfile/debug.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "objfile/version.h"
#include "platform/clock.h"
#include "platform/inputfile.h"
#include "platform/path.h"

namespace cod {

namespace {

constexpr uint8_t kFirstCodeRow = 0x80;
constexpr uint8_t kFurtherCodeRow = 0x00;
constexpr uint8_t kLineWithoutCode = 0x90;
constexpr uint8_t kBannerLine = 0x02;

constexpr size_t kListBufferSize = 1 << 16;

// An empty column of a row.
const std::string kNone;

// File numbers are stored in a signed byte.
constexpr size_t kMaxListedFiles = 128;

const char kColumnHeader[] =
    "Address  Value    Disassembly              Source                                       "
    "                                    File\n";
const char kDashLine[] =
    "-------  -------  -----------------------  ---------------------------------------------"
    "----------------------------------  -----\n";

// Lowercase hexadecimal, zero-filled to at least `digits` digits ("%0*lx"),
// laid out at the end of `buffer`; a view of the digits.
constexpr size_t kHexBuffer = 8;
std::string_view zeroHex(char (&buffer)[kHexBuffer], uint32_t value, size_t digits) {
  static const char kDigits[] = "0123456789abcdef";
  size_t at = kHexBuffer;
  do {
    buffer[--at] = kDigits[value & 15];
    value >>= 4;
  } while (value);
  while (kHexBuffer - at < digits) buffer[--at] = '0';
  return std::string_view(buffer + at, kHexBuffer - at);
}

// Copies `text` to `at` and fills with blanks up to `width`; the end.
char* putPadded(char* at, std::string_view text, size_t width) {
  std::memcpy(at, text.data(), text.size());
  at += text.size();
  if (text.size() < width) {
    std::memset(at, ' ', width - text.size());
    at += width - text.size();
  }
  return at;
}

char* putBlanks(char* at, size_t count) {
  std::memset(at, ' ', count);
  return at + count;
}

// One listing row: address, value, disassembly, source text and file name,
// added to `out`. A listing has a row per source line and per code word, so
// the row is laid out in place. The row is written whole: a zero byte in a
// source line is copied like any other character.
void appendRow(std::string& out, std::string_view address, std::string_view value,
               std::string_view disassembly, std::string_view source, std::string_view file) {
  auto width = [](std::string_view text, size_t column) { return std::max(text.size(), column); };
  const size_t start = out.size();
  out.resize(start + width(address, 6) + 3 + width(value, 6) + 3 + width(disassembly, 24) + 1 +
             width(source, 80) + 1 + file.size() + 1);
  char* at = &out[start];
  at = putPadded(at, address, 6);
  at = putBlanks(at, 3);
  at = putPadded(at, value, 6);
  at = putBlanks(at, 3);
  at = putPadded(at, disassembly, 24);
  at = putBlanks(at, 1);
  at = putPadded(at, source, 80);
  at = putBlanks(at, 1);
  at = putPadded(at, file, 0);
  *at = '\n';
}

// Whether a ".file" entry has its aux entry behind it, and whether that
// entry hides the file from the listing.
bool hasFileAux(const Coff& coff, uint32_t index) {
  return coff.cSymbols[index].n_numaux >= 1 && coff.cAuxKinds[index + 1] != 0;
}
bool isHiddenFile(const Coff& coff, uint32_t index) {
  return !hasFileAux(coff, index) || (coff.cSymbols[index + 1].aux.x_file.x_flags & 1) != 0;
}

// Source lines without their line ends, a whole line per read.
class LineReader {
 public:
  explicit LineReader(FILE* file) : cFile(file) {}
  ~LineReader() { std::free(cBuffer); }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // False at the end of the file.
  bool next(std::string& line) {
    ssize_t got = getline(&cBuffer, &cCapacity, cFile);
    if (got <= 0) {
      line.clear();
      return false;
    }
    auto length = static_cast<size_t>(got);
    if (cBuffer[length - 1] == '\n') --length;
    if (length != 0 && cBuffer[length - 1] == '\r') --length;
    line.assign(cBuffer, length);
    return true;
  }

 private:
  FILE* cFile;
  char* cBuffer = nullptr;
  size_t cCapacity = 0;
};

}  // namespace

// Scans of the symbol table, through the listing's index of it.

ListingIndex& Coff2Cod::indexOf(const Coff& coff) {
  if (!cIndex || !cIndex->isFor(coff)) cIndex.reset(new ListingIndex(coff));
  return *cIndex;
}

bool Coff2Cod::getNextFileIndex(const Coff& coff, uint32_t& index) {
  ListingIndex& scan = indexOf(coff);
  for (; index < scan.end(); ++index) {
    if (scan.kind(index) == ListingIndex::file && !isHiddenFile(coff, index)) return true;
  }
  return false;
}

bool Coff2Cod::getEofIndex(const Coff& coff, uint32_t& index) {
  ListingIndex& scan = indexOf(coff);
  for (; index < scan.end(); ++index) {
    if (scan.kind(index) == ListingIndex::eof) {
      ++index;
      return true;
    }
  }
  return false;
}

bool Coff2Cod::hasInclude(const Coff& coff, uint32_t index, uint32_t line) {
  static const Debug trace("Coff2Cod::hasInclude");
  if (trace)
    std::cout << "Coff2Cod::hasInclude() - index=" << index << " line=" << line << std::endl;
  ListingIndex& scan = indexOf(coff);
  uint32_t i = scan.stop(index);
  if (i >= scan.end() || scan.kind(i) != ListingIndex::file || isHiddenFile(coff, i)) return false;
  uint32_t incline = coff.cSymbols[i + 1].aux.x_file.x_incline;
  if (incline == line || (incline == 0 && i == index)) {
    if (trace)
      std::cout << "Coff2Cod::hasInclude() - found index=" << i << " line=" << line << std::endl;
    return true;
  }
  return false;
}

void Coff2Cod::updateListOn(const Coff& coff, uint32_t index, uint32_t line) {
  ListingIndex::Kind found = indexOf(coff).listSwitch(index, line);
  if (found == ListingIndex::list) cListOn = true;
  if (found == ListingIndex::nolist) cListOn = false;
}

// Banner and paging ------------------------------------------------------------

void Coff2Cod::addBannerRecord() { cLineInfoTable[0].emplace_back(0, kBannerLine, 1, 0); }

void Coff2Cod::lstBanner(bool first) {
  if (first) {
    cBannerTime = platform::now();
  } else {
    cListText += "\f\n";
  }
  addBannerRecord();
  (cListText += Version::coff2cod()) += '\n';
  addBannerRecord();
  (cListText += Version::notice()) += '\n';
  addBannerRecord();
  cListText += "Listing File Generated: ";
  cListText += platform::formatLocalTime("%a %b %e %H:%M:%S %Y\n", cBannerTime);
  cListText += '\n';
  addBannerRecord();
  addBannerRecord();
  cListText += '\n';
  addBannerRecord();
  cListText += kColumnHeader;
  addBannerRecord();
  cListText += kDashLine;
  addBannerRecord();
}

void Coff2Cod::doBanner() {
  ++cLineCount;
  if (cPageLength != 0 && cLineCount % cPageLength == 0) lstBanner(false);
}

// The listing's text gathers in memory and goes to the file in large
// pieces; whether every piece arrived is checked when the file is closed.
void Coff2Cod::flushList() {
  std::fwrite(cListText.data(), 1, cListText.size(), cListFile);
  cListText.clear();
}

// After each row: the page break, and the gathered text handed on once
// there is enough of it.
void Coff2Cod::endListLine() {
  doBanner();
  if (cListText.size() >= kListBufferSize) flushList();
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
  cListText.clear();
  cListText.reserve(2 * kListBufferSize);
  lstBanner(true);
  cListFailed = false;
  while (!cListFailed && getNextFileIndex(coff, index)) {
    cListOn = true;
    doNextFile(coff, index);
  }
  flushList();
  bool written = std::fflush(cListFile) == 0 && !std::ferror(cListFile);
  if (std::fclose(cListFile) != 0) written = false;
  cListFile = nullptr;
  if (!written) {
    Error::report(Error::error, "Coff2Cod::createListFile()",
                  "Could not write list file '" + name + "'.", false);
    platform::removePartialOutput(name);
    return false;
  }
  return !cListFailed;
}

bool Coff2Cod::doNextFile(const Coff& coff, uint32_t& index) {
  if (!getNextFileIndex(coff, index)) return true;
  const uint32_t fileIndex = index;
  auto number = cFileNumbers.find(static_cast<int32_t>(index));
  int32_t fileNumber = number == cFileNumbers.end() ? 0 : number->second;
  std::string fileName = Coff::getName(coff.cSymbols[index + 1].aux.x_file, coff.cStrings);

  platform::InputKind kind;
  FILE* source = platform::openInputFile(fileName, "r", kind);
  if (kind == platform::InputKind::other) {
    // A device or a FIFO could deliver lines without end.
    index += 1;
    Error::report(Error::error, "Coff2Cod::doNextFile()",
                  "Source file '" + fileName + "' is not a regular file.", false);
    cListFailed = true;
    return false;
  }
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
  LineReader lines(source);
  while (lines.next(text)) {
    ++line;
    updateListOn(coff, index, line);
    if (cListOn) writeRows(device, fileIndex, fileNumber, line, text, fileName, wordCounter);
    if (hasInclude(coff, index, line)) doNextFile(coff, index);
    if (cListFailed) break;
  }
  std::fclose(source);
  getEofIndex(coff, index);
  return true;
}

// The disassembly of one row's word into `text`. The counter says how many
// rows still belong to the instruction decoded last: a row that continues a
// two-word instruction shows no text.
static void disassemble(std::string& text, uint32_t address, uint16_t value, uint16_t next,
                        InstSet instSet, uint8_t& wordCounter) {
  text.clear();
  bool begins = wordCounter == 0 || --wordCounter == 0;
  if (!begins) return;
  if (!isOpcodeValid(value, instSet)) {
    wordCounter = 0;
    text = "??? Illegal Opcode";
    return;
  }
  text = disasm(address, value, next, &wordCounter, instSet);
}

void Coff2Cod::writeRows(const Device& device, uint32_t fileIndex,
                         int32_t fileNumber, uint32_t line, const std::string& source,
                         const std::string& fileName, uint8_t& wordCounter) {
  bool wrote = false;
  const LineMap::Range entries = cLine.find(static_cast<int32_t>(fileIndex), line);
  if (!entries.empty()) {
    const uint32_t windowAddresses = 0x10000 / device.bytesPerAddress;
    for (const LstLine& entry : entries) {
      uint32_t address = entry.lineno.l_paddr;
      const CodeSection& section = cCodeSections[entry.section];
      uint64_t size = section.size;
      const uint8_t* bytes = section.bytes;
      uint64_t offset = static_cast<uint32_t>((address - section.start) * device.bytesPerAddress);

      size_t directory = address / windowAddresses;
      if (directory >= cLineInfoTable.size()) directory = 0;
      cLineInfoTable[directory].emplace_back(static_cast<int8_t>(fileNumber),
                                             wrote ? kFurtherCodeRow : kFirstCodeRow,
                                             static_cast<int16_t>(line),
                                             static_cast<int16_t>(address));

      // A row whose address holds no whole word of its section shows what
      // bytes there are and no disassembly.
      uint16_t value = 0;
      cDisassembly.clear();
      if (offset + 2 <= size) {
        value = getLe16(bytes + offset);
        uint16_t next = offset + 4 <= size ? getLe16(bytes + offset + 2) : 0;
        disassemble(cDisassembly, address, value, next, device.instSet, wordCounter);
      } else {
        if (offset < size) value = bytes[offset];
        wordCounter = 0;
      }
      char addressDigits[kHexBuffer], valueDigits[kHexBuffer];
      appendRow(cListText, zeroHex(addressDigits, address, 6), zeroHex(valueDigits, value, 4),
                cDisassembly, wrote ? kNone : source, wrote ? kNone : fileName);
      endListLine();
      wrote = true;
    }
  }
  if (!wrote) {
    cLineInfoTable[0].emplace_back(static_cast<int8_t>(fileNumber), kLineWithoutCode,
                                   static_cast<int16_t>(line), 0);
    appendRow(cListText, kNone, kNone, kNone, source, fileName);
    endListLine();
  }
}

}  // namespace cod
