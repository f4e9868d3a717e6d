#pragma once
// Intel hex programming files: the ranges of one program and their writer in
// the formats INHX8M, INHX8S (low and high bytes in two files) and INHX32.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "objfile/data.h"

// One run of consecutive program-memory bytes.
class HexRange {
 public:
  HexRange() = default;
  HexRange(uint32_t start, const Data& data) : cStart(start), cData(data) {}
  HexRange(uint32_t start, Data&& data) : cStart(start), cData(std::move(data)) {}

  void print(std::ostream& out) const;

  uint32_t cStart = 0;  // byte address of the first byte
  Data cData;
};

bool hexrange_less(const HexRange& a, const HexRange& b);

class Hex {
 public:
  enum HexFormat { INHX8M = 0, INHX8S = 1, INHX32 = 2 };

  // Writes the output file or files. False when a file cannot be written (it
  // has been reported, and nothing is left behind) or the format is unknown.
  // An address the format cannot hold is a fatal error, reported before any
  // file is touched.
  bool write(HexFormat format);
  void sortRanges();

  // A placeholder factory kept for the interface; it makes no writer.
  static Hex* make(const std::string& baseName, HexFormat format);

  void print(std::ostream& out) const;

  std::string cFileBaseName;  // output name without extension
  std::vector<HexRange> cRanges;

 private:
  // Before each data record: checks the 64 K limit of the 16-bit formats and,
  // in INHX32, writes an extended linear address record when the upper half
  // of the address changes (and before the first record of the file).
  void doLinearAddressRecord(std::string& out, uint32_t address, HexFormat format, bool first);

  uint32_t cPrevAddr = 0;  // the address whose upper half was written last
};
