/*
 * Text helpers for the linker's map files: hex that widens with its value, the creation timestamp,
 * fixed-width table rows, and writing the finished text to disk with failures reported.
 */
#include "linker/maptext.h"


#include <cstdio>
#include <fstream>

#include "objfile/error.h"
#include "objfile/utmisc.h"
#include "platform/clock.h"
#include "platform/path.h"

namespace maptext {

std::string hex(uint64_t value, int minBytes) {
  // Values above 32 bits cannot go through the uint32_t hexPrint, so they are written with
  // snprintf as "0x" and at least ten lowercase digits.
  if (value > 0xFFFFFFFFull) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%010llx", static_cast<unsigned long long>(value));
    return text;
  }
  int bytes = minBytes;
  while (bytes < 4 && (value >> (8 * bytes)) != 0) ++bytes;
  return hexPrint(uint32_t(value), bytes);
}

std::string creationTime() {
  return platform::formatLocalTime("%a %b %e %H:%M:%S %Y\n", platform::now());
}

void row(std::ostream& os, std::initializer_list<std::pair<int, std::string>> fields) {
  bool first = true;
  for (const auto& field : fields) {
    if (!first) os << ' ';
    first = false;
    // A negative width left-aligns: {-25, "a.o"} writes "a.o" followed by 22 blanks.
    std::size_t width = std::size_t(field.first < 0 ? -field.first : field.first);
    std::string pad(field.second.size() < width ? width - field.second.size() : 0, ' ');
    if (field.first < 0)
      os << field.second << pad;
    else
      os << pad << field.second;
  }
  os << '\n';
}

bool writeFile(const std::string& path, const std::string& text, const std::string& origin) {
  std::ofstream out(path, std::ios::out | std::ios::trunc);
  if (!out.good()) {
    Error::report(Error::error, origin, "Could not open map file '" + path + "' for writing.",
                  false);
    return false;
  }
  out << text;
  out.close();
  // The failure state is checked after close, which flushes, so errors in the final write are
  // caught as well; the partial file is then removed.
  if (out.fail()) {
    Error::report(Error::error, origin, "Could not write map file '" + path + "'.", false);
    platform::removePartialOutput(path);
    return false;
  }
  return true;
}

}  // namespace maptext
