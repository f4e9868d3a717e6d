// Conditions from C: if, goto and loops; byte compares of every relation
// over every pair of a table of values with the left operand in every place
// the rules tell apart and the right one in W or a constant on either side;
// !, && and || with assignments in their right operands; OR chains; tests of
// 16-, 24- and 32-bit values, masked tests; float compares and tests; ?: of
// every width under every kind of condition. Expected values are C's at
// the target's widths (char 8, int 16, short long 24, long 32 bits),
// computed here with the host's fixed-width arithmetic or worked out by
// hand.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/compiler/e2e/program.h"

namespace {

std::string literal(int64_t v) { return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v); }

// Hexadecimal, so that a 16-bit constant past 0x7FFF is an unsigned int and
// not a long.
std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// Near statics live in a section of the access bank.
const char kAccess[] = "#pragma udata access near_vars\n";
const char kBanked[] = "#pragma udata\n";

TEST(ConditionPrograms, IfGotoAndLoopsFollowTheirConditions) {
  // The loops run on a state byte that the branches of an if chain step.
  e2e::runProgram({"control flow",
                   "unsigned char s, n1, n2, n3, skipped, after, back, d1, d2, f1, f2;\n"
                   "void main(void) {\n"
                   "  s = 0; n1 = 0; n2 = 0; n3 = 0;\n"
                   "  while (s != 3) {\n"
                   "    if (s == 0) { s = 1; n1 = 1; }\n"
                   "    else if (s == 1) { s = 2; n2 = 2; }\n"
                   "    else { s = 3; n3 = 3; }\n"
                   "  }\n"
                   "  skipped = 9;\n"
                   "  goto over;\n"
                   "  skipped = 1;\n"
                   "over:\n"
                   "  after = 4;\n"
                   "  back = 0;\n"
                   "again:\n"
                   "  if (back == 0) { back = 5; goto again; }\n"
                   "  s = 0; d1 = 0; d2 = 0;\n"
                   "  do { if (s == 0) { d1 = 6; s = 1; } else { d2 = 7; s = 2; } } while (s != 2);\n"
                   "  f1 = 0; f2 = 0;\n"
                   "  for (s = 0; s != 9; s = 9) { if (f1) f2 = 8; else f1 = 8; }\n"
                   "}\n",
                   {{"s", 1, 9},
                    {"n1", 1, 1},
                    {"n2", 1, 2},
                    {"n3", 1, 3},
                    {"skipped", 1, 9},
                    {"after", 1, 4},
                    {"back", 1, 5},
                    {"d1", 1, 6},
                    {"d2", 1, 7},
                    {"f1", 1, 8},
                    {"f2", 1, 0}}});
}

struct Relation {
  const char* name;  // in variable names
  const char* op;
  std::function<bool(int, int)> holds;
};

const Relation kRelations[] = {
    {"lt", "<", [](int a, int b) { return a < b; }},  {"gt", ">", [](int a, int b) { return a > b; }},
    {"le", "<=", [](int a, int b) { return a <= b; }}, {"ge", ">=", [](int a, int b) { return a >= b; }},
    {"eq", "==", [](int a, int b) { return a == b; }}, {"ne", "!=", [](int a, int b) { return a != b; }},
};

struct Signedness {
  const char* name;
  const char* type;
  std::vector<int> values;
};

const Signedness kSigned{"signed", "signed char", {-128, -1, 0, 1, 127}};
const Signedness kUnsigned{"unsigned", "unsigned char", {0, 1, 127, 128, 255}};

// Where the left operand of a byte compare lies, or which side holds a
// constant.
enum class Left { Access, Banked, Frame0, Frame, ConstantRight, ConstantLeft };

