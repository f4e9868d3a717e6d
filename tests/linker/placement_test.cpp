// Placing relocatable sections: best fit over memories and within them.
#include <gtest/gtest.h>

#include "linker/linker.h"
#include "tests/linker/linker_access.h"

namespace {

using Access = LinkerTestAccess;

// ASSERT in a helper returns only from the helper, so a failed bank add does not stop the calling
// test.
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
      // The exact message text is pinned, including its length in eight hex digits.
      EXPECT_EQ(error, "section '.d' can not fit the section. Section '.d' length=0x00000101");
      EXPECT_EQ(Access::placedIn(linker, ".d"), nullptr);
    }
  }
}

TEST(RelocatablePlacement, ProtectionAndEqualHoles) {
  Linker linker;
  // The protected bank is skipped by unassigned placement. "first" and "second" have equal 0x10
  // holes, and the expected choice of "first" shows that a tie goes to the earlier bank.
  addBank(linker, "guarded", 0x000, 0x0ff, true);
  addBank(linker, "first", 0x100, 0x10f);
  addBank(linker, "second", 0x200, 0x20f);
  Access::setWidths(linker, 8);
  std::string error;
  ASSERT_TRUE(linker.allocateRelUnassigned(Access::dataBanks(linker), ".a", 8, false, error));
  EXPECT_EQ(Access::placedIn(linker, ".a")->getName(), "first");
  // "first" now has only 8 bytes free and "second" has 0x10, so 0x20 fits no unprotected bank.
  EXPECT_FALSE(linker.allocateRelUnassigned(Access::dataBanks(linker), ".big", 0x20, false, error));
  // A directive may still put a section into a protected memory.
  ASSERT_TRUE(linker.allocateRelAssigned(Access::dataBanks(linker), "guarded", ".big", 0x20, false, error));
  EXPECT_EQ(Access::placedIn(linker, ".big")->getAllocatedStart(".big"), 0x000u);
  // Memory names are matched with case counting: "Guarded" is not "guarded".
  EXPECT_FALSE(linker.allocateRelAssigned(Access::dataBanks(linker), "Guarded", ".c", 1, false, error));
  EXPECT_EQ(error, "section '.c' has a memory 'Guarded' which is not defined in the linker command file.");
  // "second" holds 0x10 bytes, one fewer than asked.
  EXPECT_FALSE(linker.allocateRelAssigned(Access::dataBanks(linker), "second", ".c", 0x11, false, error));
  EXPECT_EQ(error, "section '.c' has a memory 'second' which can not fit the section. "
                   "Section '.c' length=0x00000011.");
}

TEST(RelocatablePlacement, NoCandidateLeftEvenForAnEmptySection) {
  Linker linker;
  addBank(linker, "only", 0x000, 0x00f);
  Access::setWidths(linker, 8);
  std::string error;
  // The single bank is now full.
  ASSERT_TRUE(linker.allocateRelUnassigned(Access::dataBanks(linker), ".all", 0x10, false, error));
  // With no free space left anywhere, even a zero-length unassigned section finds no candidate.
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
  // The odd start 0x201 is rounded up to 0x202 for code.
  ASSERT_TRUE(linker.allocateRelAssigned(Access::codePages(linker), "page", ".code", 3, false, error));
  EXPECT_EQ(Access::placedIn(linker, ".code")->getAllocatedStart(".code"), 0x202u);
}

