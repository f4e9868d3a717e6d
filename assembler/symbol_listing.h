#pragma once
// Cross references of symbols and the outputs made from the symbol table.
#include <string>

namespace ostrel {

void RecordXref(const std::string& name, bool definition);
void ForgetXref(const std::string& name);
void ForgetAllXrefs();
void SetXrefFileName(const std::string& path);

}  // namespace ostrel
