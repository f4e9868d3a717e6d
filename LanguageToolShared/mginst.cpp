/*
 * Exposes the instruction queries keyed by InstSet: each maps the set to its family table and
 * forwards to the instcodec function of the same name. Instruction names come from insttypes.def
 * in type order, so type N's name sits at index N - 1. An unknown set, a type outside
 * 1..kLastInstType or an operand number above 2 ends in instcodec::fail().
 */
#include "LanguageToolShared/mginst.h"

#include "LanguageToolShared/instcodec.h"

namespace {

// One string per INST_TYPE entry, in file order, spelled exactly as the entry's name.
const char* const kInstNames[] = {
#define INST_TYPE(name) #name,
#include "LanguageToolShared/insttypes.def"
#undef INST_TYPE
};
// Breaks the build when the list's length and kLastInstType disagree, which getInstName's type - 1
// indexing relies on.
static_assert(sizeof kInstNames / sizeof kInstNames[0] == kLastInstType, "one name per instruction type");

const instcodec::Family& familyOf(InstSet set) {
  switch (set) {
    case _BRINX: return instcodec::kBrinxFamily;
    case _CADEX: return instcodec::kCadexFamily;
    case _ARLOX: return instcodec::kArloxFamily;
    case _DURNX: return instcodec::kDurnxFamily;
  }
  // Unlisted set values never reach a return, since fail() is declared noreturn.
  instcodec::fail();
}

// n counts from zero, as getOperandOne passes 0; it is checked before the narrowing to unsigned.
unsigned operandIndex(uint32_t n) {
  if (n > 2) instcodec::fail();
  return unsigned(n);
}

}  // namespace

const char* getInstName(InstType type) {
  // Type 0 and anything past kLastInstType fail instead of indexing outside the table.
  if (type < 1 || type > kLastInstType) instcodec::fail();
  return kInstNames[type - 1];
}

InstType getInstType(uint16_t word, InstSet set) { return instcodec::getInstType(familyOf(set), word); }
int isOpcodeValid(uint16_t word, InstSet set) { return instcodec::isOpcodeValid(familyOf(set), word); }

uint16_t getOperandOne(uint16_t word, InstSet set) { return instcodec::getOperand(familyOf(set), word, 0); }
uint16_t getOperandTwo(uint16_t word, InstSet set) { return instcodec::getOperand(familyOf(set), word, 1); }
uint16_t getOperandThree(uint16_t word, InstSet set) { return instcodec::getOperand(familyOf(set), word, 2); }
uint16_t getOperand(uint16_t word, InstSet set, uint32_t n) {
  const instcodec::Family& family = familyOf(set);
  return instcodec::getOperand(family, word, operandIndex(n));
}

void setInstType(uint16_t* word, InstType type, InstSet set) { instcodec::setInstType(familyOf(set), word, type); }
void setOperandOne(uint16_t* word, uint16_t value, InstSet set) { instcodec::setOperand(familyOf(set), word, value, 0); }
void setOperandTwo(uint16_t* word, uint16_t value, InstSet set) { instcodec::setOperand(familyOf(set), word, value, 1); }
void setOperandThree(uint16_t* word, uint16_t value, InstSet set) {
  instcodec::setOperand(familyOf(set), word, value, 2);
}

int hasOperandOne(InstType type, InstSet set) { return instcodec::hasOperand(familyOf(set), type, 0); }
int hasOperandTwo(InstType type, InstSet set) { return instcodec::hasOperand(familyOf(set), type, 1); }
int hasOperandThree(InstType type, InstSet set) { return instcodec::hasOperand(familyOf(set), type, 2); }
// The same 0 or 1 answer as hasOperandOne..Three, narrowed to uint16_t.
uint16_t hasOperand(InstType type, InstSet set, uint32_t n) {
  const instcodec::Family& family = familyOf(set);
  return uint16_t(instcodec::hasOperand(family, type, operandIndex(n)));
}

int hasWord2(InstType type, InstSet set) { return instcodec::hasWord2(familyOf(set), type); }
int getWord2Arg(InstType type, InstSet set) { return instcodec::getWord2Arg(familyOf(set), type); }

int getOperandOneReloct(InstType type, InstSet set) { return instcodec::getOperandReloct(familyOf(set), type, 0); }
int getOperandTwoReloct(InstType type, InstSet set) { return instcodec::getOperandReloct(familyOf(set), type, 1); }
int getOperandThreeReloct(InstType type, InstSet set) { return instcodec::getOperandReloct(familyOf(set), type, 2); }
int getOperandReloct(InstType type, InstSet set, uint32_t n) {
  const instcodec::Family& family = familyOf(set);
  return instcodec::getOperandReloct(family, type, operandIndex(n));
}
int getWord2Reloct(InstType type, InstSet set) { return instcodec::getWord2Reloct(familyOf(set), type); }

// Argument order differs from instcodec::disasm; the text lives in the family's buffer until that
// family's next disasm.
const char* disasm(uint32_t address, uint16_t word, uint16_t word2, uint8_t* wordCount, InstSet set) {
  return instcodec::disasm(familyOf(set), address, word, word2, wordCount);
}

// Returns 1 and sets *type at the first row whose name matches ignoring ASCII case; on 0, *type is
// left alone.
int mnemonic2type(const std::string& mnemonic, InstType* type, InstSet set) {
  return instcodec::mnemonic2type(familyOf(set), mnemonic, type);
}
