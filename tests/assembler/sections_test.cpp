// Sections of an object assembly: the directives that open them, what pass 2
// puts into them, EXTERN and GLOBAL.
#include "tests/assembler/source_run.h"

namespace {

using asmtest::SourceTest;
using ostrel::State;

using Sections = SourceTest;

struct SectionCase {
  const char* source;
  const char* name;
  uint32_t address;
  uint32_t flags;
  int32_t locationCounter;  // right after the directive
  std::vector<int> reports;
};

TEST_F(Sections, DirectivesNameAndPlaceTheirSections) {
  const SectionCase cases[] = {
      {" processor brinx\n code\n", ".code", 0, 0x20, 0, {}},
      {" processor brinx\nRESET code 0\n", "RESET", 0, 0x1020, 0, {}},
      {" processor brinx\n code 0x100\n", ".code", 0x100, 0x1020, 0x200, {}},
      {" processor durnx\n code 0x100\n", ".code", 0x100, 0x1020, 0x100, {}},
      {" processor brinx\n code_pack\n", ".code", 0, 0x20, 0, {160}},
      {" processor brinx\n idata\n", ".idata", 0, 0x40, 0, {}},
      {" processor brinx\n idata_acs\n", ".idata_acs", 0, 0x8040, 0, {}},
      {" processor brinx\n udata 0x20\n", ".udata", 0x20, 0x1080, 0x40, {}},
      {" processor brinx\n udata_acs\n", ".udata_acs", 0, 0x8080, 0, {}},
      {" processor brinx\n udata_ovr\n", ".udata_ovr", 0, 0x4080, 0, {}},
      {" processor brinx\n udata_shr\n", ".udata_shr", 0, 0x2080, 0, {}},
      {" processor brinx\n access_ovr\n", ".access_ovr", 0, 0xC080, 0, {}},
  };
  for (const SectionCase& c : cases) {
    assemble(std::string(c.source) + " end\n", true);
    const ostrel::SectionRecord* s = section(c.name);
    ASSERT_NE(s, nullptr) << c.source;
    EXPECT_EQ(s->Address, c.address) << c.source;
    EXPECT_EQ(s->Flags, c.flags) << c.source;
    EXPECT_EQ(State.LocationCounter, c.locationCounter) << c.source;
    EXPECT_EQ(numbers, c.reports) << c.source;
  }
  assemble(" processor durnx\n code_pack\n end\n", true);
  EXPECT_EQ(section(".code")->Packed, 1);
  EXPECT_EQ(numbers, std::vector<int>{});
}

TEST_F(Sections, RefusedDirectives) {
  // Sections and linkage exist only in an object.
  for (const char* line : {" code", " udata", " extern x", " global x"}) {
    assemble(std::string(" processor brinx\n") + line + "\n end\n", false);
    EXPECT_EQ(numbers, std::vector<int>{149}) << line;
  }
  assemble(" processor arlox\n idata\n end\n", true);
  EXPECT_EQ(numbers, std::vector<int>{123});
  EXPECT_EQ(texts, std::vector<std::string>{"Illegal directive (IDATA)"});
  EXPECT_TRUE(ostrel::SectionList().empty());
}

TEST_F(Sections, NamesUsedAgain) {
  assemble(" processor brinx\n code\n nop\n code\n nop\n end\n", true);
  EXPECT_EQ(texts, std::vector<std::string>{"Each object file section must be contiguous (section .code)"});
  EXPECT_EQ(ostrel::SectionList().size(), 1u);
  // Code goes on in the section that was open.
  EXPECT_EQ(section(".code")->Data.size(), 4u);

  assemble(" processor brinx\nov udata_ovr 0x20\nx res 2\n udata\ny res 1\nov udata_ovr 0x20\nz res 4\n end\n", true);
  EXPECT_EQ(numbers, std::vector<int>{});
  ostrel::CloseSection();
  EXPECT_EQ(section("ov")->Size, 4u);
  EXPECT_EQ(section(".udata")->Size, 1u);

  assemble(" processor brinx\nov udata_ovr 0x20\nx res 2\nov udata_ovr 0x30\n end\n", true);
  EXPECT_EQ(numbers, std::vector<int>{155});
}

TEST_F(Sections, Pass2FillsTheSections) {
  assemble(" processor brinx\n extern far\n code 0x10\n nop\n goto far\n udata\nbuf res 3\nmore code\n movlw 5\n end\n", true);
  EXPECT_EQ(numbers, std::vector<int>{});
  ostrel::CloseSection();
  ASSERT_EQ(ostrel::SectionList().size(), 3u);
  const ostrel::SectionRecord& code = *ostrel::SectionList()[0];
  EXPECT_EQ(code.Number, 1);
  EXPECT_EQ(code.Size, 4u);  // bytes
  EXPECT_EQ(code.Data, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x28}));
  ASSERT_EQ(code.Relocations.size(), 1u);
  EXPECT_EQ(code.Relocations[0].Address, 2u);
  EXPECT_EQ(code.Relocations[0].Type, 2);  // RELOCT_GOTO
  ASSERT_EQ(code.Lines.size(), 2u);
  EXPECT_EQ(code.Lines[0].Line, 4);
  EXPECT_EQ(code.Lines[0].Address, 0x10u);
  EXPECT_EQ(code.Lines[1].Line, 5);
  EXPECT_EQ(code.Lines[1].Address, 0x11u);
  EXPECT_EQ(ostrel::SectionList()[1]->Size, 3u);
  EXPECT_TRUE(ostrel::SectionList()[1]->Data.empty());
  EXPECT_EQ(ostrel::SectionList()[2]->Data, (std::vector<uint8_t>{0x05, 0x30}));
  EXPECT_EQ(ostrel::SymbolKindOf("far"), ostrel::kExternal);
}

