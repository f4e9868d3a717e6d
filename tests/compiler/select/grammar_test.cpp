// The machine description's totals, held against the figures of the rule
// tables as the rule families land, and the fixed order of its files.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "compiler/select/nonterms.h"
#include "tools/treegen/reader.h"

namespace {

struct Totals {
  int rules = 0;
  int chain = 0;
  int leafless = 0;
  std::map<std::string, int> perNonterm;  // only the nonterminals with rules
};

// The rule families that have landed, each with its own figures.
const struct Family {
  const char* what;
  Totals totals;
} kLanded[] = {
    {"function frame and statement rules (1-8, 14, 15)", {10, 1, 6, {{"stmt", 9}, {"label", 1}}}},
    {"values, moves, constants and conversions (69-161, 164-211, 490-588)",
     {240,
      136,
      7,
      {{"stmt", 44},     {"wreg", 4},       {"s8ram8", 7},     {"s16ram8", 6},     {"s24ram8", 4},
       {"s32ram8", 4},   {"v8ram8", 4},     {"v16ram8", 3},    {"v24ram8", 2},     {"v32ram8", 1},
       {"v8ram16", 4},   {"v16ram16", 3},   {"v24ram16", 2},   {"v32ram16", 1},    {"vXram16", 1},
       {"v8stk0", 1},    {"v8stk", 4},      {"v16stk", 3},     {"v24stk", 1},      {"rv8fsr0", 3},
       {"rv16fsr0", 2},  {"rv24fsr0", 1},   {"rv8tblptr", 3},  {"rv16tblptr", 2},  {"rv24tblptr", 1},
       {"icnst", 10},    {"gcnst", 8},      {"wregZE", 4},     {"rv8ram8", 3},     {"rv8ram16", 6},
       {"rv16ram8", 7},  {"rv16ram16", 10}, {"rv24ram8", 7},   {"rv24ram16", 9},   {"rv32ram8", 9},
       {"rv32ram16", 11}, {"rvXram8", 1},   {"rvXram16", 2},   {"wreg_Z", 7},      {"tmp8", 1},
       {"tmp16", 1},     {"tmp24", 1},      {"tmp32", 1},      {"aarg8", 2},       {"barg8", 1},
       {"prodl", 2},     {"tablat", 1},     {"aarg16", 4},     {"barg16", 1},      {"prod", 1},
       {"aarg24", 2},    {"barg24", 1},     {"aarg32", 3},     {"barg32", 1},      {"aargF", 11},
       {"bargF", 1}}}},
    {"byte stores into RAM at a constant address (212-238, 365)",
     {28, 0, 0, {{"stmt", 1}, {"wreg", 5}, {"s8ram8", 2}, {"v8ram8", 3}, {"v8ram16", 3}, {"v8stk0", 2}, {"v8stk", 2},
                 {"rv8fsr0", 2}, {"tablat", 2}, {"gcnst", 2}, {"icnst", 4}}}},
    {"byte stores into frame slots (239-273)",
     {35, 0, 0, {{"v8stk0", 9}, {"wreg", 2}, {"s8ram8", 2}, {"v8ram8", 2}, {"v8ram16", 2}, {"v8stk", 8},
                 {"rv8fsr0", 2}, {"tablat", 2}, {"gcnst", 2}, {"icnst", 4}}}},
    {"byte stores through FSR0 and into program memory (274-298)",
     {25, 0, 0, {{"rv8fsr0", 3}, {"v8ram8", 2}, {"v8ram16", 2}, {"v8stk0", 2}, {"v8stk", 2}, {"wreg_Z", 1},
                 {"wreg", 2}, {"gcnst", 2}, {"icnst", 4}, {"tablat", 5}}}},
    // 15 into the access bank, 16 into any bank (323 through a pointer
    // variable), 20 and 16 into frame slots at offset 0 and elsewhere, 4
    // member stores, 14 through FSR0 and 13 into program memory: 98. Pass-1
    // actions: 307 and 322.
    {"16-bit stores (299-364, 367-398)",
     {98, 0, 0, {{"wregZE", 10}, {"s16ram8", 4}, {"v16ram8", 7}, {"v16ram16", 7}, {"v16stk0", 11}, {"v16stk", 11},
                 {"rv16fsr0", 7}, {"rv16tblptr", 7}, {"gcnst", 6}, {"icnst", 24}, {"stmt", 4}}}},
    // Statement sequencing: each value place has one rule, and so has a
    // statement. 24-bit, 32-bit and aggregate assignment: no chain rules.
    {"statement sequencing, 24-bit, 32-bit and aggregate assignment (16-68, 399-489)",
     {144,
      0,
      0,
      {{"wreg", 1}, {"s8ram8", 1}, {"s16ram8", 1}, {"s24ram8", 4}, {"s32ram8", 4}, {"v8ram8", 1}, {"v16ram8", 1},
       {"v24ram8", 7}, {"v32ram8", 7}, {"vXram8", 10}, {"v8ram16", 1}, {"v16ram16", 1}, {"v24ram16", 7},
       {"v32ram16", 7}, {"vXram16", 7}, {"v8rom16", 1}, {"v16rom16", 1}, {"v24rom16", 1}, {"v32rom16", 1},
       {"vXrom16", 1}, {"v8rom24", 1}, {"v16rom24", 1}, {"v24rom24", 1}, {"v32rom24", 1}, {"vXrom24", 1},
       {"v8stk0", 1}, {"v16stk0", 1}, {"v8stk", 1}, {"v16stk", 1}, {"v24stk", 10}, {"v32stk", 10}, {"vXstk", 9},
       {"rv8fsr0", 1}, {"rv16fsr0", 1}, {"rv24fsr0", 1}, {"rv32fsr0", 1}, {"rvXfsr0", 1}, {"rv8tblptr", 1},
       {"rv16tblptr", 1}, {"rv24tblptr", 1}, {"rv32tblptr", 1}, {"rvXtblptr", 1}, {"rvstructfsr0", 1},
       {"rvstructtblptr", 1}, {"icnst", 1}, {"gcnst", 17}, {"pram8", 1}, {"pram16", 1}, {"pstk0", 1}, {"pstk", 1},
       {"prom16", 1}, {"prom24", 1}, {"stmt", 4}, {"v32stk0", 1}}}},
    // Addition and logic, subtraction, multiplication, division, remainder,
    // increments and decrements of bytes; no chain rule, every rule a leaf.
    {"8-bit arithmetic (589-960)",
     {372,
      0,
      0,
      {{"bnzero", 2}, {"wreg_Z", 138}, {"wreg", 19}, {"icnst", 12}, {"s8ram8", 14}, {"v8ram8", 16},
       {"v8ram16", 20}, {"v8stk0", 18}, {"v8stk", 18}, {"rv8fsr0", 18}, {"rv8tblptr", 16}, {"prodl", 20},
       {"rv8ram8", 1}, {"rv8ram16", 1}, {"aarg8", 12}, {"rem8", 21}, {"stmt", 12}, {"stmt_Z", 12}, {"tablat", 2}}}},
    // Address leaves (6 without leaves), address arithmetic, the address as
    // a general constant and written into a destination, read-outs from FSR0
    // and TBLPTR (29 chain rules in all), the indirections, and 162, 163, 366.
    {"address leaves, pointer arithmetic and indirect reads (162, 163, 366, 2061-2157)",
     {100,
      29,
      6,
      {{"pram8", 3},      {"gcnst", 4},      {"pram16", 4},     {"pstk0", 1},      {"pstk", 4},
       {"prom16", 3},     {"prom24", 4},     {"rv16ram8", 5},   {"rv16ram16", 6},  {"rv24ram8", 2},
       {"rv24ram16", 3},  {"rv8ram16", 2},   {"rv32ram16", 2},  {"rvXram16", 2},   {"rv8fsr0", 2},
       {"rv16fsr0", 2},   {"rv24fsr0", 2},   {"rv32fsr0", 2},   {"rvXfsr0", 2},    {"v8ram8", 1},
       {"v8ram16", 1},    {"v8stk0", 1},     {"v8stk", 1},      {"v16ram8", 1},    {"v16ram16", 1},
       {"v16stk0", 1},    {"v16stk", 1},     {"v24ram8", 1},    {"v24ram16", 1},   {"v24stk", 1},
       {"v24stk0", 2},    {"v32ram8", 1},    {"v32ram16", 1},   {"v32stk", 2},     {"v32stk0", 2},
       {"vXram8", 1},     {"vXram16", 1},    {"vXstk", 1},      {"rv8tblptr", 2},  {"rv16tblptr", 2},
       {"rv24tblptr", 2}, {"rv32tblptr", 2}, {"rvXtblptr", 2},  {"v8rom16", 1},    {"v8rom24", 1},
       {"v16rom16", 1},   {"v16rom24", 1},   {"v24rom16", 1},   {"v24rom24", 1},   {"v32rom16", 1},
       {"v32rom24", 1},   {"vXrom16", 1},    {"vXrom24", 1},    {"aarg16", 2},     {"wreg", 1}}}},
    // Member addresses 60, structure values, member loads and call results
    // 118, arguments and calls 76, returns 10. Chain rules: 37 to the
    // structure classes, 4 to vcallram8, 4 from the call results to their
    // registers, and 3766 from prod; no leaves: 3691 and 3773.
    {"structure members, structure values, calls, arguments and returns (3513-3776)",
     {264,
      46,
      2,
      {{"pstk", 10},          {"pstk0", 10},         {"pram8", 10},         {"pram16", 10},        {"prom16", 5},
       {"prom24", 5},         {"rv16ram16", 15},     {"rv24ram16", 5},      {"vstructram8", 5},    {"vstructram16", 5},
       {"vstructstk", 5},     {"vstructstk0", 2},    {"rvstructfsr0", 5},   {"vstructrom16", 5},   {"vstructrom24", 5},
       {"rvstructtblptr", 5}, {"v8ram8", 3},         {"v16ram8", 3},        {"v24ram8", 3},        {"v32ram8", 3},
       {"vXram8", 3},         {"v8ram16", 3},        {"v16ram16", 3},       {"v24ram16", 3},       {"v32ram16", 3},
       {"vXram16", 3},        {"v8stk", 1},          {"v16stk", 1},         {"v24stk", 1},         {"v32stk", 1},
       {"vXstk", 1},          {"rv8fsr0", 2},        {"rv16fsr0", 2},       {"rv24fsr0", 2},       {"rv32fsr0", 2},
       {"rvXfsr0", 2},        {"v8rom16", 1},        {"v16rom16", 1},       {"v24rom16", 1},       {"v32rom16", 1},
       {"vXrom16", 1},        {"v8rom24", 1},        {"v16rom24", 1},       {"v24rom24", 1},       {"v32rom24", 1},
       {"vXrom24", 1},        {"rv8tblptr", 2},      {"rv16tblptr", 2},     {"rv24tblptr", 2},     {"rv32tblptr", 2},
       {"rvXtblptr", 2},      {"vcallram8", 4},      {"s8ram8", 2},         {"args", 36},          {"stmt", 20},
       {"prodl", 1},          {"wreg", 5},           {"prod", 1},           {"retprod", 5},        {"aarg24", 1},
       {"retaarg24", 5},      {"aarg32", 1},         {"retaarg32", 5},      {"rvXram16", 5},       {"rv16ram8", 1}}}},
    // 59 16-bit, 113 24-bit and 113 32-bit compares: every ordered compare
    // derives bncarry, every equality bzero, the three sign tests bnzero.
    {"16-, 24- and 32-bit compares (1721-1779, 1817-1929, 1944-2056)",
     {285, 0, 0, {{"bncarry", 214}, {"bzero", 68}, {"bnzero", 3}}}},
    // Conditions: the statement conditional (9-13), jumps, flags, jumping
    // code and the OR chain (1614-1678), tests against zero, 8-bit and float
    // compares, and conditional values. bncarry and bzero have more rules in
    // the 16- to 32-bit compares, bnzero in those and the bit fields.
    {"conditions, jumps, tests, 8-bit and float compares, conditional values (9-13, 1547-1566, 1609-1720, "
     "1780-1816, 1930-1943, 2057-2060)",
     {192,
      40,
      1,
      {{"stmt", 10},      {"condstmt", 1},    {"bcarry", 6},      {"bncarry", 16},   {"bzero", 24},
       {"bnzero", 46},    {"wreg", 5},        {"logic", 8},       {"lor_wreg", 3},   {"rv8ram16", 1},
       {"rv16ram8", 9},   {"rv16ram16", 9},   {"rv24ram8", 9},    {"rv24ram16", 9},  {"rv32ram8", 9},
       {"rv32ram16", 9},  {"rvXram8", 4},     {"rvXram16", 4},    {"cond8", 1},      {"rcond8", 1},
       {"cond16ram8", 1}, {"cond16ram16", 1}, {"cond24ram8", 1},  {"cond24ram16", 1}, {"cond32ram8", 1},
       {"cond32ram16", 1}, {"condXram8", 1},  {"condXram16", 1}}}},
    // I_cop16 87, I_C16TO8 14, I_SUB16 47, I_MUL16S 29 and I_MUL16U 17,
    // I_DIV16S 12, I_DIV16U 10, I_MOD16S 9, I_MOD16U 8, and 8 increment and
    // decrement rules per operator in data memory, 2 in program memory.
    {"16-bit arithmetic (961-1233)",
     {273, 0, 0,
      {{"rv16ram16", 93}, {"rv16ram8", 79}, {"wreg", 8}, {"wregC", 6}, {"wregZE", 6}, {"aarg32", 24},
       {"prod", 2}, {"aarg16", 12}, {"rem16", 13}, {"v8ram16", 2}, {"v8ram8", 2}, {"v8stk", 2}, {"stmt", 12},
       {"stmt_Z", 8}, {"v16ram16", 2}, {"v16ram8", 2}}}},
    // 8-bit compound add, and, or, xor, subtraction and division: I_cop8A
    // 132, I_SUB8A 54, I_DIV8AS 34, I_DIV8AU 34; no chain rule, every rule a
    // leaf.
    {"8-bit compound assignment I (2158-2343, 2440-2507)",
     {254, 0, 0,
      {{"aarg8", 20}, {"bitfoneram16", 1}, {"bitfoneram8", 1}, {"icnst", 12}, {"rv8fsr0", 33}, {"rv8tblptr", 10},
       {"stmt", 5}, {"tablat", 32}, {"v8ram16", 23}, {"v8ram8", 23}, {"v8stk0", 23}, {"v8stk", 37}, {"wreg", 12},
       {"wreg_Z", 22}}}},
    // 16-bit compound add, and, or, xor and subtraction (39), multiplication
    // (34), division (25) and modulo (24); no chain rule, every rule a leaf.
    {"16-bit compound assignment (2600-2721)",
     {122, 0, 0,
      {{"v16ram8", 26}, {"stmt", 2}, {"v16ram16", 29}, {"rv16fsr0", 18}, {"v16stk0", 1}, {"rv16tblptr", 18},
       {"aarg32", 12}, {"aarg16", 8}, {"rem16", 8}}}},
    // 24- and 32-bit compound add, and, or, xor and subtraction: 32, 30, 35
    // and 30 rules, no chain rule, every rule a leaf.
    {"24- and 32-bit compound add, logic and subtraction (2722-2783, 2896-2960)",
     {127, 0, 0,
      {{"v24ram8", 14}, {"v24ram16", 14}, {"rv24ram16", 16}, {"rv24ram8", 2}, {"stmt", 33}, {"v32ram8", 14},
       {"v32ram16", 16}, {"rv32ram16", 16}, {"rv32ram8", 2}}}},
    // 24- and 32-bit compound multiplication (20, 20, 21, 21), division
    // (16, 16, 17, 17) and modulo (20 each); no chain rule, every rule a leaf.
    {"24- and 32-bit compound multiplication, division and modulo (2784-2895, 2961-3076)",
     {228, 0, 0,
      {{"v24ram8", 14}, {"v24ram16", 14}, {"aarg24", 12}, {"aarg48", 16}, {"rem24", 12}, {"rv24fsr0", 16},
       {"rv24tblptr", 16}, {"rv24ram8", 4}, {"rv24ram16", 4}, {"stmt", 8}, {"v32ram8", 14}, {"v32ram16", 18},
       {"aarg32", 12}, {"aarg64", 16}, {"rem32", 12}, {"rv32fsr0", 16}, {"rv32tblptr", 16}, {"rv32ram8", 4},
       {"rv32ram16", 4}}}},
    // 8-bit compound multiplication and remainder: I_MUL8AS 48, I_MUL8AU
    // 48, I_MOD8AS 58, I_MOD8AU 34; no chain rule, every rule a leaf.
    {"8-bit compound assignment II (2344-2439, 2508-2599)",
     {188, 0, 0,
      {{"icnst", 12}, {"prodl", 32}, {"rem8", 34}, {"rv8fsr0", 22}, {"tablat", 22}, {"v8ram16", 11}, {"v8ram8", 11},
       {"v8stk0", 11}, {"v8stk", 19}, {"wreg", 14}}}},
    // Float compound assignment: five rules for each of I_copFA, I_SUBFA,
    // I_MULFA and I_DIVFA.
    {"float compound assignment (3493-3512)",
     {20, 0, 0, {{"v32ram8", 4}, {"v32ram16", 4}, {"rv32fsr0", 4}, {"rv32tblptr", 8}}}},
    // I_cop24 36, I_SUB24 34, 12 products, 6 quotients and 6 remainders of
    // each signedness, 28 increments and decrements; I_cop32 40, I_C32TO8
    // 2, I_SUB32 34, the products, quotients and remainders, 32 increments
    // and decrements; the floats' 4 constants (the leafless rules), 28
    // increments and decrements and 10 operations.
    {"24-bit, 32-bit and float arithmetic (1234-1546, 1567-1608)",
     {355, 0, 4,
      {{"rv32ram16", 71}, {"rv24ram16", 55}, {"rv32ram8", 50}, {"rv24ram8", 43}, {"stmt", 39}, {"aarg64", 18},
       {"aarg48", 16}, {"aargF", 12}, {"rem32", 11}, {"aarg32", 10}, {"aarg24", 8}, {"rem24", 8}, {"tmp32", 3},
       {"v24ram8", 2}, {"v24ram16", 2}, {"wreg", 2}, {"v32ram8", 2}, {"v32ram16", 2}, {"bargF", 1}}}},
    // x << n and x >> n into W or PRODL, ~x (88); x <<= n and x >>= n in
    // place, on one-bit fields and on fields behind a pointer (47).
    {"8-bit shifts, compound shifts and complement (3077-3211)",
     {135, 0, 0,
      {{"wreg", 43}, {"prodl", 1}, {"wreg_Z", 50}, {"rv8ram8", 1}, {"rv8ram16", 1}, {"stmt", 2}, {"v8ram8", 4},
       {"v8ram16", 4}, {"v8stk0", 4}, {"v8stk", 5}, {"rv8fsr0", 10}, {"tablat", 10}}}},
    // a << n by W, 1 << n, a << a constant and a byte in W widened and
    // shifted (67); a <<= n where a lies (12).
    {"16-bit left shifts (3212-3278, 3330-3341)",
     {79, 0, 0,
      {{"rv16ram8", 35}, {"rv16ram16", 31}, {"prod", 1}, {"v16ram8", 2}, {"v16ram16", 2}, {"v16stk0", 2},
       {"rv16fsr0", 3}, {"rv16tblptr", 3}}}},
    // a >> n by W, by a constant in place and read where it lies (51);
    // a >>= n where a lies (13); ~a (4) and its low byte into W (3).
    {"16-bit right shifts, complement and narrowing (3279-3329, 3342-3361)",
     {71, 0, 0,
      {{"rv16ram8", 28}, {"rv16ram16", 27}, {"v16ram8", 3}, {"v16ram16", 4}, {"rv16fsr0", 3}, {"rv16tblptr", 3},
       {"wreg", 3}}}},
    // a << n and a >> n into the destination (32); a <<= n and a >>= n
    // where a lies (24) and on a frame slot by 8 (1); ~a (2).
    {"24-bit shifts and complement (3362-3420)",
     {59, 0, 0,
      {{"rv24ram8", 17}, {"rv24ram16", 17}, {"v24ram8", 4}, {"v24ram16", 4}, {"rv24fsr0", 8}, {"rv24tblptr", 8},
       {"stmt", 1}}}},
    // a << n and a >> n into the destination (36) and in a temporary (2);
    // a <<= n and a >>= n where a lies (27); ~a (8).
    {"32-bit shifts and complement (3421-3492)",
     {72, 0, 0,
      {{"rv32ram8", 22}, {"rv32ram16", 21}, {"tmp32", 2}, {"v32ram8", 5}, {"v32ram16", 5}, {"rv32fsr0", 8},
       {"rv32tblptr", 9}}}},
    // Fields of structures at a place, in the frame and behind a pointer
    // (49 with the chains among them), their complement and negation (16),
    // tests (8) and loads into W (12 chains).
    {"bit-field reads and tests (3777-3825, 3871-3906)",
     {85, 34, 0,
      {{"stmt", 9},           {"bitfoneram16", 2},    {"vbitfoneram16", 4},   {"vnbitfoneram16", 3},
       {"bitfram16", 3},      {"vbitfram16", 3},      {"bitfonerom24", 2},    {"bitfrom24", 1},
       {"bitfram8", 2},       {"vbitfram8", 2},       {"rvbitffsr0", 3},      {"rvbitftblptr", 5},
       {"vbitfoneram8", 3},   {"rvbitfonetblptr", 6}, {"bitfoneram8", 1},     {"bitfonerom16", 1},
       {"rvbitfonefsr0", 4},  {"bitfstk", 1},         {"bitfstk0", 2},        {"bitfonestk", 1},
       {"bitfonestk0", 1},    {"vnbitfoneram8", 2},   {"rvnbitfonefsr0", 2},  {"rvnbitfonetblptr", 2},
       {"bnzero", 4},         {"bzero", 4},           {"wreg", 12}}}},
    // Stores of constants (13), one-bit copies (24) and W (8); one-bit
    // steps (16) and wider ones (12).
    {"bit-field stores and steps (3826-3870, 3907-3934)",
     {73, 0, 0,
      {{"icnst", 13},          {"vbitfoneram8", 4},    {"vbitfoneram16", 4},  {"rvbitfonefsr0", 2},
       {"rvbitfonetblptr", 2}, {"vnbitfoneram8", 4},   {"vnbitfoneram16", 4}, {"rvnbitfonefsr0", 2},
       {"rvnbitfonetblptr", 2}, {"wreg", 8},           {"stmt", 16},          {"bnzero", 8},
       {"aarg8", 4}}}},
    {"switch dispatch (3935-3951)", {17, 0, 0, {{"stmt", 17}}}},
    // A one-bit field as a mask (4 chains), x & m (4), ! and tests (16),
    // the branches (8).
    {"single-bit masks (3952-3983)",
     {32, 4, 0,
      {{"bitmaskram8", 4}, {"nbitmaskram8", 3}, {"bitmaskram16", 4}, {"nbitmaskram16", 3}, {"bitmaskstk", 3},
       {"nbitmaskstk", 2}, {"bitmaskstk0", 3}, {"nbitmaskstk0", 2}, {"stmt", 8}}}},
};

class Grammar : public ::testing::Test {
 protected:
  void SetUp() override {
    treegen::Messages errors;
    ASSERT_TRUE(treegen::readTerminals(OPERATOR_LIST, grammar_, errors));
    ASSERT_TRUE(treegen::readGrammar(SELECT_GRAMMAR, grammar_, errors)) << errors.front();
  }
  Totals totals() const {
    Totals t;
    for (const auto& r : grammar_.rules) {
      ++t.rules;
      t.chain += r->isChain();
      t.leafless += r->leaves.empty();
      ++t.perNonterm[r->lhs->name];
    }
    return t;
  }
  treegen::Grammar grammar_;
};

TEST_F(Grammar, TotalsAreTheSumOfTheLandedFamilies) {
  Totals want;
  for (const Family& f : kLanded) {
    want.rules += f.totals.rules;
    want.chain += f.totals.chain;
    want.leafless += f.totals.leafless;
    for (const auto& [nt, n] : f.totals.perNonterm) want.perNonterm[nt] += n;
  }
  Totals got = totals();
  EXPECT_EQ(got.rules, want.rules);
  EXPECT_EQ(got.chain, want.chain);
  EXPECT_EQ(got.leafless, want.leafless);
  EXPECT_EQ(got.perNonterm, want.perNonterm);
}

// Pass-0 and pass-1 actions of the landed families, counted over their
// rule numbers.
TEST_F(Grammar, LandedFamiliesHaveTheirPassActions) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> ranges;
    int pass0, pass1;
  } kFamilies[] = {
      {"frame and statement rules", {{1, 15}}, 0, 0},
      // Destinations handed down and temporaries given to a kid.
      {"values, moves, constants and conversions", {{69, 211}, {490, 588}}, 33, 0},
      // 220 and 233 hand the destination to a source that computes into it.
      {"byte assignment", {{212, 298}, {365, 365}}, 0, 2},
      // Sources computed into the destination (403, 409, 432, 441, 465, 470)
      // or into a temporary (474, 481, 486).
      {"sequencing, 24-bit, 32-bit and aggregate assignment", {{16, 68}, {399, 489}}, 0, 9},
      {"8-bit arithmetic", {{589, 960}}, 0, 0},
      // The indirections that load FSR0 or TBLPTR name the register as their
      // pointer kid's destination.
      {"address leaves and indirect reads", {{162, 163}, {366, 366}, {2061, 2157}}, 20, 0},
      // The calls' markers (3681-3690, 35 call rules), the temporary of an
      // aggregate returned (3776) and of an aggregate argument (3725).
      {"structure members, calls, arguments and returns", {{3513, 3776}}, 46, 1},
      {"16-, 24- and 32-bit compares", {{1721, 1779}, {1817, 1929}, {1944, 2056}}, 0, 0},
      // Jumping code handed labels (1631, 1632, the values of 1637-1662 by
      // fives, 1667, 1668, && and ||) and destinations handed to the arms of
      // the value conditionals (the nine I_CONDSEP value rules in both
      // passes, the conditionals but those in W after their condition).
      {"conditions, jumps, tests, compares and conditional values",
       {{9, 13}, {1547, 1566}, {1609, 1720}, {1780, 1816}, {1930, 1943}, {2057, 2060}},
       21,
       44},
      // The left operand computed into the destination (1051-1053, 1098-1100,
      // the constant factors, divisors and negations of 1116-1125, 1157,
      // 1158, 1170, 1171, 1184, 1185, 1192, 1193); the right one (1054, 1055,
      // 1101, 1102) and the destination handed to a RAM operand (990, 992).
      {"16-bit arithmetic", {{961, 1233}}, 26, 6},
      {"8-bit compound assignment I", {{2158, 2343}, {2440, 2507}}, 0, 0},
      {"16-bit compound assignment", {{2600, 2721}}, 0, 0},
      {"24- and 32-bit compound add, logic and subtraction", {{2722, 2783}, {2896, 2960}}, 0, 0},
      {"24- and 32-bit compound multiplication, division and modulo", {{2784, 2895}, {2961, 3076}}, 0, 0},
      {"8-bit compound assignment II", {{2344, 2439}, {2508, 2599}}, 0, 0},
      {"float compound assignment", {{3493, 3512}}, 0, 0},
      // The constant forms of the sums and differences (1266, 1267, 1302,
      // 1303, 1417, 1418, 1454, 1455) and the constant factors, divisors
      // and moduli computed in place, the 256 factor and the general
      // constants through the library take their left operand's place in
      // pass 0; the constant on the left (1268, 1269, 1419, 1420, 1314,
      // 1315, 1326, 1327, 1466, 1467, 1481, 1482) and the divisor of 1514
      // in pass 1.
      {"24-bit, 32-bit and float arithmetic", {{1234, 1546}, {1567, 1608}}, 39, 13},
      // ~x computed into the consumer's place (3210, 3211).
      {"8-bit shifts and complement", {{3077, 3211}}, 2, 0},
      // The value computed into the destination and shifted there.
      {"16-bit left shifts", {{3212, 3278}, {3330, 3341}}, 29, 0},
      // The in-place right shifts by a literal or a value and ~a computed
      // into the destination.
      {"16-bit right shifts and complement", {{3279, 3329}, {3342, 3361}}, 25, 0},
      // ~a computed into the destination.
      {"24-bit shifts and complement", {{3362, 3420}}, 2, 0},
      {"32-bit shifts and complement", {{3421, 3492}}, 2, 0},
  };
  for (const auto& f : kFamilies) {
    int pass0 = 0, pass1 = 0;
    for (const auto& r : grammar_.rules)
      for (const auto& [first, last] : f.ranges)
        if (r->number >= first && r->number <= last) {
          pass0 += r->actions[0].present;
          pass1 += r->actions[1].present;
        }
    EXPECT_EQ(pass0, f.pass0) << f.what;
    EXPECT_EQ(pass1, f.pass1) << f.what;
  }
}

