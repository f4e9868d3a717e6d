/*
 * Checks the folding of compile-time constants, each a type code plus a 32-bit cell whose
 * meaningful width depends on the type: 8 bits for char, 16 for int, 24 for short long, 32 for
 * long, and the float's bit pattern for FLOAT_TYPE. k and kf build constants from raw bits or from
 * a float, and s_at_width reads a result back at its width, so the tables can give expected bits
 * directly. Table-driven tests run each conversion, fold, shift or increment on copies, then check
 * the result type, the bits and the diagnostic numbers posted.
 */
#include "compiler/front/constant.h"

#include "compiler/front/tokens.h"

#include <cmath>
#include <limits>

#include "unit_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;

// The bits go in untrimmed, so a case can put bits above an 8- or 16-bit value to show that the
// readers ignore them.
constant_t k(int32_t type, uint32_t bits) { return constant_t{type, constant_cell_t{bits}}; }

constant_t kf(float value) {
  constant_t c{FLOAT_TYPE, constant_cell_t{0}};
  c.value.set_flt(value);
  return c;
}

const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// The value cell at the constant's width: an 8- or 16-bit value leaves the
// rest of the cell as it was.
uint32_t s_at_width(const constant_t& c) {
  // 24-bit, 32-bit and float results are compared as the whole cell, so a signed 24-bit result
  // shows its sign copied into bits 24 to 31, as in 0xFF800000.
  switch (nbits_in_type(c.type)) {
    case 8: return c.value.int8();
    case 16: return c.value.int16();
    default: return c.value.bits;
  }
}

class Constants : public Unit {};

// SIGNED_INT_TYPE is 16 bits, so 0xABCDFFFF reads as 0xFFFF: -1 signed and 65535 unsigned. Floats
// truncate toward zero, -1.0 read unsigned gives 0xFFFFFFFF, and 3e9 fits only the unsigned
// reader. NaN, the infinities and 1e30 fit neither reader and read as 0.
TEST_F(Constants, ReadersKeepToTheWidthAndReadBadFloatsAsZero) {
  EXPECT_EQ(get_unsigned_constant_value(k(SIGNED_CHAR_TYPE, 0xFF)), 255u);
  EXPECT_EQ(get_signed_constant_value(k(SIGNED_CHAR_TYPE, 0xFF)), -1);
  EXPECT_EQ(get_signed_constant_value(k(UNSIGNED_CHAR_TYPE, 0xFF)), 255);
  // Bits above an 8- or 16-bit value are not part of it.
  EXPECT_EQ(get_signed_constant_value(k(SIGNED_INT_TYPE, 0xABCDFFFF)), -1);
  EXPECT_EQ(get_unsigned_constant_value(k(SIGNED_INT_TYPE, 0xABCDFFFF)), 65535u);
  EXPECT_EQ(get_unsigned_constant_value(k(UNSIGNED_SHORT_LONG_TYPE, 0xFFFFFF)), 0xFFFFFFu);
  EXPECT_EQ(get_signed_constant_value(kf(2.9f)), 2);
  EXPECT_EQ(get_signed_constant_value(kf(-2.9f)), -2);
  EXPECT_EQ(get_unsigned_constant_value(kf(-1.0f)), 0xFFFFFFFFu);
  EXPECT_EQ(get_unsigned_constant_value(kf(3e9f)), 3000000000u);
  EXPECT_EQ(get_signed_constant_value(kf(3e9f)), 0);  // outside 32 bits
  for (float bad : {NaN, Inf, -Inf, 1e30f}) {
    EXPECT_EQ(get_signed_constant_value(kf(bad)), 0) << bad;
    EXPECT_EQ(get_unsigned_constant_value(kf(bad)), 0u) << bad;
  }
  const constant_t seven = kf(7.0f);
  // Even a whole-number float gives 0 from get_integral_constant_value.
  EXPECT_EQ(get_integral_constant_value(&seven), 0u);
  EXPECT_EQ(nbits_in_type(UNSIGNED_SHORT_LONG_TYPE), 24);
  EXPECT_EQ(nbits_in_type(9), 8);
}

