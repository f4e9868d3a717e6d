// The developers' dump of the linker's state.
#include "linker/linker.h"
#include "objfile/utmisc.h"

namespace {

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
  os << "------- Linker Internals: " << std::endl;
}
