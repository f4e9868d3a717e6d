#pragma once
// The line map: the code addresses that each source line produced. Every
// line-number entry of a code section becomes one LstLine, and the listing
// asks for the entries of one file's line as it writes that line.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "objfile/coff.h"

namespace cod {

// One code address of a source line: the code section whose line list held
// it (a view of the object's own section name) and a copy of the entry.
class LstLine {
 public:
  LstLine() : lineno() {}
  LstLine(std::string_view section, const coff_lineno& entry) : secName(section), lineno(entry) {}

  // The ".file" entry and the line that the entry names.
  int32_t file() const { return static_cast<int32_t>(lineno.l_srcndx); }
  uint16_t line() const { return lineno.l_lnno; }

  std::string_view secName;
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

  void add(std::string_view section, const coff_lineno& entry) {
    cEntries.emplace_back(section, entry);
  }

  // Orders the entries added so far; call before find().
  void sort() { std::stable_sort(cEntries.begin(), cEntries.end(), before); }

  Range find(int32_t file, uint32_t line) const {
    auto found = std::equal_range(cEntries.begin(), cEntries.end(), Key{file, line}, KeyOrder());
    if (found.first == found.second) return Range();
    return Range{&*found.first, &*found.first + (found.second - found.first)};
  }

  const std::vector<LstLine>& entries() const { return cEntries; }

 private:
  struct Key {
    int32_t file;
    uint32_t line;
  };
  static bool before(const LstLine& a, const LstLine& b) {
    return a.file() != b.file() ? a.file() < b.file() : a.line() < b.line();
  }
  struct KeyOrder {
    bool operator()(const LstLine& a, const Key& b) const {
      return a.file() != b.file ? a.file() < b.file : a.line() < b.line;
    }
    bool operator()(const Key& a, const LstLine& b) const {
      return a.file != b.file() ? a.file < b.file() : a.line < b.line();
    }
  };

  std::vector<LstLine> cEntries;
};

}  // namespace cod