// The 8-bit arithmetic rules by the operator at their root.
TEST_F(Grammar, EightBitArithmeticHasItsRulesPerOperator) {
  const std::map<std::string, int> want = {
      {"I_TST8", 2},       {"I_cop8", 112},      {"I_SUB8", 44},       {"I_MUL8S", 58},      {"I_MUL8U", 44},
      {"I_DIV8S", 14},     {"I_DIV8U", 20},      {"I_MOD8S", 19},      {"I_MOD8U", 11},      {"I_PSTINC8RAM", 10},
      {"I_PSTDEC8RAM", 10}, {"I_PREINC8RAM", 10}, {"I_PREDEC8RAM", 10}, {"I_PSTINC8ROM", 2}, {"I_PSTDEC8ROM", 2},
      {"I_PREINC8ROM", 2}, {"I_PREDEC8ROM", 2}};
  std::map<std::string, int> got;
  for (const auto& r : grammar_.rules)
    if (r->number >= 589 && r->number <= 960) ++got[r->pattern->op->name];
  EXPECT_EQ(got, want);
}

// The 8-bit compound assignment rules by the operator at their root.
TEST_F(Grammar, EightBitCompoundAssignmentHasItsRulesPerOperator) {
  const std::map<std::string, int> want = {{"I_cop8A", 132}, {"I_SUB8A", 54}, {"I_DIV8AS", 34}, {"I_DIV8AU", 34}};
  std::map<std::string, int> got;
  for (const auto& r : grammar_.rules)
    if ((r->number >= 2158 && r->number <= 2343) || (r->number >= 2440 && r->number <= 2507))
      ++got[r->pattern->op->name];
  EXPECT_EQ(got, want);
}

