#pragma once
// A section's bytes, owned and deep-copied; and a section name with an address.
#include <cstdint>
#include <iosfwd>
#include <string>

class Data {
 public:
  Data();
  Data(uint32_t size, const char* bytes);
  explicit Data(uint32_t size);  // that many zero bytes
  Data(const Data& other);
  Data& operator=(const Data& other);
  // Moves hand the bytes over: sections go into maps and vectors whole.
  Data(Data&& other) noexcept;
  Data& operator=(Data&& other) noexcept;
  ~Data();

  // Writable in place (the linker patches fields through it); null when empty.
  unsigned char* bytes() { return cBytes; }
  const unsigned char* bytes() const { return cBytes; }
  uint32_t size() const { return cSize; }
  void append(const Data& other);

  // Two hex digits per byte, a blank before every fourth byte and 32 bytes a line.
  void print(std::ostream& out) const;

 private:
  uint32_t cSize;
  unsigned char* cBytes;
};

class ScnAddr {
 public:
  ScnAddr() : cAddr(0) {}
  ScnAddr(std::string name, uint32_t addr) : cName(std::move(name)), cAddr(addr) {}

  std::string cName;
  uint32_t cAddr;
};

bool scnaddr_less(const ScnAddr& a, const ScnAddr& b);
bool scnaddr_greater(const ScnAddr& a, const ScnAddr& b);