TEST_F(Sections, TwoWordCallOnDurnxRelocatesBothWords) {
  assemble(" processor durnx\n extern far\n code\n nop\n call far\n end\n", true);
  EXPECT_EQ(numbers, std::vector<int>{});
  const ostrel::SectionRecord& code = *section(".code");
  ASSERT_EQ(code.Relocations.size(), 2u);
  EXPECT_EQ(code.Relocations[0].Address, 2u);
  EXPECT_EQ(code.Relocations[0].Type, 1);
  EXPECT_EQ(code.Relocations[1].Address, 4u);
  EXPECT_EQ(code.Relocations[1].Type, 14);
}

// An access instruction without its access operand evaluates the register
// a second time for the access relocation; an undefined register is still
// reported once.
TEST_F(Sections, UndefinedRegisterOfAnAccessInstructionIsReportedOnce) {
  for (const char* line : {" movwf nowhere\n", " clrf nowhere\n", " movf nowhere,w\n",
                           " bsf nowhere,1\n", " clrf nowhere,0\n"}) {
    assemble(std::string(" processor durnx\n code\n") + line + " end\n", true);
    EXPECT_EQ(numbers, std::vector<int>{113}) << line;
  }
}

TEST_F(Sections, CodeOutsideASection) {
  assemble(" processor brinx\n nop\nlab\n end\n", true);
  EXPECT_EQ(numbers, (std::vector<int>{152, 150}));
  assemble(" processor brinx\n global nothere\n end\n", true);
  EXPECT_EQ(numbers, std::vector<int>{113});
}

// Pass 2 must meet the sections pass 1 created, in the same order; a source
// that takes another path in pass 2 (a name defined only further down) is
// reported instead of filling the wrong section.
TEST_F(Sections, Pass2TakingAnotherPathIsReported) {
  assemble(" processor brinx\n ifdef later\n udata\n endif\n code\n nop\nlater equ 1\n end\n", true);
  EXPECT_EQ(texts, std::vector<std::string>{"Address label duplicated or different in second pass (section .udata)"});
  EXPECT_EQ(section(".code")->Data.size(), 2u);

  assemble(" processor brinx\n ifndef later\n udata\n endif\n code\n nop\nlater equ 1\n end\n", true);
  EXPECT_EQ(texts, (std::vector<std::string>{"Address label duplicated or different in second pass (section .code)",
                                              "Address label duplicated or different in second pass (section .udata)"}));
  // The code was kept out of the section pass 1 placed elsewhere.
  EXPECT_TRUE(section(".udata")->Data.empty());
  EXPECT_TRUE(section(".code")->Data.empty());
}

struct PlacedSection {
  std::string name;
  uint32_t address;
  uint32_t flags;
  std::vector<uint8_t> data;
  bool operator==(const PlacedSection& o) const {
    return name == o.name && address == o.address && flags == o.flags && data == o.data;
  }
};

std::ostream& operator<<(std::ostream& os, const PlacedSection& s) {
  return os << s.name << "@" << s.address << "/" << s.flags << "(" << s.data.size() << " bytes)";
}

