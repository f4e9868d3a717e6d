#include <gtest/gtest.h>

#include "compiler/front/float.h"

namespace {

struct FloatCase {
  const char* value;
  uint32_t ieee;
  uint32_t target;
};

// The exponent takes the top byte whole; the sign drops to bit 23.
const FloatCase kCases[] = {
    {"0.0", 0x00000000, 0x00000000},  {"-0.0", 0x80000000, 0x00800000}, {"1.0", 0x3F800000, 0x7F000000},
    {"-1.0", 0xBF800000, 0x7F800000}, {"2.0", 0x40000000, 0x80000000},  {"0.5", 0x3F000000, 0x7E000000},
    {"100.0", 0x42C80000, 0x85480000}, {"-2.5", 0xC0200000, 0x80A00000},
};

TEST(TargetFloat, MovesExponentAndSign) {
  for (const FloatCase& c : kCases) EXPECT_EQ(floatIEEE754toVLTN32(c.ieee), c.target) << c.value;
}

TEST(TargetFloat, KeepsLowBytesAndSpecialValuesBitForBit) {
  // Fraction bits in the low bytes; +infinity; a negative NaN.
  EXPECT_EQ(floatIEEE754toVLTN32(0x3F801234u), 0x7F001234u);
  EXPECT_EQ(floatIEEE754toVLTN32(0x7F800000u), 0xFF000000u);
  EXPECT_EQ(floatIEEE754toVLTN32(0xFFC00001u), 0xFFC00001u);
}

}  // namespace
