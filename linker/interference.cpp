// The interference graph: for every function, the functions that can be
// active while it is (everything it reaches in the call graph, interrupt
// edges included). Activation records of two functions may share storage
// only when neither is in the other's set. Also the map from each
// activation-record section to the function that owns it.
#include "linker/linker.h"
#include "linker/symwalk.h"
#include "objfile/error.h"
#include "platform/assert.h"

void Linker::buildInterferenceGraph() {
  cInterferenceGraph = cCallGraph;
  // Transitive closure by passes until one changes nothing; the sets only
  // grow and are bounded by the number of functions.
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& node : cFuncs) {
      std::set<const syment*>& reached = cInterferenceGraph[node->sym];
      std::set<const syment*> grown = reached;
      for (const syment* callee : reached) {
        const std::set<const syment*>& further = cInterferenceGraph[callee];
        grown.insert(further.begin(), further.end());
      }
      TC_ASSERT(reached.size () <= grown.size ());
      if (grown.size() > reached.size()) {
        reached = std::move(grown);
        changed = true;
      }
    }
  }

  // One static frame cannot hold two live calls of its function.
  for (const auto& node : cFuncs) {
    if (node->hasActRec && cInterferenceGraph[node->sym].count(node->sym)) {
      Error::report(Error::error, "Linker::buildInterferenceGraph()",
                    "Recursion not supported for functions with locals of \"overlay\" storage "
                    "class: " + node->name,
                    false);
      Error::terminate(1);
    }
  }
  cFuncs.clear();
}

void Linker::buildScnActivationRecordMap() {
  for (const Coff* coff : cCoff) {
    const auto& symbols = coff->cSymbols;
    forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t aux) {
      if (!isFcn(symbol) || Coff::isExtReference(symbol) || aux == 0) return true;
      int16_t number = symbols[i + 1].aux.x_fcn.x_actscnum;
      if (number == 0) return true;
      auto section = coff->cScnNum.find(number);
      if (section == coff->cScnNum.end()) {
        Error::report(Error::error, "Linker::buildScnActivationRecordMap()",
                      "function '" + Coff::getName(symbol, coff->cStrings) + "' in file '" +
                          coff->cFileName + "' names section number " + std::to_string(number) +
                          " as its activation record, which that file does not have.",
                      false);
        Error::terminate(1);
      }
      cActRecFcn[section->second] = &symbol;
      return true;
    });
  }
}
