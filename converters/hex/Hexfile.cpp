#include "converters/hex/Hexfile.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <ostream>
#include <utility>

#include "converters/hex/intelrecord.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "platform/path.h"

namespace {

void appendDataRecord(std::string& out, uint16_t address, const uint8_t* data, size_t length) {
  intelhex::appendRecord(out, intelhex::kData, address, data, length,
                         static_cast<unsigned>(length));
  out += '\n';
}

void appendEndOfFile(std::string& out) { out += intelhex::endOfFileRecord() + '\n'; }

// The finished texts go to disk only when every one of them could be made,
// so no output is ever half-written: a file that cannot be opened, written or
// closed is reported and every output of this run is removed again.
bool writeFiles(const std::vector<std::pair<std::string, const std::string*>>& files) {
  std::vector<std::string> created;
  auto fail = [&](const std::string& text) {
    Error::report(Error::error, "Hex::write()", text, false);
    for (const auto& name : created) platform::removeFile(name);
    return false;
  };
  std::vector<FILE*> handles;
  for (const auto& file : files) {
    FILE* f = std::fopen(file.first.c_str(), "wb");
    if (!f) {
      for (FILE* h : handles) std::fclose(h);
      return fail("Could not open hex file '" + file.first + "' for writing.");
    }
    handles.push_back(f);
    created.push_back(file.first);
  }
  std::string failed;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string& text = *files[i].second;
    bool ok = std::fwrite(text.data(), 1, text.size(), handles[i]) == text.size();
    ok = std::fclose(handles[i]) == 0 && ok;
    if (!ok && failed.empty()) failed = files[i].first;
  }
  if (!failed.empty()) return fail("Could not write hex file '" + failed + "'.");
  return true;
}

}  // namespace

void HexRange::print(std::ostream& out) const {
  out << "HexRange: cStart=" << hexPrint(cStart, 2) << ", cData=";
  cData.print(out);
  out << "\n";
}

bool hexrange_less(const HexRange& a, const HexRange& b) { return a.cStart < b.cStart; }

// The order is sorted first and each range then moved into place once.
void Hex::sortRanges() {
  std::vector<size_t> order(cRanges.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return hexrange_less(cRanges[a], cRanges[b]); });
  std::vector<HexRange> sorted;
  sorted.reserve(cRanges.size());
  for (size_t i : order) sorted.push_back(std::move(cRanges[i]));
  cRanges.swap(sorted);
}

Hex* Hex::make(const std::string&, HexFormat) { return nullptr; }

void Hex::print(std::ostream& out) const {
  out << "Hex: cFileBaseName=" << cFileBaseName << ", cRanges:\n";
  for (const auto& range : cRanges) range.print(out);
}

void Hex::doLinearAddressRecord(std::string& out, uint32_t address, HexFormat format,
                                bool first) {
  if (first) cPrevAddr = address;
  uint32_t upper = address >> 16;
  if ((format == INHX8M || format == INHX8S) && upper != 0) {
    Error::report(Error::error, "Hex::doLinearAddressRecord()",
                  "Selected hex format does not support byte addresses above 64kb; use INHX32 "
                  "format!",
                  true);
  }
  if (format == INHX32 && (first || upper != (cPrevAddr >> 16))) {
    cPrevAddr = address;
    out += intelhex::linearAddressRecord(static_cast<uint16_t>(upper)) + '\n';
  }
}

bool Hex::write(HexFormat format) {
  if (format != INHX8M && format != INHX8S && format != INHX32) return false;
  sortRanges();
  bool first = true;
  if (format != INHX8S) {
    std::string text;
    for (const auto& range : cRanges) {
      const uint8_t* bytes = range.cData.bytes();
      const uint64_t size = range.cData.size();
      uint64_t address = range.cStart;
      for (uint64_t i = 0; i < size;) {
        // Byte addresses are 32 bits wide; a range running past that end
        // cannot be written.
        if (address > 0xFFFFFFFFu)
          Error::report(Error::error, "Hex::write()",
                        "Program memory address beyond the 32-bit address range.", true);
        doLinearAddressRecord(text, static_cast<uint32_t>(address), format, first);
        first = false;
        uint64_t n = std::min<uint64_t>(16 - address % 16, size - i);
        appendDataRecord(text, static_cast<uint16_t>(address), bytes + i, n);
        address += n;
        i += n;
      }
    }
    appendEndOfFile(text);
    return writeFiles({{cFileBaseName + ".hex", &text}});
  }

  // The low byte of each program word goes to one file, the high byte to the
  // other, both at the word address.
  std::string low, high;
  for (const auto& range : cRanges) {
    const uint8_t* bytes = range.cData.bytes();
    const uint64_t size = range.cData.size();
    uint64_t word = range.cStart / 2;
    for (uint64_t i = 0; i < size;) {
      doLinearAddressRecord(low, static_cast<uint32_t>(word), format, first);
      doLinearAddressRecord(high, static_cast<uint32_t>(word), format, first);
      first = false;
      // An unpaired last byte is written as a whole word with a zero high byte.
      uint64_t words = (size - i + 1) / 2;
      uint64_t n = std::min<uint64_t>(16 - word % 16, words);
      uint8_t lowBytes[16], highBytes[16];
      for (uint64_t k = 0; k < n; ++k) {
        lowBytes[k] = bytes[i + 2 * k];
        highBytes[k] = i + 2 * k + 1 < size ? bytes[i + 2 * k + 1] : 0;
      }
      appendDataRecord(low, static_cast<uint16_t>(word), lowBytes, n);
      appendDataRecord(high, static_cast<uint16_t>(word), highBytes, n);
      word += n;
      i += 2 * n;
    }
  }
  appendEndOfFile(low);
  appendEndOfFile(high);
  return writeFiles({{cFileBaseName + ".hxl", &low}, {cFileBaseName + ".hxh", &high}});
}
