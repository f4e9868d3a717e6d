// The character layer and the ordinary-text scanner: joined lines, comments,
// trigraphs, carriage returns, and the line markers they call for.
#include <gtest/gtest.h>

#include "tests/preprocessor/preprocess.h"

namespace {

using pptest::marker;
using pptest::preprocess;

struct Golden {
  const char* what;
  std::string input;
  std::string expected;
};

void expect_goldens(const std::vector<Golden>& cases) {
  for (const Golden& c : cases) {
    auto run = preprocess(c.input);
    EXPECT_EQ(run.out, c.expected) << c.what;
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.err;
  }
}

TEST(CharacterLayer, JoinedLinesAreFollowedByAMarker) {
  expect_goldens({
      // The identifier needs the newline to end, so it follows the marker.
      {"identifier across the join", "foo\\\nbar\nq\n",
       marker(1) + "\n" + marker(2) + "foobar\nq\n"},
      // A semicolon ends without looking further: it comes before the marker.
      {"punctuation ends the joined line", "a;\\\nb;\nc\n",
       marker(1) + "a;b;\n" + marker(2) + "\nc\n"},
      // Only the first backslash-newline joins; the second backslash stays.
      {"two joins in a row", "a\\\n\\\nb\n", marker(1) + "a\\\n" + marker(2) + "\nb\n"},
      {"three lines joined", "x = 1 +\\\n 2 +\\\n 3;\nend\n",
       marker(1) + "x = 1 + 2 + 3;\n" + marker(3) + "\nend\n"},
  });
}

TEST(CharacterLayer, CommentsBecomeOneBlank) {
  expect_goldens({
      {"comment over three lines", "x /* one\ntwo\nthree */y\nz\n",
       marker(1) + "x \n" + marker(3) + " y\nz\n"},
      {"comment between letters", "a/**/b\n", marker(1) + "a b\n"},
      {"a slash right after the opening does not close", "a/*/ still */b\n", marker(1) + "a b\n"},
      {"line comment keeps its newline", "id// note\nnext\n", marker(1) + "id\nnext\n"},
      {"comment markers inside a string stay", "s = \"/* no */\";\n",
       marker(1) + "s = \"/* no */\";\n"},
  });
}

TEST(CharacterLayer, Trigraphs) {
  expect_goldens({
      {"directive and brackets", "?\?=define X ?\?(1?\?)\nX ?\?' ?\?! ?\?- ?\?< ?\?> ?\?\?=\n",
       marker(1) + marker(2) + "[1]  ^ | ~ { } ?\?\?=\n"},
      {"?\?/ joins lines like a backslash", "ab?\?/\ncd\n", marker(1) + "\n" + marker(2) + "abcd\n"},
      {"question marks at the end of the file", "x ?\?", marker(1) + "x ?\?"},
      {"no trigraph", "a ?\? b ?x\n", marker(1) + "a ?\? b ?x\n"},
  });
}

TEST(CharacterLayer, CarriageReturns) {
  std::string lf = "#define A 1\nA\nb\n";
  std::string crlf = "#define A 1\r\nA\r\nb\r\n";
  EXPECT_EQ(preprocess(crlf).out, preprocess(lf).out);
  EXPECT_EQ(preprocess(lf).out, marker(1) + marker(2) + "1 \nb\n");
  // A carriage return right after another one is a blank.
  EXPECT_EQ(preprocess("b\r\r\nc\r\n").out, marker(1) + "b \nc\n");
  // Joined lines with CRLF.
  EXPECT_EQ(preprocess("ab\\\r\ncd\r\n").out, marker(1) + "\n" + marker(2) + "abcd\n");
}

TEST(Scanner, WholeTokensAreNotExpanded) {
  expect_goldens({
      {"strings, characters and numbers", "#define x 9\n\"x\" 'x' 0x1F 1.5e3 L'x' x\n",
       marker(1) + marker(2) + "\"x\" 'x' 0x1F 1.5e3 L'x' 9 \n"},
      {"marked names are written without the mark", "\xFE" "x\n", marker(1) + "x\n"},
  });
}

TEST(Scanner, NullDirectivePragmaAndOtherLines) {
  expect_goldens({
      {"null directive", "a\n  #  \nb\n", marker(1) + "a\n\nb\n"},
      {"pragma is text with macros expanded", "#define N 5\n#pragma x N\n",
       marker(1) + marker(2) + "#pragma x 5 \n"},
      {"unknown directive is text", "#ident \"v\"\n", marker(1) + "#ident \"v\"\n"},
      {"form feed before # is no directive", "\f#define Q 1\nQ\n", marker(1) + "\f#define Q 1\nQ\n"},
  });
}

TEST(Scanner, TokenLongerThanTheArrayIsReportedAndKept) {
  std::string name(9000, 'a');
  auto run = preprocess(name + "\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, marker(1) + name + "\n");
  EXPECT_EQ(run.err, run.dir + "/t.c:1: token too large, exceeds YYLMAX\n");

  auto comment = preprocess("//" + std::string(8190, 'c') + "\nok\n");
  EXPECT_EQ(comment.status, 1);
  EXPECT_EQ(comment.out, marker(1) + "\nok\n");
  EXPECT_NE(comment.err.find("token too large, exceeds YYLMAX"), std::string::npos);
}

// Scanning is linear in a token's length: tokens far past the limit are
// reported and written whole.
TEST(Scanner, VeryLongTokens) {
  const std::string long_text(100000, 'x');
  struct Case {
    const char* what;
    std::string source;
    std::string expected;
  } cases[] = {
      {"identifier", long_text + "\n", marker(1) + long_text + "\n"},
      {"string literal", "\"" + long_text + "\"\n", marker(1) + "\"" + long_text + "\"\n"},
      {"line comment", "//" + long_text + "\nok\n", marker(1) + "\nok\n"},
  };
  for (const Case& c : cases) {
    auto run = preprocess(c.source);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out, c.expected) << c.what;
    EXPECT_EQ(run.err, run.dir + "/t.c:1: token too large, exceeds YYLMAX\n") << c.what;
  }
}

// #error text keeps its blanks; a long run of them is no token too large.
TEST(Scanner, LongRunOfBlanksInErrorText) {
  const std::string blanks(300000, ' ');
  auto run = preprocess("#error a" + blanks + "b\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, run.dir + "/t.c:1: a" + blanks + "b\n");
}

TEST(Scanner, UnterminatedCommentEndsTheScan) {
  auto run = preprocess("a\n/* open\n\nb\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, marker(1) + "a\n");
  EXPECT_EQ(run.err, run.dir + "/t.c:2: unterminated comment\n");
}

}  // namespace
