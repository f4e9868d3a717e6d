/*
 * Checks how coff2hex turns a linked object into hex address ranges. Each test builds an object
 * with makeObject, calls transform with a list of word-address ranges, and compares the resulting
 * cRanges, flattened by rangesOf, with the expected start and bytes. transform returns the
 * converter itself on success and nullptr when the ranges select nothing or an address cannot be
 * written. For 14- and 16-bit program memory, word addresses are doubled into byte addresses; for
 * 8-bit memory they are used as they are.
 */
#include "converters/hex/coff2hex.h"

#include <gtest/gtest.h>

#include "tests/converters/hex/object_fixture.h"

namespace {

using hexfixture::Bytes;
using hexfixture::makeObject;

// One flattened range, so that EXPECT_EQ can compare whole vectors of them and print any mismatch.
struct Expected {
  uint32_t start;
  Bytes bytes;
};

// Keeps the order of cRanges, so every expected vector also checks the order in which ranges are
// produced.
std::vector<Expected> rangesOf(const Hex& hex) {
  std::vector<Expected> out;
  for (const auto& r : hex.cRanges)
    out.push_back({r.cStart, Bytes(r.cData.bytes(), r.cData.bytes() + r.cData.size())});
  return out;
}

bool operator==(const Expected& a, const Expected& b) {
  return a.start == b.start && a.bytes == b.bytes;
}

std::ostream& operator<<(std::ostream& out, const Expected& e) {
  // std::hex stays set on the stream, so the bytes that follow also print in hex.
  out << "{0x" << std::hex << e.start << ":";
  for (auto b : e.bytes) out << " " << unsigned(b);
  return out << "}";
}

TEST(Coff2Hex, WordAddressedMemoryDoublesAddressesAndCompletesTheLastWord) {
  // With 14-bit words, word address 0x10 becomes byte address 0x20, and the 5 bytes are padded
  // with a zero to make three whole words.
  Coff coff = makeObject("a.out", 14, {{".code", STYP_TEXT, 0x10, {1, 2, 3, 4, 5}}});
  std::list<AddrRange> none;
  coff2hex all;
  ASSERT_EQ(all.transform(coff, none), &all);
  EXPECT_EQ(rangesOf(all), (std::vector<Expected>{{0x20, {1, 2, 3, 4, 5, 0}}}));
  // The extension is dropped: "a.out" gives "a".
  EXPECT_EQ(all.cFileBaseName, "a");
  EXPECT_EQ(coff.cRawData[".code"].size(), 5u);  // the object itself keeps its 5 bytes

  // Word 0x11 is the second word of the section: bytes 3 and 4 at byte address 0x22.
  std::list<AddrRange> one{{0x11, 0x11}};
  coff2hex part;
  ASSERT_NE(part.transform(coff, one), nullptr);
  EXPECT_EQ(rangesOf(part), (std::vector<Expected>{{0x22, {3, 4}}}));

  // The range runs past the end of the section, so only word 0x12 is selected: its byte 5 and the
  // zero padding.
  std::list<AddrRange> last{{0x12, 0x40}};
  coff2hex tail;
  ASSERT_NE(tail.transform(coff, last), nullptr);
  EXPECT_EQ(rangesOf(tail), (std::vector<Expected>{{0x24, {5, 0}}}));
}

TEST(Coff2Hex, OnlyCodeAndRomDataInSectionNameOrder) {
  Coff coff = makeObject("obj/prog.cof", 16,
                         {{".reset", STYP_TEXT, 0x0, {0xA0, 0xA1}},
                          {".code", STYP_TEXT, 0x200, {0xB0, 0xB1}},
                          {"table", STYP_DATA_ROM, 0x300, {0xC0, 0xC1}},
                          {".idata", STYP_DATA, 0x0, {1, 2}},
                          {".udata", STYP_BSS, 0x0, {}},
                          {".a", STYP_ACTREC, 0x0, {}},
                          {".empty", STYP_TEXT, 0x100, {}}});
  std::list<AddrRange> none;
  coff2hex hex;
  ASSERT_NE(hex.transform(coff, none), nullptr);
  // Ranges come in section-name order (".code", ".reset", "table"), not in address order. Data,
  // bss, activation-record and empty sections give nothing, and 16-bit words double too (0x200
  // gives 0x400).
  EXPECT_EQ(rangesOf(hex), (std::vector<Expected>{
                               {0x400, {0xB0, 0xB1}}, {0x0, {0xA0, 0xA1}}, {0x600, {0xC0, 0xC1}}}));
  // Only the extension goes; the directory stays.
  EXPECT_EQ(hex.cFileBaseName, "obj/prog");
}

TEST(Coff2Hex, ByteAddressedMemoryUsesByteAddressesUnpadded) {
  Coff coff = makeObject("p.o", 8, {{".code", STYP_TEXT, 0x101, {1, 2, 3}}});
  std::list<AddrRange> none, ranges{{0x102, 0x102}};
  coff2hex all, part;
  ASSERT_NE(all.transform(coff, none), nullptr);
  // 8-bit memory keeps the byte address 0x101, and the odd length of 3 is not padded.
  EXPECT_EQ(rangesOf(all), (std::vector<Expected>{{0x101, {1, 2, 3}}}));
  ASSERT_NE(part.transform(coff, ranges), nullptr);
  EXPECT_EQ(rangesOf(part), (std::vector<Expected>{{0x102, {2}}}));
}

TEST(Coff2Hex, RangesSelectRunsOfWholeWords) {
  // Two adjacent sections: words 0x0-0x3 and 0x4-0x7.
  Coff coff = makeObject("p.o", 14,
                         {{".a", STYP_TEXT, 0x0, {0, 1, 2, 3, 4, 5, 6, 7}},
                          {".b", STYP_TEXT, 0x4, {8, 9, 10, 11, 12, 13, 14, 15}}});
  struct Case {
    const char* what;
    std::list<AddrRange> ranges;
    std::vector<Expected> expected;
  } cases[] = {
      {"two parts of one section", {{0x0, 0x0}, {0x2, 0x2}}, {{0x0, {0, 1}}, {0x4, {4, 5}}}},
      {"across two adjacent sections", {{0x3, 0x4}}, {{0x6, {6, 7}}, {0x8, {8, 9}}}},
      {"overlapping ranges act as their union", {{0x0, 0x1}, {0x1, 0x2}},
       {{0x0, {0, 1, 2, 3, 4, 5}}}},
      {"order of the ranges does not matter", {{0x1, 0x2}, {0x0, 0x1}},
       {{0x0, {0, 1, 2, 3, 4, 5}}}},
  };
  for (auto& c : cases) {
    coff2hex hex;
    ASSERT_NE(hex.transform(coff, c.ranges), nullptr) << c.what;
    EXPECT_EQ(rangesOf(hex), c.expected) << c.what;
  }
}

TEST(Coff2Hex, NothingSelected) {
  Coff gap = makeObject("p.o", 14, {{".a", STYP_TEXT, 0x0, {1, 2}}, {".b", STYP_TEXT, 0x10, {3, 4}}});
  std::list<AddrRange> between{{0x2, 0xF}};
  coff2hex hex;
  // A range that lies wholly in the gap between two sections selects nothing, so transform fails.
  EXPECT_EQ(hex.transform(gap, between), nullptr);

  // No program memory at all: an empty result without ranges, none with.
  Coff data = makeObject("p.o", 14, {{".idata", STYP_DATA, 0x0, {1, 2}}, {".c", STYP_TEXT, 0, {}}});
  std::list<AddrRange> none, any{{0x0, 0xFFFF}};
  coff2hex empty, filtered;
  // Without ranges, an object with no code is not an error.
  ASSERT_EQ(empty.transform(data, none), &empty);
  EXPECT_TRUE(empty.cRanges.empty());
  EXPECT_EQ(filtered.transform(data, any), nullptr);
}

TEST(Coff2Hex, SectionBeyondTheByteAddressRangeIsRefused) {
  // Word address 0x80000000 is byte address 0x100000000: it cannot be written.
  Coff coff = makeObject("p.o", 16, {{".code", STYP_TEXT, 0x80000000u, {1, 2}}});
  std::list<AddrRange> none;
  coff2hex hex;
  // The whole conversion is refused; nothing is clipped.
  EXPECT_EQ(hex.transform(coff, none), nullptr);
}

}  // namespace
