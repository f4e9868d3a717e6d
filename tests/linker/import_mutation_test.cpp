// Damaged libraries through the linker's import: every single-byte change
// and every truncation of a library member either links the members in or
// stops the link with a message; never a crash, a hang or a member taken
// in over and over. Fatal stops throw here, so the run goes on.
#include <gtest/gtest.h>

#include "linker/linker.h"
#include "objfile/archive.h"
#include "objfile/error.h"
#include "tests/support/objbuilder.h"
#include "tests/objfile/helpers.h"
#include "tests/objfile/mutate.h"
#include "tests/support/cli.h"

namespace {

using testsupport::buildObject;

const char* const code = "section .code code 2\n";

class ImportMutation : public ::testing::Test {
 protected:
  void SetUp() override { Error::quiet(true); }
  void TearDown() override { Error::quiet(false); }

  // One damaged library: its members are imported, or the link stops and
  // says why.
  void import(const std::string& library) {
    dir.write("m.lib", library);
    Linker linker;
    std::string error;
    ASSERT_TRUE(linker.AddObjectFile(dir.file("main.o"), error));
    ASSERT_TRUE(linker.AddLibraryFile(dir.file("m.lib"), error));
    int errors = Error::errors();
    try {
      bool imported = linker.buildCoffs(error) && linker.buildLibs(error) &&
                      linker.importLibraryMembers(error);
      if (!imported) {
        EXPECT_TRUE(!error.empty() || Error::errors() > errors) << "refused without a message";
      }
    } catch (const objtest::Terminated& t) {
      EXPECT_EQ(t.status, -1);
    }
  }

  testsupport::TempDir dir;
  objtest::TerminateThrows throws_;
};

TEST_F(ImportMutation, DamagedFirstMember) {
  testsupport::writeObject(dir.file("main.o"), std::string(code) + "symbol f ext undef\n");
  // The first member needs the second; a count on "pad" can hide "f" from
  // the link's walk while the library's index still lists it.
  Archive good;
  good.cName = dir.file("good.lib");
  good.cObjects.push_back(new Coff(buildObject(
      std::string(code) + "symbol pad static .code\nsymbol f ext .code\nsymbol g ext undef\n",
      "f.o")));
  good.cObjects.push_back(new Coff(buildObject(std::string(code) + "symbol g ext .code\n", "g.o")));
  ASSERT_TRUE(good.write());
  // Only the first member's object is damaged: the member headers hold
  // nothing the import reads but the names.
  const std::string library = dir.read("good.lib");
  const size_t start = SARMAG + sizeof(ar_hdr);
  const size_t size = Coff(*good.cObjects.front()).size();
  ASSERT_LT(start + size, library.size());
  objtest::mutateAll(
      library.substr(start, size),
      [&](const std::string& bad) {
        import(library.substr(0, start) + bad + library.substr(start + size));
      },
      {0xFF, 0x01});
}

}  // namespace
