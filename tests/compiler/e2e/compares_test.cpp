// 16-, 24- and 32-bit compares from C: every relation, signed and unsigned,
// over a table of pairs made of MIN, MIN + 1, -256, -1, 0, 1, 255, 256,
// MAX - 1 and MAX (each against itself and its neighbours both ways, the
// extremes against each other) and pairs that differ only in the low or
// only in the top byte; the operands in the access bank, in other banks,
// in frame slots, behind a pointer in data and in program memory, widened
// from a byte, and constants on either side; the results as 0/1 values and
// as the conditions of ifs. Expected values are C's at the target's widths
// (int 16, short long 24, long 32 bits), computed here with the host's
// fixed-width arithmetic.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/compiler/e2e/program.h"

namespace {

struct Relation {
  const char* name;  // in variable names
  const char* op;
  std::function<bool(int64_t, int64_t)> holds;
};

const Relation kRelations[] = {
    {"lt", "<", [](int64_t a, int64_t b) { return a < b; }},
    {"gt", ">", [](int64_t a, int64_t b) { return a > b; }},
    {"le", "<=", [](int64_t a, int64_t b) { return a <= b; }},
    {"ge", ">=", [](int64_t a, int64_t b) { return a >= b; }},
    {"eq", "==", [](int64_t a, int64_t b) { return a == b; }},
    {"ne", "!=", [](int64_t a, int64_t b) { return a != b; }},
};

struct Width {
  const char* name;
  int bytes;
  const char* signedType;
  const char* unsignedType;
};

const Width kWidths[] = {
    {"int", 2, "int", "unsigned int"},
    {"shortlong", 3, "short long", "unsigned short long"},
    {"long", 4, "long", "unsigned long"},
};

struct Operands {
  const Width* width;
  bool isSigned;
  std::string type() const { return isSigned ? width->signedType : width->unsignedType; }
  uint32_t mask() const { return width->bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * width->bytes)) - 1; }
  // The value C gives a bit pattern of the type.
  int64_t value(uint32_t bits) const {
    const int shift = 64 - 8 * width->bytes;
    if (isSigned) return static_cast<int64_t>(static_cast<uint64_t>(bits) << shift) >> shift;
    return bits & mask();
  }
  // A constant of the type: a hexadecimal literal cast to it.
  std::string constant(uint32_t bits) const {
    char digits[16];
    std::snprintf(digits, sizeof digits, "0x%XUL", bits & mask());
    return "((" + type() + ")" + digits + ")";
  }
};

using Pair = std::pair<uint32_t, uint32_t>;

// The pairs of a width, as bit patterns.
std::vector<Pair> tablePairs(const Width& w) {
  const uint32_t mask = w.bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * w.bytes)) - 1;
  const uint32_t min = 1u << (8 * w.bytes - 1);
  const uint32_t values[] = {min, min + 1, static_cast<uint32_t>(-256) & mask, mask, 0, 1, 255, 256, min - 2, min - 1};
  std::vector<Pair> pairs;
  const size_t n = std::size(values);
  for (size_t i = 0; i < n; ++i) {
    pairs.push_back({values[i], values[i]});
    if (i + 1 < n) pairs.insert(pairs.end(), {{values[i], values[i + 1]}, {values[i + 1], values[i]}});
  }
  const uint32_t pattern = 0x12345678 & mask, top = 1u << (8 * (w.bytes - 1));
  pairs.insert(pairs.end(), {{min, min - 1},
                             {min - 1, min},
                             {mask, 1},
                             {1, mask},
                             {pattern, pattern + 1},
                             {pattern + 1, pattern},
                             {pattern, (pattern + top) & mask},
                             {(pattern + top) & mask, pattern},
                             {pattern ^ min, pattern},
                             {pattern, pattern ^ min}});
  return pairs;
}

// A few pairs for the places beyond the first: MIN against itself, -1
// and 0 each way, 1 against 0 and itself, MIN and MAX each way, and each
// way the pairs differing in the low byte and in the top byte alone.
std::vector<Pair> somePairs(const Width& w) {
  const std::vector<Pair> all = tablePairs(w);
  std::vector<Pair> some;
  const size_t n = all.size();
  for (size_t i : {size_t{0}, size_t{10}, size_t{11}, size_t{14}, size_t{15}, n - 10, n - 9, n - 6, n - 5, n - 4, n - 3})
    some.push_back(all[i]);
  return some;
}

