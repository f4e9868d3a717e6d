// Widenings and narrowings from C, signed and unsigned, at every pair of
// widths: from every place a value can be read into a static in another
// bank, and from such a static into every place a value can be written.
// Conversions between integers and floats go through the math library.
// Expected values are C's conversions at the target's widths, worked out
// from the operand's bytes in the test.
#include <string>
#include <vector>

#include "tests/compiler/e2e/program.h"

namespace {

using e2e::hex;

const char* const kUnsigned[] = {"", "unsigned char", "unsigned int", "unsigned short long", "unsigned long"};
const char* const kSigned[] = {"", "signed char", "int", "short long", "long"};

int64_t mask(int bytes) { return (int64_t{1} << (8 * bytes)) - 1; }

// C's conversion of the value held in `from` bytes to `to` bytes: the low
// bytes kept, new bytes copies of the sign bit when the source is signed.
int64_t converted(int64_t bits, int from, int to, bool isSigned) {
  bits &= mask(from);
  if (to <= from) return bits & mask(to);
  if (isSigned && (bits >> (8 * from - 1) & 1)) bits |= mask(to) & ~mask(from);
  return bits;
}

// Places as C lvalues of the type, over byte arrays of four that every
// place has (the frame's first array at offset 0): a source (read) and a
// destination (written) variable each.
enum class Place { Access, Banked, Frame0, Frame, Fsr0, Rom, FarRom };

const struct {
  Place place;
  const char* name;
} kSources[] = {{Place::Access, "access"}, {Place::Banked, "banked"}, {Place::Frame0, "frame0"},
                {Place::Frame, "frame"},   {Place::Fsr0, "fsr0"},     {Place::Rom, "rom"},
                {Place::FarRom, "farrom"}},
  kDestinations[] = {{Place::Access, "access"}, {Place::Banked, "banked"}, {Place::Frame0, "frame0"},
                     {Place::Frame, "frame"},   {Place::Fsr0, "fsr0"}};

std::string lvalue(Place p, bool dest, const std::string& type, const std::string& rom) {
  switch (p) {
    case Place::Access: return "*(" + type + " *)" + (dest ? "a1" : "a2");
    case Place::Banked: return "*(" + type + " *)" + (dest ? "b1" : "b2");
    case Place::Frame0: return "*(" + type + " *)f0";
    case Place::Frame: return "*(" + type + " *)" + (dest ? "f1" : "f2");
    case Place::Fsr0: return "*(" + type + " *)" + (dest ? "p1" : "p2");
    case Place::Rom:
    case Place::FarRom: return rom;
  }
  return "";
}

// Every widening and narrowing, signed and unsigned; pair i's operand has
// its sign bit set for odd i.
e2e::Program integerConversions() {
  std::string statics =
      "#pragma udata access near_vars\nnear unsigned char a1[4], a2[4];\n#pragma udata\n"
      "unsigned char b1[4], b2[4], t1[4], t2[4];\nunsigned char *p1, *p2;\n";
  std::string body = "  unsigned char f0[4], f1[4], f2[4];\n  p1 = t1;\n  p2 = t2;\n";
  e2e::Program program{"integer conversions", "", {}};
  int pair = 0;
  for (int from = 1; from <= 4; ++from) {
    for (int to = 1; to <= 4; ++to) {
      if (to == from) continue;
      for (const bool isSigned : {true, false}) {
        if (to < from && !isSigned) continue;  // a narrowing keeps the low bytes whatever the sign
        const std::string f = (isSigned ? kSigned : kUnsigned)[from];
        const std::string t = (isSigned ? kSigned : kUnsigned)[to];
        // Each conversion's results in a section of their own, which fits a bank.
        statics += "#pragma udata results" + std::to_string(pair) + "\n";
        auto convert = [&](Place src, const char* srcName, Place dst, const char* dstName) {
          ++pair;
          int64_t v = 0;
          for (int k = 0; k < from; ++k) v |= static_cast<int64_t>((pair * 5 + k * 0x31) % 0x7F + 1) << (8 * k);
          if (pair % 2) v |= int64_t{0x80} << (8 * (from - 1));
          const std::string rom = std::string(src == Place::FarRom ? "far" : "rom") + std::to_string(pair);
          if (src == Place::Rom || src == Place::FarRom)
            statics += std::string(src == Place::FarRom ? "far " : "") + "rom " + f + " " + rom + " = " + hex(v) +
                       ";\n";
          else
            body += "  " + lvalue(src, false, f, rom) + " = " + hex(v) + ";\n";
          body += "  " + lvalue(dst, true, t, "") + " = (" + t + ")" + lvalue(src, false, f, rom) + ";\n";
          const std::string result = "r" + std::to_string(pair) + "_" + srcName + "_" + dstName;
          statics += std::string(kUnsigned[to]) + " " + result + ";\n";
          body += "  " + result + " = " + lvalue(dst, true, kUnsigned[to], "") + ";\n";
          program.expected.push_back({result, to, converted(v, from, to, isSigned)});
        };
        for (const auto& src : kSources)
          if (src.place != Place::Banked) convert(src.place, src.name, Place::Banked, "banked");
        for (const auto& dst : kDestinations) convert(Place::Banked, "banked", dst.place, dst.name);
      }
    }
  }
  program.source = statics + "void main(void) {\n" + body + "}\n";
  return program;
}

TEST(Conversions, WideningsAndNarrowingsBetweenEveryPlace) { e2e::runProgram(integerConversions()); }

// Integers to floats and back through the math library: the float's bytes
// as the target keeps them (exponent on top, sign in bit 23); a float to an
// integer drops the fraction.
TEST(Conversions, IntegersAndFloats) {
  e2e::runProgram({"integers and floats",
                   "signed char sc = -5;\n"
                   "unsigned char uc = 200;\n"
                   "int si = -1234;\n"
                   "unsigned int ui = 40000;\n"
                   "short long sl = -100000;\n"
                   "long sll = 3000000;\n"
                   "float fa = 1234.75;\n"
                   "float fb = -2.5;\n"
                   "float f1, f2, f3, f4, f5, f6;\n"
                   "int i1, i2;\n"
                   "signed char c1;\n"
                   "long l1;\n"
                   "void main(void) {\n"
                   "  f1 = sc;\n"
                   "  f2 = uc;\n"
                   "  f3 = si;\n"
                   "  f4 = ui;\n"
                   "  f5 = sl;\n"
                   "  f6 = sll;\n"
                   "  i1 = fa;\n"
                   "  i2 = fb;\n"
                   "  c1 = fb;\n"
                   "  l1 = fa;\n"
                   "}\n",
                   {// -5.0: IEEE 0xC0A00000; 200.0: 0x43480000; -1234.0: 0xC49A4000;
                    // 40000.0: 0x471C4000; -100000.0: 0xC7C35000; 3000000.0: 0x4A371B00.
                    {"f1", 4, 0x81A00000},
                    {"f2", 4, 0x86480000},
                    {"f3", 4, 0x899A4000},
                    {"f4", 4, 0x8E1C4000},
                    {"f5", 4, 0x8FC35000},
                    {"f6", 4, 0x94371B00},
                    {"i1", 2, 1234},
                    {"i2", 2, -2},
                    {"c1", 1, -2},
                    {"l1", 4, 1234}}});
}

}  // namespace
