#include "assembler/symbol_listing.h"

namespace ostrel {

// The cross-reference file is not written yet; uses are not kept.
void RecordXref(const std::string&, bool) {}
void ForgetXref(const std::string&) {}
void ForgetAllXrefs() {}
void SetXrefFileName(const std::string&) {}

}  // namespace ostrel
