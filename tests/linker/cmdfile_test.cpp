// Command-file reading through a client that records every call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/linker/recording_client.h"
#include "tests/support/cli.h"

namespace {

using linkertest::parseCommandFile;
using Calls = std::vector<std::string>;

// "%F" in an expected text stands for the command file's path.
std::string expand(std::string text, const std::string& path) {
  // Every "%F" is replaced. For example, "in '%F:1'" becomes "in '<path>:1'", where the path is
  // what dir.file gives.
  for (std::size_t at; (at = text.find("%F")) != std::string::npos;) text.replace(at, 2, path);
  return text;
}

// The calls are the texts recorded by the client for each accepted call, in order.
struct Case {
  const char* contents;
  Calls calls;
  const char* error;  // the "Error - " text, empty when the file is accepted
};

// Each case overwrites the same t.lkr, so every case reports the same path. A case must end with
// status 1 exactly when it expects an error text, and with 0 otherwise.
void runCases(const std::vector<Case>& cases) {
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    dir.write("t.lkr", c.contents);
    std::string path = dir.file("t.lkr");
    auto result = parseCommandFile(path);
    EXPECT_EQ(result.calls, c.calls) << c.contents;
    EXPECT_EQ(result.error, expand(c.error, path)) << c.contents;
    EXPECT_EQ(result.status, *c.error ? 1 : 0) << c.contents;
  }
}

TEST(CommandFile, LinesWordsAndTokens) {
  runCases({
      {"", {}, ""},
      {"// only a comment\n\n   \n", {}, ""},
      {"FILES a.o // b.o\n", {"object a.o"}, ""},
      {"FILES \"a//b.o\"\n", {}, "Illegal <filename> for FILES in '%F:1'"},
      {"FILES \"my file.o\" X.LiB\r\nFILES c.o\r\n", {"object my file.o", "library X.LiB", "object c.o"}, ""},
      {"LIBPATH a;b FILES c.o\n", {"libpath a", "libpath b", "object c.o"}, ""},
      {"LIBPATH a; LKRPATH k\n", {"libpath a"}, ""},
      {"LIBPATH a b\n", {"libpath a"}, "Unrecognized input in '%F:1': b"},
      {"LIBPATH a;;b\n", {"libpath a"}, "Illegal <libpath> for LIBPATH in '%F:1'"},
      {"LIBPATH\n", {}, "Illegal <libpath> for LIBPATH in '%F:1'"},
      {"LKRPATH ;a\n", {}, "Illegal <lkrpath> for LKRPATH in '%F:1'"},
      {"FILES\n", {}, "Illegal <filename> for FILES in '%F:1'"},
      {"FILES // x.o\n", {}, "Illegal <filename> for FILES in '%F:1'"},
      {"FILES a.o x.c\n", {"object a.o"}, "Illegal <filename> for FILES in '%F:1'"},
      {"FILES \"a.o\n", {}, "Illegal <filename> for FILES in '%F:1'"},
      {"\n// two\n\nfiles a.o\n", {}, "Unrecognized input in '%F:4': files"},
      {"INCLUDE x.txt\n", {}, "Illegal <filename> for INCLUDE in '%F:1'"},
      {"INCLUDE\n", {}, "Illegal <filename> for INCLUDE in '%F:1'"},
  });
}

// Attributes may come in any order, and NAME keeps everything after the first '='. START=010 is
// read as ten, shown as "a" in hex. A hex FILL keeps its text, with the prefix lower-cased, padded
// to four digits (0XFF becomes 0x00FF) or, past four digits, to eight (0x12345 becomes
// 0x00012345). A decimal FILL such as 255 stays as written.
TEST(CommandFile, MemoryDirectives) {
  runCases({
      {"CODEPAGE NAME=page START=0 END=0x7FFF PROTECTED FILL=0xFF\n",
       {"codepage page 0-7fff rom protected fill=0x00FF"}, ""},
      {"DATABANK END=0xff START=0X80 NAME=gpr0\n", {"databank gpr0 80-ff ram"}, ""},
      {"SHAREBANK NAME=a=b START=010 END=010\n", {"sharebank a=b a-a ram"}, ""},
      {"ACCESSBANK PROTECTED NAME=acc START=0 END=0x5F\n", {"accessbank acc 0-5f ram protected"}, ""},
      {"CODEPAGE NAME=p START=0 END=1 FILL=0x12345\n", {"codepage p 0-1 rom fill=0x00012345"}, ""},
      {"CODEPAGE NAME=p START=0 END=1 FILL=0x1234\n", {"codepage p 0-1 rom fill=0x1234"}, ""},
      {"CODEPAGE NAME=p START=0 END=1 FILL=0XFF\n", {"codepage p 0-1 rom fill=0x00FF"}, ""},
      {"CODEPAGE NAME=p START=0 END=1 FILL=255\n", {"codepage p 0-1 rom fill=255"}, ""},
  });
}

