#pragma once
// What the listing's scans of the symbol table look for, worked out once.
// For every source line the listing asks whether a ".list" or ".nolist"
// entry names the line and whether a file is included there; both answers
// come from the entries between the current index and the next ".file" or
// ".eof" entry, which stay the same for the lines of one stretch of a file.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "objfile/cofffile.h"

namespace cod {

class ListingIndex {
 public:
  enum Kind : uint8_t { unnamed, aux, file, eof, list, nolist, other };

  explicit ListingIndex(const Coff& coff);

  bool isFor(const Coff& coff) const {
    return &coff == &cCoff && coff.cSymbols.size() == cKinds.size();
  }

  // Scans stop one slot before the end of the table, so that a ".file"
  // entry's aux slot always lies inside it.
  uint32_t end() const { return cKinds.empty() ? 0 : static_cast<uint32_t>(cKinds.size() - 1); }

  // The kind of a slot; a primary entry's name is looked up on first use.
  Kind kind(uint32_t index);

  // The first ".file" or ".eof" entry from `index` on, or end().
  uint32_t stop(uint32_t index);

  // The first ".list" or ".nolist" entry for `line` from `index` up to
  // stop(index): list, nolist, or other when there is none.
  Kind listSwitch(uint32_t index, uint32_t line);

 private:
  void scanStretch(uint32_t index);

  const Coff& cCoff;
  std::vector<Kind> cKinds;
  uint32_t cStretchStart = UINT32_MAX;
  uint32_t cStretchStop = 0;
  std::unordered_map<uint32_t, Kind> cSwitches;  // line -> the switch that decides it
};

}  // namespace cod
