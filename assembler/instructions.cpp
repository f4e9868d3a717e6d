#include "assembler/instructions.h"

#include "assembler/state.h"

namespace ostrel {

// The families' tables are not built yet: no mnemonic is known.
InstrLookup FindInstr(const std::string&) { return {}; }
InstrLookup FindSpecial(const std::string&) { return {}; }
void SelectFamilyTables(uint8_t family) { State.AddressUnit = family == 7 ? 2 : (family == 5 || family == 6) ? 0 : 1; }
void EncodeInstr(int32_t, const std::string&) {}
void EmitSpecial(int32_t, const std::string&) {}

}  // namespace ostrel
