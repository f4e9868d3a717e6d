// The section directives of an object assembly, EXTERN and GLOBAL.
#include "assembler/directive_handlers.h"
#include "assembler/expression.h"
#include "assembler/memory_map.h"
#include "assembler/messages.h"
#include "assembler/sections.h"
#include "assembler/state.h"
#include "assembler/symbols.h"

namespace ostrel {

namespace {

// The default name used when the directive has no label, and the section's STYP flags.
struct SectionDirective {
  const char* defaultName;
  uint32_t flags;
};

const SectionDirective kCode{".code", STYP_TEXT};
const SectionDirective kIdata{".idata", STYP_DATA};
const SectionDirective kIdataAcs{".idata_acs", STYP_ACCESS | STYP_DATA};
// The udata and access_ovr kinds carry STYP_BSS, so their sections take no raw data in the object
// image.
const SectionDirective kUdata{".udata", STYP_BSS};
const SectionDirective kUdataAcs{".udata_acs", STYP_ACCESS | STYP_BSS};
const SectionDirective kUdataOvr{".udata_ovr", STYP_OVERLAY | STYP_BSS};
const SectionDirective kUdataShr{".udata_shr", STYP_SHARED | STYP_BSS};
const SectionDirective kAccessOvr{".access_ovr", STYP_ACCESS | STYP_OVERLAY | STYP_BSS};

void beginSection(const std::string& name, const std::string& operands, uint32_t flags, uint8_t packed) {
  // Section directives need an object assembly (error 149); any section still open is closed
  // first.
  if (!State.ObjectMode) return ReportError(149);
  CloseSection();
  // With AddressUnit 2 the location counter is the address itself. Otherwise the counter runs at
  // twice the address: a counter of 0x40 opens the section at 0x20.
  bool bytes = State.AddressUnit == 2;
  State.LocationCounter = 0;
  // An address outside the space is reported, and the section opens
  // relocatable instead.
  if (!operands.empty()) {
    int scale = bytes ? 1 : 2;
    // The end checked against is the program space for code and the data space for the other
    // kinds.
    int64_t end = (flags & STYP_TEXT) ? ProgramLocationEnd() : DataLocationEnd(scale);
    // STYP_ABS is added only when MoveLocationTo succeeds; otherwise the section stays
    // relocatable.
    if (MoveLocationTo(EvaluateExpression(operands, false), scale, end, operands)) flags |= STYP_ABS;
  }
  OpenSection(name, bytes ? State.LocationCounter : State.LocationCounter / 2, flags, packed);
}

void section(const SectionDirective& d, const std::string& label, const std::string& operands, uint8_t packed = 0) {
  // A label on the directive names the section instead of the default.
  beginSection(label.empty() ? d.defaultName : label, operands, d.flags, packed);
}

void initialisedData(const SectionDirective& d, const std::string& label, const std::string& operands) {
  // The Arlox family refuses both IDATA forms with error 123.
  if (State.FamilyCode == kFamilyArlox) return ReportError(123, "IDATA");
  section(d, label, operands);
}

void linkage(const std::string& operands, uint8_t kind) {
  // EXTERN and GLOBAL need an object assembly (error 149).
  if (!State.ObjectMode) return ReportError(149);
  DeclareSymbolList(operands, kind);
}

}  // namespace

void DoCode(const std::string& label, const std::string& operands) { section(kCode, label, operands); }

void DoCodePack(const std::string& label, const std::string& operands) {
  // A code section is packed only for the Durnx family; elsewhere error 160 is reported and an
  // unpacked section still opens.
  bool packable = State.FamilyCode == kFamilyDurnx;
  if (!packable) ReportError(160);
  section(kCode, label, operands, packable ? 1 : 0);
}

void DoIdata(const std::string& label, const std::string& operands) { initialisedData(kIdata, label, operands); }
void DoIdataAcs(const std::string& label, const std::string& operands) { initialisedData(kIdataAcs, label, operands); }
void DoUdata(const std::string& label, const std::string& operands) { section(kUdata, label, operands); }
void DoUdataAcs(const std::string& label, const std::string& operands) { section(kUdataAcs, label, operands); }
void DoUdataOvr(const std::string& label, const std::string& operands) { section(kUdataOvr, label, operands); }
void DoUdataShr(const std::string& label, const std::string& operands) { section(kUdataShr, label, operands); }
void DoAccessOvr(const std::string& label, const std::string& operands) { section(kAccessOvr, label, operands); }

// Any label on EXTERN or GLOBAL is ignored.
void DoExtern(const std::string&, const std::string& operands) { linkage(operands, kExternal); }
void DoGlobal(const std::string&, const std::string& operands) { linkage(operands, kGlobal); }

}  // namespace ostrel