// Where the operands of x OP y lie.
enum class Place {
  AccessBanked,  // x in the access bank, y in another bank
  BankedAccess,
  BankedBanked,
  ConstantRight,  // x banked
  ConstantLeft,   // y banked
  Pointer,        // x behind a pointer in data memory (FSR0), y banked
  Rom,            // x behind a pointer into program memory, y banked
  Frame,          // x in the frame slot at offset 0, y further on
  IfBranch,       // access and banked, the relation as an if's condition
};

struct PlaceCase {
  Place place;
  const char* tag;
  bool allPairs;
};

// One program: each pair's values stored, then every relation on them,
// one result byte each, in sections of a place and relation each that the
// linker fits into the banks.
e2e::Program comparePrograms(const Operands& o, const std::vector<PlaceCase>& places) {
  const std::string t = o.type();
  std::string globals = "#pragma udata access near_vars\nnear " + t + " xa, ya;\n#pragma udata\n" + t + " xb, yb, *p;\n";
  globals += "rom " + t + " *q;\n";
  std::string body = "void main(void) {\n  " + t + " f0, f1, f2;\n";
  e2e::Program program{o.isSigned ? o.width->signedType : o.width->unsignedType, "", {}, {}};
  std::vector<uint32_t> romValues;  // the program-memory table's elements after the first
  for (const PlaceCase& pc : places) {
    const std::vector<Pair> pairs = pc.allPairs ? tablePairs(*o.width) : somePairs(*o.width);
    auto result = [&](const Relation& r, size_t i) { return std::string(pc.tag) + "_" + r.name + std::to_string(i); };
    for (const Relation& r : kRelations) {
      // Program memory holds unsigned values and takes equalities; the
      // frame slots take equalities.
      const bool equality = r.op[0] == '=' || r.op[0] == '!';
      if ((pc.place == Place::Rom && o.isSigned && !equality) || (pc.place == Place::Frame && !equality)) continue;
      globals += std::string("#pragma udata results_") + pc.tag + "_" + r.name + "\n";
      for (size_t i = 0; i < pairs.size(); ++i) {
        globals += "unsigned char " + result(r, i) + ";\n";
        program.expected.push_back(
            {result(r, i), 1, r.holds(o.value(pairs[i].first), o.value(pairs[i].second)) ? 1 : 0});
      }
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
      const std::string a = o.constant(pairs[i].first), b = o.constant(pairs[i].second);
      std::string x, y;
      switch (pc.place) {
        case Place::AccessBanked:
        case Place::IfBranch: x = "xa", y = "yb"; break;
        case Place::BankedAccess: x = "xb", y = "ya"; break;
        case Place::BankedBanked: x = "xb", y = "yb"; break;
        case Place::ConstantRight: x = "xb", y = b; break;
        case Place::ConstantLeft: x = a, y = "yb"; break;
        case Place::Pointer: x = "*p", y = "yb"; break;
        case Place::Rom: x = "*q", y = "yb"; break;
        case Place::Frame: x = "f0", y = "f2"; break;
      }
      if (pc.place == Place::Pointer) body += "  p = &xb;\n";
      if (pc.place == Place::Rom) {
        romValues.push_back(pairs[i].first);
        body += "  q = &table[" + std::to_string(romValues.size()) + "];\n";
      }
      for (const std::string& v : {x, y})
        if (v == "xa" || v == "xb" || v == "*p" || v == "f0") body += "  " + (v == "*p" ? "xb" : v) + " = " + a + ";\n";
      for (const std::string& v : {x, y})
        if (v == "ya" || v == "yb" || v == "f2") body += "  " + v + " = " + b + ";\n";
      for (const Relation& r : kRelations) {
        const bool equality = r.op[0] == '=' || r.op[0] == '!';
        if ((pc.place == Place::Rom && o.isSigned && !equality) || (pc.place == Place::Frame && !equality)) continue;
        const std::string relation = x + " " + r.op + " " + y;
        if (pc.place == Place::IfBranch)
          body += "  if (" + relation + ") " + result(r, i) + " = 1; else " + result(r, i) + " = 0;\n";
        else
          body += "  " + result(r, i) + " = " + relation + ";\n";
      }
    }
  }
  // The program-memory table: one element per pair that reads it.
  std::string table = "rom " + t + " table[] = {0";
  for (uint32_t bits : romValues) table += ", " + o.constant(bits);
  program.source = globals + "#pragma udata\n" + table + "};\n" + body + "}\n";
  return program;
}

class ComparePrograms : public ::testing::TestWithParam<std::tuple<int, bool, int>> {};

