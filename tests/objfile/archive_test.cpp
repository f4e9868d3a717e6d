/*
 * Checks the library archive: the exact bytes of a member header, reading a written library back
 * with its members and symbol index, duplicate definitions, damaged input and failed writes. Each
 * test builds members with member(), puts copies of them in an Archive whose index makeSymbols
 * builds, writes it with write() and reads it back with Archive::make. Archive::make prints its
 * errors on standard output and returns null on failure, so tests capture output to check the
 * exact text.
 */
#include <memory>

#include <gtest/gtest.h>

#include "objfile/archive.h"
#include "platform/path.h"
#include "tests/objfile/helpers.h"
#include "tests/support/cli.h"

using namespace objtest;

namespace {

// A small member: one code section and the external definitions given.
Coff member(const std::string& name, std::initializer_list<const char*> definitions,
            uint32_t stamp = 0) {
  Coff c;
  c.cFileName = name;
  c.cFileHdr.f_opthdr = OPTHDR_SIZE;
  addSection(c, ".code", STYP_TEXT, "\x01\x02");
  // Each definition is an external function symbol in section 1, with value 0 and no aux record.
  for (const char* d : definitions) addSymbol(c, symbol(d, 0, 1, DT_FCN << 4, C_EXT, 0));
  fixedClock();
  c.preWrite();
  // The stamp is set after preWrite, so this value and not whatever preWrite left is the one
  // written.
  c.cFileHdr.f_timdat = stamp;
  return c;
}

std::unique_ptr<Archive> archiveOf(const std::string& path, std::initializer_list<Coff> members) {
  auto a = std::make_unique<Archive>();
  a->cName = path;
  for (const Coff& m : members) a->cObjects.push_back(new Coff(m));
  // Builds cSymbolIndex from the members' external definitions and prints an error on a clash,
  // which is why the duplicate test captures output around this call.
  a->makeSymbols();
  return a;
}

std::vector<std::string> memberNames(const Archive& a) {
  std::vector<std::string> names;
  for (const Coff* c : a.cObjects) names.push_back(c->cFileName);
  return names;
}

TEST(ArchiveFile, HeaderBytesAreExact) {
  testsupport::TempDir dir;
  Coff m = member("a.o", {"f"}, 1234567890);
  auto a = archiveOf(dir.file("x.lib"), {m});
  ASSERT_TRUE(a->write());
  std::string bytes = dir.read("x.lib");
  const uint32_t size = m.size();
  // 8 bytes of magic come first, then a 280-byte header made of 256 bytes of name, 12 of date, 10
  // of size and 2 of closing magic.
  ASSERT_EQ(bytes.size(), 8 + 280 + size);
  EXPECT_EQ(bytes.substr(0, 8), "!<arch>\n");
  // The name ends in '/' and is padded with spaces.
  EXPECT_EQ(bytes.substr(8, 256), "a.o/" + std::string(252, ' '));
  // The header date is the member's own stamp in decimal, followed by 'l' and NUL padding.
  EXPECT_EQ(bytes.substr(264, 12), std::string("1234567890l\0", 12));
  std::string sizeText = std::to_string(size) + "l";
  EXPECT_EQ(bytes.substr(276, 10), sizeText + std::string(10 - sizeText.size(), '\0'));
  EXPECT_EQ(bytes.substr(286, 2), "`\n");
  // Only the first four object bytes are compared with the laid-out model; the rest come from the
  // file itself, and the next line checks the stamp field on its own.
  EXPECT_EQ(bytes.substr(288), layOut(m).substr(0, 4) + bytes.substr(292));  // object follows
  EXPECT_EQ(get32(bytes, 288 + 4), 1234567890u);  // its own stamp is kept
}

TEST(ArchiveFile, HeaderFieldEdges) {
  ar_hdr h;
  Archive::setDate(h, 0);
  // A short date is followed by 'l' and then NULs.
  EXPECT_EQ(std::string(h.ar_date, 12), std::string("0l\0\0\0\0\0\0\0\0\0\0", 12));
  Archive::setDate(h, 4294967295u);
  EXPECT_EQ(std::string(h.ar_date, 12), std::string("4294967295l\0", 12));
  // Nine digits and a NUL fill the size field, leaving no room for 'l', and getSize still reads
  // the value back.
  Archive::setSize(h, 100000000);
  EXPECT_EQ(std::string(h.ar_size, 10), std::string("100000000\0", 10));
  EXPECT_EQ(Archive::getSize(h), 100000000u);
  Archive::setSize(h, 1234567890);
  // A ten-digit size keeps only its first nine digits.
  EXPECT_EQ(std::string(h.ar_size, 10), std::string("123456789\0", 10));

  Archive::setName(h, "dir/x.o");
  // getName stops at the first '/', so a path-like name reads back as its first part.
  EXPECT_EQ(Archive::getName(h), "dir");
  Archive::setName(h, "blank ");
  EXPECT_EQ(Archive::getName(h), "blank ");
  std::memset(h.ar_name, 'n', sizeof h.ar_name);
  // With no '/' anywhere, the whole 256-byte field is the name.
  EXPECT_EQ(Archive::getName(h).size(), 256u);
  Archive::setName(h, std::string(255, 'm'));
  // A 255-character name puts its '/' in the last byte.
  EXPECT_EQ(h.ar_name[255], '/');
}

TEST(ArchiveFile, RoundTripKeepsMembersAndIndex) {
  testsupport::TempDir dir;
  // The first member holds an activation record: the members after it
  // must still be found where the file puts them.
  Coff first = richModel("rich.o");
  auto a = archiveOf(dir.file("x.lib"), {first, member("b.o", {"g", "h"}), member("c.o", {"k"})});
  ASSERT_TRUE(a->write());

  std::unique_ptr<Archive> read(Archive::make(dir.file("x.lib")));
  ASSERT_TRUE(read);
  EXPECT_EQ(memberNames(*read), (std::vector<std::string>{"rich.o", "b.o", "c.o"}));
  EXPECT_EQ(read->cObjects.back()->cRawData.at(".code").size(), 2u);
  EXPECT_TRUE(read->hasExtDefinition("f"));
  EXPECT_TRUE(read->hasExtDefinition("k"));
  // a_long_symbol is undefined in rich.o, so it does not count as an external definition.
  EXPECT_FALSE(read->hasExtDefinition("a_long_symbol"));  // only referred to
  EXPECT_EQ(read->cSymbolIndex.at("h")->cFileName, "b.o");

  std::string before = dir.read("x.lib");
  read->cName = dir.file("y.lib");
  ASSERT_TRUE(read->write());
  // Writing the archive that was read gives back exactly the same bytes.
  EXPECT_EQ(dir.read("y.lib"), before);

  // getCoff returns a fresh object on each call, separate from the indexed member and owned by the
  // caller; an unknown name gives null.
  std::unique_ptr<Coff> c1(read->getCoff("g")), c2(read->getCoff("g"));
  ASSERT_TRUE(c1 && c2);
  EXPECT_NE(c1.get(), c2.get());
  EXPECT_NE(c1.get(), read->cSymbolIndex.at("g"));
  EXPECT_EQ(read->getCoff("missing"), nullptr);

  // The copy's index must point at the copy's own members, which outlive the reset of the
  // original.
  Archive copy(*read);
  read.reset();
  EXPECT_EQ(memberNames(copy), (std::vector<std::string>{"rich.o", "b.o", "c.o"}));
  EXPECT_EQ(copy.cSymbolIndex.at("k"), copy.cObjects.back());
}

TEST(ArchiveFile, DuplicateDefinitionsKeepTheFirst) {
  testsupport::TempDir dir;
  {
    CaptureStdout quiet;
    auto a = archiveOf(dir.file("d.lib"), {member("one.o", {"f"}), member("two.o", {"f", "last"})});
    ASSERT_TRUE(a->write());
  }
  CaptureStdout out;
  std::unique_ptr<Archive> read(Archive::make(dir.file("d.lib")));
  ASSERT_TRUE(read);
  // Reading reports the clash once and keeps the first member's definition.
  EXPECT_EQ(out.text(), "Error - Symbol 'f' has multiple external definitions.\n");
  EXPECT_EQ(read->cSymbolIndex.at("f")->cFileName, "one.o");
  EXPECT_TRUE(read->hasExtDefinition("last"));  // the last entry of a table counts
  // makeSymbols reports failure again on the archive that was read.
  EXPECT_FALSE(read->makeSymbols());
}

TEST(ArchiveFile, ReadFailures) {
  testsupport::TempDir dir;
  ar_hdr h;
  Archive::setName(h, "m.o");
  Archive::setDate(h, 0);
  Archive::setSize(h, 10);
  Archive::setMagic(h);
  struct Case {
    std::string bytes;
    std::string printed;
  } cases[] = {
      {"", "Error - Could not read archive magic string in library file '@'.\n"},
      {"!<arch>\r\n", "Error - File '@' is not a valid library file.\n"},
      {"!<arch>\n" + bytesOf(h) + "0123456789",
       "Error - Coff file 'm.o' could not read file header.\n"
       "Error - Could not build member 'm.o' in library file '@'. \n"},
  };
  for (const auto& c : cases) {
    dir.write("bad.lib", c.bytes);
    std::string expected = c.printed;
    expected.replace(expected.find('@'), 1, dir.file("bad.lib"));
    CaptureStdout out;
    EXPECT_EQ(Archive::make(dir.file("bad.lib")), nullptr);
    EXPECT_EQ(out.text(), expected);
  }
  CaptureStdout out;
  EXPECT_EQ(Archive::make(dir.file("none.lib")), nullptr);
  EXPECT_EQ(out.text(), "Error - Could not open library file '" + dir.file("none.lib") +
                            "' for reading.\n");
}

TEST(ArchiveFile, EmptyLibrariesAndTrailingBytes) {
  testsupport::TempDir dir;
  // The magic string alone makes a valid empty library.
  dir.write("e.lib", "!<arch>\n");
  std::unique_ptr<Archive> empty(Archive::make(dir.file("e.lib")));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->cObjects.empty() && empty->cSymbolIndex.empty());

