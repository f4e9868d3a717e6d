// IF blocks, and blocks closed from where they cannot be reached.
#include <gtest/gtest.h>

#include "tests/assembler/program_run.h"

namespace {

using asmtest::assembleProgram;
using asmtest::hexWords;

std::string repeat(const std::string& line, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += line;
  return out;
}

TEST(Conditionals, Branches) {
  struct Case {
    std::string body;
    std::vector<int> words;
  } cases[] = {
      {" if 0\n dw 1\n else\n dw 2\n endif\n", {2}},
      // Inside a false level the operand is not evaluated.
      {" if 0\n if undefined_thing\n endif\n endif\n dw 3\n", {3}},
      {" ifndef nothing\n dw 4\n endif\n ifdef nothing\n dw 5\n endif\n", {4}},
      {repeat(" if 1\n", 16) + " dw 6\n" + repeat(" endif\n", 16), {6}},
  };
  for (const Case& c : cases) {
    auto r = assembleProgram(c.body);
    EXPECT_EQ(r.status, 0) << c.body << r.errors;
    EXPECT_EQ(hexWords(r.hex), c.words) << c.body;
  }
}

TEST(Conditionals, NestingErrors) {
  using Files = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    std::string body;
    Files files;
    std::string errors;
  } cases[] = {
      {" if 0\n else\n else\n endif\n", {}, "Error[125]   w.asm 4 : Illegal condition\n"},
      // The 17th level is refused even where assembly is off.
      {" if 0\n" + repeat(" if 1\n", 16) + repeat(" endif\n", 16), {}, "Error[142]   w.asm 18 : IFs nested too deep\n"},
      // An ENDIF in a WHILE body closes the IF outside and drops the loop
      // (whose ENDW line the capture has read already).
      {" if 1\ni set 0\n while i < 1\ni set i + 1\n endif\n endw\n dw 1\n", {},
       "Error[143]   w.asm 6 : Illegal nesting (ENDIF)\n"},
      // An include file cannot close the blocks of the file that includes it.
      {" if 1\n include \"inc.asm\"\n endif\n", {{"inc.asm", " endif\n"}},
       "Error[143]   inc.asm 1 : Illegal nesting (ENDIF)\n"},
      {"i set 0\n while i < 1\ni set i + 1\n include \"inc.asm\"\n endw\n", {{"inc.asm", " endw\n"}},
       "Error[143]   inc.asm 1 : Illegal nesting (ENDW)\n"},
      {"m macro\n include \"inc.asm\"\n endm\n m\n", {{"inc.asm", " exitm\n"}},
       "Error[143]   inc.asm 1 : Illegal nesting (EXITM)\n"},
  };
  for (const Case& c : cases) {
    auto r = assembleProgram(c.body, "\tprocessor brinx\n", c.files);
    EXPECT_EQ(r.status, 1) << c.body;
    EXPECT_EQ(r.errors, c.errors) << c.body;
  }
}

}  // namespace
