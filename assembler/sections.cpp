#include "assembler/sections.h"

#include <algorithm>

#include "assembler/expression.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/state.h"
#include "assembler/symbols.h"

namespace ostrel {

int32_t DataByteAddress = 0;

namespace {

std::vector<std::unique_ptr<SectionRecord>> sections;
// Index of the last section created (pass 1) or stepped to in creation
// order (pass 2); -1 before the first.
int32_t cursor = -1;
// The section that was current when the last section directive began; a
// closed section hands the current place back to it.
SectionRecord* previous = nullptr;
// The size an overlay section had before it was entered again.
uint32_t overlaySize = 0;

bool isDurnx() { return State.FamilyCode == kFamilyDurnx; }

// The location counter in address units.
int32_t currentAddress() { return isDurnx() ? State.LocationCounter : State.LocationCounter / 2; }

// The byte offset of a location counter value inside a code section.
int32_t codeOffset(int32_t location, const SectionRecord& s) {
  int32_t base = static_cast<int32_t>(s.Address);
  return location - (isDurnx() ? base : 2 * base);
}

SectionRecord* findMet(const std::string& name) {
  for (int32_t i = 0; i <= cursor; ++i)
    if (sections[static_cast<size_t>(i)]->Name == name) return sections[static_cast<size_t>(i)].get();
  return nullptr;
}

void enterAgain(SectionRecord& found, const std::string& name, int32_t address, uint32_t flags) {
  if (!(found.Flags & STYP_OVERLAY) || found.Flags != flags) {
    ReportError(154, "section " + name);
    State.CurrentSectionFlags = State.CurrentSection ? State.CurrentSection->Flags : 0;
    return;
  }
  State.CurrentSection = &found;
  overlaySize = found.Size;
  if (found.Address != static_cast<uint32_t>(address)) ReportError(155);
}

void create(const std::string& name, int32_t address, uint32_t flags, uint8_t packed) {
  auto record = std::make_unique<SectionRecord>();
  record->Number = static_cast<int16_t>(sections.size() + 1);
  record->Name = name;
  record->Packed = packed;
  record->Address = static_cast<uint32_t>(address);
  record->Flags = flags;
  sections.push_back(std::move(record));
  cursor = static_cast<int32_t>(sections.size()) - 1;
  SectionRecord* s = sections.back().get();
  State.CurrentSection = previous = s;
  s->SymbolIndex = AddSymbol(name, kSection, address);
}

// Pass 2 takes the section pass 1 created next. Anything else means the
// passes took different paths through the source: the data would land in
// another section than the one its labels were given in pass 1.
void stepTo(const std::string& name, uint32_t flags) {
  size_t next = static_cast<size_t>(cursor + 1);
  if (next >= sections.size() || sections[next]->Name != name || sections[next]->Flags != flags) {
    ReportError(116, "section " + name);
    State.CurrentSection = nullptr;
    return;
  }
  cursor = static_cast<int32_t>(next);
  SectionRecord* s = sections[next].get();
  s->Data.clear();
  s->Relocations.clear();
  s->Lines.clear();
  State.CurrentSection = previous = s;
}

}  // namespace

const std::vector<std::unique_ptr<SectionRecord>>& SectionList() { return sections; }

void ResetSections() {
  sections.clear();
  BeginSectionPass();
}

void BeginSectionPass() {
  cursor = -1;
  previous = nullptr;
  overlaySize = 0;
}

void EndSectionPass() {
  size_t next = static_cast<size_t>(cursor + 1);
  if (next < sections.size()) ReportError(116, "section " + sections[next]->Name);
}

void OpenSection(const std::string& name, int32_t address, uint32_t flags, uint8_t packed) {
  overlaySize = 0;
  State.CurrentSectionFlags = flags;
  previous = State.CurrentSection;
  if (SectionRecord* found = findMet(name)) return enterAgain(*found, name, address, flags);
  if (State.FirstPass)
    create(name, address, flags, packed);
  else
    stepTo(name, flags);
}

void CloseSection() {
  SectionRecord* s = State.CurrentSection;
  if (!s || State.CurrentSectionFlags == 0) return;
  int32_t size;
  if (s->Flags & STYP_TEXT) {
    size = codeOffset(State.LocationCounter, *s);
  } else {
    size = currentAddress() - static_cast<int32_t>(s->Address);
    if (s->Flags & STYP_OVERLAY) size = std::max(size, static_cast<int32_t>(overlaySize));
  }
  s->Size = static_cast<uint32_t>(std::max(size, 0));
  State.CurrentSection = previous;
}

int32_t CurrentSectionNumber() { return State.CurrentSection ? State.CurrentSection->Number : 0; }
std::string CurrentSectionName() { return State.CurrentSection ? State.CurrentSection->Name : ""; }
bool CurrentSectionPacked() { return State.CurrentSection && State.CurrentSection->Packed; }

void WriteRawByte(uint8_t b) {
  if (State.CurrentSection) State.CurrentSection->Data.push_back(b);
}

bool AddRelocation(int32_t objectSymbolIndex, int16_t offset) {
  SectionRecord* s = State.CurrentSection;
  if (State.FirstPass || !s) return false;
  int32_t position;
  if (s->Flags & STYP_TEXT) {
    int32_t location = State.LocationCounter;
    if (State.DataInCodeSection) {
      location = DataByteAddress;
      // Packed bytes go high byte first into little-endian words.
      if (State.FamilyCode < kFamilyEeprom8) location ^= 1;
    }
    position = codeOffset(location, *s);
  } else {
    position = currentAddress() - static_cast<int32_t>(s->Address);
  }
  RelocationEntry entry{static_cast<uint32_t>(position), objectSymbolIndex, offset, PendingRelocType};
  s->Relocations.push_back(entry);
  if (isDurnx()) {
    // The second word of a two-word instruction gets its own entry.
    uint16_t second = 0;
    if (entry.Type == RELOCT_CALL || entry.Type == RELOCT_GOTO) second = RELOCT_CALL2;
    if (entry.Type == RELOCT_LFSR1) second = RELOCT_LFSR2;
    if (entry.Type == RELOCT_SCNEND_LFSR1) second = RELOCT_SCNEND_LFSR2;
    if (second) s->Relocations.push_back({entry.Address + 2, objectSymbolIndex, offset, second});
  }
  return true;
}

void AddLineNumber() {
  if (State.FirstPass || !State.ObjectMode || !State.CurrentSection) return;
  State.CurrentSection->Lines.push_back({State.RefFileSymbol, State.RefLine, static_cast<uint32_t>(currentAddress())});
}

}  // namespace ostrel
