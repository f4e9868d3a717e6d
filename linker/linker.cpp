// The link pipeline.
#include "linker/linker.h"

Linker::Linker() = default;

uint64_t Linker::calcProgMemSize() const {
  uint64_t total = 0;
  for (const auto& page : cCodePage) total += page.size();
  return total;
}

bool Linker::run(std::string& error) {
  if (cOutputFile.empty()) cOutputFile = "a.out";
  // Reading the inputs is the next step to be built; until it is, no link
  // can complete and none may claim to.
  error = "internal error: reading input files is not built yet";
  return false;
}
