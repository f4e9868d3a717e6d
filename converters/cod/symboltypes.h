#pragma once
// The symbol type codes of COD symbol records. The assembler's symbol kinds
// are these codes, so its table entries go into the COD file as they are.
#include <cstdint>

namespace cod {

enum class SymbolTypes : uint8_t {
#define SYMBOL_TYPE(name) name,
#include "converters/cod/symboltypes.def"
#undef SYMBOL_TYPE
};
constexpr int NUM_SYMBOL_TYPES = 152;

}  // namespace cod