TEST(AbsolutePlacement, CodeWordsAndFit) {
  struct Case {
    uint16_t romWidth;
    Coff::ScnType type;
    const char* memory;  // empty: no directive names one
    uint32_t start;
    uint32_t length;
    const char* error;   // empty: placed
  } cases[] = {
      {8, Coff::SCN_CODE, "nowhere", 0x101, 2,
       "Absolute code section '.s' must start at a word-aligned address."},
      {8, Coff::SCN_CODE, "", 0x100, 3, ""},
      {8, Coff::SCN_ROMDATA, "", 0x101, 2, ""},
      {14, Coff::SCN_CODE, "page", 0x101, 2, ""},
      {8, Coff::SCN_ROMDATA, "page", 0x7f0, 0x10, ""},  // ends on END=
      {8, Coff::SCN_ROMDATA, "page", 0x7f0, 0x11,
       "section '.s' has a memory 'page' which can not fit the absolute section. "
       "Section '.s' start=0x000007f0, length=0x00000011."},
      {14, Coff::SCN_CODE, "", 0x7fd, 5, ""},  // three two-byte locations
      {14, Coff::SCN_CODE, "", 0x7fd, 7,
       "section '.s' can not fit the absolute section. Section '.s' start=0x000007fd, length=0x00000007"},
      {8, Coff::SCN_ROMDATA, "Page", 0x100, 2,
       "section '.s' has a memory 'Page' which is not defined in the linker command file."},
      {8, Coff::SCN_ROMDATA, "page", 0x5000, 0, ""},  // empty: placed wherever it starts
  };
  for (const auto& c : cases) {
    Linker linker;
    std::string error;
    // The page is protected, yet unassigned absolute placement still uses it in the cases below.
    ASSERT_TRUE(linker.AddCodePage(Memory("page", 0x100, 0x7ff, rom, true, false, ""), error));
    Access::setWidths(linker, c.romWidth);
    Access::setType(linker, ".s", c.type);
    auto& pages = Access::codePages(linker);
    // An empty `memory` means no name is given, so the unassigned call is used.
    bool placed = *c.memory ? linker.allocateAbsAssigned(pages, c.memory, ".s", c.start, c.length, false, error)
                            : linker.allocateAbsUnassigned(pages, ".s", c.start, c.length, false, error);
    EXPECT_EQ(placed, !*c.error) << std::hex << c.start;
    // The error text is compared only when placement failed.
    EXPECT_EQ(placed ? "" : error, c.error) << std::hex << c.start;
    if (placed) {
      EXPECT_EQ(Access::placedIn(linker, ".s")->getAllocatedStart(".s"), c.start);
    }
  }
}

TEST(AbsolutePlacement, OverlapsAndNeighbouringMemories) {
  Linker linker;
  addBank(linker, "low", 0x00, 0x1f);
  addBank(linker, "high", 0x20, 0x3f);
  Access::setWidths(linker, 8);
  auto& banks = Access::dataBanks(linker);
  std::string error;
  // "abs0" takes 0x10..0x17.
  ASSERT_TRUE(linker.allocateAbsUnassigned(banks, "abs0", 0x10, 0x08, false, error));
  // 0x17..0x1e overlaps the last byte of "abs0".
  EXPECT_FALSE(linker.allocateAbsUnassigned(banks, "abs1", 0x1f - 0x08, 0x08, false, error));
  // 0x1f..0x2e would run from "low" into "high"; a section may not span neighbouring memories.
  EXPECT_FALSE(linker.allocateAbsUnassigned(banks, "abs1", 0x1f, 0x10, false, error));
  EXPECT_EQ(error, "section 'abs1' can not fit the absolute section. "
                   "Section 'abs1' start=0x0000001f, length=0x00000010");
  // 0x30..0x3f fits the end of "high" exactly.
  ASSERT_TRUE(linker.allocateAbsUnassigned(banks, "abs2", 0x30, 0x10, false, error));
  EXPECT_EQ(Access::placedIn(linker, "abs2")->getName(), "high");
}

TEST(StackPlacement, MemoryChoice) {
  struct Case {
    const char* ram;
    bool guarded;  // the one DATABANK is PROTECTED
    const char* placedIn;
    const char* error;
  } cases[] = {
      {"", false, "gpr", ""},
      {"", true, "", "section '.stack' can not fit the section. Section '.stack' length=0x00000010"},
      {"gpr", true, "gpr", ""},
      {"shared", false, "shared", ""},
      {"acc", false, "acc", ""},
  };
  for (const auto& c : cases) {
    Linker linker;
    std::string error;
    addBank(linker, "gpr", 0x000, 0x0ff, c.guarded);
    ASSERT_TRUE(linker.AddShareBank(Memory("shared", 0x100, 0x1ff, ram, false, false, ""), error));
    ASSERT_TRUE(linker.AddAccessBank(Memory("acc", 0x200, 0x25f, ram, false, false, ""), error));
    ASSERT_TRUE(linker.AddStackDesc(StackDesc(0x10, c.ram), error));
    Access::setWidths(linker, 8);
    // A stack counts as assigned exactly when its directive names a memory.
    EXPECT_EQ(linker.isStackAssigned(), *c.ram != 0);
    bool placed = linker.allocateStack(error);
    EXPECT_EQ(placed, !*c.error) << c.ram;
    Memory* memory = Access::placedIn(linker, ".stack");
    EXPECT_EQ(memory ? memory->getName() : "", c.placedIn) << c.ram;
    if (!placed) {
      EXPECT_EQ(error, c.error);
    }
  }
  // With no stack directive, allocation succeeds and places nothing.
  Linker none;
  std::string error;
  EXPECT_FALSE(none.isStackAssigned());
  EXPECT_TRUE(none.allocateStack(error));
  EXPECT_EQ(Access::placedIn(none, ".stack"), nullptr);
}

}  // namespace
