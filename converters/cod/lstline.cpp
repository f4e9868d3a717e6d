#include "converters/cod/lstline.h"

namespace cod {

// The entries are placed by line, then by file, each pass keeping the order
// that the one before left: together a stable sort by file and line, in
// time linear in the number of entries. Lines have 16 bits; files are few.
void LineMap::sort() {
  cNext = 0;
  const size_t count = cEntries.size();
  if (count < 2) return;

  std::vector<LstLine> byLine(count);
  std::vector<uint32_t> lineStart(size_t(UINT16_MAX) + 2, 0);
  for (const LstLine& entry : cEntries) ++lineStart[entry.line() + 1u];
  for (size_t i = 1; i < lineStart.size(); ++i) lineStart[i] += lineStart[i - 1];
  for (const LstLine& entry : cEntries) byLine[lineStart[entry.line()]++] = entry;

  // The entries of one section mostly name one file, so the list of files
  // is gathered run by run before it is sorted.
  std::vector<int32_t> files;
  for (const LstLine& entry : cEntries)
    if (files.empty() || files.back() != entry.file()) files.push_back(entry.file());
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());

  std::vector<uint32_t> ranks(count);
  std::vector<uint32_t> fileStart(files.size() + 1, 0);
  for (size_t i = 0; i < count; ++i) {
    ranks[i] = static_cast<uint32_t>(
        std::lower_bound(files.begin(), files.end(), byLine[i].file()) - files.begin());
    ++fileStart[ranks[i] + 1];
  }
  for (size_t i = 1; i < fileStart.size(); ++i) fileStart[i] += fileStart[i - 1];
  for (size_t i = 0; i < count; ++i) cEntries[fileStart[ranks[i]]++] = byLine[i];
}

}  // namespace cod
