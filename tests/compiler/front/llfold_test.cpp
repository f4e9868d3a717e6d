// Folding of two constants by the operator builders, and the complement of
// a constant in place.
#include <limits>

#include "builder_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;
// Shared shape of the two-operand builders: left and right operand, then the line and the file
// name that the built node carries, as the checks on result->line show.
typedef pcodell_t* (*binary_builder_t)(pcodell_t*, pcodell_t*, int32_t, const char*);

// Uses the Builders fixture as is; the tests here only add tables of operands and the cells
// expected from them.
class Folds : public Builders {};

// One constant operand as a table gives it: kind is the constant's type code, bits its raw cell
// and type the type_t the node is built with. Some rows set bits above the type's width, as
// 0xAB00FF for an unsigned char, to show which bits a fold reads and which it keeps.
struct Operand {
  int32_t kind;
  uint32_t bits;  // the whole value cell
  type_t* type;
};

TEST_F(Folds, TwoConstantsFoldByTheLeftSize) {
  // Quiet NaN, so that NaN == NaN folds to 0 like any other float comparison.
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  // Turns a float into its cell pattern through constant_cell_t, starting from a zeroed cell, so
  // float rows compare exact bit patterns and not values.
  auto f = [](float value) {
    constant_cell_t cell{0};
    cell.set_flt(value);
    return cell.bits;
  };
  // Expected cells are traced at the operand width. For example, 300 * 300 = 90000 = 0x15F90 keeps
  // 0x5F90 in 16 bits. 0xFFF9 / 2 is -7 / 2 = -3 = 0xFFFD when signed, but 65529 / 2 = 0x7FFC when
  // unsigned. A signed short long result fills the whole cell with its sign, so 0x7FFFFF + 1 gives
  // 0x800000 and then 0xFF800000. An unsigned short long 0xFFFFFF + 1 wraps to 0. Char and int
  // results replace only their own bits, so 0xAB00FF + 1 in a char gives 0xAB0000.
  const struct {
    const char* what;
    binary_builder_t build;
    // In (uchar)0xF9 / (schar)2 the signed right operand makes the division signed, so 0xF9 reads
    // as -7 and -7 / 2 = -3 gives 0xFD, yet the result keeps the left kind. In the short long
    // remainder row the unextended cell 0xFFFFF9 is still read as -7 from its low 24 bits, giving
    // -1 = 0xFFFFFFFF.
    Operand left, right;
    // Expected kind of the folded constant: the left operand's kind for arithmetic, but
    // UNSIGNED_CHAR_TYPE for every comparison row, even of floats and pointers.
    int32_t kind;
    uint32_t bits;  // the result's whole cell
  } rows[] = {
      // Right shifts are logical at every width.
      {"(int)-8 >> 1", ll_shift_right, {SIGNED_INT_TYPE, 0xFFF8, sint()}, {UNSIGNED_CHAR_TYPE, 1, uchar()},
       SIGNED_INT_TYPE, 0x7FFC},
      {"(signed char)-8 >> 1", ll_shift_right, {SIGNED_CHAR_TYPE, 0xF8, schar()},
       {UNSIGNED_CHAR_TYPE, 1, uchar()}, SIGNED_CHAR_TYPE, 0x7C},
      {"(short long)-8 >> 1", ll_shift_right, {SIGNED_SHORT_LONG_TYPE, 0xFFFFFFF8, sshortlong()},
       {UNSIGNED_CHAR_TYPE, 1, uchar()}, SIGNED_SHORT_LONG_TYPE, 0x7FFFFC},
      {"1UL << 33", ll_shift_left, {UNSIGNED_LONG_TYPE, 1, ulong()}, {UNSIGNED_CHAR_TYPE, 33, uchar()},
       UNSIGNED_LONG_TYPE, 0},
      {"0x80000000UL >> 32", ll_shift_right, {UNSIGNED_LONG_TYPE, 0x80000000, ulong()},
       {UNSIGNED_CHAR_TYPE, 32, uchar()}, UNSIGNED_LONG_TYPE, 0},
      {"(uchar)0xFF << 9", ll_shift_left, {UNSIGNED_CHAR_TYPE, 0xFF, uchar()},
       {UNSIGNED_CHAR_TYPE, 9, uchar()}, UNSIGNED_CHAR_TYPE, 0},
      {"0x4000 << 1 in 16 bits", ll_shift_left, {UNSIGNED_INT_TYPE, 0x4000, uint()},
       {UNSIGNED_CHAR_TYPE, 1, uchar()}, UNSIGNED_INT_TYPE, 0x8000},
      // A narrow result replaces only its own bits of the left cell.
      {"0xFF + 1 in the low byte", ll_add, {UNSIGNED_CHAR_TYPE, 0xAB00FF, uchar()},
       {UNSIGNED_CHAR_TYPE, 1, uchar()}, UNSIGNED_CHAR_TYPE, 0xAB0000},
      {"0xFFFF + 2 in the low half", ll_add, {UNSIGNED_INT_TYPE, 0xFFFF, uint()},
       {UNSIGNED_INT_TYPE, 2, uint()}, UNSIGNED_INT_TYPE, 1},
      {"0 - 1 unsigned char", ll_sub, {UNSIGNED_CHAR_TYPE, 0, uchar()}, {UNSIGNED_CHAR_TYPE, 1, uchar()},
       UNSIGNED_CHAR_TYPE, 0xFF},
      // A 24-bit result is what the target computes.
      {"0xFFFFFF + 1 unsigned short long", ll_add, {UNSIGNED_SHORT_LONG_TYPE, 0xFFFFFF, ushortlong()},
       {UNSIGNED_SHORT_LONG_TYPE, 1, ushortlong()}, UNSIGNED_SHORT_LONG_TYPE, 0},
      {"0x7FFFFF + 1 short long", ll_add, {SIGNED_SHORT_LONG_TYPE, 0x7FFFFF, sshortlong()},
       {SIGNED_SHORT_LONG_TYPE, 1, sshortlong()}, SIGNED_SHORT_LONG_TYPE, 0xFF800000},
      {"0 - 1 short long", ll_sub, {SIGNED_SHORT_LONG_TYPE, 0, sshortlong()},
       {SIGNED_SHORT_LONG_TYPE, 1, sshortlong()}, SIGNED_SHORT_LONG_TYPE, 0xFFFFFFFF},
      {"2.5 - 1.0", ll_sub, {FLOAT_TYPE, f(2.5f), flt()}, {FLOAT_TYPE, f(1.0f), flt()}, FLOAT_TYPE,
       f(1.5f)},
      {"0.5 + 0.25", ll_add, {FLOAT_TYPE, f(0.5f), flt()}, {FLOAT_TYPE, f(0.25f), flt()}, FLOAT_TYPE,
       f(0.75f)},
      {"300 * 300 int", ll_mul, {SIGNED_INT_TYPE, 300, sint()}, {SIGNED_INT_TYPE, 300, sint()},
       SIGNED_INT_TYPE, 90000 & 0xFFFF},
      {"0x7FFFFF * 2 short long", ll_mul, {SIGNED_SHORT_LONG_TYPE, 0x7FFFFF, sshortlong()},
       {SIGNED_SHORT_LONG_TYPE, 2, sshortlong()}, SIGNED_SHORT_LONG_TYPE, 0xFFFFFFFE},
      {"1.5 * 2.0", ll_mul, {FLOAT_TYPE, f(1.5f), flt()}, {FLOAT_TYPE, f(2.0f), flt()}, FLOAT_TYPE, f(3.0f)},
      // Quotients truncate toward zero; signed when either operand is.
      {"-7 / 2 int", ll_div, {SIGNED_INT_TYPE, 0xFFF9, sint()}, {SIGNED_INT_TYPE, 2, sint()},
       SIGNED_INT_TYPE, 0xFFFD},
      {"65529u / 2", ll_div, {UNSIGNED_INT_TYPE, 0xFFF9, uint()}, {UNSIGNED_INT_TYPE, 2, uint()},
       UNSIGNED_INT_TYPE, 0x7FFC},
      {"(uchar)0xF9 / (schar)2", ll_div, {UNSIGNED_CHAR_TYPE, 0xF9, uchar()},
       {SIGNED_CHAR_TYPE, 2, schar()}, UNSIGNED_CHAR_TYPE, 0xFD},
      {"-8 / 2 short long", ll_div, {SIGNED_SHORT_LONG_TYPE, 0xFFFFFFF8, sshortlong()},
       {SIGNED_SHORT_LONG_TYPE, 2, sshortlong()}, SIGNED_SHORT_LONG_TYPE, 0xFFFFFFFC},
      {"0xFFFFF8 / 2 unsigned short long", ll_div, {UNSIGNED_SHORT_LONG_TYPE, 0xFFFFF8, ushortlong()},
       {UNSIGNED_SHORT_LONG_TYPE, 2, ushortlong()}, UNSIGNED_SHORT_LONG_TYPE, 0x7FFFFC},
      {"-100000 / 7 long", ll_div, {SIGNED_LONG_TYPE, static_cast<uint32_t>(-100000), slong()},
       {SIGNED_LONG_TYPE, 7, slong()}, SIGNED_LONG_TYPE, static_cast<uint32_t>(-14285)},
      {"7.0 / 2.0", ll_div, {FLOAT_TYPE, f(7.0f), flt()}, {FLOAT_TYPE, f(2.0f), flt()}, FLOAT_TYPE,
       f(3.5f)},
      // Remainders go by the left constant's own type and take the dividend's sign.
      {"-7 % 2 signed char", ll_mod, {SIGNED_CHAR_TYPE, 0xF9, schar()}, {SIGNED_CHAR_TYPE, 2, schar()},
       SIGNED_CHAR_TYPE, 0xFF},
      {"0xF9 % 2 unsigned char", ll_mod, {UNSIGNED_CHAR_TYPE, 0xF9, uchar()},
       {UNSIGNED_CHAR_TYPE, 2, uchar()}, UNSIGNED_CHAR_TYPE, 1},
      {"7 % -2 int", ll_mod, {SIGNED_INT_TYPE, 7, sint()}, {SIGNED_INT_TYPE, 0xFFFE, sint()},
       SIGNED_INT_TYPE, 1},
      {"-7 % 2 short long, cell not extended", ll_mod, {SIGNED_SHORT_LONG_TYPE, 0xFFFFF9, sshortlong()},
       {SIGNED_SHORT_LONG_TYPE, 2, sshortlong()}, SIGNED_SHORT_LONG_TYPE, 0xFFFFFFFF},
      {"0xFFFFFFF9 % 16 unsigned long", ll_mod, {UNSIGNED_LONG_TYPE, 0xFFFFFFF9, ulong()},
       {UNSIGNED_LONG_TYPE, 16, ulong()}, UNSIGNED_LONG_TYPE, 9},
      {"-9 % 4 long", ll_mod, {SIGNED_LONG_TYPE, static_cast<uint32_t>(-9), slong()},
       {SIGNED_LONG_TYPE, 4, slong()}, SIGNED_LONG_TYPE, static_cast<uint32_t>(-1)},
      {"0xF0F0 & 0x0FF0", ll_bitwise_and, {UNSIGNED_INT_TYPE, 0xF0F0, uint()},
       {UNSIGNED_INT_TYPE, 0x0FF0, uint()}, UNSIGNED_INT_TYPE, 0x00F0},
      {"0xF0F0 | 0x0FF0", ll_bitwise_or, {UNSIGNED_INT_TYPE, 0xF0F0, uint()},
       {UNSIGNED_INT_TYPE, 0x0FF0, uint()}, UNSIGNED_INT_TYPE, 0xFFF0},
      {"0xF0F0 ^ 0x0FF0", ll_bitwise_xor, {UNSIGNED_INT_TYPE, 0xF0F0, uint()},
       {UNSIGNED_INT_TYPE, 0x0FF0, uint()}, UNSIGNED_INT_TYPE, 0xFF00},
      // Truth values are unsigned char constants.
      {"2.0 > 1.0", ll_greater_than, {FLOAT_TYPE, f(2.0f), flt()}, {FLOAT_TYPE, f(1.0f), flt()},
       UNSIGNED_CHAR_TYPE, 1},
      {"1.0 > 2.0", ll_greater_than, {FLOAT_TYPE, f(1.0f), flt()}, {FLOAT_TYPE, f(2.0f), flt()},
       UNSIGNED_CHAR_TYPE, 0},
      {"1.0 == 1.0", ll_equal, {FLOAT_TYPE, f(1.0f), flt()}, {FLOAT_TYPE, f(1.0f), flt()},
       UNSIGNED_CHAR_TYPE, 1},
      {"NaN == NaN", ll_equal, {FLOAT_TYPE, f(NaN), flt()}, {FLOAT_TYPE, f(NaN), flt()},
       UNSIGNED_CHAR_TYPE, 0},
      {"-1 < 1 signed char", ll_less_than, {SIGNED_CHAR_TYPE, 0xFF, schar()}, {SIGNED_CHAR_TYPE, 1, schar()},
       UNSIGNED_CHAR_TYPE, 1},
      {"255 < 1 unsigned char", ll_less_than, {UNSIGNED_CHAR_TYPE, 0xFF, uchar()},
       {UNSIGNED_CHAR_TYPE, 1, uchar()}, UNSIGNED_CHAR_TYPE, 0},
      {"-1 > 0 long", ll_greater_than, {SIGNED_LONG_TYPE, 0xFFFFFFFF, slong()}, {SIGNED_LONG_TYPE, 0, slong()},
       UNSIGNED_CHAR_TYPE, 0},
      {"equal pointer constants", ll_equal,
       {UNSIGNED_INT_TYPE, 0x10, pointer(RAM_LOC, NEAR_RANGE)},
       {UNSIGNED_INT_TYPE, 0x10, pointer(RAM_LOC, NEAR_RANGE)}, UNSIGNED_CHAR_TYPE, 1},
  };
  // Each row folds on its own: two fresh constants and one builder call, then the single node that
  // comes back is checked and freed.
  for (const auto& row : rows) {
    pcodell_t* left = constant(row.left.kind, row.left.bits, row.left.type);
    pcodell_t* right = constant(row.right.kind, row.right.bits, row.right.type);
    pcodell_t* result = nullptr;
    // A successful fold must post no numbers; the lambda stores the builder's result so it can be
    // checked outside posted.
    EXPECT_EQ(posted([&] { result = row.build(left, right, 8, "u.c"); }), Numbers{}) << row.what;
    // ASSERT ends this test on a null result, since every later check dereferences it.
    ASSERT_TRUE(result) << row.what;
    // The folded node's opcode must be the constant opcode for the expected kind, so a float
    // comparison yields an unsigned char constant opcode.
    EXPECT_EQ(result->opcode, ll_constant_opcode(row.kind)) << row.what;
    EXPECT_EQ(result->data.expr.cnst.value.type, row.kind) << row.what;
    EXPECT_EQ(result->data.expr.cnst.value.value.bits, row.bits) << row.what;
    // The fold takes the line passed to the builder, 8, and not the 3 that a constant() node keeps
    // in the complement test below.
    EXPECT_EQ(result->line, 8) << row.what;
    // A folded constant carries no type_t, unlike a complemented constant, which keeps its own.
    EXPECT_EQ(result->type, nullptr) << row.what;
    pcodellFreeTree(result);
  }
}

