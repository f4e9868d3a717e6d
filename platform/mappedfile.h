#pragma once
// A whole file seen in memory without copying it: the system maps its pages
// and reads only those that are looked at.
#include <cstddef>
#include <cstdio>

namespace platform {

class MappedFile {
 public:
  // Maps the whole of an open regular file for reading. Anything else (a
  // pipe, an empty file, a system that refuses) leaves it unmapped, and the
  // caller reads the file the ordinary way.
  explicit MappedFile(FILE* file);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  bool mapped() const { return data_ != nullptr; }
  const unsigned char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const unsigned char* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace platform
