#pragma once
// The symbol table: every name a source defines, ordered by the bytes of
// its name (upper case before lower case, a prefix before its extensions).
// It lives from pass 1 into pass 2, which is how forward references resolve.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "converters/cod/symboltypes.h"

namespace ostrel {

// The kinds are COD symbol type codes: the COD writer stores them as they are.
enum SymbolKind : uint8_t {
  kAddress = static_cast<uint8_t>(cod::SymbolTypes::address),
  kConstant = static_cast<uint8_t>(cod::SymbolTypes::constant),
  kDefineWithParams = static_cast<uint8_t>(cod::SymbolTypes::macro_s),
  kMacroName = static_cast<uint8_t>(cod::SymbolTypes::macro_a),
  kDefine = static_cast<uint8_t>(cod::SymbolTypes::macro_c),
  kMacroLocal = static_cast<uint8_t>(cod::SymbolTypes::local),
  kUndefined = static_cast<uint8_t>(cod::SymbolTypes::unknown),
  kVariable = static_cast<uint8_t>(cod::SymbolTypes::varlabel),
  kExternal = static_cast<uint8_t>(cod::SymbolTypes::c_extern),
  kGlobal = static_cast<uint8_t>(cod::SymbolTypes::global),
  kSection = static_cast<uint8_t>(cod::SymbolTypes::segment),
};

struct SymbolRecord {
  uint8_t kind = 0;
  int32_t value = 0;
  int32_t sectionNumber = 0;
  int32_t objectSymbolIndex = 0;
};

// Transparent ordering: names are looked up without copying them.
using SymbolTable = std::map<std::string, SymbolRecord, std::less<>>;
const SymbolTable& Symbols();

void DefineSymbol(const std::string& name, uint8_t kind, int32_t value);
void DefineLabelHere(const std::string& name);
SymbolRecord* FindSymbol(const std::string& name);
// Scoped lookup: a macro-local name of the innermost expansion, then one
// declared outside any expansion, then the plain name. `name` becomes the
// stored (mangled) name when a local one is found.
SymbolRecord* LookupSymbol(std::string& name);
// What an operand needs of a name, from one scoped lookup: the value (error
// 113 and 0 when the name is not defined; a use in the cross reference when
// it is), the kind (kUndefined) and the object information (-1, -1).
struct SymbolUse {
  int32_t value = 0;
  uint8_t kind = kUndefined;
  int32_t sectionNumber = -1;
  int32_t objectSymbolIndex = -1;
};
SymbolUse UseSymbol(const std::string& name);
int32_t SymbolValue(const std::string& name);
uint8_t SymbolKindOf(const std::string& name);
void SymbolObjectInfo(const std::string& name, int32_t& sectionNumber, int32_t& objectSymbolIndex);
bool IsNotLabelKind(uint8_t kind);
bool IsSymbolDefined(const std::string& name);
void DeleteSymbol(const std::string& name);
void PurgeTransientSymbols();
void PurgeLocalSymbols();
// Rewrites the calling level's macro-local names inside a macro argument.
void MapLocalNames(std::string& text);
void FreeSymbolTable();

std::string LocalName(int32_t callNumber, const std::string& name);

}  // namespace ostrel
