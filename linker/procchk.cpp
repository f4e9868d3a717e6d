// The processor of the link: chosen from the inputs, checked against every
// one of them, and giving the memories their word widths.
#include "linker/linker.h"

namespace {

bool processorOf(const Coff& coff, ProcessorId& id, std::string& error) {
  uint16_t code = uint16_t(coff.cOptHdr.proc_type);
  if (!isDvsProcTypeSupported(code)) {
    error = "Unsupported processor type in file '" + coff.cFileName + "'";
    return false;
  }
  id = convertDvsProcType(code);
  return true;
}

bool isGeneric(const Coff& coff) { return (coff.cFileHdr.f_flags & F_GENERIC) != 0; }

}  // namespace

bool Linker::verifyProcessor(std::string& error) {
  // The first input made for one device decides; when every input was made
  // for a core family, the first input does.
  bool first = true;
  for (const Coff* coff : cCoff) {
    ProcessorId id;
    if (!processorOf(*coff, id, error)) return false;
    if (first || !isGeneric(*coff)) {
      cProcType = id;
      cInstSet = getInstSet(id);
      cRomWidthBits = uint16_t(getRomWidth(id));
      cRamWidthBits = uint16_t(getRamWidth(id));
    }
    first = false;
    if (!isGeneric(*coff)) break;
  }
  for (const Coff* coff : cCoff) {
    ProcessorId id;
    if (!processorOf(*coff, id, error)) return false;
    bool agrees = isGeneric(*coff) ? getInstSet(id) == cInstSet : id == cProcType;
    if (!agrees) {
      error = "processor types do not agree across all input files.";
      return false;
    }
  }
  for (auto& page : cCodePage) page.setRangeWidths(cRomWidthBits);
  for (auto* banks : {&cDataBanks, &cShareBanks, &cAccessBanks})
    for (auto& bank : *banks) bank.setRangeWidths(cRamWidthBits);
  return true;
}
