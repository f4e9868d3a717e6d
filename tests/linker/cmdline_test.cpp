// The linker program's command line, run as a program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "objfile/version.h"
#include "tests/support/cli.h"

namespace {

using testsupport::runTool;

// Relative arguments and the "./" in reported paths are resolved against this directory.
testsupport::CliOptions inDir(const std::string& path) {
  testsupport::CliOptions options;
  options.workingDirectory = path;
  return options;
}

// The banner is two lines: the linker version and then the notice.
std::string banner() { return std::string(Version::linker()) + "\n" + Version::notice() + "\n"; }

// This is the full output of one failed run without /q or /v: the banner, the error line, the
// error total and a blank line.
std::string failure(const std::string& message) {
  return banner() + "Error - " + message + "\nErrors    : 1\n\n";
}

// The trailing spaces on each line are part of the expected output.
const char* const help =
    "Syntax:   bandor { cmdfile | [objfile] | [libfile] | [option] } ...  \n"
    "  'cmdfile' is the name of a linker command file.              \n"
    "       All linker command files must have the extension '.lkr' \n"
    "  'objfile' is the name of an assembler or compiler generated object file. \n"
    "       All object files must have the extension '.o'.          \n"
    "  'libfile' is the name of a librarian created library file.   \n"
    "       All library files must have the extension '.lib'.       \n"
    "  'option'  is a linker command line option described below.   \n"
    "\n"
    "Linker command line options:                                   \n"
    "   /o <filename>   : specify output file 'filename', default is 'a.out'  \n"
    "   /m <filename>   : create map file 'filename'                          \n"
    "   /l <pathlist>   : list of directories to search for library/object files\n"
    "   /k <pathlist>   : list of directories to search for linker command files\n"
    "   /n <length>     : number of lines per listing page (0 = no pagination)\n"
    "   /h, /?          : show this help screen                   \n"
    "   /a <hexformat>  : specify format of hex programming file  \n"
    "                     valid formats are INHX8M, INHX8S, INHX32\n"
    "   /d              : don't create listing file               \n"
    "   /q              : quiet mode operation (display errors only)\n"
    "   /v              : verbose mode operation (display all warnings and errors)\n";

// With no arguments the help is shown with status 255. Switches take '-' or '/' in either case. A
// help request later on the line is honoured even when a file comes before it.
TEST(LinkerCommandLine, HelpScreen) {
  auto r = runTool("_bandor", {});
  EXPECT_EQ(r.out, banner() + help);
  EXPECT_EQ(r.status, 255);
  r = runTool("_bandor", {"-Q", "/?"});
  EXPECT_EQ(r.out, help);  // quiet drops the banner, never the help
  EXPECT_EQ(r.status, 255);
  r = runTool("_bandor", {"a.o", "/help"});
  EXPECT_EQ(r.out, banner() + help);
  EXPECT_EQ(r.status, 255);
  // The long form that other programs take is the same request.
  r = runTool("_bandor", {"--help"});
  EXPECT_EQ(r.out, banner() + help);
  EXPECT_EQ(r.status, 255);
  r = runTool("_bandor", {"/q", "a.o", "--help"});
  EXPECT_EQ(r.out, help);
  EXPECT_EQ(r.status, 255);
}

// A run with files but no .lkr file, or with switches only, fails once all arguments are read. A
// switch value may be attached ("-mb.map", "/OOUT.O") or come as the next argument, even when that
// argument looks like a switch, as "/m" becomes an output name. Values are checked whole: "dir/"
// is no file name, "12a" is no length, lower-case "inhx32" is no hex format, and an empty entry in
// a path list is refused. Switches are reported in lower case, either as "-k" or as the unknown
// "/x".
TEST(LinkerCommandLine, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"a.o", "b.LIB"}, "linker command file required."},
      {{"/d", "/s", "-n0", "/aINHX32"}, "linker command file required."},
      {{"-o"}, "-o switch requires <filename>"},
      {{"-o", "dir/"}, "-o switch requires <filename>"},
      {{"-m", ""}, "-m switch requires <filename>"},
      {{"-n", "12a"}, "-n switch requires <length>"},
      {{"-n"}, "-n switch requires <length>"},
      {{"/a", "inhx32"}, "-a switch requires <hexformat>"},
      {{"-l", "a;;b"}, "-l switch requires <pathlist>"},
      {{"-l;a"}, "-l switch requires <pathlist>"},
      {{"-l", ";"}, "-l switch requires <pathlist>"},
      {{"-l", ""}, "-l switch requires <pathlist>"},
      {{"/K", "a;;"}, "-k switch requires <pathlist>"},
      {{"/X"}, "unknown switch: /x"},
      {{"-"}, "unknown switch: -"},
      {{"x.c"}, "unrecognized input: x.c"},
      {{".o"}, "unrecognized input: .o"},
      {{""}, "unrecognized input: "},
      {{"-d", "x.c"}, "unrecognized input: x.c"},
      {{"a.o", "a.o"}, "mutliple inclusion of object file 'a.o' "},
      {{"x.lib", "A.o", "x.lib"}, "mutliple inclusion of library file 'x.lib' "},
      {{"-m", "a.map", "-mb.map"}, "multiple map files declared: 'a.map', 'b.map'"},
      {{"/OOUT.O", "/o", "/m"}, "multiple output files declared: 'OUT.O', '/m'"},
      {{"none.lkr"}, "Could not find linker command file 'none.lkr'."},
  };
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    auto r = runTool("_bandor", c.args, inDir(dir.path()));
    EXPECT_EQ(r.out, failure(c.message)) << c.message;
    EXPECT_EQ(r.status, 1) << c.message;
  }
}

