#pragma once
// Bank and page selection code.
#include <cstdint>

namespace ostrel {

void EmitBanksel(int32_t address, int32_t banks);
void EmitBankIsel(int32_t address);
void EmitPagesel(int32_t address, int32_t pages, bool useW);
// Program pages of the selected processor, as PAGESEL counts them.
int32_t ProgramPages();

}  // namespace ostrel
