// Addresses, counts and CBLOCK values at the ends of their ranges: the
// location counter never leaves the core's address space, and a FILL or
// RES that would run past the device's memory is one error, placing nothing.
#include <climits>

#include "tests/assembler/program_run.h"
#include "tests/assembler/source_run.h"

namespace {

using asmtest::AssemblerTest;
using asmtest::assembleProgram;
using asmtest::SourceTest;
using ostrel::State;

std::string rangeError(int line, const std::string& detail) {
  return "Error[126]   w.asm " + std::to_string(line) + " : Argument out of range (" + detail + ")\n";
}

// Operands near the largest 32-bit value end the run at once with one clear
// error each and a failure status, whatever they would have wrapped into.
TEST(AddressLimits, HugeOperandsAreErrors) {
  struct Case {
    const char* processorLine;
    const char* body;
    bool objectMode;
    std::string errors;
  };
  const char* brinx = "\tprocessor brinx\n";
  const char* durnx = "\tprocessor durnx\n";
  const Case cases[] = {
      {brinx, "\torg 0x7FFFFFFF\n\tnop\n", false, rangeError(2, "0x7FFFFFFF not between 0 and FFFF")},
      {durnx, "\torg 0x7FFFFFFE\n\tnop\n", false, rangeError(2, "0x7FFFFFFE not between 0 and FFFFFF")},
      {brinx, "\torg -1\n", false, rangeError(2, "-1 not between 0 and FFFF")},
      {brinx, "\tres 0x7FFFFFFF\n\tnop\n", false, rangeError(2, "0x7FFFFFFF reaches past the end of memory")},
      {durnx, "\tres 0x7FFFFFFF\nhere\tnop\n", false, rangeError(2, "0x7FFFFFFF reaches past the end of memory")},
      {brinx, "\tcblock 0x7FFFFFFF\n a, b\n\tendc\n", false, rangeError(3, "value of b outside 32 bits")},
      {brinx, "\tcode 0x7FFFFFFF\n\tnop\n", true, rangeError(2, "0x7FFFFFFF not between 0 and FFFF")},
      {brinx, "ov\tudata_ovr 0x7FFFFFFF\nx\tres 0x7FFFFFFF\n", true,
       rangeError(2, "0x7FFFFFFF not between 0 and 0FFF") + rangeError(3, "0x7FFFFFFF reaches past the end of memory")},
      {durnx, "\tcode\n\tres 0x7FFFFFFE\n\tidata\n\tres 0x7FFFFFFF\n", true,
       rangeError(3, "0x7FFFFFFE reaches past the end of memory") +
           rangeError(5, "0x7FFFFFFF reaches past the end of memory")},
      // Counts that used to walk every word, with a warning for each one
      // past the device.
      {brinx, "\tfill 0, 0x40000\n", false, rangeError(2, "0x40000 reaches past the end of memory")},
      {durnx, "\tfill 0, 0x7FFFFFFE\n", false, rangeError(2, "0x7FFFFFFE reaches past the end of memory")},
      {durnx, "\tfill (nop), 0x7FFFFFFE\n", false, rangeError(2, "0x7FFFFFFE reaches past the end of memory")},
  };
  for (const Case& c : cases) {
    std::vector<std::string> options;
    if (c.objectMode) options.push_back("/o");
    auto r = assembleProgram(c.body, c.processorLine, {}, options);
    EXPECT_EQ(r.status, 1) << c.body;
    EXPECT_EQ(r.errors, c.errors) << c.body;
    EXPECT_EQ(r.hex, "") << c.body;
    EXPECT_FALSE(r.object) << c.body;
  }
}

using Limits = AssemblerTest;

TEST_F(Limits, OrgAndResStayInTheAddressSpace) {
  ASSERT_EQ(ostrel::SelectProcessor("BRINX"), 1);
  words(" org 0xFFFF");
  EXPECT_EQ(numbers, std::vector<int>{});
  EXPECT_EQ(State.LocationCounter, 0x1FFFE);
  words(" org 0x10000");
  EXPECT_EQ(numbers, std::vector<int>{126});
  EXPECT_EQ(State.LocationCounter, 0x1FFFE);  // unmoved
  words(" res 1");  // up to the very end
  EXPECT_EQ(numbers, std::vector<int>{});
  EXPECT_EQ(State.LocationCounter, 0x20000);
  words(" res 1");
  EXPECT_EQ(numbers, std::vector<int>{126});
  EXPECT_EQ(State.LocationCounter, 0x20000);

  State.FamilyCode = ostrel::kNoFamily;
  ASSERT_EQ(ostrel::SelectProcessor("DURNX"), 1);
  words(" org 0xFFFFFE");
  EXPECT_EQ(numbers, std::vector<int>{});
  EXPECT_EQ(State.LocationCounter, 0xFFFFFE);
  words(" org 0x1000000");
  EXPECT_EQ(numbers, std::vector<int>{126});
  EXPECT_EQ(texts[0], "Argument out of range (0x1000000 not between 0 and FFFFFF)");
  // Words placed past the 24-bit space wrap to 0 as on the word cores.
  words(" nop");
  EXPECT_EQ(numbers, std::vector<int>{220});
  words(" nop");
  EXPECT_EQ(numbers, (std::vector<int>{220, 117}));
  EXPECT_EQ(State.LocationCounter, 2);
}

// BRN101: program memory 0 to 0x7FF, data EEPROM 0x2100 to 0x217F.
TEST_F(Limits, FillStaysInsideTheDeviceMemory) {
  checkWords("BRN101", {
      {" org 0x2100", {}, {}},
      {" fill 7, 0x80", std::vector<int32_t>(0x80, 7), {}},
      {" org 0x2100", {}, {}},
      {" fill (nop), 0x81", {}, {126}},
      {" org 0x800", {}, {}},
      {" fill 1, 1", {}, {126}},
      {" org 0x7FE", {}, {}},
      {" fill 0x3FFF, 2", {0x3FFF, 0x3FFF}, {}},
      {" org 0x7FE", {}, {}},
      {" fill 0x3FFF, 3", {}, {126}},
  });
  EXPECT_EQ(State.LocationCounter, 0xFFC);  // the refused FILL placed nothing
}

TEST_F(Limits, CblockValuesStayWithin32Bits) {
  words(" cblock 0x7FFFFFFE");
  words(" a, b, c");
  EXPECT_EQ(texts, std::vector<std::string>{"Argument out of range (value of c outside 32 bits)"});
  words(" endc");
  words(" cblock -0x7FFFFFFF");
  words(" d:-1, e:-1, f:5, g");
  EXPECT_EQ(numbers, (std::vector<int>{126, 126}));
  EXPECT_EQ(texts, (std::vector<std::string>{"Argument out of range (value of f outside 32 bits)",
                                             "Argument out of range (value of g outside 32 bits)"}));
  EXPECT_EQ(ostrel::SymbolValue("a"), 0x7FFFFFFE);
  EXPECT_EQ(ostrel::SymbolValue("b"), INT_MAX);
  EXPECT_EQ(ostrel::FindSymbol("c"), nullptr);
  EXPECT_EQ(ostrel::SymbolValue("e"), INT_MIN);
  EXPECT_EQ(ostrel::FindSymbol("f"), nullptr);
}

using SectionLimits = SourceTest;

TEST_F(SectionLimits, DataSectionsStayInDataMemory) {
  assemble(" processor brinx\nfirst idata 0xFFE\n res 2\n res 1\nsecond udata 0x1000\n end\n", true);
  EXPECT_EQ(numbers, (std::vector<int>{126, 126}));
  EXPECT_EQ(texts[1], "Argument out of range (0x1000 not between 0 and 0FFF)");
  ostrel::CloseSection();
  EXPECT_EQ(section("first")->Data.size(), 2u);  // the refused RES placed nothing
  EXPECT_EQ(section("first")->Address, 0xFFEu);
  // A refused address opens the section relocatable.
  EXPECT_EQ(section("second")->Flags, STYP_BSS);
  EXPECT_EQ(section("second")->Address, 0u);
}

// Data bytes of packed code and of initialised data go through the same
// address check as instruction words: past the device's program memory a
// warning each, and the end of the address space is an error that wraps the
// location counter, never a silent wrap with an object written.
TEST(AddressLimits, DataBytesReachingTheEndOfTheirSpace) {
  const std::string pastRom = "Warning[220] w.asm 3 : Address exceeds maximum range for this processor.\n";
  const std::string wrapped = "Error[117]   w.asm 3 : Address wrapped around 0\n";
  struct Case {
    const char* processorLine;
    const char* body;
    std::string errors;
  };
  const Case cases[] = {
      // Bytes at 0xFFFFFE and 0xFFFFFF, then the third at 0x1000000 wraps.
      {"\tprocessor drn104\n", "\tcode_pack 0xFFFFFE\n\tdb 1, 2, 3, 4\n", pastRom + pastRom + pastRom + wrapped},
      // The same words in a CODE section, for comparison.
      {"\tprocessor drn104\n", "\tcode 0xFFFFFE\n\tdb 1, 2, 3, 4\n", pastRom + pastRom + wrapped},
      {"\tprocessor drn104\n", "\tcode_pack 0xFFFFFE\n\tdw 0x0201, 0x0403\n", pastRom + pastRom + pastRom + wrapped},
      // Data memory ends at 0xFFF: the third byte wraps.
      {"\tprocessor drn104\n", "\tidata 0xFFE\n\tdb 1, 2, 3, 4\n", wrapped},
      // On a word core each data byte takes one data address: the high
      // byte of the word at 0xFFF lies past the end.
      {"\tprocessor brn101\n", "\tidata 0xFFF\n\tdata 0x0201\n", wrapped},
  };
  for (const Case& c : cases) {
    auto r = assembleProgram(c.body, c.processorLine, {}, {"/o"});
    EXPECT_EQ(r.status, 1) << c.body;
    EXPECT_EQ(r.errors, c.errors) << c.body;
    EXPECT_FALSE(r.object) << c.body;
  }
}

}  // namespace
