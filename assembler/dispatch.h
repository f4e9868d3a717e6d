#pragma once
// Splits each statement into label, mnemonic and operands and hands it on.
#include <cstdint>
#include <string>

namespace ostrel {

enum LineKind : uint8_t { kNoMnemonic = 0, kDirective = 1, kInstruction = 2, kSpecial = 3, kAssignment = 4, kMacroCall = 5 };

struct SplitResult {
  std::string label;
  std::string mnemonic;
  std::string operands;
  uint8_t kind = kNoMnemonic;
  int32_t index = 0;
  bool accepted = true;
};

SplitResult SplitLine(const std::string& statement);
void DispatchLine(const std::string& sourceLine, const std::string& statement);
void AssignToLabel(const std::string& label, const std::string& op, const std::string& operands);
bool IsConditionalOpcode(const std::string& mnemonic);

}  // namespace ostrel