// Every relation of every pair with x in the access bank and y in another,
// as values and as if conditions; then a few pairs with the operands in
// every other place.
TEST_P(ComparePrograms, EveryRelationFromEveryPlace) {
  const auto [w, isSigned, part] = GetParam();
  const Operands o{&kWidths[w], isSigned};
  const std::vector<std::vector<PlaceCase>> parts = {
      {{Place::AccessBanked, "ab", true}, {Place::IfBranch, "if", true}},
      {{Place::BankedAccess, "ba", false},
       {Place::BankedBanked, "bb", false},
       {Place::ConstantRight, "kr", false},
       {Place::ConstantLeft, "kl", false},
       {Place::Pointer, "pt", false},
       {Place::Rom, "rm", false},
       {Place::Frame, "fr", false}},
  };
  // Procedural abstraction would spend most of the compilation on these
  // hundreds of like statements.
  sim::Harness::Options options;
  options.compilerOptions = {"-Opa-"};
  e2e::runProgram(comparePrograms(o, parts[part]), options);
}

INSTANTIATE_TEST_SUITE_P(Widths, ComparePrograms,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Bool(), ::testing::Values(0, 1)),
                         [](const auto& info) {
                           return std::string(kWidths[std::get<0>(info.param)].name) +
                                  (std::get<1>(info.param) ? "Signed" : "Unsigned") +
                                  (std::get<2>(info.param) ? "Places" : "Table");
                         });

}  // namespace

namespace {

// The relations of x and y in both orders, one result byte each.
void bothOrders(const std::string& tag, const std::string& x, const std::string& y, int64_t a, int64_t b,
                std::string& globals, std::string& body, std::vector<sim::Expected>& expected) {
  for (const Relation& r : kRelations)
    for (int swap = 0; swap < 2; ++swap) {
      const std::string name = tag + r.name + (swap ? "_yx" : "_xy");
      globals += "unsigned char " + name + ";\n";
      body += "  " + name + " = " + (swap ? y : x) + " " + r.op + " " + (swap ? x : y) + ";\n";
      expected.push_back({name, 1, r.holds(swap ? b : a, swap ? a : b) ? 1 : 0});
    }
}

// An unsigned char against an unsigned int, each in the access bank or in
// another; values converted from narrower types against wider variables;
// the value of an assignment as an operand.
TEST(CompareMixedPrograms, BytesAgainstIntsAndConvertedValues) {
  std::string globals =
      "#pragma udata access near_vars\nnear unsigned char ca;\nnear unsigned int ua;\n"
      "near unsigned short long sa;\n#pragma udata\nunsigned char cb;\nunsigned int ub;\n"
      "unsigned short long sb, sc;\nunsigned long lb;\n";
  std::string body = "void main(void) {\n";
  std::vector<sim::Expected> expected;
  const unsigned bytes[] = {0, 128, 255};
  const unsigned ints[] = {0, 127, 128, 255, 256, 0xFF80};
  int n = 0;
  for (unsigned c : bytes)
    for (unsigned u : ints) {
      const std::string id = std::to_string(n);
      const bool accessByte = n % 2 == 0;
      globals += "#pragma udata mixed" + id + "\n";
      body += "  ca = " + std::to_string(c) + "; cb = " + std::to_string(c) + "; ua = " + std::to_string(u) +
              "; ub = " + std::to_string(u) + ";\n";
      bothOrders("w" + id, accessByte ? "ca" : "cb", accessByte ? "ub" : "ua", c, u, globals, body, expected);
      ++n;
    }
  // Widened to 24 and 32 bits: 0xFF80 as an unsigned int stays positive,
  // as an int it becomes negative.
  const struct {
    const char* tag;
    std::string x, y;
    int64_t a, b;
  } converted[] = {
      {"c24", "(unsigned short long)cb", "sb", 255, 0x100},
      {"i24", "(short long)(int)ub", "(short long)sb", -128, 0x100},
      {"u32", "(unsigned long)ub", "lb", 0xFF80, 0x10000},
      {"as24", "(sc = sa)", "sb", 0x800000, 0x100},
  };
  body += "  cb = 255; ub = 0xFF80; sb = 0x100; sa = 0x800000; lb = 0x10000;\n";
  globals += "#pragma udata converted\n";
  for (const auto& c : converted) bothOrders(c.tag, c.x, c.y, c.a, c.b, globals, body, expected);
  expected.push_back({"sc", 3, 0x800000});
  sim::Harness::Options options;
  options.compilerOptions = {"-Opa-"};
  e2e::runProgram({"mixed widths", globals + "#pragma udata\n" + body + "}\n", expected, {}}, options);
}

// Pointers against addresses: a data pointer (16 bits), a far
// program-memory pointer (24 bits) and a far pointer's value as a long,
// whose fourth byte an address does not have.
TEST(CompareMixedPrograms, PointersAgainstAddresses) {
  e2e::runProgram({"pointers and addresses",
                   "far rom unsigned char tab[3] = {1, 2, 3};\n"
                   "unsigned char obj, other;\n"
                   "unsigned char *p;\n"
                   "far rom unsigned char *fp;\n"
                   "unsigned long l;\n"
                   "unsigned char d1, d2, d3, d4, f1, f2, f3, f4, l1, l2, l3;\n"
                   "void main(void) {\n"
                   "  p = &obj;\n"
                   "  d1 = p == &obj; d2 = p == &other; d3 = &obj != p; d4 = &other != p;\n"
                   "  fp = &tab[1];\n"
                   "  f1 = fp == &tab[1]; f2 = fp == &tab[0]; f3 = &tab[2] != fp; f4 = fp != &tab[1];\n"
                   "  l = (unsigned long)&tab[1];\n"
                   "  l1 = l == (unsigned long)&tab[1];\n"
                   "  ((unsigned char *)&l)[3] = 1;\n"
                   "  l2 = l == (unsigned long)&tab[1];\n"
                   "  l3 = (unsigned long)&tab[1] != l;\n"
                   "}\n",
                   {{"d1", 1, 1},
                    {"d2", 1, 0},
                    {"d3", 1, 0},
                    {"d4", 1, 1},
                    {"f1", 1, 1},
                    {"f2", 1, 0},
                    {"f3", 1, 1},
                    {"f4", 1, 0},
                    {"l1", 1, 1},
                    {"l2", 1, 0},
                    {"l3", 1, 1}},
                   {}});
}

// An address converted to int is negative from 0x8000 up: a table placed
// at 0x9000 against 0 and against ints, one at 0x4000 the same way.
TEST(CompareMixedPrograms, AddressesAsSignedInts) {
  sim::Harness::Options bigRom;
  bigRom.commandFile = sim::CommandFile::LargeProgram;
  bigRom.compilerOptions = {"-p=DRN137"};
  e2e::runProgram({"(int)&t",
                   "#pragma romdata high = 0x9000\n"
                   "rom unsigned char hi[2] = {1, 2};\n"
                   "#pragma romdata low = 0x4000\n"
                   "rom unsigned char lo[2] = {3, 4};\n"
                   "#pragma romdata\n"
                   "int z, m;\n"
                   "unsigned char h1, h2, h3, h4, h5, o1, o2, o3, o4;\n"
                   "void main(void) {\n"
                   "  z = 0; m = -28673;\n"
                   "  h1 = (int)&hi[0] < 0; h2 = (int)&hi[0] < z; h3 = z > (int)&hi[0];\n"
                   "  h4 = (int)&hi[0] > m; h5 = m < (int)&hi[1];\n"
                   "  o1 = (int)&lo[0] < 0; o2 = (int)&lo[0] < z; o3 = z > (int)&lo[0]; o4 = (int)&lo[0] > m;\n"
                   "}\n",
                   {{"h1", 1, 1},
                    {"h2", 1, 1},
                    {"h3", 1, 1},
                    {"h4", 1, 1},
                    {"h5", 1, 1},
                    {"o1", 1, 0},
                    {"o2", 1, 0},
                    {"o3", 1, 0},
                    {"o4", 1, 1}},
                   {}},
                  bigRom);
}

}  // namespace

