/*
 * Prints section and symbol map-file rows field by field for debugging, spelling each enum out as
 * a word and any value outside the enum as "error!". Also defines strict orderings by address and
 * by name for sorting those rows. Addresses are shown in hex through hexPrint.
 */
#include "linker/secinfo.h"

#include "linker/mapfile.h"

#include "objfile/utmisc.h"

namespace {

// The switch names both enumerators; the return after it catches a value cast into the enum that
// matches neither.
const char* locationText(SectionInfo::Location location) {
  switch (location) {
    case SectionInfo::progMem: return "progMem";
    case SectionInfo::dataMem: return "dataMem";
  }
  return "error!";
}

// An empty string from MapFile::strType, such as for a type it does not name, prints as "error!".
std::string typeText(Coff::ScnType type) {
  std::string text = MapFile::strType(type);
  return text.empty() ? "error!" : text;
}

}  // namespace

void SectionInfo::print(std::ostream& os) const {
  os << "SectionInfo:" << std::endl
     << "cName=" << cName << std::endl
     << "cAddress=" << hexPrint(cAddress, 4) << std::endl
     << "cSize=" << hexPrint(cSize, 4) << std::endl
     << "cLocation=" << locationText(cLocation) << std::endl
     << "cType=" << typeText(cType) << std::endl
     << "cAbs=" << (cAbs ? "absolute" : "relocated") << std::endl
     << "cShared=" << (cShared ? "shared" : "not shared") << std::endl
     << "cAccess=" << (cAccess ? "access" : "not access") << std::endl;
}

void SymbolInfo::print(std::ostream& os) const {
  const char* storage = cStorageClass == ext ? "ext" : cStorageClass == stat ? "stat" : "error!";
  const char* kind = cKind == function ? "function" : cKind == variable ? "variable" : "error!";
  os << "SymbolInfo: " << std::endl
     << "cName=" << cName << std::endl
     << "cAddress=" << hexPrint(cAddress, 4) << std::endl
     << "cLocation=" << locationText(cLocation) << std::endl
     << "cStorageClass=" << storage << std::endl
     << "cKind=" << kind << std::endl
     << "cFile=" << cFile << std::endl;
}

// Orders by address alone, so rows at the same address are equivalent, and std::sort may leave
// them in any order among themselves.
bool sectioninfo_address_less(const SectionInfo& a, const SectionInfo& b) {
  return a.cAddress < b.cAddress;
}

bool symbolinfo_address_less(const SymbolInfo& a, const SymbolInfo& b) {
  return a.cAddress < b.cAddress;
}

// std::string compares bytes as unsigned characters, shorter prefix first.
bool symbolinfo_name_less(const SymbolInfo& a, const SymbolInfo& b) { return a.cName < b.cName; }
