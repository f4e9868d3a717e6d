// Whole C programs through tolvec, the test start-up and the linker, run on
// the simulator to the start-up's stop label; variables are read by their
// symbols. Expected values are what C gives at the target's widths (char 8,
// int 16, short long 24, long 32 bits), worked out by hand.
#include "tests/compiler/e2e/program.h"

namespace {

using e2e::runProgram;

TEST(CompiledProgram, EmptyMainRunsToTheStopLabel) {
  runProgram({"empty main", "void main(void) {}\n", {}});
}

TEST(CompiledProgram, AStaticGetsAConstant) {
  runProgram({"x = 5", "char x;\nvoid main(void) { x = 5; }\n", {{"x", 1, 5}}});
}

// Initialised statics reach memory through the object's data and the
// start-up's copy, before main runs.
TEST(CompiledProgram, StaticInitialisersHoldTheirValuesAtEveryWidth) {
  runProgram({"initialisers",
              "char c = -3;\n"
              "unsigned char uc = 200;\n"
              "char cut = 300;\n"
              "int i = -2;\n"
              "unsigned int ui = 40000;\n"
              "short long sl = -100000;\n"
              "unsigned short long usl = 0x123456;\n"
              "long l = 0x12345678;\n"
              "unsigned long ul = 4000000000;\n"
              "int arr[3] = {1, -1, 256};\n"
              "float f = 1.0;\n"
              "void main(void) {}\n",
              {
                  {"c", 1, -3},
                  {"uc", 1, 200},
                  {"cut", 1, 300 - 256},
                  {"i", 2, -2},
                  {"ui", 2, 40000},
                  {"sl", 3, -100000},
                  {"usl", 3, 0x123456},
                  {"l", 4, 0x12345678},
                  {"ul", 4, 4000000000},
                  // Elements little-endian one after another: 01 00, FF FF, 00 01.
                  {"arr", 6, 0x0100FFFF0001},
                  // 1.0: IEEE 0x3F800000 with the exponent moved to the top byte.
                  {"f", 4, 0x7F000000},
              }});
}

}  // namespace
