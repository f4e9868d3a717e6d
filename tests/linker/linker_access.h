/*
 * Exposes the Linker's private state to tests through static functions, each taking the Linker by
 * reference. Most return a reference to one member, so changes made through it act on the Linker
 * itself. Others set several members at once, putting the linker in the state that a skipped step,
 * such as the processor check or the overlay analysis, would leave. Placement, relocation and
 * output then work from the maps seeded this way.
 */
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
  // Null for a section that cScnMem does not hold, that is one not placed; LinkFixture::at turns
  // that null into ~0.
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
  static uint32_t initTableSymbol(Linker& l) { return l.cInitTableSym.n_value; }

  // The overlay analysis' state, for packing records without objects.
  static void setActRec(Linker& l, const std::string& section, const syment* owner,
                        uint32_t size) {
    // Sets owner, size and type together, so the section counts as an activation record of size
    // bytes owned by owner without any object behind it.
    l.cActRecFcn[section] = owner;
    l.cScnSize[section] = size;
    l.cScnType[section] = Coff::SCN_ACTREC;
  }
  static void setInterferes(Linker& l, const syment* a, const syment* b) {
    // Adds one direction only: a lists b, but b does not list a unless the call is repeated with
    // the arguments swapped.
    l.cInterferenceGraph[a].insert(b);
  }
  // Read-only views, so tests can inspect these graphs but not change them.
  static const FuncGraph& callGraph(Linker& l) { return l.cCallGraph; }
  static const FuncGraph& interferenceGraph(Linker& l) { return l.cInterferenceGraph; }
  static const std::map<std::string, const syment*>& actRecFcn(Linker& l) { return l.cActRecFcn; }
  static void setExtRefDef(Linker& l, syment* reference, syment* definition) {
    l.cExtRefDef[reference] = definition;
  }

  // Relocation and output.
  static void setProcessor(Linker& l, ProcessorId id) {
    // Sets the id and its instruction set, then calls setWidths with getRomWidth narrowed to 16
    // bits. As with setWidths, only memories already added are updated.
    l.cProcType = id;
    l.cInstSet = getInstSet(id);
    setWidths(l, uint16_t(getRomWidth(id)));
  }
  static std::list<Coff*>& inputs(Linker& l) { return l.cCoff; }
  static Coff& output(Linker& l) { return l.cOutput; }
  static std::list<Memory>& accessBanks(Linker& l) { return l.cAccessBanks; }
  static std::map<std::string, Memory*>& scnMem(Linker& l) { return l.cScnMem; }
  static std::map<std::string, int64_t>& scnSize(Linker& l) { return l.cScnSize; }
  static std::map<std::string, Coff::ScnType>& scnType(Linker& l) { return l.cScnType; }
  static std::map<std::string, bool>& scnAbs(Linker& l) { return l.cScnAbs; }
  static std::map<std::string, bool>& scnShare(Linker& l) { return l.cScnShare; }
  static std::map<std::string, bool>& scnAccess(Linker& l) { return l.cScnAccess; }
  static std::map<std::string, syment*>& extSymDef(Linker& l) { return l.cExtSymDef; }
  static std::map<syment*, syment*>& extRefDef(Linker& l) { return l.cExtRefDef; }
  static std::map<std::string, int>& symBase(Linker& l) { return l.cSymBase; }
  static Data& initTable(Linker& l) { return l.cInitTable; }
  static syment& initTableSym(Linker& l) { return l.cInitTableSym; }
  static syment& stackSym(Linker& l) { return l.cStackSym; }
  static syment& stackSizeSym(Linker& l) { return l.cStackSizeSym; }
  static void setStack(Linker& l, uint32_t size) {
    // The flag and the description are set together, so a stack of size bytes is recorded as
    // requested.
    l.cHasStackDesc = true;
    l.cStackDesc = StackDesc(size, "");
  }
  static void setStrip(Linker& l) { l.cStrip = true; }
  static void setOutputFile(Linker& l, const std::string& name) { l.cOutputFile = name; }
  static int fillCount(Linker& l) { return l.cFillCount; }
};
