/*
 * Tests how names are stored in and read from section headers, symbols and aux file entries. Names
 * of up to eight characters sit inline in the record, and longer ones are a zero word plus an
 * offset into the string table. A name that cannot be resolved or stored ends the program with
 * status 255, after printing the error and the error count.
 */
#include <gtest/gtest.h>

#include "tests/objfile/helpers.h"

using namespace objtest;
using ::testing::ExitedWithCode;

namespace {

// Wraps offset and text pairs in a StringTable so tests can pass braced lists.
StringTable table(std::initializer_list<std::pair<const int32_t, std::string>> entries) {
  return StringTable(entries);
}

TEST(Names, EightCharactersStayInlineWithoutTerminator) {
  syment s{};
  Coff::setName(s, {}, "_stksize");
  EXPECT_EQ(std::string(s._n_name, 8), "_stksize");
  EXPECT_FALSE(Coff::needsString(s));
  EXPECT_EQ(Coff::getName(s, {}), "_stksize");
}

TEST(Names, LongNamesReferToTheLowestEqualString) {
  // Offset 25 holds the exact string, 14 a longer one ending in it, and 35 a duplicate, so the
  // expected 25 shows that only a whole equal entry matches and that the lowest such offset wins.
  StringTable strings = table({{4, "section_a"}, {14, "xsection_b"}, {25, "section_b"},
                               {35, "section_b"}});
  scnhdr h{};
  Coff::setName(h, strings, "section_b");
  EXPECT_TRUE(Coff::needsString(h));
  // A zero first word marks the name as a string table reference.
  EXPECT_EQ(h._s_zeroes, 0u);
  EXPECT_EQ(h._s_offset, 25u);  // not the tail of "xsection_b", not the later copy
  EXPECT_EQ(Coff::getName(h, strings), "section_b");

  // Storing an inline name clears the offset bytes.
  Coff::setName(h, strings, ".text");
  EXPECT_EQ(bytesOf(h).substr(0, 8), std::string(".text\0\0\0", 8));
}

TEST(Names, InlineNameEndsAtFirstZeroByte) {
  syment s{};
  // The inline name is cut at its first zero byte even though nonzero bytes follow it.
  std::memcpy(s._n_name, "ab\0cdefg", 8);
  EXPECT_EQ(Coff::getName(s, {}), "ab");
  std::memcpy(s._n_name, "\0bcdefgh", 8);  // offset bytes not all zero: inline and empty
  EXPECT_EQ(Coff::getName(s, {}), "");
}

TEST(Names, AuxFileNameComesFromTheTable) {
  aux_file a{};
  a.x_offset = 4;
  EXPECT_EQ(Coff::getName(a, table({{4, "main.c"}})), "main.c");
}

// Every failure to resolve or store a name stops the program with status 255.
TEST(NamesDeathTest, UnresolvableNamesStopTheProgram) {
  // Offsets 6 and 9 both fall inside "longsection", which starts at 4, so neither is the start of
  // an entry.
  StringTable strings = table({{4, "longsection"}, {16, "other"}});
  scnhdr inMiddle{};
  inMiddle._s_offset = 6;
  syment atZero{};
  Coff::setName(atZero, strings, "");  // eight zero bytes: a reference to offset 0
  aux_file file{};
  file.x_offset = 9;

  // stdoutToStderr runs first in the child so the message, printed to standard output, reaches the
  // stream EXPECT_EXIT matches against.
  EXPECT_EXIT((stdoutToStderr(), Coff::getName(inMiddle, strings)), ExitedWithCode(255),
              literal("Error - Unable to find section name in string table.\nErrors    : 1\n\n"));
  EXPECT_EXIT((stdoutToStderr(), Coff::getName(atZero, strings)), ExitedWithCode(255),
              literal("Error - Unable to find symbol name in string table."));
  EXPECT_EXIT((stdoutToStderr(), Coff::getName(file, strings)), ExitedWithCode(255),
              literal("Error - Unable to find aux_file name in string table."));
  // Storing a long name that no table entry equals also stops the program.
  EXPECT_EXIT((stdoutToStderr(), Coff::setName(inMiddle, strings, "ninechars")),
              ExitedWithCode(255),
              literal("Error - Could not find section name 'ninechars' in string table."));
  EXPECT_EXIT((stdoutToStderr(), Coff::setName(atZero, strings, "tail_of_longsection_x")),
              ExitedWithCode(255),
              literal("Could not find symbol name 'tail_of_longsection_x' in string table."));
}

// With quiet output on, the failure prints nothing, as the "^$" pattern requires, yet the status
// is still 255.
TEST(NamesDeathTest, QuietFailurePrintsNothingAndStillStops) {
  EXPECT_EXIT(
      {
        stdoutToStderr();
        Error::quiet(true);
        scnhdr h{};
        Coff::setName(h, {}, "section_x");
      },
      ExitedWithCode(255), "^$");
}

}  // namespace
