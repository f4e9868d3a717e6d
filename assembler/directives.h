#pragma once
// The directive table: one sorted row per directive name, with its operand
// and label rules and its handler.
#include <cstdint>
#include <string>

namespace ostrel {

using DirectiveHandler = void (*)(const std::string& label, const std::string& operands);

struct DirectiveEntry {
  const char* name;
  uint8_t operandRule;   // 0 operands required, 1 none taken, 2 optional
  bool labelAllowed;
  DirectiveHandler handler;
  bool generatesCode;    // places code or data, or opens a section
};

struct DirectiveLookup {
  int32_t index = 0;  // row from 1; 0 when not a directive
  uint8_t operandRule = 0;
};

DirectiveLookup FindDirective(const std::string& name);
bool DirectiveGeneratesCode(int32_t index);
void DispatchDirective(const std::string& label, const std::string& opcode, int32_t index, const std::string& operands);
int32_t DirectiveCount();
const DirectiveEntry& DirectiveRow(int32_t index);

}  // namespace ostrel
