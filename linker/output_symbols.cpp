// The output object's section numbers and symbol table: one number per
// section name in link order, each image right after its data section;
// the inputs' symbol tables laid end to end with their section numbers and
// symbol indices moved to the output.
#include <iostream>
#include <set>

#include "linker/codelines.h"
#include "linker/linker.h"
#include "linker/symwalk.h"
#include "objfile/debug.h"

bool Linker::buildOutputScnNum(std::string&) {
  std::set<std::string> numbered;
  auto number = [&](const std::string& name) {
    if (!numbered.insert(name).second) return false;
    cOutput.cScnNum[int32_t(numbered.size())] = name;
    if (Debug("Linker::buildOutputScnNum"))
      std::cout << "Linker::buildOutputScnNum() - " << numbered.size() << " '" << name << "'\n";
    return true;
  };
  for (const Coff* coff : cCoff)
    for (const auto& scn : coff->cScnNum) {
      if (!number(scn.second)) continue;
      auto type = cScnType.find(scn.second);
      if (type != cScnType.end() && type->second == Coff::SCN_IDATA)
        number(getInitImageName(scn.second));
    }
  number(cInitTableName);
  if (cHasStackDesc) number(cStackName);
  return true;
}

bool Linker::verifyOutputScnCount(std::string& error) const {
  if (cOutput.cScnNum.size() <= size_t(MAX_SCNUM)) return true;
  error = "The linked output would hold " + std::to_string(cOutput.cScnNum.size()) +
          " sections; an object file holds at most " + std::to_string(MAX_SCNUM) + ".";
  return false;
}

namespace {

// Moves the symbol indices of a first aux slot by the input's base.
void rebase(aux_entry& aux, int kind, uint32_t base) {
  switch (kind) {
    case AUX_TAG:
      aux.x_tag.x_endndx += base;
      break;
    case AUX_EOS:
      aux.x_eos.x_tagndx += base;
      break;
    case AUX_FCN:
      aux.x_fcn.x_tagndx += base;
      aux.x_fcn.x_endndx += base;
      break;
    case AUX_ARR:
      aux.x_arr.x_tagndx += base;
      break;
    case AUX_BOBF:
      aux.x_bobf.x_endndx += base;
      break;
    case AUX_VAR:
      aux.x_var.x_tagndx += base;
      break;
    default:
      break;
  }
}

}  // namespace

bool Linker::buildOutputSymbolTbl(std::string&) {
  if (cStrip) return true;
  std::map<std::string, int16_t> outputNumber;
  for (const auto& scn : cOutput.cScnNum) outputNumber[scn.second] = int16_t(scn.first);

  uint32_t base = 0;
  for (const Coff* coff : cCoff) {
    cSymBase[coff->cFileName] = int(base);
    if (Debug("Linker::buildOutputSymbolTbl"))
      std::cout << "Linker::buildOutputSymbolTbl() - '" << coff->cFileName << "' from " << base
                << '\n';
    const std::vector<syment>& symbols = coff->cSymbols;
    forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t aux) {
      syment copy = symbol;
      if (copy.n_scnum > 0) {
        // A number or name the output lacks cannot occur after the input
        // checks; such a symbol is left undefined rather than misplaced.
        auto name = coff->cScnNum.find(copy.n_scnum);
        auto number = name == coff->cScnNum.end() ? outputNumber.end()
                                                  : outputNumber.find(name->second);
        copy.n_scnum = number == outputNumber.end() ? N_UNDEF : number->second;
      }
      cOutput.cSymbols.push_back(copy);
      cOutput.cAuxKinds.push_back(AUX_NONE);
      for (std::size_t k = 1; k <= aux; ++k) {
        syment slot = symbols[i + k];
        int kind = AUX_FCN_CALLS;
        if (k == 1) {
          kind = hasAux(copy);
          rebase(slot.aux, kind, base);
        }
        cOutput.cSymbols.push_back(slot);
        cOutput.cAuxKinds.push_back(kind);
      }
      return true;
    });
    base += uint32_t(symbols.size());
  }
  return true;
}

bool Linker::buildOutputLineInfo(std::string&) {
  if (cStrip) return true;
  // The base is counted here again rather than looked up by file name:
  // two inputs of one name (members of two libraries) have different bases.
  uint32_t base = 0;
  for (Coff* coff : cCoff) {
    uint32_t next = base + uint32_t(coff->cSymbols.size());
    for (const auto& scn : coff->cScnNum) {
      const LineNumbers* lines = codeLines(*coff, scn.second, cScnType);
      if (!lines) continue;
      LineNumbers& out = cOutput.cLineNums[scn.second];
      for (coff_lineno line : *lines) {
        line.l_srcndx += base;
        line.l_fcnndx += base;
        out.push_back(line);
      }
    }
    base = next;
  }
  return true;
}
