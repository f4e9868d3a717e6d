// Every rule of the grammar run through its actions once, its left side's
// and leaves' records made from the nonterminal table as the reducer hands
// them over: a value in data memory at a symbol of its own, a frame value at
// a slot of its own, a constant, a condition with its labels; each leaf's
// code one marker element. What any rule must keep:
//   - the code of every leaf stands exactly once in the rule's code: a leaf
//     may have side effects (a call in a comma expression), so dropping its
//     code loses them, and adding a list twice corrupts it;
//   - every element the rule adds carries the node's line;
//   - nothing is reported;
//   - a value the left side names in data memory or program memory has a
//     symbol;
//   - a guarded rule runs clean for some constant, operator or frame
//     offset, and for another its action refuses with message 100 naming
//     its guard (or the text the rule gives for it);
//   - no cost reads a node's fields: a guard is a predicate of guards.h
//     over p, k and the named pattern nodes.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "compiler/back/gendurntmp.h"
#include "compiler/front/copcodes.h"
#include "compiler/front/type.h"
#include "compiler/select/nonterms.h"
#include "tests/compiler/select/rule_fixture.h"
#include "tools/treegen/reader.h"

namespace {

constexpr int32_t kLine = 7;
constexpr uint32_t kAggregateBytes = 5;
constexpr int32_t kMemberOffset = 2;
constexpr int32_t kFieldOffset = 2, kFieldWidth = 3;
// The guard of a rule kept with its number that never applies.
constexpr const char* kNeverHolds = "false";
// A rule's code is far shorter; a longer walk has met a cycle.
constexpr int kLongestList = 4096;

// What the guards look at: the constant leaf, the combined operator, the
// frame offset and the volatility of an address leaf's object, and the
// offset of a member.
struct World {
  uint32_t constant;
  uint32_t cop;
  int32_t frameOffset;
  bool isVolatile;
  int32_t memberOffset = kMemberOffset;
};

std::string describe(const World& w) {
  return "constant " + std::to_string(w.constant) + ", cop " + std::to_string(w.cop) + ", frame offset " +
         std::to_string(w.frameOffset) + (w.isVolatile ? ", volatile" : "") + ", member offset " +
         std::to_string(w.memberOffset);
}

class AllRules : public Rules {
 protected:
  void SetUp() override {
    Rules::SetUp();
    treegen::Messages errors;
    ASSERT_TRUE(treegen::readTerminals(OPERATOR_LIST, grammar_, errors));
    ASSERT_TRUE(treegen::readGrammar(SELECT_GRAMMAR, grammar_, errors)) << errors.front();
    object_ = sym("object");
    object_->data.var.type = type_copy(char_type);
    function_ = sym("function");
    tmp_enter_main();  // the temporaries of the main line
  }
  void TearDown() override {
    tmp_clear();
    Rules::TearDown();
  }

  // The node of a pattern, its leaves stand-ins that the action never
  // reduces; every field an action or guard may read is set.
  pcodell_t* build(const treegen::Tree& t, const World& w) {
    if (t.nt) return fill(node(I_RET, nullptr, nullptr, kLine), w);
    pcodell_t* left = t.kids.size() > 0 ? build(*t.kids[0], w) : nullptr;
    pcodell_t* right = t.kids.size() > 1 ? build(*t.kids[1], w) : nullptr;
    return fill(node(t.op->number, left, right, kLine), w);
  }

  pcodell_t* fill(pcodell_t* p, const World& w) {
    object_->frame_offset = w.frameOffset;
    object_->data.var.type->is_volatile = w.isVolatile;
    p->data.expr.cnst.value.value.set_int32(w.constant);
    p->data.expr.sym = object_;
    p->data.expr.size = static_cast<int32_t>(kAggregateBytes);
    p->data.expr.member.offset = w.memberOffset;
    p->data.expr.cop = w.cop;
    p->data.expr.step = static_cast<int32_t>(w.constant);
    p->data.label.sym = sym_temp_label(kLine, "t.c");
    p->data.branch.label = p->data.label.sym;
    p->data.funct.sym = function_;
    p->value_size = static_cast<int32_t>(kAggregateBytes);
    return p;
  }

