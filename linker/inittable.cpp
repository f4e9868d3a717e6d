// Initialised data: the program-memory image of each initialised-data
// section, and the table ".cinit" from which the start-up code copies each
// image into its data section. The table's layout is read by code outside
// this toolchain, so it is fixed byte for byte: a 16-bit entry count, then
// per non-empty section the image address, the data address and the size,
// each 16 or 32 bits wide, little-endian.
#include <string>

#include "linker/linker.h"

bool Linker::allocateInitSection(const std::string& name, std::string& error) {
  std::string dataName = getInitRamName(name);
  uint32_t size = getInitImageSize(uint32_t(cScnSize[dataName]));
  std::string image = getInitImageName(dataName);
  std::list<SectionDesc>::iterator desc;
  bool placed;
  if (hasName(cSectionDescs, desc, image)) {
    if (!desc->getRunMemory().empty()) {
      error = "section '" + image +
              "' can not have a 'RAM' memory attribute specified in the linker command file.";
      return false;
    }
    placed = allocateRelAssigned(cCodePage, desc->getLoadMemory(), image, size, false, error);
  } else {
    placed = allocateRelUnassigned(cCodePage, image, size, false, error);
  }
  if (!placed) return false;
  cScnType[name] = Coff::SCN_ROMDATA;
  return true;
}

// Entries are 32 bits wide when either address space reaches past 16 bits.
bool Linker::hasWideInitEntries() const {
  return getMaxROMAddr(cProcType) > 0xFFFF || getMaxRAMAddr(cProcType) > 0xFFFF;
}

bool Linker::isInitTableAssigned() const {
  for (const auto& desc : cSectionDescs)
    if (desc.getName() == cInitTableName) return true;
  return false;
}

// Room for an entry per initialised-data section, empty ones included.
uint32_t Linker::getInitTableSize() const {
  uint32_t sections = 0;
  for (const auto& entry : cScnType)
    if (entry.second == Coff::SCN_IDATA) ++sections;
  uint32_t bytes = 2 + (hasWideInitEntries() ? 12 : 6) * sections;
  return getInitImageSize(bytes);
}

bool Linker::allocateInitTable(std::string& error) {
  uint32_t size = getInitTableSize();
  std::list<SectionDesc>::iterator desc;
  bool placed;
  if (hasName(cSectionDescs, desc, cInitTableName)) {
    if (!desc->getRunMemory().empty()) {
      error = "section '" + cInitTableName +
              "' contains initialized rom data and can not have a 'RAM' memory attribute "
              "specified in the linker command file.";
      return false;
    }
    placed = allocateRelAssigned(cCodePage, desc->getLoadMemory(), cInitTableName, size, false,
                                 error);
  } else {
    placed = allocateRelUnassigned(cCodePage, cInitTableName, size, false, error);
  }
  if (!placed) return false;
  cInitTableSym.n_value = cScnMem[cInitTableName]->getAllocatedStart(cInitTableName);
  return true;
}

namespace {

void appendField(std::string& bytes, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += char((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool Linker::buildInitTable(std::string& error) {
  int width = hasWideInitEntries() ? 4 : 2;
  uint64_t mask = width == 4 ? 0xFFFFFFFFu : 0xFFFFu;
  std::string body;
  uint16_t count = 0;
  for (const auto& entry : cScnType) {
    if (entry.second != Coff::SCN_IDATA) continue;
    const std::string& name = entry.first;
    std::string image = getInitImageName(name);
    Memory* dataMemory = cScnMem[name];
    Memory* imageMemory = cScnMem[image];
    if (!dataMemory || !imageMemory) {
      error = "internal error: initialized data section '" + name + "' has not been placed.";
      return false;
    }
    uint64_t size = dataMemory->getAllocatedSize(name) & mask;
    if (size == 0) continue;
    if (count == 0xFFFF) {
      error = "too many initialized data sections for the table '" + cInitTableName + "'.";
      return false;
    }
    appendField(body, imageMemory->getAllocatedStart(image), width);
    appendField(body, dataMemory->getAllocatedStart(name), width);
    appendField(body, size, width);
    ++count;
  }
  std::string table;
  appendField(table, count, 2);
  table += body;
  cInitTable = Data(uint32_t(table.size()), table.data());
  return true;
}
