#pragma once
// The selector's nonterminals as data, one row of nonterms.def each: where a
// value of the nonterminal lies, how wide it is and which attribute words
// carry it. Rule actions build their operands from a record and its row.
#include <cstdint>

#include "platform/assert.h"

struct sym_t;

enum class NtLocation : uint8_t {
  NONE, RAM8, RAM16, ROM16, ROM24, STK, STK0, FSR0, TBLPTR, REG, W, WZERO, WCARRY, CONST, FLAGS
};
enum class NtPrefix : uint8_t { V, RV, S, P, TMP, FIXED };

// The attribute words a nonterminal carries besides its ilist.
namespace ntwords {
enum : uint8_t { CODE = 0, SYM = 1, OFFSET = 2, SIZE = 4, BITF = 8, ICNST = 16, GCNST = 32, LOGIC = 64 };
}

struct NontermRow {
  const char* name;
  int32_t width;  // bytes; 0 for none; kWidthOfSize for an aggregate
  NtLocation location;
  sym_t* const* base;  // a fixed register's byte 0, else null
  NtPrefix prefix;
  uint8_t words;
  int32_t rules;  // in the complete grammar
};

// An aggregate's width is its record's LOC.size.
constexpr int32_t kWidthOfSize = -1;

namespace nonterm_rows {
extern const NontermRow rows[];  // [0]: no nonterminal
extern const int count;
}  // namespace nonterm_rows

// The row of nonterminal nt, numbered from 1; an unknown number is an
// internal fault. Inline: every operand a rule's action builds reads rows.
inline const NontermRow& nontermRow(int nt) {
  TC_ASSERT_IN("compiler/select/gendurn-main", nt >= 1 && nt <= nonterm_rows::count);
  return nonterm_rows::rows[nt];
}
// The rows' count: the number of the last nonterminal.
inline int nontermCount() { return nonterm_rows::count; }