// ORG in an object opens an absolute code section of its own, named in
// creation order; pass 2 meets each one again and fills it.
TEST_F(Sections, OrgOpensAbsoluteCodeSections) {
  struct Case {
    const char* source;
    std::vector<PlacedSection> sections;
  };
  const Case cases[] = {
      {" processor brinx\n org 0\n movlw 5\n", {{".org_0", 0, 0x1020, {0x05, 0x30}}}},
      // Word addresses on the 14-bit core, byte addresses on the enhanced one.
      {" processor brinx\n org 4\n movlw 5\n org 0x10\n movlw 6\n",
       {{".org_0", 4, 0x1020, {0x05, 0x30}}, {".org_1", 0x10, 0x1020, {0x06, 0x30}}}},
      {" processor durnx\n org 0\n movlw 5\n code\n movlw 6\n org 0x18\n movlw 7\n udata\nv res 1\n org 0x100\n nop\n",
       {{".org_0", 0, 0x1020, {0x05, 0x0E}},
        {".code", 0, 0x20, {0x06, 0x0E}},
        {".org_1", 0x18, 0x1020, {0x07, 0x0E}},
        {".udata", 0, 0x80, {}},
        {".org_2", 0x100, 0x1020, {0x00, 0x00}}}},
      // Two ORGs at one address are two sections; where they collide is the linker's to say.
      {" processor durnx\n org 8\n movlw 5\n org 8\n movlw 6\n",
       {{".org_0", 8, 0x1020, {0x05, 0x0E}}, {".org_1", 8, 0x1020, {0x06, 0x0E}}}},
  };
  for (const Case& c : cases) {
    assemble(std::string(c.source) + " end\n", true);
    EXPECT_EQ(texts, std::vector<std::string>{}) << c.source;
    std::vector<PlacedSection> placed;
    for (const auto& s : ostrel::SectionList()) placed.push_back({s->Name, s->Address, s->Flags, s->Data});
    EXPECT_EQ(placed, c.sections) << c.source;
  }
  // A label on ORG takes the section's address.
  assemble(" processor durnx\nvec org 0x20\n nop\n end\n", true);
  EXPECT_EQ(texts, std::vector<std::string>{});
  EXPECT_EQ(ostrel::SymbolValue("vec"), 0x20);
}

}  // namespace

namespace {

struct SelectionCase {
  const char* processor;
  const char* line;
  std::vector<uint8_t> data;
  uint16_t relocType;  // of the one relocation at the first word; 0 for none
  std::vector<int> reports;
};

// Selection code for an external address: placeholder words the linker
// patches, with one relocation at the first.
TEST_F(Sections, SelectionPlaceholders) {
  const SelectionCase cases[] = {
      {"brinx", " banksel far", {0, 0, 0, 0}, 6, {}},
      {"brn101", " banksel far", {0, 0}, 6, {}},
      {"durnx", " banksel far", {0x00, 0x01}, 6, {}},
      {"cadex", " banksel far", {0, 0}, 6, {}},
      {"brinx", " pagesel far", {0, 0, 0, 0}, 24, {}},
      {"brinx", " bankisel far", {0, 0}, 9, {}},
      {"cadex", " pagesel far", {0, 0, 0, 0}, 23, {316}},
      {"brn101", " pagesel far", {}, 0, {312}},
  };
  for (const SelectionCase& c : cases) {
    assemble(std::string(" processor ") + c.processor + "\n extern far\n code\n" + c.line + "\n end\n", true);
    const ostrel::SectionRecord& code = *section(".code");
    EXPECT_EQ(code.Data, c.data) << c.processor << c.line;
    EXPECT_EQ(numbers, c.reports) << c.processor << c.line;
    if (c.relocType == 0) {
      EXPECT_TRUE(code.Relocations.empty()) << c.processor << c.line;
      continue;
    }
    ASSERT_EQ(code.Relocations.size(), 1u) << c.processor << c.line;
    EXPECT_EQ(code.Relocations[0].Address, 0u);
    EXPECT_EQ(code.Relocations[0].Type, c.relocType) << c.processor << c.line;
  }
  // Where nothing is placed, the listing shows no address.
  resetAssembler();
  ASSERT_EQ(ostrel::SelectProcessor("BRN101"), 1);
  words(" pagesel 0x100");
  EXPECT_EQ(numbers, std::vector<int>{312});
  EXPECT_EQ(State.CodeColumn, "");
}

}  // namespace
