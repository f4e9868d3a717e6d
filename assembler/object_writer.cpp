#include "assembler/object_writer.h"

#include "assembler/directive_handlers.h"
#include "assembler/state.h"

namespace ostrel {

// Object output is not built yet: no sections are opened, so nothing here
// is reached with a section open; symbols get no index.
int32_t AddSymbol(const std::string&, uint8_t, int32_t) { return -1; }
void MakeSymbolExternal(int32_t) {}
bool AddRelocation(int32_t, int16_t) { return false; }
int32_t CurrentSectionNumber() { return 0; }
std::string CurrentSectionName() { return ""; }
void WriteRawByte(uint8_t) {}
bool CurrentSectionPacked() { return false; }

// Sections are not built yet; object mode is refused before the passes.
void DoCode(const std::string&, const std::string&) {}

}  // namespace ostrel

namespace ostrel {
void RemoveObjectFile() {}
}  // namespace ostrel
