/*
 * Declares, through one macro expanded once per family, the same twenty instruction operations for
 * each of the four core families, pasting the family name onto every function name. Each
 * declaration is the mginst.h one of the same stem without its InstSet parameter, since the name
 * already fixes the family. The n-indexed forms getOperand, hasOperand and getOperandReloct have
 * no family variant. The macro is undefined at the end, so includers cannot expand it again.
 */
#pragma once
// Each family's own variants of the instruction operations (getInstType_DURNX,
// disasm_ARLOX, ...). Code that holds an InstSet uses the dispatchers of
// mginst.h instead.
#include "LanguageToolShared/mginst.h"

// An operation added here is declared for all four families at once, and each family must then
// define it wherever it is called.
#define MGINST_DECLARE_FAMILY(F)                                                              \
  InstType getInstType_##F(uint16_t word);                                                    \
  int isOpcodeValid_##F(uint16_t word);                                                       \
  uint16_t getOperandOne_##F(uint16_t word);                                                  \
  uint16_t getOperandTwo_##F(uint16_t word);                                                  \
  uint16_t getOperandThree_##F(uint16_t word);                                                \
  void setInstType_##F(uint16_t* word, InstType type);                                        \
  void setOperandOne_##F(uint16_t* word, uint16_t value);                                     \
  void setOperandTwo_##F(uint16_t* word, uint16_t value);                                     \
  void setOperandThree_##F(uint16_t* word, uint16_t value);                                   \
  int hasOperandOne_##F(InstType type);                                                       \
  int hasOperandTwo_##F(InstType type);                                                       \
  int hasOperandThree_##F(InstType type);                                                     \
  int hasWord2_##F(InstType type);                                                            \
  int getWord2Arg_##F(InstType type);                                                         \
  int getOperandOneReloct_##F(InstType type);                                                 \
  int getOperandTwoReloct_##F(InstType type);                                                 \
  int getOperandThreeReloct_##F(InstType type);                                               \
  int getWord2Reloct_##F(InstType type);                                                      \
  int mnemonic2type_##F(const std::string& mnemonic, InstType* type);                         \
  const char* disasm_##F(uint32_t address, uint16_t word, uint16_t word2, uint8_t* wordCount);

MGINST_DECLARE_FAMILY(BRINX)
MGINST_DECLARE_FAMILY(CADEX)
MGINST_DECLARE_FAMILY(ARLOX)
MGINST_DECLARE_FAMILY(DURNX)

#undef MGINST_DECLARE_FAMILY
