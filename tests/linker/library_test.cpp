// Library members imported to a fixpoint, in the order of the names they define.
#include <gtest/gtest.h>

#include <sstream>

#include "linker/linker.h"
#include "objfile/archive.h"
#include "objfile/debug.h"
#include "objfile/error.h"
#include "tests/linker/linkfixture.h"
#include "tests/support/objbuilder.h"
#include "tests/support/cli.h"

namespace {

using testsupport::buildObject;
using testsupport::writeObject;

// A library of members, each given as (member name, description).
void writeLibrary(const std::string& path,
                  const std::vector<std::pair<std::string, std::string>>& members) {
  Archive archive;
  archive.cName = path;
  for (const auto& member : members)
    archive.cObjects.push_back(new Coff(buildObject(member.second, member.first)));
  archive.makeSymbols();
  ASSERT_TRUE(archive.write()) << path;
}

const char* const code = "section .code code 2\n";

// Links the objects and libraries in-process and returns the import trace
// and the "Error - " lines.
std::string imports(const std::vector<std::string>& objects, const std::vector<std::string>& libs) {
  Linker linker;
  std::string error;
  for (const auto& o : objects) EXPECT_TRUE(linker.AddObjectFile(o, error));
  for (const auto& l : libs) EXPECT_TRUE(linker.AddLibraryFile(l, error));
  Debug trace("Linker::importLibraryMembers", 1);
  testing::internal::CaptureStdout();
  linker.run(error);
  std::string out = testing::internal::GetCapturedStdout();
  Debug("Linker::importLibraryMembers", 0);
  std::string kept;
  std::istringstream lines(out);
  std::string prefix = "Linker::importLibraryMembers() - imported library '";
  for (std::string line; std::getline(lines, line);) {
    if (line.compare(0, prefix.size(), prefix) == 0)
      kept += line.substr(line.find("member")) + "\n";
    else if (line.compare(0, 8, "Error - ") == 0)
      kept += line + "\n";
  }
  return kept;
}

TEST(LibraryImport, OrderOfImports) {
  testsupport::TempDir dir;
  writeObject(dir.file("main.o"),
              std::string(code) + "symbol b ext undef\nsymbol a ext undef\nsymbol own ext .code\n");
  writeLibrary(dir.file("l1.lib"), {{"mb.o", std::string(code) + "symbol b ext .code\n"},
                                    {"ma.o", std::string(code) + "symbol a ext .code\nsymbol c ext undef\n"},
                                    {"mown.o", std::string(code) + "symbol own ext .code\n"}});
  writeLibrary(dir.file("l2.lib"), {{"mc2.o", std::string(code) + "symbol c ext .code\n"},
                                    {"ma2.o", std::string(code) + "symbol a ext .code\n"}});
  // a before b (byte order); a's member pulls in c, which only l2 defines.
  EXPECT_EQ(imports({dir.file("main.o")}, {dir.file("l1.lib"), dir.file("l2.lib")}),
            "member 'ma.o' for symbol 'a'.\n"
            "member 'mb.o' for symbol 'b'.\n"
            "member 'mc2.o' for symbol 'c'.\n");
  // The first library that defines a name serves it.
  EXPECT_EQ(imports({dir.file("main.o")}, {dir.file("l2.lib"), dir.file("l1.lib")}),
            "member 'ma2.o' for symbol 'a'.\n"
            "member 'mb.o' for symbol 'b'.\n");
}

TEST(LibraryImport, UpperCaseSortsFirstAndUndefinedNamesArePassedOver) {
  testsupport::TempDir dir;
  writeObject(dir.file("main.o"), std::string(code) +
                                      "symbol abc ext undef\nsymbol Zed ext undef\n"
                                      "symbol Aaa ext undef\n");
  writeLibrary(dir.file("l.lib"), {{"abc.o", std::string(code) + "symbol abc ext .code\n"},
                                   {"zed.o", std::string(code) + "symbol Zed ext .code\n"}});
  EXPECT_EQ(imports({dir.file("main.o")}, {dir.file("l.lib")}),
            "member 'zed.o' for symbol 'Zed'.\n"
            "member 'abc.o' for symbol 'abc'.\n");
}

TEST(LibraryImport, CorruptMemberIsRefused) {
  testsupport::TempDir dir;
  writeObject(dir.file("main.o"), std::string(code) + "symbol bad ext undef\n");
  Coff corrupt = buildObject(std::string(code) + "symbol bad ext .code\n", "bad.o");
  corrupt.cSymbols[0].n_scnum = 7;  // no such section
  Archive archive;
  archive.cName = dir.file("bad.lib");
  archive.cObjects.push_back(new Coff(corrupt));
  archive.makeSymbols();
  ASSERT_TRUE(archive.write());
  EXPECT_EQ(imports({dir.file("main.o")}, {dir.file("bad.lib")}),
            "Error - Coff file 'bad.o' symbol[0] has an invalid n_scnum.\n");
}

TEST(LibraryImport, LibrariesAreSearchedOnlyOnTheLibraryPath) {
  testsupport::TempDir dir;
  writeObject(dir.file("main.o"), code);
  writeLibrary(dir.file("m.lib"), {{"m.o", code}});
  dir.write("t.lkr", "FILES main.o m.lib\n");
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  auto r = testsupport::runTool("_bandor", {"t.lkr"}, options);
  EXPECT_NE(r.out.find("Error - could not find file 'm.lib'.\n"), std::string::npos) << r.out;
  r = testsupport::runTool("_bandor", {"t.lkr", "/l."}, options);
  // Found and imported: the link goes on to placement, which has no memory.
  EXPECT_NE(r.out.find("Error - section '.cinit' can not fit the section. Section '.cinit' "
                       "length=0x00000002\n"),
            std::string::npos)
      << r.out;
}

TEST(LibraryImport, MembersOfOneNameFromTwoLibrariesAreLoadedApart) {
  linkertest::LinkFixture link;
  link.page("page", 0x100, 0x1ff);
  link.page("table", 0x000, 0x0ff, true);
  link.section(".cinit", "table", "");
  link.object("main.o", std::string(code) + "symbol a ext undef\nsymbol b ext undef\n");
  writeLibrary(link.dir.file("l1.lib"), {{"m.o", std::string(code) + "symbol a ext .code\n"}});
  writeLibrary(link.dir.file("l2.lib"), {{"m.o", std::string(code) + "symbol b ext .code\n"}});
  ASSERT_TRUE(link.linker.AddLibraryFile(link.dir.file("l1.lib"), link.error));
  ASSERT_TRUE(link.linker.AddLibraryFile(link.dir.file("l2.lib"), link.error));
  ASSERT_TRUE(link.place() && link.linker.loadSections(link.error)) << link.error;
  Memory* page = LinkerTestAccess::placedIn(link.linker, ".code");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getLoadedStart(link.dir.file("main.o"), ".code"), 0x100u);
  EXPECT_EQ(page->getLoadedStart("m.o", ".code"), 0x102u);
  EXPECT_EQ(page->getLoadedStart(link.dir.file("l2.lib") + "(m.o)", ".code"), 0x104u);
}

// The library indexes the member by its reader's account of which entries
// are symbols; the link walks every n_numaux. A count on an entry that has
// no aux kind makes the two disagree: the index says the member defines
// "foo", the link's walk skips it. The member is refused, not imported
// over and over.
TEST(LibraryImport, MemberThatDoesNotDefineItsIndexedNameIsRefused) {
  linkertest::LinkFixture link;
  link.object("main.o", std::string(code) + "symbol foo ext undef\n");
  Coff member = buildObject(std::string(code) + "symbol pad static .code\nsymbol foo ext .code\n",
                            "m.o");
  member.cSymbols[0].n_numaux = 1;
  Archive archive;
  archive.cName = link.dir.file("l.lib");
  archive.cObjects.push_back(new Coff(member));
  ASSERT_TRUE(archive.write());
  ASSERT_TRUE(link.linker.AddLibraryFile(archive.cName, link.error));
  EXPECT_FALSE(link.readInputs());
  EXPECT_EQ(link.error, "member 'm.o' of library '" + archive.cName +
                            "' does not define symbol 'foo', which the library's index names.");
}

}  // namespace
