/*
 * Tests Range and Memory. A Range is a run of locations of one bit width; it is cut into an
 * allocated part and leftovers, then loaded piece by piece. A Memory keeps a list of free Ranges
 * as holes and places sections in them. Lengths are passed in bytes and rounded up to whole
 * locations: with 14- or 16-bit widths a location holds two bytes, with 8 bits one. A Memory's
 * widths must be set with setRangeWidths before its holes are sized, and broken preconditions end
 * in assertions.
 */
#include "linker/memtarg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Span = std::pair<uint64_t, uint64_t>;  // first and last location
using Spans = std::vector<Span>;

// Reduces ranges to first and last location so the expectations compare and print as plain pairs.
Spans spans(const std::vector<Range>& ranges) {
  Spans out;
  for (const auto& r : ranges) out.emplace_back(r.getStart(), r.getEnd());
  return out;
}

// Eight-bit widths make one location one byte, so byte lengths and location counts coincide in
// these Memory tests.
Memory dataMemory(uint32_t start, uint32_t end, bool isProtected = false) {
  Memory m("bank", start, end, ram, isProtected, false, "");
  m.setRangeWidths(8);
  return m;
}

// size counts locations, not bytes: hole(0x100, 0x10) covers 0x100 to 0x10f.
Range hole(uint32_t start, uint64_t size, uint16_t width = 8) { return Range(start, size, ram, width); }

using Records = std::multiset<std::pair<std::string, uint32_t>>;

TEST(Range, FitByLengthAndAlignment) {
  struct Case {
    uint32_t start;
    uint64_t size;
    uint16_t width;
    uint32_t length;
    uint16_t alignment;
    bool fits;
  } cases[] = {
      {0x11, 0, 8, 0, 2, true},    // nothing fits anywhere, even in an empty range
      {0x11, 0, 8, 1, 1, false},
      {0x201, 1, 8, 1, 2, false},  // one location at an odd start: aligning uses it up
      {0x200, 1, 8, 1, 2, true},
      {0x201, 5, 8, 4, 2, true},
      {0x201, 5, 8, 5, 2, false},
      {0x100, 2, 14, 4, 1, true},  // two 14-bit words hold four bytes
      {0x100, 2, 14, 5, 1, false},
      // A gap on a two-byte memory costs two bytes, not one.
      {0x101, 2, 16, 3, 2, false},
      {0x101, 3, 16, 4, 2, true},
  };
  // At 0x201 with five locations, aligning to 2 moves the start to 0x202 and leaves four, so 4
  // fits and 5 does not. With a 16-bit width at 0x101, the step to 0x102 uses one of two
  // locations, leaving two bytes where three are needed.
  for (const auto& c : cases)
    EXPECT_EQ(hole(c.start, c.size, c.width).canFit(c.length, c.alignment), c.fits)
        << std::hex << c.start << " size " << c.size << " length " << c.length;
}

TEST(Range, FitAtStart) {
  Range r = hole(0x100, 0x10);
  // The casts pick the (start, length) form of canFit; the (length, alignment) form takes a
  // uint16_t alignment.
  EXPECT_TRUE(r.canFit(uint32_t(0x50), uint32_t(0)));  // empty fits at any start
  EXPECT_TRUE(r.canFit(uint32_t(0x100), uint32_t(0x10)));
  EXPECT_FALSE(r.canFit(uint32_t(0x101), uint32_t(0x10)));  // one location past the end
  EXPECT_FALSE(r.canFit(uint32_t(0xff), uint32_t(1)));
  Range words = hole(0x100, 2, 14);
  // Three bytes round up to two two-byte locations, so from 0x101 only one location is left and
  // the fit fails.
  EXPECT_EQ(words.locs(3), 2u);
  EXPECT_TRUE(words.canFit(uint32_t(0x100), uint32_t(3)));
  EXPECT_FALSE(words.canFit(uint32_t(0x101), uint32_t(3)));
}

