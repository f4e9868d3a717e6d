// Assignments, compound assignments, increments and decrements: accepted
// pairs, conversions to the object's type and the operations dropped.
#include "expr_fixture.h"

namespace {

// Signature shared by the trn*Assign builders and by assign below: target tree, value tree, source
// line and file, returning the built tree.
typedef pcodell_t* (*compound_t)(pcodell_t*, pcodell_t*, int32_t, const char*);

Expressions::build_t compound(compound_t action, const char* target, pcodell_t* (*value)()) {
  return [=] { return action(Expressions::obj_of(target), value(), 7, "t.c"); };
}

// The object named target op= a constant of the kind.
Expressions::build_t compound_by(compound_t action, const char* target, int32_t kind, uint32_t bits) {
  // Like compound, but the value is a constant built from a type kind and raw bits. This is how a
  // test states an exact width, for example SIGNED_INT_TYPE with 300.
  return [=] { return action(Expressions::obj_of(target), Expressions::constant_of(kind, bits), 7, "t.c"); };
}

// Gives trnAssign the compound_t shape by fixing its third argument to 1. The last case of
// SimpleAssignmentAcceptsTheseSources shows what that changes: ki = 1 posts 1102 with 1 and
// nothing with 0, and builds the same tree both times.
pcodell_t* assign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file) {
  return trnAssign(target, value, 1, line, file);
}

// Constants made with kind 0. The tests take them as the ordinary 0 and 1 operands whose widths
// follow the object, for example CNST8 for c and CNST16 for i.
pcodell_t* zero() { return Expressions::constant_of(0, 0); }
pcodell_t* one() { return Expressions::constant_of(0, 1); }

// An operation that cannot change the object is dropped, and only the read of the object is left.
// For c the constants 0 (for +, - and ^) and 1 (for * and /) are dropped, while the vc cases keep
// the operation. Not every identity is dropped: |= 0 and &= 0xFF are still built.
TEST_F(Expressions, CompoundAssignmentsDropWhatHasNoEffectOnPlainObjects) {
  // The bare read of c, which is what a dropped operation leaves behind.
  const char* const C = "IND8RAM16:c(IDRAM16 c)";
  // Each row holds a label, a builder, the expected tree text and the expected message numbers, in
  // that order. The rows show that i *= 0 is rewritten as a store of 0, with no read of i. They
  // also show that a long shift count is narrowed by C32TO8 to an unsigned char, whatever the
  // object's width.
  check({
      {"c += 0", compound(trnAddAssign, "c", zero), C, {}},
      {"vc += 0", compound(trnAddAssign, "vc", zero), "cop8A.ADD:c(IND8RAM16:c(IDRAM16 vc), CNST8 0:c)", {}},
      {"c -= 0", compound(trnSubAssign, "c", zero), C, {}},
      {"vc -= 0 still reads and writes", compound(trnSubAssign, "vc", zero),
       "SUB8A:c(IND8RAM16:c(IDRAM16 vc), CNST8 0:c)", {}},
      {"c ^= 0", compound(trnXorAssign, "c", zero), C, {}},
      {"vc ^= 0", compound(trnXorAssign, "vc", zero), "cop8A.XOR:c(IND8RAM16:c(IDRAM16 vc), CNST8 0:c)", {}},
      {"c |= 0 is built", compound(trnOrAssign, "c", zero), "cop8A.OR:c(IND8RAM16:c(IDRAM16 c), CNST8 0:c)", {}},
      {"c &= 0xFF is built", compound(trnAndAssign, "c", [] { return Expressions::constant_of(1, 0xFF); }),
       "cop8A.AND:c(IND8RAM16:c(IDRAM16 c), CNST8 -1:c)", {}},
      {"i *= 1", compound(trnMulAssign, "i", one), "IND16RAM16:i(IDRAM16 i)", {}},
      {"i *= 0 becomes i = 0", compound(trnMulAssign, "i", zero), "MOV16:i(IND16RAM16:i(IDRAM16 i), CNST16 0:i)", {}},
      {"vc *= 0 still reads", compound(trnMulAssign, "vc", zero), "MUL8AS:c(IND8RAM16:c(IDRAM16 vc), CNST8 0:c)", {}},
      {"i /= 1", compound(trnDivAssign, "i", one), "IND16RAM16:i(IDRAM16 i)", {}},
      {"i <<= 0", compound(trnShiftLeft_assign, "i", zero), "IND16RAM16:i(IDRAM16 i)", {2060}},
      {"i >>= l: an 8-bit count", compound(trnShiftRight_assign, "i", [] { return Expressions::value_of("l"); }),
       "SHR16A:i(IND16RAM16:i(IDRAM16 i), C32TO8:uc(IND32RAM16:l(IDRAM16 l)))", {}},
  });
}

