/*
 * Writes the hex programming file of an absolute assembly from ProgramImage, a map from byte
 * address to byte value, in the format that GetHexFormat selects. WriteHexFile takes its file
 * names from HexFileNames, which needs SetHexFileName to have been called first. Record formats go
 * through recordLines, which walks the COD windows and cuts each one into records with dataRecord;
 * ASCII goes through asciiLines. writeLines puts every format on disk and removes a partly written
 * file.
 */
#include "assembler/hex_output.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <vector>

#include "assembler/cod_writer.h"
#include "assembler/device_table.h"
#include "assembler/driver.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"
#include "converters/hex/intelrecord.h"
#include "platform/path.h"

namespace ostrel {

namespace {

// Empty until SetHexFileName is called; while it is empty, no hex file is named or written.
std::string hexFileName;

std::string hex2(uint32_t v) { return HexByte(static_cast<int32_t>(v)); }

// An Intel data record; the word formats count words, not bytes.
std::string intelRecord(const std::vector<uint8_t>& data, uint32_t address, uint32_t count) {
  return intelhex::record(intelhex::kData, static_cast<uint16_t>(address), data.data(), data.size(), count);
}

// S records: the checksum is the ones' complement of the byte sum.
std::string sRecord(const char* kind, const std::vector<uint8_t>& data, uint32_t address) {
  // The count covers the data, the two address bytes and the checksum. One byte 0x12 at 0x0100
  // gives count 4, sum 0x17 and the line S104010012E8.
  uint32_t count = static_cast<uint32_t>(data.size()) + 3;
  uint32_t sum = count + (address >> 8) + (address & 0xFF);
  std::string line = std::string(kind) + hex2(count) + HexWord(static_cast<int32_t>(address));
  for (uint8_t b : data) {
    line += hex2(b);
    sum += b;
  }
  return line + hex2(0xFF - (sum & 0xFF));
}

// One record for the used bytes [first, last] (byte addresses of one window).
std::string dataRecord(int format, uint32_t window, uint32_t first, uint32_t last,
                       const std::map<uint32_t, uint8_t>& image) {
  std::vector<uint8_t> bytes;
  for (uint32_t a = first; a <= last; ++a) bytes.push_back(image.at(a));
  uint32_t a16 = first & 0xFFFF;
  // The word address: a 64K-byte window holds 0x8000 words, so byte 0x0010 of window 1 gives word
  // 0x8008.
  uint32_t word = (window * 0x8000 + a16 / 2) & 0xFFFF;
  switch (format) {
    case kInhx32: case kInhx8m: return intelRecord(bytes, a16, static_cast<uint32_t>(bytes.size()));
    case kS1: return sRecord("S1", bytes, a16);
    default: break;
  }
  // The word formats: pairs of bytes from an even offset; a lone byte at
  // either end pairs with a blank byte.
  std::vector<uint8_t> out;
  size_t start = (first & 1) ? 1 : 0;
  if (start) bytes.insert(bytes.begin(), 0);
  if (bytes.size() % 2) bytes.push_back(0);
  for (size_t i = 0; i < bytes.size(); i += 2) {
    // INHX8S low keeps the even-address byte and INHX8S high the odd one. The remaining word
    // format writes the odd byte before the even one, and the record count is the number of words.
    if (format == kInhx8sLow) out.push_back(bytes[i]);
    else if (format == kInhx8sHigh) out.push_back(bytes[i + 1]);
    else {
      out.push_back(bytes[i + 1]);
      out.push_back(bytes[i]);
    }
  }
  return intelRecord(out, word, static_cast<uint32_t>(bytes.size() / 2));
}

// The lines of one Intel or S-record file, windows in ascending order.
std::vector<std::string> recordLines(int format, bool& unrepresentable) {
  const std::map<uint32_t, uint8_t>& image = ProgramImage();
  std::vector<std::string> lines;
  // The INHX8S formats keep one byte per word, so 32-byte rows still give 16 data bytes per
  // record.
  uint32_t rowLength = (format == kInhx8sLow || format == kInhx8sHigh) ? 32 : 16;
  if (format == kS1) {
    std::string source = CodSourceField();
    lines.push_back(sRecord("S0", std::vector<uint8_t>(source.begin(), source.end()), 0));
  }
  // The windows in the order of the COD directory chain; INHX32 names each.
  for (uint16_t window : CodWindows()) {
    // S1 addresses have 16 bits, so any window other than 0 makes the file unrepresentable.
    if (format == kS1 && window != 0) unrepresentable = true;
    if (format == kInhx32) lines.push_back(intelhex::linearAddressRecord(window));
    uint32_t base = static_cast<uint32_t>(window) << 16;
    for (auto it = image.lower_bound(base); it != image.end() && it->first <= base + 0xFFFF;) {
      uint32_t first = it->first;
      // A record ends at a gap or at the row boundary; for example, first 0x23 with 16-byte rows
      // gives rowEnd 0x2F.
      uint32_t rowEnd = first - (first % rowLength) + rowLength - 1;
      uint32_t last = first;
      auto next = std::next(it);
      while (next != image.end() && next->first == last + 1 && next->first <= rowEnd) {
        last = next->first;
        ++next;
      }
      lines.push_back(dataRecord(format, window, first, last, image));
      it = next;
    }
  }
  // S1 output ends with a fixed S9 record.
  lines.push_back(format == kS1 ? "S9030000FC" : intelhex::endOfFileRecord());
  return lines;
}

std::vector<std::string> asciiHeader(int page) {
  std::string date = CodDateField();
  int32_t time = CodTimeField();
  // The COD time is HHMM stored as a number, so 905 gives 9:05 a.m. and 1405 gives 2:05 p.m. The
  // date field is cut into pieces of 2, 3 and 2 characters.
  int32_t hour = time / 100;
  std::string minutes = (time % 100 < 10 ? "0" : "") + std::to_string(time % 100);
  std::string clock = hour < 13 ? std::to_string(hour) + ":" + minutes + " a.m."
                                : std::to_string(hour - 12) + ":" + minutes + " p.m.";
  return {"",
          "Source File : " + CodSourceField(),
          "Date        : " + date.substr(0, 2) + "-" + date.substr(2, 3) + "-" + date.substr(5, 2),
          "Time        : " + clock,
          "Version     : " + std::string(kVersionText).substr(0, 19),
          "Notice      : ",
          "Page Number : " + std::to_string(page),
          ""};
}

// The printable dump: 32-byte rows that hold a used byte, 49 to a page.
std::vector<std::string> asciiLines() {
  const std::map<uint32_t, uint8_t>& image = ProgramImage();
  std::vector<std::string> lines;
  int page = 1;
  int onPage = 0;
  for (const std::string& h : asciiHeader(page)) lines.push_back(h);
  for (auto it = image.begin(); it != image.end();) {
    // Each row starts on a 32-byte boundary and is printed only if it holds a used byte; the
    // unused bytes in it show as 00.
    uint32_t base = it->first - it->first % 32;
    if (onPage == 49) {
      lines.push_back("\f");
      for (const std::string& h : asciiHeader(++page)) lines.push_back(h);
      onPage = 0;
    }
    std::string digits, text;
    for (uint32_t i = 0; i < 32; ++i) {
      auto b = image.find(base + i);
      uint8_t v = b == image.end() ? 0 : b->second;
      digits += hex2(v) + " ";
      if (i == 15) digits += " ";
      // The text column uses the low 7 bits of each byte and shows control codes as spaces.
      uint8_t c = v & 0x7F;
      text += c >= 32 ? static_cast<char>(c) : ' ';
    }
    lines.push_back(HexWord(static_cast<int32_t>(base >> 16)) + " " + HexWord(static_cast<int32_t>(base & 0xFFFF)) +
                    "  " + digits + "  " + text);
    ++onPage;
    // Jumping to the first used byte past the row skips the bytes already printed.
    it = image.lower_bound(base + 32);
  }
  // The end line too waits for a new page when the page is full.
  if (onPage == 49) {
    lines.push_back("\f");
    for (const std::string& h : asciiHeader(++page)) lines.push_back(h);
  }
  lines.push_back("");
  return lines;
}

// Writes the lines; a file that cannot be written completely is removed.
bool writeLines(const std::string& name, const std::vector<std::string>& lines) {
  // A failure to open is fatal and returns false at once. A failed print stops the loop, and a
  // failed close also counts as a failure.
  std::FILE* file = std::fopen(name.c_str(), "w");
  if (!file) {
    FatalOpenError(name, "hex file", errno);
    return false;
  }
  OutputFailure failure;
  for (const std::string& line : lines) {
    if (std::fprintf(file, "%s\n", line.c_str()) >= 0) continue;
    failure.note();
    break;
  }
  if (std::fclose(file) != 0) failure.note();
  if (failure.failed) {
    platform::removePartialOutput(name);
    WriteFailedBox("hex file", name, failure.error);
  }
  return !failure.failed;
}

}  // namespace

void SetHexFileName(const std::string& baseName) { hexFileName = baseName; }

std::vector<std::string> HexFileNames() {
  int format = GetHexFormat();
  if (hexFileName.empty() || format == kHexNone) return {};
  std::string name = hexFileName;
  // An extension is added only when the name has none: .HXL for INHX8S, .ASC for ASCII and .HEX
  // otherwise.
  if (HasNoExtension(name))
    name += format == kInhx8sLow ? ".HXL" : format == kAscii ? ".ASC" : ".HEX";
  std::vector<std::string> names{name};
  // The high half goes beside a low half named ".HXL".
  std::string upper = UpperStr(name);
  // The name prog gives prog.HXL and prog.HXH, while a name given with another extension yields
  // only the one file.
  if (format == kInhx8sLow && upper.size() >= 3 && upper.compare(upper.size() - 3, 3, "HXL") == 0) {
    name.back() = 'H';
    names.push_back(name);
  }
  return names;
}

bool WriteHexFile() {
  int format = GetHexFormat();
  std::vector<std::string> names = HexFileNames();
  // With no name or no format there is nothing to write, which counts as success.
  if (names.empty()) return true;
  if (format == kAscii) return writeLines(names[0], asciiLines());
  bool unrepresentable = false;
  std::vector<std::string> lines = recordLines(format, unrepresentable);
  // This is checked before anything is written, so S1 never leaves a partial file.
  if (unrepresentable) {
    ShowErrorBox("S1 records cannot hold code above address FFFF; no hex file written.");
    return false;
  }
  if (!writeLines(names[0], lines)) return false;
  // The high half is built with kInhx8sHigh from the same image. The flag cannot be set again here
  // because the format is not S1.
  return names.size() < 2 || writeLines(names[1], recordLines(kInhx8sHigh, unrepresentable));
}

}  // namespace ostrel
