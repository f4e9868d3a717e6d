// __CONFIG and __IDLOCS: where their words go, the DURNX byte pairs, and
// the sections they make in an object.
#include "assembler/cod_writer.h"
#include "tests/assembler/source_run.h"

namespace {

using asmtest::SourceTest;
using ostrel::State;

class Config : public SourceTest {
 protected:
  // The word at a byte address of the program image; -1 when nothing is there.
  int32_t wordAt(uint32_t address) {
    auto& image = ostrel::ProgramImage();
    auto lo = image.find(address), hi = image.find(address + 1);
    if (lo == image.end() || hi == image.end()) return -1;
    return lo->second | hi->second << 8;
  }
};

struct PlacedCase {
  const char* source;
  std::vector<std::pair<uint32_t, int32_t>> words;  // byte address, word
  std::vector<int> reports;
};

TEST_F(Config, WordsAtTheFamilyAddresses) {
  const PlacedCase cases[] = {
      // The location counter is where it was: the NOP lands at 0.
      {" processor brinx\n __config 0x3FF1\n nop\n", {{0x400E, 0x3FF1}, {0, 0}}, {}},
      {" processor brn202\n __config 0x2008, 0x3FFF\n", {{0x4010, 0x3FFF}}, {}},
      {" processor brn202\n __fuses 0x2007, 0x3F00\n", {{0x400E, 0x3F00}}, {}},
      {" processor brn202\n __config 0x2009, 1\n", {}, {126}},
      {" processor arlox\n __config 0xFF\n", {{0x1FFE, 0x0FF}}, {}},
      {" processor cadex\n __config 0x1234\n", {{0x1FC00, 0x1234}}, {}},
      {" processor cadex\n list f=inhx8m\n __config 0x1234\n", {}, {133}},
      {" __config 1\n", {}, {131}},
      // DURNX bytes become one word when the second of the pair comes.
      {" processor durnx\n __config 0x300001, 0x22\n __config 0x300000, 0x11\n", {{0x300000, 0x2211}}, {}},
      {" processor durnx\n __config 0x300003, 0x0E\n", {{0x300002, 0x0EFF}}, {}},
      {" processor durnx\n __config 0x400000, 1\n", {}, {126}},
      // ID locations: one word per hex digit.
      {" processor brinx\n __idlocs 0x1234\n", {{0x4000, 1}, {0x4002, 2}, {0x4004, 3}, {0x4006, 4}}, {}},
      {" processor brinx\n __idlocs 0x12345\n", {{0x4000, 2}, {0x4002, 3}, {0x4004, 4}, {0x4006, 5}}, {304}},
      {" processor arlox\n __idlocs 0xABCD\n", {{0x1000, 0xA}, {0x1006, 0xD}}, {}},
      {" processor cadex\n __idlocs 1\n", {}, {123}},
      {" processor durnx\n __idlocs 0x200001, 0x34\n __idlocs 0x200000, 0x12\n", {{0x200000, 0x3412}}, {}},
      {" processor durnx\n __idlocs 0x200008, 1\n", {}, {126}},
      {" processor durnx\n __idlocs 0x200000, 0x1FF\n", {{0x200000, 0xFFFF}}, {304}},
  };
  for (const PlacedCase& c : cases) {
    assemble(std::string(c.source) + " end\n");
    for (const auto& w : c.words) EXPECT_EQ(wordAt(w.first), w.second) << c.source << " at " << std::hex << w.first;
    EXPECT_EQ(numbers, c.reports) << c.source;
  }
  assemble(" processor brn202\n __config 0x2009, 1\n end\n");
  EXPECT_EQ(texts, std::vector<std::string>{"Argument out of range (not a valid config register address)"});
}

// The value of pass 2 counts, and a byte pass 2 meets alone or misses is
// reported instead of a word being built from the wrong bytes or lost.
TEST_F(Config, PassesThatDiffer) {
  assemble(" processor durnx\n __config 0x300000, val\n __config 0x300001, 0\nval equ 0x5A\n end\n");
  EXPECT_EQ(wordAt(0x300000), 0x005A);
  EXPECT_EQ(numbers, std::vector<int>{});

  assemble(" processor durnx\n ifdef later\n __config 0x300000, 1\n endif\n __config 0x300001, 2\nlater equ 1\n end\n");
  EXPECT_EQ(texts, std::vector<std::string>{"Address label duplicated or different in second pass (__CONFIG 00300000)"});

  assemble(" processor durnx\n ifndef later\n __config 0x300000, 1\n endif\n __config 0x300001, 2\nlater equ 1\n end\n");
  EXPECT_EQ(texts, std::vector<std::string>{"Address label duplicated or different in second pass (__CONFIG 00300000)"});
  EXPECT_EQ(wordAt(0x300000), -1);
}

TEST_F(Config, SectionsOfAnObject) {
  assemble(" processor durnx\n code\n nop\n __config 0x300000, 1\n __config 0x300006, 2\n end\n", true);
  EXPECT_EQ(numbers, std::vector<int>{});
  ostrel::CloseSection();
  const ostrel::SectionRecord* config = section(".config");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->Address, 0x300000u);
  EXPECT_EQ(config->Flags, 0x1020u);
  // One word for every configuration word from the first to the last.
  EXPECT_EQ(config->Data, (std::vector<uint8_t>{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0xFF}));
  EXPECT_EQ(config->Size, 8u);
  EXPECT_EQ(section(".code")->Size, 2u);

  assemble(" processor brn202\n code\n __config 0x2008, 0x3FFF\n end\n", true);
  ASSERT_NE(section(".config2"), nullptr);
  EXPECT_EQ(section(".config2")->Address, 0x2008u);
  EXPECT_EQ(section(".config2")->Data, (std::vector<uint8_t>{0xFF, 0x3F}));

  assemble(" processor brinx\n code\n __idlocs 0x1234\n nop\n end\n", true);
  EXPECT_EQ(section(".idlocs")->Data, (std::vector<uint8_t>{1, 0, 2, 0, 3, 0, 4, 0}));
  // Code after the directive needs a section of its own.
  EXPECT_EQ(numbers, std::vector<int>{152});

  // Bytes in descending word order cannot be laid out one after the other.
  assemble(" processor durnx\n __config 0x300002, 1\n __config 0x300000, 2\n end\n", true);
  EXPECT_EQ(numbers, std::vector<int>{126});
}

TEST_F(Config, ContiguousInAnObject) {
  assemble(" processor durnx\n code\n __config 0x300000, 1\nmore code\n nop\n __config 0x300001, 2\n end\n", true);
  EXPECT_EQ(numbers, std::vector<int>{163});
  EXPECT_TRUE(section("more")->Data.size() == 2u);
  assemble(" processor brinx\n code\n __idlocs 1\nmore code\n nop\n __idlocs 2\n end\n", true);
  EXPECT_EQ(numbers, (std::vector<int>{164, 154}));
}

}  // namespace
