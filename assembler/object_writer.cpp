#include "assembler/object_writer.h"

#include "assembler/state.h"

namespace ostrel {

// Object output is not built yet: object mode is refused before the passes;
// symbols get no index.
int32_t AddSymbol(const std::string&, uint8_t, int32_t) { return -1; }
void MakeSymbolExternal(int32_t) {}

}  // namespace ostrel

namespace ostrel {
void RemoveObjectFile() {}
bool FinishObjectFile() { return true; }
}  // namespace ostrel
