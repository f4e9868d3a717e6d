#pragma once
// The symbol table written out at the end of an assembly: the listing's
// symbol table, the cross-reference file and the COD symbol tables; and the
// cross references collected in pass 2.
#include <string>

namespace ostrel {

// A definition ('*') or a use ('.') of a symbol on the current line.
void RecordXref(const std::string& name, bool definition);
void ForgetXref(const std::string& name);
void ForgetAllXrefs();
// An empty path: no references are kept and no file is written.
void SetXrefFileName(const std::string& path);

// False (after an error box) when the file could not be written completely;
// the partial file is removed then.
bool WriteXrefFile();
void WriteSymbolListing();
void WriteCodShortSymbols();
void WriteCodSymbols();

}  // namespace ostrel
