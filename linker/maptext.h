#pragma once
// Formatting shared by the map file and the error map file.
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

namespace maptext {

// hexPrint with at least `minBytes` bytes, widened as far as the value
// needs, so that no address or size is cut short.
std::string hex(uint64_t value, int minBytes);

// The creation time as the C library's ctime writes it, line end included.
std::string creationTime();

// One table row: each text right-aligned in at least its width (left-aligned
// for a negative width), the fields separated by one blank; a longer text is
// written whole.
void row(std::ostream& os, std::initializer_list<std::pair<int, std::string>> fields);

// Writes the whole text to `path` and reports a failure to open or write
// it; a partial file is removed. `origin` names the caller for the report.
bool writeFile(const std::string& path, const std::string& text, const std::string& origin);

}  // namespace maptext