// Every relation over every pair of values, one result byte each, in
// sections of a place and relation each, which the linker fits into the
// banks. A constant is cast to the operands' type: an int would make the
// compare one of 16 bits.
void compareBytes(const Signedness& s, Left at, const char* tag, std::string& globals, std::string& body,
                  std::vector<sim::Expected>& expected) {
  const char* x = at == Left::Access ? "xa" : at == Left::Banked ? "xb" : at == Left::Frame0 ? "f0" : "f2";
  auto constant = [&](int v) { return std::string("(") + s.type + ")" + literal(v); };
  auto result = [&](const Relation& r, size_t i, size_t j) {
    return std::string(tag) + "_" + r.name + std::to_string(i) + std::to_string(j);
  };
  for (const Relation& r : kRelations) {
    globals += std::string("#pragma udata results_") + tag + "_" + r.name + "\n";
    for (size_t i = 0; i < s.values.size(); ++i)
      for (size_t j = 0; j < s.values.size(); ++j) {
        globals += "unsigned char " + result(r, i, j) + ";\n";
        expected.push_back({result(r, i, j), 1, r.holds(s.values[i], s.values[j]) ? 1 : 0});
      }
  }
  for (size_t i = 0; i < s.values.size(); ++i)
    for (size_t j = 0; j < s.values.size(); ++j) {
      const std::string a = constant(s.values[i]), b = constant(s.values[j]);
      if (at == Left::ConstantRight)
        body += "  xb = " + a + ";\n";
      else if (at == Left::ConstantLeft)
        body += "  yb = " + b + ";\n";
      else
        body += std::string("  ") + x + " = " + a + "; yb = " + b + ";\n";
      for (const Relation& r : kRelations) {
        const std::string left = at == Left::ConstantRight ? "xb" : at == Left::ConstantLeft ? a : x;
        const std::string right = at == Left::ConstantRight ? b : "yb";
        body += "  " + result(r, i, j) + " = " + left + " " + r.op + " " + right + ";\n";
      }
    }
}

class ByteCompares : public ::testing::TestWithParam<const Signedness*> {};

TEST_P(ByteCompares, EveryRelationOfEveryPairFromEveryPlace) {
  const Signedness& s = *GetParam();
  const std::vector<std::vector<std::pair<Left, const char*>>> programs = {
      {{Left::Access, "ra"}, {Left::Banked, "rb"}, {Left::Frame0, "rf"}},
      {{Left::Frame, "rk"}, {Left::ConstantRight, "rc"}, {Left::ConstantLeft, "rl"}},
  };
  for (const auto& places : programs) {
    std::string globals = std::string(kAccess) + "near " + s.type + " xa;\n" + kBanked + s.type + " xb, yb;\n";
    // f0 lies at frame offset 0, f2 further on.
    std::string body = std::string("void main(void) {\n  ") + s.type + " f0, f1, f2;\n";
    std::vector<sim::Expected> expected;
    for (const auto& [at, tag] : places) compareBytes(s, at, tag, globals, body, expected);
    // Procedural abstraction would spend most of the compilation on these
    // hundreds of like statements; the smaller programs keep it.
    sim::Harness::Options options;
    options.compilerOptions = {"-Opa-"};
    e2e::runProgram({s.name, globals + body + "}\n", expected}, options);
  }
}

INSTANTIATE_TEST_SUITE_P(Signedness, ByteCompares, ::testing::Values(&kSigned, &kUnsigned),
                         [](const auto& info) { return std::string(info.param->name); });