// 0x10000 in a 16-bit int is zero and so false; both float zeros are false, and NaN is true.
TEST_F(Constants, TruthAtTheWidth) {
  const constant_t cases[] = {k(SIGNED_INT_TYPE, 0x10000), kf(0.0f), kf(-0.0f)};
  for (const constant_t& c : cases) EXPECT_FALSE(const_is_true(&c));
  const constant_t nan = kf(NaN), one = k(SIGNED_CHAR_TYPE, 1);
  EXPECT_TRUE(const_is_true(&nan));
  EXPECT_TRUE(const_is_true(&one));
}

struct Conversion {
  constant_t from;
  int32_t to;
  uint32_t bits;  // at the target's width; the float's bits for FLOAT_TYPE
};

// Narrowing keeps the low bits, so unsigned 0xFFFF becomes signed char 0xFF. Widening extends by
// the source's signedness, so signed-char -1 becomes 0xFFFFFFFF as an unsigned long but 0x00FFFFFF
// once cut to 24 bits. Converted to float, 0xFFFFFFFF is 4294967296.0 when unsigned but -1.0 when
// signed.
TEST_F(Constants, ConversionFollowsTheTargetWidthAndSignedness) {
  const Conversion cases[] = {
      {kf(2.9f), SIGNED_CHAR_TYPE, 0x02},
      {kf(-2.9f), SIGNED_CHAR_TYPE, 0xFE},
      {k(UNSIGNED_INT_TYPE, 0xFFFF), SIGNED_CHAR_TYPE, 0xFF},  // -1
      {k(UNSIGNED_INT_TYPE, 0xFFFF), SIGNED_SHORT_LONG_TYPE, 0x0000FFFF},
      {k(SIGNED_CHAR_TYPE, 0xFF), UNSIGNED_LONG_TYPE, 0xFFFFFFFF},
      {k(SIGNED_CHAR_TYPE, 0xFF), UNSIGNED_SHORT_LONG_TYPE, 0x00FFFFFF},
      {k(SIGNED_LONG_TYPE, 0x01FFFFFF), UNSIGNED_SHORT_LONG_TYPE, 0x00FFFFFF},
      // A short long holds 24 bits: bit 23 is its sign.
      {k(SIGNED_LONG_TYPE, 0x00800000), SIGNED_SHORT_LONG_TYPE, 0xFF800000},
      {k(UNSIGNED_SHORT_LONG_TYPE, 0x7FFFFF), SIGNED_SHORT_LONG_TYPE, 0x007FFFFF},
      {kf(-1.0f), UNSIGNED_LONG_TYPE, 0xFFFFFFFF},
      {kf(3e9f), UNSIGNED_LONG_TYPE, 3000000000u},
      {k(UNSIGNED_LONG_TYPE, 0xFFFFFFFF), FLOAT_TYPE, 0x4F800000},  // 4294967296.0
      {k(SIGNED_LONG_TYPE, 0xFFFFFFFF), FLOAT_TYPE, 0xBF800000},    // -1.0
      {k(SIGNED_SHORT_LONG_TYPE, 0xFFFFFFFF), FLOAT_TYPE, 0xBF800000},
      {k(UNSIGNED_CHAR_TYPE, 0xC8), FLOAT_TYPE, 0x43480000},  // 200.0
      {k(SIGNED_INT_TYPE, 0x8000), FLOAT_TYPE, 0xC7000000},   // -32768.0
  };
  for (const Conversion& c : cases) {
    constant_t value = c.from;
    // posted runs the call, and its result is compared with the diagnostic numbers the case
    // expects, which here is none.
    EXPECT_EQ(posted([&] { do_convert_constant_type(&value, c.to); }), Numbers{});
    EXPECT_EQ(value.type, c.to);
    EXPECT_EQ(s_at_width(value), c.bits) << "from type " << c.from.type << " to " << c.to;
  }
}