// Values that the 16-bit multiplication and division leave in the math
// library's registers, compared with constants, variables and each other.
TEST(CompareMixedPrograms, ValuesInMathLibraryRegisters) {
  e2e::runProgram({"products and quotients",
                   "int x, y;\n"
                   "unsigned int u, v;\n"
                   "unsigned char r1, r2, r3, r4, r5, r6, r7, r8, r9;\n"
                   "void main(void) {\n"
                   "  x = 300; y = -7; u = 1000; v = 3;\n"
                   "  r1 = x * y < 0;\n"         // -2100
                   "  r2 = x * y == -2100;\n"
                   "  r3 = x / y > -43;\n"       // -42, truncated toward 0
                   "  r4 = x % y != 6;\n"        // 300 - 294
                   "  r5 = u / v >= 333;\n"
                   "  r6 = u % v < 1;\n"         // 1
                   "  r7 = x * y > y * x;\n"
                   "  r8 = u * v == 3000;\n"
                   "  if (x / y < -41) r9 = 1;\n"
                   "}\n",
                   {{"r1", 1, 1},
                    {"r2", 1, 1},
                    {"r3", 1, 1},
                    {"r4", 1, 0},
                    {"r5", 1, 1},
                    {"r6", 1, 0},
                    {"r7", 1, 0},
                    {"r8", 1, 1},
                    {"r9", 1, 1}},
                   {}});
}
