// Input sections may not bear the names of the sections the linker makes
// itself: the two would share one output number and one header, and one of
// them would be lost from the linked object.
#include <algorithm>
#include <cctype>
#include <set>

#include "linker/linker.h"

namespace {

// ".fill_" and a number as the fill sections are numbered: 1, 2, ...
bool isFillName(const std::string& name) {
  const std::string prefix = ".fill_";
  if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size()) return false;
  if (name[prefix.size()] == '0') return false;
  return std::all_of(name.begin() + long(prefix.size()), name.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

bool Linker::verifyReservedNames(std::string& error) const {
  bool filled = std::any_of(cCodePage.begin(), cCodePage.end(),
                            [](const Memory& page) { return page.hasFill(); });
  std::set<std::string> images;
  for (const auto& type : cScnType)
    if (type.second == Coff::SCN_IDATA) images.insert(getInitImageName(type.first));
  for (const Coff* coff : cCoff) {
    for (const auto& scn : coff->cScnNum) {
      const std::string& name = scn.second;
      bool reserved = name == cInitTableName || (cHasStackDesc && name == cStackName) ||
                      (filled && isFillName(name)) || images.count(name);
      if (reserved) {
        error = "section '" + name + "' in file '" + coff->cFileName +
                "' has a name that the linker gives to a section of its own.";
        return false;
      }
    }
  }
  return true;
}
