// Relocation patching: every relocation of every input section handed, in
// link order, to the patcher of the link's core family; and the bit-field
// writer that every patcher goes through.
#include <iomanip>
#include <iostream>
#include <sstream>

#include "linker/linker.h"
#include "linker/patchrow.h"
#include "objfile/debug.h"
#include "platform/assert.h"

namespace patching {

// Shared refusal text that acceptedRow puts into the error when a family's table has no row for
// the relocation's type.
const char* const kUnsupported = "unsupported relocation type.";

// The addend r_offset is read as a signed 32-bit number and added with wrap-around, so a symbol
// value of 0x100 with r_offset -2 gives 0xFE.
uint32_t relocValue(const reloc& r, const std::vector<syment>& syms) {
  return syms[r.r_symndx].n_value + uint32_t(int32_t(r.r_offset));
}

// Each instruction word counts as 2 bytes, so two words need the bytes from r_vaddr through
// r_vaddr+3.
bool fitsData(const Data& data, const reloc& r, uint32_t words, std::string& error) {
  return fitsBytes(data, r, 2u * words, error);
}

// The byte count reaches the field's last bit: field {0, 8, 5} ends at bit 13 and needs (8+5+7)/8
// = 2 bytes, while field {8, 0, 8} needs 1.
bool fitsField(const Data& data, const reloc& r, const Field& field, std::string& error) {
  return fitsBytes(data, r, (field.dstBegin + field.width + 7u) / 8u, error);
}

bool fitsBytes(const Data& data, const reloc& r, uint32_t bytes, std::string& error) {
  // The sum is taken in 64 bits, so a large r_vaddr cannot wrap round and pass the test.
  if (uint64_t(r.r_vaddr) + bytes <= data.size()) return true;
  std::ostringstream text;
  text << "relocation at offset 0x" << std::hex << r.r_vaddr
       << " lies outside the section's data of 0x" << data.size() << " bytes.";
  error = text.str();
  return false;
}

uint16_t encode(InstType type, int operandOne, int operandTwo, InstSet set) {
  uint16_t word = 0;
  setInstType(&word, type, set);
  if (operandOne >= 0) setOperandOne(&word, uint16_t(operandOne), set);
  if (operandTwo >= 0) setOperandTwo(&word, uint16_t(operandTwo), set);
  return word;
}

void putWord(Data& data, uint32_t offset, uint16_t word) {
  Linker::patch(data, offset, word, 0, 0, 16);
}

bool writeField(Data& data, const reloc& r, const Field& field, uint32_t value,
                std::string& error) {
  if (!fitsField(data, r, field, error)) return false;
  Linker::patch(data, r.r_vaddr, value, field.srcBegin, field.dstBegin, field.width);
  return true;
}

bool writeBitSequence(Data& data, const reloc& r, const BitSequence& seq, uint32_t have,
                      uint32_t value, InstSet set, std::string& error) {
  // The word count comes from the device's count. With oneWordAt 2 and twoWordsAt 3, one page
  // writes no word, two pages write one, and three or more write both. Thresholds of 0 always
  // write both words.
  uint32_t words = have >= seq.twoWordsAt ? 2 : have >= seq.oneWordAt ? 1 : 0;
  if (!fitsData(data, r, words, error)) return false;
  for (uint32_t i = 0; i < words; ++i) {
    // Word i sets or clears register bit bit[i] according to whether bit source[i] of the value is
    // 1.
    bool one = (value >> seq.source[i]) & 1u;
    putWord(data, r.r_vaddr + 2 * i, encode(one ? BSF : BCF, seq.reg, seq.bit[i], set));
  }
  return true;
}

bool writePageSelectWreg(Data& data, const reloc& r, uint32_t value, int reg, InstSet set,
                         std::string& error) {
  if (!fitsData(data, r, 2, error)) return false;
  // The high byte goes to W first, so value 0x1234 gives MOVLW 0x12; the second word then stores W
  // into reg.
  putWord(data, r.r_vaddr, encode(MOVLW, (value >> 8) & 0xFF, -1, set));
  putWord(data, r.r_vaddr + 2, encode(MOVWF, reg, -1, set));
  return true;
}

}  // namespace patching

