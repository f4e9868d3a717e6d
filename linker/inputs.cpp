// Finding and reading the input objects; finding input files.
#include "linker/linker.h"
#include "linker/search.h"

// The current directory is searched before the library paths. Each object is read and verified in
// command-line order into cCoff, which owns it. A failing read or verification returns false and
// leaves `error` as it was.
bool Linker::buildCoffs(std::string& error) {
  if (cObjectFile.empty()) {
    error = "no input object files specified.";
    return false;
  }
  std::list<std::string> dirs = cLibPath;
  dirs.push_front(".");
  if (!locateInputs(cObjectFile, dirs, error)) return false;
  for (const auto& name : cObjectFile) {
    Coff* coff = Coff::make(name);
    if (!coff) return false;
    if (!coff->verify()) {
      delete coff;
      return false;
    }
    cCoff.push_back(coff);
  }
  return true;
}
