// External symbols: the one definition of every name, the linker's own
// symbols among them, each reference paired with its definition, and at
// last each reference given its definition's final address.
#include <iostream>

#include "linker/linker.h"
#include "linker/symwalk.h"
#include "objfile/debug.h"

namespace {

// Turns the record into an undefined external named `name` while keeping its n_value, so a value
// already stored in one of the linker's own records survives the reset.
void makeLinkerSymbol(syment& symbol, const StringTable& strings, const std::string& name) {
  uint32_t value = symbol.n_value;  // set by placement, not here
  symbol = syment{};
  Coff::setName(symbol, strings, name);
  symbol.n_value = value;
  symbol.n_scnum = N_UNDEF;
  symbol.n_sclass = C_EXT;
}

// A leading dot marks a reference to a section's address; resolveExternals looks up the rest of
// the name, after the dot, as a section name.
bool isSectionReference(const std::string& name) { return !name.empty() && name[0] == '.'; }

}  // namespace

// The linker's own symbols are entered first, so an input that also defines "_cinit" (or "_stack"
// or "_stksize" under a STACK directive) fails as a duplicate. The map stores pointers into each
// input's symbol vector, so those vectors must not be resized afterwards.
bool Linker::buildExtSymDef(std::string& error) {
  makeLinkerSymbol(cInitTableSym, cOutput.cStrings, "_cinit");
  cExtSymDef["_cinit"] = &cInitTableSym;
  if (cHasStackDesc) {
    makeLinkerSymbol(cStackSym, cOutput.cStrings, "_stack");
    cExtSymDef["_stack"] = &cStackSym;
    makeLinkerSymbol(cStackSizeSym, cOutput.cStrings, "_stksize");
    cExtSymDef["_stksize"] = &cStackSizeSym;
  }
  for (Coff* coff : cCoff) {
    std::vector<syment>& symbols = coff->cSymbols;
    bool unique = forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t) {
      if (!Coff::isExtDefinition(symbol)) return true;
      std::string name = Coff::getName(symbol, coff->cStrings);
      // The first definition of a name wins, and a second one ends the whole pass with the name in
      // `error`.
      if (cExtSymDef.count(name)) {
        error = "symbol '" + name + "' has multiple definitions.";
        return false;
      }
      cExtSymDef[name] = &symbols[i];
      if (Debug("Linker::buildExtSymDef"))
        std::cout << "Linker::buildExtSymDef() - '" << name << "' in '" << coff->cFileName << "'\n";
      return true;
    });
    if (!unique) return false;
  }
  return true;
}

// Must follow buildExtSymDef. Section references are skipped here because they pair with no symbol
// and get a section address in resolveExternals.
bool Linker::buildExtRefDef(std::string& error) {
  for (Coff* coff : cCoff) {
    std::vector<syment>& symbols = coff->cSymbols;
    bool paired = forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t) {
      if (!Coff::isExtReference(symbol)) return true;
      std::string name = Coff::getName(symbol, coff->cStrings);
      if (isSectionReference(name)) return true;
      auto definition = cExtSymDef.find(name);
      if (definition == cExtSymDef.end()) {
        error = "could not find definition of symbol '" + name + "' in file '" +
                coff->cFileName + "'.";
        return false;
      }
      cExtRefDef[&symbols[i]] = definition->second;
      return true;
    });
    if (!paired) return false;
  }
  return true;
}

// Runs after placement and relocateSymbols, so each definition's n_value is already its final
// address when it is copied into the reference.
bool Linker::resolveExternals(std::string& error) {
  for (Coff* coff : cCoff) {
    std::vector<syment>& symbols = coff->cSymbols;
    bool resolved = forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t) {
      if (!Coff::isExtReference(symbol)) return true;
      std::string name = Coff::getName(symbol, coff->cStrings);
      if (isSectionReference(name)) {
        std::string section = name.substr(1);
        if (!cScnSize.count(section)) {
          error = "could not resolve section reference '" + section + "' in file '" +
                  coff->cFileName + "'.";
          return false;
        }
        // The reference gets the start address of the section where placement put it.
        symbols[i].n_value = cScnMem.at(section)->getAllocatedStart(section);
        return true;
      }
      auto definition = cExtSymDef.find(name);
      if (definition == cExtSymDef.end()) {
        error = "could not resolve symbol '" + name + "' in file '" + coff->cFileName + "'.";
        return false;
      }
      symbols[i].n_value = definition->second->n_value;
      if (Debug("Linker::resolveExternals"))
        std::cout << "Linker::resolveExternals() - '" << name << "' in '" << coff->cFileName
                  << "' = 0x" << std::hex << symbols[i].n_value << std::dec << '\n';
      return true;
    });
    if (!resolved) return false;
  }
  return true;
}
