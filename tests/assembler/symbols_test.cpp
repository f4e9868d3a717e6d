#include "assembler/symbols.h"

#include "assembler/expression.h"
#include "tests/assembler/fixture.h"

namespace {

using asmtest::AssemblerTest;
using namespace ostrel;

class Symbols : public AssemblerTest {};

TEST_F(Symbols, RedefinitionRules) {
  struct Step {
    const char* name;
    uint8_t kind;
    int32_t value;
    std::vector<int> reports;
  };
  const std::vector<Step> steps = {
      {"x", kConstant, 5, {}},
      {"x", kConstant, 5, {}},
      {"x", kConstant, 6, {115}},
      {"v", kVariable, 1, {}},
      {"v", kVariable, 2, {}},
      {"v", kConstant, 2, {}},       // a variable may become a constant
      {"e", kExternal, 0, {}},
      {"e", kExternal, 0, {}},
      {"e", kAddress, 0, {115}},
      {"lab", kAddress, 0x10, {}},
      {"lab", kAddress, 0x10, {}},   // pass 2 defines it again: no message
      {"lab", kAddress, 0x12, {116}},
      {"lab", kMacroLocal, 0, {}},   // LOCAL met again after pass 1 made it a label
      {"undef", kGlobal, 0, {113}},
      {"v", kGlobal, 0, {115}},      // a constant of value 2: the request value 0 differs
      {"z", kVariable, 0, {}},
      {"z", kGlobal, 0, {156}},
      {"1bad", kConstant, 1, {121}},
      {"movlw", kDefine, 1, {}},     // #define names need only the name syntax
  };
  for (const Step& s : steps) {
    clearReports();
    DefineSymbol(s.name, s.kind, s.value);
    EXPECT_EQ(numbers, s.reports) << s.name << " kind " << int(s.kind) << " value " << s.value;
  }
  EXPECT_EQ(SymbolKindOf("v"), kConstant);
  EXPECT_EQ(SymbolValue("lab"), 0x10);
  EXPECT_EQ(texts.size(), 0u);
  DefineSymbol("x", kVariable, 5);
  EXPECT_EQ(SymbolKindOf("x"), kVariable);
  EXPECT_EQ(SymbolKindOf("nothing"), kUndefined);
}

TEST_F(Symbols, DuplicateLabelText) {
  DefineSymbol("x", kConstant, 5);
  DefineSymbol("x", kConstant, 6);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Duplicate label (\"x\" or redefining symbol that cannot be redefined)"}));
}

TEST_F(Symbols, NamesAreCutTo32AndOrderedByBytes) {
  std::string long1 = std::string(32, 'N') + "one";
  std::string long2 = std::string(32, 'N') + "two";
  DefineSymbol(long1, kConstant, 1);
  EXPECT_EQ(SymbolValue(long2), 1);
  for (const char* n : {"b", "A2", "A10", "a", "_x"}) DefineSymbol(n, kVariable, 1);
  std::vector<std::string> order;
  for (const auto& entry : ostrel::Symbols()) order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<std::string>{"A10", "A2", std::string(32, 'N'), "_x", "a", "b"}));
}

TEST_F(Symbols, MacroLocalNamesAreScoped) {
  DefineSymbol("tmp", kConstant, 1);
  State.MacroDepth = 1;
  State.MacroCallNumbers[1] = 3;
  DefineSymbol(LocalName(3, "tmp"), kMacroLocal, 0);
  DefineSymbol("tmp", kAddress, 0x40);  // the label inside expansion 3 is the local one
  EXPECT_NE(FindSymbol("_3tmp"), nullptr);
  EXPECT_EQ(SymbolValue("tmp"), 0x40);
  State.MacroDepth = 0;
  EXPECT_EQ(SymbolValue("tmp"), 1);

  std::string longName(34, 'q');
  EXPECT_EQ(LocalName(12, longName), "_12" + std::string(29, 'q'));

  // A name declared LOCAL outside any expansion hides the global one everywhere.
  DefineSymbol("_0tmp", kVariable, 9);
  EXPECT_EQ(SymbolValue("tmp"), 9);
}

TEST_F(Symbols, PurgesBetweenAndAfterPasses) {
  DefineSymbol("lab", kAddress, 1);
  DefineSymbol("k", kConstant, 2);
  DefineSymbol("ext", kExternal, 0);
  DefineSymbol("var", kVariable, 3);
  DefineSymbol("_1abc", kAddress, 4);
  DefineSymbol("_12x", kAddress, 5);
  PurgeTransientSymbols();
  EXPECT_EQ(FindSymbol("var"), nullptr);
  EXPECT_NE(FindSymbol("lab"), nullptr);
  EXPECT_NE(FindSymbol("ext"), nullptr);
  State.MacroCallCount = 1;
  PurgeLocalSymbols();
  EXPECT_EQ(FindSymbol("_1abc"), nullptr);
  // "_1" is also a prefix of "_12x": the purge takes names by their prefix.
  EXPECT_EQ(FindSymbol("_12x"), nullptr);
  EXPECT_NE(FindSymbol("k"), nullptr);
}

// Scoped lookups skip the local forms while no name of their shape exists;
// they must find such names again once the purge has emptied and a later
// expansion refilled the table.
TEST_F(Symbols, LocalNamesAreFoundAfterAPurgeAndARedefinition) {
  DefineSymbol("tmp", kConstant, 1);
  State.MacroDepth = 1;
  State.MacroCallNumbers[1] = 2;
  DefineSymbol(LocalName(2, "tmp"), kVariable, 5);
  EXPECT_EQ(SymbolValue("tmp"), 5);
  State.MacroCallCount = 2;
  PurgeLocalSymbols();
  EXPECT_EQ(SymbolValue("tmp"), 1);
  DefineSymbol(LocalName(2, "tmp"), kVariable, 7);
  EXPECT_EQ(SymbolValue("tmp"), 7);
  DeleteSymbol("tmp");  // the scoped lookup takes the local one
  EXPECT_EQ(SymbolValue("tmp"), 1);
  State.MacroDepth = 0;
  DefineSymbol(LocalName(0, "tmp"), kVariable, 9);
  EXPECT_EQ(SymbolValue("tmp"), 9);
}

TEST_F(Symbols, MapLocalNamesRewritesTheCallingLevel) {
  State.MacroDepth = 2;
  State.MacroCallNumbers[1] = 4;
  State.MacroCallNumbers[2] = 5;
  DefineSymbol("_4cnt", kMacroLocal, 0);
  std::string text = "cnt+1, 'cnt', other";
  MapLocalNames(text);
  EXPECT_EQ(text, "_4cnt+1, 'cnt', other");
}

}  // namespace
