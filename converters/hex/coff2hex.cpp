#include "converters/hex/coff2hex.h"

#include <ostream>
#include <string>
#include <vector>

#include "objfile/cofffile.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "platform/path.h"

namespace {

const int kCode = 1;
const int kRomData = 4;
const uint32_t kMaxWidthBits = 32;

HexRange makeRange(uint64_t start, const std::vector<char>& bytes, size_t from, size_t to) {
  return HexRange(static_cast<uint32_t>(start + from), Data(to - from, bytes.data() + from));
}

}  // namespace

void AddrRange::print(std::ostream& out) const {
  out << "AddrRange:  cStart=" << hexPrint(cStart, 4) << " cEnd=" << hexPrint(cEnd, 4) << "\n";
}

bool coff2hex::isValidAddr(unsigned long address, std::list<AddrRange>& ranges) {
  for (const auto& range : ranges)
    if (range.contains(address)) return true;
  return false;
}

Hex* coff2hex::transform(Coff& coff, std::list<AddrRange>& ranges) {
  // Program memory words are 8 to 16 bits wide; a width far outside that
  // (a damaged header) would pad every section to gigabytes.
  const uint32_t widthBits = coff.cOptHdr.rom_width_bits;
  if (widthBits == 0 || widthBits > kMaxWidthBits) {
    Error::report(Error::error, "coff2hex::transform()",
                  "Coff file '" + coff.cFileName + "' has a program memory width of " +
                      std::to_string(widthBits) + " bits.",
                  false);
    return nullptr;
  }
  const uint32_t bytesPerWord = (widthBits + 7) / 8;
  bool selected = false;
  cRanges.reserve(cRanges.size() + coff.cScnHdr.size());
  // Both maps are ordered by name, so the bytes are found walking beside
  // the headers.
  auto raw = coff.cRawData.begin();
  for (const auto& entry : coff.cScnHdr) {
    const std::string& name = entry.first;
    while (raw != coff.cRawData.end() && raw->first < name) ++raw;
    int type = Coff::getScnType(entry.second);
    if (type != kCode && type != kRomData) continue;

    // A working copy of the section's bytes, its last word completed with
    // zero bytes; the object itself is left alone.
    std::vector<char> bytes;
    if (raw != coff.cRawData.end() && raw->first == name && raw->second.size() > 0) {
      const char* data = reinterpret_cast<const char*>(raw->second.bytes());
      bytes.assign(data, data + raw->second.size());
    }
    while (bytes.size() % bytesPerWord != 0) bytes.push_back(0);
    if (bytes.empty()) continue;

    const uint64_t start = uint64_t(entry.second.s_paddr) * bytesPerWord;
    if (start + bytes.size() - 1 > 0xFFFFFFFFu) {
      Error::report(Error::error, "coff2hex::transform()",
                    "Section '" + name + "' lies beyond the 32-bit byte address range.", false);
      return nullptr;
    }
    if (ranges.empty()) {
      cRanges.push_back(makeRange(start, bytes, 0, bytes.size()));
      continue;
    }
    // Runs of selected bytes; a run ends with the first byte outside every
    // range and never continues into another section.
    size_t runStart = 0;
    bool inRun = false;
    for (size_t k = 0; k <= bytes.size(); ++k) {
      bool take = k < bytes.size() && isValidAddr((start + k) / bytesPerWord, ranges);
      if (take && !inRun) {
        runStart = k;
        inRun = true;
      } else if (!take && inRun) {
        cRanges.push_back(makeRange(start, bytes, runStart, k));
        inRun = false;
        selected = true;
      }
    }
  }
  if (!ranges.empty() && !selected) return nullptr;

  // The outputs go next to the object, under its name without extension.
  platform::PathParts parts = platform::splitPath(coff.cFileName);
  cFileBaseName = parts.dir + parts.base;
  return this;
}
