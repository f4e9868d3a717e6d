#include "platform/assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/path.h"

namespace platform {

void assertionFailedIn(const char* expression, const char* module, int line) {
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expression, module, line);
  std::fflush(stderr);
  std::abort();
}

void assertionFailed(const char* expression, const char* sourceFile, int line) {
  // The build maps the source root away, so __FILE__ is already relative.
  PathParts parts = splitPath(sourceFile);
  std::string module = parts.dir + parts.base;
  assertionFailedIn(expression, module.c_str(), line);
}

}  // namespace platform
