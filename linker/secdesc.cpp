/*
 * Writes one-line debug dumps of SECTION and STACK directive records, with the stack size in hex.
 */
#include "linker/secdesc.h"

#include "objfile/utmisc.h"

void SectionDesc::print(std::ostream& os) const {
  os << "SectionDesc:  cName=" << cName << ", cLoadMemory=" << cLoadMemory
     << ", cRunMemory=" << cRunMemory << std::endl;
}

void StackDesc::print(std::ostream& os) const {
  os << "StackDesc:  cSize=" << hexPrint(cSize, 4) << ", cRunMemory=" << cRunMemory << std::endl;
}
