// The assembler run as a program: statuses, refused command lines and the error file.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/cli.h"

namespace {

using testsupport::runTool;
using testsupport::TempDir;

// Runs the ostrelwin program with dir as its working directory, so relative source and output
// names in args resolve inside the temporary directory; the result carries the exit status and the
// captured standard output and error.
testsupport::CliResult assemble(const TempDir& dir, std::vector<std::string> args) {
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  return runTool("ostrelwin", args, options);
}

// Each bad option is refused before any output is opened: status 1, the option quoted back in the
// message, and no error file left behind.
TEST(AssemblerCli, RefusedOptionsEndWithStatusOneAndWriteNothing) {
  for (const char* bad : {"/z", "/w3", "/t0", "/r=hex", "/pNOSUCH"}) {
    TempDir dir;
    dir.write("prog.asm", " end\n");
    auto r = assemble(dir, {"prog.asm", bad, "/q"});
    EXPECT_EQ(r.status, 1) << bad;
    EXPECT_NE(r.err.find(std::string("Error in parameter \"") + bad + "\"."), std::string::npos) << r.err;
    EXPECT_FALSE(dir.exists("prog.ERR")) << bad;
  }
}

// One source file a run: a second name is refused by name, and nothing is
// assembled or written. A '-' option is a name here; the message says so.
TEST(AssemblerCli, SecondSourceFileIsRefused) {
  // The expected message is the fixed start and end around the refused name. In the third case
  // '-o' is taken as the source, so main.asm is the name refused, and the dash sentence still
  // follows.
  const std::string one = "Parameter Error.  Second source file \"";
  const std::string rest = "\": the assembler takes one source file per run.";
  const std::string dash = " Options begin with '/', not '-'.";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"main.asm", "show.asm", "/o", "/q"}, one + "show.asm" + rest + "\n"},
      {{"main.asm", "-o", "/q"}, one + "-o" + rest + dash + "\n"},
      {{"-o", "main.asm", "/q"}, one + "main.asm" + rest + dash + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    TempDir dir;
    dir.write("main.asm", " processor brinx\n code\n end\n");
    dir.write("show.asm", " processor brinx\n code\n end\n");
    auto r = assemble(dir, c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
    // Neither source may produce any output file, error files included.
    for (const char* name : {"main.O", "show.O", "main.HEX", "main.COD", "main.ERR", "show.ERR"})
      EXPECT_FALSE(dir.exists(name)) << name;
  }
}

// Every way of asking for help shows the command line's options, with or
// without other arguments, and assembles nothing.
TEST(AssemblerCli, HelpRequests) {
  // Help is the one request accepted in both dash and slash spellings, and the source named before
  // it is not assembled.
  for (const char* ask : {"--help", "-h", "-?", "/?", "/H"}) {
    TempDir dir;
    dir.write("main.asm", " processor brinx\n end\n");
    auto r = assemble(dir, {"main.asm", ask});
    EXPECT_EQ(r.status, 0) << ask;
    // rfind starting at position 0 can only match at the beginning, so this checks that the output
    // opens with the usage line.
    EXPECT_EQ(r.out.rfind("Usage: ostrelwin SOURCE [/option...]\n", 0), 0u) << ask << r.out;
    EXPECT_NE(r.out.find("  /o[+|-|=<file>]   object file"), std::string::npos) << ask;
    EXPECT_EQ(r.err, "") << ask;
    EXPECT_FALSE(dir.exists("main.HEX")) << ask;
  }
}

