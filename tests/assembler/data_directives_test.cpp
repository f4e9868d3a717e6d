// Data, storage, selection, memory-limit and control directives.
#include "assembler/listing.h"
#include "assembler/symbols.h"
#include "tests/assembler/fixture.h"

namespace {

using asmtest::AssemblerTest;
using ostrel::State;

using Directives = AssemblerTest;

// On BRINX, DB packs two bytes per word, high byte first, so 1,2,3 gives 0x0102 and 0x0300, and DA
// packs two 7-bit characters per word. "A" yields 0x4100, which is too wide, so it reports 303 and
// keeps 0x4100 & 0x3FFF = 0x0100. FILL takes either a parenthesized instruction or a value and a
// count, and a count of 0 emits nothing.
TEST_F(Directives, DataOnWordFamilies) {
  checkWords("BRINX", {
      {" db 1,2,3", {0x0102, 0x0300}, {}},
      {" da \"ABC\"", {'A' * 128 + 'B', 'C' * 128}, {}},
      {" dt 1,\"ab\"", {0x3401, 0x3461, 0x3462}, {}},
      {" de 1,2", {0x0001, 0x0002}, {}},
      {" db \"A\"", {0x0100}, {303}},  // 0x4100 does not fit a 14-bit word
      {" db 1,", {0x0100}, {210}},
      {" fill (nop), 4", {0, 0, 0, 0}, {}},
      {" fill (foo), 4", {}, {122}},
      {" fill (clrf), 1", {}, {128}},
      {" fill (nop 1), 1", {}, {127}},
      {" fill (movlw 5, 2", {0x3005, 0x3005}, {214}},
      {" fill 0x3FFF", {}, {128}},
      {" fill 0x1234, 0", {}, {}},
  });
  // On CADEX the word is 16 bits wide, so "A" fits as 0x4100. An odd final character is padded
  // with a zero low byte, and an empty string emits no word.
  checkWords("CADEX", {
      {" db \"A\"", {0x4100}, {}},
      {" dw \"A\"", {0x4100}, {}},
      {" dw \"AB\"", {0x4142}, {}},
      {" dw \"ABC\"", {0x4142, 0x4300}, {}},
      {" db \"ABC\"", {0x4142, 0x4300}, {}},
      {" dw \"\"", {}, {}},
      {" dw 0x1234, 5", {0x1234, 0x0005}, {}},
      {" db \"\\x41\\101\\n\"", {0x4141, 0x0A00}, {}},
      {" db \"\\q\"", {0x0000}, {107}},
      {" db \"AB", {0x4142}, {209}},
      {" dt 1", {0xB601}, {}},
  });
}

// On DURNX the first byte is the low byte, so 1,2,3 gives 0x0201 and 0x0003. A byte outside -128
// to 255 reports 202 and keeps its low 8 bits, so .300 gives 0x2C and -.129 gives 0x7F. A FILL
// count of .10 gives five words.
TEST_F(Directives, DataOnDurnx) {
  checkWords("DURNX", {
      {" db 1,2,3", {0x0201, 0x0003}, {}},
      {" db .300", {0x002C}, {202}},
      {" db -1", {0x00FF}, {}},
      {" db -.128", {0x0080}, {}},
      {" db -.129", {0x007F}, {202}},
      {" dw -.32769", {0x7FFF}, {202}},
      {" de 1,2", {0x0201}, {}},
      {" fill 0x3FFF,.10", {0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF, 0x3FFF}, {}},
      {" fill 0,3", {0, 0, 0}, {159}},
  });
}

// Without a processor, DB emits nothing and reports 131, yet its label is still defined.
TEST_F(Directives, NoProcessorNoData) {
  EXPECT_EQ(words("tab db 1"), std::vector<int32_t>{});
  EXPECT_EQ(numbers, std::vector<int>{131});
  EXPECT_NE(ostrel::FindSymbol("tab"), nullptr);
}

// BRINX counts bytes. "res 5" moves the counter from 0 to 10 while buf keeps the word address 0,
// and "org 0x10" sets the counter to 0x20. A word placed twice reports 118 once for each of its
// two bytes.
TEST_F(Directives, StorageAndOrigin) {
  ASSERT_EQ(ostrel::SelectProcessor("BRINX"), 1);
  words("buf res 5");
  EXPECT_EQ(State.LocationCounter, 10);
  EXPECT_EQ(ostrel::SymbolValue("buf"), 0);
  words(" res -1");
  EXPECT_EQ(numbers, std::vector<int>{161});
  words("start org 0x10");
  EXPECT_EQ(State.LocationCounter, 0x20);
  EXPECT_EQ(ostrel::SymbolValue("start"), 0x10);
  EXPECT_EQ(State.CodeColumn, "0010   ");
  // The same word placed twice: both of its bytes are reported.
  words(" org 5");
  words(" nop");
  words(" org 5");
  words(" nop");
  EXPECT_EQ(numbers, (std::vector<int>{118, 118}));
  EXPECT_EQ(texts[0], "Overwriting previous address contents (0005)");
  // The family is cleared first, because selecting another family while one is chosen is refused.
  State.FamilyCode = ostrel::kNoFamily;
  ASSERT_EQ(ostrel::SelectProcessor("DURNX"), 1);
  // On DURNX an odd origin reports 157 but is still used as given.
  words(" org 0x11");
  EXPECT_EQ(numbers, std::vector<int>{157});
  EXPECT_EQ(State.LocationCounter, 0x11);
}

// A CBLOCK with no start value reports 313 and starts at 0, and "b:2" takes two addresses, so c is
// 0x23. The next block without a start goes on from there, so d is 0x24. An ENDC with no open
// block reports 144.
TEST_F(Directives, Cblock) {
  words(" cblock");
  EXPECT_EQ(numbers, std::vector<int>{313});
  words(" one, two");
  words(" endc");
  EXPECT_EQ(ostrel::SymbolValue("two"), 1);
  words(" cblock 0x20");
  words(" a, b:2, c");
  EXPECT_EQ(State.CodeColumn, "  00000020");
  words("endc");
  EXPECT_EQ(numbers, std::vector<int>{205});
  EXPECT_EQ(ostrel::SymbolValue("a"), 0x20);
  EXPECT_EQ(ostrel::SymbolValue("b"), 0x21);
  EXPECT_EQ(ostrel::SymbolValue("c"), 0x23);
  words(" cblock");
  words(" d,");
  EXPECT_EQ(numbers, std::vector<int>{210});
  words(" endc extra");
  EXPECT_EQ(numbers, std::vector<int>{127});
  EXPECT_EQ(ostrel::SymbolValue("d"), 0x24);
  words(" endc");
  EXPECT_EQ(numbers, std::vector<int>{144});
  words(" cblock");
  words(" end");
  EXPECT_FALSE(State.EndSeen);  // inside the block END is a name
}

// pagesel 0x2100 reports 126 but still emits both words. The BRN101, DURNX and CADEX lines report
// 312 and emit nothing for a selection their family does not support.
TEST_F(Directives, BankAndPageSelection) {
  checkWords("BRINX", {
      {" banksel 0xA0", {0x1683, 0x1303}, {}},
      {" banksel 0x1A0", {0x1683, 0x1703}, {}},
      {" bankisel 0x1A0", {0x1783}, {}},
      {" pagesel 0x1800", {0x158A, 0x160A}, {}},
      {" pageselw 0x0834", {0x3008, 0x008A}, {}},
      {" pagesel 0x2100", {0x118A, 0x120A}, {126}},
  });
  checkWords("BRN101", {{" banksel 0x80", {0x1683}, {}}, {" bankisel 0x100", {}, {312}}});
  checkWords("DURNX", {{" banksel 0x2F5", {0x0102}, {}}, {" pagesel 0x100", {}, {312}}, {" bankisel 1", {}, {312}}});
  checkWords("CADEX", {{" banksel 0x125", {0xBA10}, {}}, {" banksel 0x10A", {0xB801}, {}},
                  {" pagesel 0x1234", {0xB012, 0x0103}, {316}}});
  checkWords("ARL101", {{" pagesel 0x210", {0x05A3}, {}}, {" banksel 0x60", {0x05A4, 0x05C4}, {}},
                   {" pageselw 0x210", {0x05A3}, {317}}});
}

// __badram before __maxram reports 126. After "__maxram 0x1FF" and the range 0x70-0x7F, "movwf
// 0x75" reports 219. A repeated __maxram reports 310, and after it the same movwf is no longer
// reported. A __badrom range makes "call 0x300" report 228.
TEST_F(Directives, MemoryLimits) {
  checkWords("BRINX", {
      {" __badram 0x20", {}, {126}},
      {" __maxram 0x1FF", {}, {}},
      {" __badram 0x70-0x7F", {}, {}},
      {" movwf 0x75", {0x00F5}, {219}},
      {" movwf 0x60", {0x00E0}, {}},
      {" __badram 0x30-0x20", {}, {126}},
      {" __badram 0x30,", {}, {128}},
      {" __maxram 4096", {}, {126}},
      {" __maxram 0x1FF", {}, {310}},
      {" movwf 0x75", {0x00F5}, {}},
      {" __maxrom 0x100", {}, {126}},
      {" __maxrom 0x3FFF", {}, {}},
      {" __badrom 0x100-0x1FF, 0x300", {}, {}},
      {" call 0x300", {0x2300}, {228}},
  });
  // __maxrom sets the last ROM address.
  EXPECT_EQ(State.LastRomAddr, 0x3FFF);
}

// "list n=3" and "list c=20" are refused (126), "c=100" sets the page width, and empty items
// between commas are skipped. "errorlevel -302" hides 302 for the next movwf, and "+302" shows it
// again.
TEST_F(Directives, ControlDirectives) {
  checkWords("BRINX", {
      {" list n=300", {}, {}},
      {" list n=3", {}, {126}},
      {" list c=20", {}, {126}},
      {" list b=0", {}, {126}},
      {" list xyz=1", {}, {124}},
      {" list q=1", {}, {124}},
      {" list d=anything, wrap=1", {}, {127}},
      {" list mm=maybe", {}, {129}},
      {" list f=foo", {}, {134}},
      {" list c=100,,q=1", {}, {}},
      {" errorlevel 3", {}, {124}},
      {" radix foo", {}, {218}},
      {" processor nosuch", {}, {223, 132}},
      {" processor durnx", {}, {223, 130}},
      {" messg \"hello\"", {}, {301}},
      {" error 'bad'", {}, {101}},
      {" errorlevel -302", {}, {}},
      {" movwf 0x85", {0x0085}, {}},
      {" errorlevel +302, -113", {}, {222}},
      {" movwf 0x85", {0x0085}, {302}},
  });
  EXPECT_EQ(State.PageLength, 44);
  EXPECT_EQ(State.PageWidth, 100);
  EXPECT_TRUE(ostrel::MemoryMapOn);
  EXPECT_EQ(State.WarningsSuppressed, 0);
  EXPECT_EQ(State.MessagesSuppressed, 1);
  // After the errorlevel changes, MESSG is shown with its text.
  clearReports();
  words(" messg \"hello\"");
  EXPECT_EQ(texts, std::vector<std::string>{"MESSAGE: (hello)"});
  // The radix numbers are 0 for decimal and 2 for octal.
  words(" list r=dec");
  EXPECT_EQ(State.Radix, 0);
  words(" radix oct");
  EXPECT_EQ(State.Radix, 2);
  // A page length of 0 is accepted even though 3 was refused.
  words(" list n=0");
  EXPECT_EQ(State.PageLength, 0);
}

// When a setting came from the command line, the directive keeps the command-line value. RADIX
// leaves Radix at 1 and reports 216, and ERRORLEVEL reports the superseded level. Naming the same
// processor again reports nothing, while naming another at warning level 0 reports 215.
TEST_F(Directives, CommandLineSettingsWin) {
  State.RadixFromCommandLine = true;
  State.WarningLevelFromCommandLine = true;
  State.ExpandMacrosFromCommandLine = true;
  State.WarningLevel = 1;
  ASSERT_EQ(ostrel::SelectProcessor("BRINX"), 1);
  State.ProcessorFromCommandLine = true;
  State.Defines.names[0] = "brinx";
  words(" radix dec");
  EXPECT_EQ(State.Radix, 1);
  EXPECT_EQ(numbers, std::vector<int>{216});
  words(" errorlevel 0");
  EXPECT_EQ(texts, std::vector<std::string>{"Warning level superceded by command line value. (1)"});
  words(" expand");
  EXPECT_EQ(numbers, std::vector<int>{});  // message 309 is not shown at level 1
  words(" processor BRINX");
  EXPECT_EQ(numbers, std::vector<int>{});
  State.WarningLevel = 0;
  words(" processor DURNX");
  EXPECT_EQ(numbers, (std::vector<int>{215}));
}

}  // namespace
