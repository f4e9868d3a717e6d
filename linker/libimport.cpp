// Reading the libraries and importing the members that define what the
// inputs leave undefined.
#include <iostream>
#include <memory>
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

namespace {

// The external names one input defines and references.
struct ExternalNames {
  std::set<std::string> defined, referenced;
};

ExternalNames externalNames(const Coff& coff) {
  ExternalNames names;
  forEachSymbol(coff.cSymbols, [&](std::size_t, const syment& symbol, std::size_t) {
    if (Coff::isExtDefinition(symbol))
      names.defined.insert(Coff::getName(symbol, coff.cStrings));
    else if (Coff::isExtReference(symbol))
      names.referenced.insert(Coff::getName(symbol, coff.cStrings));
    return true;
  });
  return names;
}

// What the inputs still need, kept up to date as inputs are added, so that
// each input's symbol table is walked once however many members follow.
class Needs {
 public:
  void add(const ExternalNames& names) {
    for (const auto& name : names.defined) {
      defined_.insert(name);
      candidates_.erase(name);
    }
    for (const auto& name : names.referenced)
      if (!defined_.count(name)) candidates_.insert(name);
  }

  // The first undefined name, in byte order, that one of the archives
  // defines, and the first archive that does. A name that none defines
  // stays undefined for good (the archives never change), so it is
  // dropped from the search.
  bool next(const std::list<Archive*>& archives, std::string& name, Archive*& from) {
    while (!candidates_.empty()) {
      auto first = candidates_.begin();
      for (Archive* archive : archives)
        if (archive->hasExtDefinition(*first)) {
          name = *first;
          from = archive;
          return true;
        }
      candidates_.erase(first);
    }
    return false;
  }

 private:
  std::set<std::string> defined_;
  std::set<std::string> candidates_;  // referenced, not defined, maybe in a library
};

}  // namespace

// One member at a time: the one that defines the first undefined name that
// some library defines, from the first such library. A new member can
// reference more names, so the search goes on until no library serves any.
bool Linker::importLibraryMembers(std::string& error) {
  Needs needs;
  std::set<std::string> inputNames;
  for (const Coff* coff : cCoff) {
    needs.add(externalNames(*coff));
    inputNames.insert(coff->cFileName);
  }
  std::string symbol;
  Archive* from = nullptr;
  while (needs.next(cArchives, symbol, from)) {
    std::unique_ptr<Coff> member(from->getCoff(symbol));
    if (!member) {
      error = "library '" + from->cName + "' has no member for symbol '" + symbol + "'.";
      return false;
    }
    // A member is checked like an object file before it becomes an input;
    // the verifier reports what is wrong with it.
    if (!member->verify()) return false;
    // The index comes from the library's own reading of the member's
    // symbols. Should the link's walk of the same table disagree, the name
    // would stay undefined and the member come in again for ever. Once a
    // member is in, every name it defines is defined, so each import
    // settles its name and no member comes in twice.
    ExternalNames names = externalNames(*member);
    if (!names.defined.count(symbol)) {
      error = "member '" + member->cFileName + "' of library '" + from->cName +
              "' does not define symbol '" + symbol + "', which the library's index names.";
      return false;
    }
    // Each input's pieces are filed under its name, so a member whose name
    // an earlier input already bears (the same member name in two
    // libraries) is known by its library as well.
    if (!inputNames.insert(member->cFileName).second) {
      member->cFileName = from->cName + "(" + member->cFileName + ")";
      inputNames.insert(member->cFileName);
    }
    cCoff.push_back(member.release());
    needs.add(names);
    const Coff* imported = cCoff.back();
    if (Debug("Linker::importLibraryMembers"))
      std::cout << "Linker::importLibraryMembers() - imported library '" << from->cName
                << "', member '" << imported->cFileName << "' for symbol '" << symbol << "'."
                << std::endl;
  }
  return true;
}
