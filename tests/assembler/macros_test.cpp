// Macros and #define text substitutions, through the program.
#include <gtest/gtest.h>

#include "tests/assembler/program_run.h"

namespace {

using asmtest::assembleProgram;
using asmtest::hexWords;

struct WordsCase {
  const char* body;
  std::vector<int> words;
};

void expectWords(const std::vector<WordsCase>& cases) {
  for (const WordsCase& c : cases) {
    auto r = assembleProgram(c.body);
    EXPECT_EQ(r.status, 0) << c.body << r.errors;
    EXPECT_EQ(hexWords(r.hex), c.words) << c.body;
  }
}

TEST(Macros, Expansions) {
  expectWords({
      // Arguments bound to the parameters, call by call.
      {"add macro a, b\n movlw a\n addlw b\n endm\n add 1, 2\n add 3,4\n", {0x3001, 0x3E02, 0x3003, 0x3E04}},
      // A local label is a new name in every expansion.
      {"wait macro\n local again\nagain goto again\n endm\n wait\n wait\n", {0x2800, 0x2801}},
      // A parameter of the calling expansion reaches into a nested one.
      {"inner macro\n dw x\n endm\nouter macro x\n inner\n endm\n outer 7\n", {0x0007}},
      // EXITM leaves the expansion at once.
      {"m macro\n dw 1\n exitm\n dw 2\n endm\n m\n dw 3\n", {0x0001, 0x0003}},
      // A recursive macro keeps its own arguments after the inner call returns.
      {"down macro n\n if n > 0\n down n - 1\n endif\n dw n\n endm\n down 2\n", {0x0000, 0x0001, 0x0002}},
  });
}

TEST(Macros, TextSubstitutions) {
  expectWords({
      {"#define five 5\n#define sum(a,b) a+b\n dw five\n dw sum(1,2)\n dw sum 3,4\n"
       "#undefine five\n ifndef five\n dw 9\n endif\n",
       {0x0005, 0x0003, 0x0007, 0x0009}},
      // Names built from values.
      {"i set 0\n while i < 2\nv#v(i) equ i + 5\ni set i + 1\n endw\n dw v0, v1\n", {0x0005, 0x0006}},
      // IFDEF of a macro parameter tests its argument.
      {"t macro p\n ifdef p\n dw 1\n else\n dw 2\n endif\n endm\nknown equ 0\n t known\n t unknown\n",
       {0x0001, 0x0002}},
  });
}

TEST(Macros, Errors) {
  struct Case {
    const char* body;
    const char* errors;
  } cases[] = {
      {"m macro a\n dw a\n endm\n m 1, 2\n",
       "Error[127]   w.asm 5 : Too many arguments\nError[113]   w.asm 3 : Symbol not previously defined (a)\n"},
      {" macro\n endm\n", "Error[135]   w.asm 2 : Macro name missing\nError[145]   w.asm 3 : Unmatched ENDM\n"},
      {"m macro\n endm\n m macro\n endm\n",
       "Error[136]   w.asm 4 : Duplicate macro name (m)\nError[145]   w.asm 5 : Unmatched ENDM\n"},
      {" exitm\n", "Error[146]   w.asm 2 : Unmatched EXITM\n"},
      // The listed copy of an expansion line is substituted again; its
      // reports are made once.
      {"m macro p\n dw p#v(nothere)\n endm\n m 1\n",
       "Error[113]   w.asm 3 : Symbol not previously defined (nothere)\n"},
      {"#define five 5\n#define five 6\n",
       "Error[115]   w.asm 3 : Duplicate label (\"five\" or redefining symbol that cannot be redefined)\n"},
      {"#define f(x)\n", "Error[128]   w.asm 2 : Missing argument(s)\n"},
      {"#define f(x x\n", "Error[109]   w.asm 2 : Unmatched (\n"},
      {"#define x x+1\n dw x\n", "Error[106]   w.asm 3 : String substitution too complex\n"},
      // A macro calling itself without end stops at the nesting limit,
      // however many times its body calls it.
      {"r macro\n r\n endm\n r\n", "Error[137]   w.asm 3 : Macros nested too deep\n"},
      {"r macro\n r\n r\n r\n endm\n r\n", "Error[137]   w.asm 3 : Macros nested too deep\n"},
      // The body of a macro whose IF is still open at its end.
      {"m macro\n if 1\n endm\n m\n", "Error[143]   w.asm 3 : Illegal nesting (ENDM)\n"},
      // A label followed by ENDM does not end a definition: the line is
      // part of the body and meets the ENDM directive when it is replayed.
      {"m macro\nlab endm\n dw 4\n endm\n m\n",
       "Error[121]   w.asm 3 : Illegal label (lab)\nError[145]   w.asm 3 : Unmatched ENDM\n"},
  };
  for (const Case& c : cases) {
    auto r = assembleProgram(c.body);
    EXPECT_EQ(r.status, 1) << c.body;
    EXPECT_EQ(r.errors, c.errors) << c.body;
  }
}

TEST(Macros, WarningsDoNotFail) {
  auto r = assembleProgram("#undefine nothing\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, "Warning[201] w.asm 2 : Symbol not previously defined (nothing)\n");
}

}  // namespace