// x == 1 by one DECF wherever x lies, on either side, and the
// subtracting compare for any other constant; x < 0 by the sign bit, read
// as a flag of either kind.
TEST(ConditionPrograms, EqualityWithOneAndSignTestsEverywhere) {
  const int values[] = {-128, -1, 0, 1, 2, 127};
  const char* places[] = {"xa", "xb", "f0", "f2", "*p"};
  std::string globals = std::string(kAccess) + "near signed char xa;\n" + kBanked + "signed char xb, *p;\n";
  std::string body = "void main(void) {\n  signed char f0, f1, f2;\n  p = &xb;\n";
  std::vector<sim::Expected> expected;
  for (size_t i = 0; i < std::size(values); ++i) {
    const int v = values[i];
    globals += "#pragma udata results" + std::to_string(i) + "\n";
    body += "  xa = " + literal(v) + "; xb = " + literal(v) + "; f0 = " + literal(v) + "; f2 = " + literal(v) + ";\n";
    for (size_t k = 0; k < std::size(places); ++k) {
      const std::string x = places[k];
      const std::string id = std::to_string(i) + std::to_string(k);
      const struct {
        std::string name, expression;
        bool holds;
      } rows[] = {
          {"one_r" + id, x + " == 1", v == 1},
          {"one_l" + id, "1 == " + x, v == 1},
          {"two" + id, x + " == 2", v == 2},
          {"neg" + id, x + " < 0", v < 0},
          {"nonneg" + id, x + " >= 0", v >= 0},
      };
      for (const auto& row : rows) {
        globals += "unsigned char " + row.name + ";\n";
        body += "  " + row.name + " = " + row.expression + ";\n";
        expected.push_back({row.name, 1, row.holds ? 1 : 0});
      }
      // As a jump: the flag taken straight by the branch.
      globals += "unsigned char jump" + id + ";\n";
      body += "  jump" + id + " = 3;\n  if (" + x + " < 0) jump" + id + " = 4;\n";
      expected.push_back({"jump" + id, 1, v < 0 ? 4 : 3});
    }
  }
  e2e::runProgram({"== 1 and < 0", globals + "#pragma udata\n" + body + "}\n", expected});
}

// The truth of a byte compare stored into 1 to 4 bytes in the access bank
// and in another bank.
TEST(ConditionPrograms, TruthValuesFillEveryWidthOfDestination) {
  const struct {
    const char* type;
    int bytes;
  } widths[] = {{"unsigned char", 1}, {"int", 2}, {"short long", 3}, {"long", 4}};
  std::string globals = std::string(kAccess) + "near unsigned char u;\n";
  std::string banked = kBanked + std::string("unsigned char v;\n");
  std::string body = "void main(void) {\n";
  std::vector<sim::Expected> expected;
  // u < v, u == v, u != v, and an && of two of them, for u < v and u > v.
  const struct {
    const char* name;
    const char* expression;
    bool holds[2];
  } conditions[] = {
      {"lt", "u < v", {true, false}},
      {"eq", "u == v", {false, false}},
      {"ne", "u != v", {true, true}},
      {"and", "u < v && v != 0", {true, false}},
  };
  for (int run = 0; run < 2; ++run) {
    body += run == 0 ? "  u = 3; v = 200;\n" : "  u = 200; v = 3;\n";
    for (const auto& w : widths)
      for (const auto& c : conditions)
        for (bool near : {true, false}) {
          const std::string name = std::string(near ? "n" : "f") + std::to_string(w.bytes) + c.name + std::to_string(run);
          (near ? globals : banked) += std::string(near ? "near " : "") + w.type + " " + name + ";\n";
          body += "  " + name + " = " + c.expression + ";\n";
          expected.push_back({name, w.bytes, c.holds[run] ? 1 : 0});
        }
  }
  e2e::runProgram({"truth values", globals + banked + body + "}\n", expected, {}, {}, 0xA5});
}