// allocate shrinks the Range to the requested span and returns what is left before and after it,
// leading piece first; taking the whole range returns no piece.
TEST(Range, SplitLeavesLeadingThenTrailingPiece) {
  struct Case {
    uint32_t start;
    uint32_t length;
    Spans pieces;
  } cases[] = {
      {0x100, 0x100, {}},
      {0x100, 0x10, {{0x110, 0x1ff}}},
      {0x1f0, 0x10, {{0x100, 0x1ef}}},
      {0x120, 0x10, {{0x100, 0x11f}, {0x130, 0x1ff}}},
  };
  for (const auto& c : cases) {
    Range r = hole(0x100, 0x100);
    std::vector<Range> pieces;
    r.allocate(".data", c.start, c.length, pieces, false);
    EXPECT_EQ(spans(pieces), c.pieces) << std::hex << c.start;
    EXPECT_EQ(r.getStart(), c.start);
    EXPECT_EQ(r.getEnd(), c.start + c.length - 1);
    EXPECT_TRUE(r.isAllocated());
  }
}

TEST(Range, WordMemoryTakesWholeLocations) {
  Range r = hole(0x100, 8, 14);
  std::vector<Range> pieces;
  // Three bytes on a 14-bit memory need two locations, 0x100 and 0x101, and size() then reports
  // the four bytes those locations hold.
  r.allocate(".code", 0x100, 3, pieces, false);
  EXPECT_EQ(r.getEnd(), 0x101u);
  EXPECT_EQ(r.size(), 4u);
  EXPECT_EQ(spans(pieces), (Spans{{0x102, 0x107}}));
}

TEST(Range, EmptyAllocationKeepsTheHole) {
  Range r = hole(0x100, 0x100);
  std::vector<Range> pieces;
  // A zero-length allocation returns the whole hole as a piece, so no space is lost, while the
  // Range still records the start 0x140.
  r.allocate(".empty", 0x140, 0, pieces, false);
  EXPECT_EQ(spans(pieces), (Spans{{0x100, 0x1ff}}));
  EXPECT_EQ(r.getStart(), 0x140u);
  EXPECT_EQ(r.size(), 0u);
  EXPECT_TRUE(r.isAllocated());
}

TEST(Range, ActivationRecordBlock) {
  Range r = hole(0x60, 0x20);
  std::vector<Range> pieces;
  // Each record pairs a name with its offset in the block: a and b share offset 0 and c sits at
  // 0x60 + 4. The block takes six locations, 0x60-0x65, and 0x66-0x7f is returned.
  r.allocateActRecs(Records{{"a", 0}, {"b", 0}, {"c", 4}}, 0x60, 6, pieces);
  EXPECT_EQ(r.getStart(), 0x60u);
  EXPECT_EQ(r.getEnd(), 0x65u);
  EXPECT_EQ(r.getStart("a"), 0x60u);
  EXPECT_EQ(r.getStart("c"), 0x64u);
  EXPECT_EQ(spans(pieces), (Spans{{0x66, 0x7f}}));
  EXPECT_TRUE(r.isAllocated());
}

TEST(Range, PiecesLoadEndToEnd) {
  Range r = hole(0x100, 0x10);
  std::vector<Range> pieces;
  r.allocate(".data", 0x100, 10, pieces, false);
  // Pieces go end to end: a.o at 0x100 and b.o at 0x104, after a.o's four bytes. The allocation is
  // complete once the loaded lengths reach its 10 bytes.
  EXPECT_TRUE(r.load("a.o", 4));
  EXPECT_FALSE(r.loadComplete());
  EXPECT_TRUE(r.load("b.o", 6));
  EXPECT_TRUE(r.loadComplete());
  EXPECT_TRUE(r.load("c.o", 0));  // an empty piece is still recorded
  EXPECT_EQ(r.getStart("a.o", ".data"), 0x100u);
  EXPECT_EQ(r.getStart("b.o", ".data"), 0x104u);
  EXPECT_EQ(r.getStart("c.o", ".data"), 0x10au);
  EXPECT_EQ(r.size("b.o"), 6u);
}

