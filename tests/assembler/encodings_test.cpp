// Instruction encodings per family, derived from the instruction tables and
// the operand rules, as the words placed in the program image.
#include "assembler/instructions.h"

#include "assembler/toolbox.h"
#include "tests/assembler/fixture.h"

namespace {

using asmtest::AssemblerTest;
using ostrel::State;

using Encodings = AssemblerTest;

// On ARLOX, addwf with no destination reports 305 and sets bit 0x20 (0x01F0 against 0x01D0 for
// ",w"). movlw -.256 is out of the byte range, so it reports 202 and keeps the low 8 bits. lcall
// and lgoto emit two extra words ahead of the jump and report 307.
TEST_F(Encodings, Arlox) {
  checkWords("ARLOX", {
      {" addwf 0x10", {0x01F0}, {305}},
      {" addwf 0x10,w", {0x01D0}, {}},
      {" bsf 3,5", {0x05A3}, {}},
      {" call 0x150", {0x0950}, {120}},
      {" goto 0x150", {0x0B50}, {}},
      {" goto 0x250", {0x0A50}, {306}},
      {" movlw -1", {0x0CFF}, {}},
      {" movlw -.256", {0x0C00}, {202}},
      {" movwf 0x25", {0x0025}, {302}},
      {" tris 6", {0x0006}, {}},
      {" option", {0x0002}, {}},
      {" skpz", {0x0743}, {}},
      {" bnc 0x10", {0x0703, 0x0A10}, {}},
      {" return", {0x0800}, {227}},
      {" tstf 5", {0x0225}, {}},
      {" movfw 5", {0x0205}, {}},
      {" negf 5,w", {0x0265, 0x0285}, {}},
      {" lcall 0x345", {0x05A3, 0x04C3, 0x0945}, {307, 120}},
      {" lgoto 0x400", {0x04A3, 0x05C3, 0x0A00}, {307}},
      {" goto 0x800", {0x0A00}, {126}},
      {" bcf 5", {0x0405}, {128}},
  });
}

// On BRINX the F destination adds 0x80 (0x07A0 against 0x0720 for W). A destination of 2 or a bit
// number of 8 reports 202 and falls back to W or bit 0. tris 4 reports 126 as well as 224.
TEST_F(Encodings, Brinx) {
  checkWords("BRINX", {
      {" movwf 0x85", {0x0085}, {302}},
      {" addwf 0x20,W", {0x0720}, {}},
      {" addwf 0x20,F", {0x07A0}, {}},
      {" addwf 0x20,2", {0x0720}, {202}},
      {" bcf 0x20,8", {0x1020}, {202}},
      {" skpz", {0x1D03}, {}},
      {" return", {0x0008}, {}},
      {" setlat 2", {0x000E}, {}},
      {" option", {0x0062}, {224}},
      {" tris 6", {0x0066}, {224}},
      {" tris 4", {0x0064}, {224, 126}},
      {" lcall 0x1234", {0x118A, 0x160A, 0x2234}, {307}},
      {" bz 0x10", {0x1903, 0x2810}, {}},
      {" halt", {0x0061}, {}},
      {" org 0x100", {}, {}},
      {" goto 0x900", {0x2900}, {306}},
  });
}

// CADEX selects a device with the multiplier, so mullw is found. A call to 0x2000 reports 126 and
// keeps only the low bits, giving 0xE000.
TEST_F(Encodings, CadexWithMultiplier) {
  checkWords("CADEX", {
      {" call 0x2000", {0xE000}, {126}},
      {" mullw 5", {0xBC05}, {}},
      {" movlr 3", {0xBA30}, {}},
      {" movwf #0x21", {0x0121}, {}},
      {" movfp 0x20,5", {0x6520}, {}},
      {" movpf 5,0x20", {0x4520}, {}},
      {" tablrd 1,1,0x20", {0xAB20}, {}},
      {" tlrd 1,0x20", {0xA220}, {}},
      {" lcall 0x1234", {0xB734}, {}},
      {" btg 0x20,3", {0x3B20}, {}},
  });
  EXPECT_EQ(ostrel::FindInstr("MULLW").index != 0, true);
}

// DURNX addresses are in bytes, so goto 0x1234 targets word 0x91A. The low 8 bits 0x1A go in the
// first word and the rest, 0x09, in the second. An odd target reports 226 and encodes the same
// word. Registers 0x20 and 0xF80 clear bit 0x100 while 0x60 sets it, as the addwf words show.
TEST_F(Encodings, Durnx) {
  checkWords("DURNX", {
      {" goto 0x1234", {0xEF1A, 0xF009}, {}},
      {" goto 0x1235", {0xEF1A, 0xF009}, {226}},
      {" call 0x100, 1", {0xED80, 0xF000}, {}},
      {" tblrd *+", {0x0009}, {}},
      {" tblrd +*+", {0x0008}, {124}},
      {" movff 0x10, 0xFFD", {0xC010}, {122}},
      {" movff 0x10, 0x20", {0xC010, 0xF020}, {}},
      {" lfsr 3,0x100", {0xEE31, 0xF000}, {314, 315, 126}},
      {" lfsr 1,0x123", {0xEE11, 0xF023}, {314, 315}},
      {" addwf 0x60", {0x2760}, {}},
      {" addwf 0x20", {0x2620}, {}},
      {" addwf 0xF80", {0x2680}, {}},
      {" addwf 0x20,w,1", {0x2520}, {}},
      {" bsf 0x20,3,0", {0x8620}, {}},
      {" movlb 5", {0x0105}, {}},
      {" return 1", {0x0013}, {}},
      {" retfie", {0x0010}, {}},
      {" scnend_lfsr 1, sec", {0xEE10, 0xF000}, {314, 315, 147}},
  });
  // Relative branches count from the next instruction.
  State.LocationCounter = 0x100;
  // At 0x100 the next instruction is at 0x102, so "bra $" is -1 word (0xD7FF) and "bz $+4" is +1
  // word (0xE001).
  EXPECT_EQ(words(" bra $"), std::vector<int32_t>{0xD7FF});
  EXPECT_EQ(words(" bz $+4"), std::vector<int32_t>{0xE001});
  ostrel::ResetCodWriter();
  State.LocationCounter = 0;
  // From 0, the offset is (0x800 - 2) / 2 = 0x3FF, the largest allowed. From 2, (0x804 - 4) / 2 =
  // 0x400 is out of range, so it reports 126 and leaves a zero field.
  EXPECT_EQ(words(" bra 0x800"), std::vector<int32_t>{0xD3FF});
  EXPECT_EQ(words(" bra 0x804"), std::vector<int32_t>{0xD000});  // from address 2: 2050 bytes on
  EXPECT_EQ(numbers, std::vector<int>{126});
  EXPECT_EQ(texts[0], "Argument out of range (0400 not between FC00 and 03FF)");
  clearReports();
  // lfsr with register 3 reports three messages, and the third is the range check against 0 to 2.
  words(" lfsr 3,0x100");
  EXPECT_EQ(texts[2], "Argument out of range (0003 not between 0000 and 0002)");
}

// Lookups follow the last selected processor, and FamilyCode is cleared before each new selection.
// On CDN101 neither MULLW nor the special TSTF is found. Only exact mnemonics match, and a BRINX
// mnemonic is not accepted as a symbol name.
TEST_F(Encodings, TablesFollowTheSelectedFamily) {
  ASSERT_EQ(ostrel::SelectProcessor("CADEX"), 1);
  EXPECT_NE(ostrel::FindInstr("mullw").index, 0);
  State.FamilyCode = ostrel::kNoFamily;
  ASSERT_EQ(ostrel::SelectProcessor("CDN101"), 1);  // a device without the multiplier
  EXPECT_EQ(ostrel::FindInstr("MULLW").index, 0);
  EXPECT_EQ(ostrel::FindSpecial("TSTF").index, 0);
  State.FamilyCode = ostrel::kNoFamily;
  ASSERT_EQ(ostrel::SelectProcessor("BRINX"), 1);
  EXPECT_NE(ostrel::FindSpecial("setlat").index, 0);
  EXPECT_EQ(ostrel::FindInstr("MOVLWX").index, 0);
  EXPECT_EQ(ostrel::FindInstr("MOVL").index, 0);
  EXPECT_FALSE(ostrel::IsValidSymbolName("movlw", 1));
  // A found mnemonic before the processor is chosen again in a pass: error 131.
  State.FamilyCode = ostrel::kNoFamily;
  EXPECT_EQ(words(" movlw 1"), std::vector<int32_t>{});
  EXPECT_EQ(numbers, std::vector<int>{131});
}

// The listed address is the word address, 0x20 / 2 = 0010, and bnz lists two words.
TEST_F(Encodings, ListedWords) {
  ASSERT_EQ(ostrel::SelectProcessor("BRINX"), 1);
  State.LocationCounter = 0x20;
  words(" bnz 0x30");
  EXPECT_EQ(State.CodeColumn, "0010   1D03 2830 ");
}

}  // namespace
