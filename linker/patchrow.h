#pragma once
// What the four relocation patchers share: the relocation value, the
// bounds of the field in the section's data, the lookup of a type's row,
// and the instruction words of the selection sequences. Each family keeps
// its own table of rows in its own file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "LanguageToolShared/mginst.h"
#include "objfile/coff.h"
#include "objfile/data.h"

namespace patching {

extern const char* const kUnsupported;  // "unsupported relocation type."

// The STATUS register, whose page and bank bits the ARLOX and BRINX
// selection sequences set, is file register 3 in both families.
constexpr uint8_t kStatus = 3;

// A bit field of a relocation type: bits srcBegin.. of the value replace
// bits dstBegin.. of the instruction word.
struct Field {
  uint16_t srcBegin;
  uint16_t dstBegin;
  uint16_t width;
};

// The value of a relocation: its symbol's value plus the signed addend, in
// 32-bit arithmetic. The symbol index has been checked by the driver.
uint32_t relocValue(const reloc& r, const std::vector<syment>& syms);

// True when `words` instruction words from r_vaddr lie inside the data;
// otherwise false with the message in `error`.
bool fitsData(const Data& data, const reloc& r, uint32_t words, std::string& error);
// The same for `bytes` bytes from r_vaddr, and for the bytes a field
// covers: a field of one byte (an address byte in initialised data) may lie
// in the last byte of its section.
bool fitsBytes(const Data& data, const reloc& r, uint32_t bytes, std::string& error);
bool fitsField(const Data& data, const reloc& r, const Field& field, std::string& error);

// An instruction word built from nothing: opcode, then the operands that
// are given (a negative operand is left out).
uint16_t encode(InstType type, int operandOne, int operandTwo, InstSet set);

// Writes a whole instruction word at byte `offset`.
void putWord(Data& data, uint32_t offset, uint16_t word);

// A bank or page selection by bit instructions on one register: a BCF or
// BSF of `bit[i]` for the value's bit `source[i]`. How many of the two
// words are written depends on the device's number of banks or pages:
// the first from `oneWordAt` on, both from `twoWordsAt` on (0: always).
enum class Count { none, banks, pages };
struct BitSequence {
  uint8_t reg;
  uint8_t bit[2];
  uint8_t source[2];
  Count count;
  uint32_t oneWordAt;
  uint32_t twoWordsAt;
};

// One row of a family's patch table: the relocation type, what the family
// does for it (its own Action enumeration), the field it writes, and the
// bit sequence of a selection row.
template <typename Action>
struct ActionRow {
  uint16_t type;
  Action action;
  Field field;
  const BitSequence* sequence = nullptr;
};

// Writers of a row, each false with the message in `error` when the words
// it writes do not lie inside the data. A field replaces bits of the word
// at r_vaddr; a bit sequence writes as many words as the device's `have`
// banks or pages call for; a page selection through W loads the high byte
// of the value and stores it into `reg`.
bool writeField(Data& data, const reloc& r, const Field& field, uint32_t value,
                std::string& error);
bool writeBitSequence(Data& data, const reloc& r, const BitSequence& seq, uint32_t have,
                      uint32_t value, InstSet set, std::string& error);
bool writePageSelectWreg(Data& data, const reloc& r, uint32_t value, int reg, InstSet set,
                         std::string& error);

// The row of the relocation's type in a family's table; null, with the
// refusal in `error`, when the family does not accept the type.
template <typename Row, std::size_t N>
const Row* acceptedRow(const Row (&rows)[N], const reloc& r, std::string& error) {
  for (const Row& row : rows)
    if (row.type == r.r_type) return &row;
  error = kUnsupported;
  return nullptr;
}

}  // namespace patching
