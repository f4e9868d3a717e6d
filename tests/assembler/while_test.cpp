// WHILE loops, run through the program and seen in the hex and error files.
#include <gtest/gtest.h>

#include "tests/assembler/program_run.h"

namespace {

using Outcome = asmtest::ProgramOutcome;

Outcome assemble(const std::string& body) { return asmtest::assembleProgram(body); }

TEST(WhileLoops, RepeatTheirBody) {
  Outcome r = assemble("i set 0\n\twhile i < 3\n\tdw i\ni set i + 1\n\tendw\n");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.hex, ":020000040000FA\n:06000000000001000200F7\n:00000001FF\n");
}

TEST(WhileLoops, NestedLoopsRunPerOuterIteration) {
  Outcome r = assemble("i set 0\n\twhile i < 2\nj set 0\n\t.while j < 2\n\tdw i * 2 + j\nj set j + 1\n\t.endw\n"
                   "i set i + 1\n\tendw\n");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.hex, ":020000040000FA\n:080000000000010002000300F2\n:00000001FF\n");
}

TEST(WhileLoops, FalseAtOnceAssemblesNothing) {
  Outcome r = assemble("\twhile 0\n\tdw 1\n\tendw\n\tdw 2\n");
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.hex, ":020000040000FA\n:020000000200FC\n:00000001FF\n");
}

TEST(WhileLoops, Limits) {
  struct Case {
    std::string body;
    std::string errors;
  } cases[] = {
      {"\twhile 1\n\tnop\n\tendw\n", "Error[140]   w.asm 2 : WHILE must terminate within 256 iterations\n"},
      // An empty body must not hang: it ends at the iteration limit too.
      {"\twhile 1\n\tendw\n", "Error[140]   w.asm 2 : WHILE must terminate within 256 iterations\n"},
      {"\tendw\n", "Error[125]   w.asm 2 : Illegal condition (ENDW)\n"},
      // The capture reads END too and meets the end of the file (line 5).
      {"\twhile 1\n\tnop\n", "Error[129]   w.asm 5 : Expected (ENDW)\nError[129]   w.asm 6 : Expected (END)\n"},
  };
  for (const Case& c : cases) {
    Outcome r = assemble(c.body);
    EXPECT_EQ(r.status, 1) << c.body;
    EXPECT_EQ(r.errors, c.errors) << c.body;
  }
}

// The ENDW line that the replay delivers is taken by something the body
// began, so the loop's own ENDW never closes it. The loop ends where its
// recording ends, with the nesting error at the ENDW line, and what follows
// is assembled.
TEST(WhileLoops, AnEndwTheBodyTakesEndsTheLoop) {
  struct Case {
    const char* what;
    std::string body;
    std::string errors;
  } cases[] = {
      {"a false IF opened in the body", "f set 1\n\twhile f\nf set 0\n\tifdef nothing\n\tendw\n\terror \"after\"\n",
       "Error[143]   w.asm 6 : Illegal nesting (ENDW)\nError[101]   w.asm 7 : ERROR: (after)\n"},
      {"an ELSE of an IF outside the loop",
       "f set 1\n\tif 1\n\twhile f\nf set 0\n\telse\n\tendw\n\tendif\n\terror \"after\"\n",
       "Error[143]   w.asm 7 : Illegal nesting (ENDW)\nError[101]   w.asm 9 : ERROR: (after)\n"},
      {"a macro definition begun in the body",
       "f set 1\n\twhile f\nf set 0\nm macro\n\tendw\n\tendm\n\terror \"after\"\n",
       "Error[143]   w.asm 6 : Illegal nesting (ENDW)\nError[101]   w.asm 8 : ERROR: (after)\n"},
  };
  for (const Case& c : cases) {
    Outcome r = assemble(c.body);
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_EQ(r.errors, c.errors) << c.what;
  }
}

// Nested loops multiply their iterations; a pass replays at most 65536
// body lines. Here each outer iteration replays its four lines (the inner
// loop's capture among them) and 256 x 2 inner lines, 516 in all: 127 outer
// iterations stay below the limit, the inner loop of the 128th reaches it at
// its first iteration, and the outer loop ends at its next test.
TEST(WhileLoops, NestedLoopsShareOneBudgetOfReplayedLines) {
  Outcome r = assemble("\twhile 1\n\twhile 1\nx set 1\ny set 1\n\tendw\n\tendw\n");
  EXPECT_EQ(r.status, 1);
  std::string inner, outer;
  for (int i = 0; i < 128; ++i) inner += "Error[140]   w.asm 3 : WHILE must terminate within 256 iterations\n";
  outer = "Error[140]   w.asm 2 : WHILE must terminate within 256 iterations\n";
  EXPECT_EQ(r.errors, inner + outer);
}

TEST(WhileLoops, BodyOfMoreThanAHundredLines) {
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += "\tnop\n";
  Outcome ok = assemble("\twhile 0\n" + hundred + "\tendw\n");
  EXPECT_EQ(ok.status, 0) << ok.errors;
  Outcome tooLong = assemble("\twhile 1\n" + hundred + "\tnop\n\tendw\n\tdw 5\n");
  EXPECT_EQ(tooLong.errors, "Error[139]   w.asm 103 : Maximum of 100 lines inside WHILE-ENDW\n");
}

TEST(WhileLoops, NineLevelsAreTooDeep) {
  std::string open, close;
  // Each level runs its body once.
  for (int i = 0; i < 9; ++i) {
    std::string flag = "f" + std::to_string(i);
    open += flag + " set 1\n\twhile " + flag + "\n" + flag + " set 0\n";
    close += "\tendw\n";
  }
  Outcome r = assemble(open + close);
  EXPECT_NE(r.errors.find("Error[141]"), std::string::npos) << r.errors;
}

}  // namespace
