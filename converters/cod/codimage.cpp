// The program memory image and the memory map: the bytes of the code and
// ROM data sections, placed by byte address into 64 KB windows, one
// directory per window.
#include <algorithm>
#include <iostream>
#include <vector>

#include "converters/cod/coff2cod.h"
#include "objfile/debug.h"
#include "objfile/error.h"
#include "objfile/utmisc.h"

namespace cod {

namespace {

// Each directory describes one 64 KB window of byte addresses; the window number is the byte
// address shifted right by 16.
constexpr uint64_t kWindowSize = 0x10000;
// Taken with a byte's window offset, this mask gives the byte's position inside its block.
constexpr uint32_t kBlockMask = BLOCK_SIZE - 1;

bool isProgramMemory(const scnhdr& header) {
  Coff::ScnType kind = Coff::getScnType(header);
  return kind == Coff::SCN_CODE || kind == Coff::SCN_ROMDATA;
}

}  // namespace

bool Coff2Cod::createRawDataAndMemoryMap(const Coff& coff) {
  const uint64_t bytesPerAddress = deviceOf(coff).bytesPerAddress;
  // One entry of each per-directory table is added here. The loop below adds one more of each for
  // every directory it creates.
  cMemoryMapList.emplace_back();
  cRawDataMap.emplace_back();
  cLineInfoTable.emplace_back();

  // Program memory sections with bytes, by address. The headers and the
  // bytes are both ordered by name, so they are walked side by side.
  struct Placed {
    const std::string* name;
    uint32_t addr;
    const Data* data;
  };
  std::vector<Placed> sections;
  auto data = coff.cRawData.begin();
  for (const auto& section : coff.cScnHdr) {
    while (data != coff.cRawData.end() && data->first < section.first) ++data;
    if (data == coff.cRawData.end() || data->first != section.first) continue;
    if (isProgramMemory(section.second) && data->second.size() > 0)
      sections.push_back(Placed{&section.first, section.second.s_paddr, &data->second});
  }
  // A stable sort keeps name order among sections that share an address.
  std::stable_sort(sections.begin(), sections.end(),
                   [](const Placed& a, const Placed& b) { return a.addr < b.addr; });

  if (Debug("Coff2Cod::createRawDataAndMemoryMap")) {
    std::cout << "Coff2Cod::createRawDataAndMemoryMap: " << std::endl;
    for (const Placed& section : sections)
      std::cout << "  scnName=" << *section.name << ", addr=" << hexPrint(section.addr, 4)
                << std::endl;
  }

  if (sections.empty()) {
    std::ostringstream message;
    message << "Coff file '" << coff.cFileName
            << "' must contain at least one 'code' or 'romdata' section.";
    Error::report(Error::error, "Coff2Cod::createRawDataAndMemoryMap()", message, false);
    return false;
  }

  for (const Placed& section : sections) {
    const Data& bytes = *section.data;
    // Word addresses become byte addresses: address 0x8000 with 2 bytes per address is byte
    // 0x10000, which is window 1.
    uint64_t first = section.addr * bytesPerAddress;
    uint64_t last = first + bytes.size() - 1;
    // Directories number windows with 16 bits and every one takes a block.
    if (last >> 16 >= static_cast<uint64_t>(MAX_BLOCKS)) {
      std::ostringstream message;
      message << "Section '" << *section.name << "' of Coff file '" << coff.cFileName
              << "' lies beyond the program memory a Cod file can describe.";
      Error::report(Error::error, "Coff2Cod::createRawDataAndMemoryMap()", message, false);
      return false;
    }
    size_t firstWindow = static_cast<size_t>(first >> 16);
    size_t lastWindow = static_cast<size_t>(last >> 16);
    while (cDirectories.size() <= lastWindow) {
      Directory dir;
      // New directories are created up to the last window, each with its window number as
      // HighAddr.
      dir.HighAddr = static_cast<int16_t>(cDirectories.size());
      cDirectories.push_back(dir);
      cMemoryMapList.emplace_back();
      cRawDataMap.emplace_back();
      cLineInfoTable.emplace_back();
    }

    // The offset into the section's bytes; it carries on across windows and blocks.
    uint32_t source = 0;
    for (size_t w = firstWindow; w <= lastWindow; ++w) {
      // A section from 0xFFF0 to 0x1000F covers 0xFFF0 to 0xFFFF in window 0 and 0x0000 to 0x000F
      // in window 1.
      uint32_t low = w == firstWindow ? static_cast<uint32_t>(first % kWindowSize) : 0;
      uint32_t high = w == lastWindow ? static_cast<uint32_t>(last % kWindowSize) : 0xFFFF;
      // The map's end is moved to the last byte of its address. With 2 bytes per address, a high
      // of 0x000E becomes 0x000F, while 0x000F stays 0x000F.
      uint32_t mapLast = high + (high + 1) % bytesPerAddress;
      cMemoryMapList[w].emplace_back(static_cast<int16_t>(low), static_cast<int16_t>(mapLast));

      for (uint32_t b = low >> 9; b <= high >> 9; ++b) {
        // Only the first and last blocks of a window's range can be partial; blocks between them
        // are copied whole.
        uint32_t from = b == (low >> 9) ? (low & kBlockMask) : 0;
        uint32_t to = b == (high >> 9) ? (high & kBlockMask) : kBlockMask;
        uint32_t length = to - from + 1;
        // operator[] returns an existing block, so bytes of a later section are written into the
        // block rather than replacing it.
        Block& block = cRawDataMap[w][static_cast<int>(b)];
        std::copy(bytes.bytes() + source, bytes.bytes() + source + length, block.bytes + from);
        source += length;
      }
    }
  }
  return true;
}

}  // namespace cod
