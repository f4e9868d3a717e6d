// Macro calls: the look for "(", argument collection, insertion, and the
// rescan of the expansion.
#include <gtest/gtest.h>

#include "tests/preprocessor/preprocess.h"

namespace {

using pptest::marker;
using pptest::preprocess;

struct Golden {
  const char* what;
  std::string source;  // after the definitions, on line 2 unless it says otherwise
  std::string expected;
  int status;
  std::string message;  // expected on standard error, after the header
};

// Each case: one definition line, then the text.
void expect_goldens(const char* definition, const std::vector<Golden>& cases) {
  for (const Golden& c : cases) {
    auto run = preprocess(std::string(definition) + "\n" + c.source);
    EXPECT_EQ(run.out, marker(1) + marker(2) + c.expected) << c.what;
    EXPECT_EQ(run.status, c.status) << c.what;
    if (c.message.empty()) EXPECT_EQ(run.err, "") << c.what;
    else EXPECT_NE(run.err.find(": " + c.message + "\n"), std::string::npos) << c.what << run.err;
  }
}

TEST(Expansion, FunctionLikeCalls) {
  expect_goldens("#define F(x) x+1", {
      {"blanks before the parenthesis", "F  (2)\n", "2+1 \n", 0, ""},
      {"no parenthesis: the name stays, the blank goes", "F +\n", "F+\n", 0, ""},
      {"parenthesis on the next line", "F\n(3)\n", "\n3+1 \n", 0, ""},
      {"arguments are rescanned where they land", "F(F(1))\n", "1+1 +1 \n", 0, ""},
      {"end of input after the name", "a F", "a F", 0, ""},
  });
}

// A run of blanks in an argument is scanned once however long it is (one
// look over the rest of the run at every blank made it quadratic); the
// blanks stay in the argument, and a run is no token too large.
TEST(Expansion, LongRunsOfBlanksInArguments) {
  const std::string blanks(300000, ' ');
  expect_goldens("#define F(x, y) x|y", {
      {"inside an argument", "F(a" + blanks + "b, c)\n", "a" + blanks + "b|c \n", 0, ""},
      {"before an argument", "F(" + blanks + "a,\t" + blanks + "b)\n", "a|b \n", 0, ""},
  });
}

TEST(Expansion, ArgumentCounts) {
  expect_goldens("#define G(a,b) a-b", {
      {"extra commas belong to the last argument", "G(1,2,3)\n", "1-2,3 \n", 0, ""},
      {"too few arguments", "x G(1) y\n", "x ) y\n", 1, "macro 'G' expects 2 arguments, but only 1 found"},
      {"nested parentheses", "G((1,2),f(3))\n", "(1,2)-f(3) \n", 0, ""},
      // A literal is one piece of an argument: its comma and parenthesis do not count.
      {"literals keep their commas", "G(\"x,y\", ')')\n", "\"x,y\"-')' \n", 0, ""},
      {"a line end between arguments is lost", "G(1,\n2)\nnext\n", "1-2 \nnext\n", 0, ""},
  });
}

TEST(Expansion, StringizingAndPasting) {
  expect_goldens("#define S(x) #x", {
      {"inner blanks stay, outer ones go", "S( a   b )\n", "\"a   b\" \n", 0, ""},
  });
  expect_goldens("#define CAT(a,b) a##b", {
      {"pasted into one identifier", "CAT(x,1) CAT(CAT,(p,q))\n", "x1  pq  \n", 0, ""},
  });
  // The separator keeps an argument from joining the text before it.
  expect_goldens("#define L(x) <x", {
      {"no accidental shift operator", "L(<y)\n", "<<y \n", 0, ""},
  });
}

TEST(Expansion, VariadicAndEmptyLists) {
  expect_goldens("#define V(f, ...) f(__VA_ARGS__)", {
      {"raw variadic argument", "V(p, 1, (2, 3))\n", "p( 1, (2, 3)) \n", 0, ""},
      {"empty variadic argument", "V(p,)\n", "p() \n", 0, ""},
      {"missing comma before it", "V(p)\n", ")\n", 1, "macro 'V' expects 2 arguments, but only 1 found"},
      {"parenthesis inside a literal", "V(q, \")\")\n", "q( \")\") \n", 0, ""},
  });
  expect_goldens("#define E() 1", {
      {"empty call", "E() E( )\n", "1  1 \n", 0, ""},
      {"argument to a macro without parameters", "E(x)\n", ")\n", 1,
       "')' expected in expansion of macro 'E'"},
  });
}

TEST(Expansion, BuiltinsFollowTheLineBeingRead) {
  auto run = preprocess("#define L __LINE__\n\nL;\n__LINE__\n__FILE__\n");
  EXPECT_EQ(run.out, marker(1) + marker(2) + "\n3 ;\n4\n\"t.c\"\n");
}

TEST(Expansion, NoNameIsReplacedInsideItsOwnExpansion) {
  struct Case {
    const char* what;
    std::vector<std::string> options;
    std::string source;
    std::string expected;
  } cases[] = {
      {"direct", {}, "#define R R+1\nR;\n", marker(2) + "R+1 ;\n"},
      {"through another macro", {}, "#define A B+1\n#define B A*2\nA;B;\n",
       marker(2) + marker(3) + "A*2 +1 ;B+1 *2 ;\n"},
      {"function-like pair", {}, "#define f(x) g(x)\n#define g(x) f(x)\nf(1);\n",
       marker(2) + marker(3) + "f(1)  ;\n"},
      {"command-line text naming itself", {"-dX=X+1"}, "X;\n", "X+1;\n"},
      {"command-line pair", {"-dX=Y", "-dY=X"}, "X Y\n", "X Y\n"},
  };
  for (const auto& c : cases) {
    auto run = preprocess(c.source, c.options);
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_EQ(run.out, marker(1) + c.expected) << c.what;
  }
}

// A macro whose argument brings the macro's name back before the "(" of its
// expansion is expanded again inside each expansion, without end: the
// nesting is cut with an error. Deep nesting that ends is kept.
TEST(Expansion, ExpansionsNestedWithoutEndAreCut) {
  auto endless = preprocess("#define F(a, b) a(a, b)\nF(F, 1)\n");
  EXPECT_EQ(endless.status, 1);
  EXPECT_EQ(endless.err, endless.dir + "/t.c:2: macro 'F' expanded inside 1000 other expansions\n");

  const std::string calls = [] {
    std::string text;
    for (int i = 0; i < 900; ++i) text += "E(";
    return text + "7" + std::string(900, ')') + "\n";
  }();
  auto nested = preprocess("#define E(x) x\n" + calls);
  EXPECT_EQ(nested.status, 0) << nested.err;
  EXPECT_EQ(nested.out.substr(0, marker(1).size() + marker(2).size() + 1), marker(1) + marker(2) + "7");
}

TEST(Expansion, EndOfInputInsideACall) {
  auto run = preprocess("#define F(x) x\na F(1");
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out, marker(1) + marker(2) + "a ");
  EXPECT_EQ(run.err, run.dir + "/t.c:2: end of file in argument 'x' for macro 'F'\n");

  auto variadic = preprocess("#define V(...) x\nV(1");
  EXPECT_EQ(variadic.status, 1);
  EXPECT_NE(variadic.err.find("end of file in valist argument for macro 'V'"), std::string::npos);
}

TEST(Expansion, DirectiveAfterANameWithoutCall) {
  auto run = preprocess("#define F(x) x\nF\n#define Y 2\nY\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, marker(1) + marker(2) + "\nF\n" + marker(4) + "2 \n");
}

TEST(Expansion, MacrosInDirectiveLines) {
  auto run = preprocess("#define N 9\n#define M \"m.c\"\n#line N M\n__LINE__ __FILE__\n#pragma N\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, marker(1) + marker(2) + marker(3) + marker(9, "m.c") + "9 \"m.c\"\n#pragma 9 \n");
}

}  // namespace
