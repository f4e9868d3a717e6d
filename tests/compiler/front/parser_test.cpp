/*
 * Runs the parser on source text with standard output captured, then compares the tree, printed in
 * a compact text form, and the messages with what is expected. parse maps a refused or aborted
 * parse to "error". body wraps statements in a function g and cuts away the surrounding text.
 * fresh() is called between parses within one test.
 */
#include "front_fixture.h"
#include "tree_text.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

class Parser : public FrontEnd {
 protected:
  // The tree of a translation unit, or "error" after a refused parse; what
  // was printed goes to printed.
  std::string parse(const std::string& text) {
    input(text);
    CaptureStdout();
    int result = 0;
    // A nonzero yyparse result and a thrown compilation_abort (mapped to 2) both give "error".
    // Output is collected after the catch, so it is kept on both paths.
    try {
      result = yyparse();
    } catch (const compilation_abort&) {
      result = 2;
    }
    printed = GetCapturedStdout();
    return result ? "error" : tree_text(hl_get_ast());
  }
  // The statements of a function body.
  std::string body(const std::string& statements) {
    std::string tree = parse("void g(void) {" + statements + "}");
    // This is the text of g's declaration and definition up to the body's empty declaration list.
    // Any tree not starting with it, such as "error", comes back whole.
    const std::string head = "DEFLST(DECL[(void) void](g,NOP),FUNCT[g](NOP,CSTMT(NOP,";
    if (tree.compare(0, head.size(), head) != 0) return tree;
    // The last 3 characters close CSTMT, FUNCT and DEFLST, so "f();" comes back as
    // "CALL(f(),NOP)".
    return tree.substr(head.size(), tree.size() - head.size() - 3);
  }
  bool printedHas(const std::string& text) const { return printed.find(text) != std::string::npos; }

  std::string printed;
};

// Assignment groups to the right and subtraction to the left, comma binds loosest, arguments form
// an ARG chain ending in NOP, and adjacent literals join into one string of length 4.
TEST_F(Parser, ExpressionShapes) {
  struct Case {
    const char* statements;
    const char* tree;
  } cases[] = {
      {"a = b = c;", "ASSIGN(a,ASSIGN(b,c))"},
      {"a - b - c;", "SUB(SUB(a,b),c)"},
      {"a += b ? c : d, e;", "COMMA(ADDA(a,COND(b,CONDSEP(c,d))),e)"},
      {"f();", "CALL(f(),NOP)"},
      {"f(x, y);", "CALL(f(),ARG(x,ARG(y,NOP)))"},
      {"(*p)(1);", "CALL(INDIR(p),ARG(1,NOP))"},
      {"s.a->b[2]++;", "PSTINC(INDEX(MEMBER[->b](MEMBER[.a](s)),2))"},
      {"x = -~!*&y;", "ASSIGN(x,MINUS(BNOT(LNOT(INDIR(REF(y))))))"},
      {"x = (char *) p << 2 | 1 && 0;", "ASSIGN(x,LAND(BOR(SHL(CAST[* char](p),2),1),0))"},
      {"\"ab\" \"cd\";", "\"abcd\":4"},
      {"sizeof x + sizeof (int [2]);", "ADD(SIZEOFEXPR(x),SIZEOFTYPE[[2] int])"},
  };
  for (const Case& c : cases) EXPECT_EQ(body(c.statements), c.tree) << c.statements;
}

TEST_F(Parser, StatementShapes) {
  struct Case {
    const char* statements;
    const char* tree;
  } cases[] = {
      {"if (a) if (b) x(); else y();", "IF(a,IFE(b,ELSE(CALL(x(),NOP),CALL(y(),NOP))))"},
      {"for (;;) ;", "FORPRE(NOP,FORCOND(NOP,FORPOST(NOP,NOP)))"},
      {"for (i = 0; i < 3; i++) x();",
       "FORPRE(ASSIGN(i,0),FORCOND(LT(i,3),FORPOST(PSTINC(i),CALL(x(),NOP))))"},
      {"while (a) break; do continue; while (b);",
       "STMTLST(WHILE(a,BREAK),DO(b,CONTINUE))"},
      {"switch (a) { case 1: default: return; }",
       "SWITCH(a,CSTMT(NOP,CASE(1,DEFAULT(RETURN(NOP)))))"},
      {"l: goto l; return 1;", "STMTLST(LABEL[l](JMP(l)),RETURN(1))"},
      {"_asm _endasm", "NOP"},
      {"{ int x; } ;", "STMTLST(CSTMT(DECL[int](x,NOP),NOP),NOP)"},
      {"\n#pragma code\n x;", "STMTLST(PRAGMA,x)"},
  };
  for (const Case& c : cases) EXPECT_EQ(body(c.statements), c.tree) << c.statements;
}

