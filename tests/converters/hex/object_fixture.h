#pragma once
// Small linked objects for the hex converter's tests: sections with a kind,
// an address and bytes, and the program memory width.
#include <cstring>
#include <string>
#include <vector>

#include "objfile/cofffile.h"

namespace hexfixture {

using Bytes = std::vector<uint8_t>;

struct Section {
  std::string name;  // at most 8 characters
  uint32_t flags;    // STYP_TEXT, STYP_DATA_ROM, ...
  uint32_t paddr;
  Bytes bytes;
};

inline Coff makeObject(const std::string& fileName, uint32_t romWidth,
                       const std::vector<Section>& sections) {
  Coff c;
  c.cFileName = fileName;
  c.cFileHdr = filehdr{};
  c.cFileHdr.f_opthdr = OPTHDR_SIZE;
  c.cFileHdr.f_flags = F_EXEC;
  c.cOptHdr = opthdr{};
  c.cOptHdr.rom_width_bits = romWidth;
  c.cOptHdr.ram_width_bits = 8;
  int number = 1;
  for (const auto& s : sections) {
    scnhdr h{};
    std::strncpy(h._s_name, s.name.c_str(), sizeof h._s_name);
    h.s_paddr = h.s_vaddr = s.paddr;
    h.s_flags = s.flags;
    c.cScnNum[number++] = s.name;
    c.cScnHdr[s.name] = h;
    c.cRawData[s.name] =
        s.bytes.empty() ? Data() : Data(s.bytes.size(), reinterpret_cast<const char*>(s.bytes.data()));
  }
  c.preWrite();
  return c;
}

}  // namespace hexfixture