// The operator is chosen from the object's type and the operand's signedness after conversion. i
// /= u divides unsigned (DIV16AU). i /= uc first widens uc with C8TO16U into a signed int, so the
// division is signed. A float divisor is converted with CFTO16 and stays signed. Pointer steps are
// scaled by the element size: pl += 2 folds to the constant 8, that is 2 times 4 bytes, while pl
// -= i multiplies i by 4 at run time.
TEST_F(Expressions, CompoundAssignmentsComputeAtTheObjectsType) {
  // The refused pairs in the last rows return the target's read unchanged, each with its own
  // message. ki += 1 is the exception: it is still built, with the ki type, and posts 1102.
  check({
      {"i /= u divides unsigned", compound(trnDivAssign, "i", [] { return Expressions::value_of("u"); }),
       "DIV16AU:i(IND16RAM16:i(IDRAM16 i), IND16RAM16:ui(IDRAM16 u))", {}},
      {"i /= uc divides signed", compound(trnDivAssign, "i", [] { return Expressions::value_of("uc"); }),
       "DIV16AS:i(IND16RAM16:i(IDRAM16 i), C8TO16U:i(IND8RAM16:uc(IDRAM16 uc)))", {}},
      {"i %= u", compound(trnModAssign, "i", [] { return Expressions::value_of("u"); }),
       "MOD16AU:i(IND16RAM16:i(IDRAM16 i), IND16RAM16:ui(IDRAM16 u))", {}},
      {"i /= f stays signed", compound(trnDivAssign, "i", [] { return Expressions::value_of("f"); }),
       "DIV16AS:i(IND16RAM16:i(IDRAM16 i), CFTO16:i(IND32RAM16:f(IDRAM16 f)))", {}},
      {"pl += 2 adds 8", compound(trnAddAssign, "pl", [] { return Expressions::constant_of(0, 2); }),
       "cop16A.ADD:*l(IND16RAM16:*l(IDRAM16 pl), CNST16 8:i)", {}},
      {"pl -= i scales i", compound(trnSubAssign, "pl", [] { return Expressions::value_of("i"); }),
       "SUB16A:*l(IND16RAM16:*l(IDRAM16 pl), MUL16S:i(IND16RAM16:i(IDRAM16 i), CNST16 4:i))", {}},
      {"pt += 1", compound(trnAddAssign, "pt", one), "IND16RAM16:*T(IDRAM16 pt)", {1207}},
      {"c += l converts l", compound(trnAddAssign, "c", [] { return Expressions::value_of("l"); }),
       "cop8A.ADD:c(IND8RAM16:c(IDRAM16 c), C32TO8:c(IND32RAM16:l(IDRAM16 l)))", {}},
      {"ki += 1", compound(trnAddAssign, "ki", one), "cop16A.ADD:const i(IND16RAM16:const i(IDRAM16 ki), CNST16 1:const i)", {1102}},
      {"s1 += 1", compound(trnAddAssign, "s1", one), "INDXRAM16:S(IDRAM16 s1)", {1131}},
      {"p -= p", compound(trnSubAssign, "p", [] { return Expressions::value_of("p"); }), "IND16RAM16:*i(IDRAM16 p)", {1132}},
      {"s1 -= 1", compound(trnSubAssign, "s1", one), "INDXRAM16:S(IDRAM16 s1)", {1133}},
      {"p *= 2", compound(trnMulAssign, "p", one), "IND16RAM16:*i(IDRAM16 p)", {1134}},
      {"f %= 2", compound(trnModAssign, "f", one), "IND32RAM16:f(IDRAM16 f)", {1135}},
      {"f <<= 1", compound(trnShiftLeft_assign, "f", one), "IND32RAM16:f(IDRAM16 f)", {1136}},
  });
}

