#include "converters/cod/listingindex.h"

namespace cod {

ListingIndex::ListingIndex(const Coff& coff) : cCoff(coff), cKinds(coff.cSymbols.size(), unnamed) {}

ListingIndex::Kind ListingIndex::kind(uint32_t index) {
  Kind& k = cKinds[index];
  if (k != unnamed) return k;
  if (cCoff.cAuxKinds[index] != 0) return k = aux;
  std::string name = Coff::getName(cCoff.cSymbols[index], cCoff.cStrings);
  if (name == ".file") return k = file;
  if (name == ".eof") return k = eof;
  if (name == ".list") return k = list;
  if (name == ".nolist") return k = nolist;
  return k = other;
}

uint32_t ListingIndex::stop(uint32_t index) {
  scanStretch(index);
  return cStretchStop;
}

ListingIndex::Kind ListingIndex::listSwitch(uint32_t index, uint32_t line) {
  scanStretch(index);
  auto found = cSwitches.find(line);
  return found == cSwitches.end() ? other : found->second;
}

void ListingIndex::scanStretch(uint32_t index) {
  if (index == cStretchStart) return;
  cStretchStart = index;
  cSwitches.clear();
  uint32_t i = index;
  for (; i < end(); ++i) {
    Kind k = kind(i);
    if (k == file || k == eof) break;
    // The entry that stands first decides its line.
    if (k == list || k == nolist) {
      uint32_t line = cCoff.cSymbols[i].n_value;  // a packed field: copied, not bound
      cSwitches.emplace(line, k);
    }
  }
  cStretchStop = i < end() ? i : end();
}

}  // namespace cod
