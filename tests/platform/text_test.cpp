/*
 * Checks the ASCII text helpers in platform: case mapping and case-blind comparison change only
 * the letters A to Z and a to z, trimming strips any character of a caller-given blank set from
 * one or both ends, isAllDigits accepts only a non-empty run of '0' to '9', and hexDigits writes
 * exactly the requested number of digits from the low bits of a value.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiCase, OnlyAsciiLettersChange) {
  // Bytes above 0x7F pass through unchanged, while the x of 0x1f is a letter and becomes X.
  EXPECT_EQ(platform::upperAscii("movlw 0x1f, \xe9t\xe9"), "MOVLW 0X1F, \xe9T\xe9");
  EXPECT_EQ(platform::lowerAscii("KIVO_Brinx[]@"), "kivo_brinx[]@");
  EXPECT_TRUE(platform::equalIgnoringAsciiCase("durnx", "DURNX"));
  EXPECT_TRUE(platform::equalIgnoringAsciiCase(std::string("Sect"), std::string("sECT")));
  // A prefix is not the whole name, in either direction.
  EXPECT_FALSE(platform::equalIgnoringAsciiCase("DURN", "DURNX"));
  EXPECT_FALSE(platform::equalIgnoringAsciiCase("DURNXX", "DURNX"));
  EXPECT_FALSE(platform::equalIgnoringAsciiCase(std::string("a@"), std::string("a`")));  // '@' + 32 is '`'
}

TEST(Trim, BlanksOfTheGivenSet) {
  struct Case {
    const char* text;
    const char* blanks;
    const char* both;
    const char* right;
  } cases[] = {
      {"  key = 1 \t", " \t", "key = 1", "  key = 1"},
      {"\tvalue\r", " \t", "value\r", "\tvalue\r"},
      {"\tvalue\r", " \t\r", "value", "\tvalue"},
      {" \t ", " \t", "", ""},
      {"", " \t", "", ""},
      {"x", " \t", "x", "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::trim(c.text, c.blanks), c.both) << c.text;
    EXPECT_EQ(platform::trimRight(c.text, c.blanks), c.right) << c.text;
  }
}

TEST(IsAllDigits, DecimalDigitsOnly) {
  for (const char* text : {"0", "0123456789", "000"}) EXPECT_TRUE(platform::isAllDigits(text)) << text;
  // An empty string is refused, and so is any sign, blank or byte above 0x7F.
  for (const char* text : {"", " 1", "1 ", "+1", "-1", "1a", "0x1", "\xb9"})
    EXPECT_FALSE(platform::isAllDigits(text)) << text;
}

TEST(HexDigits, FixedWidthOfTheLowBits) {
  EXPECT_EQ(platform::hexDigits(0x3F, 4), "003F");
  EXPECT_EQ(platform::hexDigits(0x12345, 4), "2345");  // cut to the low 16 bits
  EXPECT_EQ(platform::hexDigits(0xFFFFFFFFu, 8), "FFFFFFFF");
  EXPECT_EQ(platform::hexDigits(0xABCDEF, 6, false), "abcdef");
  EXPECT_EQ(platform::hexDigits(7, 0), "");
}

}  // namespace