// The 16-, 24- and 32-bit compound assignment rules by the operator at
// their root.
TEST_F(Grammar, WideCompoundAssignmentHasItsRulesPerOperator) {
  const std::map<std::string, int> want = {
      {"I_cop16A", 21},  {"I_SUB16A", 18},  {"I_MUL16AS", 18}, {"I_MUL16AU", 16}, {"I_DIV16AS", 12},
      {"I_DIV16AU", 13}, {"I_MOD16AS", 12}, {"I_MOD16AU", 12}, {"I_cop24A", 32},  {"I_SUB24A", 30},
      {"I_cop32A", 35},  {"I_SUB32A", 30},  {"I_MUL24AS", 20}, {"I_MUL24AU", 20}, {"I_DIV24AS", 16},
      {"I_DIV24AU", 16}, {"I_MOD24AS", 20}, {"I_MOD24AU", 20}, {"I_MUL32AS", 21}, {"I_MUL32AU", 21},
      {"I_DIV32AS", 17}, {"I_DIV32AU", 17}, {"I_MOD32AS", 20}, {"I_MOD32AU", 20}};
  std::map<std::string, int> got;
  for (const auto& r : grammar_.rules)
    if (r->number >= 2600 && r->number <= 3076)
      ++got[r->pattern->op->name];
  EXPECT_EQ(got, want);
}

