// The stack section that a STACK directive asks for.
#include "linker/linker.h"

bool Linker::isStackAssigned() const {
  return cHasStackDesc && !cStackDesc.getRunMemory().empty();
}

bool Linker::allocateStack(std::string& error) {
  if (!cHasStackDesc) return true;
  uint32_t size = cStackDesc.getSize();
  std::string memName = cStackDesc.getRunMemory();
  // Without RAM= only data banks are candidates.
  if (memName.empty()) return allocateRelUnassigned(cDataBanks, cStackName, size, false, error);
  for (auto* list : {&cDataBanks, &cShareBanks, &cAccessBanks}) {
    std::list<Memory>::iterator memory;
    if (hasName(*list, memory, memName))
      return allocateRelAssigned(*list, memName, cStackName, size, false, error);
  }
  error = "undefined DATABANK/SHAREBANK '" + memName + "' for STACK. ";
  return false;
}