// Each bad float posts 1000, still takes the target type and reads as 0; four values times two
// targets make the eight errors counted at the end.
TEST_F(Constants, FloatsNoIntegerHoldsConvertToZeroWithAnError) {
  for (float bad : {NaN, Inf, -Inf, 1e30f}) {
    for (int32_t to : {SIGNED_INT_TYPE, UNSIGNED_LONG_TYPE}) {
      constant_t value = kf(bad);
      EXPECT_EQ(posted([&] { do_convert_constant_type(&value, to); }), Numbers{1000});
      EXPECT_EQ(value.type, to);
      EXPECT_EQ(get_unsigned_constant_value(value), 0u);
    }
  }
  EXPECT_EQ(get_error_count(), 8u);
}

// The lower-ranked operand is converted in place: signed-char -1 becomes 0xFFFF beside a 16-bit
// int, 0xFFFFFF beside a 24-bit unsigned, and -1.0 beside a float.
TEST_F(Constants, BalancingWidensTheLowerRankedOperand) {
  constant_t a = k(SIGNED_CHAR_TYPE, 0xFF), b = k(SIGNED_INT_TYPE, 3);
  convert_constant_arithmetic_operands(&a, &b);
  EXPECT_EQ(a.type, SIGNED_INT_TYPE);
  EXPECT_EQ(a.value.int16(), 0xFFFF);

  a = k(UNSIGNED_SHORT_LONG_TYPE, 1);
  b = k(SIGNED_CHAR_TYPE, 0xFF);
  convert_constant_arithmetic_operands(&a, &b);
  EXPECT_EQ(a.type, UNSIGNED_SHORT_LONG_TYPE);
  EXPECT_EQ(b.type, UNSIGNED_SHORT_LONG_TYPE);
  EXPECT_EQ(b.value.bits, 0xFFFFFFu);

  a = k(SIGNED_CHAR_TYPE, 0xFF);
  b = kf(0.5f);
  convert_constant_arithmetic_operands(&a, &b);
  EXPECT_EQ(a.type, FLOAT_TYPE);
  EXPECT_EQ(a.value.flt(), -1.0f);
}

struct Fold {
  const char* what;
  void (*fold)(constant_t*, constant_t*, int);
  constant_t a, b;
  int op;
  int32_t type;  // of the result
  uint32_t bits;  // the result at its width (the float's bits for FLOAT_TYPE)
  Numbers numbers;
};

// The bitwise and logical folds take no operator, so these wrappers give them Fold's
// three-argument shape and ignore the third argument.
void s_and(constant_t* a, constant_t* b, int) { const_AND_expr(a, b); }
void s_xor(constant_t* a, constant_t* b, int) { const_exclusive_OR_expr(a, b); }
void s_or(constant_t* a, constant_t* b, int) { const_inclusive_OR_expr(a, b); }
void s_land(constant_t* a, constant_t* b, int) { const_logical_AND_expr(a, b); }
void s_lor(constant_t* a, constant_t* b, int) { const_logical_OR_expr(a, b); }