// The 24-bit, 32-bit and float arithmetic rules by the operator at their
// root.
TEST_F(Grammar, LongAndFloatArithmeticHasItsRulesPerOperator) {
  const std::map<std::string, int> want = {
      {"I_cop24", 36},      {"I_SUB24", 34},      {"I_MUL24S", 12},     {"I_MUL24U", 12},     {"I_DIV24S", 6},
      {"I_DIV24U", 6},      {"I_MOD24S", 6},      {"I_MOD24U", 6},      {"I_PREINC24RAM", 4}, {"I_PREDEC24RAM", 4},
      {"I_PSTINC24RAM", 6}, {"I_PSTDEC24RAM", 6}, {"I_PREINC24ROM", 2}, {"I_PREDEC24ROM", 2}, {"I_PSTINC24ROM", 2},
      {"I_PSTDEC24ROM", 2}, {"I_cop32", 40},      {"I_C32TO8", 2},      {"I_SUB32", 34},      {"I_MUL32S", 14},
      {"I_MUL32U", 14},     {"I_DIV32S", 7},      {"I_DIV32U", 9},      {"I_MOD32S", 7},      {"I_MOD32U", 8},
      {"I_PREINC32RAM", 6}, {"I_PSTINC32RAM", 6}, {"I_PREDEC32RAM", 6}, {"I_PSTDEC32RAM", 6}, {"I_PREINC32ROM", 2},
      {"I_PSTINC32ROM", 2}, {"I_PREDEC32ROM", 2}, {"I_PSTDEC32ROM", 2}, {"I_CNSTF", 4},       {"I_PREINCFRAM", 2},
      {"I_PREDECFRAM", 2},  {"I_PSTINCFRAM", 10}, {"I_PSTDECFRAM", 10}, {"I_PREINCFROM", 1},  {"I_PREDECFROM", 1},
      {"I_PSTINCFROM", 1},  {"I_PSTDECFROM", 1},  {"I_SUBF", 1},        {"I_copF", 1},        {"I_MULF", 2},
      {"I_DIVF", 6}};
  std::map<std::string, int> got;
  for (const auto& r : grammar_.rules)
    if ((r->number >= 1234 && r->number <= 1546) || (r->number >= 1567 && r->number <= 1608))
      ++got[r->pattern->op->name];
  EXPECT_EQ(got, want);
}

