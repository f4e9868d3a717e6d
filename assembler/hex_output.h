#pragma once
// The hex programming file (or the ASCII dump) of an absolute assembly,
// written from the program image after an error-free run.
#include <string>
#include <vector>

namespace ostrel {

void SetHexFileName(const std::string& baseName);
// The files WriteHexFile writes in the selected format: the hex file (the
// dump for ASCII), or its low and high halves for INHX8S. None without a
// name or a format.
std::vector<std::string> HexFileNames();
// False when a file could not be written (the caller fails the run).
bool WriteHexFile();

}  // namespace ostrel
