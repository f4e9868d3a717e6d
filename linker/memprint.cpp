// Debug dumps of ranges and memories.
#include "linker/memtarg.h"
#include "objfile/utmisc.h"

// A range with a section name prints that name, its start and its size. A range without one prints
// its activation-record names instead, so a free hole, which has neither, prints an empty
// "actRecs=" list.
void Range::print(std::ostream& os) const {
  if (!cAllocName.empty()) {
    os << "Range:   allocName=" << cAllocName << " start=" << hexPrint(cStart, 4)
       << " size=" << hexPrint(uint32_t(size()), 4);
  } else {
    os << "Range:    actRecs=";
    // The separator stays empty for the first name and becomes ", " after it, so records a and b
    // print as "a, b" with no leading comma.
    const char* separator = "";
    for (const auto& record : cActRecs) {
      os << separator << record.first;
      separator = ", ";
    }
  }
  // End is shown only when the range is not empty.
  if (cSize > 0) os << " end=" << hexPrint(uint32_t(getEnd()), 4);
  os << " pc=" << hexPrint(uint32_t(cPc), 4) << " type=" << (cType == rom ? "rom" : "ram")
     << " isOverlay=" << (cIsOverlay ? 1 : 0) << std::endl;
  for (const auto& file : cLoadedFiles) {
    // at() throws std::out_of_range unless cLoadStart and cLoadSize both hold an entry for every
    // name in cLoadedFiles.
    uint64_t start = cLoadStart.at(file), bytes = cLoadSize.at(file);
    os << std::string(20, ' ') << "Loaded Section: file=" << file
       << " start=" << hexPrint(uint32_t(start), 4) << " size=" << hexPrint(uint32_t(bytes), 4);
    // Starts count locations but lengths count bytes, so the byte count is turned into locations
    // before the last occupied location is worked out.
    if (cSize > 0 && bytes != 0) os << " end=" << hexPrint(uint32_t(start + locs(bytes) - 1), 4);
    os << std::endl;
  }
}

// Prints the memory's header line, then its allocated ranges, then its holes, each range on its
// own line below a heading.
void Memory::print(std::ostream& os) const {
  const std::string indent(10, ' ');
  os << "Memory: name=" << cName << " start=" << hexPrint(cStart, 4)
     << " end=" << hexPrint(cEnd, 4) << " type=" << (cType == rom ? "rom" : "ram")
     << " protected=" << (cProtected ? 1 : 0) << " hasFill=" << (cHasFill ? 1 : 0)
     << " fill=" << cFill << std::endl;
  os << indent << "---Allocated Ranges--- " << std::endl;
  // cAllocated is a std::map, so allocated ranges print sorted by section name, while holes keep
  // their current vector order.
  for (const auto& entry : cAllocated) {
    os << indent;
    entry.second.print(os);
  }
  os << indent << "---Unallocated Ranges--- " << std::endl;
  for (const auto& hole : cHoles) {
    os << indent;
    hole.print(os);
  }
}
