// The call graph of the overlay analysis: one node per function defined in
// the inputs, its direct calls as the compiler recorded them in the
// function's aux entries, and the calls an interrupt implies.
#include <vector>

#include "linker/linker.h"
#include "linker/symwalk.h"
#include "objfile/error.h"

namespace {

constexpr uint32_t CALL_THROUGH_POINTER = 0xFFFFFFFF;
const char* const origin = "Linker::buildCallGraph()";

[[noreturn]] void fail(const std::string& text) {
  Error::report(Error::error, origin, text, false);
  Error::terminate(1);
}

// A defined function: external or static, not a reference.
bool isDefinedFunction(const syment& symbol) {
  return isFcn(symbol) && !Coff::isExtReference(symbol);
}

}  // namespace

void Linker::buildCallGraph() {
  bool callsThroughPointer = false;
  for (Coff* coff : cCoff) {
    std::vector<syment>& symbols = coff->cSymbols;
    forEachSymbol(symbols, [&](std::size_t i, const syment& symbol, std::size_t aux) {
      if (!isDefinedFunction(symbol)) return true;
      auto node = std::make_unique<Func>();
      node->sym = &symbol;
      node->name = Coff::getName(symbol, coff->cStrings);
      node->hasActRec = aux > 0 && symbols[i + 1].aux.x_fcn.x_actscnum != 0;
      for (std::size_t k = 2; k <= aux; ++k) {
        const aux_fcn_calls& call = symbols[i + k].aux.x_fcn_calls;
        if (call.x_is_interrupt != 0) {
          node->isInterrupt = call.x_is_interrupt;
          continue;
        }
        if (call.x_calleendx == CALL_THROUGH_POINTER) {
          callsThroughPointer = true;
          continue;
        }
        std::size_t index = call.x_calleendx;
        if (index >= symbols.size() || coff->cAuxKinds[index] != AUX_NONE)
          fail("function '" + node->name + "' in file '" + coff->cFileName +
               "' calls symbol index " + std::to_string(index) +
               ", which is not a symbol of that file.");
        syment* callee = &symbols[index];
        if (Coff::isExtReference(*callee)) {
          auto definition = cExtRefDef.find(callee);
          if (definition == cExtRefDef.end())
            fail("function '" + node->name + "' in file '" + coff->cFileName +
                 "' calls '" + Coff::getName(*callee, coff->cStrings) +
                 "', which has no definition.");
          callee = definition->second;
        }
        cCallGraph[&symbol].insert(callee);
      }
      cFuncs.push_back(std::move(node));
      return true;
    });
  }

  // Of several functions named "main" (statics beside the external one)
  // the last one met is the root.
  const syment* root = nullptr;
  std::set<const syment*> low, high;
  for (const auto& node : cFuncs) {
    if (node->name == "main") root = node->sym;
    if (node->isInterrupt == 1) low.insert(node->sym);
    if (node->isInterrupt == 2) high.insert(node->sym);
  }
  if (!root) fail("unable to resolve symbol 'main'");

  // An interrupt can break into main's call tree, and a high-priority one
  // into a low-priority one's. The walks follow only the calls read from
  // the objects, never the interrupt edges being added.
  const FuncGraph calls = cCallGraph;
  std::set<const syment*> visited;
  for (const syment* isr : low) {
    visited.clear();
    propagateInterruptCalls(visited, calls, root, isr);
  }
  for (const syment* isr : high) {
    visited.clear();
    propagateInterruptCalls(visited, calls, root, isr);
    for (const syment* from : low) {
      visited.clear();
      propagateInterruptCalls(visited, calls, from, isr);
    }
  }

  if (callsThroughPointer)
    fail("higher order function calls not supported yet in the presence of the overlay storage "
         "class");
}

// Adds `isr` as a callee of `fcn` and of everything `fcn` reaches in
// `graph`. An explicit stack, so that a long call chain cannot exhaust the
// program's own.
void Linker::propagateInterruptCalls(std::set<const syment*>& visited, const FuncGraph& graph,
                                     const syment* fcn, const syment* isr) {
  std::vector<const syment*> pending{fcn};
  while (!pending.empty()) {
    const syment* f = pending.back();
    pending.pop_back();
    if (!visited.insert(f).second) continue;
    cCallGraph[f].insert(isr);
    auto callees = graph.find(f);
    if (callees == graph.end()) continue;
    for (const syment* callee : callees->second)
      if (!visited.count(callee)) pending.push_back(callee);
  }
}
