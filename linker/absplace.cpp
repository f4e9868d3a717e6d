// Placing absolute sections at their fixed addresses.
#include "linker/linker.h"
#include "objfile/utmisc.h"

namespace {

// Builds the tail that the error texts below append: the section name with its start and length,
// each formatted by hexPrint with a width argument of 4.
std::string startAndLength(const std::string& secName, uint32_t start, uint32_t length) {
  return "Section '" + secName + "' start=" + hexPrint(start, 4) + ", length=" + hexPrint(length, 4);
}

}  // namespace

// Code in byte-addressed program memory starts on an instruction word.
bool Linker::isWordAligned(const std::string& secName, uint32_t start, std::string& error) const {
  // Only sections whose alignment is 2 are checked; for example, start 0x101 fails because 0x101 %
  // 2 is 1, and with any other alignment every start passes.
  if (alignmentOf(secName) == 2 && start % 2 != 0) {
    error = "Absolute code section '" + secName + "' must start at a word-aligned address.";
    return false;
  }
  return true;
}

void Linker::placeAbs(Memory& memory, const std::string& secName, uint32_t start,
                      uint32_t length, bool isOverlay) {
  // Recording the memory in cScnMem after allocating lets later steps look up by name where each
  // section went; placing the same name again overwrites that entry.
  memory.allocateAbsSection(secName, start, length, isOverlay);
  cScnMem[secName] = &memory;
}

bool Linker::allocateAbsAssigned(std::list<Memory>& memories, const std::string& memName,
                                 const std::string& secName, uint32_t start, uint32_t length,
                                 bool isOverlay, std::string& error) {
  // Alignment is checked before the memory lookup, so a misaligned section reports the alignment
  // error even when its memory name is undefined as well.
  if (!isWordAligned(secName, start, error)) return false;
  std::list<Memory>::iterator memory;
  if (!hasName(memories, memory, memName)) {
    error = "section '" + secName + "' has a memory '" + memName +
            "' which is not defined in the linker command file.";
    return false;
  }
  // A section assigned to a memory must fit that memory; no other memory is tried as a fallback.
  if (!memory->canFit(start, length)) {
    error = "section '" + secName + "' has a memory '" + memName +
            "' which can not fit the absolute section. " + startAndLength(secName, start, length) +
            ".";
    return false;
  }
  placeAbs(*memory, secName, start, length, isOverlay);
  return true;
}

bool Linker::allocateAbsUnassigned(std::list<Memory>& memories, const std::string& secName,
                                   uint32_t start, uint32_t length, bool isOverlay,
                                   std::string& error) {
  if (!isWordAligned(secName, start, error)) return false;
  // Memories are tried in list order, and the first whose canFit accepts the range takes the
  // section, even when a later one would also fit.
  for (auto& memory : memories) {
    if (memory.canFit(start, length)) {
      placeAbs(memory, secName, start, length, isOverlay);
      return true;
    }
  }
  // Reached only when no memory in the list can hold the range; unlike the assigned case, no
  // memory name appears in the text.
  error = "section '" + secName + "' can not fit the absolute section. " +
          startAndLength(secName, start, length);
  return false;
}
