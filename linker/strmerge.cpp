// One string table for the output: the strings of every input's table,
// each distinct string once in byte order, and every input's long names
// pointed into it, so that input records can be copied out unchanged.
#include <iostream>
#include <map>
#include <set>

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

namespace {

using Offsets = std::map<std::string, uint32_t>;

void replaceStringTbl(Coff& coff, const StringTable& merged, const Offsets& offsets) {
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
  coff.cStrings = merged;
}

}  // namespace

void Linker::mergeStringTbls() {
  std::set<std::string> distinct;
  for (const Coff* coff : cCoff)
    for (const auto& entry : coff->cStrings) distinct.insert(entry.second);

  Offsets offsets;
  StringTable& merged = cOutput.cStrings;
  uint32_t offset = 4;
  for (const std::string& text : distinct) {
    merged[int32_t(offset)] = text;
    offsets[text] = offset;
    offset += uint32_t(text.size()) + 1;
  }
  if (Debug("Linker::mergeStringTbls"))
    for (const auto& entry : merged)
      std::cout << "Linker::mergeStringTbls() - " << entry.first << " '" << entry.second << "'\n";
  for (Coff* coff : cCoff) replaceStringTbl(*coff, merged, offsets);
}
