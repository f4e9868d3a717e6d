// The link pipeline.
#include "linker/linker.h"

#include "linker/symwalk.h"
#include "objfile/archive.h"

Linker::Linker() { cOutput.preWrite(); }

Linker::~Linker() {
  for (auto& coff : cCoff) {
    delete coff;
    coff = nullptr;
  }
  for (auto& archive : cArchives) {
    delete archive;
    archive = nullptr;
  }
}

uint64_t Linker::calcProgMemSize() const {
  uint64_t total = 0;
  for (const auto& page : cCodePage) total += page.size();
  return total;
}

bool Linker::actRecScnExists() const {
  for (const Coff* coff : cCoff) {
    const auto& symbols = coff->cSymbols;
    bool found = !forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t aux) {
      // A function with no aux record owns no activation record.
      return !(isFcn(symbol) && !Coff::isExtReference(symbol) && aux > 0 &&
               symbols[i + 1].aux.x_fcn.x_actscnum != 0);
    });
    if (found) return true;
  }
  return false;
}

bool Linker::run(std::string& error) {
  if (cOutputFile.empty()) cOutputFile = "a.out";
  if (!buildCoffs(error) || !buildLibs(error) || !importLibraryMembers(error) ||
      !verifyProcessor(error) || !buildSectionAttribs(error) || !verifySectionDesc(error))
    return false;
  // Symbol resolution is the next step to be built; until it is, no link
  // can complete and none may claim to.
  error = "internal error: symbol resolution is not built yet";
  return false;
}