// A zero divisor, or a quotient that cannot be held, is not folded: the builder posts a number and
// returns the left constant itself with its cell untouched.
TEST_F(Folds, ADivisionThatHasNoValueIsReportedAndLeavesTheDividend) {
  const struct {
    const char* what;
    binary_builder_t build;
    Operand left, right;
    // Numbers expected to be posted: 1104 for each zero divisor and 1000 for INT32_MIN divided by
    // -1, whose quotient 2^31 does not fit in 32 signed bits.
    Numbers numbers;
  } rows[] = {
      {"10 / 0", ll_div, {SIGNED_INT_TYPE, 10, sint()}, {SIGNED_INT_TYPE, 0, sint()}, {1104}},
      {"10 % 0", ll_mod, {SIGNED_INT_TYPE, 10, sint()}, {SIGNED_INT_TYPE, 0, sint()}, {1104}},
      {"1.0 / 0.0", ll_div, {FLOAT_TYPE, 0x3F800000, flt()}, {FLOAT_TYPE, 0, flt()}, {1104}},
      {"10 / 256 read in the low byte", ll_div, {UNSIGNED_CHAR_TYPE, 10, uchar()},
       {UNSIGNED_INT_TYPE, 0x100, uint()}, {1104}},
      {"INT32_MIN / -1", ll_div, {SIGNED_LONG_TYPE, 0x80000000, slong()},
       {SIGNED_LONG_TYPE, 0xFFFFFFFF, slong()}, {1000}},
      {"INT32_MIN % -1", ll_mod, {SIGNED_LONG_TYPE, 0x80000000, slong()},
       {SIGNED_LONG_TYPE, 0xFFFFFFFF, slong()}, {1000}},
  };
  // In the 10 / 256 row the right cell 0x100 is read at the left operand's one-byte width, where
  // its low byte is 0, so it is reported like a zero divisor.
  for (const auto& row : rows) {
    pcodell_t* left = constant(row.left.kind, row.left.bits, row.left.type);
    pcodell_t* right = constant(row.right.kind, row.right.bits, row.right.type);
    pcodell_t* result = nullptr;
    EXPECT_EQ(posted([&] { result = row.build(left, right, 8, "u.c"); }), row.numbers) << row.what;
    // The dividend node itself comes back, so freeing result releases the left constant.
    EXPECT_EQ(result, left) << row.what;
    EXPECT_EQ(result->data.expr.cnst.value.value.bits, row.left.bits) << row.what;
    pcodellFreeTree(result);
  }
  // A variable dividend is divided at run time.
  pcodell_t* x = value(sint());
  // A constant zero divisor alone is not reported when the dividend is not a constant, and no
  // numbers are posted.
  pcodell_t* zero = constant(SIGNED_INT_TYPE, 0, sint());
  pcodell_t* node = nullptr;
  EXPECT_EQ(posted([&] { node = ll_div(x, zero, 8, "u.c"); }), Numbers{});
  // The int division is built as the signed 16-bit run-time divide, with x kept as its left kid.
  EXPECT_EQ(node->opcode, I_DIV16S);
  EXPECT_EQ(node->LEFT_CHILD, x);
  pcodellFreeTree(node);
}

