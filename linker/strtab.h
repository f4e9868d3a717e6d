#pragma once
// Additions to the output string table made after the merge, and names
// stored against it.
#include <map>
#include <string>

#include "objfile/cofffile.h"

// Enters `text` after the table's last string (at 4 in an empty table)
// and returns its offset; an equal string already present is not looked for.
int32_t appendString(StringTable& strings, const std::string& text);

// Each text of a string table at its lowest offset, so that many long
// names are stored without walking the whole table for each.
class StringIndex {
 public:
  explicit StringIndex(const StringTable& strings);
  // Coff::setName against the indexed table.
  void setName(scnhdr& h, const std::string& name) const;

 private:
  const StringTable& strings_;
  std::map<std::string, uint32_t> lowest_;
};
