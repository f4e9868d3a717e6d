// The tree translator over units the C parser builds: shapes of calls and
// declarations, refused tree shapes, diagnostics at their nodes, and the
// -x and -l traces.
#include <string>
#include <vector>

#include "compiler/front/pcodehl.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trntranslate.h"
#include "compiler/front/unitmem.h"
#include "expr_text.h"
#include "front_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class TreeTranslator : public FrontEnd {
 protected:
  void TearDown() override {
    stmtFreeList(list);
    list = nullptr;
    unit_release_all();
    FrontEnd::TearDown();
  }
  // Parses and translates the unit: what translation printed, and the
  // statement trees as texts.
  void translate(const std::string& text) {
    input(text);
    CaptureStdout();
    const int parsed = yyparse();
    const std::string parse_out = GetCapturedStdout();
    ASSERT_EQ(parsed, 0) << parse_out;
    CaptureStdout();
    try {
      list = trnTranslateAST(hl_get_ast());
    } catch (const compilation_abort&) {
    }
    printed = GetCapturedStdout();
    trees.clear();
    for (stmt_t* s = list; s; s = s->next) trees.push_back(expr_text(s->tree));
  }
  Numbers numbers() const {
    Numbers found;
    for (size_t at = printed.find(" ["); at != std::string::npos; at = printed.find(" [", at + 1))
      found.push_back(static_cast<unsigned>(std::stoul(printed.substr(at + 2))));
    return found;
  }
  // The tree of the statement holding that text.
  std::string tree_with(const std::string& part) const {
    for (const std::string& tree : trees)
      if (tree.find(part) != std::string::npos) return tree;
    return "";
  }

  stmt_t* list = nullptr;
  std::string printed;
  std::vector<std::string> trees;
};

TEST_F(TreeTranslator, ArgumentsChainInSourceOrderAndEndWithANop) {
  translate("int f(int, int); int a, b; void g(void) { f(a, b); f(); }");
  EXPECT_EQ(numbers(), Numbers{1203});  // f() lacks both
  const std::string two = tree_with("CALL");
  ASSERT_NE(two, "");
  const size_t first = two.find("IDRAM16 a");
  const size_t second = two.find("IDRAM16 b");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_GT(first, second);  // f(a, b): ARG(ARG(NOP, b), a)
  EXPECT_NE(two.find("(NOP"), std::string::npos);
}

TEST_F(TreeTranslator, ArgumentCountsAgainstPrototypes) {
  struct Case {
    const char* call;
    Numbers messages;
  } const cases[] = {
      {"f(1);", {1203}},
      {"f(1, 2);", {}},
      {"f(1, 2, 3);", {1204}},
      {"g(1);", {}},
      {"g(1, 2, 3, 4);", {}},
      {"x(1);", {1202}},
  };
  for (const Case& c : cases) {
    fresh();
    translate(std::string("int f(int, int); int g(int, ...); int x; void h(void) { ") + c.call + " }");
    EXPECT_EQ(numbers(), c.messages) << c.call;
    stmtFreeList(list);
    list = nullptr;
  }
}

TEST_F(TreeTranslator, DeclarationsWithoutObjectsAreOneNop) {
  translate("typedef int T;\nstruct S { int a; };\nstruct U u;\nstruct U *p;\n");
  EXPECT_EQ(numbers(), Numbers{1165});
  EXPECT_NE(printed.find("reference to incomplete tag 'U'"), std::string::npos) << printed;
  ASSERT_EQ(trees.size(), 4u);
  for (const std::string& tree : trees) EXPECT_EQ(tree, "NOP");
}

TEST_F(TreeTranslator, RefusedShapesAndLvalues) {
  translate("struct S { int m; }; struct S f(void); void g(void) { f().m = 1; }");
  EXPECT_EQ(numbers(), Numbers{1101});
}

// A refused shape ends the translation with nothing made: whatever the
// parser holds at that point (statements, a call's arguments, initializer
// values, an open switch or loop) is freed once, as the leak checker and
// the address checker see.
TEST_F(TreeTranslator, SyntaxErrorsLeaveNothingBehind) {
  const char* const cases[] = {
      "int x; void g(void) { 1 = x; }",
      "int f(int, int, int); int a, b, x; void g(void) { int l = 2; a = b; f(a, b, 1 = x); }",
      "int x; void g(void) { int l[3] = { 1, 2, 1 = x }; }",
      "int x; void g(void) { switch (x) { case 1: while (x) { x = 2; 1 = x; } } }",
      "int x; void g(void) { for (x = 0; x < 2; x++) x = x ? 1 : (1 = x); }",
  };
  for (const char* text : cases) {
    fresh();
    translate(text);
    EXPECT_NE(printed.find("syntax error"), std::string::npos) << text << "\n" << printed;
    EXPECT_EQ(list, nullptr) << text;
  }
}