TEST(Range, OverlayPiecesShareTheStart) {
  Range r = hole(0x100, 0x10);
  std::vector<Range> pieces;
  // With the overlay flag each piece starts at the allocation start, not after the previous piece,
  // and a piece as long as the allocation does not complete it.
  r.allocate(".ovr", 0x100, 10, pieces, true);
  r.load("a.o", 4);
  r.load("b.o", 10);
  EXPECT_EQ(r.getStart("a.o", ".ovr"), 0x100u);
  EXPECT_EQ(r.getStart("b.o", ".ovr"), 0x100u);
  EXPECT_FALSE(r.loadComplete());

  Range abs = hole(0x100, 0x10);
  abs.allocate(".absovr", 0x100, 10, pieces, true);
  // This load form passes the piece's address as well as its length.
  abs.load("a.o", 0x100, 4);
  abs.load("b.o", 0x100, 10);
  // Each piece keeps its own length: the output copies that many bytes of
  // the file's piece, never more than the file holds.
  EXPECT_EQ(abs.size("a.o"), 4u);
  EXPECT_EQ(abs.size("b.o"), 10u);
  EXPECT_FALSE(abs.loadComplete());
}

TEST(Range, CopiesAreIndependent) {
  Range r = hole(0x60, 0x20);
  std::vector<Range> pieces;
  r.allocateActRecs(Records{{"f", 2}}, 0x60, 4, pieces);
  // A copy owns its own pieces, so loading into it leaves r untouched; assigning it back brings
  // the four loaded bytes that fill the block.
  Range copy = r;
  copy.load("a.o", 4);
  EXPECT_TRUE(copy.isLoaded("a.o"));
  EXPECT_FALSE(r.isLoaded("a.o"));
  // The piece is found under the activation record's name, at its offset 2 from 0x60.
  EXPECT_EQ(copy.getStart("a.o", "f"), 0x62u);
  r = copy;
  EXPECT_TRUE(r.loadComplete());
  EXPECT_EQ(r.getStart("f"), 0x62u);
}

TEST(Memory, SizesInLocationsAndBytes) {
  Memory m("page", 0x100, 0x1ff, rom, false, false, "");
  m.setRangeWidths(8);
  // largestHole counts bytes and size counts locations: 256 locations of a 14-bit memory hold 512
  // bytes.
  EXPECT_EQ(m.largestHole(), 256u);
  EXPECT_EQ(m.size(), 256u);
  Memory words("page", 0x100, 0x1ff, rom, false, false, "");
  words.setRangeWidths(14);
  EXPECT_EQ(words.largestHole(), 512u);
  EXPECT_EQ(words.size(), 256u);
  Memory all("all", 0, 0xffffffff, rom, false, false, "");
  EXPECT_EQ(all.size(), 0x100000000ull);  // never wraps to 0
}

TEST(Memory, EqualHolesKeepTheirOrderAndTheSmallestFitWins) {
  Memory m = dataMemory(0x00, 0x5f);
  m.allocateAbsSection("x", 0x20, 0x10, false);
  m.allocateAbsSection("y", 0x40, 0x10, false);
  ASSERT_EQ(spans(m.holes()), (Spans{{0x00, 0x1f}, {0x30, 0x3f}, {0x50, 0x5f}}));
  // The holes hold 0x20, 0x10 and 0x10 locations; the 0x10 request takes the first of the two
  // exact fits, at 0x30, not the larger hole at 0x00.
  m.allocateSection("z", 0x10, false, 1);
  EXPECT_EQ(m.getAllocatedStart("z"), 0x30u);
  EXPECT_EQ(spans(m.holes()), (Spans{{0x50, 0x5f}, {0x00, 0x1f}}));
}

TEST(Memory, BestFitTakesTheSmallerHole) {
  Memory m = dataMemory(0x000, 0x30f);
  m.allocateAbsSection("gap", 0x100, 0x200, false);
  m.allocateSection("s", 16, false, 1);
  // The 16-location hole at 0x300 fits exactly and is used up, leaving only the 256-location hole.
  EXPECT_EQ(m.getAllocatedStart("s"), 0x300u);
  EXPECT_EQ(spans(m.holes()), (Spans{{0x000, 0x0ff}}));
}

TEST(Memory, AlignmentLeavesOneLocationBefore) {
  Memory m = dataMemory(0x201, 0x2ff);
  m.allocateSection(".code", 4, false, 2);
  // Alignment 2 moves 0x201 to 0x202, and the one skipped location stays as a hole of its own.
  EXPECT_EQ(m.getAllocatedStart(".code"), 0x202u);
  EXPECT_EQ(spans(m.holes()), (Spans{{0x201, 0x201}, {0x206, 0x2ff}}));
}

