// The developers' dump of the linker's state.
#include "linker/linker.h"
#include "objfile/debug.h"
#include "objfile/utmisc.h"

namespace {

// Writes each item after an indexed label such as "  cObjectFile[0]=", and the writer adds the
// rest. The list ends with a line break, which leaves a blank line after items that end their own
// line.
template <typename List, typename Write>
void printList(std::ostream& os, const char* label, const List& list, Write write) {
  int k = 0;
  for (const auto& item : list) {
    os << "  " << label << "[" << k++ << "]=";
    write(item);
  }
  os << std::endl;
}

}  // namespace

void Linker::print(std::ostream& os) {
  os << "Linker:" << std::endl;
  os << "  cMinHeapSize=" << hexPrint(cMinHeapSize, 4) << std::endl;
  os << "  cStackDesc=";
  cStackDesc.print(os);
  os << std::endl;
  os << "  cMapFile=" << cMapFile << std::endl;
  os << "  cOutputFile=" << cOutputFile << std::endl << std::endl;
  // Names end their own line, while memories and section descriptions start on a new, indented
  // line instead.
  auto name = [&](const std::string& text) { os << text << std::endl; };
  printList(os, "cObjectFile", cObjectFile, name);
  printList(os, "cLibraryFile", cLibraryFile, name);
  auto memory = [&](const Memory& m) {
    os << std::endl << "   ";
    m.print(os);
  };
  printList(os, "cCodePage", cCodePage, memory);
  printList(os, "cDataBanks", cDataBanks, memory);
  printList(os, "cShareBanks", cShareBanks, memory);
  printList(os, "cAccessBanks", cAccessBanks, memory);
  printList(os, "cSectionDesc", cSectionDescs, [&](const SectionDesc& d) {
    os << std::endl << "   ";
    d.print(os);
  });
  printList(os, "cLibPath", cLibPath, name);
  os << "  cStrip=" << (cStrip ? 1 : 0) << std::endl;
  // The per-file COFF dumps and the output object appear only when the "Linker::print" debug
  // switch is on.
  if (Debug("Linker::print")) {
    for (Coff* coff : cCoff) {
      os << "  cCoff[" << coff->cFileName << "]=" << std::endl;
      coff->print(os);
      os << std::endl;
    }
    os << std::endl;
    os << "  cOutput=" << std::endl;
    cOutput.print(os);
    os << std::endl;
  }
  os << "------- Linker Internals: " << std::endl;
  // One block is printed per section name known to cScnSize, and the other per-section tables are
  // printed under that same name.
  for (const auto& entry : cScnSize) {
    const std::string& name = entry.first;
    os << "cScnSize[" << name << "]=" << entry.second << std::endl;
    os << "cScnType[" << name << "]=" << int(cScnType[name]) << std::endl;
    os << "cScnAbs[" << name << "]=" << cScnAbs[name] << std::endl;
    os << "cScnShare[" << name << "]=" << cScnShare[name] << std::endl;
    os << "cScnAccess[" << name << "]=" << cScnAccess[name] << std::endl;
    // Absolute start and size are printed only for absolute sections.
    if (cScnAbs[name]) {
      os << "cScnAbsStart[" << name << "]=" << hexPrint(uint32_t(cScnAbsStart[name]), 4) << std::endl;
      os << "cScnAbsSize[" << name << "]=" << hexPrint(uint32_t(cScnAbsSize[name]), 4) << std::endl;
    }
    // The memory is looked up with find, so a section with no assigned memory prints no cScnMem
    // line.
    auto memory = cScnMem.find(name);
    if (memory != cScnMem.end())
      os << "cScnMem[" << name << "]=" << memory->second->getName() << std::endl;
    os << std::endl;
  }
}
