#include "assembler/cod_writer.h"

#include "assembler/emit.h"
#include "assembler/state.h"

namespace ostrel {

// The COD file and the program image are not written yet; placing a word
// only moves the location counter.
void OpenCodFile(const std::string&) {}
void CloseCodFile() {}
void RemoveCodFile() {}
void OpenLineRefs() {}

void PlaceWord(int32_t) { State.LocationCounter += State.FamilyCode == 5 ? 1 : 2; }

}  // namespace ostrel
