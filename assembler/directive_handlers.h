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
OSTREL_HANDLER(DoWhile);
OSTREL_HANDLER(DoEndw);
// Data, storage and symbol values.
OSTREL_HANDLER(DoEnd);
OSTREL_HANDLER(DoEqu);
OSTREL_HANDLER(DoSet);
OSTREL_HANDLER(DoConstant);
OSTREL_HANDLER(DoVariable);
// Data and storage.
OSTREL_HANDLER(DoDb);
OSTREL_HANDLER(DoDw);
OSTREL_HANDLER(DoDa);
OSTREL_HANDLER(DoDt);
OSTREL_HANDLER(DoDe);
OSTREL_HANDLER(DoFill);
OSTREL_HANDLER(DoRes);
OSTREL_HANDLER(DoOrg);
OSTREL_HANDLER(DoCblock);
OSTREL_HANDLER(DoEndc);
// Sections and linkage.
OSTREL_HANDLER(DoCode);
OSTREL_HANDLER(DoCodePack);
OSTREL_HANDLER(DoIdata);
OSTREL_HANDLER(DoIdataAcs);
OSTREL_HANDLER(DoUdata);
OSTREL_HANDLER(DoUdataAcs);
OSTREL_HANDLER(DoUdataOvr);
OSTREL_HANDLER(DoUdataShr);
OSTREL_HANDLER(DoAccessOvr);
OSTREL_HANDLER(DoExtern);
OSTREL_HANDLER(DoGlobal);
// Processor, listing, messages, include files.
OSTREL_HANDLER(DoProcessor);
OSTREL_HANDLER(DoRadix);
OSTREL_HANDLER(DoList);
OSTREL_HANDLER(DoNolist);
OSTREL_HANDLER(DoBcdirect);
OSTREL_HANDLER(DoPage);
OSTREL_HANDLER(DoSpace);
OSTREL_HANDLER(DoTitle);
OSTREL_HANDLER(DoSubtitle);
OSTREL_HANDLER(DoExpand);
OSTREL_HANDLER(DoNoexpand);
OSTREL_HANDLER(DoErrorlevel);
OSTREL_HANDLER(DoMessg);
OSTREL_HANDLER(DoError);
OSTREL_HANDLER(DoInclude);
OSTREL_HANDLER(DoLocal);
// Macros and text substitutions.
OSTREL_HANDLER(DoMacro);
OSTREL_HANDLER(DoEndm);
OSTREL_HANDLER(DoExitm);
OSTREL_HANDLER(DoDefine);
OSTREL_HANDLER(DoUndefine);
// Memory limits.
OSTREL_HANDLER(DoMaxram);
OSTREL_HANDLER(DoMaxrom);
OSTREL_HANDLER(DoBadram);
OSTREL_HANDLER(DoBadrom);
// Configuration and ID locations.
OSTREL_HANDLER(DoConfig);
OSTREL_HANDLER(DoIdlocs);
// Bank and page selection.
OSTREL_HANDLER(DoBanksel);
OSTREL_HANDLER(DoBankisel);
OSTREL_HANDLER(DoPagesel);
OSTREL_HANDLER(DoPageselw);
// Directives whose handlers are not built yet.
OSTREL_HANDLER(DoNotBuilt);

#undef OSTREL_HANDLER

}  // namespace ostrel

#include <cstdint>
namespace ostrel {
void DeclareSymbolList(const std::string& operands, uint8_t kind);
// A line inside CBLOCK ... ENDC.
void ProcessCblockLine(const std::string& statement);
// At the end of pass 2: DURNX configuration or ID bytes pass 2 did not meet again.
void EndConfigPass();
}  // namespace ostrel