// Each line is refused whole: spaces around '=', lower-case keys, empty values, repeated keys or
// flags, a missing END, unknown keys and another directive's name. Every number must be read to
// its last character, and 4294967296 (2^32) does not fit in 32 bits.
TEST(CommandFile, BadMemoryAttributes) {
  const char* bad[] = {
      "CODEPAGE NAME = p START=0 END=1",
      "CODEPAGE name=p START=0 END=1",
      "CODEPAGE NAME= START=0 END=1",
      "CODEPAGE NAME=p NAME=q START=0 END=1",
      "CODEPAGE NAME=p START=0",
      "CODEPAGE NAME=p START=0 END=1 PROTECTED PROTECTED",
      "CODEPAGE NAME=p START=0 END=1 FILL=1 FILL=2",
      "CODEPAGE NAME=p START=0 END=1 SIZE=4",
      "CODEPAGE NAME=p START=0 END=1 DATABANK",
      // Numbers that are not numbers are refused, not read as far as they go.
      "CODEPAGE NAME=p START=12K END=0x100",
      "CODEPAGE NAME=p START=abc END=0x100",
      "CODEPAGE NAME=p START=0 END=0x1G",
      "CODEPAGE NAME=p START=0x END=0x100",
      "CODEPAGE NAME=p START=0 END=4294967296",
  };
  for (const char* line : bad) runCases({{line, {}, "Invalid attributes for CODEPAGE in '%F:1'"}});
  // FILL is accepted on a CODEPAGE above but refused here on a DATABANK.
  runCases({{"DATABANK NAME=d START=0 END=1 FILL=0xFF", {}, "Invalid attributes for DATABANK in '%F:1'"}});
  runCases({{"SHAREBANK NAME=s START=1", {}, "Invalid attributes for SHAREBANK in '%F:1'"}});
}

// A usage error like any other: status 1, so that the link driver takes it
// for a failed link, not for a linker it could not start.
TEST(CommandFile, MemoryStartAboveEndIsAUsageError) {
  // This text carries no file or line, unlike the syntax errors, and nothing reaches the client.
  testsupport::TempDir dir;
  dir.write("t.lkr", "CODEPAGE NAME=low START=0x101 END=0x100\n");
  auto result = parseCommandFile(dir.file("t.lkr"));
  EXPECT_EQ(result.error, "region 'low' starting location > ending location");
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.calls.empty());
}

// SECTION needs NAME and at least one of ROM or RAM, and an absent one is recorded as empty. STACK
// needs SIZE, and RAM is optional. HEAP takes only MINSIZE. Hex values are recorded in decimal, so
// 0x40 becomes 64.
TEST(CommandFile, SectionStackAndHeap) {
  runCases({
      {"SECTION NAME=.code ROM=page\n", {"section .code rom=page ram="}, ""},
      {"SECTION RAM=gpr NAME=a=b\n", {"section a=b rom= ram=gpr"}, ""},
      {"SECTION NAME=x ROM=p RAM=g\n", {"section x rom=p ram=g"}, ""},
      {"STACK SIZE=0x40 RAM=gpr3\n", {"stack 64 ram=gpr3"}, ""},
      {"STACK SIZE=100\n", {"stack 100 ram="}, ""},
      {"HEAP MINSIZE=0x40\n", {"heap 64"}, ""},
      {"HEAP MINSIZE=1x10\n", {"heap 16"}, ""},
  });
  struct Bad {
    const char* line;
    const char* directive;
  } bad[] = {
      {"SECTION NAME=x", "SECTION"},
      {"SECTION ROM=p RAM=g", "SECTION"},
      {"SECTION NAME = x ROM=p", "SECTION"},
      {"SECTION name=x ROM=p", "SECTION"},
      {"SECTION NAME= ROM=p", "SECTION"},
      {"SECTION =abc NAME=x ROM=p", "SECTION"},
      {"SECTION NAME=x ROM=p ROM=p", "SECTION"},
      {"SECTION", "SECTION"},
      {"STACK RAM=gpr", "STACK"},
      {"STACK SIZE=abc", "STACK"},
      {"STACK SIZE=12K", "STACK"},
      {"STACK", "STACK"},
      {"HEAP SIZE=0x40", "HEAP"},
      {"HEAP MINSIZE=0x40 MINSIZE=0x40", "HEAP"},
      {"HEAP", "HEAP"},
  };
  // The temporary string lasts until runCases returns, so the c_str pointer stays valid for the
  // whole call.
  for (const auto& b : bad)
    runCases({{b.line, {}, (std::string("Invalid attributes for ") + b.directive + " in '%F:1'").c_str()}});
}