// !, && and || over every combination of two operands, 0 or not; the
// right operand assigns, so what it leaves shows whether it ran.
TEST(ConditionPrograms, LogicalOperatorsShortCircuit) {
  std::string globals = "unsigned char a, b, c;\n";
  std::string body = "void main(void) {\n";
  std::vector<sim::Expected> expected;
  const int operands[] = {0, 5};
  for (int x : operands)
    for (int y : operands) {
      const std::string id = std::to_string(x) + std::to_string(y);
      body += "  a = " + std::to_string(x) + "; b = " + std::to_string(y) + ";\n";
      // s_* start at 0x55 and get b (0 or 5) when the right operand runs.
      const struct {
        const char* name;
        const char* expression;
        bool holds, rightRuns;
      } rows[] = {
          {"and", "a && (s = b)", x && y, x != 0},
          {"or", "a || (s = b)", x || y, x == 0},
          {"nand", "!(a && (s = b))", !(x && y), x != 0},
          {"nor", "!a || !(s = b)", !x || !y, x != 0},
          {"andor", "(a && (s = b)) || !a", (x && y) || !x, x != 0},
      };
      for (const auto& row : rows) {
        const std::string r = std::string("r") + row.name + id, s = std::string("s") + row.name + id;
        globals += "unsigned char " + r + ", " + s + ";\n";
        std::string e = row.expression;
        e.replace(e.find("s ="), 1, s);
        body += "  " + s + " = 0x55; " + r + " = " + e + ";\n";
        expected.push_back({r, 1, row.holds ? 1 : 0});
        expected.push_back({s, 1, row.rightRuns ? y : 0x55});
      }
      // In a jump: the else branch, and the right operand's assignment.
      const std::string j = "j" + id, t = "t" + id;
      globals += "unsigned char " + j + ", " + t + ";\n";
      body += "  " + t + " = 0x55;\n  if (!a || (" + t + " = b)) " + j + " = 1; else " + j + " = 2;\n";
      expected.push_back({j, 1, (!x || y) ? 1 : 2});
      expected.push_back({t, 1, x ? y : 0x55});
    }
  // Three operands: the middle one decides when the first fails.
  globals += "unsigned char k0, k1, k2;\n";
  body += "  a = 0; b = 1; c = 0;\n  k0 = a || b && c;\n  k1 = (a || b) && !c;\n  k2 = !(a || b || c);\n";
  expected.insert(expected.end(), {{"k0", 1, 0}, {"k1", 1, 1}, {"k2", 1, 0}});
  e2e::runProgram({"&&, || and !", globals + body + "}\n", expected});
}

// || chains of bytes in another bank, ORed in W when none is volatile, in
// jumping code when one is; each combination of zero and non-zero.
TEST(ConditionPrograms, OrChainsOfBankedBytes) {
  std::string globals = "unsigned char a, b, c;\nvolatile unsigned char vb;\n";
  std::string body = "void main(void) {\n";
  std::vector<sim::Expected> expected;
  for (int bits = 0; bits < 8; ++bits) {
    const int x = bits & 1 ? 0x40 : 0, y = bits & 2 ? 0x02 : 0, z = bits & 4 ? 0x80 : 0;
    const std::string id = std::to_string(bits);
    body += "  a = " + std::to_string(x) + "; b = " + std::to_string(y) + "; vb = " + std::to_string(y) +
            "; c = " + std::to_string(z) + ";\n";
    globals += "unsigned char o" + id + ", v" + id + ", n" + id + ";\n";
    body += "  if (a || b || c) o" + id + " = 1; else o" + id + " = 2;\n";
    body += "  if (a || vb || c) v" + id + " = 1; else v" + id + " = 2;\n";
    body += "  n" + id + " = !(a || b || c);\n";
    const bool any = x || y || z;
    expected.push_back({"o" + id, 1, any ? 1 : 2});
    expected.push_back({"v" + id, 1, any ? 1 : 2});
    expected.push_back({"n" + id, 1, any ? 0 : 1});
  }
  e2e::runProgram({"|| chains", globals + body + "}\n", expected});
}