// A divisor with values the object's type cannot hold divides at its own
// width, as C does: x = (T)(x op y). Converted to the object's type first,
// 300 would be 44 and 0x10001L would be 1. A divisor that fits keeps the
// compound operator.
TEST_F(Expressions, DivisionsByAWiderOperandDivideAtTheWiderType) {
  // When the divisor is wider, the tree is a plain MOV of a widened, divided and narrowed value.
  // For uc /= 300, uc is widened with C8TO16U to si, DIV16S divides by 300, C16TO8 narrows the
  // quotient, and MOV8 stores it. In i /= ul, i is widened with C16TO32S, so an i of -1 becomes
  // 0xFFFFFFFF before the unsigned 32-bit division. The constant -3 is given as the bits 0xFD of a
  // signed char and prints as -3.
  check({
      {"uc /= 300", compound_by(trnDivAssign, "uc", SIGNED_INT_TYPE, 300),
       "MOV8:uc(IND8RAM16:uc(IDRAM16 uc), C16TO8:uc(DIV16S:si(C8TO16U:si(IND8RAM16:uc(IDRAM16 uc)), CNST16 300:si)))",
       {}},
      {"uc %= 300", compound_by(trnModAssign, "uc", SIGNED_INT_TYPE, 300),
       "MOV8:uc(IND8RAM16:uc(IDRAM16 uc), C16TO8:uc(MOD16S:si(C8TO16U:si(IND8RAM16:uc(IDRAM16 uc)), CNST16 300:si)))",
       {}},
      {"i /= 70000L", compound_by(trnDivAssign, "i", SIGNED_LONG_TYPE, 70000),
       "MOV16:i(IND16RAM16:i(IDRAM16 i), C32TO16:i(DIV32S:l(C16TO32S:l(IND16RAM16:i(IDRAM16 i)), CNST32 70000:l)))",
       {}},
      {"i %= 0x10001L", compound_by(trnModAssign, "i", SIGNED_LONG_TYPE, 0x10001),
       "MOV16:i(IND16RAM16:i(IDRAM16 i), C32TO16:i(MOD32S:l(C16TO32S:l(IND16RAM16:i(IDRAM16 i)), CNST32 65537:l)))",
       {}},
      {"u /= ul", compound(trnDivAssign, "u", [] { return Expressions::value_of("ul"); }),
       "MOV16:ui(IND16RAM16:ui(IDRAM16 u), C32TO16:ui(DIV32U:ul(C16TO32U:ul(IND16RAM16:ui(IDRAM16 u)), "
       "IND32RAM16:ul(IDRAM16 ul))))",
       {}},
      // i is converted to unsigned long, as C's conversions say.
      {"i /= ul", compound(trnDivAssign, "i", [] { return Expressions::value_of("ul"); }),
       "MOV16:i(IND16RAM16:i(IDRAM16 i), C32TO16:i(DIV32U:ul(C16TO32S:ul(IND16RAM16:i(IDRAM16 i)), "
       "IND32RAM16:ul(IDRAM16 ul))))",
       {}},
      {"uc /= 200 fits", compound_by(trnDivAssign, "uc", UNSIGNED_CHAR_TYPE, 200),
       "DIV8AU:uc(IND8RAM16:uc(IDRAM16 uc), CNST8 200:uc)", {}},
      {"c %= -3 fits", compound_by(trnModAssign, "c", SIGNED_CHAR_TYPE, 0xFD),
       "MOD8AS:c(IND8RAM16:c(IDRAM16 c), CNST8 -3:c)", {}},
      {"l /= i fits", compound(trnDivAssign, "l", [] { return Expressions::value_of("i"); }),
       "DIV32AS:l(IND32RAM16:l(IDRAM16 l), C16TO32S:l(IND16RAM16:i(IDRAM16 i)))", {}},
  });
}

