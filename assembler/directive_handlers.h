#pragma once
// Handlers of the directive table, by group.
#include <string>

namespace ostrel {

#define OSTREL_HANDLER(name) void name(const std::string& label, const std::string& operands)

// Conditional assembly and loops.
OSTREL_HANDLER(DoIf);
OSTREL_HANDLER(DoIfdef);
OSTREL_HANDLER(DoIfndef);
OSTREL_HANDLER(DoElse);
OSTREL_HANDLER(DoEndif);
// Data, storage and symbol values.
OSTREL_HANDLER(DoEnd);
OSTREL_HANDLER(DoEqu);
OSTREL_HANDLER(DoSet);
OSTREL_HANDLER(DoConstant);
OSTREL_HANDLER(DoVariable);
// Directives whose handlers are not built yet.
OSTREL_HANDLER(DoNotBuilt);

#undef OSTREL_HANDLER

}  // namespace ostrel

#include <cstdint>
namespace ostrel {
void DeclareSymbolList(const std::string& operands, uint8_t kind);
// A line inside CBLOCK ... ENDC.
void ProcessCblockLine(const std::string& statement);
}  // namespace ostrel
