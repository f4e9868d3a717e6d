#pragma once
// The instruction tables of the selected core family.
#include <cstdint>
#include <string>

namespace ostrel {

struct InstrLookup {
  int32_t index = 0;       // row from 1; 0 when not found
  uint8_t operandRule = 0; // 0 required, 1 none, 2 optional
};

InstrLookup FindInstr(const std::string& name);
// For the special table, operandRule 1 means the row takes no operands.
InstrLookup FindSpecial(const std::string& name);
void SelectFamilyTables(uint8_t family);
void EncodeInstr(int32_t index, const std::string& operands);
void EmitSpecial(int32_t index, const std::string& operands);

}  // namespace ostrel
