#pragma once
// Valid inputs for the targets whose fuzzed file is one of several: two
// small objects of one program for the DRN104, assembled once per process
// by the project's own assembler, and that device's linker command file.
#include <string>

namespace fuzz {

// The object bytes of the program's main module (reset vector, a data
// table, a loop that calls `show`) and of the module that defines `show`.
const std::string& mainObject();
const std::string& showObject();

extern const char* const kDeviceCommandFile;

}  // namespace fuzz
