#pragma once
// Instruction database: the instruction types of the four core families and
// every question about an instruction word, answered for a given InstSet.
// Caller's errors (a set outside 1..4, a type the family lacks, an operand
// index above 2, a word that is no instruction of the family) end in an
// assertion; test words of doubtful origin with isOpcodeValid first.
#include <cstdint>
#include <string>

#include "LanguageToolShared/instset.h"

typedef uint16_t InstType;

// ADDLW = 1 ... XORWF = 96, BANKSEL = 97, PAGESEL = 98.
enum : InstType {
  kNoInstType = 0,
#define INST_TYPE(name) name,
#include "LanguageToolShared/insttypes.def"
#undef INST_TYPE
};

constexpr InstType kLastInstType = PAGESEL;

// The mnemonic of a type, upper case (types 1..98).
const char* getInstName(InstType type);

InstType getInstType(uint16_t word, InstSet set);
int isOpcodeValid(uint16_t word, InstSet set);

uint16_t getOperandOne(uint16_t word, InstSet set);
uint16_t getOperandTwo(uint16_t word, InstSet set);
uint16_t getOperandThree(uint16_t word, InstSet set);
uint16_t getOperand(uint16_t word, InstSet set, uint32_t n);  // n = 0, 1, 2

// Writes the opcode bits of the type; the other bits of the word survive.
void setInstType(uint16_t* word, InstType type, InstSet set);
// Decode *word, then put the low bits of the value into the operand's field.
void setOperandOne(uint16_t* word, uint16_t value, InstSet set);
void setOperandTwo(uint16_t* word, uint16_t value, InstSet set);
void setOperandThree(uint16_t* word, uint16_t value, InstSet set);

int hasOperandOne(InstType type, InstSet set);
int hasOperandTwo(InstType type, InstSet set);
int hasOperandThree(InstType type, InstSet set);
uint16_t hasOperand(InstType type, InstSet set, uint32_t n);

int hasWord2(InstType type, InstSet set);
// The operand (1 or 2) a two-word type's second word carries.
int getWord2Arg(InstType type, InstSet set);

// Relocation types (RelocType numbers), -1 for none.
int getOperandOneReloct(InstType type, InstSet set);
int getOperandTwoReloct(InstType type, InstSet set);
int getOperandThreeReloct(InstType type, InstSet set);
int getOperandReloct(InstType type, InstSet set, uint32_t n);
int getWord2Reloct(InstType type, InstSet set);

// One line of assembly text for the instruction at a program address. The
// text lives in the family's buffer until the family's next disasm call.
// *wordCount receives 2 when the instruction took word2, else 1.
const char* disasm(uint32_t address, uint16_t word, uint16_t word2, uint8_t* wordCount, InstSet set);

// 1 and *type set when the family has this mnemonic (ASCII case ignored,
// whole text); otherwise 0 and *type untouched.
int mnemonic2type(const std::string& mnemonic, InstType* type, InstSet set);
