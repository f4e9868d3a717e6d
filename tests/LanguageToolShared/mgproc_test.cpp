/*
 * Checks the processor table behind the mgproc queries: which instruction set each id from 1 to
 * 200 belongs to, the widths and address spaces of each family, per-device memory sizes, and the
 * round trip between ids, names and type codes. It also checks how a data address splits into a
 * bank number, an offset within the bank and a general-purpose flag. Every per-id query is
 * expected to end the process with the mgproc assertion message when given id 0 or 201. Cases are
 * tables of expected values walked in loops, with SCOPED_TRACE or a streamed id naming the failing
 * entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LanguageToolShared/mgproc.h"

namespace {

// Death tests match the child's stderr against this regular expression; the line number is matched
// as any run of digits, so the pattern holds whichever line the assertion sits on.
const char kMgprocAssertion[] = "^Assertion failed: 0, file LanguageToolShared/mgproc, line [0-9]+\n";

// Expands inclusive [first, last] pairs into the ids they cover, in the order given; for example
// {{1, 1}, {8, 9}} gives 1, 8, 9, and a pair whose last is below its first adds nothing.
std::vector<ProcessorId> idsFrom(std::initializer_list<std::pair<ProcessorId, ProcessorId>> ranges) {
  std::vector<ProcessorId> ids;
  for (auto [first, last] : ranges)
    for (ProcessorId id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// The four families' ranges together cover 1 to 200 with no id twice: 44 + 11 + 109 + 36 = 200.
TEST(ProcessorDatabase, FamiliesHoldTheirIds) {
  struct Case {
    InstSet set;
    std::vector<ProcessorId> ids;
  };
  const Case cases[] = {
      {_DURNX, idsFrom({{152, 195}})},
      {_CADEX, idsFrom({{141, 151}})},
      {_BRINX, idsFrom({{1, 1}, {8, 9}, {12, 13}, {15, 19}, {27, 29}, {37, 90}, {101, 139}, {198, 200}})},
      {_ARLOX, idsFrom({{2, 7}, {10, 11}, {14, 14}, {20, 26}, {30, 36}, {91, 100}, {140, 140}, {196, 197}})},
  };
  // Checking the count of each family guards the range tables themselves, so a mistyped range
  // fails even when every id inside it maps to the right family.
  const size_t expectedSizes[] = {44, 11, 109, 36};
  // The bound 4 must match the number of entries in both cases and expectedSizes.
  for (size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(cases[c].ids.size(), expectedSizes[c]);
    for (ProcessorId id : cases[c].ids) EXPECT_EQ(getInstSet(id), cases[c].set) << "id " << id;
  }
}

// One device per family; all four report a RAM width of 8.
TEST(ProcessorDatabase, FamilyWidthsAndAddressSpaces) {
  struct Case {
    ProcessorId id;
    uint32_t romWidth, locationsPerPage, locationsPerBank, maxRom, maxRam;
  };
  const Case cases[] = {
      {47, 14, 0x800, 0x80, 0x1FFF, 0x1FF},       // BRINX
      {146, 16, 0x2000, 0x100, 0xFFFF, 0xFFF},    // CADEX
      {4, 12, 0x200, 0x20, 0x7FF, 0x7F},          // ARLOX with 0x200 words still reports 0x7FF
      {160, 8, 0x200000, 0x100, 0x1FFFFF, 0xFFF}, // DURNX
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(getRomWidth(c.id), c.romWidth);
    EXPECT_EQ(getRamWidth(c.id), 8u);
    EXPECT_EQ(getLocationsPerPage(c.id), c.locationsPerPage);
    EXPECT_EQ(getLocationsPerBank(c.id), c.locationsPerBank);
    EXPECT_EQ(getMaxROMAddr(c.id), c.maxRom);
    EXPECT_EQ(getMaxRAMAddr(c.id), c.maxRam);
  }
}

// Pages and banks are the device sizes divided by the family's page and bank size, rounded up: for
// id 20, 0x50 data locations over 0x20 per bank is 2.5, counted as 3, and id 156 with no program
// memory has 0 pages.
TEST(ProcessorDatabase, DeviceGeometry) {
  struct Case {
    ProcessorId id;
    uint32_t programLocations, pages, dataLocations, banks;
  };
  const Case cases[] = {
      {155, 0x8000, 1, 0x600, 6},    // the compiler's default device
      {156, 0, 0, 0x600, 6},         // no program memory
      {158, 0, 0, 0x600, 6},
      {21, 0x180, 1, 0x20, 1},       // a partly filled page counts
      {20, 0x400, 2, 0x50, 3},       // a partly filled bank counts
      {167, 0x3000, 1, 0x280, 3},
      {177, 0x3000, 1, 0x280, 3},
      {1, 0x800, 1, 0x80, 1},
      {200, 0x400, 1, 0x100, 2},
      {75, 0x1800, 3, 0x200, 4},
      {149, 0x4000, 2, 0x800, 8},
      {189, 0x200000, 1, 0x800, 8},
      {33, 0x800, 4, 0x80, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(getProgramLocations(c.id), c.programLocations);
    EXPECT_EQ(getNumberOfPages(c.id), c.pages);
    EXPECT_EQ(getDataLocations(c.id), c.dataLocations);
    EXPECT_EQ(getNumberOfBanks(c.id), c.banks);
  }
}

// Each id's type code must be reported as supported and convert back to the same id, and its name
// must convert back as well; convertDvsProcName returns 1 on a match and writes the id through its
// pointer.
TEST(ProcessorDatabase, NamesAndCodesRoundTripForEveryId) {
  for (ProcessorId id = 1; id <= 200; ++id) {
    SCOPED_TRACE(id);
    // ASSERT ends the test at the first unsupported code, because converting an unknown code would
    // hit the assertion checked in the death test below.
    ASSERT_EQ(isDvsProcTypeSupported(getDvsProcType(id)), 1);
    EXPECT_EQ(convertDvsProcType(getDvsProcType(id)), id);
    ProcessorId found = 0;
    ASSERT_EQ(convertDvsProcName(getDvsProcName(id), &found), 1);
    EXPECT_EQ(found, id);
  }
}

// Only the four DURNX devices of ids 152-155 carry the LFSR caveat.
TEST(ProcessorDatabase, LfsrCaveatMarksItsFourDevices) {
  // Walks the whole id range declared by the header, so any id outside 152-155 that reports the
  // caveat fails here.
  for (ProcessorId id = kFirstProcessorId; id <= kLastProcessorId; ++id)
    EXPECT_EQ(hasLfsrCaveat(id), id >= 152 && id <= 155) << "id " << id;
}

// Name lookup ignores case but otherwise compares exactly: padding, a prefix, a shortened name, a
// bare family name or a trailing NUL byte is no match.
TEST(ProcessorDatabase, NameLookupIgnoresCaseOnly) {
  std::string name = getDvsProcName(155);
  std::string mixed = name;
  // Lower-cases characters 0, 2, 4 and so on, leaving the rest as the table stores them.
  for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = char(std::tolower(mixed[i]));
  // Starting from an id other than 155 proves that the lookup wrote the result.
  ProcessorId id = 7;
  EXPECT_EQ(convertDvsProcName(mixed, &id), 1);
  EXPECT_EQ(id, 155);

  // The last candidate carries an embedded NUL byte, so the lookup has to compare the string's
  // full length rather than stop at the first zero byte.
  for (const std::string& bad : {std::string(), name + " ", " " + name, "X" + name, name.substr(0, name.size() - 1),
                                 std::string("DURNX"), std::string("BRINX"), std::string("CADEX"),
                                 std::string("ARLOX"), name + std::string(1, '\0')}) {
    // A refused name must leave the output untouched, so id is reset to a known value before each
    // lookup.
    id = 42;
    EXPECT_EQ(convertDvsProcName(bad, &id), 0) << '"' << bad << '"';
    EXPECT_EQ(id, 42);
  }
}

// Type codes are matched on their low 16 bits: 0x18452 masks to 0x8452, the code of id 155, while
// getDvsProcType itself only returns the 16-bit form.
TEST(ProcessorDatabase, TypeCodeLookupUsesTheLow16Bits) {
  uint32_t wide = 0x18452;
  EXPECT_EQ(isDvsProcTypeSupported(wide), 1);
  EXPECT_EQ(convertDvsProcType(wide), 155);
  EXPECT_EQ(isDvsProcTypeSupported(0), 0);
  EXPECT_EQ(getDvsProcType(155), 0x8452);
}

// convertDvsProcType signals an unknown code by failing the assertion, not through its return
// value, so callers must ask isDvsProcTypeSupported first.
TEST(ProcessorDatabaseDeathTest, UnknownTypeCodeIsAnAssertion) {
  EXPECT_EQ(isDvsProcTypeSupported(0), 0);
  EXPECT_DEATH(convertDvsProcType(0), kMgprocAssertion);
}

// Every per-id query, the address-based ones included, accepts both ends of the range and asserts
// on the ids just outside it.
TEST(ProcessorDatabaseDeathTest, IdsOutsideTheListEndInTheAssertion) {
  const std::vector<std::function<void(ProcessorId)>> queries = {
      [](ProcessorId id) { getInstSet(id); },
      [](ProcessorId id) { getDvsProcName(id); },
      [](ProcessorId id) { getDvsProcType(id); },
      [](ProcessorId id) { getRomWidth(id); },
      [](ProcessorId id) { getRamWidth(id); },
      [](ProcessorId id) { getNumberOfPages(id); },
      [](ProcessorId id) { getProgramLocations(id); },
      [](ProcessorId id) { getLocationsPerPage(id); },
      [](ProcessorId id) { getNumberOfBanks(id); },
      [](ProcessorId id) { getDataLocations(id); },
      [](ProcessorId id) { getLocationsPerBank(id); },
      [](ProcessorId id) { getMaxROMAddr(id); },
      [](ProcessorId id) { getMaxRAMAddr(id); },
      [](ProcessorId id) { getDataBankNumber(id, 0); },
      [](ProcessorId id) { getDataBankOffset(id, 0); },
      [](ProcessorId id) { isGpr(id, 0); },
  };
  for (size_t q = 0; q < queries.size(); ++q) {
    SCOPED_TRACE(q);
    // These in-range calls run in the test process itself, so an assertion on id 1 or 200 would
    // end the whole test run rather than one case.
    queries[q](1);
    queries[q](200);
    EXPECT_DEATH(queries[q](0), kMgprocAssertion);
    EXPECT_DEATH(queries[q](201), kMgprocAssertion);
  }
}

// The bank number is the address divided by the family's bank size, and the offset is the
// remainder; isGpr gives 1 when the offset is at or above the device's boundary. For id 47, with
// 0x80 per bank, 0x1A5 gives bank 3 and offset 0x25, which is above boundary 0x20.
TEST(DataBankMap, PlacesAddressesInBanks) {
  struct Case {
    ProcessorId id;
    uint32_t address;
    uint16_t bank;
    uint32_t offset;
    int gpr;
  };
  const Case cases[] = {
      {47, 0x1F, 0, 0x1F, 0},          // BRINX, boundary 0x20
      {47, 0x20, 0, 0x20, 1},
      {47, 0xA0, 1, 0x20, 1},
      {47, 0x1A5, 3, 0x25, 1},
      {125, 0x0C, 0, 0x0C, 1},         // BRINX, boundary 0x0C
      {125, 0x0B, 0, 0x0B, 0},
      {125, 0x8C, 1, 0x0C, 1},
      {33, 0x07, 0, 0x07, 0},          // ARLOX, boundary 0x08
      {33, 0x08, 0, 0x08, 1},
      {33, 0x3F, 1, 0x1F, 1},
      {4, 0x07, 0, 0x07, 1},           // ARLOX, boundary 0x07
      {4, 0x06, 0, 0x06, 0},
      {146, 0x11F, 1, 0x1F, 0},        // CADEX, boundary 0x20
      {146, 0x120, 1, 0x20, 1},
      {146, 0x3FF, 3, 0xFF, 1},
      {155, 0xF80, 15, 0x80, 1},       // DURNX: everything is general-purpose
      {155, 0x0, 0, 0x0, 1},
      {1, 0x100, 2, 0x00, 0},          // beyond the device's one bank
      {146, 0x12345, 0x123, 0x45, 1},
      {155, 0x12345678, 0x3456, 0x78, 1},  // only the low 16 bits of the bank remain
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " address " << std::hex << c.address);
    EXPECT_EQ(getDataBankNumber(c.id, c.address), c.bank);
    EXPECT_EQ(getDataBankOffset(c.id, c.address), c.offset);
    EXPECT_EQ(isGpr(c.id, c.address), c.gpr);
  }
}

// For each device, the address just below the boundary in bank 1 must not be general-purpose and
// the boundary itself must be, which shows that the boundary repeats in each bank and is not only
// in bank 0. For id 8, with 0x80 per bank and boundary 0x20, 0x9F gives 0 and 0xA0 gives 1.
TEST(DataBankMap, GeneralPurposeBoundaryPerDevice) {
  struct Case {
    std::vector<ProcessorId> ids;
    uint32_t boundary;
  };
  const Case cases[] = {
      {{83, 107, 108, 124, 126}, 0x0C},
      {{8, 200}, 0x20},
      {{5, 6, 7, 10, 11, 14, 35, 36, 99, 100, 196, 197}, 0x07},
      {{2, 20, 21, 140}, 0x08},
      {{141, 151}, 0x20},
  };
  for (const Case& c : cases)
    for (ProcessorId id : c.ids) {
      SCOPED_TRACE(id);
      uint32_t bankSize = getLocationsPerBank(id);
      EXPECT_EQ(isGpr(id, bankSize + c.boundary - 1), 0);
      EXPECT_EQ(isGpr(id, bankSize + c.boundary), 1);
    }
}

}  // namespace
