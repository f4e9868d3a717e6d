// Placement order, the initialised-data table and its images, and loading,
// driven through the link's own steps on objects from the test builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linker/linker.h"
#include "tests/linker/linkfixture.h"

namespace {

using Access = LinkerTestAccess;

// Processor codes of one device of each family.
constexpr const char* DURNX = "0x844F";
constexpr const char* CADEX = "0x7750";
constexpr const char* BRINX = "0x6C52";
constexpr const char* ARLOX = "0x6580";

// Link adds two helpers over the fixture: the three link steps that follow reading, and the built
// initialised-data table as a list of ints that gtest prints readably.
class Link : public linkertest::LinkFixture {
 public:
  bool placeLoadAndBuild() {
    // The steps run in the link's order and stop at the first failure, leaving its message in
    // error; the table is built only once sections are placed and loaded.
    return place() && linker.loadSections(error) && linker.buildInitTable(error);
  }
  std::vector<int> table() {
    const Data& data = Access::initTable(linker);
    // Each byte of the table becomes one int, so expected tables are written byte by byte, with
    // multi-byte fields low byte first.
    return std::vector<int>(data.bytes(), data.bytes() + data.size());
  }
};

TEST(PlacementOrder, RemainingSectionsLargestFirstImagesLast) {
  // c1 (code, 20), d1 (idata, 10) and u1 (udata, 10) are placed c1, u1,
  // d1, d1_i, after ".cinit" (2 + 12 bytes on DURNX) in the late slot.
  Link link;
  link.page("page", 0x000, 0x0ff);
  link.bank("gpr", 0x020, 0x07f);
  link.object("a.o", std::string("proc ") + DURNX +
                         "\nsection c1 code 20\nsection d1 idata 10\nsection u1 udata 10\n");
  ASSERT_TRUE(link.placeLoadAndBuild()) << link.error;
  // .cinit takes 2 + 12 = 14 bytes from 0, so c1, the largest remaining code, runs from 0x0e to
  // 0x22, where d1's image follows. In the bank, u1 comes before d1 because their sizes are equal
  // and the later name goes first.
  EXPECT_EQ(link.at(".cinit"), 0x000u);
  EXPECT_EQ(link.at("c1"), 0x00eu);
  EXPECT_EQ(link.at("d1_i"), 0x022u);
  EXPECT_EQ(link.at("u1"), 0x020u);
  EXPECT_EQ(link.at("d1"), 0x02au);
  EXPECT_EQ(Access::initTableSymbol(link.linker), 0x000u);
  // The 32-bit form: count, then image address, data address, size.
  EXPECT_EQ(link.table(), (std::vector<int>{0x01, 0x00, 0x22, 0, 0, 0, 0x2a, 0, 0, 0, 0x0a, 0, 0, 0}));
}

// Every case places one DURNX object in a page from 0 to 0xFF and a bank from 0x20 to 0x7F. For
// the named image, d_i's two bytes at 0 push .cinit to 0x02, and its 14 bytes end at 0x10, where
// .code starts.
TEST(PlacementOrder, DirectivesStackAndTable) {
  struct Case {
    const char* title;
    const char* sections;  // the object's sections
    std::vector<SectionDesc> directives;
    StackDesc stack;       // size 0: no STACK directive
    std::vector<std::pair<const char*, uint32_t>> placed;
    const char* error;     // empty: placement succeeds
  } cases[] = {
      {"a named .cinit goes right after the absolute sections",
       "section .code code 4\nsection .abs code 2 abs=0x80\n",
       {SectionDesc(".code", "page", ""), SectionDesc(".cinit", "page", "")}, StackDesc(),
       // The smaller hole, after .abs, is the best fit.
       {{".abs", 0x80}, {".cinit", 0x82}, {".code", 0x84}}, ""},
       {"an unnamed .cinit follows the named sections",
       "section .code code 4\n", {SectionDesc(".code", "page", "")}, StackDesc(),
       {{".code", 0x00}, {".cinit", 0x04}}, ""},
      {"a directive differing in case does not name the table",
       "section .code code 4\n", {SectionDesc(".code", "page", ""), SectionDesc(".CINIT", "page", "")},
       StackDesc(), {{".code", 0x00}, {".cinit", 0x04}}, ""},
      {"a stack with RAM= comes before the named sections",
       "section .u udata 0x10\n", {SectionDesc(".u", "", "gpr")}, StackDesc(0x10, "gpr"),
       {{".stack", 0x20}, {".u", 0x30}}, ""},
      {"a stack without RAM= comes after them",
       "section .u udata 0x10\n", {SectionDesc(".u", "", "gpr")}, StackDesc(0x10, ""),
       {{".u", 0x20}, {".stack", 0x30}}, ""},
      {"equal sizes: the later name first", "section .x udata 4\nsection .y udata 4\n", {},
       StackDesc(), {{".y", 0x20}, {".x", 0x24}}, ""},
      {"a named image goes in directive order, its data section with the rest",
       "section .code code 4\nsection d idata 2\n", {SectionDesc("d_i", "page", "")}, StackDesc(),
       {{"d_i", 0x00}, {".cinit", 0x02}, {".code", 0x10}, {"d", 0x20}}, ""},
      {"an image may not have RAM=", "section d idata 2\n", {SectionDesc("d_i", "page", "gpr")},
       StackDesc(), {},
       "section 'd_i' can not have a 'RAM' memory attribute specified in the linker command file."},
      {".cinit may not have RAM=", "section .code code 4\n",
       {SectionDesc(".cinit", "page", "gpr")}, StackDesc(), {},
       "section '.cinit' contains initialized rom data and can not have a 'RAM' memory attribute "
       "specified in the linker command file."},
      {"a named activation record has no placeable kind", "section .act actrec 2\n",
       {SectionDesc(".act", "", "gpr")}, StackDesc(), {},
       "unknown section type for section '.act'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Link link;
    link.page("page", 0x000, 0x0ff);
    link.bank("gpr", 0x020, 0x07f);
    for (const auto& d : c.directives) link.section(d.getName().c_str(), d.getLoadMemory().c_str(),
                                                    d.getRunMemory().c_str());
    if (c.stack.getSize()) {
      ASSERT_TRUE(link.linker.AddStackDesc(c.stack, link.error));
    }
    link.object("a.o", std::string("proc ") + DURNX + "\n" + c.sections);
    bool placed = link.place();
    // Placement must succeed exactly when no error is expected; failing cases list no addresses,
    // so the checks below run only for links that placed.
    EXPECT_EQ(placed, !*c.error) << link.error;
    if (*c.error) {
      EXPECT_EQ(link.error, c.error);
    }
    for (const auto& p : c.placed) EXPECT_EQ(link.at(p.first), p.second) << p.first;
  }
}

// Every table here is a two-byte count of zero, yet the room reserved for .cinit differs by
// family: 2 bytes on DURNX and CADEX, 4 on BRINX and ARLOX. An empty idata section adds no entry,
// but it still grows the room on BRINX to 16.
TEST(InitTable, BytesAndReservedRoomPerFamily) {
  struct Case {
    const char* title;
    const char* proc;
    const char* sections;
    std::vector<int> table;
    uint64_t reserved;  // bytes of program memory given to ".cinit"
  } cases[] = {
      {"DURNX, no data", DURNX, "section .c code 2\n", {0, 0}, 2},
      {"CADEX, no data", CADEX, "section .c code 2\n", {0, 0}, 2},
      {"BRINX, no data: a word a byte", BRINX, "section .c code 2\n", {0, 0}, 4},
      {"ARLOX, no data", ARLOX, "section .c code 2\n", {0, 0}, 4},
      {"an empty section is counted in the room only", BRINX, "section .e idata 0\n", {0, 0}, 16},
      // .idata_b, .idata_A, .idata_a sit at 0x20, 0x22, 0x21 (largest
      // first, equal sizes the later name first); their one-word images
      // follow the table's ten words at 0x0a, 0x0c, 0x0b.
      {"entries in byte order of the names", CADEX,
       "section .idata_b idata 1\nsection .idata_A idata 1\nsection .idata_a idata 1\n",
       {3, 0, 0x0c, 0, 0x22, 0, 1, 0, 0x0b, 0, 0x21, 0, 1, 0, 0x0a, 0, 0x20, 0, 1, 0}, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    Link link;
    link.page("page", 0x000, 0x0ff);
    link.bank("gpr", 0x020, 0x07f);
    link.object("a.o", std::string("proc ") + c.proc + "\n" + c.sections);
    ASSERT_TRUE(link.placeLoadAndBuild()) << link.error;
    // In the CADEX case each entry is three two-byte fields, so the count and three entries make
    // 20 bytes, ten locations at two bytes each. Entries go by name bytes: '.idata_A' (image 0x0c,
    // data 0x22) comes before '.idata_a' and '.idata_b', since 'A' sorts before 'a'.
    EXPECT_EQ(link.table(), c.table);
    // placedIn finds the memory holding .cinit, which reports the size allocated to it.
    EXPECT_EQ(Access::placedIn(link.linker, ".cinit")->getAllocatedSize(".cinit"), c.reserved);
  }
}

TEST(InitTable, SixteenBitEntriesAtChosenAddresses) {
  // a (3 bytes) at data address 0x20 with its image at 0x150; b is empty.
  Link link;
  link.page("low", 0x000, 0x14f);
  link.page("high", 0x150, 0x1ff);
  link.bank("gpr", 0x020, 0x07f);
  // The directive sends a's image to the high page, so its address, 0x150, shows up in the table.
  link.section("a_i", "high", "");
  link.object("a.o", std::string("proc ") + CADEX + "\nsection a idata 3\nsection b idata 0\n");
  ASSERT_TRUE(link.placeLoadAndBuild()) << link.error;
  // The table reads as count 1, image address 0x0150, data address 0x0020 and size 3, each two
  // bytes with the low byte first; b has no bytes and gets no entry.
  EXPECT_EQ(link.table(), (std::vector<int>{0x01, 0x00, 0x50, 0x01, 0x20, 0x00, 0x03, 0x00}));
  // The table symbol follows .cinit wherever placement puts it.
  EXPECT_EQ(Access::initTableSymbol(link.linker), link.at(".cinit"));
}

// Image sizes are settled at placement, so no loading is needed: 10 bytes of idata get a 20-byte
// image on BRINX and a 10-byte one on CADEX and DURNX.
TEST(InitTable, ImagesSizedForTheProgramWord) {
  struct Case {
    const char* proc;
    uint64_t image;
  } cases[] = {{BRINX, 20}, {CADEX, 10}, {DURNX, 10}};
  for (const auto& c : cases) {
    Link link;
    link.page("page", 0x000, 0x0ff);
    link.bank("gpr", 0x020, 0x07f);
    link.object("a.o", std::string("proc ") + c.proc + "\nsection tbl idata 10\n");
    ASSERT_TRUE(link.place()) << link.error;
    EXPECT_EQ(Access::placedIn(link.linker, "tbl_i")->getAllocatedSize("tbl_i"), c.image) << c.proc;
  }
}

TEST(Loading, PiecesFollowInInputOrder) {
  struct Case {
    const char* proc;
    std::vector<std::pair<const char*, const char*>> objects;  // name, sections
    std::vector<std::pair<const char*, uint32_t>> starts;      // file, piece start
  } cases[] = {
      // Two bytes a location: 6 bytes take three.
      {CADEX, {{"a.o", "section .code code 6"}, {"b.o", "section .code code 4"}},
       {{"a.o", 0x100}, {"b.o", 0x103}}},
      {CADEX, {{"b.o", "section .code code 4"}, {"a.o", "section .code code 6"}},
       {{"b.o", 0x100}, {"a.o", 0x102}}},
      {DURNX, {{"a.o", "section .code code 6"}, {"b.o", "section .code code 4"}},
       {{"a.o", 0x100}, {"b.o", 0x106}}},
      // Odd pieces on a word memory: each starts on a fresh location, and
      // placement has made room for that.
      {CADEX, {{"a.o", "section .code code 3"}, {"b.o", "section .code code 3"}, {"c.o", "section .code code 0"}},
       {{"a.o", 0x100}, {"b.o", 0x102}, {"c.o", 0x104}}},
      // Overlaid pieces all start at the section's start.
      {CADEX, {{"a.o", "section .ovr code 4 overlay"}, {"b.o", "section .ovr code 6 overlay"}},
       {{"a.o", 0x100}, {"b.o", 0x100}}},
  };
  // Reversing the objects reverses the pieces: b.o's 4 bytes at 0x100 leave a.o at 0x102. On DURNX
  // one byte fills a location, so b.o follows a.o's 6 bytes at 0x106.
  for (const auto& c : cases) {
    Link link;
    link.page("page", 0x100, 0x1ff);
    link.page("table", 0x000, 0x0ff, true);  // keeps ".cinit" out of the page
    link.section(".cinit", "table", "");
    link.bank("gpr", 0x020, 0x07f);
    std::string section;
    for (const auto& o : c.objects) {
      link.object(o.first, std::string("proc ") + c.proc + "\n" + o.second + "\n");
      std::string text = o.second;
      // The section name is the word after "section " (eight characters) up to the next space,
      // e.g. '.code' from "section .code code 6"; all objects in a case share it, so the last
      // one's name serves.
      section = text.substr(8, text.find(' ', 8) - 8);
    }
    ASSERT_TRUE(link.place() && link.linker.loadSections(link.error)) << link.error;
    // Pieces are keyed by the full path of the object they came from, hence the lookups go through
    // dir.file.
    Memory* memory = Access::placedIn(link.linker, section);
    for (const auto& s : c.starts)
      EXPECT_EQ(memory->getLoadedStart(link.dir.file(s.first), section), s.second)
          << c.proc << " " << s.first;
  }
}

TEST(Loading, AbsoluteOverlayPiecesKeepTheirOwnLength) {
  Link link;
  link.page("page", 0x000, 0x0ff);
  link.bank("gpr", 0x020, 0x07f);
  link.object("a.o", std::string("proc ") + DURNX + "\nsection .abs udata 4 overlay abs=0x40\n");
  link.object("b.o", std::string("proc ") + DURNX + "\nsection .abs udata 10 overlay abs=0x40\n");
  ASSERT_TRUE(link.place() && link.linker.loadSections(link.error)) << link.error;
  Memory* memory = Access::placedIn(link.linker, ".abs");
  // The section is allocated its largest piece, 10, yet each piece loads at 0x40 with its own
  // length: 4 for a.o and 10 for b.o.
  EXPECT_EQ(memory->getAllocatedSize(".abs"), 10u);
  EXPECT_EQ(memory->getLoadedStart(link.dir.file("a.o"), ".abs"), 0x40u);
  EXPECT_EQ(memory->getLoadedSize(link.dir.file("a.o"), ".abs"), 4u);
  EXPECT_EQ(memory->getLoadedSize(link.dir.file("b.o"), ".abs"), 10u);
}

TEST(Loading, AnActivationRecordNoFunctionOwnsIsAnError) {
  Link link;
  link.page("page", 0x000, 0x0ff);
  link.bank("gpr", 0x020, 0x07f);
  link.object("a.o", std::string("proc ") + DURNX + "\nsection .act actrec 2\n");
  ASSERT_TRUE(link.place()) << link.error;
  // Placement accepts the record; only loading finds that no function owns it, and the message
  // names the file.
  EXPECT_FALSE(link.linker.loadSections(link.error));
  EXPECT_EQ(link.error, "activation record section '.act' in file '" + link.dir.file("a.o") +
                            "' does not belong to any function.");
}

}  // namespace
