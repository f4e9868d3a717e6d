/*
 * Emits branches on STATUS flags and hands labels to jumping code. flagTest maps a flag
 * nonterminal to its STATUS bit and sense, and branchIf turns that, together with whether the
 * branch is for holding or failing, into one of four carry or zero branch pairs. The shapeLogic
 * hand-downs write a kid's LOGIC words before it is reduced. shapeLogicLand places the
 * fall-through label after the code that branches to it.
 */
#include "compiler/select/branchshapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/front/symtbl.h"
#include "gendurn.h"
#include "platform/assert.h"

namespace {

const char kModule[] = "compiler/select/gendurn-main";

// The pseudo-branches on one flag, taken when it is set and when it is clear.
struct FlagBranches {
  ocode_t* (*toLabel)(sym_t*, int32_t, const char*);
  ocode_t* (*literal)(int32_t, int32_t, const char*);
};
const FlagBranches kCarrySet{objBCSymbol, objBCLiteral};
const FlagBranches kCarryClear{objBNCSymbol, objBNCLiteral};
const FlagBranches kZeroSet{objBZSymbol, objBZLiteral};
const FlagBranches kZeroClear{objBNZSymbol, objBNZLiteral};

// For example, bnzero (holdsWhenSet false) branching when it fails gives false == false, so set is
// true and BZ is chosen.
const FlagBranches& branches(const FlagTest& f, bool holds) {
  const bool set = holds == f.holdsWhenSet;
  if (f.bit == kStatusCarry) return set ? kCarrySet : kCarryClear;
  return set ? kZeroSet : kZeroClear;
}

constexpr uint32_t kFallsThroughWhenTrue = 1;

sym_t* freshLabel(const pcodell_t* p) { return sym_temp_label(p->line, p->file); }

void handLogic(Value kid, sym_t* trueLabel, sym_t* falseLabel, bool fallThroughWhenTrue) {
  attrib_logic_t& l = kid->LOGIC;
  l.true_lbl = trueLabel;
  l.false_lbl = falseLabel;
  // Only bit 0 is rewritten; the other bits of fall_true keep what the record held.
  l.fall_true = fallThroughWhenTrue ? (l.fall_true | kFallsThroughWhenTrue) : (l.fall_true & ~kFallsThroughWhenTrue);
}

ocode_t* labelOf(sym_t* label, const pcodell_t* p) { return objLabel(label, p->line, p->file); }

}  // namespace

FlagTest flagTest(const Value& cond) {
  switch (cond.nt()) {
    case bcarry_NT: return {kStatusCarry, true};
    case bncarry_NT: return {kStatusCarry, false};
    case bzero_NT: return {kStatusZero, true};
    case bnzero_NT: return {kStatusZero, false};
  }
  TC_ASSERT_IN(kModule, !"a flag condition");
  return {kStatusZero, true};
}

void branchIf(OcodeSeq& e, const FlagTest& f, bool holds, sym_t* label) {
  e.add(branches(f, holds).toLabel(label, e.line(), e.file()));
}

void branchIf(OcodeSeq& e, const FlagTest& f, bool holds, int32_t distance) {
  e.add(branches(f, holds).literal(distance, e.line(), e.file()));
}

bool fallsThroughWhenTrue(const Value& logic) { return (logic->LOGIC.fall_true & kFallsThroughWhenTrue) != 0; }

sym_t* fallThroughLabel(const Value& logic) {
  return fallsThroughWhenTrue(logic) ? logic->LOGIC.true_lbl : logic->LOGIC.false_lbl;
}

void shapeJump(Value result, const pcodell_t* p) {
  result.setCode(objBranchSymbol(p->data.branch.label, p->line, p->file));
}

void shapeJumpIf(Value result, Value cond, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  branchIf(e, flagTest(cond), true, p->data.branch.label);
  result.setCode(objAppend(cond.code(), e.head()));
}

void shapeConditional(Value result, Value cond, Value arms, Value end, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(cond.code());
  // The branch is taken on failure so that the first arm follows the condition's code directly.
  branchIf(e, flagTest(cond), false, p->data.expr.cond.false_label);
  e.add(arms.code());
  e.add(end.code());
  result.setCode(e.head());
}

void shapeArms(Value result, Value first, Value elseLabel, Value second, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(first.code());
  e.add(objBranchSymbol(p->data.expr.cond.end_label, p->line, p->file));
  e.add(elseLabel.code());
  e.add(second.code());
  result.setCode(e.head());
}

void shapeFlagInvert(Value result, Value cond) {
  OcodeSeq e = result.sequence();
  // Toggling the flag in STATUS inverts the condition without a branch.
  e.BTG(STATUSsym, 0, flagTest(cond).bit, ACCESS);
  result.setCode(objAppend(cond.code(), e.head()));
}

void shapeFlagToLogic(Value result, Value cond) {
  OcodeSeq e = result.sequence();
  const FlagTest f = flagTest(cond);
  // The flag code branches one way only, so it branches to the label the code does not fall
  // through to, on that side.
  if (fallsThroughWhenTrue(result))
    branchIf(e, f, false, result->LOGIC.false_lbl);
  else
    branchIf(e, f, true, result->LOGIC.true_lbl);
  result.setCode(objAppend(cond.code(), e.head()));
}

void shapeLogicFresh(Value kid, const pcodell_t* p) {
  sym_t* trueLabel = freshLabel(p);
  sym_t* falseLabel = freshLabel(p);
  handLogic(kid, trueLabel, falseLabel, false);
}

void shapeLogicJumpIf(Value kid, const pcodell_t* p) { handLogic(kid, p->data.branch.label, freshLabel(p), false); }

void shapeLogicPassOn(Value kid, Value from) { kid->LOGIC = from->LOGIC; }

void shapeLogicNegate(Value kid, Value from) {
  const attrib_logic_t l = from->LOGIC;
  if (!l.true_lbl) platform::assertionFailedIn("LOGIC.true_lbl", kModule, __LINE__);
  if (!l.false_lbl) platform::assertionFailedIn("LOGIC.false_lbl", kModule, __LINE__);
  // The word is copied first so that handLogic keeps its upper bits. Then the labels swap and bit
  // 0 flips, so the kid of !c falls through exactly when c would not.
  kid->LOGIC.fall_true = l.fall_true;
  handLogic(kid, l.false_lbl, l.true_lbl, !fallsThroughWhenTrue(from));
}

void shapeLogicFirst(Value left, Value whole, Logical op, const pcodell_t* p) {
  const attrib_logic_t& l = whole->LOGIC;
  // For &&, a true left falls through to its fresh label, where the right begins, and a false left
  // jumps to the whole's false label. || mirrors this on the true side.
  if (op == Logical::And)
    handLogic(left, freshLabel(p), l.false_lbl, true);
  else
    handLogic(left, l.true_lbl, freshLabel(p), false);
}

void shapeLogicSecond(Value whole, Value left, Value right, const pcodell_t* p) {
  // The whole's code becomes the left's code followed by its fall-through label. The right then
  // inherits the whole's labels and word, and shapeLogicJoin appends its code.
  shapeLogicLand(whole, left, p);
  shapeLogicPassOn(right, whole);
}

void shapeLogicJoin(Value whole, Value right) { whole.setCode(objAppend(whole.code(), right.code())); }

void shapeLogicLand(Value result, Value cond, const pcodell_t* p) {
  result.setCode(objAppend(cond.code(), labelOf(fallThroughLabel(cond), p)));
}
