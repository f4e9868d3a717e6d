#pragma once
// The one door of the linker's tests into the Linker's private state; every
// test file that needs a member adds its accessor here.
#include <list>
#include <map>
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
  static const Data& initTable(Linker& l) { return l.cInitTable; }
  static uint32_t initTableSymbol(Linker& l) { return l.cInitTableSym.n_value; }
  static const std::list<Coff*>& inputs(Linker& l) { return l.cCoff; }

  // The overlay analysis' state, for packing records without objects.
  static void setActRec(Linker& l, const std::string& section, const syment* owner,
                        uint32_t size) {
    l.cActRecFcn[section] = owner;
    l.cScnSize[section] = size;
    l.cScnType[section] = Coff::SCN_ACTREC;
  }
  static void setInterferes(Linker& l, const syment* a, const syment* b) {
    l.cInterferenceGraph[a].insert(b);
  }
  static const FuncGraph& callGraph(Linker& l) { return l.cCallGraph; }
  static const FuncGraph& interferenceGraph(Linker& l) { return l.cInterferenceGraph; }
  static const std::map<std::string, const syment*>& actRecFcn(Linker& l) { return l.cActRecFcn; }
  static void setExtRefDef(Linker& l, syment* reference, syment* definition) {
    l.cExtRefDef[reference] = definition;
  }
};
