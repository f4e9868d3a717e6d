// Conditional groups, #line, #error and unbalanced directives.
#include <gtest/gtest.h>

#include "tests/preprocessor/preprocess.h"

namespace {

using pptest::marker;
using pptest::preprocess;

// One expected run: the options passed, the source read as t.c, the output that must follow the
// opening marker, and the messages in the order they are reported.
struct Golden {
  const char* what;
  std::vector<std::string> options;
  std::string source;
  std::string expected;  // after the first marker
  std::vector<std::string> messages;  // in order, after their headers
};

// Each case must give exactly this output and these message bodies in order, with status 1 when
// any message is expected and 0 otherwise.
void expect_goldens(const std::vector<Golden>& cases) {
  for (const Golden& c : cases) {
    auto run = preprocess(c.source, c.options);
    EXPECT_EQ(run.out, marker(1) + c.expected) << c.what;
    std::string err;
    for (const auto& m : c.messages) err += m + "\n";
    std::string seen;  // the messages without their headers
    // Splits standard error into lines and drops each header up to the first ": ", so "dir/t.c:3:
    // divide by zero" is compared as "divide by zero"; a line without ": " is kept whole.
    for (size_t at = 0; at < run.err.size();) {
      size_t end = run.err.find('\n', at);
      std::string line = run.err.substr(at, end - at);
      size_t colon = line.find(": ");
      seen += line.substr(colon == std::string::npos ? 0 : colon + 2) + "\n";
      at = end + 1;
    }
    EXPECT_EQ(seen, err) << c.what;
    EXPECT_EQ(run.status, c.messages.empty() ? 0 : 1) << c.what;
  }
}

TEST(Conditional, GroupsAndMarkers) {
  expect_goldens({
      {"first true group only", {}, "#if 0\nA\n#elif 1\nB\n#else\nC\n#endif\n",
       marker(2) + marker(4) + "B\n" + marker(6) + marker(8), {}},
      {"else after a false if", {}, "#if 0\nA\n#else\nC\n#endif\n",
       marker(2) + marker(4) + "C\n" + marker(6), {}},
      {"nested inside a skipped group", {}, "#if 0\n#if 1\nA\n#else\nB\n#endif\nC\n#endif\nD\n",
       marker(2) + marker(3) + marker(5) + marker(7) + marker(9) + "D\n", {}},
      {"nested inside a taken group", {}, "#if 1\n#ifdef X\nA\n#endif\nB\n#endif\n",
       marker(2) + marker(5) + "B\n" + marker(7), {}},
      {"#elif after the taken group is still evaluated", {}, "#if 1\nA\n#elif 1/0\nB\n#endif\n",
       marker(2) + "A\n" + marker(4) + marker(6), {"divide by zero"}},
      {"#if in a skipped group is still evaluated", {}, "#if 0\n#if 1/0\n#endif\n#endif\nE\n",
       marker(2) + marker(3) + marker(4) + marker(5) + "E\n", {"divide by zero"}},
      {"else and elif out of order take the group", {}, "#if 1\n#else\n#elif 1\nD\n#endif\n",
       marker(2) + marker(3) + marker(4) + "D\n" + marker(6), {}},
  });
}

// Fixes which lines count as directives: "#iffy" is #if with the expression fy, "#if(" in skipped
// text opens no nested group, and "#elif(" is copied as text; #ifdef or #ifndef without a name is
// reported, and #ifndef then takes its group.
TEST(Conditional, HowDirectivesAreRecognised) {
  expect_goldens({
      {"#if( is no nested conditional in skipped text", {}, "#if 0\n#if(1)\n#endif\nX\n",
       marker(2) + marker(4) + "X\n", {}},
      {"#iffy is #if with the expression fy", {}, "#iffy\nA\n#endif\nB\n", marker(2) + marker(4) + "B\n", {}},
      {"#iffy with fy defined", {"-dfy=2"}, "#iffy\nA\n#endif\n", marker(2) + "A\n" + marker(4), {}},
      {"#elif( is text", {}, "#if 1\nA\n#elif(0)\nB\n#endif\n",
       marker(2) + "A\n#elif(0)\nB\n" + marker(6), {}},
      {"the rest of an #ifdef line is text when taken", {"-dX"}, "#ifdef X more\nin\n#endif\n",
       " more\nin\n" + marker(4), {}},
      {"and dropped when skipped", {}, "#ifdef X more\nin\n#endif\n", marker(4), {}},
      {"#ifndef without a name takes its group", {}, "#ifndef\nA\n#endif\n",
       "\nA\n" + marker(4), {"identifier expected in #ifdef"}},
      {"#ifdef does not take its name from the next line", {}, "#ifdef\nX\n#endif\n",
       marker(4), {"identifier expected in #ifdef"}},
  });
}

// Each stray #endif, #else or #elif is reported on its own; a stray #else skips text up to the
// next #endif, while a stray #elif leaves the rest of its line and what follows in the output.
TEST(Conditional, UnbalancedDirectivesAreReported) {
  expect_goldens({
      {"#endif alone", {}, "#endif\nA\n", marker(2) + "A\n", {"#endif without matching #if"}},
      {"#else alone skips up to #endif", {}, "#else\nA\n#endif\nB\n",
       marker(2) + marker(4) + "B\n", {"#else without matching #if", "#endif without matching #if"}},
      {"#elif alone leaves the text copied", {}, "#elif 1\nA\n", "1\nA\n", {"#elif without matching #if"}},
      {"many closing directives", {}, "#endif\n#endif\n#else\n#endif\n#endif\nZ\n",
       marker(2) + marker(3) + marker(4) + marker(5) + marker(6) + "Z\n",
       {"#endif without matching #if", "#endif without matching #if", "#else without matching #if",
        "#endif without matching #if", "#endif without matching #if"}},
  });
}

// Whatever is left open is named with the file and line where it began.
TEST(Conditional, OpenAtTheEndOfAFile) {
  auto main = preprocess("#if 1\n#ifndef X\nA\n");
  EXPECT_EQ(main.status, 1);
  EXPECT_EQ(main.out, marker(1) + marker(2) + "\nA\n");  // #ifndef leaves its newline
  // Unclosed groups are reported in the order they were opened, each at the line of its opening
  // directive.
  EXPECT_EQ(main.err, main.dir + "/t.c:1: #if without matching #endif\n" + main.dir +
                          "/t.c:2: #ifndef without matching #endif\n");

  // Closed by the file that includes it: reported once, at the header's end.
  auto header = preprocess(pptest::Files{{"t.c", "#include \"h.h\"\n#endif\nB\n"},
                                         {"h.h", "x\n#ifdef Y\n"}},
                           {"t.c"});
  EXPECT_EQ(header.status, 1);
  // Only the header's open #ifdef is reported: the #endif in t.c draws no message of its own.
  EXPECT_EQ(header.err, header.dir + "/h.h:2: #ifdef without matching #endif\n");
}

TEST(Conditional, SecondElse) {
  auto run = preprocess("#if 0\nA\n#else\nB\n#else\nC\n#endif\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, marker(1) + marker(2) + marker(4) + "B\n" + marker(6) + marker(8));
  // The second #else is reported with the line where the conditional began, and the text under it
  // is skipped, so C never appears.
  EXPECT_EQ(run.err, run.dir + "/t.c:5: #else after #else of the conditional begun on line 1\n");
}

TEST(Conditional, LastLineWithoutNewline) {
  expect_goldens({
      {"#endif", {}, "#if 1\nA\n#endif", marker(2) + "A\n" + marker(3), {"extraneous input following #endif"}},
      {"#if", {}, "#if 1", marker(1), {"malformed expression", "#if without matching #endif"}},
      {"#line", {}, "#line 5", marker(5), {"extraneous input in #line"}},
      {"#undef", {}, "#undef X", marker(1), {"extraneous input after #undef"}},
  });
}

TEST(Conditional, LineDirective) {
  expect_goldens({
      {"number and name", {}, "#line 20 \"gen.c\"\nx\n__LINE__ __FILE__\n",
       marker(20, "gen.c") + "x\n21 \"gen.c\"\n", {}},
      {"number only keeps the name", {}, "a\n#line 7\n__LINE__\n", "a\n" + marker(7) + "7\n", {}},
      {"no number", {}, "#line x\ny\n", marker(1) + "\ny\n", {"expecting integer constant in #lineno"}},
      {"extra input", {}, "#line 5 \"a.c\" b\nc\n", marker(4, "a.c") + "\nc\n", {"extraneous input in #line"}},
  });
}

// Lines past the largest line number are reported once, and the count
// stays at the largest number instead of wrapping.
TEST(Conditional, LineNumbersPastTheLargest) {
  // The largest value a signed 32-bit int holds; line counting stops here.
  const int32_t largest = 2147483647;
  const std::string past = ": line number out of range (past 2147483647)\n";
  struct Case {
    const char* what;
    std::string source;
    std::string expected;
    std::string err;  // after the path of t.c
  } cases[] = {
      {"plain lines", "#line 2147483647\na\nb\n", marker(1) + marker(largest) + "a\nb\n",
       ":2147483647" + past},
      {"joined lines", "#line 2147483647\na\\\nb\n",
       marker(1) + marker(largest) + "\n" + marker(largest) + "ab\n", ":2147483647" + past},
      {"a constant past the largest", "#line 0xFFFFFFFF\nx\n__LINE__\n",
       marker(1) + marker(2) + "x\n3\n", ":1: line number out of range in #line\n"},
  };
  // Each case must report once and exit 1; a #line constant that does not fit is refused, so
  // counting goes on as if the directive were absent and __LINE__ gives 3.
  for (const Case& c : cases) {
    auto run = preprocess(c.source);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out, c.expected) << c.what;
    EXPECT_EQ(run.err, run.dir + "/t.c" + c.err) << c.what;
  }
}

TEST(Conditional, ErrorDirective) {
  // The message is macro-expanded with the comment turned into a blank, and nothing after the
  // #error line is written, so "never" is absent from the output.
  auto run = preprocess("#define WHY broken\nok\n#error it is WHY  /* c */ now\nnever\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, marker(1) + marker(2) + "ok\n");
  EXPECT_EQ(run.err, run.dir + "/t.c:3: it is broken   now\n");
}

// Parentheses, prefix operators and "?:" recurse in the evaluator: deep
// nesting is refused at a fixed depth instead of overflowing the stack.
TEST(Conditional, DeeplyNestedExpressions) {
  auto repeat = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  struct Case {
    const char* what;
    std::string expression;
    bool refused;
  } cases[] = {
      {"256 parentheses", repeat("(", 256) + "1" + repeat(")", 256), false},
      {"257 parentheses", repeat("(", 257) + "1" + repeat(")", 257), true},
      {"thousands of parentheses", repeat("(", 50000) + "1" + repeat(")", 50000), true},
      {"256 prefix operators", repeat("- ", 256) + "1", false},
      {"a long run of prefix operators", repeat("!", 100000) + "1", true},
      {"a long chain of conditionals", repeat("0 ? 0 : ", 300) + "1", true},
  };
  for (const Case& c : cases) {
    auto run = preprocess("#if " + c.expression + "\nA\n#endif\nB\n");
    if (c.refused) {
      EXPECT_EQ(run.status, 1) << c.what;
      EXPECT_EQ(run.err, run.dir + "/t.c:1: expression nested more than 256 levels deep\n") << c.what;
      EXPECT_EQ(run.out, marker(1) + marker(2) + marker(4) + "B\n") << c.what;
    } else {
      EXPECT_EQ(run.status, 0) << c.what << run.err;
      EXPECT_EQ(run.out, marker(1) + marker(2) + "A\n" + marker(4) + "B\n") << c.what;
    }
  }
}

TEST(Conditional, DeepNesting) {
  std::string source;
  for (int i = 0; i < 5000; ++i) source += "#if 1\n";
  source += "deep\n";
  for (int i = 0; i < 5000; ++i) source += "#endif\n";
  auto run = preprocess(source);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find(marker(5001) + "deep\n"), std::string::npos);
}

}  // namespace