  auto a = archiveOf(dir.file("t.lib"), {member("a.o", {"f"})});
  ASSERT_TRUE(a->write());
  // 279 trailing bytes, one fewer than a member header, are ignored without any message.
  dir.write("t.lib", dir.read("t.lib") + std::string(279, 'z'));
  CaptureStdout out;
  std::unique_ptr<Archive> read(Archive::make(dir.file("t.lib")));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cObjects.size(), 1u);
  EXPECT_EQ(out.text(), "");
}

TEST(ArchiveFile, WriteFailuresLeaveNoLibrary) {
  testsupport::TempDir dir;
  // The directory does not exist, so opening the library fails.
  auto a = archiveOf(dir.file("missing/x.lib"), {member("a.o", {"f"})});
  {
    CaptureStdout out;
    EXPECT_FALSE(a->write());
    EXPECT_EQ(out.text(), "Error - Could not open library file '" + a->cName + "' for writing.\n");
  }
  a->cName = dir.file("long.lib");
  // 256 characters is one over the 255-character limit.
  a->cObjects.front()->cFileName = std::string(256, 'n');
  {
    CaptureStdout out;
    EXPECT_FALSE(a->write());
    EXPECT_EQ(out.text(), "Error - Member name '" + std::string(256, 'n') +
                              "' is longer than 255 characters in library file '" + a->cName +
                              "'.\n");
  }
  // A rejected write leaves no library file behind.
  EXPECT_FALSE(dir.exists("long.lib"));

  // Writing to a full device fails at the magic string, and the device itself stays in place.
  a->cName = "/dev/full";
  a->cObjects.front()->cFileName = "a.o";
  CaptureStdout out;
  EXPECT_FALSE(a->write());
  EXPECT_EQ(out.text(), "Error - Could not write archive magic string in library file '/dev/full'.\n");
  EXPECT_TRUE(platform::pathExists("/dev/full"));
}

}  // namespace