TEST(Memory, AbsoluteSectionInTheMiddle) {
  Memory m = dataMemory(0x100, 0x1ff);
  ASSERT_TRUE(m.canFit(uint32_t(0x120), uint32_t(16)));
  m.allocateAbsSection(".abs", 0x120, 16, false);
  EXPECT_EQ(spans(m.holes()), (Spans{{0x100, 0x11f}, {0x130, 0x1ff}}));
  // Reaching into allocated space does not fit.
  EXPECT_FALSE(m.canFit(uint32_t(0x110), uint32_t(0x11)));
  EXPECT_TRUE(m.canFit(uint32_t(0x110), uint32_t(0x10)));
}

TEST(Memory, EmptySectionsTakeTheSmallestHoleWhole) {
  Memory m = dataMemory(0x000, 0x0ff);
  m.allocateAbsSection("a", 0x10, 0x10, false);  // holes 0x00-0x0f, 0x20-0xff
  // An empty relative section takes the start of the smallest hole (16 locations at 0x00, against
  // 0xe0 at 0x20) and leaves that hole whole; the list then shows the larger hole first.
  m.allocateSection("e", 0, false, 1);
  EXPECT_EQ(m.getAllocatedStart("e"), 0x00u);
  EXPECT_EQ(spans(m.holes()), (Spans{{0x20, 0xff}, {0x00, 0x0f}}));
  m.allocateAbsSection("f", 0x80, 0, false);  // outside the smallest hole
  EXPECT_EQ(m.getAllocatedStart("f"), 0x80u);
  EXPECT_EQ(spans(m.holes()), (Spans{{0x20, 0xff}, {0x00, 0x0f}}));
}

TEST(Memory, EmptySectionInAFullMemoryIsPlaced) {
  Memory m = dataMemory(0x10, 0x1f);
  m.allocateSection("full", 0x10, false, 1);
  ASSERT_TRUE(m.holes().empty());
  // With no holes left, zero-length requests still fit, in both the (length, alignment) and the
  // (start, length) form.
  EXPECT_TRUE(m.canFit(uint32_t(0), uint16_t(1)));
  EXPECT_TRUE(m.canFit(uint32_t(0x40), uint32_t(0)));
  m.allocateSection("rel", 0, false, 2);
  m.allocateAbsSection("abs", 0x18, 0, false);
  // The empty relative section lands at the memory start 0x10, and the empty absolute one at 0x18,
  // inside allocated space.
  EXPECT_EQ(m.getAllocatedStart("rel"), 0x10u);
  EXPECT_EQ(m.getAllocatedStart("abs"), 0x18u);
  EXPECT_EQ(m.getAllocatedSize("abs"), 0u);
  m.loadSection("a.o", "rel", 0);
  EXPECT_EQ(m.getLoadedStart("a.o", "rel"), 0x10u);
}

TEST(Memory, ActivationRecordsShareABlock) {
  Memory m = dataMemory(0x60, 0x7f);
  // The 8-location block starts at the memory start 0x60 and each record's start adds its offset,
  // while getAllocatedSize gives the whole block's size for any of its names.
  m.allocateActRecs(Records{{"f", 0}, {"g", 3}}, 8);
  EXPECT_EQ(m.getAllocatedStart("f"), 0x60u);
  EXPECT_EQ(m.getAllocatedStart("g"), 0x63u);
  EXPECT_EQ(m.getAllocatedSize("g"), 8u);
  m.loadSection("g.o", "g", 2);
  EXPECT_EQ(m.getLoadedStart("g.o", "g"), 0x63u);
  EXPECT_FALSE(m.isLoaded("g.o", "f"));
}

TEST(Memory, UnknownNamesAreNotAllocatedOrLoaded) {
  Memory m = dataMemory(0, 0xff);
  EXPECT_FALSE(m.isAllocated("none"));
  EXPECT_FALSE(m.isLoaded("a.o", "none"));
  // A memory with nothing allocated counts as completely loaded.
  EXPECT_TRUE(m.loadComplete());
}

