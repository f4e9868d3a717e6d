#pragma once
// What the C programs of the 8-bit families share: C's values at the char
// types for their expected results, the data sections of a program and the
// byte a program-memory object holds after the run.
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

}  // namespace charprogram
