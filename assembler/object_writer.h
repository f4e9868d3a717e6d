#pragma once
// The relocatable object file the assembler writes with /o.
#include <cstdint>
#include <string>

namespace ostrel {

// Writes a symbol entry (pass 1) and returns its index in the symbol table.
int32_t AddSymbol(const std::string& name, uint8_t kind, int32_t value);
void MakeSymbolExternal(int32_t objectSymbolIndex);
// Records a relocation of PendingRelocType at the location counter; false in
// pass 1 and when no section is open.
bool AddRelocation(int32_t objectSymbolIndex, int16_t offset);
int32_t CurrentSectionNumber();
std::string CurrentSectionName();
void WriteRawByte(uint8_t b);
// The current section was opened by CODE_PACK: data bytes are not paired.
bool CurrentSectionPacked();

}  // namespace ostrel

namespace ostrel {
// Removes the object file (a failed or aborted run leaves none).
void RemoveObjectFile();
}  // namespace ostrel