// Tests of 16-, 24- and 32-bit values wherever they lie: the access bank,
// another bank, behind a pointer in data memory (FSR0) and in program
// memory (TBLPTR), the frame at offset 0 and further on, and the math
// library's argument registers (a float converted to an integer). Every
// value is 0 but for one byte, so a test that skips a byte misses it.
TEST(ConditionPrograms, TestsOfWideValuesWhereverTheyLie) {
  const struct {
    const char* name;
    const char* type;
    int bytes;
  } widths[] = {{"i", "int", 2}, {"s", "short long", 3}, {"l", "long", 4}};
  std::string globals;
  std::string body;
  std::vector<sim::Expected> expected;
  for (const auto& w : widths) {
    const std::string t = w.type, n = w.name;
    globals += std::string(kAccess) + "near " + t + " " + n + "a;\n" + kBanked + t + " " + n + "b, *" + n + "p;\n";
    globals += "rom " + t + " " + n + "rom[" + std::to_string(w.bytes + 1) + "] = {0";
    for (int k = 0; k < w.bytes; ++k) globals += ", " + std::to_string(1L << (8 * k));
    globals += "};\nrom " + t + " *" + n + "q;\n";
    body += "  " + n + "p = &" + n + "b;\n";
    // Value v is 0 (v = 0) or has only byte v-1 set.
    for (int v = 0; v <= w.bytes; ++v) {
      const std::string value = v == 0 ? "0" : std::to_string(0x81L << (8 * (v - 1)));
      const std::string id = n + std::to_string(v);
      body += "  " + n + "a = " + value + "; " + n + "b = " + value + "; " + n + "f0 = " + value + "; " + n +
              "f2 = " + value + "; " + n + "q = &" + n + "rom[" + std::to_string(v) + "];\n";
      const struct {
        const char* place;
        std::string operand;
      } places[] = {{"a", n + "a"}, {"b", n + "b"}, {"p", "*" + n + "p"}, {"q", "*" + n + "q"},
                    {"f0", n + "f0"}, {"f2", n + "f2"}};
      globals += "#pragma udata tests_" + id + "\n";
      for (const auto& place : places) {
        const std::string r = "t" + id + place.place;
        globals += "unsigned char " + r + ";\n";
        body += "  if (" + place.operand + ") " + r + " = 1; else " + r + " = 2;\n";
        expected.push_back({r, 1, v ? 1 : 2});
      }
    }
  }
  // In the A argument registers: a float converted to 24 and 32 bits.
  globals += "#pragma udata\nfloat f;\nunsigned char c0, c1, c2, c3;\n";
  body += "  f = 0.5; if ((short long)f) c0 = 1; else c0 = 2;\n  if ((long)f) c1 = 1; else c1 = 2;\n";
  body += "  f = -70000.0; if ((short long)f) c2 = 1; else c2 = 2;\n  if ((long)f) c3 = 1; else c3 = 2;\n";
  expected.insert(expected.end(), {{"c0", 1, 2}, {"c1", 1, 2}, {"c2", 1, 1}, {"c3", 1, 1}});
  std::string locals = "void main(void) {\n";
  for (const auto& w : widths) {
    // The first local of each width group is not at offset 0 but the
    // first of all is: the int's f0 lies at 0.
    locals += std::string("  ") + w.type + " " + w.name + "f0, " + w.name + "f1, " + w.name + "f2;\n";
  }
  e2e::runProgram({"wide tests", globals + "#pragma udata\n" + locals + body + "}\n", expected});
}

// A 16-bit value ANDed with a mask of one non-zero byte, on either side,
// tests that byte only.
TEST(ConditionPrograms, MaskedTestsOfSixteenBitValues) {
  const unsigned masks[] = {0x00F0, 0xF000, 0x00FF, 0xFF00};
  const unsigned values[] = {0x0000, 0x0010, 0x1000, 0x0F00, 0xF00F};
  std::string globals = std::string(kAccess) + "near unsigned int xa;\n" + kBanked +
                        "unsigned int xb;\nrom unsigned int xrom[5] = {0x0000, 0x0010, 0x1000, 0x0F00, 0xF00F};\n"
                        "rom unsigned int *q;\nfloat f;\n";
  std::string body = "void main(void) {\n  unsigned int x0, x1, x2;\n";
  std::vector<sim::Expected> expected;
  const char* places[] = {"xa", "xb", "x0", "x2", "*q"};
  for (size_t v = 0; v < std::size(values); ++v) {
    const std::string value = hex(values[v]);
    body += "  xa = " + value + "; xb = " + value + "; x0 = " + value + "; x2 = " + value + "; q = &xrom[" +
            std::to_string(v) + "];\n";
    globals += "#pragma udata masks" + std::to_string(v) + "\n";
    for (size_t k = 0; k < std::size(places); ++k)
      for (size_t m = 0; m < std::size(masks); ++m) {
        const std::string id = std::to_string(v) + std::to_string(k) + std::to_string(m);
        const std::string mask = hex(masks[m]);
        const bool holds = (values[v] & masks[m]) != 0;
        globals += "unsigned char mr" + id + ", ml" + id + ";\n";
        body += std::string("  if (") + places[k] + " & " + mask + ") mr" + id + " = 1; else mr" + id + " = 2;\n";
        body += "  ml" + id + " = !(" + mask + " & " + places[k] + ");\n";
        expected.push_back({"mr" + id, 1, holds ? 1 : 2});
        expected.push_back({"ml" + id, 1, holds ? 0 : 1});
      }
  }
  // A 16-bit library result (a float converted to int) ANDed in place.
  globals += "#pragma udata\nunsigned char s0, s1;\n";
  body += "  f = 256.0;\n  if ((unsigned int)f & 0xFF00) s0 = 1; else s0 = 2;\n"
          "  if ((unsigned int)f & 0x00FF) s1 = 1; else s1 = 2;\n";
  expected.insert(expected.end(), {{"s0", 1, 1}, {"s1", 1, 2}});
  sim::Harness::Options options;
  options.compilerOptions = {"-Opa-"};
  e2e::runProgram({"masked tests", globals + "#pragma udata\n" + body + "}\n", expected}, options);
}

