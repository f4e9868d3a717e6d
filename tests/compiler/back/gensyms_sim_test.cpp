// Every symbol the code generator names is defined by the test start-up and
// math library, at the addresses and with the adjacencies that the code
// sequences rely on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/sim/harness.h"

namespace {

// One entry per name the code generator uses, with whether it must resolve to a routine.
struct Named {
  // Symbol name, taken verbatim from the macro argument by the stringizing in the table below.
  const char* name;
  // True only for ROUTINE entries; EverySymbolLinks expects these, and only these, to lie in
  // program memory.
  bool routine;
};

// Each entry of gendurnsyms.def expands through one of the four macros below, so the table follows
// the .def file's order and contents without listing any name here.
const Named kNamed[] = {
#define REGISTER(name, global, width, is_volatile) {#name, false},
#define STACK(name, global) {#name, false},
#define MATH_BYTE(name, global) {#name, false},
#define ROUTINE(name, global) {#name, true},
#include "compiler/back/gendurnsyms.def"
#undef REGISTER
#undef STACK
#undef MATH_BYTE
#undef ROUTINE
};

class Definitions : public ::testing::Test {
 protected:
  // Builds and links a single assembly file once for the whole suite; every test then reads the
  // resulting symbol table through the shared harness.
  static void SetUpTestSuite() {
    // Each name is declared extern here so that the assembler leaves it to the linker to resolve.
    std::string source = "        processor durnx\n        global main\n";
    std::string code = "progcode code\nmain\n";
    // Every name gets one reference in the code section; without a reference the linker would not
    // have to resolve the extern.
    for (const Named& n : kNamed) {
      source += std::string("        extern ") + n.name + "\n";
      // Routines are referenced through a call, and every other name through the low byte of its
      // address, so each reference suits the memory the name should live in.
      code += n.routine ? std::string("        call ") + n.name + ", 0\n"
                        : std::string("        movlw low ") + n.name + "\n";
    }
    // Owned by the suite and released in TearDownTestSuite.
    harness = new sim::Harness();
    // A failed build is only recorded here; each test asserts built first, so the build error
    // shows in every test instead of aborting set-up.
    built = harness->build({{"names.asm", source + code + "        return 0\n        end\n"}});
  }
  static void TearDownTestSuite() {
    delete harness;
    harness = nullptr;
  }
  // Looks the name up in the linked program and returns its address; a failed lookup records a
  // non-fatal failure and returns whatever place holds.
  uint32_t at(const std::string& name) {
    sim::SymbolPlace place;
    std::string error;
    EXPECT_TRUE(harness->program().find(name, place, error)) << error;
    return place.address;
  }
  static sim::Harness* harness;
  static bool built;
};
// Static members defined out of class; built stays false until SetUpTestSuite stores the build
// result.
sim::Harness* Definitions::harness;
bool Definitions::built;

// The link resolves every reference; the linker makes _stack from the
// command file's stack and does not list it among the program's symbols.
TEST_F(Definitions, EverySymbolLinks) {
  ASSERT_TRUE(built) << harness->error();
  for (const Named& n : kNamed) {
    // _stack is skipped for the reason given in the comment above.
    if (std::string(n.name) == "_stack") continue;
    sim::SymbolPlace place;
    std::string error;
    EXPECT_TRUE(harness->program().find(n.name, place, error)) << n.name << ": " << error;
    // A routine must resolve to program memory, and any other name must not.
    EXPECT_EQ(place.programMemory, n.routine) << n.name;
  }
}

TEST_F(Definitions, RegistersLieWhereTheSequencesReachThem) {
  ASSERT_TRUE(built) << harness->error();
  // Fixed addresses that the generated sequences name directly.
  const std::map<std::string, uint32_t> addresses = {
      {"FSR0L", 0xFE9}, {"FSR0H", 0xFEA}, {"PREINC0", 0xFEC}, {"POSTDEC0", 0xFED}, {"POSTINC0", 0xFEE},
      {"INDF0", 0xFEF}, {"WREG", 0xFE8},  {"BSR", 0xFE0},     {"STATUS", 0xFD8},   {"PCL", 0xFF9},
  };
  for (const auto& [name, address] : addresses) EXPECT_EQ(at(name), address) << name;
  // name + offset and the name it stands for
  const std::vector<std::pair<std::pair<const char*, uint32_t>, const char*>> same = {
      {{"FSR0L", 1}, "FSR0H"},      {{"FSR1L", 1}, "FSR1H"},       {{"FSR2L", 1}, "FSR2H"},
      {{"FSR0", 0}, "FSR0L"},       {{"FSR1", 0}, "FSR1L"},        {{"FSR2", 0}, "FSR2L"},
      {{"POSTDEC0", 1}, "POSTINC0"}, {{"POSTINC0", 1}, "INDF0"},   {{"PRODL", 1}, "PRODH"},
      {{"PROD", 0}, "PRODL"},       {{"TBLPTRL", 1}, "TBLPTRH"},   {{"TBLPTRL", 2}, "TBLPTRU"},
      {{"TBLPTR", 0}, "TBLPTRL"},   {{"AARGB0", 1}, "AEXP"},       {{"AARGB1", 1}, "AARGB0"},
      {{"AARGB7", 1}, "AARGB6"},    {{"REMB0", 0}, "AARGB4"},      {{"REMB3", 0}, "AARGB7"},
      {{"BARGB0", 1}, "BEXP"},      {{"BARGB3", 1}, "BARGB2"},
  };
  // Each pair asserts that name plus offset lands on the other name, for example FSR0L + 1 ==
  // FSR0H, and REMB0 + 0 == AARGB4, where one name is an alias of another.
  for (const auto& [ref, name] : same)
    EXPECT_EQ(at(ref.first) + ref.second, at(name)) << ref.first << "+" << ref.second << " is " << name;
}

}  // namespace
