// Reading the libraries and importing the members that define what the
// inputs leave undefined.
#include "linker/linker.h"
#include "linker/search.h"

bool Linker::buildLibs(std::string& error) {
  if (!locateInputs(cLibraryFile, cLibPath, error)) return false;
  if (cLibraryFile.empty()) return true;
  // Libraries are read once the library format is in place.
  error = "internal error: reading libraries is not built yet";
  return false;
}

bool Linker::importLibraryMembers(std::string&) { return true; }
