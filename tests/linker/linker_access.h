#pragma once
// The one door of the linker's tests into the Linker's private state; every
// test file that needs a member adds its accessor here.
#include <list>
#include <string>

#include "linker/linker.h"

struct LinkerTestAccess {
  static std::list<Memory>& codePages(Linker& l) { return l.cCodePage; }
  static std::list<Memory>& dataBanks(Linker& l) { return l.cDataBanks; }
  static Memory* placedIn(Linker& l, const std::string& section) {
    auto it = l.cScnMem.find(section);
    return it == l.cScnMem.end() ? nullptr : it->second;
  }
  // The processor check's part that placement relies on.
  static void setWidths(Linker& l, uint16_t romWidth) {
    l.cRomWidthBits = romWidth;
    l.cRamWidthBits = 8;
    for (auto& m : l.cCodePage) m.setRangeWidths(romWidth);
    for (auto* banks : {&l.cDataBanks, &l.cShareBanks, &l.cAccessBanks})
      for (auto& m : *banks) m.setRangeWidths(8);
  }
  static void setType(Linker& l, const std::string& section, Coff::ScnType type) {
    l.cScnType[section] = type;
  }
};
