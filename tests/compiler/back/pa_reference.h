#pragma once
// The first procedural abstraction, the oracle of the differential test.
#include "compiler/back/ocode.h"

struct sym_t;

namespace pa_reference {

bool perform(sym_t* section_entry, ocode_t* list);

}  // namespace pa_reference