void Linker::bitToggle(Data& data, uint32_t bitPos, bool flag) {
  TC_ASSERT_IN("src/Linker", bitPos / 8 < data.size());
  // Bits are numbered from the least significant bit of each byte, so bit position 13 is bit 5 of
  // byte 1.
  unsigned char mask = uint8_t(1u << (bitPos % 8));
  if (flag)
    data.bytes()[bitPos / 8] |= mask;
  else
    data.bytes()[bitPos / 8] &= uint8_t(~mask);
}

void Linker::patch(Data& data, uint32_t rawOffset, uint32_t value, uint16_t srcBegin,
                   uint16_t dstBegin, uint16_t width) {
  TC_ASSERT_IN("src/Linker", width <= 16);
  TC_ASSERT_IN("src/Linker", srcBegin < 32);
  TC_ASSERT_IN("src/Linker", dstBegin < 16);
  TC_ASSERT_IN("src/Linker", srcBegin + width < 32);
  TC_ASSERT_IN("src/Linker", rawOffset <= data.size());
  // Destination bits run on across byte boundaries from rawOffset's byte, least significant first,
  // so a 16-bit word is stored low byte first. For example, rawOffset 4, dstBegin 8 and width 5
  // write value bits 0..4 into bits 0..4 of byte 5.
  uint64_t position = uint64_t(rawOffset) * 8 + dstBegin;
  uint32_t mask = 1u << srcBegin;
  for (uint16_t i = 0; i < width; ++i, mask <<= 1, ++position)
    bitToggle(data, uint32_t(position), (value & mask) != 0);
}

bool Linker::doPatch(uint32_t loadedStart, Data& data, const reloc& r,
                     const std::vector<syment>& syms, const StringTable& strings,
                     std::string& error) {
  // Only the DURNX patcher gets the load address and the string table, which it needs for branch
  // distances and section names.
  switch (cInstSet) {
    case _DURNX:
      return doPatchDURNX(loadedStart, data, r, syms, strings, error);
    case _CADEX:
      return doPatchCADEX(data, r, syms, error);
    case _ARLOX:
      return doPatchARLOX(data, r, syms, error);
    case _BRINX:
      return doPatchBRINX(data, r, syms, error);
  }
  // Reached only when cInstSet is none of the four families; the negated literal is false, so the
  // assertion fires.
  TC_ASSERT_IN("src/Linker", !"a known core family");
  return false;
}

bool Linker::patchSections(std::string& error) {
  // Relocations are applied file by file and section by section in cScnNum order, and each one
  // writes into that file's own raw data in place. Sections without a relocation list are skipped.
  for (Coff* coff : cCoff) {
    for (const auto& scn : coff->cScnNum) {
      const std::string& scnName = scn.second;
      auto relocs = coff->cRelocs.find(scnName);
      if (relocs == coff->cRelocs.end()) continue;
      for (const reloc& r : relocs->second) {
        auto mem = cScnMem.find(scnName);
        TC_ASSERT_IN("src/Linker", mem != cScnMem.end());
        // The address at which this file's piece of the section was loaded; the DURNX branch
        // distance is measured from it.
        uint32_t loadedStart = mem->second->getLoadedStart(coff->cFileName, scnName);
        Data& data = coff->cRawData[scnName];
        if (Debug("Linker::patchSections"))
          std::cout << "Linker::patchSections() - '" << coff->cFileName << "', '" << scnName
                    << "', type " << r.r_type << " at 0x" << std::hex << r.r_vaddr << std::dec
                    << '\n';
        std::string text;
        bool applied;
        // Library members are not verified on import, so the symbol index
        // is checked here before any patcher reads the symbol.
        if (r.r_symndx >= coff->cSymbols.size()) {
          text = "relocation at offset 0x";
          std::ostringstream hex;
          hex << std::hex << r.r_vaddr;
          text += hex.str() + " names symbol " + std::to_string(r.r_symndx) +
                  ", which is beyond the symbol table.";
          applied = false;
        } else {
          applied = doPatch(loadedStart, data, r, coff->cSymbols, coff->cStrings, text);
        }
        // The first refused relocation ends patching. Relocations already written stay in the
        // data, and the message is prefixed with the file and the section.
        if (!applied) {
          error = "file '" + coff->cFileName + "', section '" + scnName + "', " + text;
          return false;
        }
      }
    }
  }
  return true;
}