// Results land in a, wrapped to the balanced width: 100*3 is 300, which is 44 as a signed char. A
// zero divisor posts 1104 and leaves the balanced dividend, for floats too; a float remainder
// posts 1135, and float equality posts 3000. Relational folds yield SIGNED_INT_TYPE and compare
// unsigned at the width, so signed-char -1 < 1 is 255 < 1, which is false.
TEST_F(Constants, FoldsComputeAtTheWidthOfTheBalancedType) {
  const int MOD = '%', SUB = '-', NE = NE_OP, GE = GE_OP;
  // Quotients are unsigned at the width: 0x80000000 / 0xFFFFFFFF is 0, and the 16-bit 0xFFF9 / 2
  // is 65529 / 2, which is 32764 or 0x7FFC.
  const Fold cases[] = {
      {"100*3 wraps", const_multiplicative_expr, k(SIGNED_CHAR_TYPE, 100), k(SIGNED_CHAR_TYPE, 3),
       '*', SIGNED_CHAR_TYPE, 44, {}},
      // The target's 24-bit product: 0x7FFFFF * 2 is -2.
      {"24-bit signed product", const_multiplicative_expr, k(SIGNED_SHORT_LONG_TYPE, 0x7FFFFF),
       k(SIGNED_SHORT_LONG_TYPE, 2), '*', SIGNED_SHORT_LONG_TYPE, 0xFFFFFFFE, {}},
      {"24-bit unsigned product", const_multiplicative_expr, k(UNSIGNED_SHORT_LONG_TYPE, 0xFFFFFF),
       k(UNSIGNED_SHORT_LONG_TYPE, 2), '*', UNSIGNED_SHORT_LONG_TYPE, 0xFFFFFE, {}},
      {"most negative times -1", const_multiplicative_expr, k(SIGNED_LONG_TYPE, 0x80000000),
       k(SIGNED_CHAR_TYPE, 0xFF), '*', SIGNED_LONG_TYPE, 0x80000000, {}},
      {"unsigned quotient", const_multiplicative_expr, k(UNSIGNED_INT_TYPE, 7),
       k(UNSIGNED_INT_TYPE, 2), '/', UNSIGNED_INT_TYPE, 3, {}},
      {"remainder", const_multiplicative_expr, k(UNSIGNED_INT_TYPE, 7), k(UNSIGNED_INT_TYPE, 2), MOD,
       UNSIGNED_INT_TYPE, 1, {}},
      // Division that no pass asks for stays unsigned at the width.
      {"signed divides unsigned", const_multiplicative_expr, k(SIGNED_INT_TYPE, 0xFFF9),
       k(SIGNED_INT_TYPE, 2), '/', SIGNED_INT_TYPE, 0x7FFC, {}},
      {"most negative by -1", const_multiplicative_expr, k(SIGNED_LONG_TYPE, 0x80000000),
       k(SIGNED_LONG_TYPE, 0xFFFFFFFF), '/', SIGNED_LONG_TYPE, 0, {}},
      {"zero divisor keeps the balanced dividend", const_multiplicative_expr,
       k(SIGNED_CHAR_TYPE, 5), k(SIGNED_INT_TYPE, 0), '/', SIGNED_INT_TYPE, 5, {1104}},
      {"zero remainder divisor", const_multiplicative_expr, k(UNSIGNED_LONG_TYPE, 5),
       k(UNSIGNED_LONG_TYPE, 0), MOD, UNSIGNED_LONG_TYPE, 5, {1104}},
      {"float product", const_multiplicative_expr, kf(1.5f), kf(4.0f), '*', FLOAT_TYPE,
       0x40C00000, {}},
      {"float by zero", const_multiplicative_expr, kf(1.0f), kf(0.0f), '/', FLOAT_TYPE,
       0x3F800000, {1104}},
      {"float remainder", const_multiplicative_expr, kf(5.0f), kf(2.0f), MOD, FLOAT_TYPE,
       0x40A00000, {1135}},
      {"sum wraps", const_additive_expr, k(SIGNED_CHAR_TYPE, 127), k(SIGNED_CHAR_TYPE, 1),
       '+', SIGNED_CHAR_TYPE, 0x80, {}},
      {"24-bit sum", const_additive_expr, k(SIGNED_SHORT_LONG_TYPE, 0x7FFFFF),
       k(SIGNED_SHORT_LONG_TYPE, 1), '+', SIGNED_SHORT_LONG_TYPE, 0xFF800000, {}},
      {"difference", const_additive_expr, k(UNSIGNED_INT_TYPE, 1), k(UNSIGNED_INT_TYPE, 2), SUB,
       UNSIGNED_INT_TYPE, 0xFFFF, {}},
      {"float sum", const_additive_expr, kf(1.5f), kf(2.25f), '+', FLOAT_TYPE, 0x40700000,
       {}},
      {"and", s_and, k(UNSIGNED_INT_TYPE, 0xF0F0), k(UNSIGNED_INT_TYPE, 0x0FF0), 0,
       UNSIGNED_INT_TYPE, 0x00F0, {}},
      {"xor", s_xor, k(UNSIGNED_INT_TYPE, 0xF0F0), k(UNSIGNED_INT_TYPE, 0x0FF0), 0,
       UNSIGNED_INT_TYPE, 0xFF00, {}},
      {"or", s_or, k(UNSIGNED_CHAR_TYPE, 0x0F), k(UNSIGNED_INT_TYPE, 0x0F00), 0, UNSIGNED_INT_TYPE,
       0x0F0F, {}},
      {"logical and", s_land, k(SIGNED_CHAR_TYPE, 2), k(SIGNED_CHAR_TYPE, 0), 0, SIGNED_CHAR_TYPE,
       0, {}},
      {"logical or", s_lor, k(SIGNED_CHAR_TYPE, 2), k(SIGNED_CHAR_TYPE, 0), 0, SIGNED_CHAR_TYPE, 1,
       {}},
      {"equal after balancing", const_equality_expr, k(SIGNED_INT_TYPE, 5), k(SIGNED_CHAR_TYPE, 5),
       EQ_OP, SIGNED_INT_TYPE, 1, {}},
      {"not equal", const_equality_expr, k(SIGNED_INT_TYPE, 5), k(SIGNED_CHAR_TYPE, 5), NE,
       SIGNED_INT_TYPE, 0, {}},
      {"floats compared for equality", const_equality_expr, kf(1.0f), kf(1.0f), EQ_OP,
       FLOAT_TYPE, 0x3F800000, {3000}},
      {"float order", const_relational_expr, kf(1.5f), kf(2.5f), '<', SIGNED_INT_TYPE, 1,
       {}},
      {"order stays unsigned", const_relational_expr, k(SIGNED_CHAR_TYPE, 0xFF),
       k(SIGNED_CHAR_TYPE, 1), '<', SIGNED_INT_TYPE, 0, {}},
      {"24-bit order", const_relational_expr, k(UNSIGNED_SHORT_LONG_TYPE, 5),
       k(UNSIGNED_SHORT_LONG_TYPE, 5), GE, SIGNED_INT_TYPE, 1, {}},
  };
  for (const Fold& c : cases) {
    constant_t a = c.a, b = c.b;
    EXPECT_EQ(posted([&] { c.fold(&a, &b, c.op); }), c.numbers) << c.what;
    EXPECT_EQ(a.type, c.type) << c.what;
    EXPECT_EQ(s_at_width(a), c.bits) << c.what;
  }
}

