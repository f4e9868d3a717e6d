#include "converters/hex/coff2hex.h"

#include <cstring>
#include <ostream>
#include <utility>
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

// Bytes `from` to `to` of a section whose last word is completed with zero
// bytes past the `size` bytes it holds.
HexRange makeRange(uint64_t start, const uint8_t* bytes, uint64_t size, uint64_t from,
                   uint64_t to) {
  const uint32_t length = static_cast<uint32_t>(to - from);
  const auto at = static_cast<uint32_t>(start + from);
  if (to <= size) return HexRange(at, Data(length, reinterpret_cast<const char*>(bytes + from)));
  Data padded(length);
  if (from < size) std::memcpy(padded.bytes(), bytes + from, size - from);
  return HexRange(at, std::move(padded));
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

    // The section's bytes, its last word completed with zero bytes.
    const uint8_t* bytes = nullptr;
    uint64_t size = 0;
    if (raw != coff.cRawData.end() && raw->first == name) {
      bytes = raw->second.bytes();
      size = raw->second.size();
    }
    const uint64_t paddedSize = (size + bytesPerWord - 1) / bytesPerWord * bytesPerWord;
    if (paddedSize == 0) continue;

    const uint64_t start = uint64_t(entry.second.s_paddr) * bytesPerWord;
    if (start + paddedSize - 1 > 0xFFFFFFFFu) {
      Error::report(Error::error, "coff2hex::transform()",
                    "Section '" + name + "' lies beyond the 32-bit byte address range.", false);
      return nullptr;
    }
    if (ranges.empty()) {
      cRanges.push_back(makeRange(start, bytes, size, 0, paddedSize));
      continue;
    }
    // Runs of selected bytes; a run ends with the first byte outside every
    // range and never continues into another section.
    uint64_t runStart = 0;
    bool inRun = false;
    for (uint64_t k = 0; k <= paddedSize; ++k) {
      bool take = k < paddedSize && isValidAddr((start + k) / bytesPerWord, ranges);
      if (take && !inRun) {
        runStart = k;
        inRun = true;
      } else if (!take && inRun) {
        cRanges.push_back(makeRange(start, bytes, size, runStart, k));
        inRun = false;
        selected = true;
      }
    }
  }
  // Ranges that select nothing would leave an empty hex file; the run
  // fails and says why.
  if (!ranges.empty() && !selected) {
    Error::report(Error::error, "coff2hex::transform()",
                  "No code or ROM data lies in the /r address ranges.", false);
    return nullptr;
  }

  cFileBaseName = outputBase(coff.cFileName);
  return this;
}

std::string coff2hex::outputBase(const std::string& objectName) {
  platform::PathParts parts = platform::splitPath(objectName);
  return parts.dir + parts.base;
}