TEST(Memory, FillHolesReportsTheFreeHolesInListOrder) {
  using Call = std::tuple<std::string, uint32_t, uint32_t, std::string>;
  std::vector<Call> calls;
  auto record = [&](const std::string& n, uint32_t s, uint32_t e, const std::string& f) {
    calls.emplace_back(n, s, e, f);
  };
  // Created without the fill flag, this memory has fillHoles report nothing.
  Memory plain("p", 0, 0xff, rom, false, false, "");
  plain.setRangeWidths(16);
  plain.fillHoles(record);
  EXPECT_TRUE(calls.empty());

  Memory page("page", 0, 0xff, rom, false, true, "0x1234");
  page.setRangeWidths(16);
  // 0x20 bytes on a 16-bit memory take 0x10 locations, 0x10-0x1f, leaving holes 0x00-0x0f and
  // 0x20-0xff; each is reported with the memory's name and fill text.
  page.allocateAbsSection(".a", 0x10, 0x20, false);
  page.fillHoles(record);
  EXPECT_EQ(calls, (std::vector<Call>{{"page", 0x00, 0x0f, "0x1234"},
                                      {"page", 0x20, 0xff, "0x1234"}}));
  calls.clear();
  Memory full("full", 0, 0xf, rom, false, true, "0x1234");
  full.setRangeWidths(16);
  // 0x20 bytes fill all 16 two-byte locations, so there is no hole to report.
  full.allocateSection(".all", 0x20, false, 1);
  full.fillHoles(record);
  EXPECT_TRUE(calls.empty());
}

TEST(Memory, Overlap) {
  auto mem = [](uint32_t s, uint32_t e) { return Memory("m", s, e, ram, false, false, ""); };
  EXPECT_FALSE(mem(0x000, 0x0ff).overlap(mem(0x100, 0x1ff)));
  // Ends are inclusive: memories sharing location 0x100 overlap, and so does one lying inside
  // another.
  EXPECT_TRUE(mem(0x000, 0x100).overlap(mem(0x100, 0x1ff)));
  EXPECT_TRUE(mem(0x180, 0x180).overlap(mem(0x100, 0x1ff)));
}

TEST(Memory, CopiesAreIndependent) {
  Memory source = dataMemory(0x100, 0x1ff);
  Memory copy(source);
  copy.allocateSection(".s", 0x10, false, 1);
  EXPECT_FALSE(source.isAllocated(".s"));
  EXPECT_EQ(spans(source.holes()), (Spans{{0x100, 0x1ff}}));
  Memory second(copy);
  second.loadSection("a.o", ".s", 0x10);
  EXPECT_FALSE(copy.isLoaded("a.o", ".s"));
}

TEST(Memory, MemsizeLessIgnoresThePointer) {
  Memory a = dataMemory(0, 1), b = dataMemory(2, 3);
  // Only the number in each pair is compared; equal numbers are neither less, whatever the Memory
  // pointers.
  EXPECT_FALSE(memsize_less({&a, 16}, {&b, 16}));
  EXPECT_FALSE(memsize_less({&b, 16}, {&a, 16}));
  EXPECT_TRUE(memsize_less({&b, 8}, {&a, 16}));
}

TEST(MemoryDeathTest, PreconditionsAreAssertions) {
  Memory m = dataMemory(0, 0xf);
  m.allocateSection(".s", 4, false, 1);
  // A second .s, a 0x20-byte section in a 16-location memory, an unknown name and largestHole
  // before setRangeWidths each fail an assertion whose text is matched.
  EXPECT_DEATH(m.allocateSection(".s", 4, false, 1), "Assertion failed: !isAllocated \\(secName\\)");
  EXPECT_DEATH(m.allocateSection(".t", 0x20, false, 1),
               "Assertion failed: canFit \\(length, alignment\\)");
  EXPECT_DEATH(m.getAllocatedStart("none"), "Assertion failed: isAllocated \\(secName\\)");
  Memory unset("u", 0, 0xf, ram, false, false, "");
  EXPECT_DEATH(unset.largestHole(), "Assertion failed: cWidthBits");
}

}  // namespace
