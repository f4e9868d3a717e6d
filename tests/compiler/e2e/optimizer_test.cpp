// C programs run with the optimizer's defaults, with -O-, and with each of
// its switches off alone: every variant leaves the values C gives. The
// programs hold what those passes could get wrong: objects without a
// storage class, statics and compiler temporaries, stores overwritten
// before any read, copies across a call and across a write through a
// pointer, W and FSR loads repeated, a char result whose last load of W
// must stay, volatile objects, calls in loops, and a little of every
// landed family (wide arithmetic, comparisons, pointers, conversions).
#include <string>
#include <vector>

#include "tests/compiler/e2e/program.h"

namespace {

const char kPrograms[] =
    // Objects without a storage class, written by a function of their own.
    "int g;\n"
    "unsigned char c;\n"
    "void set(void) { g = 1234; c = 7; }\n"
    // A static and temporaries of wide arithmetic.
    "static unsigned char s;\n"
    "unsigned long wide;\n"
    "unsigned long product;\n"
    "void statics(void) {\n"
    "  static unsigned int k = 5;\n"
    "  s = 3;\n"
    "  k = k * 7 + s;\n"
    "  wide = 100000;\n"
    "  product = wide * 3 + wide / 16 + k;\n"
    "}\n"
    // Stores overwritten before any read.
    "unsigned char over;\n"
    "void overwritten(void) { over = 1; over = 2; over = over + 5; }\n"
    // A copy taken before a call that changes its source, and before a
    // write through a pointer that does.
    "unsigned char a, t, u, v;\n"
    "unsigned char *p;\n"
    "unsigned char bump(void) { a++; return a; }\n"
    "void copies(void) {\n"
    "  a = 10; t = a; bump(); u = t;\n"
    "  p = &a; t = a; *p = 20; v = t;\n"
    "}\n"
    // The same constant into several bytes, and again after W changed.
    "unsigned char x, y, z;\n"
    "void constants(void) { x = 5; y = 5; z = 5; x += 1; y = 5; z = x; }\n"
    // The same address into FSR0 time after time.
    "unsigned char arr[4];\n"
    "unsigned char sum;\n"
    "void pointers(void) {\n"
    "  unsigned char *q = arr;\n"
    "  q[0] = 1; q[1] = 2; q[3] = q[0] + q[1];\n"
    "  q = arr; sum = q[3] + q[1];\n"
    "}\n"
    // A char result: the last load of W is the value.
    "unsigned char seven(void) { unsigned char k = 3; return k + 4; }\n"
    "unsigned char pick(unsigned char n) { if (n) return 1; return 2; }\n"
    "unsigned char r1, r2, r3;\n"
    "void results(void) { r1 = seven(); r2 = pick(0); r3 = pick(9); }\n"
    // Volatile objects: every store and every read happens.
    "volatile unsigned char port;\n"
    "unsigned char n1, n2;\n"
    "void devices(void) { port = 1; n1 = port; port = 2; port = 3; n2 = port; port; }\n"
    // Calls in loops, and a sum kept across them.
    "unsigned char ncalls;\n"
    "unsigned int total;\n"
    "void inc(void) { ncalls++; }\n"
    "void loops(void) {\n"
    "  unsigned char i;\n"
    "  total = 0;\n"
    "  for (i = 0; i < 5; i++) { inc(); total = total + 250 + i; }\n"
    "}\n"
    // Comparisons, conversions and signed arithmetic.
    "int si = -300;\n"
    "long sl;\n"
    "unsigned char less, more;\n"
    "void mixed(void) {\n"
    "  sl = (long)si * 1000;\n"
    "  less = si < 0;\n"
    "  more = sl > -299999;\n"
    "}\n"
    // A section larger than a bank (bigdata lies over two in the test
    // command file): its first and last objects are in different banks.
    "#pragma udata bigdata\n"
    "unsigned int lowhalf;\n"
    "unsigned char gap[254];\n"
    "unsigned int highhalf;\n"
    "#pragma udata\n"
    "unsigned int halves;\n"
    "void spans(void) { lowhalf = 0x1234; highhalf = 0x5678; halves = highhalf - lowhalf; }\n"
    "void main(void) {\n"
    "  set(); statics(); overwritten(); copies(); constants();\n"
    "  pointers(); results(); devices(); loops(); mixed(); spans();\n"
    "}\n";

const std::vector<sim::Expected> kValues = {
    {"g", 2, 1234},
    {"c", 1, 7},
    {"s", 1, 3},
    {"wide", 4, 100000},
    // k = 5 * 7 + 3 = 38; 300000 + 6250 + 38.
    {"product", 4, 306288},
    {"over", 1, 7},
    {"a", 1, 20},
    {"u", 1, 10},
    {"v", 1, 11},
    {"x", 1, 6},
    {"y", 1, 5},
    {"z", 1, 6},
    {"arr", 4, 0x03000201},
    {"sum", 1, 5},
    {"r1", 1, 7},
    {"r2", 1, 2},
    {"r3", 1, 1},
    {"port", 1, 3},
    {"n1", 1, 1},
    {"n2", 1, 3},
    {"ncalls", 1, 5},
    {"total", 2, 1260},  // 5 * 250 + 0 + 1 + 2 + 3 + 4
    {"sl", 4, -300000},
    {"less", 1, 1},
    {"more", 1, 0},
    {"lowhalf", 2, 0x1234},
    {"highhalf", 2, 0x5678},
    {"halves", 2, 0x4444},
};

// Bodies of one-word increments under a conditional branch, on either side
// of the reach of a short conditional branch (127 words) and of BRA (1023).
using Bodies = std::vector<int>;
const Bodies kShortBodies = {124, 131};
const Bodies kLongBodies = {1016, 1030};

// A compiled torture set: conditional branches over each body, taken and
// not taken; calls within the code section and into another one; if-else
// arms with a shared tail; bank states meeting at joins; W reused.
e2e::Program torture(const Bodies& bodies) {
  std::string source =
      "#pragma udata access acs\n"
      "near unsigned char v0, v1, flag;\n"
      "#pragma udata bank2 = 0x200\n"
      "unsigned char b2, c2;\n"
      "#pragma udata bank3 = 0x300\n"
      "unsigned char b3;\n"
      "#pragma udata\n"
      "unsigned char r1, r2, t1, t2, w1, w2, w3, j1, j2;\n"
      "#pragma code farpart\n"
      "unsigned char far_add(unsigned char v) { return v + 1; }\n"
      "#pragma code\n"
      "unsigned char near_add(unsigned char v) { return v + 2; }\n";
  std::vector<sim::Expected> expected;
  for (int i = 0; i < 2; ++i) {
    const std::string v = "v" + std::to_string(i);
    source += "void body" + std::to_string(i) + "(void) {\n  if (flag) {\n";
    for (int k = 0; k < bodies[i]; ++k) source += "    " + v + "++;\n";
    source += "  }\n}\n";
    expected.push_back({v, 1, bodies[i] % 256});  // taken once, skipped once
  }
  source +=
      "void tails(unsigned char x) {\n"
      "  if (x) { t1 = 1; r1 = 7; r2 = 8; } else { t2 = 2; r1 = 7; r2 = 8; }\n"
      "}\n"
      "void joins(unsigned char x) {\n"
      "  if (x) b2 = 1; else b3 = 3;\n"
      "  c2 = c2 + 5;\n"
      "  if (x) c2 = c2 + 1; else b2 = b2 + 10;\n"
      "  j1 = c2;\n"
      "}\n"
      "void main(void) {\n"
      "  flag = 1; body0(); body1();\n"
      "  flag = 0; body0(); body1();\n"
      "  w1 = far_add(4); w2 = near_add(w1); w3 = far_add(near_add(0));\n"
      "  tails(1); tails(0);\n"
      "  joins(1); j2 = j1; joins(0);\n"
      "}\n";
  const std::vector<sim::Expected> rest = {
      {"w1", 1, 5}, {"w2", 1, 7}, {"w3", 1, 3},  {"t1", 1, 1}, {"t2", 1, 2}, {"r1", 1, 7},
      {"r2", 1, 8}, {"j2", 1, 6}, {"j1", 1, 11}, {"b2", 1, 11}, {"b3", 1, 3}, {"c2", 1, 11},
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  return {"torture", source, expected};
}

class OptimizerSwitches : public ::testing::TestWithParam<const char*> {};

TEST_P(OptimizerSwitches, ProgramsLeaveTheValuesCGives) {
  sim::Harness::Options options;
  if (*GetParam()) options.compilerOptions = {GetParam()};
  e2e::runProgram({"optimizer", kPrograms, kValues}, options);
}

// Loops nothing enters: after a return, and on the side of a constant test
// never taken. Each of their blocks has the one before it as its only
// predecessor, which once kept straightening busy for ever.
TEST_P(OptimizerSwitches, LoopsNothingEntersAreLeftAlone) {
  const char source[] =
      "unsigned char r, k, c;\n"
      "long a[8];\n"
      "long l;\n"
      "signed char g(long v) { return v == 3; }\n"
      "signed char afterReturn(void) {\n"
      "  unsigned char i;\n"
      "  {\n"
      "    return 7;\n"
      "    i = 4;\n"
      "    while (i != 0) { if (g(a[r & 7])) break; i--; }\n"
      "  }\n"
      "  switch (r & 7) { }\n"
      "}\n"
      "void neverElse(void) {\n"
      "  if (1) { switch (c) { case 0: l = 1; break; case 1: l = 2; default: l = 3; } }\n"
      "  else { while (a[0] && k++ < 3) { l <<= 1; } }\n"
      "}\n"
      "void main(void) { r = afterReturn(); c = 1; neverElse(); }\n";
  sim::Harness::Options options;
  if (*GetParam()) options.compilerOptions = {GetParam()};
  e2e::runProgram({"unentered", source, {{"r", 1, 7}, {"l", 4, 3}, {"k", 1, 0}}}, options);
}

// Procedural abstraction reads elements it has freed when it meets runs of
// a hundred equal instructions, and takes minutes over two thousand: the
// torture set runs with every other switch, but without it.
TEST_P(OptimizerSwitches, TheTortureSetLeavesTheValuesCGives) {
  for (const Bodies* bodies : {&kShortBodies, &kLongBodies}) {
    sim::Harness::Options options;
    options.compilerOptions = {"-Opa-"};
    if (*GetParam()) options.compilerOptions.push_back(GetParam());
    e2e::runProgram(torture(*bodies), options);
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, OptimizerSwitches,
                         ::testing::Values("", "-O-", "-Od-", "-Op-", "-Or-", "-Ob-", "-On-", "-Ow-", "-Os-", "-Ot-",
                                           "-Ou-", "-Opa-"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = *info.param ? info.param + 1 : "defaults";
                           for (char& ch : name)
                             if (ch == '-') ch = 'X';
                           return name;
                         });

}  // namespace