// For pointer constants only equality folds. Ordering them builds a run-time unsigned compare
// sized by the pointer: 16 bits for a near data pointer and 24 for a far program-memory pointer.
TEST_F(Folds, PointerConstantsAreNotOrderedAtCompileTime) {
  pcodell_t* node = ll_less_than(constant(UNSIGNED_INT_TYPE, 0x10, pointer(RAM_LOC, NEAR_RANGE)),
                                 constant(UNSIGNED_INT_TYPE, 0x20, pointer(RAM_LOC, NEAR_RANGE)), 8,
                                 "u.c");
  EXPECT_EQ(node->opcode, I_LT16U);
  pcodellFreeTree(node);
  node = ll_greater_than(constant(UNSIGNED_SHORT_LONG_TYPE, 0x10, pointer(ROM_LOC, FAR_RANGE)),
                         constant(UNSIGNED_SHORT_LONG_TYPE, 0x20, pointer(ROM_LOC, FAR_RANGE)), 8,
                         "u.c");
  EXPECT_EQ(node->opcode, I_GT24U);
  pcodellFreeTree(node);
}

// The complement folds without a new node. The operand node comes back with its cell complemented
// in the type's own width, and with its kind, type and line kept.
TEST_F(Folds, ComplementOfAConstantIsMadeInPlace) {
  const struct {
    const char* what;
    Operand operand;
    // Expected cell: ~0x0F in a char keeps the upper 0xAB00 bits, giving 0xABF0. ~0 fills only 16
    // bits for int and 24 for unsigned short long. ~5 in a short long is -6 and fills the whole
    // cell, 0xFFFFFFFA.
    uint32_t bits;
  } rows[] = {
      {"~0x0F unsigned char", {UNSIGNED_CHAR_TYPE, 0xAB0F, uchar()}, 0xABF0},
      {"~0 int", {SIGNED_INT_TYPE, 0, sint()}, 0xFFFF},
      {"~0 unsigned short long", {UNSIGNED_SHORT_LONG_TYPE, 0, ushortlong()}, 0xFFFFFF},
      {"~5 short long", {SIGNED_SHORT_LONG_TYPE, 5, sshortlong()}, 0xFFFFFFFA},
      {"~0 long", {SIGNED_LONG_TYPE, 0, slong()}, 0xFFFFFFFF},
  };
  for (const auto& row : rows) {
    type_t* type = row.operand.type;
    pcodell_t* operand = constant(row.operand.kind, row.operand.bits, type);
    pcodell_t* result = ll_bitwise_not(operand, 8, "u.c");
    EXPECT_EQ(result, operand) << row.what;
    EXPECT_EQ(result->data.expr.cnst.value.type, row.operand.kind) << row.what;
    EXPECT_EQ(result->data.expr.cnst.value.value.bits, row.bits) << row.what;
    // The type_t stays on the node, where a two-operand fold leaves null.
    EXPECT_EQ(result->type, type) << row.what;
    // The line stays 3, that of the constant node, and not the 8 passed in, since the node is
    // reused rather than rebuilt.
    EXPECT_EQ(result->line, 3) << row.what;
    pcodellFreeTree(result);
  }
}

// A constant shift count must be one byte; an int count trips the size assertion on the right
// operand.
TEST_F(Folds, AConstantShiftCountIsOneByte) {
  pcodell_t* left = constant(SIGNED_INT_TYPE, 1, sint());
  pcodell_t* count = constant(SIGNED_INT_TYPE, 1, sint());
  // The statement runs in a separate death-test process, so in this process the operands were
  // never handed over and are freed below.
  EXPECT_DEATH(ll_shift_left(left, count, 8, "u.c"),
               "Assertion failed: ll_sizeof_type \\(pcodellType \\(op2\\)\\) == 1, file trndurn");
  pcodellFreeTree(left);
  pcodellFreeTree(count);
}

}  // namespace