// A parameter of a definition declared typedef (refused by the parser)
// keeps its name for the translation of the function's type, which reads it
// (declaring the typedef used to release it) and ends at the typedef.
TEST_F(TreeTranslator, ATypedefParameterKeepsItsName) {
  translate("int f(typedef int t, char c) { return c; }");
  EXPECT_EQ(numbers(), Numbers{100}) << printed;
  EXPECT_NE(printed.find("unhandled typedef declaration"), std::string::npos) << printed;
}

// The error limit (25) ends the compilation inside a function body, where
// the translator's parser holds statements, trees and initializers: they
// are freed before it ends, as the leak checker sees at the end of this
// program, and no message follows the 25th.
TEST_F(TreeTranslator, TheErrorLimitInsideABodyLeavesNothingBehind) {
  struct Case {
    const char* what;
    std::string statement;  // repeated 30 times in the body
  } cases[] = {
      {"undefined names", "x = u;"},
      {"calls of non-functions", "x = x(1);"},
      {"initialised locals past the frame", "{ char a[100] = {1}; x = y; }"},
  };
  for (const Case& c : cases) {
    fresh();
    std::string text = "int x; int y; int f(int p) { int l = p; while (p) { if (x) {";
    for (int i = 0; i < 30; ++i) text += " " + c.statement;
    translate(text + " } } return l; }");
    EXPECT_EQ(numbers().size(), 25u) << c.what << "\n" << printed;
    EXPECT_EQ(list, nullptr) << c.what;
  }
}

// Lists nest as deep as they are long: a long function body is threaded
// for the tree grammar without recursion.
TEST_F(TreeTranslator, LongListsAreTranslatedWithoutRecursion) {
  const int statements = 10000;
  std::string text = "char x; void g(void) {";
  for (int i = 0; i < statements; ++i) text += " x = 1;";
  run_on_small_stack([&] { translate(text + " }"); });
  EXPECT_EQ(printed, "");
  int assignments = 0;
  for (const std::string& tree : trees) assignments += tree.rfind("MOV8", 0) == 0 ? 1 : 0;
  EXPECT_EQ(assignments, statements);
}

// The tree grammar's stack holds one list item at a time: a list longer
// than the stack could hold as nested nodes (131072) is taken whole, and
// the items of every list keep their source order.
TEST_F(TreeTranslator, ListsLongerThanTheParserStackKeepTheirOrder) {
  const int values = 132000;
  std::string initializer;
  for (int i = 0; i < values; ++i) initializer += std::to_string(i % 7) + ",";
  const int statements = 3000;
  std::string body;
  for (int i = 0; i < statements; ++i) body += " x = " + std::to_string(i % 100) + ";";
  translate("char x; char t[] = {" + initializer + "}; void g(void) {" + body + " }");
  EXPECT_EQ(printed, "");
  sym_t* array = sym_lookup_sym("t", LOOKUP_ALL);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->data.var.type->data.array.count, static_cast<uint32_t>(values));
  const std::string bytes = initializer_text(array->init);
  EXPECT_EQ(bytes.substr(0, 24), "00 01 02 03 04 05 06 00 ");
  // 131999 = 7 * 18857
  EXPECT_EQ(bytes.substr(bytes.size() - 8), "05 06 00");
  std::vector<int> assigned;
  for (const std::string& tree : trees) {
    const size_t value = tree.rfind("MOV8", 0) == 0 ? tree.find("CNST8 ") : std::string::npos;
    if (value != std::string::npos) assigned.push_back(std::stoi(tree.substr(value + 6)));
  }
  std::vector<int> expected;
  for (int i = 0; i < statements; ++i) expected.push_back(i % 100);
  EXPECT_EQ(assigned, expected);
}

// A braced list inside another is one item of it, wherever it stands; the
// items around it are one list with it.
TEST_F(TreeTranslator, BracedListsInsideAListStayItems) {
  translate("char m[4][2] = { {1}, 2, 3, {4, 5}, {6} };\n"
            "struct P { char a, b; } p[3] = { 1, 2, { 3, 4 }, 5 };\n");
  EXPECT_EQ(printed, "");
  EXPECT_EQ(initializer_text(sym_lookup_sym("m", LOOKUP_ALL)->init), "01 00 02 03 04 05 06 00");
  EXPECT_EQ(initializer_text(sym_lookup_sym("p", LOOKUP_ALL)->init), "01 02 03 04 05 00");
}

