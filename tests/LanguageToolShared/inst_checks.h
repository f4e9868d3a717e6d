/*
 * Supplies table-driven checks that each family's codec test calls with its InstSet, running every
 * query through the mginst.h dispatcher and reporting through gtest. sweep proves which words a
 * family refuses and that decoding then re-encoding a valid word changes nothing. checkShapes
 * tests per-type layout answers and the mnemonic round trip, and shows every type outside the
 * groups is unknown to the family. checkDisasm, checkSets and checkDecode compare single calls
 * against expected tables, and checkIgnoresHighBits compares words against their masked form.
 * checkCallerErrors expects every decoding or type-taking call to die with the message matched by
 * kMginstAssertion.
 */
#pragma once
// Table-driven checks shared by the four families' codec tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LanguageToolShared/mginst.h"

namespace instchecks {

// EXPECT_DEATH matches this regular expression against the dying process's stderr; [0-9]+ accepts
// any line of mginst, so only the assertion's text and file are pinned.
constexpr char kMginstAssertion[] = "^Assertion failed: 0, file LanguageToolShared/mginst, line [0-9]+\n";

// Inclusive ranges of words that are no instruction of a family.
typedef std::vector<std::pair<uint32_t, uint32_t>> Ranges;

// Sweeps every word below `limit`: exactly the words in `invalid` are refused,
// and every valid word survives re-encoding of its type and each operand.
inline void sweep(InstSet set, uint32_t limit, const Ranges& invalid, uint32_t expectedInvalid) {
  // Linear scan over the inclusive ranges; a word listed in two ranges still counts once.
  auto isListed = [&](uint32_t w) {
    for (auto [first, last] : invalid)
      if (w >= first && w <= last) return true;
    return false;
  };
  uint32_t refused = 0;
  for (uint32_t w = 0; w < limit; ++w) {
    uint16_t word = uint16_t(w);
    int valid = isOpcodeValid(word, set);
    // The result is compared with 0 or 1 from the negated lookup, so a valid answer other than
    // exactly 1 is reported too.
    if (valid != !isListed(w)) ADD_FAILURE() << "word 0x" << std::hex << w << " valid " << valid;
    if (!valid) {
      ++refused;
      continue;
    }
    uint16_t copy = word;
    // Writing back the decoded type must leave the word unchanged, so setInstType may touch only
    // opcode bits.
    setInstType(&copy, getInstType(word, set), set);
    if (copy != word) ADD_FAILURE() << "setInstType changes 0x" << std::hex << w;
    // All three operand indices are tried, so for an operand the type lacks, reading and writing
    // back its value must still leave the word unchanged.
    for (uint32_t n = 0; n < 3; ++n) {
      copy = word;
      uint16_t value = getOperand(word, set, n);
      if (n == 0) setOperandOne(&copy, value, set);
      if (n == 1) setOperandTwo(&copy, value, set);
      if (n == 2) setOperandThree(&copy, value, set);
      if (copy != word) ADD_FAILURE() << "operand " << n << " does not read back in 0x" << std::hex << w;
    }
  }
  // Each refused word is counted here, whether or not it lies in a listed range.
  EXPECT_EQ(refused, expectedInvalid);
}

// What the family says about a group of types that share a layout.
struct ShapeCase {
  std::vector<InstType> types;
  // One flag per operand index: 1 if the type has that operand, 0 if not.
  int hasOperand[3];
  // Relocation code each type reports for operands one to three; -1 where the shown tables give
  // none.
  int reloc[3];
  int hasWord2;
  // Which operand continues in the second word, or -1 when there is no second word.
  int word2Arg;
  int word2Reloc;
};

inline void checkShapes(InstSet set, const std::vector<ShapeCase>& cases, size_t familySize) {
  std::set<InstType> seen;
  for (const ShapeCase& c : cases) {
    for (InstType type : c.types) {
      SCOPED_TRACE(getInstName(type));
      // A type listed in two groups fails here, so the size check below counts each type once.
      EXPECT_TRUE(seen.insert(type).second);
      EXPECT_EQ(hasOperandOne(type, set), c.hasOperand[0]);
      EXPECT_EQ(hasOperandTwo(type, set), c.hasOperand[1]);
      EXPECT_EQ(hasOperandThree(type, set), c.hasOperand[2]);
      EXPECT_EQ(getOperandOneReloct(type, set), c.reloc[0]);
      EXPECT_EQ(getOperandTwoReloct(type, set), c.reloc[1]);
      EXPECT_EQ(getOperandThreeReloct(type, set), c.reloc[2]);
      EXPECT_EQ(hasWord2(type, set), c.hasWord2);
      EXPECT_EQ(getWord2Arg(type, set), c.word2Arg);
      EXPECT_EQ(getWord2Reloct(type, set), c.word2Reloc);
      InstType found = 0;
      // Looking up a type's own name must find that same type in the family.
      EXPECT_EQ(mnemonic2type(getInstName(type), &found, set), 1);
      EXPECT_EQ(found, type);
    }
  }
  // Together with the loop below, this ties the family's type list to exactly the listed groups.
  EXPECT_EQ(seen.size(), familySize);
  // Every other type is foreign: its mnemonic is not found.
  for (InstType type = 1; type <= kLastInstType; ++type) {
    if (seen.count(type)) continue;
    InstType found = 0;
    EXPECT_EQ(mnemonic2type(getInstName(type), &found, set), 0) << getInstName(type);
  }
}

struct DisasmCase {
  uint32_t address;
  uint16_t word;
  uint16_t word2;
  std::string text;
  int count;
};

inline void checkDisasm(InstSet set, const std::vector<DisasmCase>& cases) {
  for (const DisasmCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "word 0x" << std::hex << c.word << " at 0x" << c.address);
    // Started at 99 so that a call that never writes the count fails the comparison.
    uint8_t count = 99;
    // The returned text is copied into a std::string at once, before the next disasm call.
    EXPECT_EQ(std::string(disasm(c.address, c.word, c.word2, &count, set)), c.text);
    EXPECT_EQ(count, c.count);
  }
}