// A float operand to a bitwise fold is an internal error: diagnostic 100 naming the function is
// printed, and compilation_abort is thrown.
TEST_F(Constants, OnlyIntegersTakeBitwiseFolds) {
  constant_t a = kf(1.0f), b = k(SIGNED_CHAR_TYPE, 1);
  testing::internal::CaptureStdout();
  EXPECT_THROW(const_AND_expr(&a, &b), compilation_abort);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "[100] -internal- Integral type required in const_AND_expr()"),
            std::string::npos);
}

struct Shift {
  constant_t a, count;
  int op;
  uint32_t bits;  // a's cell afterwards, at its width
  Numbers numbers;
};

// A count equal to the width shifts every bit out silently (1 << 16 on an int, 1 << 32 on a long).
// A larger count also gives 0 but posts 2061, and a zero count, a float count included, posts 2060
// and leaves the value. Right shifts fill with zeros at the width: signed char 0x80 >> 7 is 1, and
// a 24-bit -1 >> 4 is 0x0FFFFF.
TEST_F(Constants, ShiftsUpToTheWidthAndZeroBeyond) {
  const Shift cases[] = {
      {k(SIGNED_INT_TYPE, 1), k(SIGNED_CHAR_TYPE, 16), LEFT_OP, 0, {}},
      {k(SIGNED_INT_TYPE, 1), k(SIGNED_CHAR_TYPE, 17), LEFT_OP, 0, {2061}},
      {k(SIGNED_INT_TYPE, 5), k(SIGNED_CHAR_TYPE, 0), LEFT_OP, 5, {2060}},
      {k(SIGNED_LONG_TYPE, 1), k(SIGNED_CHAR_TYPE, 31), LEFT_OP, 0x80000000, {}},
      {k(SIGNED_LONG_TYPE, 1), k(SIGNED_CHAR_TYPE, 32), LEFT_OP, 0, {}},
      {k(UNSIGNED_LONG_TYPE, 0xFFFFFFFF), k(SIGNED_CHAR_TYPE, 32), RIGHT_OP, 0, {}},
      {k(SIGNED_LONG_TYPE, 1), k(UNSIGNED_CHAR_TYPE, 255), LEFT_OP, 0, {2061}},
      // A negative count is a large unsigned one.
      {k(SIGNED_LONG_TYPE, 1), k(SIGNED_CHAR_TYPE, 0xFF), LEFT_OP, 0, {2061}},
      {k(SIGNED_CHAR_TYPE, 0x80), k(SIGNED_CHAR_TYPE, 7), RIGHT_OP, 1, {}},
      {k(SIGNED_SHORT_LONG_TYPE, 0xFFFFFFFF), k(SIGNED_CHAR_TYPE, 4), RIGHT_OP, 0x000FFFFF, {}},
      {k(SIGNED_SHORT_LONG_TYPE, 1), k(SIGNED_CHAR_TYPE, 23), LEFT_OP, 0xFF800000, {}},
      {k(SIGNED_INT_TYPE, 3), kf(2.0f), LEFT_OP, 3, {2060}},  // a float count reads as 0
  };
  for (const Shift& c : cases) {
    constant_t a = c.a, count = c.count;
    EXPECT_EQ(posted([&] { const_shift_expr(&a, &count, c.op); }), c.numbers);
    EXPECT_EQ(a.type, c.a.type);
    EXPECT_EQ(s_at_width(a), c.bits) << "count " << get_unsigned_constant_value(c.count);
  }
  // A float value to be shifted posts 100.
  constant_t a = kf(1.0f), count = k(SIGNED_CHAR_TYPE, 1);
  EXPECT_EQ(posted([&] { const_shift_expr(&a, &count, LEFT_OP); }), Numbers{100});
}

