// switch statements in C programs run on the simulator: on signed and
// unsigned char, int, short long and long; with no case, one case and
// several, dense and sparse, negative values and the bytes 0x00 and 0xFF;
// with and without default; on a value in W, in the frame, in the access
// bank, in another bank, behind a pointer and in program memory; each
// called with every case's value and with values that hit none.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"

namespace {

struct Type {
  const char* name;
  int bytes;
  bool isSigned;
};
const Type kTypes[] = {{"signed char", 1, true}, {"unsigned char", 1, false}, {"int", 2, true},
                       {"unsigned int", 2, false}, {"short long", 3, true}, {"long", 4, true}};

// The value at the type's width, as the program's literal would give it.
int64_t atWidth(const Type& t, int64_t v) {
  const int bits = 8 * t.bytes;
  const uint64_t m = bits == 64 ? ~0ull : (1ull << bits) - 1;
  uint64_t u = static_cast<uint64_t>(v) & m;
  if (t.isSigned && (u >> (bits - 1))) return static_cast<int64_t>(u) - (1ll << bits);
  return static_cast<int64_t>(u);
}

std::string literal(const Type& t, int64_t v) {
  const int64_t x = atWidth(t, v);
  if (x < 0) return "(" + std::string(t.name) + ")(" + std::to_string(x) + (t.bytes == 4 ? "L" : "") + ")";
  return std::to_string(x) + (t.bytes >= 3 ? "UL" : "") ;
}

// Where the switch reads its value.
enum class At { Frame, Near, Banked, Pointer, W, Rom, Product };
const char* name(At at) {
  switch (at) {
    case At::Frame: return "frame";
    case At::Near: return "near";
    case At::Banked: return "banked";
    case At::Pointer: return "pointer";
    case At::W: return "w";
    case At::Product: return "product";
    default: return "rom";
  }
}

class Program {
 public:
  // A function switching on its argument where `at` puts it, over the case
  // values; each case returns its position plus 1, default 0x7F, and
  // without default the function returns 0x55 after the switch. Called
  // with each value of `calls`.
  void function(const Type& t, At at, const std::vector<int64_t>& cases, bool withDefault,
                const std::vector<int64_t>& calls) {
    const std::string f = "f" + std::to_string(functions_++);
    const std::string tn = t.name;
    std::string value;
    std::string setup;
    switch (at) {
      case At::Frame: value = "x"; break;
      case At::Near: globalsNear_ += tn + " " + f + "n;\n"; setup = f + "n = x; "; value = f + "n"; break;
      case At::Banked: globals_ += tn + " " + f + "b;\n"; setup = f + "b = x; "; value = f + "b"; break;
      case At::Pointer:
        globals_ += tn + " " + f + "b; " + tn + " *" + f + "p;\n";
        setup = f + "b = x; " + f + "p = &" + f + "b; ";
        value = "*" + f + "p";
        break;
      case At::W: value = "id(x)"; break;
      case At::Product: globals_ += tn + " " + f + "one;\n"; setup = f + "one = 1; "; value = "x * " + f + "one"; break;
      case At::Rom: {
        // The calls' values in a table in program memory, the argument
        // their index.
        std::string table = "rom " + tn + " " + f + "t[] = {";
        for (int64_t c : calls) table += literal(t, c) + ", ";
        functions += table + "0};\n";
        value = f + "t[i]";
        break;
      }
    }
    const std::string parameter = at == At::Rom ? "unsigned char i" : tn + " x";
    std::string body = "unsigned char " + f + "(" + parameter + ") {\n  " + setup + "switch (" + value + ") {\n";
    for (size_t i = 0; i < cases.size(); ++i)
      body += "  case " + literal(t, cases[i]) + ": return " + std::to_string(i + 1) + ";\n";
    if (withDefault) body += "  default: return 0x7F;\n";
    body += "  }\n  return 0x55;\n}\n";
    functions += body;
    for (size_t k = 0; k < calls.size(); ++k) {
      const int64_t c = calls[k];
      const std::string r = "r" + std::to_string(results_++);
      results += "unsigned char " + r + ";\n";
      main += "  " + r + " = " + f + "(" + (at == At::Rom ? std::to_string(k) : literal(t, c)) + ");\n";
      int want = withDefault ? 0x7F : 0x55;
      for (size_t i = 0; i < cases.size(); ++i)
        if (atWidth(t, cases[i]) == atWidth(t, c)) {
          want = static_cast<int>(i + 1);
          break;
        }
      rows.push_back({r, 1, want});
    }
  }

  std::string source() const {
    return "#pragma udata access acs\n" + globalsNear_ + "#pragma udata\n#pragma udata sw_b\n" + globals_ +
           "#pragma udata\n#pragma udata sw_r\n" + results + "#pragma udata\n"
           "unsigned char id(unsigned char x) { return x; }\n" +
           functions + "void main(void) {\n" + main + "}\n";
  }

  std::string functions, results, main;
  std::vector<sim::Expected> rows;

 private:
  std::string globals_, globalsNear_;
  int functions_ = 0, results_ = 0;
};

TEST(SwitchPrograms, EveryWidthCaseSetAndPlace) {
  const std::vector<int64_t> none = {}, one = {0x12}, dense = {1, 2, 3, 4}, sparse = {0, -1, 0x80, 0x7F, -2, 0x40};
  const std::vector<int64_t> misses = {5, -3, 0x100, 0x10000, 0x1000000};
  for (const Type& t : kTypes) {
    for (At at : {At::Frame, At::Near, At::Banked, At::Pointer, At::W, At::Rom, At::Product}) {
      if (at == At::W && t.bytes != 1) continue;
      if (at == At::Product && t.bytes != 2) continue;
      Program prog;
      for (const auto* cases : {&none, &one, &dense, &sparse}) {
        for (bool withDefault : {true, false}) {
          std::vector<int64_t> calls = *cases;
          calls.insert(calls.end(), misses.begin(), misses.end());
          prog.function(t, at, *cases, withDefault, calls);
        }
      }
      SCOPED_TRACE(std::string(t.name) + " " + name(at));
      cprogram::run(cprogram::kSingleBank, prog.source(), prog.rows);
    }
  }
}

// A case whose label lies farther than a conditional branch reaches: the
// dispatch still gets there.
TEST(SwitchPrograms, ACaseFartherThanAShortBranchReaches) {
  std::string body;
  for (int i = 0; i < 150; ++i) body += "    s ^= " + std::to_string(i + 1) + "; s += t;\n";
  const std::string source =
      "unsigned char s, t, r1, r2, r3;\n"
      "unsigned char f(int x) {\n"
      "  switch (x) {\n"
      "  case 1:\n" + body + "    return s;\n"
      "  case 2: return 0x22;\n"
      "  case 0x300: return 0x33;\n"
      "  }\n"
      "  return 0x44;\n"
      "}\n"
      "unsigned char g(unsigned char x) {\n"
      "  switch (x) {\n"
      "  case 7: return 0x77;\n"
      "  case 1:\n" + body + "    return s;\n"
      "  case 9: return 0x99;\n"
      "  }\n"
      "  return 0x44;\n"
      "}\n"
      "void main(void) { r1 = f(0x300); r2 = g(9); r3 = f(2); }\n";
  cprogram::run(cprogram::kSingleBank, source, {{"r1", 1, 0x33}, {"r2", 1, 0x99}, {"r3", 1, 0x22}});
}

}  // namespace