// The 8-bit multiplication and remainder and the float compound assignment
// rules by the operator at their root.
TEST_F(Grammar, CompoundAssignmentIIHasItsRulesPerOperator) {
  const struct {
    std::vector<std::pair<int, int>> ranges;
    std::map<std::string, int> want;
  } kFamilies[] = {
      {{{2344, 2439}, {2508, 2599}}, {{"I_MUL8AS", 48}, {"I_MUL8AU", 48}, {"I_MOD8AS", 58}, {"I_MOD8AU", 34}}},
      {{{3493, 3512}}, {{"I_copFA", 5}, {"I_SUBFA", 5}, {"I_MULFA", 5}, {"I_DIVFA", 5}}},
  };
  for (const auto& f : kFamilies) {
    std::map<std::string, int> got;
    for (const auto& r : grammar_.rules)
      for (const auto& [first, last] : f.ranges)
        if (r->number >= first && r->number <= last) ++got[r->pattern->op->name];
    EXPECT_EQ(got, f.want);
  }
}

// The nonterminal table holds the 155 nonterminals in number order with
// the rule counts of the rule tables, which add up to the grammar's 3,983;
// three nonterminals have no rule of their own.
TEST(NontermTable, HoldsEveryNonterminalAndItsRuleCount) {
  ASSERT_EQ(nontermCount(), 155);
  int total = 0;
  std::vector<std::string> ruleless;
  for (int nt = 1; nt <= nontermCount(); ++nt) {
    total += nontermRow(nt).rules;
    if (nontermRow(nt).rules == 0) ruleless.push_back(nontermRow(nt).name);
  }
  EXPECT_EQ(total, 3983);
  EXPECT_THAT(ruleless, ::testing::ElementsAre("dontcare8", "retprodl", "bitfrom16"));
  const struct {
    int nt;
    const char* name;
    int rules;
  } samples[] = {{1, "stmt", 256}, {11, "wreg", 146}, {63, "rv8ram8", 5}, {73, "wreg_Z", 218}, {155, "nbitmaskstk0", 2}};
  for (const auto& s : samples) {
    EXPECT_STREQ(nontermRow(s.nt).name, s.name);
    EXPECT_EQ(nontermRow(s.nt).rules, s.rules) << s.name;
  }
}

