#pragma once
// Shapes of conditions, jumps and jumping code. A condition reaches its
// consumer in one of three forms:
// - a flag (bcarry, bncarry, bzero, bnzero): its code leaves the truth in
//   one STATUS flag and branches nowhere; bcarry holds when C = 1, bncarry
//   when C = 0, bzero when Z = 1, bnzero when Z = 0;
// - jumping code (logic): before it is reduced its consumer hands it
//   LOGIC.true_lbl, LOGIC.false_lbl and bit 0 of LOGIC.fall_true. Its code
//   branches to true_lbl when the condition holds and to false_lbl when it
//   fails, and falls through on one side: when it holds if the bit is 1,
//   when it fails if it is 0. It never places either label: the rule that
//   made a label places it, once, after the code that branches to it;
// - an OR chain in W (lor_wreg), which its consumer reads as bnzero.
// A conditional (?:, void or not) lays out its condition, a branch to the
// else label when the condition fails, the first arm, a branch to the end
// label, the else label, the second arm and the end label; both labels
// are the translator's, in the conditional node and in its I_CONDSEP node.
// Every element made here carries the node's source position, and so do
// the labels made here (sym_temp_label).
#include "compiler/back/ocodeseq.h"
#include "compiler/select/selector.h"
#include "compiler/select/value.h"

// The flag a flag condition reads and its value when the condition holds.
struct FlagTest {
  int32_t bit;  // of STATUS: kStatusCarry or kStatusZero
  bool holdsWhenSet;
};
// Of a flag nonterminal's value (a flag condition or the left side of a
// flag rule); any other nonterminal is an internal fault.
FlagTest flagTest(const Value& cond);

// The pseudo-branch taken when the condition holds (holds = true) or when it
// fails: to a label, or a literal distance in words from the branch itself.
void branchIf(OcodeSeq& e, const FlagTest& f, bool holds, sym_t* label);
void branchIf(OcodeSeq& e, const FlagTest& f, bool holds, int32_t distance);

// The jumping code's words: which way it falls through, and the label on
// the side it falls through to (placed right after its code by whoever
// made it).
bool fallsThroughWhenTrue(const Value& logic);
sym_t* fallThroughLabel(const Value& logic);

// Statements: a jump to the node's target; the condition's code and a
// branch to the target when it holds.
void shapeJump(Value result, const pcodell_t* p);
void shapeJumpIf(Value result, Value cond, const pcodell_t* p);

// The conditional's layout, its condition a flag: the condition's code, the
// branch to the else label when it fails, the arms' code, the end label.
void shapeConditional(Value result, Value cond, Value arms, Value end, const pcodell_t* p);
// The arms: the first, a branch to the end label, the else label, the
// second. Arms that deliver a value get the destination handed down
// (shapeHandDown) before each is reduced.
void shapeArms(Value result, Value first, Value elseLabel, Value second, const pcodell_t* p);

// A flag read the other way round: the condition's code, then BTG of the
// flag, so that the left side's flag holds exactly when the leaf's fails.
void shapeFlagInvert(Value result, Value cond);
// A flag as jumping code: the condition's code, then one branch to the
// label of the side that does not fall through, taken on that side.
void shapeFlagToLogic(Value result, Value cond);

// Hand-downs of jumping code, before the kid is reduced.
// Two fresh labels, true then false; the code falls through when it fails.
void shapeLogicFresh(Value kid, const pcodell_t* p);
// To the statement's target when it holds, a fresh label otherwise, falling
// through when it fails.
void shapeLogicJumpIf(Value kid, const pcodell_t* p);
// The consumer's labels and the whole fall-through word, unchanged.
void shapeLogicPassOn(Value kid, Value from);
// Negation: the labels swapped and the fall-through bit flipped (the other
// bits of the word are kept); from must carry both labels.
void shapeLogicNegate(Value kid, Value from);

// && and ||. Before the left operand: && hands it the whole's false label
// and a fresh true label and has it fall through when it holds; || hands it
// the whole's true label and a fresh false label and has it fall through
// when it fails. After it: the left's code and its fresh label, and the
// right operand gets the whole's labels and word. Last: the right's code.
enum class Logical { And, Or };
void shapeLogicFirst(Value left, Value whole, Logical op, const pcodell_t* p);
void shapeLogicSecond(Value whole, Value left, Value right, const pcodell_t* p);
void shapeLogicJoin(Value whole, Value right);
// Jumping code placed before its own fall-through label (the fresh label of
// shapeLogicJumpIf).
void shapeLogicLand(Value result, Value cond, const pcodell_t* p);
