#pragma once
// The sections of a relocatable object (/o). The section directives,
// __CONFIG and __IDLOCS open them; the word and data emission fill them in
// pass 2. The object writer reads SectionList() at the finish and lays the
// sections out in the file in creation order.
//
// Pass 1 creates one record per new section name (and writes its section
// symbol through AddSymbol); pass 2 meets the same directives in the same
// order and steps through the records, appending raw data, relocations and
// line numbers to the section in use. A pass 2 that meets a section other
// than the one pass 1 created at that point reports error 116 and keeps the
// data out of every section.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objfile/coff.h"

namespace ostrel {

// One relocation entry; Address is r_vaddr, a byte offset into the section's
// raw data for code sections and an address offset for data sections.
struct RelocationEntry {
  uint32_t Address = 0;
  int32_t SymbolIndex = 0;  // r_symndx
  int16_t Offset = 0;       // r_offset
  uint16_t Type = 0;        // r_type (RelocType)
};

// One line-number entry, made for every program word placed in pass 2.
struct LineEntry {
  int32_t FileSymbol = 0;  // l_srcndx: the .file symbol of the line's file
  uint16_t Line = 0;       // l_lnno
  uint32_t Address = 0;    // l_paddr, in address units
};

struct SectionRecord {
  int16_t Number = 0;       // 1 for the first section created; n_scnum of its symbols
  std::string Name;
  uint8_t Packed = 0;       // opened by CODE_PACK: data bytes are placed one by one
  uint32_t Address = 0;     // s_paddr and s_vaddr, in address units
  uint32_t Size = 0;        // s_size: bytes for code sections, address units otherwise
  uint32_t Flags = 0;       // s_flags (STYP_ bits)
  int32_t SymbolIndex = 0;  // the section symbol's index in the object symbol table
  std::vector<uint8_t> Data;                  // raw data of pass 2
  std::vector<RelocationEntry> Relocations;  // s_nreloc = size
  std::vector<LineEntry> Lines;               // s_nlnno = size
};

// Every section of the run in creation order.
const std::vector<std::unique_ptr<SectionRecord>>& SectionList();
// Forgets every section (a new assembly run).
void ResetSections();
// Called at the start of each pass: pass 2 steps through the list afresh.
void BeginSectionPass();
// At the end of pass 2: a section pass 1 created that pass 2 never reached
// is error 116.
void EndSectionPass();

// Finds, creates (pass 1) or steps to (pass 2) the section and makes it
// current. `address` is in address units.
void OpenSection(const std::string& name, int32_t address, uint32_t flags, uint8_t packed);
// Records the current section's size.
void CloseSection();

int32_t CurrentSectionNumber();
std::string CurrentSectionName();
bool CurrentSectionPacked();

// Pass 2 contents of the current section; nothing without one.
void WriteRawByte(uint8_t b);
// Records a relocation of PendingRelocType at the current position; false in
// pass 1 and when no section is open.
bool AddRelocation(int32_t objectSymbolIndex, int16_t offset);
// A line-number entry for the word about to be placed.
void AddLineNumber();

// Byte position of the data directive packing bytes into a code section
// (DataInCodeSection); its relocations are placed there.
extern int32_t DataByteAddress;

}  // namespace ostrel
