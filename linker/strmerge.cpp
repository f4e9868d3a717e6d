// One string table for the output: the strings of every input's table,
// each distinct string once in byte order, and every input's long names
// pointed into it, so that input records can be copied out unchanged.
#include <iostream>
#include <map>

#include "linker/linker.h"
#include "linker/strtab.h"
#include "linker/symwalk.h"
#include "objfile/debug.h"

int32_t appendString(StringTable& strings, const std::string& text) {
  int32_t offset = 4;
  if (!strings.empty()) offset = strings.rbegin()->first + int32_t(strings.rbegin()->second.size()) + 1;
  strings[offset] = text;
  return offset;
}

StringIndex::StringIndex(const StringTable& strings) : strings_(strings) {
  for (const auto& entry : strings) lowest_.emplace(entry.second, uint32_t(entry.first));
}

void StringIndex::setName(scnhdr& h, const std::string& name) const {
  auto found = lowest_.find(name.c_str());
  if (found == lowest_.end() || found->first.size() <= 8) {
    // Short names lie inline; a missing long one gets Coff::setName's report.
    Coff::setName(h, strings_, name);
    return;
  }
  h._s_zeroes = 0;
  h._s_offset = found->second;
}

namespace {

using Offsets = std::map<std::string, uint32_t>;

// Points the input's long names into the merged table. The input keeps
// only its own strings, under their merged offsets: enough for every name
// it holds, without a copy of the whole table per input.
void replaceStringTbl(Coff& coff, const Offsets& offsets) {
  for (auto& entry : coff.cScnHdr) {
    scnhdr& h = entry.second;
    if (Coff::needsString(h)) h._s_offset = offsets.at(Coff::getName(h, coff.cStrings));
  }
  std::vector<syment>& symbols = coff.cSymbols;
  forEachSymbol(symbols, [&](std::size_t i, const syment&, std::size_t aux) {
    syment& symbol = symbols[i];
    std::string name = Coff::getName(symbol, coff.cStrings);
    if (name == ".file") {
      // A file symbol without its aux record has no file name to move.
      if (aux > 0) {
        aux_file& file = symbols[i + 1].aux.x_file;
        file.x_offset = offsets.at(Coff::getName(file, coff.cStrings));
      }
    } else if (Coff::needsString(symbol)) {
      symbol._n_offset = offsets.at(name);
    }
    return true;
  });
  StringTable own;
  for (const auto& entry : coff.cStrings) own.emplace(int32_t(offsets.at(entry.second)), entry.second);
  coff.cStrings.swap(own);
}

}  // namespace

void Linker::mergeStringTbls() {
  Offsets offsets;
  for (const Coff* coff : cCoff)
    for (const auto& entry : coff->cStrings) offsets.emplace(entry.second, 0);

  StringTable& merged = cOutput.cStrings;
  uint32_t offset = 4;
  for (auto& entry : offsets) {
    merged[int32_t(offset)] = entry.first;
    entry.second = offset;
    offset += uint32_t(entry.first.size()) + 1;
  }
  if (Debug("Linker::mergeStringTbls"))
    for (const auto& entry : merged)
      std::cout << "Linker::mergeStringTbls() - " << entry.first << " '" << entry.second << "'\n";
  for (Coff* coff : cCoff) replaceStringTbl(*coff, offsets);
}
