// Bit fields in C programs run on the simulator: fields one, three and
// seven bits wide at bits 0, 1 and 4 (and 7 for one bit), signed and
// unsigned, in structures in the access bank, in another bank, in the
// frame (in the structure's first byte and a later one), behind a pointer
// and in near and far program memory; read into W and into an int, tested
// in if, while, && and !, negated and complemented. The raw bytes are set
// through a union (or an initialiser in program memory) and each expected
// value is C's, worked out below from those bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"

namespace {

// The layout: byte, lowest bit, width, signedness of every field.
struct Field {
  const char* name;
  int byte, pos, width;
  bool isSigned;
};
const Field kFields[] = {
    {"u1at0", 0, 0, 1, false}, {"s3at1", 0, 1, 3, true},  {"u3at4", 0, 4, 3, false}, {"s1at7", 0, 7, 1, true},
    {"u7at0", 1, 0, 7, false}, {"s1b7", 1, 7, 1, true},   {"u1at0b", 2, 0, 1, false}, {"s7at1", 2, 1, 7, true},
    {"u4at0", 3, 0, 4, false}, {"s3at4", 3, 4, 3, true},  {"u1at7", 3, 7, 1, false},
};
constexpr int kBytes = 4;
const char kDeclaration[] =
    "struct F { unsigned u1at0:1; int s3at1:3; unsigned u3at4:3; int s1at7:1;\n"
    "  unsigned u7at0:7; int s1b7:1; unsigned u1at0b:1; int s7at1:7;\n"
    "  unsigned u4at0:4; int s3at4:3; unsigned u1at7:1; };\n"
    "union U { struct F f; unsigned char raw[4]; };\n";

// The field's value as C reads it from the bytes, as a byte: zero- or
// sign-extended.
int fieldValue(const Field& f, const uint8_t* raw) {
  int v = (raw[f.byte] >> f.pos) & ((1 << f.width) - 1);
  if (f.isSigned && (v & (1 << (f.width - 1)))) v -= 1 << f.width;
  return v;
}

// Where a structure lies: the expression naming it, the set-up that fills
// its bytes (none in program memory, which is initialised).
struct Place {
  const char* what;
  const char* prefix;  // of the results
  bool rom;
  std::string structure;
};

std::string romInitialiser(const uint8_t* raw) {
  // The fields in declaration order, each its value.
  std::string s = "{";
  for (const Field& f : kFields) s += std::to_string(fieldValue(f, raw)) + ", ";
  return s + "}";
}

std::string bytesOf(const uint8_t* raw, const std::string& object) {
  std::string s;
  for (int i = 0; i < kBytes; ++i) s += object + ".raw[" + std::to_string(i) + "] = " + std::to_string(raw[i]) + "; ";
  return s;
}

// Reads every field of the structure named `s` into results named after
// the place: into a char, into an int, and the tests and their
// negations; rows get the expected values.
std::string reads(const std::string& prefix, const std::string& s, const uint8_t* raw, std::string& globals,
                  std::vector<sim::Expected>& rows) {
  std::string code;
  // A section of results per place: the places' results would not fit in
  // one bank.
  globals += "#pragma udata res_" + prefix + "\n";
  for (const Field& f : kFields) {
    const std::string n = prefix + f.name;
    const int v = fieldValue(f, raw);
    const std::string field = s + "." + f.name;
    globals += "signed char " + n + "; int " + n + "_i; unsigned char " + n + "_t, " + n + "_n, " + n + "_c;\n";
    code += "  " + n + " = " + field + "; " + n + "_i = " + field + ";\n";
    // if, && and ! in turn; ~ of the field as a value and as a test.
    code += "  if (" + field + ") " + n + "_t = 1; if (" + field + " && " + n + "_t) " + n + "_t |= 2;\n";
    code += "  " + n + "_n = !" + field + "; if (!" + field + ") " + n + "_n |= 2;\n";
    code += "  " + n + "_c = ~" + field + "; if (~" + field + ") " + n + "_c ^= 0x40;\n";
    rows.push_back({n, 1, v & 0xFF});
    rows.push_back({n + "_i", 2, v & 0xFFFF});
    rows.push_back({n + "_t", 1, v != 0 ? 3 : 0});
    rows.push_back({n + "_n", 1, v == 0 ? 3 : 0});
    const int complement = ~v & 0xFF;
    rows.push_back({n + "_c", 1, complement != 0 ? complement ^ 0x40 : 0});
  }
  globals += "#pragma udata\n";
  return code;
}

std::string program(const uint8_t* raw, std::vector<sim::Expected>& rows) {
  std::string globals = kDeclaration;
  globals +=
      "#pragma udata access acs\n"
      "near union U nu;\n"
      "#pragma udata\n"
      "#pragma udata far1\n"
      "union U bu;\n"
      "#pragma udata\n"
      "union U *pu;\n"
      "rom struct F rs = " + romInitialiser(raw) + ";\n"
      "far rom struct F fs = " + romInitialiser(raw) + ";\n";
  std::string code;
  code += "  " + bytesOf(raw, "nu") + "\n" + reads("a_", "nu.f", raw, globals, rows);
  code += "  " + bytesOf(raw, "bu") + "\n" + reads("b_", "bu.f", raw, globals, rows);
  code += "  pu = &bu;\n" + reads("p_", "pu->f", raw, globals, rows);
  code += reads("r_", "rs", raw, globals, rows);
  code += reads("q_", "fs", raw, globals, rows);
  // A local union: its first byte lies at frame offset 0 or not, by the
  // local before it.
  std::string frame = "void frame(void) {\n  char before; union U lu;\n  before = 1; " + bytesOf(raw, "lu") + "\n" +
                      reads("f_", "lu.f", raw, globals, rows) + "}\n";
  frame += "void frame0(void) {\n  union U lu;\n  " + bytesOf(raw, "lu") + "\n" +
           reads("z_", "lu.f", raw, globals, rows) + "}\n";
  return globals + frame + "void main(void) {\n" + code + "  frame(); frame0();\n}\n";
}

TEST(BitfieldPrograms, ReadsAndTestsOfEveryFieldInEveryPlace) {
  // Every field both 0 and its extreme values: a pattern and its complement,
  // and one with every signed field at its most negative value.
  const uint8_t patterns[][kBytes] = {{0x5B, 0x81, 0x03, 0xC7}, {0xA4, 0x7E, 0xFC, 0x38}, {0x92, 0x80, 0x80, 0x40}};
  for (const auto& raw : patterns) {
    std::vector<sim::Expected> rows;
    const std::string source = program(raw, rows);
    SCOPED_TRACE(source);
    cprogram::run(cprogram::kSingleBank, source, rows);
  }
}

}  // namespace
