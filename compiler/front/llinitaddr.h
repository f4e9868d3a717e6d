#pragma once
// Address constants in initializers: an object's address, a member's, or
// either plus or minus a constant, as the lowered expression computes it.
#include <cstdint>

#include "compiler/front/pcodell.h"

// True when the expression is an address constant.
bool ll_is_address_expression(const pcodell_t* p);

// The symbol whose address the address constant names and the signed byte
// offset added to it. A member whose structure is reached neither through
// an indirection nor straight from an address leaf has no known address:
// error 1219, and false.
bool ll_resolve_constant_address(const pcodell_t* p, sym_t** symbol, int32_t* offset);
