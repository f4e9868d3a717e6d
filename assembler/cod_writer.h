#pragma once
// The COD debug file with the program image of an absolute assembly.
#include <string>

namespace ostrel {

void OpenCodFile(const std::string& path);
void CloseCodFile();
void RemoveCodFile();
void OpenLineRefs();

}  // namespace ostrel
