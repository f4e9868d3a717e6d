// Operands and conversions: identifiers, promotion, the usual arithmetic
// conversions, casts, the comma operator and sizeof.
#include "expr_fixture.h"

namespace {

TEST_F(Expressions, CharArithmeticStaysEightBitUnlessPromotionIsOn) {
  // Without promotion, two chars add as an 8-bit char.
  check({{"c + c2", [] { return trnAdd(val("c"), val("c2"), 1, 7, "t.c"); },
          "cop8.ADD:c(IND8RAM16:c(IDRAM16 c), IND8RAM16:c(IDRAM16 c2))", {}}});
  // With -Oi+, each char widens to int before the add, and a comparison yields int.
  options({"-Oi+"});
  check({{"c + c2 with -Oi+", [] { return trnAdd(val("c"), val("c2"), 1, 7, "t.c"); },
          "cop16.ADD:i(C8TO16S:i(IND8RAM16:c(IDRAM16 c)), C8TO16S:i(IND8RAM16:c(IDRAM16 c2)))", {}},
         {"truth values are int", [] { return trnLessThan(val("c"), val("c2"), 7, "t.c"); },
          "LT16S:i(C8TO16S:i(IND8RAM16:c(IDRAM16 c)), C8TO16S:i(IND8RAM16:c(IDRAM16 c2)))", {}}});
}

TEST_F(Expressions, UsualArithmeticConversionsPickTheWiderOrUnsignedType) {
  // Returns a factory, so every check builds a fresh tree from the two names.
  auto add = [](const char* a, const char* b) {
    return [=] { return trnAdd(val(a), val(b), 1, 7, "t.c"); };
  };
  // An unsigned char with a signed char stays 8-bit unsigned, and the signed char is read as
  // unsigned. Against int, the unsigned char widens with C8TO16U. The rows show the wider or
  // unsigned side setting the result type. The sign of each operand's own type chooses its
  // widening.
  check({
      {"uc + c: the signed char is read as unsigned", add("uc", "c"),
       "cop8.ADD:uc(IND8RAM16:uc(IDRAM16 uc), IND8RAM16:uc(IDRAM16 c))", {}},
      {"uc + i: int holds every unsigned char", add("uc", "i"),
       "cop16.ADD:i(C8TO16U:i(IND8RAM16:uc(IDRAM16 uc)), IND16RAM16:i(IDRAM16 i))", {}},
      {"u + c: widened by the char's sign", add("u", "c"),
       "cop16.ADD:ui(IND16RAM16:ui(IDRAM16 u), C8TO16S:ui(IND8RAM16:c(IDRAM16 c)))", {}},
      {"i + l", add("i", "l"),
       "cop32.ADD:l(C16TO32S:l(IND16RAM16:i(IDRAM16 i)), IND32RAM16:l(IDRAM16 l))", {}},
      {"i + sl", add("i", "sl"),
       "cop24.ADD:sl(C16TO24S:sl(IND16RAM16:i(IDRAM16 i)), IND24RAM16:sl(IDRAM16 sl))", {}},
      {"i + si: at equal size the left converts", add("i", "si"),
       "cop16.ADD:si(IND16RAM16:si(IDRAM16 i), IND16RAM16:si(IDRAM16 si))", {}},
      {"f + i", add("f", "i"),
       "copF.ADD:f(IND32RAM16:f(IDRAM16 f), C16STOF:f(IND16RAM16:i(IDRAM16 i)))", {}},
  });
}

TEST_F(Expressions, SizeofCastsAndCommas) {
  check({
      {"sizeof arr", [] { return trnSizeofExpression(val("arr"), 7, "t.c"); }, "CNST16 20:usi", {}},
      {"sizeof (0, arr) is a pointer's",
       [] { return trnSizeofExpression(trnCommaExpression(cnst(0, 0), val("arr"), 7, "t.c"), 7, "t.c"); },
       "CNST16 2:usi", {}},
      {"(c, i)", [] { return trnCommaExpression(val("c"), val("i"), 7, "t.c"); },
       "RIGHT:i(IND8RAM16:c(IDRAM16 c), IND16RAM16:i(IDRAM16 i))", {}},
      {"(void) i keeps the tree", [] { return trnCast(val("i"), type_copy(void_type), 7, "t.c"); },
       "IND16RAM16:v(IDRAM16 i)", {}},
      {"(struct S) i", [] { return trnCast(val("i"), type_copy(obj_type("s1")), 7, "t.c"); },
       "IND16RAM16:i(IDRAM16 i)", {1152}},
      {"(int) c", [] { return trnCast(val("c"), int_type, 7, "t.c"); }, "C8TO16S:i(IND8RAM16:c(IDRAM16 c))", {}},
      {"(long) 5 folds", [] { return trnCast(cnst(0, 5), long_int_type, 7, "t.c"); }, "CNST32 5:l", {}},
      {"(int *) 0x100 is an unsigned address",
       [] { return trnCast(cnst(2, 0x100), pointer_to(sint()), 7, "t.c"); }, "CNST16 256:*i", {}},
      {"a float is no address", [] { return trnCast(ll_new_float_const(0.0f, 7, "t.c"), pointer_to(schar()), 7, "t.c"); },
       "CNSTF 0:f", {1152}},
      {"nor an address a float", [] { return trnCast(val("p"), float_type, 7, "t.c"); },
       "IND16RAM16:*i(IDRAM16 p)", {1152}},
  });
}

TEST_F(Expressions, UndeclaredNamesStandInAsCharOrBecomeFunctions) {
  check({{"x + 1", [] { return trnAdd(val("x"), cnst(0, 1), 1, 7, "t.c"); },
          "cop8.ADD:c(IDRAM16 __VoidSym, CNST8 1:c)", {1105}},
         {"x = 1 needs an lvalue", [] { pcodell_t* x = obj("x"); trnConfirmLval(x); return x; },
          "IDRAM16 __VoidSym", {1105, 1101}}});
  auto called = [] { return trnLvalueToRvalue(trnIdent("g2", 1, 1, 7, "t.c"), 7, "t.c"); };
  check({{"g2(1)", [&] {
            pcodell_t* function = called();
            pcodell_t* argument = trnArg(cnst(0, 1), nullptr, function, 1, 1, 7, "t.c");
            // The argument's left child is set to a NOP, and it appears first in the expected
            // ARG8.
            argument->LEFT_CHILD = ll_nop_statement(7, "t.c");
            return trn_call(function, argument, 7, "t.c");
          },
          "CALL16[1]:i(IDROM16 g2, ARG8(NOP, CNST8 1:c))", {2058}}});
  // Calling g2 declared it as an extern at file level. The second call finds that same symbol
  // without posting again.
  sym_t* g2 = sym_lookup_sym("g2", LOOKUP_ALL);
  ASSERT_NE(g2, nullptr);
  EXPECT_EQ(g2->level, 0);
  EXPECT_EQ(g2->sclass, SCLASS_EXTERN);
  check({{"a second call finds the same symbol", [&] { return called(); }, "IDROM16 g2", {}}});
  EXPECT_EQ(sym_lookup_sym("g2", LOOKUP_ALL), g2);
}

TEST_F(Expressions, EnumerationsReadAsTheirIntegerType) {
  // The enumeration is built by hand: one byte, backed by unsigned char.
  auto* definition = unit_new<sue_def_t>();
  definition->type = ENUM_TAG;
  definition->size = 1;
  definition->data.en.int_type = uchar();
  auto* tag = unit_new<tag_t>();
  tag->kind = ENUM_TAG;
  tag->type = definition;
  type_t* colour = type_create();
  colour->type = SUE_TYPE;
  colour->location = RAM_LOC;
  colour->range = FAR_RANGE;
  colour->data.sue.tag = tag;
  sym_t* red = declare("RED", type_copy(colour));
  red->is_enum_const = 1;
  // RED's value is stored as a signed char, yet it is read with the enumeration's unsigned char
  // type, CNST8 2:uc.
  red->enum_value = constant_t{SIGNED_CHAR_TYPE, constant_cell_t{2}};
  declare("e", colour);
  // Arithmetic on the enumeration stays 8-bit unsigned. Casting an int to it truncates with
  // C16TO8.
  check({{"RED", [] { return val("RED"); }, "CNST8 2:uc", {}},
         {"e + RED", [] { return trnAdd(val("e"), val("RED"), 1, 7, "t.c"); },
          "cop8.ADD:uc(IND8RAM16:uc(IDRAM16 e), CNST8 2:uc)", {}},
         {"(enum colour) i", [] { return trnCast(val("i"), obj_type("e"), 7, "t.c"); },
          "C16TO8:uc(IND16RAM16:i(IDRAM16 i))", {}}});
}

TEST_F(Expressions, OnlyModifiableIndirectionsAreLvalues) {
  pcodell_t* i = obj("i");
  // An identifier is an lvalue. The rvalue sum built from it is not, so checking the sum posts
  // 1101.
  EXPECT_TRUE(trnConfirmLval(i));
  pcodell_t* sum = trnAdd(trnLvalueToRvalue(i, 7, "t.c"), cnst(0, 1), 1, 7, "t.c");
  EXPECT_EQ(posted([&] { EXPECT_FALSE(trnConfirmLval(sum)); }), std::vector<unsigned>{1101});
  pcodellFreeTree(sum);
}

}  // namespace
