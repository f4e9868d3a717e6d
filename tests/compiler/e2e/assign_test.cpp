// Assignments from C between every place the selector tells apart, at every
// width: a static in the access bank and in another bank, the frame slot at
// offset 0 and one further on, a static reached through a pointer variable
// (FSR0), program memory reached by a near and by a far address, and
// constants. Each pair gets a value of its own; what the destination holds
// is copied out to a static that the test reads.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/compiler/e2e/program.h"

namespace {

// The places of one width. Each has two variables, one written and one read,
// except the frame slot at offset 0, which is one slot.
enum class Place { Access, Banked, Frame0, Frame, Fsr0, Rom, FarRom, Constant };

const struct {
  Place place;
  const char* name;
  bool destination;
} kPlaces[] = {
    {Place::Access, "access", true}, {Place::Banked, "banked", true}, {Place::Frame0, "frame0", true},
    {Place::Frame, "frame", true},   {Place::Fsr0, "fsr0", true},     {Place::Rom, "rom", false},
    {Place::FarRom, "farrom", false}, {Place::Constant, "constant", false},
};

struct Width {
  const char* what;
  const char* type;
  int bytes;
  bool structure;  // no constants of the type: values come from initialised statics
};

const Width kWidths[] = {
    {"byte", "unsigned char", 1, false},
    {"16 bits", "unsigned int", 2, false},
    {"24 bits", "unsigned short long", 3, false},
    {"32 bits", "unsigned long", 4, false},
    {"structure", "struct S", 6, true},
};

// The value of pair i: bytes that are neither 0 nor 0xFF, different for
// every pair and every byte.
int64_t valueOf(int i, int bytes) {
  int64_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = v << 8 | ((i * 7 + k * 3) % 0xFD + 1);
  return v;
}

std::string hex(int64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<long long>(v));
  return text;
}

// A structure's initialiser for the value: the first byte, then the 16-bit
// member, then the 24-bit one, as they lie in memory.
std::string initialiser(const Width& w, int64_t v) {
  if (!w.structure) return hex(v);
  return "{" + hex(v & 0xFF) + ", " + hex(v >> 8 & 0xFFFF) + ", " + hex(v >> 24 & 0xFFFFFF) + "}";
}

// The variable of a place that a pair writes (dest) or reads.
std::string variable(Place p, bool dest, int pair) {
  switch (p) {
    case Place::Access: return dest ? "a1" : "a2";
    case Place::Banked: return dest ? "b1" : "b2";
    case Place::Frame0: return "f0";
    case Place::Frame: return dest ? "f1" : "f2";
    case Place::Fsr0: return dest ? "*p1" : "*p2";
    case Place::Rom: return "rom" + std::to_string(pair);
    case Place::FarRom: return "far" + std::to_string(pair);
    case Place::Constant: return "";
  }
  return "";
}

// One program per width with every pair (destination, source), in order.
e2e::Program matrix(const Width& w) {
  std::string statics = w.structure ? "struct S { unsigned char a; unsigned int b; unsigned short long c; };\n" : "";
  statics += "#pragma udata access near_vars\n";
  statics += std::string("near ") + w.type + " a1, a2;\n#pragma udata\n";
  statics += std::string(w.type) + " b1, b2, t1, t2;\n";
  statics += std::string(w.type) + " *p1, *p2;\n";
  std::string body = "  " + std::string(w.type) + " f0, f1, f2;\n  p1 = &t1;\n  p2 = &t2;\n";
  e2e::Program program{w.what, "", {}};
  int pair = 0;
  for (const auto& to : kPlaces) {
    if (!to.destination) continue;
    for (const auto& from : kPlaces) {
      if (to.place == Place::Frame0 && from.place == Place::Frame0) continue;
      if (w.structure && from.place == Place::Constant) continue;
      ++pair;
      const int64_t v = valueOf(pair, w.bytes);
      const std::string dest = variable(to.place, true, pair);
      const std::string source = variable(from.place, false, pair);
      const std::string result = std::string("r_") + to.name + "_" + from.name;
      statics += std::string(w.type) + " " + result + ";\n";
      body += "  /* " + std::string(to.name) + " = " + from.name + " */\n";
      if (from.place == Place::Rom || from.place == Place::FarRom) {
        statics += std::string(from.place == Place::FarRom ? "far " : "") + "rom " + w.type + " " + source + " = " +
                   initialiser(w, v) + ";\n";
        body += "  " + dest + " = " + source + ";\n";
      } else if (from.place == Place::Constant) {
        body += "  " + dest + " = " + hex(v) + ";\n";
      } else if (w.structure) {
        const std::string init = "k" + std::to_string(pair);
        statics += std::string(w.type) + " " + init + " = " + initialiser(w, v) + ";\n";
        body += "  " + source + " = " + init + ";\n  " + dest + " = " + source + ";\n";
      } else {
        body += "  " + source + " = " + hex(v) + ";\n  " + dest + " = " + source + ";\n";
      }
      body += "  " + result + " = " + dest + ";\n";
      program.expected.push_back({result, w.bytes, v});
    }
  }
  program.source = statics + "void main(void) {\n" + body + "}\n";
  return program;
}

class Assignment : public ::testing::TestWithParam<Width> {};

TEST_P(Assignment, EveryPlaceReceivesFromEveryPlace) { e2e::runProgram(matrix(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Widths, Assignment, ::testing::ValuesIn(kWidths),
                         [](const auto& info) { return std::to_string(info.param.bytes) + "bytes"; });

}  // namespace
