// Calls with several arguments, results of every width used and dropped,
// returns from every kind of value, aggregate results against the bytes of
// their arguments, recursion, and calls through function pointers: C
// programs run under both stack models, expected values worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"

namespace {

using cprogram::bytes;

// Passes the same source and expected rows to cprogram::run once for each stack model in
// cprogram::kStackModels. Each row names a global, gives its width in bytes and the value it
// should hold after the program runs.
void runBoth(const std::string& source, const std::vector<sim::Expected>& rows) {
  for (const cprogram::StackModel* model : cprogram::kStackModels) cprogram::run(*model, source, rows);
}

// Parameters lie below the frame pointer, the first one nearest: each
// callee stores its parameters, all of distinct bytes, in globals.
TEST(Calls, ZeroToSixArgumentsArriveInTheirParameters) {
  // Every byte of every argument differs from every other (c4 gets 0x41, 0x4342, 0x464544,
  // 0x4A494847), so a parameter read from a neighbouring slot or at a shifted offset shows up as a
  // wrong value. w5 takes 4 + 1 = 5 argument bytes and w13/i13 take 1 + 2 + 3 + 4 + 1 + 2 = 13.
  // clear() zeroes a1..a6 before the nested call, so rn1 and rn2 can only come from that call and
  // not from c6's leftovers.
  const std::string source =
      "char a1; int a2; short long a3; long a4; char a5; int a6; char n0;\n"
      "void c0(void) { n0 = 0x70; }\n"
      "void c1(char p1) { a1 = p1; }\n"
      "void c2(char p1, int p2) { a1 = p1; a2 = p2; }\n"
      "void c3(char p1, int p2, short long p3) { a1 = p1; a2 = p2; a3 = p3; }\n"
      "void c4(char p1, int p2, short long p3, long p4) { a1 = p1; a2 = p2; a3 = p3; a4 = p4; }\n"
      "void c5(char p1, int p2, short long p3, long p4, char p5) {\n"
      "  a1 = p1; a2 = p2; a3 = p3; a4 = p4; a5 = p5; }\n"
      "void c6(char p1, int p2, short long p3, long p4, char p5, int p6) {\n"
      "  a1 = p1; a2 = p2; a3 = p3; a4 = p4; a5 = p5; a6 = p6; }\n"
      "char id8(char v) { return v; }\n"
      "int id16(int v) { return v; }\n"
      // Results in W and PRODL:PRODH kept across a release of 5 and 13 bytes.
      "char w5(long x, char y) { return y; }\n"
      "char w13(char p1, int p2, short long p3, long p4, char p5, int p6) { return p5; }\n"
      "int i13(char p1, int p2, short long p3, long p4, char p5, int p6) { return p6; }\n"
      "char r0, r11, r21, r31, r41, r51, r61, r55, r65, rn1, rw5, rw13;\n"
      "int r22, r32, r42, r52, r62, r66, rn2, ri13; short long r33, r43, r53, r63; long r44, r54, r64;\n"
      "void clear(void) { a1 = 0; a2 = 0; a3 = 0; a4 = 0; a5 = 0; a6 = 0; }\n"
      "void main(void) {\n"
      "  c0(); r0 = n0;\n"
      "  c1(0x11); r11 = a1;\n"
      "  c2(0x21, 0x2322); r21 = a1; r22 = a2;\n"
      "  c3(0x31, 0x3332, 0x363534); r31 = a1; r32 = a2; r33 = a3;\n"
      "  c4(0x41, 0x4342, 0x464544, 0x4A494847); r41 = a1; r42 = a2; r43 = a3; r44 = a4;\n"
      "  c5(0x51, 0x5352, 0x565554, 0x5A595857, 0x5B); r51 = a1; r52 = a2; r53 = a3; r54 = a4; r55 = a5;\n"
      "  c6(0x61, 0x6362, 0x666564, 0x6A696867, 0x6B, 0x6D6C);\n"
      "  r61 = a1; r62 = a2; r63 = a3; r64 = a4; r65 = a5; r66 = a6;\n"
      // Calls nested in arguments: the second argument's call runs first.
      "  clear(); c2(id8(0x71), id16(0x7372)); rn1 = a1; rn2 = a2;\n"
      "  rw5 = w5(0x11223344, 0x66);\n"
      "  rw13 = w13(1, 0x0302, 0x060504, 0x0A090807, 0x5A, 0x0C0B);\n"
      "  ri13 = i13(1, 0x0302, 0x060504, 0x0A090807, 0x5A, 0x0C0B);\n"
      "}\n";
  // Each width matches its global's declared type: char 1, int 2, short long 3, long 4. rw13
  // expects p5 (0x5A) and ri13 expects p6 (0x0C0B), the last two parameters of the 13-byte list.
  runBoth(source, {{"r0", 1, 0x70},  {"r11", 1, 0x11},       {"r21", 1, 0x21},       {"r22", 2, 0x2322},
                   {"r31", 1, 0x31}, {"r32", 2, 0x3332},     {"r33", 3, 0x363534},   {"r41", 1, 0x41},
                   {"r42", 2, 0x4342}, {"r43", 3, 0x464544}, {"r44", 4, 0x4A494847}, {"r51", 1, 0x51},
                   {"r52", 2, 0x5352}, {"r53", 3, 0x565554}, {"r54", 4, 0x5A595857}, {"r55", 1, 0x5B},
                   {"r61", 1, 0x61}, {"r62", 2, 0x6362},     {"r63", 3, 0x666564},   {"r64", 4, 0x6A696867},
                   {"r65", 1, 0x6B}, {"r66", 2, 0x6D6C},     {"rn1", 1, 0x71},       {"rn2", 2, 0x7372},
                   {"rw5", 1, 0x66}, {"rw13", 1, 0x5A},      {"ri13", 2, 0x0C0B}});
}

// Every result is first stored in a global, then every function is called again as a bare
// statement. Setting hit to 0 before each dropped call and copying it afterwards shows that the
// call still ran when its result went unused.
TEST(Calls, ResultsOfEveryWidthUsedAndDropped) {
  // The expected v8b bytes follow from each long being stored low byte first: lo = 0x84838281
  // gives 0x81, 0x82, 0x83, 0x84, and hi then gives 0x85 through 0x88. u8b sets hit to 80 so that
  // its dropped call is told apart from u8's 8.
  const std::string source =
      "struct S5 { char a, b, c, d, e; };\n"
      "struct S6 { char a, b, c, d, e, f; };\n"
      "struct S8 { long lo, hi; };\n"
      "char hit;\n"
      "char u8(void) { hit = 8; return 0x81; }\n"
      "int u16(void) { hit = 16; return 0x8216; }\n"
      "short long u24(void) { hit = 24; return 0x832418; }\n"
      "long u32(void) { hit = 32; return 0x84323284; }\n"
      "struct S5 u5(void) { struct S5 r; hit = 5; r.a = 0x51; r.b = 0x52; r.c = 0x53; r.d = 0x54; r.e = 0x55;\n"
      "  return r; }\n"
      "struct S6 u6(void) { struct S6 r; hit = 6; r.a = 0x61; r.b = 0x62; r.c = 0x63; r.d = 0x64; r.e = 0x65;\n"
      "  r.f = 0x66; return r; }\n"
      "struct S8 u8b(void) { struct S8 r; hit = 80; r.lo = 0x84838281; r.hi = 0x88878685; return r; }\n"
      "char v8; int v16; short long v24; long v32; struct S5 v5; struct S6 v6; struct S8 v8b;\n"
      "char d8, d16, d24, d32, d5, d6, d8b;\n"
      "void main(void) {\n"
      "  v8 = u8(); v16 = u16(); v24 = u24(); v32 = u32(); v5 = u5(); v6 = u6(); v8b = u8b();\n"
      "  hit = 0; u8(); d8 = hit;\n"
      "  hit = 0; u16(); d16 = hit;\n"
      "  hit = 0; u24(); d24 = hit;\n"
      "  hit = 0; u32(); d32 = hit;\n"
      "  hit = 0; u5(); d5 = hit;\n"
      "  hit = 0; u6(); d6 = hit;\n"
      "  hit = 0; u8b(); d8b = hit;\n"
      "}\n";
  // The dropped-call rows expect the hit value each function sets: 8, 16, 24, 32, 5, 6 and 80.
  runBoth(source, {{"v8", 1, 0x81},
                   {"v16", 2, 0x8216},
                   {"v24", 3, 0x832418},
                   {"v32", 4, 0x84323284},
                   {"v5", 5, bytes({0x51, 0x52, 0x53, 0x54, 0x55})},
                   {"v6", 6, bytes({0x61, 0x62, 0x63, 0x64, 0x65, 0x66})},
                   {"v8b", 8, bytes({0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88})},
                   {"d8", 1, 8},
                   {"d16", 1, 16},
                   {"d24", 1, 24},
                   {"d32", 1, 32},
                   {"d5", 1, 5},
                   {"d6", 1, 6},
                   {"d8b", 1, 80}});
}

// Each function returns its value from one kind of place; main keeps every
// result in a global of its own.
struct ReturnWidth {
  // C spelling of the width, used both as the function's return type and as the type of the global
  // that keeps its result.
  const char* type;
  // Width of the result's row, in bytes, as checked after the run.
  int bytes;
  const char* name;
};

// One entry per scalar width. The name strings are not read by the loop in
// ReturnsOfEveryWidthFromEveryKindOfValue.
const ReturnWidth kR8{"char", 1, "8"}, kR16{"int", 2, "16"}, kR24{"short long", 3, "24"}, kR32{"long", 4, "32"};

// One generated function retN with the given parameter list and body, called once from main with
// its result kept in resN.
struct ReturnCase {
  const ReturnWidth* w;
  const char* params;  // and the argument main passes
  // Empty whenever params is "void", so main's call has no arguments.
  const char* argument;
  // Statements placed between the function's braces. They may declare locals and use the globals
  // and id functions that the test's prelude declares.
  const char* body;
  // The value resN must hold, read at the width's byte count.
  int64_t value;
};

// Each width covers a constant, the access bank, another bank, a local at the frame's start, a
// local after a 5-byte pad, a parameter, a pointer, near and far program memory, and another
// call's result. The 32-bit list adds 0 and -1, giving 10, 10, 10 and 12 cases. Returned as a
// long, -1 is expected as 0xFFFFFFFF.
const ReturnCase kReturns[] = {
    {&kR8, "void", "", "return 0x5A;", 0x5A},
    {&kR8, "void", "", "n8 = 0x11; return n8;", 0x11},
    {&kR8, "void", "", "b8 = 0x12; return b8;", 0x12},
    {&kR8, "void", "", "char l; l = 0x13; return l;", 0x13},
    {&kR8, "void", "", "char pad[5]; char l; l = 0x23; return l;", 0x23},
    {&kR8, "char v", "0x14", "return v;", 0x14},
    {&kR8, "void", "", "b8 = 0x15; p8 = &b8; return *p8;", 0x15},
    {&kR8, "void", "", "return r8;", 0x18},
    {&kR8, "void", "", "return f8;", 0x28},
    {&kR8, "void", "", "return id8(0x3D);", 0x3D},
    {&kR16, "void", "", "return 0x12FF;", 0x12FF},
    {&kR16, "void", "", "n16 = 0x1611; return n16;", 0x1611},
    {&kR16, "void", "", "b16 = 0x1612; return b16;", 0x1612},
    {&kR16, "void", "", "int l; l = 0x1613; return l;", 0x1613},
    {&kR16, "void", "", "char pad[5]; int l; l = 0x1623; return l;", 0x1623},
    {&kR16, "int v", "0x1614", "return v;", 0x1614},
    {&kR16, "void", "", "b16 = 0x1615; p16 = &b16; return *p16;", 0x1615},
    {&kR16, "void", "", "return r16;", 0x1816},
    {&kR16, "void", "", "return f16;", 0x2816},
    {&kR16, "void", "", "return id16(0x163D);", 0x163D},
    {&kR24, "void", "", "return 0x12FF00;", 0x12FF00},
    {&kR24, "void", "", "n24 = 0x241124; return n24;", 0x241124},
    {&kR24, "void", "", "b24 = 0x241224; return b24;", 0x241224},
    {&kR24, "void", "", "short long l; l = 0x241324; return l;", 0x241324},
    {&kR24, "void", "", "char pad[5]; short long l; l = 0x242324; return l;", 0x242324},
    {&kR24, "short long v", "0x241424", "return v;", 0x241424},
    {&kR24, "void", "", "b24 = 0x241524; p24 = &b24; return *p24;", 0x241524},
    {&kR24, "void", "", "return r24;", 0x182418},
    {&kR24, "void", "", "return f24;", 0x282418},
    {&kR24, "void", "", "return id24(0x243D24);", 0x243D24},
    {&kR32, "void", "", "return 0;", 0},
    {&kR32, "void", "", "return -1;", 0xFFFFFFFF},
    {&kR32, "void", "", "return 0x12FF0034;", 0x12FF0034},
    {&kR32, "void", "", "n32 = 0x32113211; return n32;", 0x32113211},
    {&kR32, "void", "", "b32 = 0x32123212; return b32;", 0x32123212},
    {&kR32, "void", "", "long l; l = 0x32133213; return l;", 0x32133213},
    {&kR32, "void", "", "char pad[5]; long l; l = 0x32233223; return l;", 0x32233223},
    {&kR32, "long v", "0x32143214", "return v;", 0x32143214},
    {&kR32, "void", "", "b32 = 0x32153215; p32 = &b32; return *p32;", 0x32153215},
    {&kR32, "void", "", "return r32;", 0x18321832},
    {&kR32, "void", "", "return f32;", 0x28322832},
    {&kR32, "void", "", "return id32(0x323D3D32);", 0x323D3D32},
};

TEST(Calls, ReturnsOfEveryWidthFromEveryKindOfValue) {
  std::string source =
      "#pragma udata access acs\n"
      "near char n8; near int n16; near short long n24; near long n32;\n"
      "#pragma udata\n"
      "char b8; int b16; short long b24; long b32;\n"
      "char *p8; int *p16; short long *p24; long *p32;\n"
      "rom char r8 = 0x18; rom int r16 = 0x1816; rom short long r24 = 0x182418; rom long r32 = 0x18321832;\n"
      "far rom char f8 = 0x28; far rom int f16 = 0x2816; far rom short long f24 = 0x282418;\n"
      "far rom long f32 = 0x28322832;\n"
      "char id8(char v) { return v; }\n"
      "int id16(int v) { return v; }\n"
      "short long id24(short long v) { return v; }\n"
      "long id32(long v) { return v; }\n";
  // Accumulated separately and appended after all generated functions, so that every retN is
  // defined before main calls it.
  std::string main = "void main(void) {\n";
  std::vector<sim::Expected> rows;
  int k = 0;
  // k starts at 1. For the first case the loop adds "char ret1(void) { return 0x5A; }" and "char
  // res1;" to the source, "  res1 = ret1();" to main, and the row {"res1", 1, 0x5A}.
  for (const ReturnCase& c : kReturns) {
    const std::string n = std::to_string(++k);
    source += std::string(c.w->type) + " ret" + n + "(" + c.params + ") { " + c.body + " }\n";
    source += std::string(c.w->type) + " res" + n + ";\n";
    main += "  res" + n + " = ret" + n + "(" + c.argument + ");\n";
    rows.push_back({"res" + n, c.w->bytes, c.value});
  }
  // main's closing brace is added only here, after the loop has appended every call.
  runBoth(source + main + "}\n", rows);
}

// The callee copies an aggregate result into the s bytes below its saved
// frame pointer, the top of the argument frame, which the caller makes as
// large as the result when the arguments take fewer bytes (A below s). A
// result is used as a whole, as a member and as an argument, or dropped.
TEST(Calls, AggregateResultsAgainstTheirArgumentBytes) {
  // a8s5 reads only p1, p3, p5, p7 and p8, so main passes zeros in p2, p4 and p6: v5b becomes
  // 0x41..0x45 and m5 is p7, 0x7A. a9s8 fills h from z, not p8, so v8b ends in 0x69 although p8 is
  // 0. main calls t6(a2s6(0x71, 0x72)) before reading g6, so v6d and fromGlobal() both see 0x71,
  // 0x72 followed by the fixed bytes. fromPointer reads v6a, which holds a2s6(0x21, 0x22).
  const std::string source =
      "struct S5 { char a, b, c, d, e; };\n"
      "struct S6 { char a, b, c, d, e, f; };\n"
      "struct S8 { char a, b, c, d, e, f, g, h; };\n"
      "char hit; struct S6 g6;\n"
      "void t6(struct S6 v) { g6 = v; }\n"
      // A = 0 below s = 5.
      "struct S5 a0s5(void) { struct S5 r; hit = 1; r.a = 1; r.b = 2; r.c = 3; r.d = 4; r.e = 5; return r; }\n"
      // A = 2 below s = 6: parameter 1 must still lie below the saved frame pointer.
      "struct S6 a2s6(char x, char y) { struct S6 r; hit = 2; r.a = x; r.b = y; r.c = 0x33; r.d = 0x34;\n"
      "  r.e = 0x35; r.f = 0x36; return r; }\n"
      // A = 6, equal to s.
      "struct S6 a6s6(char p1, char p2, char p3, char p4, char p5, char p6) { struct S6 r; hit = 3;\n"
      "  r.a = p1; r.b = p2; r.c = p3; r.d = p4; r.e = p5; r.f = p6; return r; }\n"
      // A = 8 above s = 5.
      "struct S5 a8s5(char p1, char p2, char p3, char p4, char p5, char p6, char p7, char p8) {\n"
      "  struct S5 r; hit = 4; r.a = p1; r.b = p3; r.c = p5; r.d = p7; r.e = p8; return r; }\n"
      // A = 1 below s = 8, and A = 9 above it.
      "struct S8 a1s8(char x) { struct S8 r; hit = 5; r.a = x; r.b = 2; r.c = 3; r.d = 4; r.e = 5; r.f = 6;\n"
      "  r.g = 7; r.h = 8; return r; }\n"
      "struct S8 a9s8(char p1, char p2, char p3, char p4, char p5, char p6, char p7, char p8, char z) {\n"
      "  struct S8 r; hit = 6; r.a = p1; r.b = p2; r.c = p3; r.d = p4; r.e = p5; r.f = p6; r.g = p7; r.h = z;\n"
      "  return r; }\n"
      // A result returned from a call's result, a variable and a pointer.
      "struct S6 again(char x, char y) { return a2s6(x, y); }\n"
      "struct S6 fromGlobal(void) { return g6; }\n"
      "struct S6 *p6;\n"
      "struct S6 fromPointer(void) { return *p6; }\n"
      "struct S5 v5a, v5b; struct S6 v6a, v6b, v6c, v6d, v6e, v6f; struct S8 v8a, v8b;\n"
      "char m1, m2, m3, m4, m5, d1, d2, d3;\n"
      "void main(void) {\n"
      "  v5a = a0s5(); v6a = a2s6(0x21, 0x22); v6b = a6s6(0x31, 0x32, 0x33, 0x34, 0x35, 0x36);\n"
      "  v5b = a8s5(0x41, 0, 0x42, 0, 0x43, 0, 0x44, 0x45);\n"
      "  v8a = a1s8(0x51); v8b = a9s8(0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0, 0x69);\n"
      "  m1 = a2s6(1, 2).a; m2 = a2s6(1, 2).f; m3 = a0s5().e; m4 = a9s8(1, 2, 3, 4, 5, 6, 7, 8, 0x5A).h;\n"
      "  m5 = a8s5(0, 0, 0, 0, 0, 0, 0x7A, 0).d;\n"
      "  hit = 0; a2s6(3, 4); d1 = hit; hit = 0; a1s8(3); d2 = hit; hit = 0; a8s5(1, 2, 3, 4, 5, 6, 7, 8); d3 = hit;\n"
      "  t6(a2s6(0x71, 0x72));\n"
      "  v6c = again(0x81, 0x82);\n"
      "  v6d = g6;\n"
      "  v6e = fromGlobal();\n"
      "  p6 = &v6a; v6f = fromPointer();\n"
      "}\n";
  // d1, d2 and d3 expect the hit values set by a2s6 (2), a1s8 (5) and a8s5 (4). m2 is a2s6's fixed
  // sixth byte, 0x36, and m4 is a9s8's z.
  runBoth(source, {{"v5a", 5, bytes({1, 2, 3, 4, 5})},
                   {"v6a", 6, bytes({0x21, 0x22, 0x33, 0x34, 0x35, 0x36})},
                   {"v6b", 6, bytes({0x31, 0x32, 0x33, 0x34, 0x35, 0x36})},
                   {"v5b", 5, bytes({0x41, 0x42, 0x43, 0x44, 0x45})},
                   {"v8a", 8, bytes({0x51, 2, 3, 4, 5, 6, 7, 8})},
                   {"v8b", 8, bytes({0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x69})},
                   {"m1", 1, 1},
                   {"m2", 1, 0x36},
                   {"m3", 1, 5},
                   {"m4", 1, 0x5A},
                   {"m5", 1, 0x7A},
                   {"d1", 1, 2},
                   {"d2", 1, 5},
                   {"d3", 1, 4},
                   {"v6d", 6, bytes({0x71, 0x72, 0x33, 0x34, 0x35, 0x36})},
                   {"v6c", 6, bytes({0x81, 0x82, 0x33, 0x34, 0x35, 0x36})},
                   {"v6e", 6, bytes({0x71, 0x72, 0x33, 0x34, 0x35, 0x36})},
                   {"v6f", 6, bytes({0x21, 0x22, 0x33, 0x34, 0x35, 0x36})}});
}

// Members of 2- to 4-byte results, which come back in PRODL:PRODH and the
// math library's registers; a 32-bit result also passes for a 16-bit value
// on its way to a temporary, which must not cost its upper members.
TEST(Calls, MembersOfSmallStructureResults) {
  // q4's int member cd = 0x4443 occupies the last two bytes of a 4-byte result, so m4cd is right
  // only if both upper bytes survive the copy. w3 takes the whole 3-byte result.
  const std::string source =
      "struct P2 { char a, b; };\n"
      "struct P3 { char a, b, c; };\n"
      "struct P4 { char a, b, c, d; };\n"
      "struct P2 p2(void) { struct P2 r; r.a = 0x21; r.b = 0x22; return r; }\n"
      "struct P3 p3(void) { struct P3 r; r.a = 0x31; r.b = 0x32; r.c = 0x33; return r; }\n"
      "struct P4 p4(void) { struct P4 r; r.a = 0x41; r.b = 0x42; r.c = 0x43; r.d = 0x44; return r; }\n"
      "struct Q4 { char a, b; int cd; };\n"
      "struct Q4 q4(void) { struct Q4 r; r.a = 1; r.b = 2; r.cd = 0x4443; return r; }\n"
      "char m2a, m2b, m3c, m4a, m4d; int m4cd; struct P3 w3;\n"
      "void main(void) {\n"
      "  m2a = p2().a; m2b = p2().b; m3c = p3().c; m4a = p4().a; m4d = p4().d; m4cd = q4().cd; w3 = p3();\n"
      "}\n";
  // The first member is the lowest byte, so w3's bytes 0x31, 0x32, 0x33 read as 0x333231.
  runBoth(source, {{"m2a", 1, 0x21},
                   {"m2b", 1, 0x22},
                   {"m3c", 1, 0x33},
                   {"m4a", 1, 0x41},
                   {"m4d", 1, 0x44},
                   {"m4cd", 2, 0x4443},
                   {"w3", 3, 0x333231}});
}

// Recursion: rec calls itself through the next node's function until that
// is stop. Each level's automatics (its value, the node it started at)
// must outlive the calls beneath it; each level records what the level
// below returned and its own value, and returns that value.
TEST(Calls, RecursionKeepsEachLevelsFrame) {
  // cur is global and advances before each call, so each level must keep me and mine in its own
  // frame. Traced from rec(0x11) at n1: cur moves to n2, and rec(0x22) moves it to n3. rec(0x33)
  // moves it to n4 and calls stop(0x44), which returns 0x44. n3 then records got 0x44 and mine
  // 0x33 and returns 0x33. n2 records 0x33 and 0x22, and n1 records 0x22 and 0x11. stop never
  // follows n4.next.
  const std::string source =
      "typedef char (*step_t)(char);\n"
      "struct Node { step_t fn; char v; struct Node *next; char got, mine; };\n"
      "char rec(char v);\n"
      "char stop(char v) { return v; }\n"
      "struct Node n1, n2, n3, n4;\n"
      "struct Node *cur;\n"
      "char rec(char v) {\n"
      "  char mine, got; struct Node *me;\n"
      "  me = cur; mine = v; cur = cur->next;\n"
      "  got = cur->fn(cur->v);\n"
      "  me->got = got; me->mine = mine;\n"
      "  return mine;\n"
      "}\n"
      "char r, g1, g2, g3, m1, m2, m3;\n"
      "void main(void) {\n"
      "  n1.next = &n2; n2.next = &n3; n3.next = &n4;\n"
      "  n2.fn = rec; n3.fn = rec; n4.fn = stop;\n"
      "  n1.v = 0x11; n2.v = 0x22; n3.v = 0x33; n4.v = 0x44;\n"
      "  cur = &n1; r = rec(n1.v);\n"
      "  g1 = n1.got; g2 = n2.got; g3 = n3.got; m1 = n1.mine; m2 = n2.mine; m3 = n3.mine;\n"
      "}\n";
  // r is the outermost level's own value, and each gN is the value returned by the level below
  // node N.
  runBoth(source, {{"r", 1, 0x11},
                   {"g1", 1, 0x22},
                   {"g2", 1, 0x33},
                   {"g3", 1, 0x44},
                   {"m1", 1, 0x11},
                   {"m2", 1, 0x22},
                   {"m3", 1, 0x33}});
}

// Results of every width tested in conditions, a member of an aggregate
// result as a conditional value's arm, and recursion that ends on a test
// of its parameter.
TEST(Calls, ResultsTestedInConditions) {
  // Each true case has its only nonzero bits in a different byte: id16(0x1200) in the high byte,
  // id24(0x10000) and id32(0x1000000) in the top byte. A test must therefore look at every byte of
  // the result. down(3) chooses 2, then 1, then 0, and down(0) returns 0x5A, which every level
  // passes back up.
  const std::string source =
      "struct S6 { char a, b, c, d, e, f; };\n"
      "char id8(char v) { return v; }\n"
      "int id16(int v) { return v; }\n"
      "short long id24(short long v) { return v; }\n"
      "long id32(long v) { return v; }\n"
      "struct S6 mk(char x) { struct S6 r; r.a = x; r.b = 2; r.c = 3; r.d = 4; r.e = 5; r.f = 6; return r; }\n"
      // 3, 2, 1, 0: four levels deep, the last returning 0x5A.
      "char down(char n) { if (n == 0) return 0x5A; return down(id8(n) == 3 ? 2 : n == 2 ? 1 : 0); }\n"
      "char t8, f8, t16, f16, t24, t32, f32, m, r;\n"
      "void main(void) {\n"
      "  if (id8(3) == 3) t8 = 1;\n"
      "  if (id8(2) == 3) f8 = 1;\n"
      "  if (id16(0x1200)) t16 = 1;\n"
      "  if (id16(0)) f16 = 1;\n"
      "  if (id24(0x10000)) t24 = 1;\n"
      "  if (id32(0x1000000)) t32 = 1;\n"
      "  if (id32(0)) f32 = 1;\n"
      "  m = id8(4) == 4 ? mk(7).a : 0;\n"
      "  r = down(3);\n"
      "}\n";
  // f8, f16 and f32 are expected to stay 0, since none of their conditions holds. m takes mk(7).a
  // because id8(4) == 4.
  runBoth(source, {{"t8", 1, 1},
                   {"f8", 1, 0},
                   {"t16", 1, 1},
                   {"f16", 1, 0},
                   {"t24", 1, 1},
                   {"t32", 1, 1},
                   {"f32", 1, 0},
                   {"m", 1, 7},
                   {"r", 1, 0x5A}});
}

// Arithmetic beside a call: a product computed before the call is kept
// across it, in statics and in a local, at 8 and 16 bits.
TEST(Calls, ArithmeticResultsLiveAcrossACall) {
  // Each product is formed next to a call whose result joins it: in r1 and r3 the product comes
  // first in the expression, in r2 it is subtracted after the call, and in r4 it is first stored
  // in the local t. r3 is 70, which fits the char global.
  const std::string source =
      "int f(int x) { return x + 1; }\n"
      "char g(char x) { return x + x + x; }\n"
      "int a, b, r1, r2, r4;\n"
      "char c, d, r3;\n"
      "void main(void) {\n"
      "  int t;\n"
      "  a = 7; b = -3; c = 5; d = 11;\n"
      "  r1 = a * b + f(a);\n"  // -21 + 8
      "  r2 = f(b) - a * b;\n"  // -2 + 21
      "  r3 = c * d + g(c);\n"  // 55 + 15
      "  t = a * b;\n"
      "  r4 = t + f(t);\n"      // -21 + -20
      "}\n";
  // Widths follow the declared types: int rows are 2 bytes and char rows 1.
  runBoth(source, {{"r1", 2, -13}, {"r2", 2, 19}, {"r3", 1, 70}, {"r4", 2, -41}});
}

// Function pointers in the access bank and in another bank, 16 and 24 bits
// wide, with and without results.
TEST(Calls, ThroughFunctionPointers) {
  // The n pointers lie in the access section and the b pointers in the default one. The far
  // typedefs are the 24-bit kind, and make_t returns a 6-byte aggregate through its pointer. g8 is
  // overwritten by every put call, so main copies it right after each call.
  const std::string source =
      "struct S6 { char a, b, c, d, e, f; };\n"
      "typedef void (*put_t)(char);\n"
      "typedef char (*get_t)(char);\n"
      "typedef far void (*farput_t)(char);\n"
      "typedef far long (*farget_t)(long);\n"
      "typedef struct S6 (*make_t)(char, char);\n"
      "#pragma udata access acs\n"
      "near put_t nput; near get_t nget; near farput_t nfput; near farget_t nfget; near make_t nmake;\n"
      "#pragma udata\n"
      "put_t bput; get_t bget; farput_t bfput; farget_t bfget; make_t bmake;\n"
      "char g8;\n"
      "void put(char v) { g8 = v; }\n"
      "char get(char v) { return v; }\n"
      "far void fput(char v) { g8 = v; }\n"
      "far long fget(long v) { return v; }\n"
      "struct S6 make(char x, char y) { struct S6 r; r.a = x; r.b = y; r.c = 3; r.d = 4; r.e = 5; r.f = 6;\n"
      "  return r; }\n"
      "char r1, r2, r3, r4, r5, r6; long r7, r8; struct S6 r9, r10;\n"
      "void main(void) {\n"
      "  nput = put; bput = put; nget = get; bget = get; nfput = fput; bfput = fput; nfget = fget;\n"
      "  bfget = fget; nmake = make; bmake = make;\n"
      "  nput(0x31); r1 = g8; bput(0x32); r2 = g8;\n"
      "  r3 = nget(0x33); r4 = bget(0x34);\n"
      "  nfput(0x35); r5 = g8; bfput(0x36); r6 = g8;\n"
      "  r7 = nfget(0x37373737); r8 = bfget(0x38383838);\n"
      "  r9 = nmake(0x91, 0x92); r10 = bmake(0xA1, 0xA2);\n"
      "}\n";
  // r9 and r10 carry the two arguments in their first bytes and make's fixed 3, 4, 5, 6 after
  // them.
  runBoth(source, {{"r1", 1, 0x31},
                   {"r2", 1, 0x32},
                   {"r3", 1, 0x33},
                   {"r4", 1, 0x34},
                   {"r5", 1, 0x35},
                   {"r6", 1, 0x36},
                   {"r7", 4, 0x37373737},
                   {"r8", 4, 0x38383838},
                   {"r9", 6, bytes({0x91, 0x92, 3, 4, 5, 6})},
                   {"r10", 6, bytes({0xA1, 0xA2, 3, 4, 5, 6})}});
}

}  // namespace
