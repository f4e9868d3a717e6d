#pragma once
// Small linked objects for the hex converter's tests: sections with a kind,
// an address and bytes, and the program memory width.
#include <string>
#include <vector>

#include "objfile/cofffile.h"
#include "tests/support/objbuilder.h"

namespace hexfixture {

using Bytes = std::vector<uint8_t>;

struct Section {
  std::string name;  // at most 8 characters
  uint32_t flags;    // STYP_TEXT, STYP_DATA_ROM, ...
  uint32_t paddr;
  Bytes bytes;
};

// A linked object with no processor type: only the width and the sections count here.
inline Coff makeObject(const std::string& fileName, uint32_t romWidth, const std::vector<Section>& sections) {
  testsupport::ObjectBuilder builder(0, fileName);
  builder.coff.cFileHdr.f_flags = F_EXEC;
  builder.coff.cOptHdr.rom_width_bits = romWidth;
  for (const auto& s : sections) builder.section(s.name, s.flags, s.paddr, s.bytes);
  builder.coff.preWrite();
  return builder.coff;
}

}  // namespace hexfixture