TEST(CommandFile, RefusalTextIsPassedOnUnchanged) {
  testsupport::TempDir dir;
  dir.write("t.lkr", "FILES a.o\nSTACK SIZE=4\nFILES b.o\n");
  // The stack call is recorded and then refused. Its refusal text becomes the error unchanged,
  // with no location added, and reading stops before FILES b.o.
  auto result = parseCommandFile(dir.file("t.lkr"), "stack");
  EXPECT_EQ(result.calls, (Calls{"object a.o", "stack 4 ram="}));
  EXPECT_EQ(result.error, "refused");
  EXPECT_EQ(result.status, 1);
}

TEST(CommandFile, LineLengthLimit) {
  testsupport::TempDir dir;
  // 6 + 1013 + 2 = 1021 characters, and the two trailing spaces bring the line to 1023, exactly
  // the limit. The second file puts three spaces after it, which makes 1024.
  std::string fits = "FILES " + std::string(1013, 'a') + ".o";  // 1021 characters
  dir.write("t.lkr", fits + "  \nFILES b.o\n");
  EXPECT_EQ(parseCommandFile(dir.file("t.lkr")).calls,
            (Calls{"object " + std::string(1013, 'a') + ".o", "object b.o"}));
  // A longer line is reported, where it used to end the file unnoticed.
  dir.write("t.lkr", "FILES a.o\n" + fits + "   \nFILES b.o\n");
  auto result = parseCommandFile(dir.file("t.lkr"));
  EXPECT_EQ(result.calls, (Calls{"object a.o"}));
  EXPECT_EQ(result.error, "Line longer than 1023 characters in '" + dir.file("t.lkr") + ":2'");
  EXPECT_EQ(result.status, 1);
}

TEST(CommandFile, IncludesReadAtOnceWithTheirOwnLineNumbers) {
  testsupport::TempDir dir;
  dir.write("inner.lkr", "FILES b.o\n\nBAD\n");
  dir.write("t.lkr", "FILES a.o\nINCLUDE " + dir.file("inner.lkr") + " \nFILES c.o\n");
  auto result = parseCommandFile(dir.file("t.lkr"));
  EXPECT_EQ(result.calls, (Calls{"object a.o", "object b.o"}));
  EXPECT_EQ(result.error, "Unrecognized input in '" + dir.file("inner.lkr") + ":3': BAD");

  dir.write("inner.lkr", "FILES b.o\n");
  dir.write("t.lkr", "FILES a.o\nINCLUDE " + dir.file("inner.lkr") + "\nOOPS\n");
  EXPECT_EQ(parseCommandFile(dir.file("t.lkr")).error,
            "Unrecognized input in '" + dir.file("t.lkr") + ":3': OOPS");
}

TEST(CommandFile, RepeatedAndMissingFiles) {
  testsupport::TempDir dir;
  // The file includes itself. FILES a.o is recorded before the second inclusion is refused.
  dir.write("t.lkr", "FILES a.o\nINCLUDE " + dir.file("t.lkr") + "\n");
  auto result = parseCommandFile(dir.file("t.lkr"));
  EXPECT_EQ(result.calls, (Calls{"object a.o"}));
  EXPECT_EQ(result.error, "Multliple inclusion of linker command file '" + dir.file("t.lkr") + "' ");

  result = parseCommandFile(dir.file("none.lkr"));
  EXPECT_EQ(result.error, "Could not find linker command file '" + dir.file("none.lkr") + "'.");
  EXPECT_EQ(result.status, 1);
}

}  // namespace
