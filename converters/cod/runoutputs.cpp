#include "converters/cod/runoutputs.h"

#include <cstdlib>
#include <vector>

#include "objfile/utmisc.h"

namespace cod {

namespace {

std::vector<std::string>& pending() {
  static std::vector<std::string>* outputs = new std::vector<std::string>;
  return *outputs;
}

void removePending() {
  for (const std::string& path : pending()) removePartialOutput(path);
  pending().clear();
}

}  // namespace

void noteOutput(const std::string& path) {
  static const bool registered = std::atexit(removePending) == 0;
  (void)registered;
  pending().push_back(path);
}

void keepOutputs() { pending().clear(); }

}  // namespace cod