// Float compares of every pair of a table of values, and tests of each:
// through the math library's compare routines.
TEST(ConditionPrograms, FloatComparesAndTests) {
  const struct {
    const char* text;
    float value;
  } values[] = {{"0.0", 0.0f}, {"0.5", 0.5f}, {"-1.0", -1.0f}, {"1e10", 1e10f}};
  const struct {
    const char* name;
    const char* op;
    std::function<bool(float, float)> holds;
  } relations[] = {
      {"lt", "<", [](float a, float b) { return a < b; }},   {"gt", ">", [](float a, float b) { return a > b; }},
      {"eq", "==", [](float a, float b) { return a == b; }}, {"ne", "!=", [](float a, float b) { return a != b; }},
      {"le", "<=", [](float a, float b) { return a <= b; }},
  };
  std::string globals = "float f, g;\n";
  std::string body = "void main(void) {\n  float h;\n  int i;\n";
  std::vector<sim::Expected> expected;
  for (size_t i = 0; i < std::size(values); ++i) {
    globals += "#pragma udata floats" + std::to_string(i) + "\n";
    for (size_t j = 0; j < std::size(values); ++j) {
      body += std::string("  f = ") + values[i].text + "; g = " + values[j].text + ";\n";
      for (const auto& r : relations) {
        const std::string name = std::string(r.name) + std::to_string(i) + std::to_string(j);
        globals += "unsigned char " + name + ";\n";
        body += "  " + name + " = f " + r.op + " g;\n";
        expected.push_back({name, 1, r.holds(values[i].value, values[j].value) ? 1 : 0});
      }
    }
    // The test of a variable, of a local (through a temporary) and of a
    // computed value already in the A argument.
    const std::string id = std::to_string(i);
    globals += "unsigned char tf" + id + ", th" + id + ";\n";
    body += std::string("  h = ") + values[i].text + ";\n";
    body += "  if (f) tf" + id + " = 1; else tf" + id + " = 2;\n";
    body += "  if (h) th" + id + " = 1; else th" + id + " = 2;\n";
    expected.push_back({"tf" + id, 1, values[i].value != 0.0f ? 1 : 2});
    expected.push_back({"th" + id, 1, values[i].value != 0.0f ? 1 : 2});
  }
  globals += "#pragma udata\nunsigned char ti0, ti1;\n";
  body += "  i = 0; ti0 = !(float)i;\n  i = -3; ti1 = !(float)i;\n";
  expected.insert(expected.end(), {{"ti0", 1, 1}, {"ti1", 1, 0}});
  e2e::runProgram({"float compares", globals + "#pragma udata\n" + body + "}\n", expected});
}

