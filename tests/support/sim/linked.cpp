/*
 * Reads a linked COFF output and answers the harness's questions about it: which device it
 * targets, where a symbol lies and where a section starts. It also copies the program-memory
 * sections into a machine. read checks that the object is for an enhanced-core device before
 * building the wrapper, and the other methods search the parsed headers, symbols and raw data it
 * keeps.
 */
#include "tests/support/sim/linked.h"

#include <set>

#include "LanguageToolShared/instset.h"

namespace sim {

namespace {

// Code and ROM data sections are program memory; every other section type counts as data.
bool inProgramMemory(Coff::ScnType type) { return type == Coff::SCN_CODE || type == Coff::SCN_ROMDATA; }

}  // namespace

std::unique_ptr<LinkedProgram> LinkedProgram::read(const std::string& path, std::string& error) {
  std::unique_ptr<Coff> coff(Coff::make(path));
  if (!coff) {
    error = "cannot read the linked object " + path;
    return nullptr;
  }
  uint16_t code = static_cast<uint16_t>(coff->cOptHdr.proc_type);
  if (!isDvsProcTypeSupported(code) || getInstSet(convertDvsProcType(code)) != _DURNX) {
    error = path + " is not linked for a device of the enhanced core";
    return nullptr;
  }
  ProcessorId device = convertDvsProcType(code);
  return std::unique_ptr<LinkedProgram>(new LinkedProgram(std::move(coff), device));
}

bool LinkedProgram::find(const std::string& name, SymbolPlace& place, std::string& error) const {
  std::set<std::pair<uint32_t, bool>> found;
  for (size_t i = 0; i < coff_->cSymbols.size(); ++i) {
    // Entries marked as auxiliary are skipped, as are undefined or special-section symbols,
    // section symbols and classes other than external or static.
    if (coff_->cAuxKinds[i] != AUX_NONE) continue;
    const syment& s = coff_->cSymbols[i];
    if (s.n_scnum <= 0 || isScn(s) || (s.n_sclass != C_EXT && s.n_sclass != C_STAT)) continue;
    if (Coff::getName(s, coff_->cStrings) != name) continue;
    auto section = coff_->cScnNum.find(s.n_scnum);
    if (section == coff_->cScnNum.end()) continue;
    bool program = inProgramMemory(Coff::getScnType(coff_->cScnHdr.at(section->second)));
    uint32_t value = s.n_value;  // the record is packed: copy before binding
    // Definitions at the same place collapse in the set, so only distinct places make the name
    // ambiguous.
    found.insert({value, program});
  }
  if (found.empty()) {
    error = "no symbol '" + name + "' in the linked program";
    return false;
  }
  if (found.size() > 1) {
    error = "the symbol '" + name + "' names more than one place";
    return false;
  }
  place = {found.begin()->first, found.begin()->second};
  return true;
}

bool LinkedProgram::sectionStart(const std::string& name, uint32_t& address) const {
  auto header = coff_->cScnHdr.find(name);
  if (header == coff_->cScnHdr.end()) return false;
  address = header->second.s_paddr;
  return true;
}

bool LinkedProgram::load(Machine& machine, std::string& error) const {
  for (const auto& [name, header] : coff_->cScnHdr) {
    if (!inProgramMemory(Coff::getScnType(header))) continue;
    auto bytes = coff_->cRawData.find(name);
    // Missing or empty raw data is skipped rather than loaded as nothing.
    if (bytes == coff_->cRawData.end() || bytes->second.size() == 0) continue;
    const unsigned char* begin = bytes->second.bytes();
    if (!machine.loadProgram(header.s_paddr, std::vector<uint8_t>(begin, begin + bytes->second.size()))) {
      error = "section '" + name + "' lies outside the device's program memory";
      return false;
    }
  }
  return true;
}

}  // namespace sim
