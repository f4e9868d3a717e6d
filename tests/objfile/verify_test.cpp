#include <gtest/gtest.h>

#include <memory>

#include "tests/objfile/helpers.h"

using namespace objtest;

namespace {

std::string verified(const Coff& c, bool expected) {
  CaptureStdout out;
  EXPECT_EQ(c.verify(), expected);
  return out.text();
}

// One object that fails every test, so the order of the messages shows.
TEST(Verify, EveryTestInOrder) {
  Coff c;
  c.cFileName = "v.o";
  c.cStrings[4] = "abc";
  addSection(c, ".a", STYP_TEXT, "xx");
  addSection(c, ".b", STYP_DATA, "y");
  scnhdr stray{};
  stray._s_offset = 99;
  c.cScnHdr["zz"] = stray;  // sorts third; has no number

  addSymbol(c, symbol("bad", 0, 3, 0, C_EXT, 0));                 // 0: no section 3
  addSymbol(c, stringSymbol(5, 1, C_EXT, 1));                     // 1: offset inside "abc"
  c.cSymbols[1].n_type = DT_FCN << 4;
  syment fcn{};
  fcn.aux.x_fcn.x_tagndx = 6;  // N: one past the end
  fcn.aux.x_fcn.x_endndx = 7;  // also read as n_scnum 7 were it a symbol
  addSymbol(c, fcn, AUX_FCN);                                     // 2
  syment calls{};
  calls.aux.x_fcn_calls.x_calleendx = 0xFFFFFFFFu;
  addSymbol(c, calls, AUX_FCN_CALLS);                             // 3: a call through a pointer
  addSymbol(c, symbol("t", 0, -3, T_STRUCT, C_STRTAG, 1));        // 4
  syment tag{};
  tag.aux.x_tag.x_endndx = 6;
  addSymbol(c, tag, AUX_TAG);                                     // 5

  c.cRelocs[".a"] = {reloc{0, 6, 0, RELOCT_CALL}, reloc{0, 5, 0, RELOCT_CALL}};
  c.cRelocs[".b"] = {};
  c.cLineNums[".b"] = {coff_lineno{0, 1, 0, 1, 1}, coff_lineno{6, 2, 0, 0, 6}};

  const std::string expected =
      "Error - Coff file 'v.o' symbol[0] has an invalid n_scnum.\n"
      "Error - Coff file 'v.o' symbol[4] has an invalid n_scnum.\n"
      "Error - Coff file 'v.o' symbol[1] has an invalid n_offset.\n"
      "Error - Coff file 'v.o' section[2] has an invalid s_offset.\n"
      "Error - Coff file 'v.o', section '.a' reloc[0] has an invalid r_symndx.\n"
      "Error - Coff file 'v.o' symbol[2] has an invalid index.\n"
      "Error - Coff file 'v.o' symbol[5] has an invalid index.\n"
      "Error - Coff file 'v.o', section '.b' line[1] has an invalid l_srcndx.\n"
      "Error - Coff file 'v.o', section '.b' line[1] has an invalid l_fcnndx.\n"
      "Error - Coff file 'v.o', cScnHdr.size() != cScnNum.size() . \n";
  int errors = Error::errors();
  EXPECT_EQ(verified(c, false), expected);
  EXPECT_EQ(Error::errors(), errors + 10);
  EXPECT_EQ(verified(c, false), expected);  // changes nothing: the same again
}

TEST(Verify, SoundObjectsPass) {
  EXPECT_EQ(verified(richModel(), true), "");

  Coff bare;
  addSection(bare, ".a", STYP_TEXT, "");
  bare.cRelocs[".a"];  // an empty list, as after a layout
  addSymbol(bare, symbol("x", 0, N_DEBUG, 0, C_FILE, 0));
  addSymbol(bare, symbol("y", 0, N_ABS, 0, C_EXT, 0));
  addSymbol(bare, symbol("z", 0, N_UNDEF, 0, C_EXT, 0));
  bare.cLineNums[".a"] = {coff_lineno{2, 1, 0, 0, 2}};  // N - 1 passes
  EXPECT_EQ(verified(bare, true), "");
}

TEST(Verify, EmptySymbolTableWithRelocations) {
  Coff c;
  c.cFileName = "e.o";
  addSection(c, ".a", STYP_TEXT, "xx");
  addSection(c, ".b", STYP_TEXT, "xx");
  c.cRelocs[".a"] = {reloc{0, 0, 0, RELOCT_CALL}};
  c.cRelocs[".b"] = {reloc{0, 9, 0, RELOCT_CALL}};
  c.cLineNums[".a"] = {coff_lineno{5, 1, 0, 1, 5}};
  EXPECT_EQ(verified(c, false),
            "Error - Coff file 'e.o' has relocation entries but an empty symbol table.\n"
            "Error - Coff file 'e.o' has relocation entries but an empty symbol table.\n");
}

// A name field whose first byte is zero, the rest not, reads as the empty
// name, which cannot key a section: the object is refused, the file named.
TEST(Verify, SectionWithEmptyName) {
  Coff c;
  addSection(c, ".a", STYP_TEXT, "xx");
  addSection(c, ".b", STYP_TEXT, "yy");
  std::memcpy(c.cScnHdr[".b"]._s_name, "\0bc", 4);
  std::unique_ptr<Coff> read(readBytes(layOut(c), "n.o"));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->cScnNum.at(2), "");
  EXPECT_EQ(verified(*read, false), "Error - Coff file 'n.o' section number 2 has an empty name.\n");
}

}  // namespace
