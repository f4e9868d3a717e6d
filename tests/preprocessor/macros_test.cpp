// Macro definitions: how a body is stored, #define and #undef, and the
// redefinition check.
#include <gtest/gtest.h>

#include "preprocessor/cpp.h"
#include "tests/preprocessor/preprocess.h"

namespace {

using pptest::marker;
using pptest::preprocess;

// One recorded replacement as the tests compare it: offset is a position in the stored body and
// param is an index into the macro's params list. operator== lets EXPECT_EQ compare whole vectors
// of them.
struct Point {
  uint32_t offset;
  uint32_t param;
  bool operator==(const Point& o) const { return offset == o.offset && param == o.param; }
};

// Defines the macro in-process and hands back the stored record.
const prep::macro_t* define(const testsupport::TempDir& dir, const std::string& line) {
  // The one-line source goes through the real #define path, and the trailing newline ends the
  // directive.
  dir.write("d.c", "#define " + line + "\n");
  std::string out = dir.file("d.i"), in = dir.file("d.c");
  // -o sends the result to d.i so nothing reaches the test's standard output. The vector owns the
  // strings, so the char* pointers taken below stay valid for the whole call.
  std::vector<std::string> args{"prennik", "-o", out, in};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  // A null entry ends argv by the C convention, while argc counts only the four real arguments.
  argv.push_back(nullptr);
  // The status is not checked. The stored record is read from the macro table after prennik_main
  // returns, so the definitions must still be there.
  prep::prennik_main(static_cast<int>(args.size()), argv.data());
  // The name ends at the first blank or '('. For example, 'f(x) (x)+x' gives 'f' and 'E ' gives
  // 'E'. For 'X', which has neither, find returns npos and substr keeps the whole line.
  auto space = line.find_first_of(" (");
  return prep::macro_find(line.substr(0, space));
}

TEST(MacroBody, Encoding) {
  struct Case {
    const char* definition;
    std::string body;
    std::vector<Point> points;
  } cases[] = {
      {"f(x) (x)+x", "(\xFD)+\xFD ", {{2, 0}, {5, 0}}},
      {"g(x) a ## x", "a ", {{1, 0}}},
      {"h(x,y) x##y", " ", {{0, 0}, {0, 1}}},
      {"s(x) #x", "\"\" ", {{1, 0}}},
      {"t(x) # x", " ", {{0, 0}}},
      {"R R+1", "\xFER+1 ", {}},
      {"v(a, ...) a __VA_ARGS__", " \xFD ", {{0, 0}, {2, 1}}},
      {"c(x) a  /* note */  b", "a b ", {}},
      {"L(x) <x", "<\xFD ", {{2, 0}}},
      {"E ", " ", {}},
  };
  testsupport::TempDir dir;
  // One TempDir serves every case. Each define rewrites d.c, and the macro names differ from case
  // to case, so earlier definitions cannot disagree with later ones.
  for (const auto& c : cases) {
    const prep::macro_t* m = define(dir, c.definition);
    ASSERT_NE(m, nullptr) << c.definition;
    // Every case here has a body, even 'E ', whose body is a single blank. Only a definition with
    // nothing after the name lacks one, as ParametersAndKinds checks.
    ASSERT_TRUE(m->body.has_value()) << c.definition;
    EXPECT_EQ(*m->body, c.body) << c.definition;
    std::vector<Point> points;
    // Only offset and param are compared, in stored order. For example, h(x,y) gives x and then y,
    // both at offset 0.
    for (const auto& r : m->replacements) points.push_back({r.offset, r.param});
    EXPECT_EQ(points, c.points) << c.definition;
  }
}

TEST(MacroBody, ParametersAndKinds) {
  testsupport::TempDir dir;
  const prep::macro_t* v = define(dir, "v(a, ...) a");
  ASSERT_NE(v, nullptr);
  // '...' is stored as a last parameter named __VA_ARGS__, so its replacements use the index after
  // the named ones: param 1 in the v case of Encoding.
  EXPECT_EQ(v->params, (std::vector<std::string>{"a", "__VA_ARGS__"}));
  EXPECT_TRUE(v->variadic && v->function_like);

  // A trailing comma is accepted and adds no empty parameter.
  const prep::macro_t* comma = define(dir, "k(p,) p");
  ASSERT_NE(comma, nullptr);
  EXPECT_EQ(comma->params, (std::vector<std::string>{"p"}));

  // With nothing after the name, the body is absent rather than empty. Redefinition relies on that
  // difference.
  const prep::macro_t* bare = define(dir, "X");
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(bare->body.has_value());
  EXPECT_FALSE(bare->function_like);
}

TEST(Define, DefineAndUndef) {
  // Each directive line is replaced by a marker for the line after it. A's expansion keeps the
  // body's trailing blank, and '#undef' of a name never defined is no error, so the status stays
  // 0.
  auto run = preprocess("#define A 1\nA\n#undef A\nA\n#undef never\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, marker(1) + marker(2) + "1 \n" + marker(4) + "A\n" + marker(6));
}

// Names of one length, and names past any usual length, come and go apart.
TEST(Define, UndefLeavesOtherNamesOfItsLength) {
  // Defining B again after #undef B is a fresh definition, not a disagreement.
  auto run = preprocess("#define A 1\n#define B 2\n#undef A\nA B\n#undef B\n#define B 3\nB\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, marker(1) + marker(2) + marker(3) + marker(4) + "A 2 \n" + marker(6) + marker(7) + "3 \n");
  const std::string longX(70, 'x'), longY(90, 'y');
  run = preprocess("#define " + longX + " 4\n#define " + longY + " 5\n#undef " + longX + "\n" + longX + " " + longY +
                   "\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, marker(1) + marker(2) + marker(3) + marker(4) + longX + " 5 \n");
}

TEST(Define, Redefinition) {
  struct Case {
    const char* what;
    const char* source;
    bool agrees;
    const char* expansion;  // of the X in the line "X;"
  } cases[] = {
      {"same text", "#define X 1\n#define X 1\n", true, "1 "},
      {"other text keeps the first", "#define X 1\n#define X 2\n", false, "1 "},
      {"no body against a blank body", "#define X\n#define X \n", false, ""},
      {"parameter names may differ", "#define X(a) a\n#define X(b) b\n", true, "X"},
      {"empty list against object-like", "#define X() 7\n#define X 7\n", true, "X"},
      {"parameter counts differ", "#define X(a) 1\n#define X(a,b) 1\n", false, "X"},
  };
  for (const auto& c : cases) {
    auto run = preprocess(std::string(c.source) + "X;\n");
    EXPECT_EQ(run.status, c.agrees ? 0 : 1) << c.what;
    std::string message = run.dir + "/t.c:2: previous definition of macro 'X' does not agree\n";
    EXPECT_EQ(run.err, c.agrees ? "" : message) << c.what;
    // The two directive lines give markers 1 to 3 before 'X;'. A function-like X with no argument
    // list stays the bare name.
    EXPECT_EQ(run.out, marker(1) + marker(2) + marker(3) + c.expansion + ";\n") << c.what;
  }
}

// Each source is followed by an #ifdef Y probe, so the output shows whether Y ended up defined.
// Every case must fail with status 1 and report its message after ': '.
TEST(Define, Errors) {
  struct Case {
    const char* source;
    const char* message;
    bool defined;  // whether Y ends up a macro
  } cases[] = {
      {"#define , Y\n", "expecting macro name, received ',' instead", false},
      {"#define Y+1\n", "illegal character in macro name '+'", false},
      {"#define Y/**/1\n", "illegal character in macro name '/'", false},
      {"#define Y(a,a) a\n", "duplicate parameter name 'a' in macro 'Y'", true},
      {"#define Y(,a) a\n", "syntax error in macro argument list", false},
      {"#define Y(a b) a\n", "syntax error in macro argument list", false},
      {"#define Y(\n", "syntax error in macro argument list", false},
      {"#define Y(... a) 1\n", "syntax error in macro argument list, expecting ')'", true},
      {"#define Y 1 # 2\n", "# or ## operator found in simple macro Y", true},
      {"#define Y(a) #b\n", "# operator requires a parameter name as operand", true},
      {"#undef\n#define Y\n", "missing identifier in #undef", true},
      {"#define Y\n#undef Y Z\n#define Y\n", "extraneous input after #undef", true},
  };
  for (const auto& c : cases) {
    auto run = preprocess(std::string(c.source) + "#ifdef Y\nyes\n#endif\n");
    EXPECT_EQ(run.status, 1) << c.source;
    EXPECT_NE(run.err.find(std::string(": ") + c.message + "\n"), std::string::npos)
        << c.source << run.err;
    // defined is true where the error is reported but the macro is still entered, for example a
    // duplicate parameter name or '#' in an object-like body.
    EXPECT_EQ(run.out.find("yes") != std::string::npos, c.defined) << c.source << run.out;
  }
}

TEST(Define, NeverReadsPastItsLine) {
  // The list ends at the line end: the next line is text again.
  auto run = preprocess("#define F(a,\nb)\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, marker(1) + marker(2) + "b)\n");
}

}  // namespace