TEST_F(Grammar, NonterminalsAreNumberedInTheTablesOrder) {
  ASSERT_EQ(static_cast<int>(grammar_.nonterms.size()), nontermCount());
  for (size_t i = 0; i < grammar_.nonterms.size(); ++i) {
    EXPECT_EQ(grammar_.nonterms[i].name, nontermRow(static_cast<int>(i) + 1).name);
    EXPECT_EQ(grammar_.nonterms[i].number, static_cast<int>(i) + 1);
  }
}

TEST_F(Grammar, CompleteGrammarHasTheTablesFigures) {
  Totals got = totals();
  ASSERT_EQ(got.rules, 3983);
  EXPECT_EQ(got.chain, 290);
  EXPECT_EQ(got.leafless, 26);
  for (int nt = 1; nt <= nontermCount(); ++nt)
    EXPECT_EQ(got.perNonterm[nontermRow(nt).name], nontermRow(nt).rules) << nontermRow(nt).name;
  std::set<std::string> leafLists;
  for (const auto& r : grammar_.rules) {
    std::string list;
    for (const auto& leaf : r->leaves) list += leaf.nt->name + ",";
    leafLists.insert(list);
  }
  EXPECT_EQ(leafLists.size(), 744u);
  int closures = 0;
  for (const auto& nt : grammar_.nonterms) closures += !nt.chainsFrom.empty();
  EXPECT_EQ(closures, 112);
}