// c ? a : b under every kind of condition (C set, C clear, Z set, Z clear,
// and jumping code turned into a value), both ways, of every width: a byte
// through W and into a variable in another bank, integers of 2, 3 and 4
// bytes and a structure into the access bank and into another bank, the
// structure also into a local; and ?: of type void.
TEST(ConditionPrograms, ConditionalValuesOfEveryWidth) {
  const char* kinds = "struct S { unsigned char a; unsigned int b; unsigned short long c; };\n";
  const struct {
    const char* name;
    const char* condition;
  } conditions[] = {
      {"c", "sc < 0"},  // the sign bit into C
      {"nc", "ua < ub"},
      {"z", "ua == ub"},
      {"nz", "ua"},
      {"j", "ua && ub"},
  };
  // The operands of each outcome: sc, ua, ub, and whether the condition holds.
  const struct {
    int sc, ua, ub;
    bool holds[5];
  } outcomes[] = {
      {-5, 3, 3, {true, false, true, true, true}},
      {5, 0, 7, {false, true, false, false, false}},
  };
  const struct {
    const char* name;
    const char* type;
    int bytes;
  } widths[] = {{"b", "unsigned char", 1},
                {"i", "unsigned int", 2},
                {"s", "unsigned short long", 3},
                {"l", "unsigned long", 4},
                {"x", "struct S", 6}};
  std::string globals = std::string(kinds) + "signed char sc;\nunsigned char ua, ub;\n";
  std::string access = kAccess;
  std::string body = "void main(void) {\n  struct S local;\n";
  std::vector<sim::Expected> expected;
  // The arms' values: bytes that differ by width, arm and byte.
  auto armValue = [](int w, int arm, int bytes) {
    int64_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = v << 8 | (0x11 * (w + 1) + 0x40 * arm + k);
    return v;
  };
  for (size_t w = 0; w < std::size(widths); ++w) {
    const auto& width = widths[w];
    const std::string t = width.type;
    const std::string n = width.name;
    access += "near " + t + " near_" + n + ";\n";
    // The arms are initialised statics.
    for (int arm = 0; arm < 2; ++arm) {
      const int64_t v = armValue(static_cast<int>(w), arm, width.bytes);
      globals += t + " " + n + std::to_string(arm + 1) + " = ";
      if (width.bytes == 6)
        globals += "{" + hex(v & 0xFF) + ", " + hex(v >> 8 & 0xFFFF) + ", " + hex(v >> 24 & 0xFFFFFF) + "};\n";
      else
        globals += hex(static_cast<uint32_t>(v)) + ";\n";
    }
  }
  for (size_t o = 0; o < std::size(outcomes); ++o) {
    const auto& out = outcomes[o];
    body += "  sc = " + literal(out.sc) + "; ua = " + std::to_string(out.ua) + "; ub = " + std::to_string(out.ub) + ";\n";
    globals += "#pragma udata choices" + std::to_string(o) + "\n";
    for (size_t c = 0; c < std::size(conditions); ++c) {
      const bool holds = out.holds[c];
      for (size_t w = 0; w < std::size(widths); ++w) {
        const auto& width = widths[w];
        const std::string n = width.name;
        const std::string id = std::string(conditions[c].name) + n + std::to_string(o);
        const std::string choice = std::string("(") + conditions[c].condition + ") ? " + n + "1 : " + n + "2";
        const int64_t want = armValue(static_cast<int>(w), holds ? 0 : 1, width.bytes);
        // Into another bank, and into the access bank, copied out from there.
        globals += std::string(width.type) + " rb" + id + ", ra" + id + ";\n";
        body += "  rb" + id + " = " + choice + ";\n  near_" + n + " = " + choice + ";\n  ra" + id + " = near_" + n +
                ";\n";
        expected.push_back({"rb" + id, width.bytes, want});
        expected.push_back({"ra" + id, width.bytes, want});
        if (width.bytes == 6) {
          globals += "struct S rl" + id + ";\n";
          body += "  local = " + choice + ";\n  rl" + id + " = local;\n";
          expected.push_back({"rl" + id, 6, want});
        }
      }
      // Of type void: the arms' assignments.
      const std::string id = std::string(conditions[c].name) + std::to_string(o);
      globals += "unsigned char v1" + id + ", v2" + id + ";\n";
      body += "  v1" + id + " = 0; v2" + id + " = 0;\n  (" + conditions[c].condition + ") ? (void)(v1" + id +
              " = 1) : (void)(v2" + id + " = 2);\n";
      expected.push_back({"v1" + id, 1, holds ? 1 : 0});
      expected.push_back({"v2" + id, 1, holds ? 0 : 2});
    }
  }
  e2e::runProgram({"conditional values", globals + "#pragma udata\n" + access + "#pragma udata\n" + body + "}\n",
                   expected});
}

}  // namespace
