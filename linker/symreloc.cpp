// Symbol values and line addresses move from their section's base in
// their own object to where that object's piece of the section was
// loaded; the stack symbols take the stack's place and size.
#include <iostream>

#include "linker/codelines.h"
#include "linker/linker.h"
#include "linker/symwalk.h"
#include "objfile/debug.h"
#include "platform/assert.h"

namespace {

// The distance, in locations, each section of one input moves by.
std::map<int32_t, uint32_t> pieceOffsets(const Coff& coff,
                                         const std::map<std::string, Memory*>& scnMem) {
  // Each offset is the loaded start of this file's piece minus the header's s_paddr, with base 0
  // when no header exists. A piece loaded at 0x200 with s_paddr 0x80 gives 0x180, so a symbol at
  // 0x90 moves to 0x210.
  std::map<int32_t, uint32_t> offsets;
  for (const auto& scn : coff.cScnNum) {
    auto mem = scnMem.find(scn.second);
    // Every section of every input must already have a memory in cScnMem when this runs.
    TC_ASSERT_IN("src/Linker", mem != scnMem.end());
    uint32_t load = mem->second->getLoadedStart(coff.cFileName, scn.second);
    auto header = coff.cScnHdr.find(scn.second);
    uint32_t base = header == coff.cScnHdr.end() ? 0 : header->second.s_paddr;
    // The unsigned difference wraps when the piece loads below its base, and adding it wraps back,
    // which still yields the loaded address modulo 2^32.
    offsets[scn.first] = load - base;
  }
  return offsets;
}

}  // namespace

// Needs the stack placed first when a STACK directive exists, since at() throws on a missing
// entry. It returns true in every case.
bool Linker::relocateSymbols(std::string&) {
  if (cHasStackDesc) {
    const Memory* stack = cScnMem.at(cStackName);
    cStackSym.n_value = stack->getAllocatedStart(cStackName);
    cStackSizeSym.n_value = uint32_t(stack->getAllocatedSize(cStackName));
  }
  for (Coff* coff : cCoff) {
    std::map<int32_t, uint32_t> offsets = pieceOffsets(*coff, cScnMem);
    std::vector<syment>& symbols = coff->cSymbols;
    forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t) {
      auto offset = offsets.find(symbol.n_scnum);
      // Symbols that are not relocatable, or that carry a section number absent from this input's
      // table, keep their value.
      if (!isRelocatable(symbol) || offset == offsets.end()) return true;
      symbols[i].n_value += offset->second;
      if (Debug("Linker::relocateSymbols"))
        std::cout << "Linker::relocateSymbols() - '" << coff->cFileName << "' slot " << i
                  << " = 0x" << std::hex << symbols[i].n_value << std::dec << '\n';
      return true;
    });
  }
  return true;
}

bool Linker::relocateLineInfo(std::string&) {
  for (Coff* coff : cCoff) {
    // Every section number in cScnNum has an entry in these offsets, since both come from the same
    // table.
    std::map<int32_t, uint32_t> offsets = pieceOffsets(*coff, cScnMem);
    for (const auto& scn : coff->cScnNum)
      if (auto* lines = codeLines(*coff, scn.second, cScnType))
        for (coff_lineno& line : *lines) {
          line.l_paddr += offsets[scn.first];
          if (Debug("Linker::relocateLineInfo"))
            std::cout << "Linker::relocateLineInfo() - '" << coff->cFileName << "' line "
                      << line.l_lnno << " at 0x" << std::hex << line.l_paddr << std::dec << '\n';
        }
  }
  return true;
}
