// ARLOX calls reach only the lower half of a page: a CALL's target is
// checked before anything is patched, so a link that breaks the rule
// stops with its inputs untouched.
#include "LanguageToolShared/mgproc.h"
#include "linker/linker.h"
#include "linker/patchrow.h"

bool Linker::verifyRelocations(std::string& error) {
  if (cInstSet != _ARLOX) return true;
  uint32_t page = getLocationsPerPage(cProcType);
  uint32_t half = page / 2;
  for (const Coff* coff : cCoff) {
    for (const auto& scn : coff->cScnNum) {
      auto relocs = coff->cRelocs.find(scn.second);
      if (relocs == coff->cRelocs.end()) continue;
      for (const reloc& r : relocs->second) {
        // A bad symbol index is left for the patching step to report.
        if (r.r_type != RELOCT_CALL || r.r_symndx >= coff->cSymbols.size()) continue;
        uint32_t target = patching::relocValue(r, coff->cSymbols);
        if (page == 0 || target % page < half) continue;
        error = "file '" + coff->cFileName + "', section '" + scn.second +
                "', performs a call to \n symbol '" +
                Coff::getName(coff->cSymbols[r.r_symndx], coff->cStrings) +
                "' which is not in the lower half of a page.";
        return false;
      }
    }
  }
  return true;
}
