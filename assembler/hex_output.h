#pragma once
// The hex programming file (or the ASCII dump) of an absolute assembly,
// written from the program image after an error-free run.
#include <string>

namespace ostrel {

void SetHexFileName(const std::string& baseName);
// False when a file could not be written (the caller fails the run).
bool WriteHexFile();

}  // namespace ostrel
