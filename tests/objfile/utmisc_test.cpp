/*
 * Pins down the small text and byte helpers the object tools share: number parsing, quoting,
 * splitting, tokenising, byte swapping and hex formatting. It then covers printing, copying and
 * appending of the Data buffer, and the order of ScnAddr.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "objfile/data.h"
#include "objfile/utmisc.h"

namespace {

TEST(Str2ul, DecimalOrHexadecimal) {
  struct Case {
    const char* text;
    uint32_t value;
  } cases[] = {
      {"0x1F", 31},        {"0X1f", 31},          {"1x10", 16},      {"0x", 0},
      {"010", 10},         {"12abc", 12},         {"abc", 0},        {" 12", 12},
      {"-1", 4294967295u}, {"0x0x5", 5},          {"4294967295", 4294967295u},
      {"4294967296", 4294967295u}, {"0x1FFFFFFFF", 4294967295u}, {"-2", 4294967294u},
      {"", 0},             {"0xg", 0},
  };
  // Parsing stops at the first character that does not fit, so "12abc" gives 12 and "abc" gives 0.
  // An x in the second position selects hex, so "1x10" gives 16, while a leading zero does not
  // mean octal. Values above 32 bits clamp to 4294967295, and a minus sign wraps, so "-2" gives
  // 4294967294.
  for (const auto& c : cases) EXPECT_EQ(str2ul(c.text), c.value) << c.text;
}

// quote adds outer quotes without escaping the inner ones. unquote drops every quote, wherever it
// is.
TEST(Quote, WrapAndStrip) {
  EXPECT_EQ(quote(""), "\"\"");
  EXPECT_EQ(quote("a \"b\""), "\"a \"b\"\"");
  EXPECT_EQ(unquote("\"\"\""), "");
  EXPECT_EQ(unquote("a\"b c\"d"), "ab cd");
}

TEST(Split, KeepsEmptyPiecesButTheLast) {
  using L = std::list<std::string>;
  struct Case {
    const char* text;
    L pieces;
  } cases[] = {
      {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,", {"a"}},
      {",", {""}},         {"a,,", {"a", ""}},       {"", {}},
  };
  // Empty pieces are kept between separators and at the front, but one trailing empty piece is
  // dropped. So "a," gives {"a"} and "a,," gives {"a", ""}.
  for (const auto& c : cases) EXPECT_EQ(split(c.text, ','), c.pieces) << c.text;
}

// Quoted text joins the token across blanks and the quotes themselves are dropped. The result is
// false for an empty token and when input ends inside quotes; in the second case the token still
// holds the text read.
TEST(ExtractToken, QuotesGroupAndWhiteSpaceEnds) {
  std::istringstream in("  ab\"c d\"e\tnext \"\" x \"open abc");
  std::string token;
  EXPECT_TRUE(extractToken(in, token));
  EXPECT_EQ(token, "abc de");
  EXPECT_TRUE(extractToken(in, token));
  EXPECT_EQ(token, "next");
  EXPECT_FALSE(extractToken(in, token));  // an empty quoted token
  EXPECT_EQ(token, "");
  EXPECT_TRUE(extractToken(in, token));
  EXPECT_EQ(token, "x");
  EXPECT_FALSE(extractToken(in, token));  // ends inside quotes
  EXPECT_EQ(token, "open abc");
  EXPECT_FALSE(extractToken(in, token));
  EXPECT_EQ(token, "");
}

TEST(SwapBytes, ReversesTheFourBytes) {
  EXPECT_EQ(swapBytes(0x44332211), 0x11223344);
  EXPECT_EQ(swapBytes(255), static_cast<int32_t>(0xFF000000u));
  EXPECT_EQ(swapBytes(swapBytes(-123456)), -123456);
}

TEST(HexPrint, FixedWidthLowercase) {
  // The width counts bytes at two digits each, keeping the low bytes, so 0x1234 at width 1 gives
  // 0x34. Widths outside 1 to 4 print <NaN>.
  EXPECT_EQ(hexPrint(0x1234, 1), "0x34");
  EXPECT_EQ(hexPrint(10, 2), "0x000a");
  EXPECT_EQ(hexPrint(0xABCDEF, 3), "0xabcdef");
  EXPECT_EQ(hexPrint(0, 4), "0x00000000");
  EXPECT_EQ(hexPrint(0xFFFFFFFFu, 4), "0xffffffff");
  EXPECT_EQ(hexPrint(5, 0), "<NaN>");
  EXPECT_EQ(hexPrint(5, 5), "<NaN>");
}

std::string printed(const Data& d) {
  std::ostringstream out;
  d.print(out);
  return out.str();
}

TEST(DataBuffer, PrintLayout) {
  std::string bytes;
  for (int i = 0; i < 33; ++i) bytes += char(i == 32 ? 0x80 : i == 31 ? 0xFF : i);
  // A full 32-byte line ends with a blank before its newline, and the 33rd byte starts a new line.
  // A shorter line has no blank at the end.
  EXPECT_EQ(printed(Data(8, bytes.data())), "00010203 04050607\n");
  EXPECT_EQ(printed(Data(33, bytes.data())),
            "00010203 04050607 08090a0b 0c0d0e0f 10111213 14151617 18191a1b 1c1d1eff \n80\n");
  EXPECT_EQ(printed(Data()), "\n");
}

// Copies own their bytes. A zero-sized Data has a null buffer. Appending an empty Data keeps the
// buffer in place, and Data(1) is zero-filled.
TEST(DataBuffer, CopiesAndAppends) {
  Data empty(0);
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(empty.bytes(), nullptr);
  Data a(3, "abc"), b(a);
  b.bytes()[0] = 'x';
  EXPECT_EQ(a.bytes()[0], 'a');
  const unsigned char* before = a.bytes();
  a.append(Data());
  EXPECT_EQ(a.bytes(), before);
  Data c;
  c.append(a);
  c.append(Data(2, "de"));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.bytes()), c.size()), "abcde");
  c = c;
  c = Data(1);
  EXPECT_EQ(c.size(), 1u);
  EXPECT_EQ(c.bytes()[0], 0);
}

TEST(ScnAddrOrder, ByAddressOnly) {
  ScnAddr a("a", 5), b("b", 5), c("c", 6);
  // Only the address counts: equal addresses under different names are neither less nor greater.
  EXPECT_FALSE(scnaddr_less(a, b) || scnaddr_less(b, a) || scnaddr_greater(a, b));
  EXPECT_TRUE(scnaddr_less(a, c));
  EXPECT_TRUE(scnaddr_greater(c, b));
}

}  // namespace
