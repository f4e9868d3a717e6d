#pragma once
// What the C programs of the 8-bit families share: C's values at the char
// types for their expected results, the data sections of a program and the
// byte a program-memory object holds after the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/sim/harness.h"

namespace charprogram {

// The value of a byte in a char type.
inline int typed(int byte, bool isSigned) {
  byte &= 0xFF;
  return isSigned && byte >= 0x80 ? byte - 0x100 : byte;
}

// C's value of l op r for two chars of one type, as the byte a char
// result receives. The operands are promoted to int, as C does.
inline int evaluate(char op, bool isSigned, int l, int r) {
  const int a = typed(l, isSigned), b = typed(r, isSigned);
  int v = 0;
  switch (op) {
    case '+': v = a + b; break;
    case '-': v = a - b; break;
    case '*': v = a * b; break;
    case '&': v = a & b; break;
    case '|': v = a | b; break;
    case '^': v = a ^ b; break;
    case '/': v = a / b; break;
    case '%': v = a % b; break;
  }
  return v & 0xFF;
}

// The declarations of a program's data: initialised variables in the access
// bank and in bank 2, program-memory objects, pointers, and the results in
// sections that each lie within one bank, as the bank selections take a
// section to do: the first ones at the start of bigdata, the others a
// hundred to a section.
inline std::string dataSections(const std::vector<std::string>& nearLines, const std::vector<std::string>& bankedLines,
                                const std::vector<std::string>& romLines, const std::vector<std::string>& pointerLines,
                                const std::vector<std::string>& resultLines) {
  constexpr size_t kFirstSection = 250, kPerSection = 100;
  std::string s = "#pragma idata access near_values\n";
  for (const auto& line : nearLines) s += line;
  s += "#pragma idata bank2 = 0x200\n";
  for (const auto& line : bankedLines) s += line;
  s += "#pragma idata\n";
  for (const auto& line : romLines) s += line;
  for (const auto& line : pointerLines) s += line;
  for (size_t i = 0; i < resultLines.size(); ++i) {
    if (i == 0) s += "#pragma udata bigdata\n";
    if (i >= kFirstSection && (i - kFirstSection) % kPerSection == 0)
      s += "#pragma udata results" + std::to_string(i) + "\n";
    s += resultLines[i];
  }
  return s + "#pragma udata\n";
}

// The byte a program-memory object holds after the run: its last table
// write, or `before` where nothing wrote it; -1 where the object is not
// found.
inline int lastTableWrite(sim::Harness& harness, const std::string& object, int before) {
  sim::SymbolPlace place;
  std::string error;
  if (!harness.program().find(object, place, error)) return -1;
  int last = before;
  for (const sim::TableWrite& w : harness.machine().tableWrites())
    if (w.address == place.address) last = w.value;
  return last;
}

// FSR1's low byte, read into `start` as a function began and into each of
// `after` after a statement, never moved.
inline void expectStackKept(sim::Harness& harness, const std::string& start, const std::vector<std::string>& after) {
  uint64_t was = 0;
  ASSERT_TRUE(harness.read(start, 1, was)) << harness.error();
  for (const std::string& name : after) {
    uint64_t is = 0;
    ASSERT_TRUE(harness.read(name, 1, is)) << harness.error();
    EXPECT_EQ(is, was) << "FSR1 moved across the statement before " << name;
  }
}

// A pointer register's low and high bytes, read into two results after the
// update of an object, address the object.
struct PointerCheck {
  std::string low, high, object;
};
inline void expectPointerOn(sim::Harness& harness, const PointerCheck& c) {
  sim::SymbolPlace place;
  std::string error;
  ASSERT_TRUE(harness.program().find(c.object, place, error)) << error;
  uint64_t low = 0, high = 0;
  ASSERT_TRUE(harness.read(c.low, 1, low) && harness.read(c.high, 1, high)) << harness.error();
  EXPECT_EQ(low | high << 8, place.address & 0xFFFF) << "the pointer register after the update of " << c.object;
}

}  // namespace charprogram
