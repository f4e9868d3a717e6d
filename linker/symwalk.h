#pragma once
// The one walk over a symbol table: each primary record with the number of
// aux records that follow it, never reading past the table's end even when
// a record's n_numaux says otherwise.
#include <cstddef>
#include <vector>

#include "objfile/coff.h"

// Calls visit(index, symbol, auxCount) for every primary record; a visit
// that returns false ends the walk. Returns false when a visit ended it.
template <typename Visit>
bool forEachSymbol(const std::vector<syment>& symbols, Visit visit) {
  for (std::size_t i = 0; i < symbols.size();) {
    const syment& symbol = symbols[i];
    std::size_t left = symbols.size() - i - 1;
    std::size_t aux = symbol.n_numaux > 0 ? std::size_t(symbol.n_numaux) : 0;
    if (aux > left) aux = left;
    if (!visit(i, symbol, aux)) return false;
    i += 1 + aux;
  }
  return true;
}
