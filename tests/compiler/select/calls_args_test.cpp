// Arguments from every place the argument rules tell apart, at every width,
// compiled from C and run under both stack models: each case passes one
// value to a callee that stores its parameter in a global, and copies that
// global into a result of its own. Expected values are the values passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"

namespace {

using cprogram::bytes;

struct Width {
  const char* type;
  int bytes;
  const char* callee;  // stores its parameter in the global
  const char* global;
};

const Width k8{"char", 1, "t8", "g8"};
const Width k16{"int", 2, "t16", "g16"};
const Width k24{"short long", 3, "t24", "g24"};
const Width k32{"long", 4, "t32", "g32"};
const Width k5{"struct S5", 5, "t5", "g5"};
const Width k6{"struct S6", 6, "t6", "g6"};

// Sources of every width: in the access bank (n), in another bank (b),
// through a pointer (p), in near (r) and far (f) program memory. The
// structures' bytes count up from their first.
const char kPrelude[] =
    "struct S5 { char a, b, c, d, e; };\n"
    "struct S6 { char a, b, c, d, e, f; };\n"
    "#pragma udata access acs\n"
    "near char n8; near int n16; near short long n24; near long n32; near struct S5 n5; near struct S6 n6;\n"
    "#pragma udata\n"
    "char g8; int g16; short long g24; long g32; struct S5 g5; struct S6 g6; char gp;\n"
    "char b8; int b16; short long b24; long b32; struct S5 b5; struct S6 b6;\n"
    "char *p8; int *p16; short long *p24; long *p32; struct S5 *p5; struct S6 *p6;\n"
    "rom char r8 = 0x18; rom int r16 = 0x1816; rom short long r24 = 0x182418; rom long r32 = 0x18321832;\n"
    "rom struct S5 r5 = {0x51, 0x52, 0x53, 0x54, 0x55};\n"
    "rom struct S6 r6 = {0x61, 0x62, 0x63, 0x64, 0x65, 0x66};\n"
    "far rom char f8 = 0x28; far rom int f16 = 0x2816; far rom short long f24 = 0x282418;\n"
    "far rom long f32 = 0x28322832;\n"
    "far rom struct S5 f5 = {0x71, 0x72, 0x73, 0x74, 0x75};\n"
    "far rom struct S6 f6 = {0x81, 0x82, 0x83, 0x84, 0x85, 0x86};\n"
    "void t8(char v) { g8 = v; }\n"
    "void t16(int v) { g16 = v; }\n"
    "void t24(short long v) { g24 = v; }\n"
    "void t32(long v) { g32 = v; }\n"
    "void t5(struct S5 v) { g5 = v; }\n"
    "void t6(struct S6 v) { g6 = v; }\n"
    // A parameter passed on as an argument.
    "void fw8(char v) { t8(v); }\n"
    "void fw16(int v) { t16(v); }\n"
    "void fw24(short long v) { t24(v); }\n"
    "void fw32(long v) { t32(v); }\n"
    "void fw5(struct S5 v) { t5(v); }\n"
    "void fw6(struct S6 v) { t6(v); }\n"
    // A result in W, and aggregates returned into a temporary.
    "char id8(char v) { return v; }\n"
    "struct S5 id5(struct S5 v) { return v; }\n"
    "struct S6 id6(struct S6 v) { return v; }\n"
    // Addresses: the byte there is read, then overwritten with 0x77.
    "void tp(char *v) { gp = *v; *v = 0x77; }\n"
    "char pw;\n"
    "void fwp(char v) { tp(&v); pw = v; }\n";

// The structures in the other places, set by main before the cases run.
const char kMainSetup[] =
    "  n5.a = 0x11; n5.b = 0x12; n5.c = 0x13; n5.d = 0x14; n5.e = 0x15;\n"
    "  b5.a = 0x21; b5.b = 0x22; b5.c = 0x23; b5.d = 0x24; b5.e = 0x25;\n"
    "  n6.a = 0x31; n6.b = 0x32; n6.c = 0x33; n6.d = 0x34; n6.e = 0x35; n6.f = 0x36;\n"
    "  b6.a = 0x41; b6.b = 0x42; b6.c = 0x43; b6.d = 0x44; b6.e = 0x45; b6.f = 0x46;\n";

const int64_t kN5 = bytes({0x11, 0x12, 0x13, 0x14, 0x15});
const int64_t kB5 = bytes({0x21, 0x22, 0x23, 0x24, 0x25});
const int64_t kB5First99 = bytes({0x99, 0x22, 0x23, 0x24, 0x25});
const int64_t kN6 = bytes({0x31, 0x32, 0x33, 0x34, 0x35, 0x36});
const int64_t kB6 = bytes({0x41, 0x42, 0x43, 0x44, 0x45, 0x46});
const int64_t kB6First99 = bytes({0x99, 0x42, 0x43, 0x44, 0x45, 0x46});

// One case: its locals and setup, then the call (the width's callee with
// `arg`, or `call` as written) and the value the global then holds. A
// pad of 13 bytes puts the local at offset 13, and under -ls across the
// bank boundary.
struct Case {
  const Width* w;
  const char* locals;
  const char* setup;
  const char* arg;
  int64_t value;
  const char* call = nullptr;
};

const Case kCases[] = {
    // Constants: 0, all ones, any other byte pattern, and W.
    {&k8, "", "", "0", 0},
    {&k8, "", "", "0xFF", 0xFF},
    {&k8, "", "", "0x5A", 0x5A},
    {&k8, "", "", "id8(0x3C)", 0x3C},
    {&k16, "", "", "0", 0},
    {&k16, "", "", "-1", 0xFFFF},
    {&k16, "", "", "0x12FF", 0x12FF},
    {&k16, "", "", "(unsigned char)id8(0xC3)", 0x00C3},
    {&k24, "", "", "0", 0},
    {&k24, "", "", "-1", 0xFFFFFF},
    {&k24, "", "", "0x12FF00", 0x12FF00},
    {&k32, "", "", "0", 0},
    {&k32, "", "", "-1", 0xFFFFFFFF},
    {&k32, "", "", "0x12FF0034", 0x12FF0034},
    // The access bank and another bank.
    {&k8, "", "n8 = 0x11;", "n8", 0x11},
    {&k8, "", "b8 = 0x12;", "b8", 0x12},
    {&k16, "", "n16 = 0x1611;", "n16", 0x1611},
    {&k16, "", "b16 = 0x1612;", "b16", 0x1612},
    {&k24, "", "n24 = 0x241124;", "n24", 0x241124},
    {&k24, "", "b24 = 0x241224;", "b24", 0x241224},
    {&k32, "", "n32 = 0x32113211;", "n32", 0x32113211},
    {&k32, "", "b32 = 0x32123212;", "b32", 0x32123212},
    {&k5, "", "", "n5", kN5},
    {&k5, "", "", "b5", kB5},
    {&k6, "", "", "n6", kN6},
    {&k6, "", "", "b6", kB6},
    // Frame slots at offset 0 and at 13, zero-extended bytes among them.
    {&k8, "char l;", "l = 0x13;", "l", 0x13},
    {&k8, "char pad[13]; char l;", "l = 0x23;", "l", 0x23},
    {&k16, "unsigned char l;", "l = 0xC4;", "l", 0x00C4},
    {&k16, "char pad[13]; unsigned char l;", "l = 0xC5;", "l", 0x00C5},
    {&k16, "int l;", "l = 0x1613;", "l", 0x1613},
    {&k16, "char pad[13]; int l;", "l = 0x1623;", "l", 0x1623},
    {&k24, "short long l;", "l = 0x241324;", "l", 0x241324},
    {&k24, "char pad[13]; short long l;", "l = 0x242324;", "l", 0x242324},
    {&k32, "long l;", "l = 0x32133213;", "l", 0x32133213},
    {&k32, "char pad[13]; long l;", "l = 0x32233223;", "l", 0x32233223},
    {&k5, "struct S5 l;", "l = b5; l.a = 0x99;", "l", kB5First99},
    {&k5, "char pad[13]; struct S5 l;", "l = b5; l.a = 0x99;", "l", kB5First99},
    {&k6, "struct S6 l;", "l = b6; l.a = 0x99;", "l", kB6First99},
    {&k6, "char pad[13]; struct S6 l;", "l = b6; l.a = 0x99;", "l", kB6First99},
    // Parameters.
    {&k8, "", "", "", 0x14, "fw8(0x14)"},
    {&k16, "", "", "", 0x1614, "fw16(0x1614)"},
    {&k24, "", "", "", 0x241424, "fw24(0x241424)"},
    {&k32, "", "", "", 0x32143214, "fw32(0x32143214)"},
    {&k5, "", "", "", kB5, "fw5(b5)"},
    {&k6, "", "", "", kB6, "fw6(b6)"},
    // Through a pointer (FSR0).
    {&k8, "", "b8 = 0x15; p8 = &b8;", "*p8", 0x15},
    {&k16, "", "b16 = 0x1615; p16 = &b16;", "*p16", 0x1615},
    {&k24, "", "b24 = 0x241524; p24 = &b24;", "*p24", 0x241524},
    {&k32, "", "b32 = 0x32153215; p32 = &b32;", "*p32", 0x32153215},
    {&k5, "", "p5 = &n5;", "*p5", kN5},
    {&k6, "", "p6 = &n6;", "*p6", kN6},
    // Near and far program memory.
    {&k8, "", "", "r8", 0x18},
    {&k8, "", "", "f8", 0x28},
    {&k16, "", "", "r16", 0x1816},
    {&k16, "", "", "f16", 0x2816},
    {&k24, "", "", "r24", 0x182418},
    {&k24, "", "", "f24", 0x282418},
    {&k32, "", "", "r32", 0x18321832},
    {&k32, "", "", "f32", 0x28322832},
    {&k5, "", "", "r5", bytes({0x51, 0x52, 0x53, 0x54, 0x55})},
    {&k5, "", "", "f5", bytes({0x71, 0x72, 0x73, 0x74, 0x75})},
    {&k6, "", "", "r6", bytes({0x61, 0x62, 0x63, 0x64, 0x65, 0x66})},
    {&k6, "", "", "f6", bytes({0x81, 0x82, 0x83, 0x84, 0x85, 0x86})},
    // An aggregate that a call computes into a temporary.
    {&k5, "", "", "id5(b5)", kB5},
    {&k6, "", "", "id6(n6)", kN6},
};

// Addresses of autos and parameters: the callee reads the byte there and
// writes 0x77 back through the address.
struct AddressCase {
  const char* locals;
  const char* call;
  const char* after;  // the byte written back, as the case reads it
  int64_t read;
};

const AddressCase kAddressCases[] = {
    {"char l;", "l = 0x41; tp(&l);", "l", 0x41},
    // At offset 14, one byte past the 13 above: with -ls FSR2 + 14 carries
    // into the high byte.
    {"char pad[14]; char l;", "l = 0x42; tp(&l);", "l", 0x42},
    {"", "fwp(0x43);", "pw", 0x43},
};

// Results go to sections of their own, a few at a time: a section's
// variables lie in one bank.
std::string resultSection(int k) {
  constexpr int kPerSection = 32;
  return k % kPerSection == 1 ? "#pragma udata results" + std::to_string(k / kPerSection) + "\n" : "";
}

std::string program(std::vector<sim::Expected>& rows) {
  std::string functions;
  std::string decls;
  std::string main = "void main(void) {\n" + std::string(kMainSetup);
  int k = 0;
  for (const Case& c : kCases) {
    const std::string result = "res" + std::to_string(++k);
    decls += resultSection(k) + c.w->type + " " + result + ";\n";
    const std::string call = (c.call ? std::string(c.call) : std::string(c.w->callee) + "(" + c.arg + ")") + ";";
    functions += "void case" + std::to_string(k) + "(void) {\n  " + c.locals + "\n  " + c.setup + "\n  " + call +
                 "\n  " + result + " = " + c.w->global + ";\n}\n";
    main += "  case" + std::to_string(k) + "();\n";
    rows.push_back({result, c.w->bytes, c.value});
  }
  for (const AddressCase& c : kAddressCases) {
    const std::string n = std::to_string(++k);
    decls += resultSection(k) + "char read" + n + ", wrote" + n + ";\n";
    functions += "void case" + n + "(void) {\n  " + c.locals + "\n  " + c.call + "\n  read" + n + " = gp; wrote" +
                 n + " = " + c.after + ";\n}\n";
    main += "  case" + n + "();\n";
    rows.push_back({"read" + n, 1, c.read});
    rows.push_back({"wrote" + n, 1, 0x77});
  }
  return kPrelude + decls + "#pragma udata\n" + functions + main + "}\n";
}

TEST(CallArguments, EveryPlaceAndWidthReachesTheCallee) {
  std::vector<sim::Expected> rows;
  const std::string source = program(rows);
  for (const cprogram::StackModel* model : cprogram::kStackModels) cprogram::run(*model, source, rows);
}

// An address constant as an argument: the callee gets the variable's address.
TEST(CallArguments, AnAddressConstantIsTheVariablesAddress) {
  const std::string source =
      "char b8, *gq;\n"
      "void tq(char *v) { gq = v; }\n"
      "void main(void) { tq(&b8); }\n";
  std::unique_ptr<sim::Harness> harness = cprogram::run(cprogram::kSingleBank, source, {});
  ASSERT_TRUE(harness);
  EXPECT_EQ(harness->check({{"gq", 2, cprogram::addressOf(*harness, "b8")}}), std::vector<std::string>{});
}

}  // namespace
