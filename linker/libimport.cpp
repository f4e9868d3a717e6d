// Reading the libraries and importing the members that define what the
// inputs leave undefined.
#include <iostream>
#include <set>

#include "linker/linker.h"
#include "linker/search.h"
#include "linker/symwalk.h"
#include "objfile/archive.h"
#include "objfile/debug.h"

bool Linker::buildLibs(std::string& error) {
  if (!locateInputs(cLibraryFile, cLibPath, error)) return false;
  for (const auto& name : cLibraryFile) {
    Archive* archive = Archive::make(name);
    if (!archive) return false;
    cArchives.push_back(archive);
  }
  return true;
}

// The referenced external names that no input defines, in byte order.
static std::set<std::string> undefinedNames(const std::list<Coff*>& inputs) {
  std::set<std::string> defined, referenced;
  for (const Coff* coff : inputs) {
    forEachSymbol(coff->cSymbols, [&](std::size_t, const syment& symbol, std::size_t) {
      if (Coff::isExtDefinition(symbol))
        defined.insert(Coff::getName(symbol, coff->cStrings));
      else if (Coff::isExtReference(symbol))
        referenced.insert(Coff::getName(symbol, coff->cStrings));
      return true;
    });
  }
  for (const auto& name : defined) referenced.erase(name);
  return referenced;
}

// One member per pass: the one that defines the first undefined name that
// some library defines, from the first such library. A new member can
// reference more names, so the search starts again after each import.
bool Linker::importLibraryMembers(std::string& error) {
  for (;;) {
    Archive* from = nullptr;
    std::string symbol;
    for (const auto& name : undefinedNames(cCoff)) {
      for (Archive* archive : cArchives)
        if (archive->hasExtDefinition(name)) {
          from = archive;
          break;
        }
      if (from) {
        symbol = name;
        break;
      }
    }
    if (!from) return true;
    Coff* member = from->getCoff(symbol);
    if (!member) {
      error = "library '" + from->cName + "' has no member for symbol '" + symbol + "'.";
      return false;
    }
    // A member is checked like an object file before it becomes an input;
    // the verifier reports what is wrong with it.
    if (!member->verify()) {
      delete member;
      return false;
    }
    // Each input's pieces are filed under its name, so a member whose name
    // an earlier input already bears (the same member name in two
    // libraries) is known by its library as well.
    for (const Coff* earlier : cCoff)
      if (earlier->cFileName == member->cFileName) {
        member->cFileName = from->cName + "(" + member->cFileName + ")";
        break;
      }
    cCoff.push_back(member);
    if (Debug("Linker::importLibraryMembers"))
      std::cout << "Linker::importLibraryMembers() - imported library '" << from->cName
                << "', member '" << member->cFileName << "' for symbol '" << symbol << "'."
                << std::endl;
  }
}