  // The record of nonterminal nt for $$ (k 0) or the k-th leaf: a place of
  // its own, and for a leaf its code, one marker element.
  attrib_t record(int nt, int k, const World& w) {
    const NontermRow& row = nontermRow(nt);
    attrib_t a{};
    switch (row.location) {
      case NtLocation::RAM8:
      case NtLocation::RAM16:
      case NtLocation::ROM16:
      case NtLocation::ROM24: a.LOC.sym = sym(("place" + std::to_string(k)).c_str()); break;
      case NtLocation::STK: a.LOC.offset = 3 + 4 * k; break;
      case NtLocation::FSR0:
      case NtLocation::TBLPTR:
        if (row.words & ntwords::OFFSET) a.LOC.offset = kMemberOffset;
        break;
      case NtLocation::CONST:
        a.ICNST.value = static_cast<int32_t>(w.constant);
        a.GCNST = intConstant(static_cast<int32_t>(w.constant));
        break;
      default: break;
    }
    // A flag condition, and jumping code whose consumer hands it its labels.
    if (row.location == NtLocation::FLAGS || (row.words & ntwords::LOGIC)) {
      a.LOGIC.true_lbl = sym_temp_label(kLine, "t.c");
      a.LOGIC.false_lbl = sym_temp_label(kLine, "t.c");
    }
    if (row.width == kWidthOfSize) a.LOC.size = kAggregateBytes;
    // A bit field of three bits at bit 2.
    if (row.words & ntwords::BITF) {
      a.BITF.bit_offset = kFieldOffset;
      a.BITF.bit_size = kFieldWidth;
    }
    if (k > 0) a.ilist = ocodeNop(1000 + k, "leaf");
    return a;
  }

  // One run of the rule: what it printed, and its faults as text.
  struct Outcome {
    std::string printed;
    std::vector<std::string> faults;
  };
  Outcome runRule(const treegen::Rule& r, const World& w) {
    pcodell_t* p = tree(build(*r.pattern, w));
    const attrib_t self = record(r.lhs->number, 0, w);
    std::vector<attrib_t> leaves;
    for (size_t k = 0; k < r.leaves.size(); ++k) leaves.push_back(record(r.leaves[k].nt->number, int(k) + 1, w));
    std::vector<const ocode_t*> markers;
    for (const attrib_t& leaf : leaves) markers.push_back(leaf.ilist);

    Outcome out;
    const attrib_t* result = nullptr;
    out.printed = output([&] {
      result = &run(r.number, p, self, leaves);
    });
    tmp_clear();
    if (!result) return out;  // refused
    std::vector<int> seen(markers.size(), 0);
    int length = 0;
    for (const ocode_t* oc = result->ilist; oc; oc = oc->next) {
      if (++length > kLongestList) {
        out.faults.push_back("its code does not end");
        break;
      }
      bool marker = false;
      for (size_t k = 0; k < markers.size(); ++k)
        if (oc == markers[k]) ++seen[k], marker = true;
      if (!marker && oc->line != kLine) out.faults.push_back("an element at line " + std::to_string(oc->line));
    }
    for (size_t k = 0; k < markers.size(); ++k)
      if (seen[k] != 1)
        out.faults.push_back("$" + std::to_string(k + 1) + "'s code stands " + std::to_string(seen[k]) + " times");
    const NtLocation at = nontermRow(r.lhs->number).location;
    const bool named = at == NtLocation::RAM8 || at == NtLocation::RAM16 || at == NtLocation::ROM16 ||
                       at == NtLocation::ROM24;
    if (named && !result->LOC.sym) out.faults.push_back("$$ names no symbol");
    return out;
  }

