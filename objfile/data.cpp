/*
 * Owns a byte buffer whose pointer is null exactly when the size is 0. Copies duplicate the bytes,
 * moves hand the buffer over and leave the source empty, and append grows the buffer by
 * reallocating it. The ScnAddr orderings compare addresses only and ignore names.
 */
#include "objfile/data.h"

#include <cstring>
#include <ostream>
#include <utility>

Data::Data() : cSize(0), cBytes(nullptr) {}

Data::Data(uint32_t size, const char* bytes) : cSize(size), cBytes(nullptr) {
  if (cSize) {
    cBytes = new unsigned char[cSize];
    std::memcpy(cBytes, bytes, cSize);
  }
}

Data::Data(uint32_t size) : cSize(size), cBytes(size ? new unsigned char[size]() : nullptr) {}

Data::Data(const Data& other) : Data(other.cSize, reinterpret_cast<const char*>(other.cBytes)) {}

Data& Data::operator=(const Data& other) {
  if (this != &other) {
    // Copy-and-swap: the old buffer ends up in copy and is freed by its destructor, and a failed
    // allocation leaves this object unchanged.
    Data copy(other);
    std::swap(cSize, copy.cSize);
    std::swap(cBytes, copy.cBytes);
  }
  return *this;
}

Data::Data(Data&& other) noexcept
    : cSize(std::exchange(other.cSize, 0)), cBytes(std::exchange(other.cBytes, nullptr)) {}

Data& Data::operator=(Data&& other) noexcept {
  if (this != &other) {
    // The old buffer is freed before the source's is taken, because the source is left with
    // nothing to free.
    delete[] cBytes;
    cSize = std::exchange(other.cSize, 0);
    cBytes = std::exchange(other.cBytes, nullptr);
  }
  return *this;
}

Data::~Data() { delete[] cBytes; }

void Data::append(const Data& other) {
  if (other.cSize == 0) return;
  unsigned char* joined = new unsigned char[cSize + other.cSize];
  if (cSize) std::memcpy(joined, cBytes, cSize);
  std::memcpy(joined + cSize, other.cBytes, other.cSize);
  delete[] cBytes;
  cBytes = joined;
  cSize += other.cSize;
}

void Data::print(std::ostream& out) const {
  static const char digits[] = "0123456789abcdef";
  for (uint32_t i = 0; i < cSize; ++i) {
    if (i != 0) {
      // Eight bytes print as two groups of eight digits. At byte 32 the blank comes before the
      // line break, so each full line ends in a blank.
      if (i % 4 == 0) out << ' ';
      if (i % 32 == 0) out << '\n';
    }
    out << digits[cBytes[i] >> 4] << digits[cBytes[i] & 15];
  }
  out << '\n';
}

bool scnaddr_less(const ScnAddr& a, const ScnAddr& b) { return a.cAddr < b.cAddr; }
bool scnaddr_greater(const ScnAddr& a, const ScnAddr& b) { return a.cAddr > b.cAddr; }
