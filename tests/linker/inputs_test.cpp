// Reading the inputs and checking them: files, processors, section
// attributes, SECTION directives; and the linker's dump.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "linker/linker.h"
#include "objfile/archive.h"
#include "objfile/version.h"
#include "tests/support/objbuilder.h"
#include "tests/support/cli.h"

namespace {

using testsupport::writeObject;

// Every command file below starts with these two memories, a program page from 0 to 0x7FFF and a
// data bank from 0x100 to 0x1FF, so a link that passes the input checks has room to place its
// sections.
const char* const memories =
    "CODEPAGE NAME=page START=0 END=0x7FFF\n"
    "DATABANK NAME=gpr0 START=0x100 END=0x1FF\n";

// Runs the linker in `dir` on a command file and returns its "Error - " lines.
std::string linkErrors(const testsupport::TempDir& dir, const std::string& cmdFile,
                       std::vector<std::string> args = {}) {
  // Each call rewrites the same t.lkr in the directory, and its name goes in front of the caller's
  // extra arguments, so options such as /o follow the command file.
  dir.write("t.lkr", cmdFile);
  args.insert(args.begin(), "t.lkr");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  // The tool runs with the temporary directory as its working directory, so names in the command
  // file are looked up relative to it.
  auto r = testsupport::runTool("_bandor", args, options);
  std::istringstream lines(r.out);
  std::string line, errors;
  while (std::getline(lines, line))
    if (line.compare(0, 8, "Error - ") == 0) errors += line.substr(8) + "\n";
  // The exit status must agree with the report: 0 when no error line was found and 1 otherwise, so
  // an expected empty string also checks that the link succeeded.
  EXPECT_EQ(r.status, errors.empty() ? 0 : 1) << r.out;
  return errors;
}

// Two objects linked under the memories above, and what the link reports.
struct PairCase {
  // Object descriptions handed to writeObject for a.o and b.o; errors holds the expected error
  // lines joined, empty for a clean link.
  const char* first;
  const char* second;
  const char* errors;
};

void linkPairs(const std::vector<PairCase>& cases) {
  testsupport::TempDir dir;
  // One directory serves all cases, and a.o and b.o are overwritten each time, so every case links
  // only its own two objects.
  for (const auto& c : cases) {
    writeObject(dir.file("a.o"), c.first);
    writeObject(dir.file("b.o"), c.second);
    EXPECT_EQ(linkErrors(dir, std::string(memories) + "FILES a.o b.o\n"), c.errors)
        << c.first << " / " << c.second;
  }
}

// A link that passes the inputs goes on to its end and reports nothing.
const char* const reachedSymbols = "";

// A map or output path collides with an input even when spelled differently: './lib/../a.o' is
// refused as './a.o', and a map file named 'a.out' collides with the default output name when no
// /o is given.
TEST(LinkInputs, OutputsNeverOverwriteInputs) {
  testsupport::TempDir dir;
  ASSERT_EQ(::system(("mkdir -p '" + dir.file("lib") + "'").c_str()), 0);
  writeObject(dir.file("a.o"), "section .s code 2\n");
  Archive library;
  library.cName = dir.file("lib/l.lib");
  library.cObjects.push_back(new Coff(testsupport::buildObject("section .s code 2\n", "m.o")));
  library.makeSymbols();
  ASSERT_TRUE(library.write());
  std::string object = dir.read("a.o"), archive = dir.read("lib/l.lib");
  std::string cmdFile = std::string(memories) + "LIBPATH lib FILES a.o l.lib\n";
  struct Case {
    std::vector<std::string> args;
    const char* errors;
  } cases[] = {
      {{"/o", "a.o"}, "output file 'a.o' would overwrite the input file './a.o'.\n"},
      {{"/m", "./lib/../a.o"}, "map file './lib/../a.o' would overwrite the input file './a.o'.\n"},
      {{"/m", "lib/l.lib"}, "map file 'lib/l.lib' would overwrite the input file 'lib/l.lib'.\n"},
      {{"/o", "out.o", "/m", "./out.o"},
       "map file './out.o' would overwrite the output file 'out.o'.\n"},
      {{"/m", "a.out"}, "map file 'a.out' would overwrite the output file 'a.out'.\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(linkErrors(dir, cmdFile, c.args), c.errors);
    // After every refused run both inputs must match their snapshots byte for byte, and neither
    // out.o nor a.out may exist.
    EXPECT_EQ(dir.read("a.o"), object);
    EXPECT_EQ(dir.read("lib/l.lib"), archive);
    EXPECT_FALSE(dir.exists("out.o") || dir.exists("a.out"));
  }
}

TEST(LinkInputs, FilesAreLocatedBeforeAnyIsRead) {
  testsupport::TempDir dir;
  dir.write("bad.o", "not an object");
  // With no FILES line there is nothing to link. In the next case bad.o holds no object, yet only
  // the missing file is reported, so every file is found before any is parsed.
  EXPECT_EQ(linkErrors(dir, memories), "no input object files specified.\n");
  EXPECT_EQ(linkErrors(dir, std::string(memories) + "FILES bad.o missing.o\n"),
            "could not find file 'missing.o'.\n");
  EXPECT_EQ(linkErrors(dir, std::string(memories) + "FILES sub/a.o\n"),
            "could not find file 'sub/a.o'.\n");
  // The library path serves objects after the current directory.
  ASSERT_EQ(::system(("mkdir -p '" + dir.file("x") + "' '" + dir.file("y") + "'").c_str()), 0);
  // The unsupported processor code stops the link once the file is read, so the error names which
  // copy of a.o was taken: with a.o only in y it is 'y/a.o'; the LIBPATH entries are split at ';'
  // and the trailing '/' is not doubled.
  writeObject(dir.file("y/a.o"), "proc 0x1234\n");
  EXPECT_EQ(linkErrors(dir, std::string(memories) + "LIBPATH x;y/ FILES a.o\n"),
            "Unsupported processor type in file 'y/a.o'\n");
  // Once a.o also exists in the working directory, that copy wins over the library path and is
  // reported as './a.o'.
  writeObject(dir.file("a.o"), "proc 0x1234\n");
  EXPECT_EQ(linkErrors(dir, std::string(memories) + "LIBPATH x;y/ FILES a.o\n"),
            "Unsupported processor type in file './a.o'\n");
}

// An inline section name whose first byte is zero reads as the empty name,
// which placement takes for a free range: the object is refused when it is
// checked, before any section is placed.
TEST(LinkInputs, SectionWithEmptyNameIsRefused) {
  testsupport::TempDir dir;
  Coff object = testsupport::buildObject("section .code code 2\nsection .more code 2\n", "a.o");
  // Only the first four bytes of the stored name are replaced, so its first byte is zero while the
  // rest keeps its old bytes.
  std::memcpy(object.cScnHdr.at(".more")._s_name, "\0ore", 4);
  object.cFileName = dir.file("a.o");
  object.preWrite();
  ASSERT_TRUE(object.write());
  // Sections are numbered from 1 in the message, so '.more', the second, is number 2.
  EXPECT_EQ(linkErrors(dir, std::string(memories) + "FILES a.o\n"),
            "Coff file './a.o' section number 2 has an empty name.\n");
}

// The cases only record the linker's verdicts: 0x8452 marked generic joins device 0x844F in either
// order, while two generic objects of different codes, or a generic 0x6C40 with 0x844F, do not. An
// unknown code is reported against the file that holds it, here b.o.
TEST(LinkInputs, ProcessorCheck) {
  linkPairs({
      {"proc 0x844F", "proc 0x844F", reachedSymbols},
      {"proc 0x844F", "proc 0x8450", "processor types do not agree across all input files.\n"},
      // A family object links with a device of its family, in either order.
      {"proc 0x8452\ngeneric", "proc 0x844F", reachedSymbols},
      {"proc 0x844F", "proc 0x8452\ngeneric", reachedSymbols},
      {"proc 0x8452\ngeneric", "proc 0x7756\ngeneric",
       "processor types do not agree across all input files.\n"},
      {"proc 0x844F", "proc 0x6C40\ngeneric", "processor types do not agree across all input files.\n"},
      {"proc 0x844F", "proc 0x0001", "Unsupported processor type in file './b.o'\n"},
  });
}

// Where two attributes differ at once the earlier check decides the message: idata against udata
// shared access reports a type mismatch, not a share one. Differing sizes alone are accepted, and
// a non-overlay absolute section in two files is refused whichever file carries abs=.
TEST(LinkInputs, SectionAttributeRefusalsInCheckOrder) {
  linkPairs({
      {"section .s code 4", "section .s code 8", reachedSymbols},
      {"section .s none 4", "", "unknown section type for '.s' in file './a.o'.\n"},
      {"section .s code 4", "section .s none 4",
       "section types for '.s' do not match across input files.\n"},
      {"section .s idata 4 overlay", "section .s idata 4 shared",
       "section overlay types for '.s' do not match across input files.\n"},
      {"section .s idata 4 overlay abs=0x100", "section .s idata 4 overlay",
       "section absolute types for '.s' do not match across input files.\n"},
      {"section .s idata 4 overlay abs=0x100", "section .s idata 8 overlay abs=0x200",
       "starting addresses for absolute overlay section '.s' do not match across all input files.\n"},
      {"section .s idata 4", "section .s udata 4 shared access",
       "section types for '.s' do not match across input files.\n"},
      {"section .s idata 4", "section .s idata 4 shared access",
       "section share types for '.s' do not match across input files.\n"},
      {"section .s idata 4", "section .s idata 4 access",
       "section access types for '.s' do not match across input files.\n"},
      {"section .s idata 4", "section .s idata 4 abs=0x100",
       "section '.s' type is non-overlay and absolute but occurs in more than one input file.\n"},
      {"section .s idata 4 abs=0x100", "section .s idata 4",
       "section '.s' type is non-overlay and absolute but occurs in more than one input file.\n"},
  });
}

// A directive is checked against the kind of the section it names, and only a name matching a
// section, case included, is checked at all.
TEST(LinkInputs, SectionDirectivesAgainstSectionKinds) {
  struct Case {
    const char* directive;
    const char* errors;
  } cases[] = {
      {"SECTION NAME=.code ROM=page", reachedSymbols},
      {"SECTION NAME=.CODE ROM=page RAM=gpr0", reachedSymbols},  // no such section
      {"SECTION NAME=.code ROM=page RAM=gpr0",
       "section '.code' contains code and can not have a 'RAM' memory attribute specified in the "
       "linker command file.\n"},
      {"SECTION NAME=.idata ROM=page",
       "section '.idata' contains initialized data and can not have a 'ROM' memory attribute "
       "specified in the linker command file.\n"},
      {"SECTION NAME=.udata ROM=page",
       "section '.udata' contains uninitialized data and can not have a 'ROM' memory attribute "
       "specified in the linker command file.\n"},
      {"SECTION NAME=.rom RAM=gpr0",
       "section '.rom' contains initialized rom data and can not have a 'RAM' memory attribute "
       "specified in the linker command file.\n"},
  };
  testsupport::TempDir dir;
  writeObject(dir.file("a.o"),
              "section .code code 2\nsection .idata idata 2\nsection .udata udata 2\n"
              "section .rom romdata 2\n");
  // Each directive is appended after the FILES line, so one object with all four kinds serves
  // every case.
  for (const auto& c : cases)
    EXPECT_EQ(linkErrors(dir, std::string(memories) + "FILES a.o\n" + c.directive + "\n"), c.errors)
        << c.directive;
  // The directive check passes an activation record; placement refuses it.
  writeObject(dir.file("b.o"), "section .act actrec 2\n");
  EXPECT_EQ(linkErrors(dir, std::string(memories) + "FILES b.o\nSECTION NAME=.act ROM=page RAM=gpr0\n"),
            "unknown section type for section '.act'.\n");
}

// Before any input or run the dump shows the defaults: a minimum heap of 0x20, a stack of size 0
// with no memory, and empty map and output names. The blank lines sit where the next test prints
// object files, section directives and library paths.
TEST(LinkerDump, FreshLinker) {
  Linker linker;
  std::ostringstream os;
  linker.print(os);
  EXPECT_EQ(os.str(),
            "Linker:\n"
            "  cMinHeapSize=0x00000020\n"
            "  cStackDesc=StackDesc:  cSize=0x00000000, cRunMemory=\n"
            "\n"
            "  cMapFile=\n"
            "  cOutputFile=\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "  cStrip=0\n"
            "------- Linker Internals: \n");
}

TEST(LinkerDump, SettingsAndMergedSections) {
  testsupport::TempDir dir;
  writeObject(dir.file("a.o"),
              "section .data idata 0x10\nsection .ovr udata 0x20 overlay\n"
              "section .abs udata 4 overlay abs=0x100\nsection _entry code 2 abs=0x40\n");
  writeObject(dir.file("b.o"),
              "section .ovr udata 0x10 overlay\nsection .data idata 0x20\n"
              "section .abs udata 8 overlay abs=0x100\n");
  Linker linker;
  std::string error;
  ASSERT_TRUE(linker.AddObjectFile(dir.file("a.o"), error));
  ASSERT_TRUE(linker.AddObjectFile(dir.file("b.o"), error));
  ASSERT_TRUE(linker.AddLibPath("lib", error));
  ASSERT_TRUE(linker.AddMapFile("x.map", error));
  ASSERT_TRUE(linker.AddSectionDesc(SectionDesc(".none", "", ""), error));
  // No memories are given, so the run stops at placement on the absolute section '.abs'; its
  // length 8 is the larger of its two overlaid pieces.
  EXPECT_FALSE(linker.run(error));
  EXPECT_EQ(error, "section '.abs' can not fit the absolute section. Section '.abs' start=0x00000100, length=0x00000008");
  std::ostringstream os;
  // After the failed run a.out is filled in as the output, and merged sections are listed by name
  // bytes, '.abs' before '_entry'. '.data' adds its pieces, 0x10 + 0x20 = 48, while the overlays
  // '.ovr' and '.abs' take their largest, 32 and 8. Type reads 1 for code, 2 for idata and 3 for
  // udata; start and size appear only for absolute sections.
  linker.print(os);
  EXPECT_EQ(os.str(),
            "Linker:\n"
            "  cMinHeapSize=0x00000020\n"
            "  cStackDesc=StackDesc:  cSize=0x00000000, cRunMemory=\n"
            "\n"
            "  cMapFile=x.map\n"
            "  cOutputFile=a.out\n"
            "\n"
            "  cObjectFile[0]=" + dir.file("a.o") + "\n"
            "  cObjectFile[1]=" + dir.file("b.o") + "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "\n"
            "  cSectionDesc[0]=\n"
            "   SectionDesc:  cName=.none, cLoadMemory=, cRunMemory=\n"
            "\n"
            "  cLibPath[0]=lib\n"
            "\n"
            "  cStrip=0\n"
            "------- Linker Internals: \n"
            "cScnSize[.abs]=8\ncScnType[.abs]=3\ncScnAbs[.abs]=1\ncScnShare[.abs]=0\n"
            "cScnAccess[.abs]=0\ncScnAbsStart[.abs]=0x00000100\ncScnAbsSize[.abs]=0x00000008\n\n"
            "cScnSize[.data]=48\ncScnType[.data]=2\ncScnAbs[.data]=0\ncScnShare[.data]=0\n"
            "cScnAccess[.data]=0\n\n"
            "cScnSize[.ovr]=32\ncScnType[.ovr]=3\ncScnAbs[.ovr]=0\ncScnShare[.ovr]=0\n"
            "cScnAccess[.ovr]=0\n\n"
            "cScnSize[_entry]=2\ncScnType[_entry]=1\ncScnAbs[_entry]=1\ncScnShare[_entry]=0\n"
            "cScnAccess[_entry]=0\ncScnAbsStart[_entry]=0x00000040\ncScnAbsSize[_entry]=0x00000002\n\n");
}

// getInitRamName removes one trailing lowercase '_i', so 'x_i_i' becomes 'x_i', but leaves '_i'
// itself, 'x_I' and names without it; getInitImageName appends '_i' even to the empty name.
TEST(InitImages, NamesAndSizes) {
  Linker linker;
  struct Case {
    const char* name;
    const char* ramName;
  } names[] = {{".idata_i", ".idata"}, {"a_i", "a"}, {"x_i_i", "x_i"},
               {"x_I", "x_I"},         {"data", "data"}, {"_i", "_i"}};
  for (const auto& n : names) EXPECT_EQ(linker.getInitRamName(n.name), n.ramName) << n.name;
  EXPECT_EQ(linker.getInitImageName(".idata"), ".idata_i");
  EXPECT_EQ(linker.getInitImageName(""), "_i");
  // With no input read there is no processor, and 10 bytes of data give an image of 10.
  EXPECT_EQ(linker.getInitImageSize(10), 10u);  // processor not known yet
}

}  // namespace