struct Step {
  constant_t from;
  int32_t type;
  uint32_t bits;  // at the new type's width
};

// A value at its type's largest moves one past it into the next type in the order signed char,
// unsigned char, int, unsigned int, short long, unsigned short long, long, unsigned long, so
// unsigned char 0xFF becomes int 0x100. The other values here stay in their type, and the largest
// unsigned long wraps to 0.
TEST_F(Constants, IncrementMovesToTheNextTypeAtTheLargestValue) {
  const Step cases[] = {
      {k(SIGNED_CHAR_TYPE, 0x7F), UNSIGNED_CHAR_TYPE, 0x80},
      {k(SIGNED_CHAR_TYPE, 0xFB), SIGNED_CHAR_TYPE, 0xFC},  // -5 to -4
      {k(UNSIGNED_CHAR_TYPE, 0xFF), SIGNED_INT_TYPE, 0x100},
      {k(SIGNED_INT_TYPE, 0x7FFF), UNSIGNED_INT_TYPE, 0x8000},
      {k(UNSIGNED_INT_TYPE, 0xFFFF), SIGNED_SHORT_LONG_TYPE, 0x10000},
      {k(SIGNED_SHORT_LONG_TYPE, 0x7FFFFF), UNSIGNED_SHORT_LONG_TYPE, 0x800000},
      {k(SIGNED_SHORT_LONG_TYPE, 0xFFFFFFFF), SIGNED_SHORT_LONG_TYPE, 0},
      {k(UNSIGNED_SHORT_LONG_TYPE, 0xFFFFFF), SIGNED_LONG_TYPE, 0x1000000},
      {k(SIGNED_LONG_TYPE, 0x7FFFFFFF), UNSIGNED_LONG_TYPE, 0x80000000},
      {k(UNSIGNED_LONG_TYPE, 0xFFFFFFFF), UNSIGNED_LONG_TYPE, 0},
      {kf(1.5f), FLOAT_TYPE, 0x40200000},  // 2.5
  };
  for (const Step& c : cases) {
    constant_t value = c.from;
    const_inc(&value);
    EXPECT_EQ(value.type, c.type) << "from type " << c.from.type;
    EXPECT_EQ(s_at_width(value), c.bits) << "from type " << c.from.type;
  }
}

}  // namespace
