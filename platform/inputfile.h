#pragma once
// Files that the tools read as input. Only a regular file is read: a device
// or a FIFO may deliver text without end, and opening a FIFO would wait for
// a writer.
#include <cstdio>
#include <string>

namespace platform {

enum class InputKind { missing, regular, directory, other };

// What the path names, following links; nothing is opened.
InputKind inputKind(const std::string& path);

// Opens a regular file for reading (mode "r" or "rb") without waiting on
// it. Anything else gives null, with `kind` telling what the path named.
std::FILE* openInputFile(const std::string& path, const char* mode, InputKind& kind);

}  // namespace platform