// Every operator from I_NOP to I_EFUNCT but I_GOTO has a labeller, even
// where no rule has it at its root.
TEST_F(Grammar, EveryOperatorButGotoHasALabeller) {
  std::vector<int> labelled;
  for (const auto& t : grammar_.terminals)
    if (t.labelled) labelled.push_back(t.number);
  std::sort(labelled.begin(), labelled.end());
  std::vector<int> want;
  for (int op = 100; op <= 376; ++op)
    if (op != 367) want.push_back(op);
  EXPECT_EQ(labelled, want);
  EXPECT_EQ(labelled.size(), 276u);
}

// The rules by the paths from their node to their pattern leaves, the cases
// of _kids.
TEST_F(Grammar, RulesFallIntoTheSixteenLeafShapes) {
  const std::map<std::string, int> want = {
      {"(none)", 26},          {"the node itself", 290}, {"L", 852},       {"R", 113},
      {"L.L", 456},            {"L.R", 12},              {"L.L.L", 2},     {"L.L.L.L", 3},
      {"L, R", 1594},          {"L.L, R", 544},          {"L.L.L, R", 2},  {"L.L.L.L, R", 2},
      {"L.L, L.R", 18},        {"L.L, R.L", 9},          {"L, R.L", 8},    {"L, R.L, R.R", 52}};
  std::map<std::string, int> got;
  for (const auto& r : grammar_.rules) ++got[r->shape()];
  EXPECT_EQ(got, want);
}

