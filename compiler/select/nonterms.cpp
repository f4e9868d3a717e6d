/*
 * The selector's nonterminal table is built from nonterms.def, with row 0 empty so that numbering
 * starts at 1.
 */
#include "compiler/select/nonterms.h"

#include "compiler/back/gendurn.h"
#include "platform/assert.h"

namespace {

using namespace ntwords;

// A width token in nonterms.def picks kWidth##token; X stands for an aggregate sized by its
// record.
constexpr int32_t kWidthNONE = 0, kWidth1 = 1, kWidth2 = 2, kWidth3 = 3, kWidth4 = 4;
constexpr int32_t kWidthX = kWidthOfSize, kWidthF = 4, kWidth48 = 6, kWidth64 = 8;

}  // namespace

namespace nonterm_rows {

const NontermRow rows[] = {
    {nullptr, 0, NtLocation::NONE, nullptr, NtPrefix::FIXED, CODE, 0},
#define NONTERM(name, width, location, base, prefix, words, rules) \
  {#name, kWidth##width, NtLocation::location, base, NtPrefix::prefix, words, rules},
#include "compiler/select/nonterms.def"
#undef NONTERM
};

// Row 0 is not counted, so count is the last nonterminal's number.
const int count = static_cast<int>(sizeof rows / sizeof rows[0]) - 1;

}  // namespace nonterm_rows
