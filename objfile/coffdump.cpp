// The whole object as readable text, record by record; names are not
// resolved, so the string table is listed at the end.
#include <ostream>

#include "objfile/cofffile.h"

namespace {

// The kind comes from cAuxKinds; AUX_NONE marks a primary slot, and both it and any unknown kind
// print the slot as a symbol.
void printSlot(const syment& slot, int kind, std::ostream& out) {
  const aux_entry& a = slot.aux;
  switch (kind) {
    case AUX_FILE: return print(a.x_file, out);
    case AUX_SCN: return print(a.x_scn, out);
    case AUX_TAG: return print(a.x_tag, out);
    case AUX_EOS: return print(a.x_eos, out);
    case AUX_FCN: return print(a.x_fcn, out);
    case AUX_ARR: return print(a.x_arr, out);
    case AUX_EOBF: return print(a.x_eobf, out);
    case AUX_BOBF: return print(a.x_bobf, out);
    case AUX_VAR: return print(a.x_var, out);
    case AUX_FCN_CALLS: return print(a.x_fcn_calls, out);
    case AUX_FIELD: return print(a.x_field, out);
    default: return print(slot, out);
  }
}

}  // namespace

// Walks sections in number order. operator[] on cScnHdr, cLineNums and cRelocs inserts an empty
// entry for a numbered section that lacks one, which is why this method is not const; cRawData is
// searched with find, so a section without bytes gets only the heading.
void Coff::print(std::ostream& out) {
  out << "CoffFile: \n\n";
  ::print(cFileHdr, out);
  out << '\n';
  ::print(cOptHdr, out);
  out << '\n';
  for (const auto& scn : cScnNum) {
    const std::string& name = scn.second;
    ::print(cScnHdr[name], out);
    out << '\n';
    const auto& lines = cLineNums[name];
    for (const coff_lineno& l : lines) ::print(l, out);
    if (!lines.empty()) out << '\n';
    const auto& relocs = cRelocs[name];
    for (const reloc& r : relocs) ::print(r, out);
    if (!relocs.empty()) out << '\n';
    out << "Raw Data: \n";
    auto data = cRawData.find(name);
    if (data != cRawData.end()) {
      data->second.print(out);
      out << "\n\n";
    }
  }
  out << "Symbol Table: \n";
  for (size_t i = 0; i < cSymbols.size(); ++i) {
    out << "Index[" << std::to_string(i) << "]= ";
    // A slot past the end of cAuxKinds is printed as a primary symbol.
    printSlot(cSymbols[i], i < cAuxKinds.size() ? cAuxKinds[i] : AUX_NONE, out);
  }
  if (!cSymbols.empty()) out << '\n';
  out << "String Table: \n";
  for (const auto& entry : cStrings)
    out << "Offset[" << std::to_string(entry.first) << "]= " << entry.second << '\n';
  if (!cStrings.empty()) out << '\n';
}
