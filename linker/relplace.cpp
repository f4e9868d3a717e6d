// Placing relocatable sections: into the memory a directive names, or best
// fit among the memories that are not protected.
#include <algorithm>
#include <iostream>
#include <vector>

#include "linker/linker.h"
#include "objfile/debug.h"
#include "objfile/utmisc.h"

// Code in byte-addressed program memory starts at even addresses.
uint16_t Linker::alignmentOf(const std::string& secName) const {
  // A name missing from cScnType gets alignment 1, as does every section when the ROM width is not
  // 8.
  auto type = cScnType.find(secName);
  return cRomWidthBits == 8 && type != cScnType.end() && type->second == Coff::SCN_CODE ? 2 : 1;
}

// Fails when memName is not in this list or the memory cannot hold length at the section's
// alignment; on success it records which memory holds the section.
bool Linker::allocateRelAssigned(std::list<Memory>& memories, const std::string& memName,
                                 const std::string& secName, uint32_t length, bool isOverlay,
                                 std::string& error) {
  bool trace = bool(Debug("Linker::allocateRelAssigned"));
  if (trace)
    std::cout << "Linker::allocateRelAssigned(): trying to allocate section '" << secName
              << "' with length=" << hexPrint(length, 4) << " into Memory '" << memName << "'."
              << std::endl;
  std::list<Memory>::iterator memory;
  if (!hasName(memories, memory, memName)) {
    error = "section '" + secName + "' has a memory '" + memName +
            "' which is not defined in the linker command file.";
    return false;
  }
  uint16_t alignment = alignmentOf(secName);
  if (!memory->canFit(length, alignment)) {
    error = "section '" + secName + "' has a memory '" + memName +
            "' which can not fit the section. Section '" + secName +
            "' length=" + hexPrint(length, 4) + ".";
    return false;
  }
  if (trace)
    std::cout << "Linker::allocateRelAssigned(): memory '" << memName
              << "' can fit the section! Will allocate." << std::endl
              << std::endl;
  memory->allocateSection(secName, length, isOverlay, alignment);
  // &*memory turns the list iterator into a pointer; std::list elements stay in place while others
  // are inserted or erased, so the pointer remains valid for as long as that Memory stays in the
  // list.
  cScnMem[secName] = &*memory;
  return true;
}

bool Linker::allocateRelUnassigned(std::list<Memory>& memories, const std::string& secName,
                                   uint32_t length, bool isOverlay, std::string& error) {
  bool trace = bool(Debug("Linker::allocateRelUnassigned"));
  if (trace)
    std::cout << "Linker::allocateRelUnassigned(): looking for a Memory for section '" << secName
              << "' with length=" << hexPrint(length, 4) << std::endl;
  // Only memories that are not protected and still have a non-zero largest hole become candidates,
  // each paired with that hole size.
  std::vector<std::pair<Memory*, uint64_t>> candidates;
  for (auto& memory : memories) {
    uint64_t largest = memory.largestHole();
    if (!memory.isProtected() && largest != 0) candidates.emplace_back(&memory, largest);
  }
  // A stable sort keeps candidates that memsize_less treats as equal in their list order, so ties
  // go to the memory defined first.
  std::stable_sort(candidates.begin(), candidates.end(), memsize_less);
  if (trace) {
    std::cout << "Linker::allocateRelUnassigned():" << std::endl
              << "  ********** " << std::endl
              << "  dumping memory's sorted by increasing largest hole size: " << std::endl;
    for (const auto& candidate : candidates) {
      std::cout << "    ";
      candidate.first->print(std::cout);
    }
    std::cout << "  ********** " << std::endl;
  }
  uint16_t alignment = alignmentOf(secName);
  for (const auto& candidate : candidates) {
    Memory& memory = *candidate.first;
    // A large enough hole can still fail once alignment is applied, so canFit decides, and the
    // first candidate in sorted order that passes takes the section.
    if (!memory.canFit(length, alignment)) continue;
    if (trace)
      std::cout << "Linker::allocateRelUnassigned(): memory '" << memory.getName()
                << "' can fit the section! Will allocate." << std::endl
                << std::endl;
    memory.allocateSection(secName, length, isOverlay, alignment);
    cScnMem[secName] = &memory;
    return true;
  }
  // Reached when no candidate exists, including for an empty list, or when none can fit the
  // section.
  error = "section '" + secName + "' can not fit the section. Section '" + secName +
          "' length=" + hexPrint(length, 4);
  return false;
}
