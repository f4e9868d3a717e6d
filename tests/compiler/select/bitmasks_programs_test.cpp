// Tests of one bit in C programs run on the simulator: if (x & m) and
// if (!(x & m)) for every one-bit m, on a byte in the access bank, in
// another bank and in the frame (at offset 0 and at 3); masks of no bit
// and of several, and | and ^, which are no single-bit tests, beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"

namespace {

TEST(BitmaskPrograms, IfOfOneBitInEveryPlace) {
  const int masks[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x00, 0x03, 0xFF};
  const int values[] = {0x00, 0xA5, 0x5A, 0xFF};
  const struct {
    const char* what;
    const char* locals;  // of the function
    const char* byte;
  } places[] = {
      {"access", "", "an"}, {"banked", "", "bn"}, {"frame 0", "unsigned char l0, pad[2], l3;", "l0"},
      {"frame 3", "unsigned char l0, pad[2], l3;", "l3"},
  };
  for (const auto& place : places) {
    std::string results, code;
    std::vector<sim::Expected> rows;
    int n = 0;
    for (int v : values) {
      code += std::string("  ") + place.byte + " = " + std::to_string(v) + ";\n";
      for (int m : masks) {
        const std::string r = "r" + std::to_string(n++);
        results += "unsigned char " + r + ";\n";
        const std::string x = std::string(place.byte);
        const std::string ms = std::to_string(m);
        // Bit 0: the test held; bit 1: its negation held; bits 2 and 3: the
        // same for x | m and x ^ m.
        code += "  " + r + " = 0; if (" + x + " & " + ms + ") " + r + " |= 1; if (!(" + x + " & " + ms + ")) " + r +
                " |= 2; if (" + x + " | " + ms + ") " + r + " |= 4; if (!(" + x + " ^ " + ms + ")) " + r + " |= 8;\n";
        const int want = ((v & m) ? 1 : 2) | ((v | m) ? 4 : 0) | ((v ^ m) ? 0 : 8);
        rows.push_back({r, 1, want});
      }
    }
    const std::string source = std::string("#pragma udata access acs\nnear unsigned char an;\n#pragma udata\n") +
                               "#pragma udata bm_b\nunsigned char bn;\n#pragma udata\n#pragma udata bm_r\n" + results +
                               "#pragma udata\nvoid f(void) {\n  " + place.locals + "\n" + code + "}\n" +
                               "void main(void) { f(); }\n";
    SCOPED_TRACE(place.what);
    for (const cprogram::StackModel* model : cprogram::kStackModels) cprogram::run(*model, source, rows);
  }
}

}  // namespace
