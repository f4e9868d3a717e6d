#pragma once
// The relocatable object file the assembler writes with /o.
#include <cstdint>
#include <string>

#include "assembler/sections.h"

namespace ostrel {

// Writes a symbol entry (pass 1) and returns its index in the symbol table.
int32_t AddSymbol(const std::string& name, uint8_t kind, int32_t value);
void MakeSymbolExternal(int32_t objectSymbolIndex);

}  // namespace ostrel

namespace ostrel {
// Removes the object file (a failed or aborted run leaves none).
void RemoveObjectFile();
// Merges the parts into the object file; false after a write error.
bool FinishObjectFile();
}  // namespace ostrel
