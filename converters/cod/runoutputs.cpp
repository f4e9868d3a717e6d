#include "converters/cod/runoutputs.h"

#include <cstdlib>
#include <vector>

#include "platform/path.h"

namespace cod {

namespace {

std::vector<std::string>& pending() {
  static std::vector<std::string> outputs;
  return outputs;
}

void removePending() {
  for (const std::string& path : pending()) platform::removePartialOutput(path);
  pending().clear();
}

}  // namespace

void noteOutput(const std::string& path) {
  // The list exists before the handler is registered, so it is destroyed
  // only after the handler has run.
  std::vector<std::string>& outputs = pending();
  static const bool registered = std::atexit(removePending) == 0;
  (void)registered;
  outputs.push_back(path);
}

void keepOutputs() { pending().clear(); }

}  // namespace cod
