#pragma once
// The one engine behind the four families' instruction codecs: a family is an
// ordered table of (value, mask) rows, each pointing at a shape that says
// where the operands lie, which relocations they take and how the
// disassembler shows them. Every family operation is a walk over that data.
#include <cstdint>
#include <string>

#include "LanguageToolShared/mginst.h"

namespace instcodec {

struct Operand {
  bool present;
  uint16_t width;  // mask of the field's bits after the shift; 0: nothing in this word
  uint8_t shift;
  int8_t reloc;    // RelocType number, -1 for none
};

enum class Display : uint8_t {
  Fields,          // every operand as stored
  RelativeTarget,  // operand one is a signed word offset from the next instruction
};

// How a two-word instruction's operand is put together from both words.
struct SecondWord {
  uint8_t operand;     // 1 or 2: the operand the second word carries; 0: one-word type
  int8_t reloc;        // relocation of the second word
  uint16_t mask;       // bits of the second word that take part
  uint8_t shift;       // where those bits go in the whole value
  uint8_t firstShift;  // where the first word's field goes in it
  uint8_t scale;       // the whole value times this is what the disassembly shows
};

struct Shape {
  Operand operands[3];
  Display display;
  SecondWord second;
};

// Building blocks of the family tables.
constexpr Operand kNoOperand = {false, 0, 0, -1};
constexpr Operand operand(uint16_t width, uint8_t shift, int8_t reloc = -1) { return {true, width, shift, reloc}; }
constexpr SecondWord kOneWord = {0, -1, 0, 0, 0, 1};

struct Row {
  InstType type;
  uint16_t value;
  uint16_t mask;
  const Shape* shape;
};

struct Family {
  InstSet set;
  const Row* rows;
  size_t rowCount;
  int word2ArgOfOneWordType;  // what getWord2Arg answers for a one-word type
  InstType secondWordType;    // type of a second word (0 when the family has none)
  std::string* disasmText;    // the family's own disassembly buffer
};

extern const Family kBrinxFamily;
extern const Family kCadexFamily;
extern const Family kArloxFamily;
extern const Family kDurnxFamily;

[[noreturn]] void fail();

InstType getInstType(const Family& family, uint16_t word);
int isOpcodeValid(const Family& family, uint16_t word);
uint16_t getOperand(const Family& family, uint16_t word, unsigned index);
void setInstType(const Family& family, uint16_t* word, InstType type);
void setOperand(const Family& family, uint16_t* word, uint16_t value, unsigned index);
int hasOperand(const Family& family, InstType type, unsigned index);
int hasWord2(const Family& family, InstType type);
int getWord2Arg(const Family& family, InstType type);
int getOperandReloct(const Family& family, InstType type, unsigned index);
int getWord2Reloct(const Family& family, InstType type);
int mnemonic2type(const Family& family, const std::string& mnemonic, InstType* type);
// Writes the text into the family's buffer and returns it.
const char* disasm(const Family& family, uint32_t address, uint16_t word, uint16_t word2, uint8_t* wordCount);

}  // namespace instcodec

// Defines a family's variants (getInstType_DURNX, ...) as views of its table.
#define INSTCODEC_FAMILY_VIEWS(F, FAMILY)                                                                              \
  InstType getInstType_##F(uint16_t word) { return instcodec::getInstType(FAMILY, word); }                           \
  int isOpcodeValid_##F(uint16_t word) { return instcodec::isOpcodeValid(FAMILY, word); }                            \
  uint16_t getOperandOne_##F(uint16_t word) { return instcodec::getOperand(FAMILY, word, 0); }                       \
  uint16_t getOperandTwo_##F(uint16_t word) { return instcodec::getOperand(FAMILY, word, 1); }                       \
  uint16_t getOperandThree_##F(uint16_t word) { return instcodec::getOperand(FAMILY, word, 2); }                     \
  void setInstType_##F(uint16_t* word, InstType type) { instcodec::setInstType(FAMILY, word, type); }                \
  void setOperandOne_##F(uint16_t* word, uint16_t value) { instcodec::setOperand(FAMILY, word, value, 0); }          \
  void setOperandTwo_##F(uint16_t* word, uint16_t value) { instcodec::setOperand(FAMILY, word, value, 1); }          \
  void setOperandThree_##F(uint16_t* word, uint16_t value) { instcodec::setOperand(FAMILY, word, value, 2); }        \
  int hasOperandOne_##F(InstType type) { return instcodec::hasOperand(FAMILY, type, 0); }                            \
  int hasOperandTwo_##F(InstType type) { return instcodec::hasOperand(FAMILY, type, 1); }                            \
  int hasOperandThree_##F(InstType type) { return instcodec::hasOperand(FAMILY, type, 2); }                          \
  int hasWord2_##F(InstType type) { return instcodec::hasWord2(FAMILY, type); }                                      \
  int getWord2Arg_##F(InstType type) { return instcodec::getWord2Arg(FAMILY, type); }                                \
  int getOperandOneReloct_##F(InstType type) { return instcodec::getOperandReloct(FAMILY, type, 0); }                \
  int getOperandTwoReloct_##F(InstType type) { return instcodec::getOperandReloct(FAMILY, type, 1); }                \
  int getOperandThreeReloct_##F(InstType type) { return instcodec::getOperandReloct(FAMILY, type, 2); }              \
  int getWord2Reloct_##F(InstType type) { return instcodec::getWord2Reloct(FAMILY, type); }                          \
  int mnemonic2type_##F(const std::string& mnemonic, InstType* type) {                                               \
    return instcodec::mnemonic2type(FAMILY, mnemonic, type);                                                         \
  }                                                                                                                  \
  const char* disasm_##F(uint32_t address, uint16_t word, uint16_t word2, uint8_t* wordCount) {                      \
    return instcodec::disasm(FAMILY, address, word, word2, wordCount);                                       \
  }