// A declaration refused before its initializer is lowered drops the values.
TEST_F(TreeTranslator, RefusedDeclarationDropsItsInitializer) {
  translate("void g(void) { struct U u = { 1, 2 }; }");
  EXPECT_EQ(numbers(), Numbers{1165});
}

TEST_F(TreeTranslator, DiagnosticsNameTheHeaderTheyComeFrom) {
  translate("#line 1 \"h.h\"\nint n;\nint a[3] = { n, 2, 3, 4 };\n#line 5 \"t.c\"\nint x;\n");
  EXPECT_NE(printed.find("h.h:2:"), std::string::npos) << printed;
}

TEST_F(TreeTranslator, DumpsEveryStatementOnlyWithoutErrors) {
  debug_code_gen_flag = 1;
  translate("char x; void main(void) { x = 5; }");
  EXPECT_NE(printed.find("I_BFUNCT"), std::string::npos) << printed;
  EXPECT_NE(printed.find("I_EFUNCT"), std::string::npos) << printed;
  fresh();
  debug_code_gen_flag = 1;
  translate("char x; void main(void) { x = 5; return 1; }");
  EXPECT_EQ(numbers(), Numbers{2052});
  fresh();
  debug_code_gen_flag = 1;
  translate("char x; void main(void) { y = 5; }");
  EXPECT_EQ(printed.find("I_BFUNCT"), std::string::npos) << printed;
}

// Every unit the parser accepts is a tree the tree grammar accepts: the
// translator may post its own messages, never a syntax error or an
// internal one.
TEST_F(TreeTranslator, AcceptsEveryTreeTheParserBuilds) {
  const char* const decls =
      "int a, b, c, d, e, i, x, y, *p; int f(); struct T { int a; struct T *b; } s, *q;\n";
  const char* const cases[] = {
      "void g(void) { a = b = c; a - b - c; a += b ? c : d, e; f(); f(x, y); (*f)(1); }",
      "void g(void) { q->b[2].a++; x = -~!*&y; x = (char *) p << 2 | 1 && 0; \"ab\" \"cd\"; }",
      "void g(void) { sizeof x + sizeof (int [2]); if (a) if (b) f(); else f(); for (;;) ; }",
      "void g(void) { for (i = 0; i < 3; i++) f(); while (a) break; do continue; while (b); }",
      "void g(void) { switch (a) { case 1: default: return; } }",
      "int h(void) { l: goto l; return 1; }",
      "void g(void) { _asm nop _endasm { int x; } ;\n#pragma code\n x; }",
      "int *p2, q2; int (*p3)[3]; int *q3[3]; int a2[2][3] = {{1}, 2,};",
      "const char *p4; char *const q4; int (*f2)(void), g2(), h2(int, ...);",
      "static x2 = 1; typedef char *PC; PC a3, b3;",
      "struct S { int a : 3; unsigned : 2; } s2; enum E { A, B = 2, } e2; enum { C };",
      "extern far rom volatile unsigned long x4; typedef struct S5 { int a; } TS; TS v;",
      "typedef x5; x5 y5; union { char c; int i; } u;",
      "typedef int TT; void g(void) { int TT[4]; TT[0] = 1; } TT y6;",
      "typedef int TT; void g(void) { typedef int U; U: TT: x = 1; }",
      "int k(int m, char n) { return n; }",
  };
  for (const char* text : cases) {
    fresh();
    translate(std::string(decls) + text);
    EXPECT_EQ(printed.find("[1100]"), std::string::npos) << text << "\n" << printed;
    EXPECT_EQ(printed.find("[100]"), std::string::npos) << text << "\n" << printed;
    EXPECT_EQ(printed.find("[101]"), std::string::npos) << text << "\n" << printed;
    stmtFreeList(list);
    list = nullptr;
  }
}


// The master list of a unit that begins in a header: a file entry before
// the header's first object and another when the source file resumes.
TEST_F(TreeTranslator, MasterListOfAUnitWithAHeader) {
  translate("#line 1 \"h.h\"\nint n;\n#line 3 \"t.c\"\nint x;\n");
  ASSERT_EQ(printed, "");
  CaptureStdout();
  sym_dump_symtbl();
  const std::string dump = GetCapturedStdout();
  size_t at = 0;
  for (const char* part : {".file: ", "h.h\n", "1: var: n\n", ".file: ", "t.c\n", "3: var: x\n"}) {
    at = dump.find(part, at);
    ASSERT_NE(at, std::string::npos) << part << " in\n" << dump;
  }
}

}  // namespace
