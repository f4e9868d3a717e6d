// Damaged files of every small kind: each single-byte change and each
// truncation of a few valid objects and libraries is either read or refused
// with a message, never a crash, a hang or a read outside the file (the
// sanitizers watch the reads). Fatal stops throw here instead of ending the
// test program, so the run goes on. The linker's import of damaged library
// members has its own run beside the linker's tests.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "objfile/archive.h"
#include "tests/objfile/helpers.h"
#include "tests/objfile/mutate.h"
#include "tests/support/cli.h"

using namespace objtest;

namespace {

class Mutation : public ::testing::Test {
 protected:
  void SetUp() override { Error::quiet(true); }
  void TearDown() override { Error::quiet(false); }

  // Whatever was accepted is used the way the tools use it.
  static void exercise(Coff& coff) {
    coff.verify();
    std::ostringstream dump;
    coff.print(dump);
    Coff copy(coff);
    copy.preWrite();
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    copy.write(out, 0);
    std::fclose(out);
    std::free(buffer);
  }

  // One damaged object: read, and either used or refused with a report.
  void readObject(const std::string& bytes) {
    int errors = Error::errors();
    try {
      std::unique_ptr<Coff> coff(readBytes(bytes, "m.o"));
      if (coff)
        exercise(*coff);
      else
        EXPECT_GT(Error::errors(), errors) << "refused without a message";
    } catch (const Terminated& t) {
      EXPECT_EQ(t.status, -1);
      EXPECT_GT(Error::errors(), errors);
    }
  }

  void readLibrary(const std::string& bytes) {
    FILE* in = bytes.empty() ? std::fopen("/dev/null", "rb")
                             : fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    std::unique_ptr<FILE, int (*)(FILE*)> closer(in, std::fclose);
    int errors = Error::errors();
    try {
      std::unique_ptr<Archive> archive(Archive::make(in, "m.lib"));
      if (!archive) {
        EXPECT_GT(Error::errors(), errors) << "refused without a message";
        return;
      }
      for (const auto& entry : archive->cSymbolIndex) delete archive->getCoff(entry.first);
      for (Coff* member : archive->cObjects) exercise(*member);
    } catch (const Terminated& t) {
      EXPECT_EQ(t.status, -1);
    }
  }

  TerminateThrows throws_;
};

TEST_F(Mutation, ObjectsOfBothFormats) {
  Coff noSymbols = richModel();
  noSymbols.cSymbols.clear();
  noSymbols.cAuxKinds.clear();
  noSymbols.cRelocs.clear();
  const std::vector<std::string> objects = {layOut(richModel()), layOut(noSymbols)};
  for (const std::string& good : objects)
    mutateAll(good, [&](const std::string& bad) { readObject(bad); });

  // The old format: 6-byte line numbers, 10-byte relocations, file names
  // in the aux entries.
  std::string old = layOut(richModel());
  put16(old, 16, 0);
  mutateAll(old, [&](const std::string& bad) { readObject(bad); });
}

TEST_F(Mutation, Libraries) {
  testsupport::TempDir dir;
  Archive a;
  a.cName = dir.file("good.lib");
  a.cObjects.push_back(new Coff(richModel("one.o")));
  Coff second = richModel("two.o");
  second.cSymbols[2].n_sclass = C_STAT;  // no duplicate definition of "f"
  a.cObjects.push_back(new Coff(second));
  a.makeSymbols();
  ASSERT_TRUE(a.write());
  const std::string good = dir.read("good.lib");
  mutateAll(good, [&](const std::string& bad) { readLibrary(bad); });
}

}  // namespace
