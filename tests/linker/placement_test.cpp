// Placing relocatable sections: best fit over memories and within them.
#include <gtest/gtest.h>

#include "linker/linker.h"

struct LinkerTestAccess {
  static std::list<Memory>& codePages(Linker& l) { return l.cCodePage; }
  static std::list<Memory>& dataBanks(Linker& l) { return l.cDataBanks; }
  static Memory* placedIn(Linker& l, const std::string& section) {
    auto it = l.cScnMem.find(section);
    return it == l.cScnMem.end() ? nullptr : it->second;
  }
  // The processor check's part that placement relies on.
  static void setWidths(Linker& l, uint16_t romWidth) {
    l.cRomWidthBits = romWidth;
    l.cRamWidthBits = 8;
    for (auto& m : l.cCodePage) m.setRangeWidths(romWidth);
    for (auto& m : l.cDataBanks) m.setRangeWidths(8);
  }
  static void setType(Linker& l, const std::string& section, Coff::ScnType type) {
    l.cScnType[section] = type;
  }
};

namespace {

using Access = LinkerTestAccess;

void addBank(Linker& linker, const char* name, uint32_t start, uint32_t end, bool isProtected = false) {
  std::string error;
  ASSERT_TRUE(linker.AddDataBank(Memory(name, start, end, ram, isProtected, false, ""), error));
}

TEST(RelocatablePlacement, BestFitOverThreeBanks) {
  struct Case {
    uint32_t length;
    const char* bank;  // empty: no bank takes it
  } cases[] = {{0x30, "b40"}, {0x50, "b60"}, {0x80, "b100"}, {0x100, "b100"}, {0x101, ""}};
  for (const auto& c : cases) {
    Linker linker;
    addBank(linker, "b100", 0x000, 0x0ff);
    addBank(linker, "b40", 0x100, 0x13f);
    addBank(linker, "b60", 0x200, 0x25f);
    Access::setWidths(linker, 8);
    std::string error;
    bool placed = linker.allocateRelUnassigned(Access::dataBanks(linker), ".d", c.length, false, error);
    if (*c.bank) {
      ASSERT_TRUE(placed) << error;
      EXPECT_EQ(Access::placedIn(linker, ".d")->getName(), c.bank) << c.length;
    } else {
      EXPECT_FALSE(placed);
      EXPECT_EQ(error, "section '.d' can not fit the section. Section '.d' length=0x00000101");
      EXPECT_EQ(Access::placedIn(linker, ".d"), nullptr);
    }
  }
}

TEST(RelocatablePlacement, ProtectionAndEqualHoles) {
  Linker linker;
  addBank(linker, "guarded", 0x000, 0x0ff, true);
  addBank(linker, "first", 0x100, 0x10f);
  addBank(linker, "second", 0x200, 0x20f);
  Access::setWidths(linker, 8);
  std::string error;
  ASSERT_TRUE(linker.allocateRelUnassigned(Access::dataBanks(linker), ".a", 8, false, error));
  EXPECT_EQ(Access::placedIn(linker, ".a")->getName(), "first");
  EXPECT_FALSE(linker.allocateRelUnassigned(Access::dataBanks(linker), ".big", 0x20, false, error));
  // A directive may still put a section into a protected memory.
  ASSERT_TRUE(linker.allocateRelAssigned(Access::dataBanks(linker), "guarded", ".big", 0x20, false, error));
  EXPECT_EQ(Access::placedIn(linker, ".big")->getAllocatedStart(".big"), 0x000u);
  EXPECT_FALSE(linker.allocateRelAssigned(Access::dataBanks(linker), "Guarded", ".c", 1, false, error));
  EXPECT_EQ(error, "section '.c' has a memory 'Guarded' which is not defined in the linker command file.");
  EXPECT_FALSE(linker.allocateRelAssigned(Access::dataBanks(linker), "second", ".c", 0x11, false, error));
  EXPECT_EQ(error, "section '.c' has a memory 'second' which can not fit the section. "
                   "Section '.c' length=0x00000011.");
}

TEST(RelocatablePlacement, NoCandidateLeftEvenForAnEmptySection) {
  Linker linker;
  addBank(linker, "only", 0x000, 0x00f);
  Access::setWidths(linker, 8);
  std::string error;
  ASSERT_TRUE(linker.allocateRelUnassigned(Access::dataBanks(linker), ".all", 0x10, false, error));
  EXPECT_FALSE(linker.allocateRelUnassigned(Access::dataBanks(linker), ".e", 0, false, error));
  EXPECT_EQ(error, "section '.e' can not fit the section. Section '.e' length=0x00000000");
  // Named, it is placed even in the full memory.
  ASSERT_TRUE(linker.allocateRelAssigned(Access::dataBanks(linker), "only", ".e", 0, false, error));
  EXPECT_EQ(Access::placedIn(linker, ".e")->getAllocatedStart(".e"), 0x000u);
}

TEST(RelocatablePlacement, CodeInByteAddressedProgramMemoryIsAligned) {
  struct Case {
    uint16_t romWidth;
    Coff::ScnType type;
    bool fits;
  } cases[] = {{8, Coff::SCN_CODE, false}, {8, Coff::SCN_ROMDATA, true}, {16, Coff::SCN_CODE, true}};
  for (const auto& c : cases) {
    Linker linker;
    std::string error;
    // Four bytes from an odd address; for 16-bit words, two locations.
    uint32_t end = c.romWidth == 8 ? 0x204 : 0x202;
    ASSERT_TRUE(linker.AddCodePage(Memory("page", 0x201, end, rom, false, false, ""), error));
    Access::setWidths(linker, c.romWidth);
    Access::setType(linker, ".s", c.type);
    EXPECT_EQ(linker.allocateRelUnassigned(Access::codePages(linker), ".s", 4, false, error), c.fits)
        << c.romWidth << " " << c.type;
  }
  Linker linker;
  std::string error;
  ASSERT_TRUE(linker.AddCodePage(Memory("page", 0x201, 0x2ff, rom, false, false, ""), error));
  Access::setWidths(linker, 8);
  Access::setType(linker, ".code", Coff::SCN_CODE);
  ASSERT_TRUE(linker.allocateRelAssigned(Access::codePages(linker), "page", ".code", 3, false, error));
  EXPECT_EQ(Access::placedIn(linker, ".code")->getAllocatedStart(".code"), 0x202u);
}

}  // namespace
