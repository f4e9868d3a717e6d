/*
 * Tests the librarian by running it as a separate program in a temporary directory, with TZ set to
 * UTC, on small objects built from a text description. SetUp's objects differ in their first code
 * byte and in the external symbols they define, so tests can tell members apart and trigger
 * duplicate-definition refusals. Expected output is assembled from the banner, help and
 * error-total strings, and listing lines are rebuilt from the real file sizes. The tests cover
 * parsing, create, list, delete, replace, extract, a failed write, member names taken from paths,
 * reading a library through Archive, and listed dates.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "objfile/archive.h"
#include "objfile/cofffile.h"
#include "objfile/version.h"
#include "platform/text.h"
#include "tests/support/cli.h"
#include "tests/support/objbuilder.h"

namespace {

using testsupport::TempDir;
using Args = std::vector<std::string>;

// Printed before any other output unless quiet mode is on.
const std::string kBanner =
    std::string(Version::librarian()) + "\n" + Version::notice() + "\n\n";
// The exact help text, trailing blanks included; every help case expects status 255.
const std::string kHelp =
    "Syntax:   varnis [/q] /{ctdrxh} LIBRARY [MEMBER...]  \n"
    "  /q      : quiet mode                       \n"
    "  /c      : create library LIBRARY           \n"
    "  /t      : list library LIBRARY             \n"
    "  /d      : delete MEMBER from LIBRARY       \n"
    "  /r      : add or replace MEMBER in LIBRARY \n"
    "  /x      : extract MEMBER from LIBRARY      \n"
    "  /h, /?  : show this help screen            \n"
    "\n";
// Every library starts with these 8 bytes; an empty library is exactly them.
const std::string kMagic = "!<arch>\n";

// The totals line and a blank line that close a run without /q; errors(2) is expected after two
// duplicate-symbol messages.
std::string errors(int n) { return "Errors    : " + std::to_string(n) + "\n\n"; }

// A relocatable object with one code section, whose first byte tells the
// objects apart, and the given external definitions.
void writeObject(const std::string& path, const std::vector<std::string>& externals,
                 uint8_t code = 0) {
  // The bytes= list starts with the code byte, which LibraryServesTheLinkersLookups reads back as
  // bytes()[0].
  std::string text =
      "proc 0\n"
      "widths 16 8\n"
      "stamp 1000000000\n"  // Sun Sep  9 01:46:40 2001 UTC
      "section .code code 2 bytes=" + platform::hexDigits(code, 2) + "3F\n";
  // Each name becomes an ext symbol defined in .code; these are the names the library looks up and
  // checks for duplicates.
  for (const auto& name : externals) text += "symbol " + name + " ext .code\n";
  testsupport::writeObject(path, text);
}

class Varnis : public ::testing::Test {
 protected:
  // a2.o defines fa just as a.o does but has a different code byte; Replace uses it to provoke a
  // duplicate refusal.
  void SetUp() override {
    writeObject(dir.file("a.o"), {"fa"}, 0xA);
    writeObject(dir.file("b.o"), {"fb", "gb"}, 0xB);
    writeObject(dir.file("c.o"), {}, 0xC);
    writeObject(dir.file("a2.o"), {"fa"}, 0xD);
  }

  testsupport::CliResult run(const Args& args) {
    // TZ=UTC makes the fixed stamp print as the date hard-coded in listing().
    return testsupport::runTool("varnis", args, {dir.path(), {{"TZ", "UTC"}}, {}, ""});
  }
  // Runs quietly and expects success.
  void ok(Args args) {
    // Because /q is put first, args[1] and args[2] in the failure message are the operation and
    // the library name.
    args.insert(args.begin(), "/q");
    auto r = run(args);
    ASSERT_EQ(r.status, 0) << args[1] << " " << args[2];
  }
  size_t sizeOf(const std::string& name) { return std::filesystem::file_size(dir.file(name)); }
  // The member lines that /t prints; every object here has the same stamp.
  std::string listing(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string out;
    for (const auto& m : members) {
      // The quoted name is left-aligned in 25 columns, so a 23-character name plus its quotes
      // fills the column exactly. The size comes from the file on disk, not from the library.
      char line[200];
      std::snprintf(line, sizeof line, "Member: %-25s  Size: %-6zu Date: Sun Sep  9 01:46:40 2001 \n",
                    ("'" + m.first + "'").c_str(), sizeOf(m.second));
      out += line;
    }
    return out;
  }

  TempDir dir;
};

// Missing, unknown, repeated or combined operations print the help with status 255. Errors in
// names give status 1 with a message.
TEST_F(Varnis, CommandLine) {
  struct Case {
    Args args;
    int status;
    std::string out;
  } cases[] = {
      {{}, 255, kBanner + kHelp},
      {{"x.lib", "/t"}, 255, kBanner + kHelp},
      {{"/cx", "x.lib"}, 255, kBanner + kHelp},
      {{"/create", "x.lib"}, 255, kBanner + kHelp},
      {{"-?"}, 255, kBanner + kHelp},
      // Quiet hides the banner, not the reason a run did nothing.
      {{"/q"}, 1, "Error - Usage:  varnis [/q] /{ctdrx} LIBRARY [MEMBER...] \n"},
      {{"/q", "/h"}, 255, kHelp},
      {{"--help"}, 255, kBanner + kHelp},
      {{"/q", "--help"}, 255, kHelp},
      {{"/t"}, 1, kBanner + "Error - library filename is required\n" + errors(1)},
      {{"/c", "/c", "x.lib"}, 1, kBanner + "Error - library filename is required\n" + errors(1)},
      {{"/t", ".lib"}, 1, kBanner + "Error - library filename is required\n" + errors(1)},
      {{"/t", "x.LIB.bak"}, 1, kBanner + "Error - library filename is required\n" + errors(1)},
      {{"/t", "x.lib", "b.obj"}, 1, kBanner + "Error - invalid object filename\n" + errors(1)},
      {{"/t", "x.lib", "sub/.o"}, 1, kBanner + "Error - invalid object filename\n" + errors(1)},
      {{"/t", "x.lib", ""}, 1, kBanner + "Error - invalid object filename\n" + errors(1)},
      // Quiet mode hides the banner and the totals, never an error.
      {{"/t", "x.lib", "/q"}, 1, "Error - invalid object filename\n"},  // /q here is a member name
      {{"/q", "/t", "x.lib"}, 1, "Error - Could not open library file 'x.lib' for reading.\n"},
      {{"/q", "/t"}, 1, "Error - library filename is required\n"},
      {{"/q", "/c", "x.lib", "none.o"}, 1, "Error - Could not open Coff file 'none.o' for reading.\n"},
  };
  // shown joins the arguments so a failing case can be identified.
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    auto r = run(c.args);
    EXPECT_EQ(r.status, c.status) << shown;
    EXPECT_EQ(r.out, c.out) << shown;
  }
  // None of the cases above, failing or help, may leave x.lib behind.
  EXPECT_FALSE(dir.exists("x.lib"));

  // Letter case of the option and of the extension.
  writeObject(dir.file("a.O"), {"fa"});
  // Upper-case option letters and an upper-case .LiB or .O are accepted; a.O is rewritten with the
  // default code byte first.
  EXPECT_EQ(run({"/C", "X.LiB", "a.O"}).status, 0);
  auto r = run({"-Q", "-T", "X.LiB"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
}

TEST_F(Varnis, CreateAndList) {
  auto r = run({"/c", "x.lib", "a.o", "b.o"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kBanner + errors(0));
  EXPECT_EQ(dir.read("x.lib").substr(0, 8), kMagic);
  // 8 magic bytes, then for each member a 280-byte header (256 name + 12 date + 10 size + 2
  // terminator, as libraryWithMember builds it) and the object's own bytes, with no padding.
  EXPECT_EQ(dir.read("x.lib").size(), 8 + 280 + sizeOf("a.o") + 280 + sizeOf("b.o"));

  r = run({"/t", "x.lib"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kBanner + listing({{"a.o", "a.o"}, {"b.o", "b.o"}}) + errors(0));
  EXPECT_EQ(run({"/q", "/t", "x.lib"}).out, "");

  // A new library replaces the old one whole.
  ok({"/c", "x.lib", "c.o"});
  EXPECT_EQ(run({"/t", "x.lib"}).out, kBanner + listing({{"c.o", "c.o"}}) + errors(0));

  // Nothing but the magic string.
  ok({"/c", "empty.lib"});
  EXPECT_EQ(dir.read("empty.lib"), kMagic);
  EXPECT_EQ(run({"/t", "empty.lib"}).out, kBanner + errors(0));

  // A 23-character name fills the column exactly; a longer one pushes on.
  std::string name23 = "abcdefghijklmnopqrstu.o";
  // With quotes, name23 is 25 characters and fills the column; name24 is 26 and overflows it, but
  // the two spaces before Size must still follow.
  std::string name24 = "abcdefghijklmnopqrstuv.o";
  std::filesystem::copy_file(dir.file("c.o"), dir.file(name23));
  std::filesystem::copy_file(dir.file("c.o"), dir.file(name24));
  ok({"/c", "long.lib", name23, name24});
  r = run({"/t", "long.lib"});
  EXPECT_NE(r.out.find("Member: '" + name23 + "'  Size"), std::string::npos);
  EXPECT_NE(r.out.find("Member: '" + name24 + "'  Size"), std::string::npos);
}

TEST_F(Varnis, LibraryServesTheLinkersLookups) {
  ok({"/c", "x.lib", "a.o", "b.o", "c.o"});
  // Reads the library through Archive the way the linker does: by external symbol, not by member
  // name.
  std::unique_ptr<Archive> archive(Archive::make(dir.file("x.lib")));
  ASSERT_TRUE(archive);
  for (const char* symbol : {"fa", "fb", "gb"}) EXPECT_TRUE(archive->hasExtDefinition(symbol));
  EXPECT_FALSE(archive->hasExtDefinition("fc"));
  std::unique_ptr<Coff> member(archive->getCoff("gb"));
  ASSERT_TRUE(member);
  EXPECT_EQ(member->cFileName, "b.o");
  // The member found for gb is b.o, whose code byte 0xB was set in SetUp.
  EXPECT_EQ(member->cRawData[".code"].bytes()[0], 0xB);
}

TEST_F(Varnis, CreateRefusals) {
  ok({"/c", "x.lib", "a.o"});
  const std::string before = dir.read("x.lib");

  // A missing input refuses the whole /c, and x.lib stays byte for byte as it was.
  auto r = run({"/c", "x.lib", "b.o", "missing.o"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dir.read("x.lib"), before);

  r = run({"/c", "x.lib", "b.o", "b.o"});
  EXPECT_EQ(r.status, 1);
  // b.o twice collides on both of its externals, so there are two messages and errors(2).
  EXPECT_EQ(r.out, kBanner + "Error - Symbol 'fb' has multiple external definitions.\n" +
                       "Error - Symbol 'gb' has multiple external definitions.\n" + errors(2));
  EXPECT_EQ(dir.read("x.lib"), before);

  // Without external definitions the same object goes in twice.
  ok({"/c", "x.lib", "c.o", "c.o"});
  EXPECT_EQ(run({"/t", "x.lib"}).out,
            kBanner + listing({{"c.o", "c.o"}, {"c.o", "c.o"}}) + errors(0));
}

TEST_F(Varnis, Delete) {
  ok({"/c", "x.lib", "a.o", "b.o", "c.o"});
  const std::string before = dir.read("x.lib");

  // One unknown name refuses the whole delete, so a.o is not removed either.
  auto r = run({"/d", "x.lib", "a.o", "z.o"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kBanner + "Error - 'z.o' is not a member of library 'x.lib'\n" + errors(1));
  EXPECT_EQ(dir.read("x.lib"), before);

  // The library holds a single a.o, so naming it twice fails and again nothing changes.
  r = run({"/d", "x.lib", "a.o", "a.o"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dir.read("x.lib"), before);

  // /d with no member names succeeds and leaves the file unchanged.
  ok({"/d", "x.lib"});
  EXPECT_EQ(dir.read("x.lib"), before);

  ok({"/d", "x.lib", "b.o"});
  EXPECT_EQ(run({"/t", "x.lib"}).out,
            kBanner + listing({{"a.o", "a.o"}, {"c.o", "c.o"}}) + errors(0));

  // Two members of one name both go.
  ok({"/c", "y.lib", "c.o", "a.o", "c.o"});
  // Each name given removes one of the two c.o members; the listing then shows only a.o.
  ok({"/d", "y.lib", "c.o", "c.o"});
  EXPECT_EQ(run({"/t", "y.lib"}).out, kBanner + listing({{"a.o", "a.o"}}) + errors(0));
}

TEST_F(Varnis, FailedWriteKeepsTheOldLibrary) {
  ok({"/c", "x.lib", "a.o", "b.o", "c.o"});
  const std::string before = dir.read("x.lib");
  // Files of the run may not grow past 400 bytes: the rewritten library
  // (two members, near 800 bytes) cannot be written whole.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // 400 bytes is under the roughly 800 the rewritten library needs.
  small.rlim_cur = 400;
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
  // process. Both the limit and the ignored signal carry into the child started by run.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  auto r = run({"/q", "/d", "x.lib", "c.o"});
  // The limit also holds for the test itself, so it is restored right after the child ends.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(dir.read("x.lib"), before);
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  // a.o, b.o, c.o, a2.o and x.lib: the failed rewrite must leave no temporary or partial file
  // beside them.
  EXPECT_EQ(files, 5u) << "only the four objects and the library";
}

TEST_F(Varnis, Replace) {
  // /r needs an existing library and must not create one.
  auto r = run({"/r", "x.lib", "a.o"});
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(dir.exists("x.lib"));

  ok({"/c", "x.lib", "a.o", "b.o"});
  // b.o changes in place; c.o joins at the end.
  writeObject(dir.file("b.o"), {"fb"}, 0xE);
  // The rewritten b.o keeps its place between a.o and c.o, and its size in the listing is taken
  // from the new file.
  ok({"/r", "x.lib", "c.o", "b.o"});
  EXPECT_EQ(run({"/t", "x.lib"}).out,
            kBanner + listing({{"a.o", "a.o"}, {"b.o", "b.o"}, {"c.o", "c.o"}}) + errors(0));
  std::filesystem::create_directory(dir.file("out"));
  auto x = testsupport::runTool("varnis", {"/q", "/x", "../x.lib", "b.o"},
                                {dir.file("out"), {}, {}, ""});
  EXPECT_EQ(x.status, 0);
  // Extracting into a subdirectory shows the stored member is the new b.o, byte for byte.
  EXPECT_EQ(dir.read("out/b.o"), dir.read("b.o"));

  // Another name that defines the same symbol is appended, then refused.
  const std::string before = dir.read("x.lib");
  // a2.o has a new member name, but its fa collides with a.o, so the whole replace is refused.
  r = run({"/r", "x.lib", "a2.o"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Error - Symbol 'fa' has multiple external definitions.\n"),
            std::string::npos);
  EXPECT_EQ(dir.read("x.lib"), before);
}

TEST_F(Varnis, Extract) {
  ok({"/c", "x.lib", "a.o", "b.o"});
  std::filesystem::create_directory(dir.file("out"));
  testsupport::CliOptions inOut{dir.file("out"), {}, {}, ""};

  // With no member names every member is extracted, in library order.
  auto r = testsupport::runTool("varnis", {"/x", "../x.lib"}, inOut);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kBanner + "Extracting member 'a.o'.\nExtracting member 'b.o'.\n" + errors(0));
  EXPECT_EQ(dir.read("out/a.o"), dir.read("a.o"));
  EXPECT_EQ(dir.read("out/b.o"), dir.read("b.o"));

  std::filesystem::remove_all(dir.file("out"));
  std::filesystem::create_directory(dir.file("out"));
  // z.o is unknown, so the run fails before writing anything: not even a.o appears.
  r = testsupport::runTool("varnis", {"/x", "../x.lib", "a.o", "z.o"}, inOut);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kBanner + "Error - 'z.o' is not a member of library '../x.lib'\n" + errors(1));
  EXPECT_FALSE(dir.exists("out/a.o"));

  // Naming a member twice extracts it twice, and that counts as success.
  r = testsupport::runTool("varnis", {"/x", "../x.lib", "b.o", "b.o"}, inOut);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kBanner + "Extracting member 'b.o'.\nExtracting member 'b.o'.\n" + errors(0));
}

// A library whose member header names a file outside the current directory,
// or the library itself, as the extraction target.
std::string libraryWithMember(const std::string& memberName, const std::string& object) {
  // Builds a header by hand: the name and '/' padded with blanks to 256, the date "0l" padded with
  // NULs to 12, the decimal size plus "l" in 10, then the two-byte terminator; 280 bytes in all.
  std::string header = memberName + "/";
  header.resize(256, ' ');
  std::string date = "0l";
  date.resize(12, '\0');
  std::string size = std::to_string(object.size()) + "l";
  size.resize(10, '\0');
  return kMagic + header + date + size + "`\n" + object;
}

// The tool runs in out, where bad.lib lives, so ".." would point outside it and "bad.lib" at the
// library itself.
TEST_F(Varnis, ExtractStaysInTheCurrentDirectory) {
  std::filesystem::create_directory(dir.file("out"));
  testsupport::CliOptions inOut{dir.file("out"), {}, {}, ""};
  const std::string object = dir.read("c.o");
  struct Case {
    std::string member;
    std::string message;
  } cases[] = {
      {"..", "Error - Member '..' would be written outside the current directory.\n"},
      {"bad.lib", "Error - Member 'bad.lib' would overwrite the library file.\n"},
  };
  for (const auto& c : cases) {
    dir.write("out/bad.lib", libraryWithMember(c.member, object));
    auto r = testsupport::runTool("varnis", {"/x", "bad.lib"}, inOut);
    EXPECT_EQ(r.status, 1) << c.member;
    EXPECT_EQ(r.out, kBanner + c.message + errors(1)) << c.member;
    // After the refusal the library must still be exactly as written.
    EXPECT_EQ(dir.read("out/bad.lib"), libraryWithMember(c.member, object)) << c.member;
  }
}

// Members added from paths are named by their file part, whatever the
// directory: every command finds them by it, extraction writes them into
// the current directory, and the linker takes what they define.
TEST_F(Varnis, MembersAddedFromPathsAreNamedByTheirFile) {
  const std::string absolute = dir.file("abs/dir/bump.O");
  struct Member {
    std::string path;  // as typed
    std::string name;  // the member name
    std::string file;  // under the test directory, for its size
    std::string symbol;
  } members[] = {
      {"obj/show.O", "show.O", "obj/show.O", "show"},
      {absolute, "bump.O", "abs/dir/bump.O", "bump"},
      {"./x.O", "x.O", "x.O", "ex"},
      {"a/b/c/deep.O", "deep.O", "a/b/c/deep.O", "deep"},
      {"my dir/sp ace.O", "sp ace.O", "my dir/sp ace.O", "space"},
  };
  // Each object sits under its own path with its own section and symbol, so the linker step below
  // can check every member separately.
  Args create{"/c", "lib.lib"};
  std::vector<std::pair<std::string, std::string>> listed;
  for (const auto& m : members) {
    std::filesystem::create_directories(std::filesystem::path(dir.file(m.file)).parent_path());
    testsupport::writeObject(dir.file(m.file), "proc 0x844F\nstamp 1000000000\n"
                                               "section .c" + m.symbol + " code 2 bytes=0100\n"
                                               "symbol " + m.symbol + " ext .c" + m.symbol + "\n");
    create.push_back(m.path);
    listed.emplace_back(m.name, m.file);
  }
  auto r = run(create);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(run({"/t", "lib.lib"}).out, kBanner + listing(listed) + errors(0));
  // The first header holds the name, a '/' and blanks.
  std::string name = "show.O/";
  name.resize(256, ' ');
  // The first header starts right after the 8 magic bytes and holds only the file part of the
  // path.
  EXPECT_EQ(dir.read("lib.lib").substr(8, 256), name);

  // Replacing from a path changes the member in place.
  testsupport::writeObject(dir.file("obj/show.O"), "proc 0x844F\nstamp 1000000000\n"
                                                   "section .cshow code 4 bytes=02000300\n"
                                                   "symbol show ext .cshow\n");
  // Replacing by a relative path and by an absolute path must both find the member show.O.
  for (const std::string& path : {std::string("obj/show.O"), dir.file("obj/show.O")})
    ok({"/r", "lib.lib", path});
  EXPECT_EQ(run({"/t", "lib.lib"}).out, kBanner + listing(listed) + errors(0));

  // Extraction by path or by name writes the file part here, never the directory.
  std::filesystem::create_directory(dir.file("out"));
  testsupport::CliOptions inOut{dir.file("out"), {}, {}, ""};
  // "obj/show.O" is matched by its file part, and the file is written as out/show.O without the
  // obj directory.
  r = testsupport::runTool("varnis", {"/q", "/x", "../lib.lib", "obj/show.O", "sp ace.O"}, inOut);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(dir.read("out/show.O"), dir.read("obj/show.O"));
  EXPECT_EQ(dir.read("out/sp ace.O"), dir.read("my dir/sp ace.O"));
  EXPECT_FALSE(dir.exists("out/obj"));

  // The linker finds every definition; the references are served by the members.
  dir.write("t.lkr", "CODEPAGE NAME=page START=0 END=0xFF\nDATABANK NAME=gpr START=0x20 END=0x2F\n");
  testsupport::writeObject(dir.file("main.o"), "proc 0x844F\nsection .code code 2\n"
                                               "symbol show ext undef\nsymbol bump ext undef\n"
                                               "symbol ex ext undef\nsymbol deep ext undef\n"
                                               "symbol space ext undef\n");
  // main.o references all five symbols, so the link succeeds only if each is served by a library
  // member.
  r = testsupport::runTool("_bandor", {"/q", "t.lkr", "main.o", "lib.lib", "/l", ".", "/o", "a.out"},
                           {dir.path(), {}, {}, ""});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(dir.exists("a.out"));

  // Deleting by a path takes the member of its file part.
  ok({"/d", "lib.lib", "./a/b/c/deep.O", absolute});
  listed.erase(listed.begin() + 3);
  // The later index is erased first so the earlier one, 1, still points at bump.O.
  listed.erase(listed.begin() + 1);
  EXPECT_EQ(run({"/t", "lib.lib"}).out, kBanner + listing(listed) + errors(0));
  r = run({"/d", "lib.lib", "obj/none.O"});
  EXPECT_EQ(r.status, 1);
  // The error names the member as it was typed, path and all.
  EXPECT_EQ(r.out, kBanner + "Error - 'obj/none.O' is not a member of library 'lib.lib'\n" + errors(1));
}

// An object the assembler makes now lists with the current time, in the
// listing's zone: a machine without TZ once put such members five hours
// into the future.
TEST(VarnisDates, MemberMadeNowListsTheCurrentTime) {
  TempDir dir;
  dir.write("m.asm", "        processor brinx\n        code\n        nop\n        end\n");
  testsupport::CliOptions now;
  now.workingDirectory = dir.path();
  // With both variables unset, the assembler stamps the real current time and the librarian
  // formats without TZ.
  now.unsetEnvironment = {"SOURCE_DATE_EPOCH", "TZ"};
  std::time_t before = std::time(nullptr);
  ASSERT_EQ(testsupport::runTool("ostrelwin", {"m.asm", "/o", "/q"}, now).status, 0) << dir.read("m.ERR");
  // The stamp must fall within [before, after], given whole seconds.
  std::time_t after = std::time(nullptr);
  ASSERT_EQ(testsupport::runTool("varnis", {"/q", "/c", "m.lib", "m.O"}, now).status, 0);

  // Five hours west of Greenwich, without daylight saving.
  auto r = testsupport::runTool("varnis", {"/t", "m.lib"}, {dir.path(), {{"TZ", "EST5"}}, {}, ""});
  ASSERT_EQ(r.status, 0) << r.out;
  bool found = false;
  // Every second in the window is tried. Each is shifted five hours back and formatted in UTC in
  // the listing's format; a stamp of 12:00:00 UTC must therefore list as 07:00:00.
  for (std::time_t t = before; t <= after && !found; ++t) {
    std::time_t west = t - 5 * 3600;
    std::tm tm{};
    gmtime_r(&west, &tm);
    char date[64];
    std::strftime(date, sizeof date, "Date: %a %b %e %H:%M:%S %Y \n", &tm);
    found = r.out.find(date) != std::string::npos;
  }
  EXPECT_TRUE(found) << r.out;
}

}  // namespace
