#pragma once
// The line map: the code addresses that each source line produced. Every
// line-number entry of a code section becomes one LstLine, and the listing
// asks for the entries of one file's line as it writes that line.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "objfile/coff.h"

namespace cod {

// One code address of a source line: the number of the code section whose
// line list held it (as its reader counts sections) and a copy of the entry.
class LstLine {
 public:
  LstLine() : lineno() {}
  LstLine(uint32_t sectionIndex, const coff_lineno& entry) : section(sectionIndex), lineno(entry) {}

  // The ".file" entry and the line that the entry names.
  int32_t file() const { return static_cast<int32_t>(lineno.l_srcndx); }
  uint16_t line() const { return lineno.l_lnno; }

  uint32_t section = 0;
  coff_lineno lineno;
};

// All entries in one array, ordered by file and line; the entries of one
// line keep the order in which they were added. A listing has a row per
// line, so one sorted array serves where a node per line would not.
class LineMap {
 public:
  struct Range {
    const LstLine* first = nullptr;
    const LstLine* last = nullptr;
    const LstLine* begin() const { return first; }
    const LstLine* end() const { return last; }
    size_t size() const { return static_cast<size_t>(last - first); }
    bool empty() const { return first == last; }
    const LstLine& front() const { return *first; }
  };

  void reserve(size_t count) { cEntries.reserve(count); }
  void add(uint32_t section, const coff_lineno& entry) { cEntries.emplace_back(section, entry); }

  // Orders the entries added so far; call before find().
  void sort();

  // The listing asks for the lines of a file one after the other, so the
  // search starts where the last one ended and falls back on a binary
  // search when the next entries are not the ones asked for.
  Range find(int32_t file, uint32_t line) const {
    const Key key{file, line};
    const LstLine* const all = cEntries.data();
    const size_t count = cEntries.size();
    size_t first = cNext;
    bool follows = first <= count && (first == count || !KeyOrder()(all[first], key)) &&
                   (first == 0 || KeyOrder()(all[first - 1], key));
    if (!follows)
      first = static_cast<size_t>(
          std::lower_bound(cEntries.begin(), cEntries.end(), key, KeyOrder()) - cEntries.begin());
    size_t last = first;
    while (last < count && !KeyOrder()(key, all[last])) ++last;
    cNext = last;
    if (first == last) return Range();
    return Range{all + first, all + last};
  }

  const std::vector<LstLine>& entries() const { return cEntries; }

 private:
  struct Key {
    int32_t file;
    uint32_t line;
  };
  struct KeyOrder {
    bool operator()(const LstLine& a, const Key& b) const {
      return a.file() != b.file ? a.file() < b.file : a.line() < b.line;
    }
    bool operator()(const Key& a, const LstLine& b) const {
      return a.file != b.file() ? a.file < b.file() : a.line < b.line();
    }
  };

  std::vector<LstLine> cEntries;
  mutable size_t cNext = 0;  // where the last find() ended
};

}  // namespace cod