// A refused simple assignment returns the source tree and not the target. arr = arr2 leaves
// IDRAM16 arr2, p = 1 leaves CNST8 1, and vp = rom_p leaves rom_p's read. Only the literal 0 is a
// null pointer: 0.0 is refused.
TEST_F(Expressions, SimpleAssignmentAcceptsTheseSources) {
  // Every row built through to goes through assign, so the const check is on. Only the last row
  // calls trnAssign itself, with 0.
  auto to = [](const char* target, pcodell_t* (*value)()) { return compound(assign, target, value); };
  // pc = pk and pc = rom_p are both built but post 2066. rom_p's 24-bit value is narrowed by
  // C24TO16 before it is stored.
  check({
      {"s1 = s2 copies the structure", to("s1", [] { return Expressions::value_of("s2"); }),
       "MOVX:S(INDXRAM16:S(IDRAM16 s1), INDXRAM16:S(IDRAM16 s2))", {}},
      {"arr = arr2", to("arr", [] { return Expressions::value_of("arr2"); }), "IDRAM16 arr2", {1153, 1131}},
      {"p = 0", to("p", zero), "MOV16:*i(IND16RAM16:*i(IDRAM16 p), CNST16 0:*i)", {}},
      {"p = 1", to("p", one), "CNST8 1:c", {1131}},
      {"p = 0.0 is no null pointer", to("p", [] { return ll_new_float_const(0.0f, 7, "t.c"); }), "CNSTF 0:f", {1131}},
      {"pk = pc only adds const", to("pk", [] { return Expressions::value_of("pc"); }),
       "MOV16:*const c(IND16RAM16:*const c(IDRAM16 pk), IND16RAM16:*const c(IDRAM16 pc))", {}},
      {"pc = pk drops const", to("pc", [] { return Expressions::value_of("pk"); }),
       "MOV16:*c(IND16RAM16:*c(IDRAM16 pc), IND16RAM16:*c(IDRAM16 pk))", {2066}},
      {"pc = rom_p loses the upper byte", to("pc", [] { return Expressions::value_of("rom_p"); }),
       "MOV16:*c(IND16RAM16:*c(IDRAM16 pc), C24TO16:*c(IND24RAM16:*c(IDRAM16 rom_p)))", {2066}},
      {"vp = p", to("vp", [] { return Expressions::value_of("p"); }),
       "MOV16:*v(IND16RAM16:*v(IDRAM16 vp), IND16RAM16:*v(IDRAM16 p))", {}},
      {"vp = rom_p", to("vp", [] { return Expressions::value_of("rom_p"); }), "IND24RAM16:*c(IDRAM16 rom_p)", {1131}},
      {"c = l", to("c", [] { return Expressions::value_of("l"); }),
       "MOV8:c(IND8RAM16:c(IDRAM16 c), C32TO8:c(IND32RAM16:l(IDRAM16 l)))", {}},
      {"ki = 1", to("ki", one), "MOV16:const i(IND16RAM16:const i(IDRAM16 ki), CNST16 1:const i)", {1102}},
      {"ki = 1 by the compiler", [] { return trnAssign(Expressions::obj_of("ki"), one(), 0, 7, "t.c"); },
       "MOV16:const i(IND16RAM16:const i(IDRAM16 ki), CNST16 1:const i)", {}},
  });
}

// The number after the slash is the step in bytes: 2 for p (pointing to i), 4 for pl, 0 for vp and
// 1 for f. Refused operands such as pt and s1 come back as their bare read with a message. ki++ is
// built but posts 1102.
TEST_F(Expressions, IncrementsStepByTheElementSize) {
  // Signature of the increment and decrement builders: the operand, then the line and the file.
  typedef pcodell_t* (*step_t)(pcodell_t*, int32_t, const char*);
  // Makes a fresh operand with obj on every run, so no two cases share nodes.
  auto step = [](step_t action, const char* name) { return [=] { return action(obj(name), 7, "t.c"); }; };
  check({
      {"++p", step(trnPreIncrement, "p"), "PREINC16RAM/2:*i(IND16RAM16:*i(IDRAM16 p))", {}},
      {"pl--", step(trnPostDecrement, "pl"), "PSTDEC16RAM/4:*l(IND16RAM16:*l(IDRAM16 pl))", {}},
      {"++vp does not move", step(trnPreIncrement, "vp"), "PREINC16RAM/0:*v(IND16RAM16:*v(IDRAM16 vp))", {}},
      {"f++", step(trnPostIncrement, "f"), "PSTINCFRAM/1:f(IND32RAM16:f(IDRAM16 f))", {}},
      {"++pt", step(trnPreIncrement, "pt"), "IND16RAM16:*T(IDRAM16 pt)", {1207}},
      {"ki++", step(trnPostIncrement, "ki"), "PSTINC16RAM/1:const i(IND16RAM16:const i(IDRAM16 ki))", {1102}},
      {"++s1", step(trnPreIncrement, "s1"), "INDXRAM16:S(IDRAM16 s1)", {1147}},
      {"--s1", step(trnPreDecrement, "s1"), "INDXRAM16:S(IDRAM16 s1)", {1148}},
  });
}

}  // namespace
