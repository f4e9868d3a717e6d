// The partial map file written while a link is under way or after it has
// failed: every declared memory and the sections placed in it so far.
#include <algorithm>
#include <sstream>

#include "linker/linker.h"
#include "linker/maptext.h"
#include "objfile/version.h"

void Memory::display(std::ostream& os, bool heading) const {
  // Sorting by start address puts the rows in address order; stable_sort keeps cAllocated's
  // iteration order for sections with equal starts.
  std::vector<std::pair<uint32_t, std::string>> placed;
  for (const auto& entry : cAllocated) placed.emplace_back(entry.second.getStart(), entry.first);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The caller asks for the heading only for the first memory of each group, so each group shows
  // its column titles once.
  if (heading) {
    maptext::row(os, {{10, "Memory"}, {10, "Start"}, {10, "End"}, {20, "Section"},
                      {10, "Address"}, {10, "Size(Bytes)"}});
    std::string line = "---------";
    maptext::row(os, {{10, line}, {10, line}, {10, line}, {20, line}, {10, line}, {10, line}});
  }
  std::string start = maptext::hex(cStart, 2), end = maptext::hex(cEnd, 2);
  // A memory with no sections placed still gets one row, showing its name and bounds.
  if (placed.empty())
    maptext::row(os, {{10, cName}, {10, start}, {10, end}, {20, ""}, {10, ""}, {10, ""}});
  // The memory's name and bounds appear only on the row of its first section; later rows leave
  // those columns blank.
  bool first = true;
  for (const auto& section : placed) {
    // The range is found again by name because `placed` keeps only the start and the name.
    const Range& range = cAllocated.find(section.second)->second;
    maptext::row(os, {{10, first ? cName : ""},
                      {10, first ? start : ""},
                      {10, first ? end : ""},
                      {20, section.second},
                      {10, maptext::hex(range.getStart(), 2)},
                      {10, maptext::hex(range.size(), 2)}});
    first = false;
  }
  os << '\n';
}

bool Linker::writeErrorMapFile() {
  // With no map file declared, nothing is written, and that counts as success.
  if (cMapFile.empty()) return true;
  std::ostringstream text;
  text << Version::linker() << '\n'
       << "Linker Error Map File - Created " << maptext::creationTime() << '\n'
       << "*Warning* - This is only a partial map file due to a link time error.\n"
       << "   Only sections which were allocated prior to the error are shown below.\n"
       << '\n';
  // The groups are written in this fixed order, whatever order the memories were declared in.
  const std::pair<const char*, const std::list<Memory>*> groups[] = {
      {"CODEPAGES:", &cCodePage},
      {"SHAREBANKS:", &cShareBanks},
      {"DATABANKS:", &cDataBanks},
      {"ACCESSBANKS:", &cAccessBanks},
  };
  for (const auto& group : groups) {
    text << group.first << '\n';
    bool heading = true;
    for (const auto& memory : *group.second) {
      memory.display(text, heading);
      heading = false;
    }
    text << '\n';
  }
  // cErrorMapWritten records whether the write succeeded, and the same result is returned to the
  // caller.
  cErrorMapWritten = maptext::writeFile(cMapFile, text.str(), "Linker::writeErrorMapFile()");
  return cErrorMapWritten;
}
