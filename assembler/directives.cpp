/*
 * Holds the sorted directive table and the lookups over it. FindDirective binary-searches the
 * names with CompareUpper and returns a 1-based row index and the row's operand rule. DirectiveRow
 * and DirectiveGeneratesCode read rows by that index, and DispatchDirective checks the label and
 * operand rules before it calls the row's handler. Several names share a handler, and currentIndex
 * records which row is being dispatched. The rows must stay in the order CompareUpper compares in,
 * or the search will miss names.
 */
#include "assembler/directives.h"

#include <cstring>

#include "assembler/directive_handlers.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// Operand rules, in the numbering that DirectiveEntry::operandRule documents.
constexpr uint8_t REQ = 0, NONE = 1, OPT = 2;
constexpr bool LABEL = true, NOLABEL = false, CODE = true, NOCODE = false;

// Sorted by the bytes of the name: '#' forms, '.' forms, letters, "__" forms.
const DirectiveEntry kDirectives[] = {
    {"#DEFINE", REQ, NOLABEL, DoDefine, NOCODE},
    {"#ELSE", NONE, NOLABEL, DoElse, NOCODE},
    {"#ENDIF", NONE, NOLABEL, DoEndif, NOCODE},
    {"#IF", REQ, NOLABEL, DoIf, NOCODE},
    {"#IFDEF", REQ, NOLABEL, DoIfdef, NOCODE},
    {"#IFNDEF", REQ, NOLABEL, DoIfndef, NOCODE},
    {"#INCLUDE", REQ, NOLABEL, DoInclude, NOCODE},
    {"#UNDEFINE", REQ, NOLABEL, DoUndefine, NOCODE},
    {".ELSE", NONE, NOLABEL, DoElse, NOCODE},
    {".ENDIF", NONE, NOLABEL, DoEndif, NOCODE},
    {".ENDW", NONE, NOLABEL, DoEndw, NOCODE},
    {".FI", NONE, NOLABEL, DoEndif, NOCODE},
    {".IF", REQ, NOLABEL, DoIf, NOCODE},
    {".LOCAL", REQ, NOLABEL, DoLocal, NOCODE},
    {".SET", REQ, LABEL, DoSet, NOCODE},
    {".WHILE", REQ, NOLABEL, DoWhile, NOCODE},
    {"ACCESS_OVR", OPT, LABEL, DoAccessOvr, CODE},
    {"BANKISEL", REQ, NOLABEL, DoBankisel, CODE},
    {"BANKSEL", REQ, NOLABEL, DoBanksel, CODE},
    {"BCDIRECT", REQ, NOLABEL, DoBcdirect, CODE},
    {"CBLOCK", OPT, NOLABEL, DoCblock, NOCODE},
    {"CODE", OPT, LABEL, DoCode, CODE},
    {"CODE_PACK", OPT, LABEL, DoCodePack, CODE},
    {"CONSTANT", REQ, NOLABEL, DoConstant, NOCODE},
    {"DA", REQ, LABEL, DoDa, CODE},
    {"DATA", REQ, LABEL, DoDw, CODE},
    {"DB", REQ, LABEL, DoDb, CODE},
    {"DE", REQ, LABEL, DoDe, CODE},
    {"DT", REQ, LABEL, DoDt, CODE},
    {"DW", REQ, LABEL, DoDw, CODE},
    {"ELSE", NONE, NOLABEL, DoElse, NOCODE},
    {"END", NONE, NOLABEL, DoEnd, NOCODE},
    {"ENDC", NONE, NOLABEL, DoEndc, NOCODE},
    {"ENDIF", NONE, NOLABEL, DoEndif, NOCODE},
    {"ENDM", NONE, NOLABEL, DoEndm, NOCODE},
    {"ENDW", NONE, NOLABEL, DoEndw, NOCODE},
    {"EQU", REQ, LABEL, DoEqu, NOCODE},
    {"ERROR", REQ, NOLABEL, DoError, NOCODE},
    {"ERRORLEVEL", REQ, NOLABEL, DoErrorlevel, NOCODE},
    {"EXITM", NONE, NOLABEL, DoExitm, NOCODE},
    {"EXPAND", NONE, NOLABEL, DoExpand, NOCODE},
    {"EXTERN", REQ, NOLABEL, DoExtern, NOCODE},
    {"FILL", REQ, LABEL, DoFill, CODE},
    {"GLOBAL", REQ, NOLABEL, DoGlobal, NOCODE},
    {"IDATA", OPT, LABEL, DoIdata, CODE},
    {"IDATA_ACS", OPT, LABEL, DoIdataAcs, CODE},
    {"IF", REQ, NOLABEL, DoIf, NOCODE},
    {"IFDEF", REQ, NOLABEL, DoIfdef, NOCODE},
    {"IFNDEF", REQ, NOLABEL, DoIfndef, NOCODE},
    {"INCLUDE", REQ, NOLABEL, DoInclude, NOCODE},
    {"LIST", OPT, NOLABEL, DoList, NOCODE},
    {"LOCAL", REQ, NOLABEL, DoLocal, NOCODE},
    {"MACRO", OPT, LABEL, DoMacro, NOCODE},
    {"MESSG", REQ, NOLABEL, DoMessg, NOCODE},
    {"NOEXPAND", NONE, NOLABEL, DoNoexpand, NOCODE},
    {"NOLIST", NONE, NOLABEL, DoNolist, NOCODE},
    {"ORG", OPT, LABEL, DoOrg, CODE},
    {"PAGE", NONE, NOLABEL, DoPage, NOCODE},
    {"PAGESEL", REQ, NOLABEL, DoPagesel, CODE},
    {"PAGESELW", REQ, NOLABEL, DoPageselw, CODE},
    {"PROCESSOR", REQ, NOLABEL, DoProcessor, NOCODE},
    {"RADIX", REQ, NOLABEL, DoRadix, NOCODE},
    {"RES", REQ, LABEL, DoRes, CODE},
    {"SET", REQ, LABEL, DoSet, NOCODE},
    {"SPAC", OPT, NOLABEL, DoSpace, NOCODE},
    {"SPACE", OPT, NOLABEL, DoSpace, NOCODE},
    {"STITLE", REQ, NOLABEL, DoSubtitle, NOCODE},
    {"SUBTITL", REQ, NOLABEL, DoSubtitle, NOCODE},
    {"SUBTITLE", REQ, NOLABEL, DoSubtitle, NOCODE},
    {"TITLE", REQ, NOLABEL, DoTitle, NOCODE},
    {"UDATA", OPT, LABEL, DoUdata, CODE},
    {"UDATA_ACS", OPT, LABEL, DoUdataAcs, CODE},
    {"UDATA_OVR", OPT, LABEL, DoUdataOvr, CODE},
    {"UDATA_SHR", OPT, LABEL, DoUdataShr, CODE},
    {"VARIABLE", REQ, NOLABEL, DoVariable, NOCODE},
    {"WHILE", REQ, NOLABEL, DoWhile, NOCODE},
    {"__BADRAM", REQ, NOLABEL, DoBadram, NOCODE},
    {"__BADROM", REQ, NOLABEL, DoBadrom, NOCODE},
    {"__CONFIG", REQ, NOLABEL, DoConfig, CODE},
    {"__FUSES", REQ, NOLABEL, DoConfig, CODE},
    {"__IDLOCS", REQ, NOLABEL, DoIdlocs, CODE},
    {"__MAXRAM", REQ, NOLABEL, DoMaxram, NOCODE},
    {"__MAXROM", REQ, NOLABEL, DoMaxrom, NOCODE},
};