// /q silences the banner even when it comes after the bad argument, while /v adds a warnings
// total.
TEST(LinkerCommandLine, QuietMode) {
  // Quiet drops the banner and the totals, never an error.
  auto r = runTool("_bandor", {"x.c", "/Q"});
  EXPECT_EQ(r.out, "Error - unrecognized input: x.c\n");
  EXPECT_EQ(r.status, 1);
  // Only the exact switch silences the banner; "/quiet" acts when reached.
  r = runTool("_bandor", {"/quiet", "x.c"});
  EXPECT_EQ(r.out, banner() + "Error - unrecognized input: x.c\n");
  EXPECT_EQ(r.status, 1);
  r = runTool("_bandor", {"/v", "x.c"});
  EXPECT_EQ(r.out, banner() + "Error - unrecognized input: x.c\nErrors    : 1\nWarnings  : 0\n\n");
}

// A bare command file name is looked up in the working directory and reported as "./t.lkr". A /k
// directory is searched only for names that come after it, and a trailing '/' on it makes no
// difference. A name with a directory part is used as given. "ok.lkr" and "./ok.lkr" count as one
// file. An error in a command file comes before a later /h, so no help is shown.
TEST(LinkerCommandLine, CommandFileSearch) {
  testsupport::TempDir dir;
  dir.write("t.lkr", "FILES a.o\nBAD\n");
  dir.write("ok.lkr", "FILES a.o\n");
  ASSERT_EQ(::mkdir(dir.file("sub").c_str(), 0755), 0);
  dir.write("sub/x.lkr", "BAD\n");
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"t.lkr"}, "Unrecognized input in './t.lkr:2': BAD"},
      {{"/k", "sub", "x.lkr"}, "Unrecognized input in 'sub/x.lkr:1': BAD"},
      {{"/k", "sub/", "x.lkr"}, "Unrecognized input in 'sub/x.lkr:1': BAD"},
      {{"x.lkr", "/k", "sub"}, "Could not find linker command file 'x.lkr'."},
      {{"sub/x.lkr"}, "Unrecognized input in 'sub/x.lkr:1': BAD"},
      {{"ok.lkr", "ok.lkr"}, "Multliple inclusion of linker command file './ok.lkr' "},
      {{"ok.lkr", "./ok.lkr"}, "Multliple inclusion of linker command file './ok.lkr' "},
      {{"t.lkr", "/h"}, "Unrecognized input in './t.lkr:2': BAD"},
  };
  for (const auto& c : cases) {
    auto r = runTool("_bandor", c.args, inDir(dir.path()));
    EXPECT_EQ(r.out, failure(c.message)) << c.message;
    EXPECT_EQ(r.status, 1) << c.message;
  }
}

TEST(LinkerCommandLine, ExistingPathBeginningWithSlashIsAFile) {
  testsupport::TempDir dir;
  dir.write("x.o", "");
  // The absolute path starts with '/' yet names an existing file, so it is read as an object file
  // rather than a switch. Giving it twice is then refused as a repeat.
  auto r = runTool("_bandor", {dir.file("x.o"), dir.file("x.o")});
  EXPECT_EQ(r.out, failure("mutliple inclusion of object file '" + dir.file("x.o") + "' "));
}

}  // namespace