// A mnemonic padded to 10 columns, then the operand text.
inline std::string padded(const std::string& mnemonic, const std::string& operands = "") {
  // For example padded("BZ", "0x1fe") is "BZ" then 8 spaces then "0x1fe"; mnemonics of 10 or more
  // characters get no spaces.
  return mnemonic + std::string(mnemonic.size() < 10 ? 10 - mnemonic.size() : 0, ' ') + operands;
}

// One call of setInstType or an operand setter on a starting word, with the word expected
// afterwards.
struct SetCase {
  const char* what;
  uint16_t word;
  int operand;  // 0 for setInstType, else 1..3
  uint32_t value;  // type or operand value
  uint16_t expected;
};

inline void checkSets(InstSet set, const std::vector<SetCase>& cases) {
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.what);
    uint16_t word = c.word;
    switch (c.operand) {
      case 0: setInstType(&word, InstType(c.value), set); break;
      case 1: setOperandOne(&word, uint16_t(c.value), set); break;
      case 2: setOperandTwo(&word, uint16_t(c.value), set); break;
      case 3: setOperandThree(&word, uint16_t(c.value), set); break;
    }
    EXPECT_EQ(word, c.expected) << std::hex << "got 0x" << word << " expected 0x" << c.expected;
  }
}

struct DecodeCase {
  uint16_t word;
  InstType type;
  uint16_t operands[3];
};

inline void checkDecode(InstSet set, const std::vector<DecodeCase>& cases) {
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "word 0x" << std::hex << c.word);
    // ASSERT stops the test before decoding a refused word, which checkCallerErrors shows would
    // end in the codec's assertion.
    ASSERT_EQ(isOpcodeValid(c.word, set), 1);
    EXPECT_EQ(getInstType(c.word, set), c.type) << getInstName(getInstType(c.word, set));
    EXPECT_EQ(getOperandOne(c.word, set), c.operands[0]);
    EXPECT_EQ(getOperandTwo(c.word, set), c.operands[1]);
    EXPECT_EQ(getOperandThree(c.word, set), c.operands[2]);
  }
}

// Words that differ only above the family's word width decode alike.
inline void checkIgnoresHighBits(InstSet set, uint16_t widthMask) {
  // Every 16-bit word is compared with its masked form: with a mask of 0x0FFF, the word 0xF123
  // must be valid exactly when 0x0123 is, and then decode to the same type.
  for (uint32_t w = 0; w <= 0xFFFF; ++w) {
    uint16_t low = uint16_t(w & widthMask);
    int valid = isOpcodeValid(uint16_t(w), set);
    ASSERT_EQ(valid, isOpcodeValid(low, set)) << std::hex << w;
    if (valid) {
      ASSERT_EQ(getInstType(uint16_t(w), set), getInstType(low, set)) << std::hex << w;
    }
  }
}

// Every operation that decodes a word refuses one that is no instruction, and
// every operation that takes a type refuses one the family lacks.
inline void checkCallerErrors(InstSet set, uint16_t invalidWord, InstType foreignType) {
  // The first eight calls decode invalidWord and the rest take foreignType; setInstType starts
  // from word 0 so that only the type can be at fault.
  const std::vector<std::function<void()>> calls = {
      [&] { getInstType(invalidWord, set); },
      [&] { getOperandOne(invalidWord, set); },
      [&] { getOperandTwo(invalidWord, set); },
      [&] { getOperandThree(invalidWord, set); },
      [&] { uint16_t w = invalidWord; setOperandOne(&w, 1, set); },
      [&] { uint16_t w = invalidWord; setOperandTwo(&w, 1, set); },
      [&] { uint16_t w = invalidWord; setOperandThree(&w, 1, set); },
      [&] { uint8_t c; disasm(0, invalidWord, 0, &c, set); },
      [&] { uint16_t w = 0; setInstType(&w, foreignType, set); },
      [&] { hasOperandOne(foreignType, set); },
      [&] { hasOperandTwo(foreignType, set); },
      [&] { hasOperandThree(foreignType, set); },
      [&] { hasWord2(foreignType, set); },
      [&] { getWord2Arg(foreignType, set); },
      [&] { getOperandOneReloct(foreignType, set); },
      [&] { getOperandTwoReloct(foreignType, set); },
      [&] { getOperandThreeReloct(foreignType, set); },
      [&] { getWord2Reloct(foreignType, set); },
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    // Each call runs in a death-test child process, so one that returns instead of dying fails
    // only its own index.
    EXPECT_DEATH(calls[i](), kMginstAssertion);
  }
}

}  // namespace instchecks
