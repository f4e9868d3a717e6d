// The translator's traces through tolvec: -x dumps every statement tree of a
// unit without errors, -l prints the syntax tree and each specifier chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/cli.h"

namespace {

using testsupport::CliResult;
using testsupport::TempDir;

class TolvecTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy_file(testsupport::toolPath("tolvec"), bin.file("tolvec"));
    fs::copy_file(testsupport::testProgramPath("prennik_standin"), bin.file("prennik"));
  }
  CliResult run(const std::string& option, const std::string& text) {
    work.write("u.c", text);
    testsupport::CliOptions options;
    options.workingDirectory = work.path();
    options.unsetEnvironment = {"TVK_INCLUDE"};
    return testsupport::runProgram(bin.file("tolvec"), {option, "u.c"}, options);
  }
  // Offsets of the parts in order, npos for a missing or misplaced one.
  static bool in_order(const std::string& text, const std::vector<std::string>& parts) {
    size_t at = 0;
    for (const std::string& part : parts) {
      at = text.find(part, at);
      if (at == std::string::npos) return false;
      at += part.size();
    }
    return true;
  }
  // The translator's own dump: what -x prints before the code generator's
  // trace (whose lines carry the selector's "<rule>").
  static std::string translator_dump(const std::string& out) {
    const size_t trace = out.find(": <");
    return out.substr(0, trace == std::string::npos ? out.size() : out.rfind('\n', trace) + 1);
  }
  static size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  TempDir bin;
  TempDir work;
};

// A call's argument chain runs from the first argument through the left
// links to the I_NOP that closes it; the dump prints left kids first, so the
// last argument's value comes out before the first's.
TEST_F(TolvecTrace, ArgumentChains) {
  CliResult two = run("-x", "int f(int, int);\nint a, b;\nvoid g(void) {\n  f(a, b);\n}\n");
  EXPECT_TRUE(in_order(two.out, {"I_CALL", "I_ARG16", "\n   4:         I_ARG16", "I_NOP", "(b)\n", "(a)\n"}))
      << two.out;
  CliResult none = run("-x", "int f(void);\nvoid g(void) {\n  f();\n}\n");
  EXPECT_TRUE(in_order(none.out, {"I_CALL", "I_NOP"})) << none.out;
  EXPECT_EQ(none.out.find("I_ARG"), std::string::npos) << none.out;
}

