// Assignments from C between every place the selector tells apart, at every
// width: a static in the access bank and in another bank, the frame slot at
// offset 0 and one further on, a static reached through a pointer variable
// (FSR0), program memory reached by a near and by a far address, and
// constants (the general case and the ones with rules of their own). Each
// pair gets a value of its own; what a data destination holds is copied out
// to a static that the test reads, what a program-memory destination gets is
// seen in the table writes.
#include <cstring>
#include <string>
#include <vector>

#include "tests/compiler/e2e/program.h"

namespace {

using e2e::hex;

enum class Place { Access, Banked, Frame0, Frame, Fsr0, Rom, FarRom, Constant, Zero, Ones, LowOnes, HighOnes };

const struct {
  Place place;
  const char* name;
  bool destination;
} kPlaces[] = {
    {Place::Access, "access", true},  {Place::Banked, "banked", true},     {Place::Frame0, "frame0", true},
    {Place::Frame, "frame", true},    {Place::Fsr0, "fsr0", true},         {Place::Rom, "rom", true},
    {Place::FarRom, "farrom", true},  {Place::Constant, "constant", false}, {Place::Zero, "zero", false},
    {Place::Ones, "ones", false},     {Place::LowOnes, "lowones", false},   {Place::HighOnes, "highones", false},
};

bool inProgramMemory(Place p) { return p == Place::Rom || p == Place::FarRom; }
bool constant(Place p) { return p >= Place::Constant; }

enum class Kind { Integer, Float, Structure };

struct Width {
  const char* what;
  const char* type;
  int bytes;
  Kind kind;
};

const Width kWidths[] = {
    {"byte", "unsigned char", 1, Kind::Integer},
    {"16 bits", "unsigned int", 2, Kind::Integer},
    {"24 bits", "unsigned short long", 3, Kind::Integer},
    {"32 bits", "unsigned long", 4, Kind::Integer},
    {"float", "float", 4, Kind::Float},
    {"structure", "struct S", 6, Kind::Structure},
};

// The float's bytes as the target keeps them: the IEEE single's exponent in
// the top byte, its sign in bit 23, the mantissa below unchanged.
int64_t targetFloat(float f) {
  uint32_t ieee = 0;
  std::memcpy(&ieee, &f, sizeof ieee);
  const uint32_t sign = ieee >> 31, exponent = ieee >> 23 & 0xFF, mantissa = ieee & 0x7FFFFF;
  return static_cast<int64_t>(exponent << 24 | sign << 23 | mantissa);
}

// A value as C text and as the bytes the destination holds afterwards.
struct Value {
  std::string text;
  int64_t bytes;
};

// Pair i's value: for integers and structures bytes that are neither 0 nor
// 0xFF, different for every pair and every byte; for floats a number with a
// fraction, negative for odd pairs. The constants of their own: 0, all
// ones, and alternating 0xFF and 0 bytes from the low byte up or from 0.
Value valueOf(const Width& w, Place from, int i) {
  const int64_t all = (int64_t{1} << (8 * w.bytes)) - 1;
  switch (from) {
    case Place::Zero: return {"0", 0};
    case Place::Ones: return {hex(all), all};
    case Place::LowOnes: return {hex(0x00FF00FF & all), 0x00FF00FF & all};
    case Place::HighOnes: return {hex(0xFF00FF00 & all), 0xFF00FF00 & all};
    default: break;
  }
  if (w.kind == Kind::Float) {
    const float f = (i % 2 ? -1.0f : 1.0f) * (static_cast<float>(i) + 0.375f);
    return {std::to_string(f), targetFloat(f)};
  }
  int64_t v = 0;
  for (int k = w.bytes - 1; k >= 0; --k) v = v << 8 | ((i * 7 + k * 3) % 0xFD + 1);
  if (w.kind == Kind::Structure) return {e2e::structureInitialiser(v), v};
  return {hex(v), v};
}

// Which constants a width has: structures none, floats only the general
// case, bytes no mixed pattern.
bool hasConstant(const Width& w, Place p) {
  if (w.kind == Kind::Structure) return false;
  if (w.kind == Kind::Float) return p == Place::Constant;
  return w.bytes > 1 || (p != Place::LowOnes && p != Place::HighOnes);
}

// The variable of a place that a pair writes (dest) or reads. Each pair has
// program-memory variables of its own.
std::string variable(Place p, bool dest, int pair) {
  switch (p) {
    case Place::Access: return dest ? "a1" : "a2";
    case Place::Banked: return dest ? "b1" : "b2";
    case Place::Frame0: return "f0";
    case Place::Frame: return dest ? "f1" : "f2";
    case Place::Fsr0: return dest ? "*p1" : "*p2";
    case Place::Rom: return (dest ? "wrom" : "rom") + std::to_string(pair);
    case Place::FarRom: return (dest ? "wfar" : "far") + std::to_string(pair);
    default: return "";
  }
}

std::string romDeclaration(Place p, const Width& w, const std::string& name) {
  return std::string(p == Place::FarRom ? "far " : "") + "rom " + w.type + " " + name;
}

// One program per width with every pair (destination, source), in order.
e2e::Program matrix(const Width& w) {
  const std::string t = w.type;
  std::string statics = w.kind == Kind::Structure ? e2e::kStructure : "";
  statics += "#pragma udata access near_vars\nnear " + t + " a1, a2;\n#pragma udata\n";
  statics += t + " b1, b2, t1, t2;\n" + t + " *p1, *p2;\n";
  std::string body = "  " + t + " f0, f1, f2;\n  p1 = &t1;\n  p2 = &t2;\n";
  e2e::Program program{w.what, "", {}};
  int pair = 0;
  for (const auto& to : kPlaces) {
    if (!to.destination) continue;
    for (const auto& from : kPlaces) {
      if (to.place == Place::Frame0 && from.place == Place::Frame0) continue;
      if (constant(from.place) && !hasConstant(w, from.place)) continue;
      ++pair;
      const Value v = valueOf(w, from.place, pair);
      const std::string dest = variable(to.place, true, pair);
      const std::string source = variable(from.place, false, pair);
      body += "  /* " + std::string(to.name) + " = " + from.name + " */\n";
      if (inProgramMemory(to.place)) statics += romDeclaration(to.place, w, dest) + ";\n";
      if (inProgramMemory(from.place)) {
        statics += romDeclaration(from.place, w, source) + " = " + v.text + ";\n";
        body += "  " + dest + " = " + source + ";\n";
      } else if (constant(from.place)) {
        body += "  " + dest + " = " + v.text + ";\n";
      } else if (w.kind == Kind::Structure) {
        const std::string init = "k" + std::to_string(pair);
        statics += t + " " + init + " = " + v.text + ";\n";
        body += "  " + source + " = " + init + ";\n  " + dest + " = " + source + ";\n";
      } else {
        body += "  " + source + " = " + v.text + ";\n  " + dest + " = " + source + ";\n";
      }
      if (inProgramMemory(to.place)) {
        program.written.push_back({dest, w.bytes, v.bytes});
      } else {
        const std::string result = std::string("r_") + to.name + "_" + from.name;
        statics += t + " " + result + ";\n";
        body += "  " + result + " = " + dest + ";\n";
        program.expected.push_back({result, w.bytes, v.bytes});
      }
    }
  }
  program.source = statics + "void main(void) {\n" + body + "}\n";
  return program;
}

class Assignment : public ::testing::TestWithParam<Width> {};

TEST_P(Assignment, EveryPlaceReceivesFromEveryPlace) { e2e::runProgram(matrix(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Widths, Assignment, ::testing::ValuesIn(kWidths), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) name += *c == ' ' ? '_' : *c;
  return name;
});

// Automatic and overlay arrays with partial initialisers: the elements not
// given are zero. The rest of an automatic array is one byte or longer, at
// frame offset 0 or further on; the overlay arrays lie in a section of the
// access bank in one run and of another bank in the other, whose frame runs
// over a bank boundary under -ls. RAM starts out filled with 0xA5.
TEST(PartialInitialisers, TheRestOfEveryAggregateIsZero) {
  const struct {
    const char* overlaySection;
    sim::Harness::Options options;
  } runs[] = {{"#pragma udata overlay access overlay_access\n", {}},
              {"#pragma udata overlay overlay_banked\n", e2e::largeStack()}};
  for (const auto& run : runs) {
    e2e::Program program{run.overlaySection,
                         "struct B2 { unsigned char b[2]; };\n"
                         "struct B5 { unsigned char b[5]; };\n"
                         "struct B6 { unsigned char b[6]; };\n"
                         "struct B8 { unsigned char b[8]; };\n"
                         "struct B6 rz;\n"
                         "struct B2 ry;\n"
                         "struct B8 rw;\n"
                         "struct B5 rv, rob;\n"
                         "struct B2 rod;\n" +
                             std::string(run.overlaySection) +
                             "void main(void) {\n"
                             "  unsigned char z[6] = {0x11};\n"
                             "  unsigned char y[2] = {0x22};\n"
                             "  int w[4] = {1, -2};\n"
                             "  unsigned char v[40] = {0x33, 0x44};\n"
                             "  overlay unsigned char ob[5] = {4, 5, 6};\n"
                             "  overlay unsigned char od[2] = {7};\n"
                             "  rz = *(struct B6 *)z;\n"
                             "  ry = *(struct B2 *)y;\n"
                             "  rw = *(struct B8 *)w;\n"
                             "  rv = *(struct B5 *)&v[35];\n"
                             "  rob = *(struct B5 *)ob;\n"
                             "  rod = *(struct B2 *)od;\n"
                             "}\n",
                         {{"rz", 6, 0x11},
                          {"ry", 2, 0x22},
                          // 1 and -2 as two 16-bit elements, then two zero elements.
                          {"rw", 8, 0xFFFE0001},
                          {"rv", 5, 0},
                          {"rob", 5, 0x060504},
                          {"rod", 2, 0x07}}};
    program.junk = 0xA5;
    e2e::runProgram(program, run.options);
  }
}

}  // namespace