// The table holds 83 rows, so valid indexes run from 1 to 83.
constexpr int32_t kCount = static_cast<int32_t>(sizeof kDirectives / sizeof kDirectives[0]);

// The row being dispatched, for handlers shared by several names.
int32_t currentIndex = 0;

}  // namespace

// Reads currentIndex, so it reports the right name only when DispatchDirective calls it.
void DoNotBuilt(const std::string&, const std::string&) {
  ReportError(123, std::string(DirectiveRow(currentIndex).name) + " is not available in this version");
}

int32_t DirectiveCount() { return kCount; }
// Callers must pass an index from 1 to kCount, as FindDirective returns it; this function does no
// range check.
const DirectiveEntry& DirectiveRow(int32_t index) { return kDirectives[index - 1]; }

DirectiveLookup FindDirective(const std::string& name) {
  // Only the first kNameLimit characters take part, so a longer word is looked up by that prefix.
  std::string_view key = std::string_view(name).substr(0, static_cast<size_t>(kNameLimit));
  // The bounds are 1-based. With 83 rows, the first probe is (1+83)/2 = 42, the EXTERN row; a
  // smaller key moves high to 41, and a larger one moves low to 43.
  int32_t low = 1, high = kCount;
  while (low <= high) {
    int32_t middle = (low + high) / 2;
    int cmp = CompareUpper(key, kDirectives[middle - 1].name);
    if (cmp == 0) return {middle, kDirectives[middle - 1].operandRule};
    if (cmp < 0) high = middle - 1;
    else low = middle + 1;
  }
  // A default DirectiveLookup has index 0, which callers treat as "not a directive".
  return {};
}

// The range check makes index 0 from a failed lookup give false, not an out-of-bounds read.
bool DirectiveGeneratesCode(int32_t index) { return index >= 1 && index <= kCount && kDirectives[index - 1].generatesCode; }

void DispatchDirective(const std::string& label, const std::string&, int32_t index, const std::string& operands) {
  const DirectiveEntry& row = DirectiveRow(index);
  // Set before the handler runs, so shared handlers can tell which name invoked them.
  currentIndex = index;
  // A misplaced label is reported, but the directive still runs.
  if (!row.labelAllowed && !label.empty()) ReportError(121, label);
  // A required-operand row with no operands gets error 128 and no handler call. Rows that take
  // none get an empty string even if text followed.
  if (row.operandRule != REQ || !operands.empty())
    row.handler(label, row.operandRule == NONE ? std::string() : operands);
  else
    ReportError(128);
}

}  // namespace ostrel