TEST(AssemblerCli, CleanSourceSucceeds) {
  TempDir dir;
  // The source uses a comment, EQU, a true IF with SET inside, and text after END that is never
  // read; a clean run still writes an empty error file.
  dir.write("prog.asm", "; nothing but a processor\nk equ 5\n\tif k == 5\nok set 1\n\tendif\n\tend\nignored after end\n");
  auto r = assemble(dir, {"prog.asm", "/pbrinx", "/q"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(dir.read("prog.ERR"), "");
}

TEST(AssemblerCli, MissingSourceIsAFailure) {
  TempDir dir;
  auto r = assemble(dir, {"absent.asm", "/q"});
  EXPECT_EQ(r.status, 1);
  // The message quotes the full path inside the temporary directory, not the name as typed.
  EXPECT_NE(r.err.find("Couldn't open source file \"" + dir.file("absent.asm") + "\" (No such file or directory)."),
            std::string::npos)
      << r.err;
  // With no source name at all the run also fails, with its own parameter message.
  auto none = assemble(dir, {"/q"});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("Parameter Error.  No source file specified."), std::string::npos);
}

// prog without an extension finds prog.ASM, .src is taken as given, /e=other.err renames the error
// file, and a .lst source is refused by name.
TEST(AssemblerCli, SourceNamesAndExtensions) {
  TempDir dir;
  dir.write("prog.ASM", " end\n");
  dir.write("prog.src", " end\n");
  dir.write("prog.lst", " end\n");
  EXPECT_EQ(assemble(dir, {"prog", "/pbrinx", "/q"}).status, 0);
  EXPECT_TRUE(dir.exists("prog.ERR"));
  EXPECT_EQ(assemble(dir, {"prog.src", "/pbrinx", "/q", "/e=other.err"}).status, 0);
  EXPECT_TRUE(dir.exists("other.err"));
  auto refused = assemble(dir, {"prog.lst", "/q"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("Illegal source file name \"prog.lst\"."), std::string::npos);
  // An absolute source path is a path, not an option.
  EXPECT_EQ(assemble(dir, {dir.file("prog.src"), "/pbrinx", "/q", "/e-"}).status, 0);
}

// A name without extension opens NAME.ASM, and NAME.asm when there is no
// NAME.ASM; the outputs keep their own spelling.
TEST(AssemblerCli, LowerCaseSourceExtension) {
  TempDir dir;
  dir.write("low.asm", " processor brinx\n end\n");
  auto r = assemble(dir, {"low", "/q"});
  EXPECT_EQ(r.status, 0) << r.err << dir.read("low.ERR");
  EXPECT_TRUE(dir.exists("low.HEX"));
  // both.asm names an unknown processor, so the run succeeding shows that both.ASM was the one
  // assembled.
  dir.write("both.asm", " processor nosuch\n end\n");
  dir.write("both.ASM", " processor brinx\n end\n");
  EXPECT_EQ(assemble(dir, {"both", "/q"}).status, 0) << dir.read("both.ERR");
  // When neither spelling exists, the message names the upper-case one.
  EXPECT_EQ(assemble(dir, {"none", "/q"}).err, "Couldn't open source file \"" + dir.file("none.ASM") +
                                                  "\" (No such file or directory).\n");
}

// A failed run leaves no object or hex file of its names, older ones
// included; the listing and the COD file that show the errors stay. The
// source is never written over or removed.
TEST(AssemblerCli, FailedRunsLeaveNoOlderObjectOrHex) {
  // Only the outputs of the mode in use are removed: without /o a stale t.HEX goes and t.O stays,
  // with /o it is the other way round, and with /aINHX8S the split files go while t.HEX stays.
  struct Case {
    const char* title;
    std::vector<std::string> options;
    const char* source;
    std::vector<std::string> gone;
    std::vector<std::string> kept;
  } cases[] = {
      {"errors", {}, " processor brinx\n goto nowhere\n end\n", {"t.HEX"}, {"t.COD", "t.LST", "t.ERR", "t.O"}},
      {"errors, split hex", {"/aINHX8S"}, " processor brinx\n goto nowhere\n end\n", {"t.HXL", "t.HXH"},
       {"t.HEX", "t.COD"}},
      {"bad option", {"/zz"}, " processor brinx\n end\n", {"t.HEX"}, {"t.O"}},
      {"object with errors", {"/o"}, " processor brinx\n code\n goto nowhere\n end\n", {"t.O"}, {"t.HEX"}},
      {"object, bad option", {"/o", "/zz"}, " processor brinx\n end\n", {"t.O"}, {"t.HEX"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TempDir dir;
    dir.write("t.asm", c.source);
    // Every output name is created beforehand with stale text, so an absent file proves it was
    // deleted, not merely never written.
    for (const char* name : {"t.HEX", "t.HXL", "t.HXH", "t.O", "t.COD", "t.LST", "t.ERR"}) dir.write(name, "earlier\n");
    std::vector<std::string> args{"t.asm", "/q"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(assemble(dir, args).status, 1);
    for (const auto& name : c.gone) EXPECT_FALSE(dir.exists(name)) << name;
    for (const auto& name : c.kept) EXPECT_TRUE(dir.exists(name)) << name;
    EXPECT_EQ(dir.read("t.asm"), c.source);
  }
  // An output option naming the source file is refused with status 1, and the source keeps its
  // text.
  for (const char* output : {"/o=t.asm", "/e=t.asm", "/l=t.asm", "/x=t.asm"}) {
    TempDir dir;
    dir.write("t.asm", " processor brinx\n code\n end\n");
    auto r = assemble(dir, {"t.asm", "/q", "/o", output});
    EXPECT_EQ(r.status, 1) << output;
    EXPECT_EQ(r.err, "Output file \"t.asm\" would overwrite the source file.\n") << output;
    EXPECT_EQ(dir.read("t.asm"), " processor brinx\n code\n end\n") << output;
  }
}

TEST(AssemblerCli, ErrorFileLines) {
  TempDir dir;
  dir.write("demo.asm",
            "count equ 1\n"
            "\tcount equ 2\n"
            "  late equ qq\n"
            "\tfrob 1\n"
            "\tend\n");
  auto r = assemble(dir, {"demo.asm", "/q"});
  EXPECT_EQ(r.status, 1);
  std::string src = dir.file("demo.asm");
  EXPECT_EQ(dir.read("demo.ERR"),
            "Warning[207] " + src + " 2 : Found label after column 1. (count)\n"
            "Error[115]   " + src + " 2 : Duplicate label (\"count\" or redefining symbol that cannot be redefined)\n"
            "Warning[207] " + src + " 3 : Found label after column 1. (late)\n"
            "Error[113]   " + src + " 3 : Symbol not previously defined (qq)\n"
            "Warning[207] " + src + " 4 : Found label after column 1. (frob)\n"
            "Error[108]   " + src + " 4 : Illegal character (1)\n"
            "Error[131]   " + src + " 6 : Processor type is undefined\n");
}

TEST(AssemblerCli, EmptySourceReportsEndAndProcessor) {
  TempDir dir;
  dir.write("empty.asm", "");
  auto r = assemble(dir, {"empty.asm", "/q"});
  EXPECT_EQ(r.status, 1);
  std::string src = dir.file("empty.asm");
  EXPECT_EQ(dir.read("empty.ERR"), "Error[129]   " + src + " 1 : Expected (END)\n"
                                   "Error[131]   " + src + " 1 : Processor type is undefined\n");
}

// The comment takes the line to 260 characters; CRLF line endings are read, and the limit counts
// the whole line, comment included.
TEST(AssemblerCli, OverlongLinesAreReported) {
  TempDir dir;
  dir.write("long.asm", "k equ 1 ; " + std::string(250, 'c') + "\r\n end\r\n");
  auto r = assemble(dir, {"long.asm", "/pbrinx", "/q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dir.read("long.ERR"),
            "Error[148]   " + dir.file("long.asm") + " 1 : Expanded source line exceeded 200 characters.\n");
}

// By default symbols keep their case and the run fails; with /c- lab and LAB name the same symbol
// and the run succeeds.
TEST(AssemblerCli, CaseSwitchUpperCasesTheSource) {
  TempDir dir;
  dir.write("case.asm", "lab equ 1\nLAB2 equ LAB + 'a'\n end\n");
  EXPECT_EQ(assemble(dir, {"case.asm", "/pbrinx", "/q"}).status, 1);  // LAB is not lab
  EXPECT_EQ(assemble(dir, {"case.asm", "/pbrinx", "/q", "/c-"}).status, 0);
}

}  // namespace

namespace {

TEST(AssemblerCli, IncludeFilesAndProcessorDirective) {
  TempDir dir;
  dir.write("regs.inc", "STATUS equ 3\nRP0 equ 5\n");
  dir.write("main.asm",
            "\tprocessor brinx\n"
            "\tinclude \"regs.inc\"\n"
            "\tbsf STATUS, RP0\n"
            "\tinclude <missing>\n"
            "\tend\n");
  auto r = assemble(dir, {"main.asm", "/q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dir.read("main.ERR"), "Error[105]   " + dir.file("main.asm") +
                                      " 4 : Cannot open file (Include File \"missing.ASM\" not found)\n");
  dir.write("main.asm", "\tprocessor brinx\n\tinclude \"regs.inc\"\n\tbsf STATUS, RP0\n\tend\n");
  EXPECT_EQ(assemble(dir, {"main.asm", "/q"}).status, 0);
}

// A device or a FIFO could deliver lines without end (a FIFO without a
// writer would not even open): neither is read as a source.
TEST(AssemblerCli, SourcesThatAreNotRegularFilesAreRefused) {
  TempDir dir;
  // A FIFO and a symlink to /dev/zero are the two non-regular files tried; the symlink shows that
  // the check looks at what the link points to.
  ASSERT_EQ(mkfifo(dir.file("pipe.inc").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", dir.file("zero.inc").c_str()), 0);
  for (const std::string& name : {dir.file("zero.inc"), dir.file("pipe.inc")}) {
    dir.write("main.asm", "\tprocessor brinx\n\tinclude \"" + name + "\"\n\tend\n");
    auto r = assemble(dir, {"main.asm", "/q"});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(dir.read("main.ERR"), "Error[105]   " + dir.file("main.asm") + " 2 : Cannot open file (Include File \"" +
                                        name + "\" is not a regular file)\n");
  }
  // A FIFO given as the main source fails as well and leaves no hex file.
  ASSERT_EQ(mkfifo(dir.file("pipe.asm").c_str(), 0600), 0);
  EXPECT_EQ(assemble(dir, {"pipe.asm", "/q"}).status, 1);
  EXPECT_FALSE(dir.exists("pipe.HEX"));
}

TEST(AssemblerCli, MessagesInIncludedFilesNameThatFile) {
  TempDir dir;
  dir.write("part.inc", "\n\tmovwf 0x85\n");
  dir.write("main.asm", "\tprocessor brinx\n\tinclude part.inc\n\tgoto undefined_label\n\tend\n");
  auto r = assemble(dir, {"main.asm", "/q"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dir.read("main.ERR"),
            "Message[302] " + dir.file("part.inc") + " 2 : Register in operand not in bank 0.  Ensure that bank bits are correct.\n"
            "Error[113]   " + dir.file("main.asm") + " 3 : Symbol not previously defined (undefined_label)\n");
}

}  // namespace
