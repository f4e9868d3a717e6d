/*
 * Checks increment and decrement of a float held in program memory. The four bytes are read
 * through TBLPTR into AARGB2, BARGB2 is loaded with 1.0, FPA32 or FPS32 is called, and the result
 * is written back from the top byte down. The post forms also deliver the old value into r: the
 * decrement copies it as it is read, and the increment pushes it through FSR1 around the call and
 * pops it afterwards.
 */
#include <gtest/gtest.h>

#include "compiler/back/gendurn-float.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

using RomFloat = Gen;
using Lines = std::vector<std::string>;

// The read into AARGB2 (TBLPTR ends on byte 3), with the copy of each byte
// into r when r is given.
Lines reads(const char* r) {
  Lines lines;
  for (int i = 0; i < 4; ++i) {
    lines.push_back(i < 3 ? "tblrdpostinc" : "tblrd");
    lines.push_back("movff TABLAT, AARGB2" + (i ? "+" + std::to_string(i) : std::string()));
    if (r) lines.push_back("movff TABLAT, " + std::string(r) + "+" + std::to_string(i + 2));
  }
  return lines;
}

const Lines kOne = {"clrf BARGB2, 0", "clrf BARGB2+1, 0", "clrf BARGB2+2, 0", "movlw 127", "movwf BARGB2+3, 0"};
// The write-back from the top byte down, leaving TBLPTR on byte 0.
const Lines kWrites = {"movff AARGB2+3, TABLAT", "tblwtpostdec", "movff AARGB2+2, TABLAT", "tblwtpostdec",
                            "movff AARGB2+1, TABLAT", "tblwtpostdec", "movff AARGB2, TABLAT", "tblwt"};

// Counts every element. The 31 expected for the pre forms is 23 rendered lines plus one more
// element for each of the eight movff.
int32_t length(const ocode_t* list) {
  int32_t n = 0;
  for (; list; list = list->next) ++n;
  return n;
}

TEST_F(RomFloat, PreFormsLeaveTheNewValueInTheLibraryRegisters) {
  const struct {
    ocode_t* (*emit)(int32_t, const char*);
    const char* routine;
  } cases[] = {{odurnPreIncROMFloat, "FPA32"}, {odurnPreDecROMFloat, "FPS32"}};
  for (const auto& c : cases) {
    ocode_t* list = c.emit(1, "t.c");
    EXPECT_EQ(length(list), 31) << c.routine;
    const std::string call = std::string("call ") + c.routine + ", 0";
    const std::string word2 = std::string("word2 ") + c.routine;
    EXPECT_EQ(render(list), join({reads(nullptr), kOne, {call, word2}, kWrites})) << c.routine;
  }
}

TEST_F(RomFloat, PostDecrementCopiesTheOldValueAsItIsRead) {
  ocode_t* list = odurnPstDecROMFloat(ram(sym("r"), 2), 1, "t.c");
  // Four more movff copies into r add 8 elements to the 31.
  EXPECT_EQ(length(list), 39);
  EXPECT_EQ(render(list), join({reads("r"), kOne, {"call FPS32, 0", "word2 FPS32"}, kWrites}));
}

TEST_F(RomFloat, PostIncrementSavesTheOldValueAcrossTheCall) {
  const Lines push = {"movff AARGB2, POSTINC1", "movff AARGB2+1, POSTINC1", "movff AARGB2+2, POSTINC1",
                      "movff AARGB2+3, POSTINC1"};
  const Lines pop = render(odurnPop(ram(sym("r"), 2), 4, 1, "t.c"));
  EXPECT_EQ(render(odurnPstIncROMFloat(ram(sym("r"), 2), 1, "t.c")),
            join({reads("r"), push, kOne, {"call FPA32, 0", "word2 FPA32"}, kWrites, pop}));
}

TEST_F(RomFloat, OldValueNeverGoesToALibraryRegister) {
  // A result operand that is a library register is refused; the empty pattern accepts any death
  // message.
  EXPECT_DEATH(odurnPstDecROMFloat(ram(BARGB2sym), 1, "t.c"), "");
  EXPECT_DEATH(odurnPstIncROMFloat(ram(AARGB3sym), 1, "t.c"), "");
}

}  // namespace
