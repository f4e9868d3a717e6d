// Links by the linker program that end in placement or in the overlay
// analysis: the files they leave, and overlaid activation records.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/objbuilder.h"
#include "tests/linker/recording_client.h"
#include "tests/support/cli.h"

namespace {

const char* const memories =
    "CODEPAGE NAME=page START=0 END=0xFF\n"
    "DATABANK NAME=gpr START=0x20 END=0x2F\n"
    "FILES a.o\n";

struct Outcome {
  int status;
  std::string errors;  // the "Error - " lines
};

Outcome link(const testsupport::TempDir& dir, const std::string& objectText) {
  testsupport::writeObject(dir.file("a.o"), "proc 0x844F\n" + objectText);
  dir.write("t.lkr", memories);
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  auto r = testsupport::runTool("_bandor", {"t.lkr", "/m", "a.map", "/o", "a.out"}, options);
  std::string errors;
  for (std::size_t at = r.out.find("Error - "); at != std::string::npos;
       at = r.out.find("Error - ", at + 1))
    errors += r.out.substr(at, r.out.find('\n', at) + 1 - at);
  return {r.status, errors};
}

TEST(LinkProgram, FailedPlacementLeavesThePartialMap) {
  linkertest::fixedClock();
  testsupport::TempDir dir;
  Outcome r = link(dir, "section .abs udata 4 abs=0x28\nsection .big udata 0x20\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.errors,
            "Error - section '.big' can not fit the section. Section '.big' length=0x00000020\n");
  EXPECT_FALSE(dir.exists("a.out"));
  // The absolute section and ".cinit" were placed before the failure.
  EXPECT_EQ(dir.read("a.map"),
            std::string(linkertest::errorMapHeading) +
                "CODEPAGES:\n"
                "    Memory      Start        End              Section    Address Size(Bytes)\n"
                " ---------  ---------  ---------            ---------  ---------  ---------\n"
                "      page     0x0000     0x00ff               .cinit     0x0000     0x0002\n"
                "\n"
                "\n"
                "SHAREBANKS:\n"
                "\n"
                "DATABANKS:\n"
                "    Memory      Start        End              Section    Address Size(Bytes)\n"
                " ---------  ---------  ---------            ---------  ---------  ---------\n"
                "       gpr     0x0020     0x002f                 .abs     0x0028     0x0004\n"
                "\n"
                "\n"
                "ACCESSBANKS:\n"
                "\n");
}

TEST(LinkProgram, OverlayAnalysisEndsTheLinkWithStatusOne) {
  struct Case {
    const char* title;
    const char* symbols;  // sections: .code (1), activation records .r1 (2), .r2 (3)
    const char* errors;
  } cases[] = {
      {"no main", "symbol f ext .code fcn actscn=2\n",
       "Error - unable to resolve symbol 'main'\n"},
      {"recursion", "symbol main ext .code fcn actscn=2 calls=f\n"
                    "symbol f static .code fcn actscn=3 calls=main\n",
       "Error - Recursion not supported for functions with locals of \"overlay\" storage class: "
       "main\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    testsupport::TempDir dir;
    Outcome r = link(dir, std::string("section .code code 4\nsection .r1 actrec 2\n"
                                  "section .r2 actrec 2\n") + c.symbols);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errors, c.errors);
    // The link ends before placement: no map of any kind, no output.
    EXPECT_FALSE(dir.exists("a.map"));
    EXPECT_FALSE(dir.exists("a.out"));
  }
}

testsupport::CliResult runLinker(const testsupport::TempDir& dir, const std::vector<std::string>& args) {
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  return testsupport::runTool("_bandor", args, options);
}

// Quiet mode keeps back the banner and the totals; every kind of error
// still shows, once, and the status is 1 for all of them.
TEST(LinkProgram, QuietModeShowsEveryError) {
  struct Case {
    const char* title;
    const char* object;     // a.o, when given
    const char* cmdFile;    // t.lkr
    std::vector<std::string> args;
    const char* shown;
  } cases[] = {
      {"command line", nullptr, memories, {"t.lkr", "x.c"}, "Error - unrecognized input: x.c\n"},
      {"command file", nullptr, "CODEPAGE NAME=low START=0x101 END=0x100\n", {"t.lkr"},
       "Error - region 'low' starting location > ending location\n"},
      {"missing input", nullptr, memories, {"t.lkr"}, "Error - could not find file 'a.o'.\n"},
      {"unresolved symbol", "section .code code 4\nsymbol far ext undef\n", memories, {"t.lkr"},
       "Error - could not find definition of symbol 'far' in file './a.o'.\n"},
      {"placement", "section .big udata 0x20\nsection .more udata 0x20\n", memories, {"t.lkr"},
       "Error - section '.more' can not fit the section. Section '.more' length=0x00000020\n"},
      {"overlay analysis", "section .code code 4\nsection .r1 actrec 2\nsymbol f ext .code fcn actscn=2\n",
       memories, {"t.lkr"}, "Error - unable to resolve symbol 'main'\n"},
      {"output file", "section .code code 4\n", memories, {"t.lkr", "/o", "none/a.out"},
       "Error - Could not open Coff file 'none/a.out' for writing.\n"},
      // The map is written first after placement, and fails the link there.
      {"map file", "section .code code 4\n", memories, {"t.lkr", "/m", "none/a.map"},
       "Error - Could not open map file 'none/a.map' for writing.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    testsupport::TempDir dir;
    if (c.object) testsupport::writeObject(dir.file("a.o"), std::string("proc 0x844F\n") + c.object);
    dir.write("t.lkr", c.cmdFile);
    std::vector<std::string> args = c.args;
    args.push_back("/q");
    auto r = runLinker(dir, args);
    EXPECT_EQ(r.out, c.shown);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(dir.exists("a.out"));
  }
}

// A failed link leaves no output of an earlier good link under the names
// it was given: the object goes, and the map unless this link wrote its
// partial map. Inputs, and files that are not what the linker writes, stay.
TEST(LinkProgram, FailedLinkRemovesOlderOutputs) {
  testsupport::TempDir dir;
  testsupport::writeObject(dir.file("a.o"), "proc 0x844F\nsection .code code 4\n");
  dir.write("t.lkr", memories);
  dir.write("bad.lkr", "CODEPAGE NAME=low START=0x101 END=0x100\n");
  auto good = [&] {
    auto r = runLinker(dir, {"t.lkr", "/m", "a.map", "/o", "a.out", "/q"});
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_TRUE(dir.exists("a.out"));
    ASSERT_TRUE(dir.exists("a.map"));
  };

  // Failing before placement: no map of this link, so neither file stays.
  good();
  EXPECT_EQ(runLinker(dir, {"t.lkr", "b.o", "/m", "a.map", "/o", "a.out", "/q"}).status, 1);
  EXPECT_FALSE(dir.exists("a.out"));
  EXPECT_FALSE(dir.exists("a.map"));

  // Failing in the command file, before the parser reaches /o and /m.
  good();
  EXPECT_EQ(runLinker(dir, {"bad.lkr", "/m", "a.map", "/o", "a.out", "/q"}).status, 1);
  EXPECT_FALSE(dir.exists("a.out"));
  EXPECT_FALSE(dir.exists("a.map"));

  // Failing in placement: the partial map is this link's and stays.
  good();
  testsupport::writeObject(dir.file("b.o"), "proc 0x844F\nsection .big udata 0x20\n");
  EXPECT_EQ(runLinker(dir, {"t.lkr", "b.o", "/m", "a.map", "/o", "a.out", "/q"}).status, 1);
  EXPECT_FALSE(dir.exists("a.out"));
  EXPECT_NE(dir.read("a.map").find("only a partial map file"), std::string::npos);

  // An output named like an input is refused and the input kept; a file of
  // the output's name that the linker did not write is kept too.
  auto r = runLinker(dir, {"t.lkr", "/o", "a.o", "/q"});
  EXPECT_EQ(r.out, "Error - output file 'a.o' would overwrite the input file './a.o'.\n");
  EXPECT_TRUE(dir.exists("a.o"));
  dir.write("notes.txt", "mine\n");
  EXPECT_EQ(runLinker(dir, {"t.lkr", "b.o", "/o", "notes.txt", "/m", "notes.txt", "/q"}).status, 1);
  EXPECT_EQ(dir.read("notes.txt"), "mine\n");

  // An output name that is a pipe is not looked into (opening it would
  // wait for a writer) and stays.
  ASSERT_EQ(mkfifo(dir.file("pipe.out").c_str(), 0600), 0);
  EXPECT_EQ(runLinker(dir, {"t.lkr", "b.o", "/o", "pipe.out", "/m", "pipe.out", "/q"}).status, 1);
  EXPECT_TRUE(dir.exists("pipe.out"));
}

TEST(LinkProgram, OverlaidRecordsLink) {
  // f and g are never active together: their records share 0x20.
  testsupport::TempDir dir;
  Outcome r = link(dir,
               "section .code code 6\nsection .r_f actrec 2\nsection .r_g actrec 2\n"
               "section .r_main actrec 1\n"
               "symbol main ext .code fcn actscn=4 calls=f,g\n"
               "symbol f static .code fcn actscn=2\nsymbol g static .code fcn actscn=3\n");
  EXPECT_EQ(r.status, 0) << r.errors;
  std::string map = dir.read("a.map");
  for (const char* row : {"                     .r_f     actrec   0x000020       data   0x000002\n",
                          "                     .r_g     actrec   0x000020       data   0x000002\n",
                          "                  .r_main     actrec   0x000022       data   0x000001\n"})
    EXPECT_NE(map.find(row), std::string::npos) << row << map;
}

}  // namespace
