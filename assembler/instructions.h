#pragma once
// The instruction tables of the five instruction sets and the two special
// (pseudo-instruction) tables; the selected family's tables are current.
#include <cstdint>
#include <string>
#include <vector>

#include "assembler/encoders.h"

namespace ostrel {

struct InstrRow {
  const char* Mnemonic;
  uint16_t Opcode;
  Encoder Encode;
  uint8_t OperandRule;  // 0 required, 1 none, 2 optional
};

struct SpecialRow {
  const char* Mnemonic;
  int32_t Prefix;  // word emitted before the encoder runs; -1 none
  uint16_t Opcode;
  Encoder Encode;
  uint8_t HasOperands;  // 1 required, 0 none
};

struct InstrLookup {
  int32_t index = 0;        // row from 1; 0 when not found
  uint8_t operandRule = 0;  // as a main row's rule: 0 required, 1 none, 2 optional
};

InstrLookup FindInstr(const std::string& name);
InstrLookup FindSpecial(const std::string& name);
void SelectFamilyTables(uint8_t family);
// No tables, as before the first selection of a run.
void ClearFamilyTables();
const InstrRow& InstrTableRow(int32_t index);
void EncodeInstr(int32_t index, const std::string& operands);
void EmitSpecial(int32_t index, const std::string& operands);
void CallEncoder(uint16_t opcode, const std::string& operands, Encoder encode);

}  // namespace ostrel

namespace ostrel {
// The current tables (null before the first selection, or for a family without one).
const std::vector<InstrRow>* CurrentInstrTable();
const std::vector<SpecialRow>* CurrentSpecialTable();
}  // namespace ostrel
