// What the linker accepts from the command line and the command files, and
// the texts with which it refuses an item.
#include <algorithm>

#include "linker/linker.h"

namespace {

// Linear search by exact name; gives the first match, or nullptr when the list has none.
const Memory* findMemory(const std::list<Memory>& list, const std::string& name) {
  for (const auto& memory : list)
    if (memory.getName() == name) return &memory;
  return nullptr;
}

// Gives the first memory in the list that overlap reports against `memory`, so an error names only
// that one conflict.
const Memory* findOverlap(const std::list<Memory>& list, const Memory& memory) {
  for (const auto& other : list)
    if (other.overlap(memory)) return &other;
  return nullptr;
}

// Names are compared as exact strings, so the same file spelled two ways, such as "a.o" and
// "./a.o", is accepted twice.
bool addUniqueName(std::list<std::string>& list, const std::string& name, const char* kind,
                   std::string& error) {
  if (std::find(list.begin(), list.end(), name) != list.end()) {
    error = std::string("mutliple inclusion of ") + kind + " file '" + name + "' ";
    return false;
  }
  list.push_back(name);
  return true;
}

}  // namespace

// A separate flag records the declaration because a size of 0 is accepted, so cMinHeapSize alone
// cannot tell whether HEAP was given.
bool Linker::AddMinHeapSize(uint32_t size, std::string& error) {
  if (cHasMinHeapSize) {
    error = "multiple min heap sizes declared: '" + std::to_string(cMinHeapSize) + "', '" +
            std::to_string(size) + "'";
    return false;
  }
  cMinHeapSize = size;
  cHasMinHeapSize = true;
  return true;
}

bool Linker::AddMapFile(const std::string& file, std::string& error) {
  // An empty cMapFile means none declared yet; a second declaration is refused and the first one
  // is kept.
  if (!cMapFile.empty()) {
    error = "multiple map files declared: '" + cMapFile + "', '" + file + "'";
    return false;
  }
  cMapFile = file;
  return true;
}

bool Linker::AddOutputFile(const std::string& file, std::string& error) {
  if (!cOutputFile.empty()) {
    error = "multiple output files declared: '" + cOutputFile + "', '" + file + "'";
    return false;
  }
  cOutputFile = file;
  return true;
}

// Object and library names are kept in separate lists, so one name may be accepted once as each.
bool Linker::AddObjectFile(const std::string& file, std::string& error) {
  return addUniqueName(cObjectFile, file, "object", error);
}

bool Linker::AddLibraryFile(const std::string& file, std::string& error) {
  return addUniqueName(cLibraryFile, file, "library", error);
}

// A name must be unique across code pages, data banks and access banks. Existing share banks are
// skipped only when a share bank is being added, because AddShareBank accepts the same SHAREBANK
// name again if the size matches. A data or access bank reusing a share bank's name is refused.
bool Linker::verifyUnique(const Memory& memory, bool isShareBank, std::string& error) const {
  const std::string name = memory.getName();
  if (findMemory(cCodePage, name) || findMemory(cDataBanks, name) ||
      findMemory(cAccessBanks, name) || (!isShareBank && findMemory(cShareBanks, name))) {
    error = "duplicate definition of memory '" + name + "' ";
    return false;
  }
  return true;
}

// Turns an overlap lookup into the usual bool-and-error result: a null `other` means there is no
// conflict.
static bool overlapError(const Memory* other, const Memory& memory, std::string& error) {
  if (!other) return true;
  error = "memory '" + memory.getName() + "' overlaps memory '" + other->getName() + "' ";
  return false;
}

// Code pages are checked only against other code pages, so a code page may cover the same
// addresses as a data memory.
bool Linker::verifyCodeNonoverlap(const Memory& memory, std::string& error) const {
  return overlapError(findOverlap(cCodePage, memory), memory, error);
}

bool Linker::verifyDataNonoverlap(const Memory& memory, std::string& error) const {
  // Data memories of all three kinds are checked against one another; when several overlap, the
  // first one found among data, then share, then access banks is named.
  const Memory* other = findOverlap(cDataBanks, memory);
  if (!other) other = findOverlap(cShareBanks, memory);
  if (!other) other = findOverlap(cAccessBanks, memory);
  return overlapError(other, memory, error);
}

bool Linker::AddCodePage(const Memory& memory, std::string& error) {
  if (!verifyUnique(memory, false, error) || !verifyCodeNonoverlap(memory, error)) return false;
  cCodePage.push_back(memory);
  return true;
}

bool Linker::AddDataBank(const Memory& memory, std::string& error) {
  if (!verifyUnique(memory, false, error) || !verifyDataNonoverlap(memory, error)) return false;
  cDataBanks.push_back(memory);
  return true;
}

bool Linker::AddAccessBank(const Memory& memory, std::string& error) {
  if (!verifyUnique(memory, false, error) || !verifyDataNonoverlap(memory, error)) return false;
  cAccessBanks.push_back(memory);
  return true;
}

bool Linker::AddShareBank(const Memory& memory, std::string& error) {
  // The overlap check runs before the size check. Each earlier entry with the same name must have
  // the same size; for example, gpr0 declared with 0x100 and then 0x80 bytes is refused.
  if (!verifyUnique(memory, true, error) || !verifyDataNonoverlap(memory, error)) return false;
  for (const auto& bank : cShareBanks) {
    if (bank.getName() == memory.getName() && bank.size() != memory.size()) {
      error = "inconsistent length definitions of SHAREBANK '" + memory.getName() + "' ";
      return false;
    }
  }
  cShareBanks.push_back(memory);
  return true;
}

bool Linker::hasDataMemory(const std::string& name) const {
  return findMemory(cDataBanks, name) || findMemory(cShareBanks, name) ||
         findMemory(cAccessBanks, name);
}

// Duplicates are found through SectionDesc's operator==. ROM must name a code page, and RAM a
// data, share or access bank, that is already declared, so a memory directive has to come before
// any SECTION that names it.
bool Linker::AddSectionDesc(const SectionDesc& desc, std::string& error) {
  if (std::find(cSectionDescs.begin(), cSectionDescs.end(), desc) != cSectionDescs.end()) {
    error = "duplicate definitions of SECTION '" + desc.getName() + "' ";
    return false;
  }
  std::string rom = desc.getLoadMemory(), ram = desc.getRunMemory();
  if (!rom.empty() && !findMemory(cCodePage, rom)) {
    error = "undefined CODEPAGE '" + rom + "' for SECTION '" + desc.getName() + "' ";
    return false;
  }
  if (!ram.empty() && !hasDataMemory(ram)) {
    error = "undefined DATABANK/SHAREBANK '" + ram + "' for SECTION '" + desc.getName() + "' ";
    return false;
  }
  cSectionDescs.push_back(desc);
  return true;
}

// Only one STACK is accepted, and an empty RAM passes without a memory check.
bool Linker::AddStackDesc(const StackDesc& desc, std::string& error) {
  if (cHasStackDesc) {
    error = "multiple STACK definitions ";
    return false;
  }
  std::string ram = desc.getRunMemory();
  if (!ram.empty() && !hasDataMemory(ram)) {
    error = "undefined DATABANK/SHAREBANK '" + ram + "' for STACK. ";
    return false;
  }
  cStackDesc = desc;
  cHasStackDesc = true;
  return true;
}

// Always succeeds, so the error argument is never set; AddStrip below works the same way.
bool Linker::AddLibPath(const std::string& directory, std::string&) {
  cLibPath.push_back(directory);
  return true;
}

bool Linker::AddStrip(bool strip, std::string&) {
  cStrip = strip;
  return true;
}
