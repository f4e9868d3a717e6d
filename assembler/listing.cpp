#include "assembler/listing.h"

#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

// The listing file is not written yet.
void ListLine(const std::string&) {}
void ListSourceLine(const std::string&) {}
void NewPageIfNeeded(int) {}
void ListBlankLines(int32_t) {}

void SetLocationColumn() {
  int32_t address = State.AddressUnit == 1 ? State.LocationCounter / 2 : State.LocationCounter;
  State.CodeColumn = HexWord(address) + " ";
}

}  // namespace ostrel
