// The output object's headers: a section header for every placed section,
// the images, ".cinit" and ".stack", and the file and optional headers.
#include "LanguageToolShared/mgproc.h"
#include "linker/linker.h"
#include "linker/strtab.h"
#include "platform/assert.h"

namespace {

bool flag(const std::map<std::string, bool>& flags, const std::string& name) {
  auto it = flags.find(name);
  return it != flags.end() && it->second;
}

}  // namespace

// Only initialised-data sections have an image, and only image names longer than 8 characters are
// appended to the output string table.
bool Linker::addInitScnNames(std::string&) {
  for (const auto& scn : cScnType) {
    if (scn.second != Coff::SCN_IDATA) continue;
    std::string image = getInitImageName(scn.first);
    if (image.size() > 8) appendString(cOutput.cStrings, image);
  }
  return true;
}

bool Linker::buildOutputScnHdrs(std::string&) {
  // The index is built once from the string table as it stands, so every long name must already be
  // in it before any header is named.
  const StringIndex strings(cOutput.cStrings);
  auto makeHeader = [&](const std::string& name, Coff::ScnType kind, bool absolute, bool shared,
                        bool access) {
    // operator[] creates the header on first use, and the assert requires every named section to
    // have been given a memory.
    scnhdr& h = cOutput.cScnHdr[name];
    strings.setName(h, name);
    auto mem = cScnMem.find(name);
    TC_ASSERT_IN("src/Linker", mem != cScnMem.end());
    h.s_paddr = mem->second->getAllocatedStart(name);
    h.s_vaddr = 0;
    Coff::setScnFlags(h, kind, absolute, shared, access);
  };
  for (const auto& scn : cScnType) {
    makeHeader(scn.first, scn.second, flag(cScnAbs, scn.first), flag(cScnShare, scn.first),
               flag(cScnAccess, scn.first));
    // Each initialised-data section gets a second, ROMDATA header for its program-memory image,
    // which is never absolute, shared or access.
    if (scn.second == Coff::SCN_IDATA)
      makeHeader(getInitImageName(scn.first), Coff::SCN_ROMDATA, false, false, false);
  }
  makeHeader(cInitTableName, Coff::SCN_ROMDATA, false, false, false);
  // The stack header exists only when a stack descriptor was given, matching the numbering and raw
  // data built for the output.
  if (cHasStackDesc) makeHeader(cStackName, Coff::SCN_UDATA, false, false, false);
  return true;
}

bool Linker::buildOutputHdrs(std::string&) {
  // The first input supplies the file magic and the version stamp, so at least one input is
  // required.
  TC_ASSERT_IN("src/Linker", !cCoff.empty());
  const Coff& first = *cCoff.front();
  cOutput.cFileHdr.f_magic = first.cFileHdr.f_magic;
  cOutput.cFileHdr.f_opthdr = OPTHDR_SIZE;
  // Stripping adds F_LNNO and F_LSYMS to F_EXEC.
  cOutput.cFileHdr.f_flags = cStrip ? F_EXEC | F_LNNO | F_LSYMS : F_EXEC;
  cOutput.cOptHdr.magic = first.cOptHdr.magic;
  cOutput.cOptHdr.vstamp = first.cOptHdr.vstamp;
  cOutput.cOptHdr.proc_type = getDvsProcType(cProcType);
  cOutput.cOptHdr.rom_width_bits = cRomWidthBits;
  cOutput.cOptHdr.ram_width_bits = cRamWidthBits;
  cOutput.cFileName = cOutputFile;
  return true;
}
