// Loading: where each input's piece of a section lies inside the range
// that placement gave the section. Pieces of one name follow one another
// in input order; overlaid pieces all start at the range's start.
#include "linker/linker.h"

bool Linker::loadSections(std::string& error) {
  for (const Coff* coff : cCoff) {
    const std::string& file = coff->cFileName;
    for (const auto& number : coff->cScnNum) {
      const std::string& name = number.second;
      auto header = coff->cScnHdr.find(name);
      if (header == coff->cScnHdr.end()) continue;
      Memory* memory = cScnMem[name];
      if (!memory) {
        // Placement takes activation records only from the functions that
        // own them, so an unowned record has no place to load into.
        error = cScnType[name] == Coff::SCN_ACTREC
                    ? "activation record section '" + name + "' in file '" + file +
                          "' does not belong to any function."
                    : "section '" + name + "' in file '" + file + "' has not been allocated.";
        return false;
      }
      if (memory->isLoaded(file, name)) {
        error = "section '" + name + "' can not be loaded twice from input files named '" + file +
                "'.";
        return false;
      }
      const scnhdr& h = header->second;
      if (cScnAbs[name])
        memory->loadAbsSection(file, name, h.s_paddr, h.s_size);
      else
        memory->loadSection(file, name, h.s_size);
    }
  }
  return true;
}
