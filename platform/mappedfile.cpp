/*
 * Maps an open regular file whole, read-only and private, and unmaps it on destruction. An object
 * that could not map keeps a null pointer and size 0.
 */
#include "platform/mappedfile.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cstdint>

namespace platform {

MappedFile::MappedFile(FILE* file) {
  const int descriptor = file ? fileno(file) : -1;
  struct stat st;
  // An empty file is refused because mmap cannot map zero bytes.
  if (descriptor < 0 || fstat(descriptor, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
      static_cast<uintmax_t>(st.st_size) > SIZE_MAX)
    return;
  const auto size = static_cast<size_t>(st.st_size);
  void* at = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  if (at == MAP_FAILED) return;
  data_ = static_cast<const unsigned char*>(at);
  size_ = size;
}

MappedFile::~MappedFile() {
  if (data_) munmap(const_cast<unsigned char*>(data_), size_);
}

}  // namespace platform