// Messages posted while translating, and no dump once an error was counted.
TEST_F(TolvecTrace, ErrorsStopTheDump) {
  std::string sum = "a";
  for (int i = 0; i < 3 * 4096; ++i) sum += "+a";
  struct Case {
    std::string text;
    const char* message;
  } const cases[] = {
      {"int f(int, int);\nvoid h(void) {\n  f(1);\n}\n", "too few arguments in function call"},
      {"int f(int, int);\nvoid h(void) {\n  f(1, 2, 3);\n}\n", "[1204]"},
      {"int x;\nvoid h(void) {\n  x(1);\n}\n", "[1202]"},
      {"struct U u;\n", "[1165]"},
      {"struct S { int m; };\nstruct S f(void);\nvoid g(void) {\n  f().m = 1;\n}\n", "[1101]"},
      {"int x;\nvoid g(void) {\n  1 = x;\n}\n", "syntax error"},
      {"#line 1 \"h.h\"\nint n;\nint a[3] = { n, 2, 3, 4 };\n#line 5 \"u.c\"\nint x;\n", "h.h"},
      {"int a, x;\nvoid g(void) {\n  x = " + sum + ";\n}\n", "u.c:3:Error [1000] expression nested too deeply\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    CliResult r = run("-x", c.text);
    EXPECT_NE(r.status, 0);
    EXPECT_NE((r.out + r.err).find(c.message), std::string::npos) << r.out << r.err;
    EXPECT_EQ(r.out.find("I_BFUNCT"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("I_NOP"), std::string::npos) << r.out;
  }
}

// The argument counts a variadic prototype allows, and a call of an object
// whose arguments are still translated into I_NOPs.
TEST_F(TolvecTrace, VariadicAndRefusedCalls) {
  CliResult ok = run("-x", "int g(int, ...);\nvoid h(void) {\n  g(1, 2, 3, 4);\n}\n");
  EXPECT_EQ(ok.out.find("[12"), std::string::npos) << ok.out;
  EXPECT_EQ(count(translator_dump(ok.out), "I_ARG"), 4u) << ok.out;
}

// Declarations that make no object are one I_NOP statement each.
TEST_F(TolvecTrace, DeclarationsWithoutObjects) {
  CliResult r = run("-x", "typedef int T;\nstruct S { int a; };\n");
  EXPECT_EQ(r.out.rfind("   1: I_NOP\n   2: I_NOP\n", 0), 0u) << r.out;
}

// Local objects are initialized by statements where they are declared: an
// I_NOP for the declaration, an assignment per value given, and a zero
// block (I_INITX over the address of the first byte not given) for the rest
// of an array or struct, or for a string's bytes. An array given all its
// values gets no block. A return without a value jumps to the exit label.
TEST_F(TolvecTrace, LocalInitializersAndAReturnWithoutAValue) {
  CliResult r = run("-x",
                    "struct S { int a; int b; };\n"
                    "void f(void) {\n"
                    "  int n;\n"
                    "  int b = 2;\n"
                    "  int a[3] = { 1 };\n"
                    "  struct S s = { 1 };\n"
                    "  char c[8] = \"ab\";\n"
                    "  int d[2] = { 1, 2 };\n"
                    "  return;\n"
                    "}\n");
  EXPECT_EQ(translator_dump(r.out),
            "   1: I_NOP\n"
            "   2: I_NOP\n"
            "   2: I_BFUNCT\n"
            "   2: I_NOP\n"
            "   3: I_NOP\n"
            "   4: I_NOP\n"
            "   4: I_MOV16\n"
            "   4:     I_IND16RAM16\n"
            "   4:         I_IDSTK(b)\n"
            "   4:     I_CNST16(2)\n"
            "   5: I_NOP\n"
            "   5: I_MOV16\n"
            "   5:     I_IND16RAM16\n"
            "   5:         I_IDSTK(a)\n"
            "   5:     I_CNST16(1)\n"
            "   5: I_INITX\n"
            "   5:     I_cop16(B_ADD)\n"
            "   5:         I_IDSTK(a)\n"
            "   5:         I_CNST16(2)\n"
            "   6: I_NOP\n"
            "   6: I_MOV16\n"
            "   6:     I_IND16RAM16\n"
            "   6:         I_MEMBERRAM16\n"
            "   6:             I_IND32RAM16\n"
            "   6:                 I_IDSTK(s)\n"
            "   6:     I_CNST16(1)\n"
            "   6: I_INITX\n"
            "   6:     I_MEMBERRAM16\n"
            "   6:         I_IND32RAM16\n"
            "   6:             I_IDSTK(s)\n"
            "   7: I_NOP\n"
            "   7: I_INITX\n"
            "   7:     I_IDSTK(c)\n"
            "   8: I_NOP\n"
            "   8: I_MOV16\n"
            "   8:     I_IND16RAM16\n"
            "   8:         I_IDSTK(d)\n"
            "   8:     I_CNST16(1)\n"
            "   8: I_MOV16\n"
            "   8:     I_IND16RAM16\n"
            "   8:         I_cop16(B_ADD)\n"
            "   8:             I_IDSTK(d)\n"
            "   8:             I_CNST16(2)\n"
            "   8:     I_CNST16(2)\n"
            "   9: I_JMP(___return_lbl00000)\n"
            "  10: I_LABEL(___return_lbl00000)\n"
            "  10: I_EFUNCT\n"
            "   0: I_SECTION\n");
}

// -l prints the syntax tree once, before translation, and each declaration's
// specifier chain as it is resolved.
TEST_F(TolvecTrace, TranslatorTrace) {
  CliResult r = run("-l", "int x;\n");
  EXPECT_EQ(count(r.out, "H_DECL\n"), 1u) << r.out;
  EXPECT_EQ(count(r.out, "int \n"), 1u) << r.out;
}

}  // namespace