// Rules and pass-0 and pass-1 actions per subsystem: 5 the frame, moves,
// assignment, conditions and pointers; 6 arithmetic; 7 compound assignment;
// 8 shifts, structures, calls, bit fields, switch and masks.
//
// The rule tables' own totals say 246 pass-0 and 76 pass-1 actions, 66 and
// 18 of them in arithmetic, as if rule 1514 (a constant modulo a computed
// divisor) handed the divisor its argument registers in pass 0. Its row and
// its notes hand them down in pass 1, after the constant is reduced: the
// constant's own reduction may use the divisor's record for its chain rules,
// and a place written there in pass 0 would be lost. The rows hold, so the
// totals here are 245 and 77, and 65 and 19 in arithmetic.
TEST_F(Grammar, CompleteGrammarHasItsRulesAndPassActionsPerSubsystem) {
  struct Figures {
    int rules = 0, pass0 = 0, pass1 = 0;
  };
  const std::map<int, std::vector<std::pair<int, int>>> kRanges = {
      {6, {{589, 1546}, {1567, 1608}}},
      {7, {{2158, 3076}, {3493, 3512}}},
      {8, {{3077, 3492}, {3513, 3983}}},
  };
  auto subsystemOf = [&](int rule) {
    for (const auto& [subsystem, ranges] : kRanges)
      for (const auto& [first, last] : ranges)
        if (rule >= first && rule <= last) return subsystem;
    return 5;
  };
  std::map<int, Figures> got;
  Figures all;
  for (const auto& r : grammar_.rules) {
    for (Figures* f : {&got[subsystemOf(r->number)], &all}) {
      ++f->rules;
      f->pass0 += r->actions[0].present;
      f->pass1 += r->actions[1].present;
    }
    EXPECT_TRUE(r->actions[2].present) << "rule " << r->number;
  }
  const std::map<int, Figures> want = {
      {5, {1157, 74, 57}}, {6, {1000, 65, 19}}, {7, {939, 0, 0}}, {8, {887, 106, 1}}};
  for (const auto& [subsystem, figures] : want) {
    EXPECT_EQ(got[subsystem].rules, figures.rules) << "subsystem " << subsystem;
    EXPECT_EQ(got[subsystem].pass0, figures.pass0) << "subsystem " << subsystem;
    EXPECT_EQ(got[subsystem].pass1, figures.pass1) << "subsystem " << subsystem;
  }
  EXPECT_EQ(all.rules, 3983);
  EXPECT_EQ(all.pass0, 245);
  EXPECT_EQ(all.pass1, 77);
}

// Each file holds its own range of rule numbers, and the numbers rise
// through the files in the order they are included.
TEST_F(Grammar, RulesLieInTheirFilesRangesInTheFixedIncludeOrder) {
  const struct {
    const char* file;
    int first, last;
  } kFiles[] = {
      {"gendurn-main.brg", 1, 211},           {"gendurn-assign.binc", 212, 489},
      {"gendurn-main.brg", 490, 588},         {"gendurn-arithmetic8.binc", 589, 960},
      {"gendurn-arithmetic16.binc", 961, 1233}, {"gendurn-arithmetic24.binc", 1234, 1379},
      {"gendurn-arithmetic32.binc", 1380, 1546}, {"gendurn-condvalues.binc", 1547, 1566},
      {"gendurn-arithmeticf.binc", 1567, 1608}, {"gendurn-branch.binc", 1609, 1678},
      {"gendurn-conditional8.binc", 1679, 1720}, {"gendurn-conditional16.binc", 1721, 1816},
      {"gendurn-conditional24.binc", 1817, 1943}, {"gendurn-conditional32.binc", 1944, 2060},
      {"gendurn-pointers.binc", 2061, 2157},  {"gendurn-arith-assign8.binc", 2158, 2599},
      {"gendurn-arith-assign16.binc", 2600, 2721}, {"gendurn-arith-assign24-32.binc", 2722, 3076},
      {"gendurn-shift8.binc", 3077, 3211},    {"gendurn-shift16.binc", 3212, 3361},
      {"gendurn-shift24.binc", 3362, 3420},   {"gendurn-shift32.binc", 3421, 3492},
      {"gendurn-arith-assignf.binc", 3493, 3512}, {"gendurn-calls.binc", 3513, 3776},
      {"gendurn-bitfields.binc", 3777, 3934}, {"gendurn-switch.binc", 3935, 3951},
      {"gendurn-bitmasks.binc", 3952, 3983},
  };
  for (const auto& r : grammar_.rules) {
    bool placed = false;
    for (const auto& f : kFiles) placed = placed || (r->number >= f.first && r->number <= f.last && r->sourceName == f.file);
    EXPECT_TRUE(placed) << "rule " << r->number << " in " << r->sourceName;
  }

  // The main file includes the others in that order.
  std::ifstream in(SELECT_GRAMMAR);
  std::vector<std::string> included;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("%include \"", 0) == 0) included.push_back(line.substr(10, line.size() - 11));
  std::vector<std::string> want;
  for (const auto& f : kFiles)
    if (std::string(f.file) != "gendurn-main.brg") want.push_back(f.file);
  EXPECT_EQ(included, want);
}

}  // namespace
