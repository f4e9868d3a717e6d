// The generator itself: what it refuses, and where it says so, and that its
// output depends on nothing but its input.
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/cli.h"
#include "tools/treegen/emit.h"
#include "tools/treegen/reader.h"

namespace {

using testsupport::TempDir;

// The directory holding tiny.def and tiny.brg, the small operator list and grammar that most tests
// here read or pass to the program.
const std::string kFixtures = TREEGEN_FIXTURES;

// Reads a grammar written into a temporary directory next to a copy of the
// tiny operator list; gives back the errors.
treegen::Messages refusals(const TempDir& dir, const std::string& main, const std::string& included = "") {
  // The grammar is always written as g.brg, so every expected message starts with that name. When
  // an included part is given, it is written as part.binc, the name the %include case refers to.
  dir.write("g.brg", main);
  if (!included.empty()) dir.write("part.binc", included);
  treegen::Grammar grammar;
  treegen::Messages errors;
  // The operator read must succeed, so the messages handed back belong to the grammar. readGrammar
  // must then fail, and the callers look only for their one expected message among those returned.
  EXPECT_TRUE(treegen::readTerminals(kFixtures + "/tiny.def", grammar, errors));
  EXPECT_FALSE(treegen::readGrammar(dir.file("g.brg"), grammar, errors));
  return errors;
}

TEST(TreegenRefusals, EachFaultIsReportedAtItsFileAndLine) {
  const std::string head = "%nonterm stmt reg\n";  // line 1
  // Each case pairs grammar text with the start of the message, after the directory path, that it
  // must produce. The first two cases show that rule numbers must rise strictly: an equal 5 is
  // refused as well as a lower 4.
  const struct {
    std::string rules;  // from line 2
    std::string message;
  } cases[] = {
      {"reg: T_REG = 5 (0) pass2 {}\nreg: T_CNST = 5 (0) pass2 {}\n",
       "g.brg:3: rule number 5 is not above the one before (5)"},
      {"reg: T_REG = 5 (0) pass2 {}\nreg: T_CNST = 4 (0) pass2 {}\n",
       "g.brg:3: rule number 4 is not above the one before (5)"},
      {"reg: T_REG = 0 (0) pass2 {}\n", "g.brg:2: rule number 0 is outside 1 to 32767"},
      {"val: T_REG = 1 (0) pass2 {}\n", "g.brg:2: unknown nonterminal 'val'"},
      {"T_REG: reg = 1 (0) pass2 {}\n", "g.brg:2: 'T_REG' is an operator, not a nonterminal"},
      {"reg: T_NEG(\n  val) = 1 (0) pass2 {}\n", "g.brg:3: unknown name 'val'"},
      {"reg: T_NEG(reg,reg) = 1 (0) pass2 {}\n", "g.brg:2: operator 'T_NEG' takes 1 operands, not 2"},
      {"reg: T_ADD(reg) = 1 (0) pass2 {}\n", "g.brg:2: operator 'T_ADD' takes 2 operands, not 1"},
      {"reg: T_NEG = 1 (0) pass2 {}\n", "g.brg:2: operator 'T_NEG' takes 1 operands, not 0"},
      {"reg: reg(T_REG) = 1 (0) pass2 {}\n", "g.brg:2: nonterminal 'reg' cannot have operands"},
      {"stmt: T_ADD(T_ADD(reg,reg),T_ADD(reg,reg)) = 1 (0) pass2 {}\n",
       "g.brg:2: the pattern has 4 leaves; at most 3 are possible"},
      {"stmt: T_ADD(reg,reg) = 1 (0)\n  pass0 { f($1,\n $2); }\n  pass2 {}\n",
       "g.brg:4: $2 in pass0: the first leaf's reduction overwrites that record"},
      {"stmt: T_ADD(reg,T_ADD(reg,reg)) = 1 (0)\n  pass0 { f($3); }\n  pass2 {}\n",
       "g.brg:3: $3 in pass0: the first leaf's reduction overwrites that record"},
      {"stmt: T_NEG(reg) = 1 (0)\n  pass2 { f($2); }\n", "g.brg:3: $2 but the rule has 1 leaves"},
      {"stmt: T_NEG(reg) = 1 (0)\n  pass0 { f($1); }\n", "g.brg:2: rule 1 has no pass2 action"},
      {"stmt: T_REG = 1 (0)\n  pass1 { f(); }\n  pass2 {}\n", "g.brg:3: pass1 of a rule without leaves would never run"},
      {"stmt: reg = 1 (p->value) pass2 {}\n", "g.brg:2: a chain rule's cost must be a constant"},
      {"stmt: T_REG = 1 (0) pass2 { f(); \n", "g.brg:2: no '}' closes this '{'"},
      {"stmt: T_REG = 1 (zero(k), 1) pass2 {}\n",
       "g.brg:2: a cost is (number), (expression) or (condition, base, penalty[, \"message\"])"},
      {"stmt: T_REG = 1 (zero(k), 1, many) pass2 {}\n",
       "g.brg:2: a guarded cost is (condition, base, penalty[, \"message\"]) with a penalty up to 32767"},
      {"stmt: T_REG = 1 (zero(k), 1, 40000) pass2 {}\n",
       "g.brg:2: a guarded cost is (condition, base, penalty[, \"message\"]) with a penalty up to 32767"},
      {"stmt: T_REG = 1 (zero(k), , 10000) pass2 {}\n",
       "g.brg:2: a guarded cost is (condition, base, penalty[, \"message\"]) with a penalty up to 32767"},
      {"stmt: T_REG = 1 (zero(k), 1, 10000, zero) pass2 {}\n",
       "g.brg:2: a guard's message is one plain string in double quotes"},
      {"stmt: T_REG = 1 (zero(k), 1, 10000, \"a\" \"b\") pass2 {}\n",
       "g.brg:2: a guard's message is one plain string in double quotes"},
      {"stmt: T_REG = 1 (zero(k), 1, 10000, \"x\", 2) pass2 {}\n",
       "g.brg:2: a cost is (number), (expression) or (condition, base, penalty[, \"message\"])"},
      {"%constant k T_NOPE\n", "g.brg:2: unknown operator 'T_NOPE'"},
      {"%node n T_NEG T_NOPE\n", "g.brg:2: unknown operator 'T_NOPE'"},
      {"%node n\n", "g.brg:2: %node n names no operator"},
      {"%node 2n T_NEG\n", "g.brg:2: %node needs a name and its operators"},
      {"%node p T_NEG\n", "g.brg:2: 'p' names a node already"},
      {"%constant k T_CNST\n%node k T_NEG\n", "g.brg:3: 'k' names a node already"},
      {"%node n T_NEG\n%node n T_ADD\n", "g.brg:3: 'n' names a node already"},
      {"%node n T_NEG\nstmt: T_ADD(reg,reg) = 1 (n->value) pass2 {}\n",
       "g.brg:3: rule 1 names 'n', but its pattern has none of T_NEG"},
      {"%node n T_NEG T_LOAD\nstmt: T_ADD(reg,reg) = 1 (0)\n  pass2 { f(n); }\n",
       "g.brg:3: rule 1 names 'n', but its pattern has none of T_NEG T_LOAD"},
      {"%ntable \"none.def\"\n", "g.brg:2: cannot open the nonterminal table " },
      {"%nonterm reg\n", "g.brg:2: nonterminal 'reg' declared twice"},
      {"%include \"part.binc\"\n", "part.binc:2: rule number 3 is not above the one before (9)"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::string main = head + c.rules;
    std::string included;
    if (c.rules.find("%include") != std::string::npos) {
      main = head + "reg: T_REG = 9 (0) pass2 {}\n" + c.rules;
      included = "// part\nreg: T_CNST = 3 (0) pass2 {}\n";
    }
    treegen::Messages errors = refusals(dir, main, included);
    // Matching is by prefix after the temporary directory's path, because some messages, such as
    // the one for a table that cannot be opened, run on past the text given. Other messages may
    // come alongside the expected one.
    EXPECT_THAT(errors, ::testing::Contains(::testing::StartsWith(dir.path() + "/" + c.message))) << c.rules;
  }
}

TEST(TreegenRefusals, TheOperatorListAcceptsOnlyItsRows) {
  TempDir dir;
  dir.write("ops.def", "// ok\nI_OPCODE(A, 1, 0)\nI_OPCODE(B, 2)\nI_OPCODE(C, 3, 3)\nI_OPCODE(A, 4, 0)\nenum x;\n");
  treegen::Grammar grammar;
  treegen::Messages errors;
  EXPECT_FALSE(treegen::readTerminals(dir.file("ops.def"), grammar, errors));
  std::string f = dir.file("ops.def");
  // ElementsAre demands exactly these four messages in file order, so the comment and the valid
  // row must produce nothing.
  EXPECT_THAT(errors, ::testing::ElementsAre(f + ":3: expected I_OPCODE(name, number, kids)",
                                             f + ":4: operator 'C' has 3 kids; at most 2 are possible",
                                             f + ":5: operator 'A' listed twice",
                                             f + ":6: expected I_OPCODE(name, number, kids)"));
}

TEST(TreegenRefusals, TheSharedOperatorListReads) {
  treegen::Grammar grammar;
  treegen::Messages errors;
  ASSERT_TRUE(treegen::readTerminals(OPERATOR_LIST, grammar, errors)) << errors.front();
  // One operator for each number from I_NOP (100) to I_SECTION (377).
  ASSERT_EQ(grammar.terminals.size(), 278u);
  std::vector<int> numbers;
  for (const treegen::Terminal& t : grammar.terminals) numbers.push_back(t.number);
  // Sorting and comparing with 100 + i checks that the numbers are exactly 100 to 377, with no gap
  // or repeat, since 278 values starting at 100 end at 100 + 277 = 377.
  std::sort(numbers.begin(), numbers.end());
  for (int i = 0; i < 278; ++i) EXPECT_EQ(numbers[i], 100 + i);
  // These two lookups spot-check the number and kids columns of single rows.
  EXPECT_EQ(grammar.findTerminal("I_GOTO")->number, 367);
  EXPECT_EQ(grammar.findTerminal("I_COND")->kids, 2);
}

TEST(TreegenProgram, WritesTheSameFilesTwiceAndFailsOnABadGrammar) {
  TempDir first, second;
  // With -s 3 the expected names below include three label files, tiny-label-0 to tiny-label-2.
  auto run = [](const std::string& out, const std::string& grammar) {
    return testsupport::runProgram(TREEGEN_PROGRAM, {"-t", kFixtures + "/tiny.def", "-o", out, "-n", "tiny", "-s", "3",
                                                     grammar});
  };
  // The two runs write into different directories from the same input. Comparing each file byte
  // for byte shows that the output does not depend on where it is written.
  ASSERT_EQ(run(first.path(), kFixtures + "/tiny.brg").status, 0);
  ASSERT_EQ(run(second.path(), kFixtures + "/tiny.brg").status, 0);
  // One file of actions for each grammar file, named after it.
  const std::vector<std::string> names = {"tiny.h",           "tiny-tables.cpp",  "tiny-closures.cpp",
                                          "tiny-label-0.cpp", "tiny-label-1.cpp", "tiny-label-2.cpp",
                                          "tiny-actions.cpp", "tiny-shapes-actions.cpp"};
  for (const std::string& name : names) {
    // This is an ASSERT, so the test stops before comparing a file the first run did not write.
    ASSERT_TRUE(first.exists(name)) << name;
    EXPECT_EQ(first.read(name), second.read(name)) << name;
  }
  // --list names them without writing anything.
  TempDir none;
  // --list must print the names one per line in the order of names. An empty directory shows that
  // at least the header was not written.
  testsupport::CliResult listed = testsupport::runProgram(
      TREEGEN_PROGRAM, {"-t", kFixtures + "/tiny.def", "-o", none.path(), "-n", "tiny", "-s", "3", "--list",
                        kFixtures + "/tiny.brg"});
  EXPECT_EQ(listed.status, 0);
  std::string want;
  for (const std::string& name : names) want += name + "\n";
  EXPECT_EQ(listed.out, want);
  EXPECT_FALSE(none.exists("tiny.h"));

  second.write("bad.brg", "%nonterm stmt\nstmt: T_NOPE = 1 (0) pass2 {}\n");
  testsupport::CliResult bad = run(first.path(), second.file("bad.brg"));
  EXPECT_EQ(bad.status, 1);
  // The program exits with status 1 and writes a single error line, prefixed with its name, to
  // standard error.
  EXPECT_EQ(bad.err, "treegen: " + second.file("bad.brg") + ":2: unknown name 'T_NOPE'\n");
}

// A nonterminal table numbers its rows in order, allows each nonterminal
// at most its row's rules, and sizes the rule fields by that count.
TEST(TreegenTable, RowsNumberTheNonterminalsAndBoundTheirRules) {
  // The comment, the preprocessor line and the blank line are skipped. stmt's row is first and
  // reg's second, so reg gets number 2, and the grammar itself declares no further nonterminals.
  TempDir dir;
  dir.write("nt.def",
            "// a comment\n#define X\nNONTERM(stmt, NONE, NONE, nullptr, FIXED, CODE, 2)\n\n"
            "NONTERM(reg,  1,    W,    nullptr, FIXED, CODE, 9)\n");
  dir.write("g.brg", "%ntable \"nt.def\"\nreg: T_REG = 1 (0) pass2 {}\nstmt: reg = 2 (0) pass2 {}\n");
  treegen::Grammar grammar;
  treegen::Messages errors;
  ASSERT_TRUE(treegen::readTerminals(kFixtures + "/tiny.def", grammar, errors));
  ASSERT_TRUE(treegen::readGrammar(dir.file("g.brg"), grammar, errors)) << errors.front();
  ASSERT_EQ(grammar.nonterms.size(), 2u);
  EXPECT_EQ(grammar.nonterms[1].name, "reg");
  EXPECT_EQ(grammar.nonterms[1].number, 2);
  // Nine rules take four bits although one exists.
  treegen::Output header("t.h");
  // reg's row allows nine rules, and three bits reach only 7, so the header's reg field takes four
  // bits although the grammar has one reg rule.
  treegen::emitHeader(grammar, header);
  EXPECT_THAT(header.text(), ::testing::HasSubstr("unsigned int reg : 4;"));

  const struct {
    std::string table, rules, message;
  } cases[] = {
      {"NONTERM(stmt, NONE, 1)\nNONTERM(reg 1)\n", "", "nt.def:2: expected NONTERM(name, ..., rules)"},
      {"NONTERM(stmt, x)\n", "", "nt.def:1: expected NONTERM(name, ..., rules)"},
      {"NONTERM(stmt, 1)\nNONTERM(stmt, 1)\n", "", "nt.def:2: nonterminal 'stmt' declared twice"},
      {"NONTERM(stmt, 1)\n", "stmt: T_REG = 1 (0) pass2 {}\nstmt: T_CNST = 2 (0) pass2 {}\n",
       "g.brg:3: nonterminal 'stmt' has more rules than its table row's 1"},
  };
  for (const auto& c : cases) {
    TempDir bad;
    bad.write("nt.def", c.table);
    // Here the whole message must match exactly, unlike the prefix match of the first refusal
    // test.
    EXPECT_THAT(refusals(bad, "%ntable \"nt.def\"\n" + c.rules), ::testing::Contains(bad.path() + "/" + c.message))
        << c.table;
  }
}

// A prologue of an included file goes to that file's actions only; rules
// go to the actions of the file they stand in.
TEST(TreegenProgram, EachGrammarFileHasItsOwnActions) {
  TempDir dir;
  // The main file has its own prologue and rule 1, then includes fam.binc, whose prologue and rule
  // 2 must land only in fam-actions.cpp.
  dir.write("g.brg", "%{\n// main prologue\n%}\n%nonterm stmt\nstmt: T_REG = 1 (0) pass2 { main_rule(); }\n"
                     "%include \"fam.binc\"\n");
  dir.write("fam.binc", "%{\n// family prologue\n%}\nstmt: T_CNST = 2 (0) pass2 { family_rule(); }\n");
  ASSERT_EQ(testsupport::runProgram(TREEGEN_PROGRAM, {"-t", kFixtures + "/tiny.def", "-o", dir.path(), "-n", "m",
                                                       dir.file("g.brg")})
                .status,
            0);
  // The actions files are named after each grammar file (g, fam), while the header and tables take
  // the -n name m.
  const std::string header = dir.read("m.h"), main = dir.read("g-actions.cpp"), family = dir.read("fam-actions.cpp");
  EXPECT_THAT(header, ::testing::HasSubstr("// main prologue"));
  EXPECT_THAT(header, ::testing::Not(::testing::HasSubstr("family prologue")));
  // The header declares no actions at all. m-tables.cpp is where rule 2's action, defined in the
  // included file's actions, is declared.
  EXPECT_THAT(header, ::testing::Not(::testing::HasSubstr("_action_2_rule_")));
  EXPECT_THAT(main, ::testing::HasSubstr("main_rule();"));
  EXPECT_THAT(main, ::testing::Not(::testing::HasSubstr("family")));
  EXPECT_THAT(family, ::testing::HasSubstr("// family prologue"));
  EXPECT_THAT(family, ::testing::HasSubstr("family_rule();"));
  EXPECT_THAT(family, ::testing::Not(::testing::HasSubstr("main_rule")));
  EXPECT_THAT(dir.read("m-tables.cpp"), ::testing::HasSubstr("void _action_2_rule_2(NODEPTR_TYPE p);"));
}

// A %code block goes to its own file's actions, the main file's too, and
// never to the header; a named node is bound only where a rule names it,
// and a member or a comment of that name is no use of it.
TEST(TreegenProgram, CodeBlocksAndNamedNodesStayWhereTheyAreUsed) {
  TempDir dir;
  // Rule 1 uses n as a plain identifier. Rule 2 has n only after ., -> and ::, and in a comment,
  // and rule 3 has it only inside a string literal.
  dir.write("g.brg", "%{\n// main prologue\n%}\n%code {\n// main actions only\n%}\n%nonterm stmt\n%node n T_NEG\n"
                     "stmt: T_NEG(T_REG) = 1 (0) pass2 { f(n); }\n"
                     "stmt: T_NEG(T_CNST) = 2 (0) pass2 { f(x.n, y->n, z::n); /* n */ }\n"
                     "stmt: T_ADD(T_REG,T_REG) = 3 (0) pass2 { f(\"n\"); }\n");
  // Status 0 also shows that the string in rule 3 is not taken as a use of n, because naming n in
  // a rule whose T_ADD pattern has no T_NEG is refused.
  ASSERT_EQ(testsupport::runProgram(TREEGEN_PROGRAM, {"-t", kFixtures + "/tiny.def", "-o", dir.path(), "-n", "m",
                                                       dir.file("g.brg")})
                .status,
            0);
  const std::string header = dir.read("m.h"), actions = dir.read("g-actions.cpp");
  // Unlike the %{ %} prologue, the %code text reaches g-actions.cpp but not the header.
  EXPECT_THAT(header, ::testing::Not(::testing::HasSubstr("main actions only")));
  EXPECT_THAT(actions, ::testing::HasSubstr("// main actions only"));
  // The text from rule 1's action up to rule 2's must bind n to p. No binding appears from rule 2
  // onward, so neither rule 2 nor rule 3 counts as using n.
  const size_t first = actions.find("_action_2_rule_1("), second = actions.find("_action_2_rule_2(");
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(actions.substr(first, second - first).find("NODEPTR_TYPE n = p;"), std::string::npos);
  EXPECT_EQ(actions.substr(second).find("NODEPTR_TYPE n"), std::string::npos);
}

}  // namespace
