/*
 * Classifies a path with stat, or opens it and classifies the descriptor actually opened, so the
 * kind reported is the kind that gets read.
 */
#include "platform/inputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

InputKind kindOf(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return InputKind::regular;
  if (S_ISDIR(info.st_mode)) return InputKind::directory;
  return InputKind::other;
}

}  // namespace

InputKind inputKind(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return InputKind::missing;
  return kindOf(info);
}

std::FILE* openInputFile(const std::string& path, const char* mode, InputKind& kind) {
  // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer.
  int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  if (descriptor < 0 || fstat(descriptor, &info) != 0) {
    if (descriptor >= 0) close(descriptor);
    kind = InputKind::missing;
    return nullptr;
  }
  kind = kindOf(info);
  std::FILE* file = kind == InputKind::regular ? fdopen(descriptor, mode) : nullptr;
  // A regular file that fdopen refuses also gives null, with kind still set to regular.
  if (!file) {
    close(descriptor);
    return nullptr;
  }
  // Reads of a regular file never wait; the flag is cleared all the same.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return file;
}

}  // namespace platform
