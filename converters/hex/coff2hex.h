#pragma once
// Program memory of a linked object as hex ranges: the bytes of its code and
// ROM-data sections at byte addresses, optionally limited to address ranges.
#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>

#include "converters/hex/Hexfile.h"

class Coff;

// One inclusive range of program-memory addresses, in the device's own unit
// (words, or bytes for a byte-addressed program memory).
class AddrRange {
 public:
  AddrRange() = default;
  AddrRange(uint32_t start, uint32_t end) : cStart(start), cEnd(end) {}

  bool contains(unsigned long address) const { return cStart <= address && address <= cEnd; }
  void print(std::ostream& out) const;

  uint32_t cStart = 0;
  uint32_t cEnd = 0;
};

class coff2hex : public Hex {
 public:
  static bool isValidAddr(unsigned long address, std::list<AddrRange>& ranges);

  // The outputs go next to the object, under its name without extension.
  static std::string outputBase(const std::string& objectName);

  // Fills the ranges and the output base name from `coff`. Null when ranges
  // were given and none of them holds a byte of program memory, or when a
  // section lies beyond the 32-bit byte address range (reported).
  Hex* transform(Coff& coff, std::list<AddrRange>& ranges);
};