  treegen::Grammar grammar_;
  sym_t* object_ = nullptr;
  sym_t* function_ = nullptr;
};

TEST_F(AllRules, EveryRuleKeepsItsLeavesCodeAndLinesAndItsGuard) {
  ASSERT_EQ(grammar_.findTerminal("I_MOV16")->number, I_MOV16);  // the operator list is the compiler's
  const World plain{0x12, B_ADD, 3, false};
  std::vector<World> worlds;
  for (uint32_t c : {0x0u, 0x1u, 0x2u, 0x4u, 0x12u, 0x80u, 0xFFu, 0x100u, 0xFF00u, 0xFFFFu, 0x1234u, 0xFFFFFFFFu})
    for (uint32_t cop : {uint32_t(B_ADD), uint32_t(B_AND), uint32_t(B_XOR)})
      for (int32_t frame : {0, 3})
        for (bool isVolatile : {false, true})
          for (int32_t member : {0, kMemberOffset}) worlds.push_back({c, cop, frame, isVolatile, member});
  // Small factors and divisors, powers of two and their negations, and the
  // identities of AND and OR.
  for (uint32_t c : {8u, 16u, 32u, 64u, 0xFEu, 0xFCu, 0xF8u, 0xF0u, 0xE0u, 0xC0u})
    worlds.push_back({c, B_ADD, 3, false});
  // Shift counts with sequences of their own.
  for (uint32_t c : {3u, 5u, 6u, 7u, 9u, 10u, 11u, 12u, 13u, 14u, 15u}) worlds.push_back({c, B_ADD, 3, false});
  for (uint32_t c : {0x0u, 0x4u, 0xFFu}) worlds.push_back({c, B_OR, 3, false});
  // A byte with one bit clear.
  worlds.push_back({0xFBu, B_AND, 3, false});

  // Rules kept for their place in the tables whose guard never holds: the
  // high byte of a signed i is not i / 256 (-1 / 256 is 0), so these
  // guards also ask for an unsigned division; and guards written as false.
  const std::set<int> neverChosen = {1161, 1162, 1163};

  for (const auto& rule : grammar_.rules) {
    const treegen::Rule& r = *rule;
    if (r.pattern->op && r.pattern->op->number == I_PRAGMA) continue;  // below
    SCOPED_TRACE("rule " + std::to_string(r.number) + " " + r.text());
    if (r.cost.kind != treegen::CostKind::Guard) {
      const Outcome out = runRule(r, plain);
      EXPECT_EQ(out.printed, "");
      EXPECT_THAT(out.faults, ::testing::IsEmpty());
      continue;
    }
    bool clean = false, refused = false;
    for (const World& w : worlds) {
      const Outcome out = runRule(r, w);
      if (out.printed.empty()) {
        clean = true;
        EXPECT_THAT(out.faults, ::testing::IsEmpty()) << describe(w);
      } else {
        refused = true;
        EXPECT_THAT(out.printed, ::testing::HasSubstr("Fatal [100]")) << describe(w);
        // The guard's own text, or the text the rule gives message 100.
        EXPECT_THAT(out.printed, ::testing::HasSubstr(r.cost.message)) << describe(w);
      }
    }
    const bool neverHolds = r.cost.condition == kNeverHolds || neverChosen.count(r.number) != 0;
    EXPECT_EQ(clean, !neverHolds) << "no setting satisfies the guard, or one satisfies a guard "
                                     "that never holds";
    EXPECT_TRUE(refused) << "no setting refuses the guard";
  }
}

// A cost that walks or reads the node itself says by hand what a predicate
// of guards.h, k or a named pattern node says once.
TEST_F(AllRules, NoCostReadsANodeField) {
  for (const auto& rule : grammar_.rules) {
    const treegen::Cost& c = rule->cost;
    const std::string text = c.kind == treegen::CostKind::Guard ? c.condition + " " + c.base : c.expression;
    for (const char* field : {"->", "CHILD(", "data."})
      EXPECT_EQ(text.find(field), std::string::npos) << "rule " << rule->number << ": " << text;
  }
}

// The front end makes no pragma statement (section pragmas arrive as
// section switches, interrupt pragmas as marks on the function), so one that
// reaches the selector is an internal fault.
TEST_F(AllRules, APragmaStatementIsAnInternalFault) {
  for (const auto& rule : grammar_.rules) {
    if (!rule->pattern->op || rule->pattern->op->number != I_PRAGMA) continue;
    pcodell_t* p = tree(build(*rule->pattern, World{0, B_ADD, 0, false}));
    EXPECT_DEATH(run(rule->number, p, attrib_t{}), "unimplemented pragma");
  }
}

}  // namespace