TEST_F(Parser, SyntaxErrors) {
  const char* cases[] = {
      "",                                       // no external definition
      ";",                                      // a lone ';' at file level
      "void g(void) { x; int y; }",             // a declaration after a statement
      "void g(void) {\n#pragma code\nint y; }",  // ... or after a pragma line
      "enum { A, B, } e;",                      // trailing comma without a tag
      "struct S { };",                          // no member
      "struct S { struct R : 3; };",            // the colon starts a base clause
      "typedef int T; void g(void) { int (T); }",
      "int x = $;",
      "int a :: b;",
  };
  for (const char* text : cases) {
    EXPECT_EQ(parse(text), "error") << text;
    EXPECT_TRUE(printedHas("Error [1100] syntax error\n")) << text << "\n" << printed;
  }
}

// Each case must parse silently. The anonymous enum and union both get __tag_0 since fresh() runs
// between cases. A typedef leaves a DECL with NOP and "-", and "typedef x;" defaults to int.
TEST_F(Parser, Declarations) {
  struct Case {
    const char* text;
    const char* tree;
  } cases[] = {
      {"int *p, q;", "DECLLST(DECL[* int](p,NOP),DECL[int](q,NOP))"},
      {"int (*p)[3];", "DECL[* [3] int](p,NOP)"},
      {"int *q[3];", "DECL[[3] * int](q,NOP)"},
      {"int a[2][3] = {{1}, 2,};", "DECL[[2] [3] int](a,ILIST{}(ILIST(ILIST{}(1,NOP),NOP),2))"},
      {"const char *p; char *const q;",
       "DEFLST(DECL[* const char](p,NOP),DECL[const * char](q,NOP))"},
      {"int (*f)(void), g(), h(int, ...);",
       "DECLLST(DECLLST(DECL[* (void) int](f,NOP),DECL[() int](g,NOP)),"
       "DECL[(int,...) int](h,NOP))"},
      {"static x = 1;", "DECL[static](x,1)"},
      {"typedef char *PC; PC a, b;",
       "DEFLST(DECL[* char](NOP,-),DECLLST(DECL[* char](a,NOP),DECL[* char](b,NOP)))"},
      {"struct S { int a : 3; unsigned : 2; } s;",
       "DECL[struct S{a:int/3,:unsigned/2}](s,NOP)"},
      {"enum E { A, B = 2, } e;", "DECL[enum E{A,B=2}](e,NOP)"},
      {"enum { A };", "DECL[enum __tag_0{A}](NOP,-)"},
      {"struct S : (int) { char c; };", "DECL[struct S:(int){c:char}](NOP,-)"},
      {"extern far rom volatile unsigned long x;",
       "DECL[extern far rom volatile unsigned long](x,NOP)"},
      {"typedef struct S { int a; } TS; TS v;",
       "DEFLST(DECL[struct S{a:int}](NOP,-),DECL[struct S](v,NOP))"},
      {"typedef x; x y;", "DEFLST(DECL[int](NOP,-),DECL[int](y,NOP))"},
      {"union { char c; int i; } u;", "DECL[union __tag_0{c:char,i:int}](u,NOP)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse(c.text), c.tree) << c.text;
    EXPECT_EQ(printed, "") << c.text;
    fresh();
  }
}

TEST_F(Parser, TypedefNameHiddenInABlock) {
  // The block's int array T hides the typedef only inside the block; after it, "T y" declares an
  // int again.
  EXPECT_EQ(parse("typedef int T; void g(void) { int T[4]; T = 1; } T y;"),
            "DEFLST(DEFLST(DECL[int](NOP,-),DEFLST(DECL[(void) void](g,NOP),"
            "FUNCT[g](NOP,CSTMT(DECL[[4] int](T,NOP),ASSIGN(T,1))))),DECL[int](y,NOP))");
  EXPECT_EQ(printed, "");
}

TEST_F(Parser, TypedefNameAsLabelAndMember) {
  EXPECT_EQ(parse("typedef int T; void g(void) { T: s.T = 1; }"),
            "DEFLST(DECL[int](NOP,-),DEFLST(DECL[(void) void](g,NOP),"
            "FUNCT[g](NOP,CSTMT(NOP,LABEL[T](ASSIGN(MEMBER[.T](s),1))))))");
}

TEST_F(Parser, FunctionDefinitions) {
  // The unnamed parameter is reported, but the definition is still built and keeps the named
  // parameter c.
  EXPECT_EQ(parse("int f(int, char c) { return c; }"),
            "DEFLST(DECL[(int,c:char) int](f,NOP),FUNCT[f](DECL[char](c,NOP),CSTMT(NOP,RETURN(c))))");
  EXPECT_TRUE(printedHas("Error [1154] parameter 1 in 'f' must have a name\n")) << printed;

  // A parameter cannot declare a typedef name.
  fresh();
  // The typedef parameter is reported and left out, so only c is declared.
  EXPECT_NE(parse("int g(typedef int t, char c) { return c; }").find("FUNCT[g](DECL[char](c,NOP),"),
            std::string::npos);
  EXPECT_TRUE(printedHas("Error [1164] parameter storage class must be 'auto'\n")) << printed;

  fresh();
  // The braces after a plain declaration are a syntax error, yet the declaration stays in the tree
  // with a NOP beside it.
  EXPECT_EQ(parse("int x { }"), "DEFLST(DECL[int](x,NOP),NOP)");
  EXPECT_TRUE(printedHas("Error [1100] syntax error\n"));
}

TEST_F(Parser, TypedefNameAsLabel) {
  EXPECT_EQ(parse("typedef int T; void g(void) { typedef int U; U: T: x = 1; }"),
            "DEFLST(DECL[int](NOP,-),DEFLST(DECL[(void) void](g,NOP),FUNCT[g](NOP,"
            "CSTMT(DECL[int](NOP,-),LABEL[U](LABEL[T](ASSIGN(x,1)))))))");
}

TEST_F(Parser, RefusedForms) {
  // An old-style definition stops the parse outright, so no syntax error follows for "int = ;".
  EXPECT_EQ(parse("int f(a, b) int a, b; { }\n int = ;"), "error");
  EXPECT_TRUE(printedHas("Error [1302] old style function declarations not supported\n"));
  EXPECT_FALSE(printedHas("[1100]"));  // nothing after it is parsed

  fresh();
  // Each of the two refused initializers is reported and parsing goes on, giving exactly 2 errors.
  parse("int a[2] = { }; typedef int T = 3; T z;");
  EXPECT_TRUE(printedHas("Error [1221] empty initializer list detected\n")) << printed;
  EXPECT_TRUE(printedHas("Error [1220] initializer detected in typedef declaration of 'T'\n"));
  EXPECT_EQ(get_error_count(), 2u);
}

TEST_F(Parser, LabelLineIsTheColonLine) {
  ASSERT_NE(body("\n\n\n\n\n\nx\n: ;"), "error");
  const pcodehl_t* cstmt = hl_get_ast()->right->right;
  EXPECT_EQ(cstmt->right->opcode, H_LABEL);
  EXPECT_EQ(cstmt->right->line, 7);
}

TEST_F(Parser, InlineAssemblyOperands) {
  // Operands fold: sym + 2*3 is sym+6, the char cast gives sym+0, 0 && sym is 0 and -8 >> 1 is -4.
  EXPECT_EQ(body("_asm start: movlw sym + 2*3 movlw sym - 4, (char)sym nop movlw 0 && sym "
                 "movlw -8 >> 1 _endasm"),
            "ASM[start: movlw(sym+6) movlw(sym-4,sym+0) nop() movlw(0) movlw(-4)]");
  EXPECT_EQ(printed, "");
  fresh();
  // "4 + sym" is refused as non-constant, and 1 / 0 reports division by zero.
  body("_asm movlw 4 + sym movlw 1 / 0 _endasm");
  EXPECT_TRUE(printedHas("Error [1253] constant operand expected\n")) << printed;
  EXPECT_TRUE(printedHas("Error [1104] division by zero in constant expression\n")) << printed;
}

// An expression may nest as deep as the bound and no deeper: the node that
// goes past it is refused once, whatever follows. A call's arguments chain
// below it, each one level deeper; an operand of inline assembly past the
// bound is not evaluated.
TEST_F(Parser, ExpressionsDeeperThanTheBound) {
  auto chain = [](const char* leaf, const char* link, int32_t count) {
    // chain("a", "+", 3) is "a+a+a": count leaves joined by count - 1 links.
    std::string text = leaf;
    for (int32_t i = 1; i < count; ++i) text += std::string(link) + leaf;
    return text;
  };
  // The 3 * bound row reports once for the whole expression, and the x = a + a after it still
  // passes. A call with bound - 2 arguments fits, but bound - 1 does not.
  const int32_t bound = HL_MAX_EXPRESSION_DEPTH;
  const std::string refused = "Error [1000] expression nested too deeply\n";
  struct Case {
    std::string statements;  // the depth of the deepest expression
    size_t reports;
  } const cases[] = {
      {"x = " + chain("a", "+", bound - 1) + ";", 0},  // = over bound - 1 additions
      {"x = " + chain("a", "+", bound) + ";", 1},
      {"x = " + chain("a", "+", 3 * bound) + "; x = a + a;", 1},
      {"x = a" + chain("[0]", "", bound) + ";", 1},
      {"f(" + chain("a", ", ", bound - 2) + ");", 0},  // a call over an argument link per argument
      {"f(" + chain("a", ", ", bound - 1) + ");", 1},
      {"f(a, " + chain("a", "+", bound) + ", a);", 1},
  };
  // Parsed only: the test's own tree printer recurses.
  auto parse_only = [&](const std::string& text) {
    input(text);
    CaptureStdout();
    EXPECT_EQ(yyparse(), 0);
    printed = GetCapturedStdout();
  };
  for (const Case& c : cases) {
    fresh();
    parse_only("void g(void) {" + c.statements + "}");
    size_t reports = 0;
    for (size_t at = printed.find(refused); at != std::string::npos; at = printed.find(refused, at + 1)) ++reports;
    EXPECT_EQ(reports, c.reports) << c.statements.substr(0, 40);
    // Every error counted must be a depth report, so nothing else inside a too-deep expression is
    // reported.
    EXPECT_EQ(reports, get_error_count()) << printed.substr(0, 400);
  }
  fresh();
  // The assembly operand is three times the bound; on a small stack it still gives exactly one
  // report.
  run_on_small_stack([&] { parse_only("void g(void) { _asm movlw " + chain("1", "+", 3 * bound) + " _endasm }"); });
  EXPECT_NE(printed.find(refused), std::string::npos) << printed;
  EXPECT_EQ(get_error_count(), 1u) << printed;
}

// Lists nest as deep as they are long: a refused list is released without
// recursion.
TEST_F(Parser, LongListsAreReleasedWithoutRecursion) {
  std::string values = "1";
  // 10000 values make a list as deep as it is long. The typedef's initializer is refused with
  // [1220] and released on a small stack, with that single error.
  for (int i = 1; i < 10000; ++i) values += ", 1";
  input("typedef int T = { " + values + " };");
  CaptureStdout();
  run_on_small_stack([] { EXPECT_EQ(yyparse(), 0); });
  printed = GetCapturedStdout();
  EXPECT_TRUE(printedHas("[1220]")) << printed;
  EXPECT_EQ(get_error_count(), 1u) << printed;
}

TEST_F(Parser, PrintedTree) {
  parse("\n\nint x = 1 + 2;");  // the in-process scanner counts lines from 0
  CaptureStdout();
  hl_print_ast(hl_get_ast());
  EXPECT_EQ(GetCapturedStdout(),
            "       t.c:   2: H_DECL\n"
            "       t.c:   2:     H_IDENT\n"
            "       t.c:   2:     H_ADD\n"
            "       t.c:   2:         H_CNST\n"
            "       t.c:   2:         H_CNST\n");
  fresh();
  parse("int x;");
  // The printer does not know opcode 999, so it prints one marker line with the node's file and
  // line; the null tree adds no line.
  pcodehl_t* odd = new_pcodehl(999, nullptr, nullptr, 3, "f.c");
  CaptureStdout();
  hl_print_ast(odd);
  hl_print_ast(nullptr);
  EXPECT_EQ(GetCapturedStdout(), "       f.c:   3: --ERRROR--\n");
}

}  // namespace
