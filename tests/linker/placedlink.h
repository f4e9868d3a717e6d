#pragma once
// A link brought by hand to the state placement leaves: inputs built from
// object texts, every section allocated in its memory in order of first
// appearance (code and ROM data in program memory, the rest in the data
// bank, absolute sections at their addresses), every piece loaded, and the
// images, ".cinit" and the stack placed after them. The phases of
// relocation and output then run on it as in a real link.
#include <functional>
#include <string>

#include "linker/linker.h"
#include "tests/linker/linker_access.h"

namespace linkertest {

struct PlacedLink {
  // A device of the family, the first that `accept` takes.
  static ProcessorId device(InstSet set, const std::function<bool(ProcessorId)>& accept = {});

  PlacedLink(ProcessorId id, uint32_t codeEnd = 0x7FFF, uint32_t dataStart = 0x20,
             uint32_t dataEnd = 0xFF, const std::string& fill = "");

  // Adds an input object; the linker owns it.
  Coff& add(const std::string& description, const std::string& fileName);
  // Merges the attributes, places and loads everything.
  void place();

  Linker linker;
  uint32_t stackSize = 0;  // a STACK directive of this size when not 0
};

// A relocation record.
reloc relocation(uint32_t vaddr, uint32_t symndx, int16_t offset, uint16_t type);

// The 16-bit little-endian word at byte `offset`.
uint16_t wordAt(const Data& data, uint32_t offset);

}  // namespace linkertest
