// Relocation patching: the bit-field writer, the four families' patch rows
// with their checks and messages, and the driver's walk and refusals.
#include <gtest/gtest.h>

#include <cstring>

#include "LanguageToolShared/mgproc.h"
#include "tests/linker/placedlink.h"

namespace {

using Access = LinkerTestAccess;
using linkertest::PlacedLink;
using linkertest::relocation;
using linkertest::wordAt;

// Exact text each family's patcher is expected to leave for a relocation type it does not handle;
// checkRefused and the DURNX rows compare against it whole.
const std::string kUnsupported = "unsupported relocation type.";

// Packs each 16-bit value low byte first, so words({0x1234}) gives the bytes 0x34 then 0x12, the
// order in which wordAt reads them back.
Data words(std::initializer_list<uint16_t> values) {
  std::string bytes;
  for (uint16_t v : values) bytes += {char(v & 0xFF), char(v >> 8)};
  return Data(uint32_t(bytes.size()), bytes.data());
}

// One symbol named `name` with value `value`.
std::vector<syment> symbolTable(const std::string& name, uint32_t value) {
  // Zero-initialised so every field not set below reads as zero; strncpy pads a name shorter than
  // 8 bytes, such as "target", with NULs to the field's width.
  syment s{};
  std::strncpy(s._n_name, name.c_str(), 8);
  s.n_value = value;
  s.n_sclass = C_EXT;
  return {s};
}

// Linker::patch takes the data, a byte offset, the value, a right shift for the value, a bit
// position in the word and a field width, as these rows bear out: 0x1234 shifted by 8 is 0x12,
// which replaces bits 0-7 of 0xFFFF to give 0xFF12.
TEST(PatchBits, FieldsOfTheValueReplaceFieldsOfTheWord) {
  Data data = words({0xFFFF});
  Linker::patch(data, 0, 0x1234, 8, 0, 8);
  EXPECT_EQ(wordAt(data, 0), 0xFF12);
  Data odd = words({0x0000});
  // Bit 0 of 3 lands on bit 8 of a clear word, giving 0x0100; bit 1 of the value lies outside the
  // 1-bit field.
  Linker::patch(odd, 0, 0x0003, 0, 8, 1);
  EXPECT_EQ(wordAt(odd, 0), 0x0100);
  Data branch = words({0xD800});
  // -4 as unsigned, shifted right by 1, has low 11 bits 0x7FE; these replace bits 0-10 of 0xD800
  // while bit 11 stays set, giving 0xDFFE.
  Linker::patch(branch, 0, uint32_t(-4), 1, 0, 11);
  EXPECT_EQ(wordAt(branch, 0), 0xDFFE);
  // The second unit of a longer buffer.
  Data two = words({0x1111, 0x2222});
  // Byte offset 2 selects the second word, and only its low byte changes.
  Linker::patch(two, 2, 0xAB, 0, 0, 8);
  EXPECT_EQ(wordAt(two, 0), 0x1111);
  EXPECT_EQ(wordAt(two, 2), 0x22AB);
}

// One DURNX relocation row; a null error marks a row that must be accepted, and only then is
// expect checked.
struct DurnxCase {
  uint16_t type;
  uint32_t value;  // the symbol's value
  int16_t offset;
  uint16_t word;   // before
  uint16_t expect; // after, when accepted
  const char* error;
};

// Patches single words at load address 0x1000 against a one-symbol table named "target".
TEST(PatchDurnx, RowsChecksAndMessages) {
  PlacedLink link(PlacedLink::device(_DURNX));
  Linker& linker = link.linker;
  std::string error;
  // The access bank decides the access bit: 0x100 and 0x15F clear bit 8 (0x6FFF becomes 0x6EFF),
  // while 0x160 and 0xFF, outside the bank, set it.
  ASSERT_TRUE(linker.AddAccessBank(Memory("acc", 0x100, 0x15F, ram, false, false, ""), error));
  const uint32_t at = 0x1000;  // the piece's load address; the word is its first
  const char* notAlignedCall =
      "Symbol 'target' is not word-aligned.\nIt can not be used as the target of a call or goto instruction.";
  // The two alignment messages differ only in "can not" and "cannot"; GOTO rows expect the first,
  // BRA rows the second.
  const char* notAlignedBranch =
      "Symbol 'target' is not word-aligned.\nIt cannot be used as the target of a call or goto instruction.";
  const char* outOfRange = "Symbol 'target' out of range of relative branch instruction.";
  // A call's word address is the value halved: 0x1234 gives 0x91A, so CALL writes its low byte
  // 0x1A and CALL2 its bits from 8 up, 0x09. BRA at + 2 - 2048 is -1024 words, 0x400 in an 11-bit
  // field; CONDBRA at + 2 - 256 is -128 words, 0x80 in 8 bits. The odd target at + 2 + 2047 is
  // also past the range and reports the range. MOVLB, BANKSEL and HIGH all write 0x02 for 0x2A5,
  // and F takes 0x1FF - 0x100 = 0xFF.
  const DurnxCase cases[] = {
      {RELOCT_CALL, 0x1234, 0, 0xEC00, 0xEC1A, nullptr},
      {RELOCT_CALL2, 0x1234, 0, 0xF000, 0xF009, nullptr},
      {RELOCT_CALL, 0xFFE, 0, 0xEC00, 0xECFF, nullptr},
      {RELOCT_CALL2, 0xFFE, 0, 0xF000, 0xF007, nullptr},
      {RELOCT_GOTO, 0x1235, 0, 0xEF00, 0, notAlignedCall},
      {RELOCT_GOTO, 0x1232, 2, 0xEF00, 0xEF1A, nullptr},
      // Branch distances from the word after the branch, at 0x1002.
      {RELOCT_BRA, at + 2 - 2048, 0, 0xD000, 0xD400, nullptr},
      {RELOCT_BRA, at + 2 + 2046, 0, 0xD000, 0xD3FF, nullptr},
      {RELOCT_BRA, at, 0, 0xD000, 0xD7FF, nullptr},
      {RELOCT_BRA, at + 2 - 2050, 0, 0xD000, 0, outOfRange},
      {RELOCT_BRA, at + 2 + 2048, 0, 0xD000, 0, outOfRange},
      {RELOCT_BRA, at + 2 + 3, 0, 0xD000, 0, notAlignedBranch},
      {RELOCT_BRA, at + 2 + 2047, 0, 0xD000, 0, outOfRange},
      {RELOCT_CONDBRA, at + 2 - 256, 0, 0xE000, 0xE080, nullptr},
      {RELOCT_CONDBRA, at + 2 + 254, 0, 0xE000, 0xE07F, nullptr},
      {RELOCT_CONDBRA, at, 0, 0xE000, 0xE0FF, nullptr},
      {RELOCT_CONDBRA, at + 2 - 258, 0, 0xE000, 0, outOfRange},
      {RELOCT_CONDBRA, at + 2 + 256, 0, 0xE000, 0, outOfRange},
      {RELOCT_FF2, 0xFF9, 0, 0xF000, 0, "PCL cannot be used as the destination of a MOVFF instruction."},
      {RELOCT_FF2, 0xFFF, 0, 0xF000, 0, "TOSU cannot be used as the destination of a MOVFF instruction."},
      {RELOCT_FF2, 0xFFC, 1, 0xF000, 0, "TOSL cannot be used as the destination of a MOVFF instruction."},
      {RELOCT_FF2, 0xFFA, 0, 0xF000, 0xFFFA, nullptr},
      {RELOCT_FF2, 0xFFC, 0, 0xF000, 0xFFFC, nullptr},
      {RELOCT_FF2, 0xFF8, 0, 0xF000, 0xFFF8, nullptr},
      {RELOCT_FF1, 0xFFF, 0, 0xC000, 0xCFFF, nullptr},
      {RELOCT_ACCESS, 0x100, 0, 0x6FFF, 0x6EFF, nullptr},
      {RELOCT_ACCESS, 0x15F, 0, 0x6FFF, 0x6EFF, nullptr},
      {RELOCT_ACCESS, 0x160, 0, 0x6E00, 0x6F00, nullptr},
      {RELOCT_ACCESS, 0xFF, 0, 0x6E00, 0x6F00, nullptr},
      {RELOCT_MOVLB, 0x2A5, 0, 0x01FF, 0x0102, nullptr},
      {RELOCT_BANKSEL, 0x2A5, 0, 0x0100, 0x0102, nullptr},
      {RELOCT_HIGH, 0x2A5, 0, 0x0E00, 0x0E02, nullptr},
      {RELOCT_UPPER, 0x12345, 0, 0x0E00, 0x0E01, nullptr},
      {RELOCT_LOW, 0x12345, 0, 0x0E00, 0x0E45, nullptr},
      {RELOCT_F, 0x1FF, -0x100, 0x6EAA, 0x6EFF, nullptr},
      {RELOCT_ALL, 0x12345, 0, 0x0000, 0x2345, nullptr},
      {RELOCT_LFSR1, 0x2A5, 0, 0xEE00, 0xEE02, nullptr},
      {RELOCT_LFSR2, 0x2A5, 0, 0xF000, 0xF0A5, nullptr},
      {RELOCT_PAGESEL, 0x100, 0, 0x1234, 0, kUnsupported.c_str()},
      {RELOCT_TRIS, 0x100, 0, 0x1234, 0, kUnsupported.c_str()},
      {RELOCT_PAGESEL_BITS, 0x100, 0, 0x1234, 0, kUnsupported.c_str()},
      {33, 0x100, 0, 0x1234, 0, kUnsupported.c_str()},
      {0, 0x100, 0, 0x1234, 0, kUnsupported.c_str()},
  };
  // Each row gets a fresh word and symbol table, so no row sees another row's patch.
  for (const DurnxCase& c : cases) {
    Data data = words({c.word});
    std::vector<syment> syms = symbolTable("target", c.value);
    // The preset text shows that a refusal replaces the error string rather than adding to it;
    // accepted rows do not look at it.
    error = "old text";
    // The relocation sits at byte 0 and names symbol 0; its offset is added to the symbol's value
    // before any check, as GOTO 0x1232 + 2 passing and FF2 0xFFC + 1 being refused as TOSL show.
    bool applied = linker.doPatchDURNX(at, data, relocation(0, 0, c.offset, c.type), syms, {}, error);
    SCOPED_TRACE(testing::Message() << "type " << c.type << " value 0x" << std::hex << c.value);
    if (c.error) {
      EXPECT_FALSE(applied);
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(wordAt(data, 0), c.word);  // a refused relocation writes nothing
    } else {
      EXPECT_TRUE(applied) << error;
      EXPECT_EQ(wordAt(data, 0), c.expect);
    }
  }
}

// With no access bank added, even 0x10 gets bit 8 set: 0x6E00 becomes 0x6F00.
TEST(PatchDurnx, WithoutAccessBanksTheAccessBitIsAlwaysSet) {
  PlacedLink link(PlacedLink::device(_DURNX));
  std::string error;
  Data data = words({0x6E00});
  std::vector<syment> syms = symbolTable("x", 0x10);
  ASSERT_TRUE(link.linker.doPatchDURNX(0, data, relocation(0, 0, 0, RELOCT_ACCESS), syms, {}, error));
  EXPECT_EQ(wordAt(data, 0), 0x6F00);
}

// Section sizes come from scnSize keyed without the leading dot: the symbol ".buf" finds "buf",
// 0x30 bytes from its value 0x100. The end is start plus size minus one, 0x12F, so SCNEND_LOW
// writes 0x2F and SCNEND_HIGH 0x01; an offset of 2 is added to both, giving size 0x32 and end
// 0x131.
TEST(PatchDurnx, SectionSizeAndEndOfAReferencedSection) {
  PlacedLink link(PlacedLink::device(_DURNX));
  Access::scnSize(link.linker)["buf"] = 0x30;
  // The external reference ".buf" resolved to the section's start.
  std::vector<syment> syms = symbolTable(".buf", 0x100);
  struct Case {
    uint16_t type;
    int16_t offset;
    uint16_t expect;
  } cases[] = {
      {RELOCT_SCNSZ_LOW, 0, 0x0E30},     {RELOCT_SCNSZ_HIGH, 0, 0x0E00},
      {RELOCT_SCNSZ_UPPER, 0, 0x0E00},   {RELOCT_SCNEND_LOW, 0, 0x0E2F},
      {RELOCT_SCNEND_HIGH, 0, 0x0E01},   {RELOCT_SCNEND_UPPER, 0, 0x0E00},
      {RELOCT_SCNEND_LFSR1, 0, 0x0E01},  {RELOCT_SCNEND_LFSR2, 0, 0x0E2F},
      {RELOCT_SCNSZ_LOW, 2, 0x0E32},     {RELOCT_SCNEND_LOW, 2, 0x0E31},
      {RELOCT_SCNEND_HIGH, 2, 0x0E01},
  };
  for (const Case& c : cases) {
    Data data = words({0x0E00});
    std::string error;
    ASSERT_TRUE(link.linker.doPatchDURNX(0, data, relocation(0, 0, c.offset, c.type), syms, {},
                                         error))
        << error;
    EXPECT_EQ(wordAt(data, 0), c.expect) << "type " << c.type << " offset " << c.offset;
  }
  // A symbol that names no section of the link cannot give a size.
  for (const char* name : {"buf", ".nosuch"}) {
    // Neither "buf", which lacks the dot, nor ".nosuch", which has no size entry, yields a
    // section; each is refused and the word is left as it was.
    Data data = words({0x0E00});
    std::vector<syment> plain = symbolTable(name, 0x100);
    std::string error;
    EXPECT_FALSE(link.linker.doPatchDURNX(0, data, relocation(0, 0, 0, RELOCT_SCNSZ_LOW), plain,
                                          {}, error));
    EXPECT_NE(error.find("names no section of the link"), std::string::npos) << error;
    EXPECT_EQ(wordAt(data, 0), 0x0E00);
  }
}

// Runs one relocation through a family patcher of `link`.
bool patchOne(Linker& linker, InstSet set, Data& data, const reloc& r, uint32_t value,
              std::string& error) {
  // Builds a one-symbol table named "s"; DURNX is patched at load address 0, and any set not
  // listed also falls through to the DURNX patcher.
  std::vector<syment> syms = symbolTable("s", value);
  switch (set) {
    case _CADEX:
      return linker.doPatchCADEX(data, r, syms, error);
    case _ARLOX:
      return linker.doPatchARLOX(data, r, syms, error);
    case _BRINX:
      return linker.doPatchBRINX(data, r, syms, error);
    default:
      return linker.doPatchDURNX(0, data, r, syms, {}, error);
  }
}

struct SeqCase {
  uint16_t type;
  uint32_t value;
  int16_t offset;
  uint16_t expect0, expect1;  // the two words after, from 0x0FFF 0x0FFF
};

// Every case starts from 0x0FFF 0x0FFF, so bits a patch leaves alone read as ones, and a second
// word still at 0x0FFF shows the patch wrote one word only; one link serves all rows of a device.
void checkSequences(ProcessorId id, const std::vector<SeqCase>& cases) {
  PlacedLink link(id);
  for (const SeqCase& c : cases) {
    Data data = words({0x0FFF, 0x0FFF});
    std::string error;
    EXPECT_TRUE(patchOne(link.linker, getInstSet(id), data, relocation(0, 0, c.offset, c.type),
                         c.value, error))
        << error;
    EXPECT_EQ(wordAt(data, 0), c.expect0) << "type " << c.type << " device " << id;
    EXPECT_EQ(wordAt(data, 2), c.expect1) << "type " << c.type << " device " << id;
  }
}

// Each refused type must give exactly kUnsupported and leave both 0x1234 and 0x5678 in place; the
// value 0x42 is never written.
void checkRefused(InstSet set, std::initializer_list<uint16_t> types) {
  PlacedLink link(PlacedLink::device(set));
  for (uint16_t type : types) {
    Data data = words({0x1234, 0x5678});
    std::string error;
    EXPECT_FALSE(patchOne(link.linker, set, data, relocation(0, 0, 0, type), 0x42, error)) << type;
    EXPECT_EQ(error, kUnsupported);
    EXPECT_EQ(wordAt(data, 0), 0x1234);
    EXPECT_EQ(wordAt(data, 2), 0x5678);
  }
}

TEST(PatchCadex, FieldsAndSelections) {
  // A CADEX device with at least four banks, so that bank 3 exists.
  ProcessorId id = PlacedLink::device(_CADEX, [](ProcessorId p) { return getNumberOfBanks(p) >= 4; });
  uint32_t gprBank3 = 0, sfrBank1 = 0;
  // Scanning downward and overwriting on each match leaves the lowest matching address in each
  // variable; address 0 is never tried, so 0 still means nothing was found, which the assertions
  // catch.
  for (uint32_t a = 0xFFFF; a > 0; --a) {
    if (getDataBankNumber(id, a) == 3 && isGpr(id, a)) gprBank3 = a;
    if (getDataBankNumber(id, a) == 1 && !isGpr(id, a)) sfrBank1 = a;
  }
  ASSERT_NE(gprBank3, 0u);
  ASSERT_NE(sfrBank1, 0u);
  // CALL keeps bits 13-15 of the word and writes the value's low 13 bits, so 0x2005 leaves 0x0005;
  // P puts the value's low five bits, 0x15 for 0x35, into bits 8-12. BANKSEL and IBANKSEL give the
  // same word for one address, GPR and SFR addresses give different words, and only the PAGESEL
  // rows write the second word.
  checkSequences(id, {
      {RELOCT_CALL, 0x1FFF, 0, 0x1FFF, 0x0FFF},
      {RELOCT_CALL, 0x2005, 0, 0x0005, 0x0FFF},  // bits 13-15 of the word kept
      {RELOCT_GOTO, 0x0100, 0, 0x0100, 0x0FFF},
      {RELOCT_HIGH, 0x1234, 0, 0x0F12, 0x0FFF},
      {RELOCT_LOW, 0x1234, 0, 0x0F34, 0x0FFF},
      {RELOCT_F, 0x1234, 0, 0x0F34, 0x0FFF},
      {RELOCT_P, 0x35, 0, 0x15FF, 0x0FFF},
      {RELOCT_ALL, 0xBEEF, 0, 0xBEEF, 0x0FFF},
      {RELOCT_BANKSEL, gprBank3, 0, 0xBA30, 0x0FFF},
      {RELOCT_IBANKSEL, gprBank3, 0, 0xBA30, 0x0FFF},
      {RELOCT_BANKSEL, sfrBank1, 0, 0xB801, 0x0FFF},
      {RELOCT_IBANKSEL, sfrBank1, 0, 0xB801, 0x0FFF},
      {RELOCT_PAGESEL, 0x1234, 0, 0xB012, 0x0103},
      {RELOCT_PAGESEL_WREG, 0x1234, 0, 0xB012, 0x0103},
      {RELOCT_MOVLR, gprBank3, 0, 0x0F3F, 0x0FFF},
      {RELOCT_MOVLB, sfrBank1, 0, 0x0FF1, 0x0FFF},
  });
  // Types this family refuses, including the numbers 33 and 0, which name no relocation type here.
  checkRefused(_CADEX, {RELOCT_TRIS, RELOCT_CALL2, RELOCT_BRA, RELOCT_ACCESS, RELOCT_PAGESEL_BITS,
                        RELOCT_SCNSZ_LOW, 33, 0});
}

TEST(PatchArlox, FieldsAndBitSequencesByNumberOfPages) {
  // Picks an ARLOX device with exactly n pages.
  auto pages = [](uint32_t n) {
    return PlacedLink::device(_ARLOX, [n](ProcessorId p) { return getNumberOfPages(p) == n; });
  };
  const std::vector<SeqCase> fields = {
      {RELOCT_F, 0x20, 0, 0x0FE0, 0x0FFF},     // bit 5 of the value is not written
      {RELOCT_GOTO, 0x200, 0, 0x0E00, 0x0FFF},  // nor is the page bit 9
      {RELOCT_CALL, 0x1A5, 0, 0x0FA5, 0x0FFF},
      {RELOCT_LOW, 0x10, -1, 0x0F0F, 0x0FFF},
      {RELOCT_HIGH, 0x345, 0, 0x0F03, 0x0FFF},
      {RELOCT_TRIS, 0x5, 0, 0x0FFD, 0x0FFF},
      {RELOCT_ALL, 0x1234, 0, 0x1234, 0x0FFF},
      // Bank bits 5 and 6 of 0x45 are 0 and 1, on every device.
      {RELOCT_BANKSEL, 0x45, 0, 0x04A4, 0x05C4},
      {RELOCT_IBANKSEL, 0x45, 0, 0x04A4, 0x05C4},
  };
  checkSequences(pages(1), fields);
  // A one-page device writes no page-selection word, a two-page device writes the first word only
  // and a four-page device both; 0x600 gives 0x05A3 and 0x05C3, 0x1FF gives 0x04A3, and 0x200
  // gives 0x05A3 with 0x04C3.
  checkSequences(pages(1), {{RELOCT_PAGESEL, 0x600, 0, 0x0FFF, 0x0FFF},
                            {RELOCT_PAGESEL_BITS, 0x600, 0, 0x0FFF, 0x0FFF}});
  checkSequences(pages(2), {{RELOCT_PAGESEL, 0x600, 0, 0x05A3, 0x0FFF},
                            {RELOCT_PAGESEL_BITS, 0x600, 0, 0x05A3, 0x0FFF},
                            {RELOCT_PAGESEL, 0x1FF, 0, 0x04A3, 0x0FFF}});
  checkSequences(pages(4), {{RELOCT_PAGESEL, 0x600, 0, 0x05A3, 0x05C3},
                            {RELOCT_PAGESEL_BITS, 0x600, 0, 0x05A3, 0x05C3},
                            {RELOCT_PAGESEL, 0x200, 0, 0x05A3, 0x04C3}});
  checkRefused(_ARLOX, {RELOCT_P, RELOCT_MOVLR, RELOCT_MOVLB, RELOCT_PAGESEL_WREG, RELOCT_CALL2,
                        RELOCT_BRA, RELOCT_ACCESS, RELOCT_SCNSZ_LOW, RELOCT_SCNEND_LFSR2, 33, 0});
}

// Picks BRINX devices with exactly n banks or exactly n pages.
TEST(PatchBrinx, FieldsAndSequencesByBanksAndPages) {
  auto banks = [](uint32_t n) {
    return PlacedLink::device(_BRINX, [n](ProcessorId p) { return getNumberOfBanks(p) == n; });
  };
  auto pages = [](uint32_t n) {
    return PlacedLink::device(_BRINX, [n](ProcessorId p) { return getNumberOfPages(p) == n; });
  };
  // CALL writes the low 11 bits: 0x1A34 leaves 0x234 under the word's kept 0x0800, giving 0x0A34;
  // LOW subtracts 4 first, so 0x1230 gives 0x30.
  checkSequences(banks(2), {
      {RELOCT_CALL, 0x1A34, 0, 0x0A34, 0x0FFF},
      {RELOCT_GOTO, 0x0005, 0, 0x0805, 0x0FFF},
      {RELOCT_F, 0xA5, 0, 0x0FA5, 0x0FFF},
      {RELOCT_HIGH, 0x1234, 0, 0x0F12, 0x0FFF},
      {RELOCT_LOW, 0x1234, -4, 0x0F30, 0x0FFF},
      {RELOCT_ALL, 0x1234, 0, 0x1234, 0x0FFF},
      {RELOCT_PAGESEL, 0x1234, 0, 0x3012, 0x008A},
      {RELOCT_PAGESEL_WREG, 0x1234, 0, 0x3012, 0x008A},
      {RELOCT_BANKSEL, 0x1A0, 0, 0x1683, 0x0FFF},
      {RELOCT_BANKSEL, 0x020, 0, 0x1283, 0x0FFF},
      {RELOCT_IBANKSEL, 0x120, 0, 0x0FFF, 0x0FFF},
  });
  // With a single bank, BANKSEL writes nothing, while PAGESEL writes the same two words as on a
  // two-bank device.
  checkSequences(banks(1), {{RELOCT_BANKSEL, 0x1A0, 0, 0x0FFF, 0x0FFF},
                            {RELOCT_PAGESEL, 0x1234, 0, 0x3012, 0x008A}});
  // Four banks make BANKSEL write two words and IBANKSEL one, where two banks gave one word and
  // none.
  checkSequences(banks(4), {{RELOCT_BANKSEL, 0x1A0, 0, 0x1683, 0x1703},
                            {RELOCT_BANKSEL, 0x080, 0, 0x1683, 0x1303},
                            {RELOCT_IBANKSEL, 0x120, 0, 0x1783, 0x0FFF},
                            {RELOCT_IBANKSEL, 0x0A0, 0, 0x1383, 0x0FFF}});
  // PAGESEL_BITS writes no word on one page, one word on two pages and two words on four.
  checkSequences(pages(1), {{RELOCT_PAGESEL_BITS, 0x1800, 0, 0x0FFF, 0x0FFF}});
  checkSequences(pages(2), {{RELOCT_PAGESEL_BITS, 0x1800, 0, 0x158A, 0x0FFF}});
  checkSequences(pages(4), {{RELOCT_PAGESEL_BITS, 0x1800, 0, 0x158A, 0x160A},
                            {RELOCT_PAGESEL_BITS, 0x0800, 0, 0x158A, 0x120A}});
  checkRefused(_BRINX, {RELOCT_TRIS, RELOCT_P, RELOCT_MOVLR, RELOCT_MOVLB, RELOCT_CALL2,
                        RELOCT_BRA, RELOCT_CONDBRA, RELOCT_ACCESS, RELOCT_SCNSZ_LOW, 33, 0});
}

// Two inputs with pieces of one code section, each with its relocations.
struct DriverFixture {
  // Both inputs contribute to ".code", first.o with 4 bytes and second.o with 6, every word 0x2800
  // from the bytes 00 28; each has one static symbol, of value 1 and 2. Sections are placed here,
  // and each test sets its relocations afterwards.
  explicit DriverFixture(InstSet set) : link(PlacedLink::device(set)) {
    first = &link.add("section .code code 4 bytes=00280028\n"
                      "symbol here static .code value=1\n",
                      "first.o");
    second = &link.add("section .code code 6 bytes=002800280028\n"
                       "symbol there static .code value=2\n",
                       "second.o");
    link.place();
  }
  PlacedLink link;
  Coff* first;
  Coff* second;
};

TEST(PatchSections, EachInputIsPatchedInItsOwnDataAndARefusalNamesFileAndSection) {
  DriverFixture f(_BRINX);
  // Symbol 0 of first.o is "here" with value 1; the second CALL's offset 1 makes it 2.
  f.first->cRelocs[".code"] = {relocation(0, 0, 0, RELOCT_CALL), relocation(2, 0, 1, RELOCT_CALL)};
  // BRA is refused on BRINX, so the walk stops there: the GOTO at 4, listed before it, is written
  // with "there" (2), and the GOTO at 0, listed after it, is not.
  f.second->cRelocs[".code"] = {relocation(4, 0, 0, RELOCT_GOTO), relocation(2, 0, 0, RELOCT_BRA),
                                relocation(0, 0, 0, RELOCT_GOTO)};
  std::string error;
  EXPECT_FALSE(f.link.linker.patchSections(error));
  EXPECT_EQ(error, "file 'second.o', section '.code', unsupported relocation type.");
  // Symbol values are the ones given: relocation of symbols has not run.
  EXPECT_EQ(wordAt(f.first->cRawData[".code"], 0), 0x2801);
  EXPECT_EQ(wordAt(f.first->cRawData[".code"], 2), 0x2802);
  EXPECT_EQ(wordAt(f.second->cRawData[".code"], 4), 0x2802);
  EXPECT_EQ(wordAt(f.second->cRawData[".code"], 0), 0x2800);  // after the refusal: untouched
}

// A field must lie wholly inside the section's data: a word at byte 5 of 6 needs byte 6 as well.
// Symbol indices count from 0, so index 1 is past second.o's single symbol.
TEST(PatchSections, AFieldOutsideTheDataOrASymbolOutsideTheTableIsRefused) {
  struct Case {
    InstSet set;
    reloc r;
    const char* error;
  } cases[] = {
      {_BRINX, relocation(6, 0, 0, RELOCT_CALL), "relocation at offset 0x6 lies outside the section's data of 0x6 bytes."},
      {_BRINX, relocation(5, 0, 0, RELOCT_CALL), "relocation at offset 0x5 lies outside the section's data of 0x6 bytes."},
      {_BRINX, relocation(0xFFFFFFFF, 0, 0, RELOCT_LOW), "relocation at offset 0xffffffff lies outside the section's data of 0x6 bytes."},
      // A two-word sequence needs both words.
      {_BRINX, relocation(4, 0, 0, RELOCT_PAGESEL), "relocation at offset 0x4 lies outside the section's data of 0x6 bytes."},
      {_CADEX, relocation(4, 0, 0, RELOCT_PAGESEL), "relocation at offset 0x4 lies outside the section's data of 0x6 bytes."},
      {_ARLOX, relocation(4, 0, 0, RELOCT_BANKSEL), "relocation at offset 0x4 lies outside the section's data of 0x6 bytes."},
      {_DURNX, relocation(6, 0, 0, RELOCT_LOW), "relocation at offset 0x6 lies outside the section's data of 0x6 bytes."},
      {_BRINX, relocation(0, 1, 0, RELOCT_CALL), "relocation at offset 0x0 names symbol 1, which is beyond the symbol table."},
      {_DURNX, relocation(2, 7, 0, RELOCT_CALL), "relocation at offset 0x2 names symbol 7, which is beyond the symbol table."},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh fixture, and only second.o has relocations, so every error names that
    // file.
    DriverFixture f(c.set);
    f.second->cRelocs[".code"] = {c.r};
    std::string error;
    EXPECT_FALSE(f.link.linker.patchSections(error));
    EXPECT_EQ(error, std::string("file 'second.o', section '.code', ") + c.error);
    // After each refusal the last word of second.o is still 0x2800.
    EXPECT_EQ(wordAt(f.second->cRawData[".code"], 4), 0x2800);
  }
}

// An address byte in initialised data patches that byte alone, so one in
// the section's last byte fits; a whole instruction word there would not.
TEST(PatchSections, ADataByteInTheLastByteOfItsSectionIsPatched) {
  DriverFixture f(_DURNX);
  f.second->cRelocs[".code"] = {relocation(5, 0, 0x32, RELOCT_LOW)};
  std::string error;
  ASSERT_TRUE(f.link.linker.patchSections(error)) << error;
  // "there" is 2 (symbols are not yet relocated): 2 + 0x32 = 0x34 in byte 5.
  EXPECT_EQ(wordAt(f.second->cRawData[".code"], 4), 0x3400);
}

TEST(PatchSections, DurnxBranchesCountFromTheirOwnPiece) {
  PlacedLink link(PlacedLink::device(_DURNX));
  link.add("section .code code 4 bytes=00000000\n", "first.o");
  Coff& second = link.add("section .code code 4 bytes=00D000D0\n"
                          "symbol top static .code value=0\n",
                          "second.o");
  link.place();
  // The second piece starts at 4; its symbol stays at 0 since symbols were
  // not relocated: a branch at 6 to 0 goes back 8 bytes, 4 words.
  second.cRelocs[".code"] = {relocation(2, 0, 0, RELOCT_BRA)};
  std::string error;
  ASSERT_TRUE(link.linker.patchSections(error)) << error;
  // -4 words in the 11-bit field is 0x7FC, set over the word's 0xD000.
  EXPECT_EQ(wordAt(second.cRawData[".code"], 2), 0xD7FC);
}

// By these rows a call passes only when value plus offset lies in the first 0x100 bytes of each
// 0x200: 0x0FF and 0x200-0x2FF pass, 0x100, 0x1FF and 0x300 fail. The offset counts: 250 + 10 =
// 0x104 fails, 260 - 10 = 250 passes, and 0 - 1 fails. A GOTO to 0x1FF is not refused.
TEST(CallPageCheck, ArloxCallsReachOnlyTheLowerHalfOfAPage) {
  struct Case {
    uint32_t value;
    int16_t offset;
    uint16_t type;
    bool passes;
  } cases[] = {
      {0x0FF, 0, RELOCT_CALL, true},   {0x100, 0, RELOCT_CALL, false},
      {0x1FF, 0, RELOCT_CALL, false},  {0x200, 0, RELOCT_CALL, true},
      {0x2FF, 0, RELOCT_CALL, true},   {0x300, 0, RELOCT_CALL, false},
      {250, 10, RELOCT_CALL, false},   {260, -10, RELOCT_CALL, true},
      {0, -1, RELOCT_CALL, false},     {0x1FF, 0, RELOCT_GOTO, true},
  };
  for (const Case& c : cases) {
    PlacedLink link(PlacedLink::device(_ARLOX));
    Coff& coff = link.add("section .code code 2\nsection progname code 2\n"
                          "symbol callee ext .code\n",
                          "app.o");
    // The callee's value is set on the symbol as read, and the call sits in "progname" while the
    // symbol belongs to .code.
    coff.cSymbols[0].n_value = c.value;
    coff.cRelocs["progname"] = {relocation(0, 0, c.offset, c.type)};
    std::string error;
    EXPECT_EQ(link.linker.verifyRelocations(error), c.passes) << std::hex << c.value;
    if (!c.passes) {
      EXPECT_EQ(error, "file 'app.o', section 'progname', performs a call to \n"
                       " symbol 'callee' which is not in the lower half of a page.");
    }
  }
}

TEST(CallPageCheck, OtherFamiliesPassAndTheFirstOffenderIsNamed) {
  // These families accept a call to 0x1FF, a target that ARLOX refuses.
  for (InstSet set : {_BRINX, _CADEX, _DURNX}) {
    PlacedLink link(PlacedLink::device(set));
    Coff& coff = link.add("section .code code 2\nsymbol f ext .code value=0x1FF\n", "a.o");
    coff.cRelocs[".code"] = {relocation(0, 0, 0, RELOCT_CALL)};
    std::string error;
    EXPECT_TRUE(link.linker.verifyRelocations(error)) << set;
  }
  PlacedLink link(PlacedLink::device(_ARLOX));
  link.add("section .code code 2\n", "a.o");
  // The relocations of "two" are set first and call g at 0x180, yet the expected error names
  // section 'one' and f at 0x100; the GOTO to f ahead of that call is not reported, and a.o has no
  // relocations.
  Coff& b = link.add("section one code 2\nsection two code 2\n"
                     "symbol f ext one value=0x100\nsymbol g ext one value=0x180\n",
                     "b.o");
  b.cRelocs["two"] = {relocation(0, 1, 0, RELOCT_CALL)};
  b.cRelocs["one"] = {relocation(0, 0, 0, RELOCT_GOTO), relocation(0, 0, 0, RELOCT_CALL)};
  std::string error;
  EXPECT_FALSE(link.linker.verifyRelocations(error));
  EXPECT_EQ(error, "file 'b.o', section 'one', performs a call to \n"
                   " symbol 'f' which is not in the lower half of a page.");
}

}  // namespace
