/*
 * Checks that a Coff value starts empty, and that copying and assignment carry every header and
 * table across as separate storage. Changing a copy leaves its source alone, and a copy outlives
 * its source. Assignment, including to itself, replaces all earlier contents.
 */
#include <gtest/gtest.h>

#include "tests/objfile/helpers.h"

using namespace objtest;

namespace {

// Builds a small object by hand: a long section name in the string table, two sections, one
// relocation and one line number on .code, and a function symbol followed by two aux slots, so
// every map and the aux-kind list have something to copy.
Coff sample() {
  Coff c;
  c.cFileName = "a.o";
  c.cFileHdr.f_nscns = 7;  // stale layout fields are copied as they stand
  c.cOptHdr.proc_type = 0x4520;
  addString(c, "long_section_name");
  addSection(c, "long_section_name", STYP_DATA, "abc");
  addSection(c, ".code", STYP_TEXT, "\x01\x02");
  c.cRelocs[".code"].push_back(reloc{0, 0, 0, RELOCT_CALL});
  c.cLineNums[".code"].push_back(coff_lineno{0, 3, 0, 0, 0});
  addSymbol(c, symbol("f", 1, 2, DT_FCN << 4, C_EXT, 2));
  addSymbol(c, auxSlot(), AUX_FCN);
  addSymbol(c, auxSlot(), AUX_FCN_CALLS);
  return c;
}

TEST(Model, DefaultIsEmpty) {
  Coff c;
  EXPECT_EQ(c.cFileName, "");
  EXPECT_TRUE(c.cScnNum.empty() && c.cScnHdr.empty() && c.cRawData.empty());
  EXPECT_TRUE(c.cSymbols.empty() && c.cAuxKinds.empty() && c.cStrings.empty());
}

TEST(Model, CopyIsIndependent) {
  auto source = std::make_unique<Coff>(sample());
  Coff copy(*source);
  copy.cRawData[".code"].bytes()[0] = 0x7F;
  copy.cSymbols[0].n_value = 99;
  copy.cStrings[4] = "changed";
  EXPECT_EQ(source->cRawData[".code"].bytes()[0], 0x01);
  // Unary plus gives a plain promoted integer value instead of a reference to the record field.
  EXPECT_EQ(+source->cSymbols[0].n_value, 1u);
  EXPECT_EQ(source->cStrings[4], "long_section_name");
  EXPECT_EQ(+copy.cFileHdr.f_nscns, 7);
  EXPECT_EQ(+copy.cOptHdr.proc_type, 0x4520u);
  // The leading 0 is the kind stored for the primary symbol; each aux slot keeps the kind it was
  // added with.
  EXPECT_EQ(copy.cAuxKinds, (std::vector<int>{0, AUX_FCN, AUX_FCN_CALLS}));
  // Destroying the source shows that the copy's section bytes and relocation lists do not live in
  // the source's storage.
  source.reset();
  EXPECT_EQ(copy.cRawData["long_section_name"].size(), 3u);
  EXPECT_EQ(copy.cRelocs[".code"].size(), 1u);
}

TEST(Model, AssignmentReplacesEverything) {
  Coff big = sample();
  Coff small;
  small.cFileName = "s.o";
  addSection(small, ".x", STYP_BSS, "");
  big = small;
  EXPECT_EQ(big.cFileName, "s.o");
  EXPECT_EQ(big.cScnNum.size(), 1u);
  EXPECT_EQ(big.cScnHdr.count("long_section_name"), 0u);
  EXPECT_TRUE(big.cRelocs.empty() && big.cLineNums.empty());
  EXPECT_TRUE(big.cSymbols.empty() && big.cStrings.empty());

  // Assigning an object to itself through a reference must leave its contents intact.
  Coff& self = big;
  big = self;
  EXPECT_EQ(big.cFileName, "s.o");
  EXPECT_EQ(big.cScnNum.at(1), ".x");
}

}  // namespace
