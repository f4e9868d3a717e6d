#include "converters/cod/listingindex.h"

#include <cstring>
#include <string_view>

namespace cod {

ListingIndex::ListingIndex(const Coff& coff) : cCoff(coff), cKinds(coff.cSymbols.size(), unnamed) {}

namespace {

ListingIndex::Kind kindOfName(std::string_view name) {
  if (name == ".file") return ListingIndex::file;
  if (name == ".eof") return ListingIndex::eof;
  if (name == ".list") return ListingIndex::list;
  if (name == ".nolist") return ListingIndex::nolist;
  return ListingIndex::other;
}

}  // namespace

// Names are compared where they lie: every symbol is looked at once, most of
// them with long names from the string table.
ListingIndex::Kind ListingIndex::kind(uint32_t index) {
  Kind& k = cKinds[index];
  if (k != unnamed) return k;
  if (cCoff.cAuxKinds[index] != 0) return k = aux;
  const syment& symbol = cCoff.cSymbols[index];
  if (!Coff::needsString(symbol))
    return k = kindOfName({symbol._n_name, strnlen(symbol._n_name, sizeof symbol._n_name)});
  auto stored = cCoff.cStrings.find(static_cast<int32_t>(symbol._n_offset));
  if (stored == cCoff.cStrings.end()) return k = kindOfName(Coff::getName(symbol, cCoff.cStrings));
  return k = kindOfName(stored->second);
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
