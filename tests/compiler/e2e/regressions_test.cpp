// Programs that random C programs and fuzzing found compiled wrong or
// refused wrongly, run on the simulator and held against C's values, and
// the inputs that must be refused with a message rather than a crash.
// Expected values are worked out by hand at the target's widths (int 16
// bits, long 32).
#include <string>
#include <vector>

#include "tests/compiler/e2e/program.h"
#include "tests/support/cli.h"

namespace {

// An index divided or taken modulo by a constant is a value, not an
// address: its dividend keeps its high byte (0xD0 and 0x75 here, more than
// FSR0H's four bits). 53324 % 7 = 5, 53324 / 9000 = 5, 30000 % 7 = 5,
// 30000 / 6000 = 5, 4101 % 16 = 5, 0x1005 / 0x333 = 5, 53324 / 4096 - 8 = 5
// (a shift in place), 53324 % 8192 / 820 = 4172 / 820 = 5.
TEST(Regressions, QuotientsAndRemaindersIndexArrays) {
  e2e::runProgram({"division by a constant as an index",
                   "unsigned char c[8] = {10, 11, 12, 13, 14, 15, 16, 17};\n"
                   "rom unsigned char rc[8] = {20, 21, 22, 23, 24, 25, 26, 27};\n"
                   "unsigned int v = 53324;\n"
                   "int s = 30000;\n"
                   "unsigned char r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12;\n"
                   "void main(void) {\n"
                   "  unsigned int l = 0x1005;\n"
                   "  r1 = c[v % 7];\n"
                   "  r2 = c[v / 9000];\n"
                   "  r3 = rc[v % 7];\n"
                   "  r4 = rc[v / 9000];\n"
                   "  r5 = c[s % 7];\n"
                   "  r6 = c[s / 6000];\n"
                   "  r7 = rc[s % 7];\n"
                   "  r8 = rc[s / 6000];\n"
                   "  r9 = c[l % 16];\n"
                   "  r10 = rc[l / 0x333];\n"
                   "  r11 = c[v / 4096 - 8];\n"
                   "  r12 = rc[v % 8192 / 820];\n"
                   "}\n",
                   {{"r1", 1, 15},
                    {"r2", 1, 15},
                    {"r3", 1, 25},
                    {"r4", 1, 25},
                    {"r5", 1, 15},
                    {"r6", 1, 15},
                    {"r7", 1, 25},
                    {"r8", 1, 25},
                    {"r9", 1, 15},
                    {"r10", 1, 25},
                    {"r11", 1, 15},
                    {"r12", 1, 25}}});
}

// A signed char read through a pointer, a member or an element indexes a
// data or program-memory array, is widened on its own, and indexes through
// a pointer into the middle of an array, where a negative index reaches
// back: g0[3], g0[2], g0[1], then mid[-2] = g0[2] and mid[-1] = g0[3].
TEST(Regressions, SignedCharsReadThroughPointersIndexArrays) {
  e2e::runProgram({"signed char indexes",
                   "unsigned char g0[8] = {40, 41, 42, 43, 44, 45, 46, 47};\n"
                   "unsigned char *mid = &g0[4];\n"
                   "rom unsigned char rt[8] = {50, 51, 52, 53, 54, 55, 56, 57};\n"
                   "signed char sc[3] = {3, -2, 1};\n"
                   "signed char *q = &sc[0];\n"
                   "struct M { unsigned char a; signed char m; } ms = {7, 2};\n"
                   "struct M *p = &ms;\n"
                   "rom signed char rs[3] = {-1, 6, 4};\n"
                   "rom signed char *rp = &rs[1];\n"
                   "unsigned char j = 2;\n"
                   "unsigned char r1, r2, r3, r4, r5, r6, r7, r8;\n"
                   "int i1, i2;\n"
                   "void main(void) {\n"
                   "  r1 = g0[*q];\n"
                   "  r2 = g0[p->m];\n"
                   "  r3 = g0[sc[j]];\n"
                   "  i1 = (int)*q;\n"
                   "  r4 = rt[*rp];\n"
                   "  r5 = rt[rs[j]];\n"
                   "  q = &sc[1];\n"
                   "  r6 = mid[*q];\n"
                   "  i2 = (int)*q;\n"
                   "  r7 = mid[rs[0]];\n"
                   "  r8 = g0[*q + 3];\n"
                   "}\n",
                   {{"r1", 1, 43},
                    {"r2", 1, 42},
                    {"r3", 1, 41},
                    {"i1", 2, 3},
                    {"r4", 1, 56},
                    {"r5", 1, 54},
                    {"r6", 1, 42},
                    {"i2", 2, -2},
                    {"r7", 1, 43},
                    {"r8", 1, 41}}});
}

// A constant that is negative as a 16-bit number moves an address back,
// in code and in initialisers, from data, a member, the frame and both
// kinds of program memory; offsets past the object in code that never runs
// (-1, -2, and 20000 ints, 40000 bytes, which wraps to -25536) compile.
TEST(Regressions, NegativeConstantOffsetsMoveAddressesBack) {
  e2e::runProgram({"negative offsets",
                   "int g1[5] = {100, 101, 102, 103, 104};\n"
                   "unsigned char ga[4] = {60, 61, 62, 63};\n"
                   "struct S { unsigned char a; unsigned char m[3]; } gs = {70, {71, 72, 73}};\n"
                   "rom unsigned char rt[4] = {80, 81, 82, 83};\n"
                   "far rom unsigned char frt[4] = {90, 91, 92, 93};\n"
                   "int gi[4];\n"
                   "int *pi = &g1[3] + (-2);\n"
                   "unsigned char *pa = &ga[3] - 2;\n"
                   "rom unsigned char *rp = &rt[3] + (-1);\n"
                   "far rom unsigned char *frp = &frt[3] - 2;\n"
                   "unsigned char never;\n"
                   "int *p;\n"
                   "int i1, i2, i3;\n"
                   "unsigned char r1, r2, r3, r4, r5, r6, r7, r8, r9;\n"
                   "void main(void) {\n"
                   "  unsigned char la[4];\n"
                   "  la[0] = 20; la[1] = 21; la[2] = 22; la[3] = 23;\n"
                   "  p = &g1[3] + (-1);\n"
                   "  i1 = *p;\n"
                   "  i2 = *pi;\n"
                   "  i3 = (&g1[4])[-4];\n"
                   "  r1 = (&ga[2])[-1];\n"
                   "  r2 = (&gs.m[2])[-2];\n"
                   "  r3 = (&rt[3])[-2];\n"
                   "  r4 = (&frt[3])[-3];\n"
                   "  r5 = (&la[3])[-2];\n"
                   "  r6 = *pa;\n"
                   "  r7 = *rp;\n"
                   "  r8 = *frp;\n"
                   "  if (never) {\n"
                   "    r9 = ga[-1];\n"
                   "    r9 = gs.m[-1];\n"
                   "    r9 = rt[-2];\n"
                   "    i3 = gi[20000];\n"
                   "    i3 = gi[40000U];\n"
                   "  }\n"
                   "}\n",
                   {{"i1", 2, 102},
                    {"i2", 2, 101},
                    {"i3", 2, 100},
                    {"r1", 1, 61},
                    {"r2", 1, 71},
                    {"r3", 1, 81},
                    {"r4", 1, 90},
                    {"r5", 1, 21},
                    {"r6", 1, 61},
                    {"r7", 1, 82},
                    {"r8", 1, 91}}});
}

// A source that tolvec must refuse, and the message it prints.
struct Refusal {
  const char* what;
  const char* source;
  const char* message;
};

// tolvec ends with a failure status, prints the message once and writes no
// object.
void expectRefused(const Refusal& c) {
  SCOPED_TRACE(c.what);
  testsupport::TempDir dir;
  dir.write("prog.c", c.source);
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  const testsupport::CliResult r = testsupport::runTool("tolvec", {"prog.c", "-fo", "prog.o"}, options);
  EXPECT_NE(r.status, 0);
  EXPECT_FALSE(dir.exists("prog.o"));
  EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find(c.message), r.out.rfind(c.message)) << r.out;
}

// A displacement that a relocation cannot carry (a far program address 40000
// bytes on) is refused once, at its statement's line.
TEST(Regressions, DisplacementPastTheRelocationIsRefusedAtItsLine) {
  expectRefused({"40000 bytes on",
                 "far rom unsigned char frt[4] = {1, 2, 3, 4};\n"
                 "unsigned char never, r;\n"
                 "void main(void) {\n"
                 "  if (never)\n"
                 "    r = frt[40000];\n"
                 "  r = 1;\n"
                 "}\n",
                 "prog.c:5:Error: offset 40000 from symbol 'frt' does not fit a relocation (-32768 to 32767)\n"});
}

// A size past 32 bits is not wrapped into a small one: the object, the
// frame or the structure is refused as too large, and no object is written.
TEST(Regressions, SizesPast32BitsAreRefused) {
  const Refusal cases[] = {
      {"0x80000001 ints, 2 bytes once wrapped",
       "int g[0x80000001];\nvoid main(void) { g[0] = 1; }\n",
       "Error: size of 'g' (4294967295 bytes or more) does not fit its symbol's aux entry (at most 65535)\n"},
      {"a local of 0x40000000 longs, a frame of 0 bytes once wrapped",
       "void main(void) {\n  long a[0x40000000];\n  a[0] = 1;\n}\n",
       "prog.c:2:Error [1300] stack frame too large\n"},
      {"a parameter of 1 + 0xFFFFFFFF bytes",
       "struct B { char c; char a[0xFFFFFFFF]; };\nvoid f(struct B b) { }\nvoid main(void) { }\n",
       "Error [1301] parameter frame too large\n"},
      {"a structure of 1 + 0xFFFFFFFF bytes, sizeof 0 once wrapped",
       "struct B { char c; char a[0xFFFFFFFF]; };\nunsigned long n;\nvoid main(void) { n = sizeof(struct B); }\n",
       "prog.c:1:Error: size of 'B' (4294967295 bytes or more) does not fit its symbol's aux entry (at most "
       "65535)\n"},
      {"members past 0x7FFFFFFF",
       "struct B { char a[0xFFFFFFFF]; char b; char c; };\nstruct B *p;\nchar r;\nvoid main(void) { r = p->c; }\n",
       "prog.c:1:Error: size of 'B' (4294967295 bytes or more) does not fit its symbol's aux entry (at most "
       "65535)\n"},
      {"a structure one byte past the limit",
       "struct B { char a[0x7FFF]; char b[0x7FFF]; char c; int d : 3; int e : 4; };\nvoid main(void) { }\n",
       "prog.c:1:Error: size of 'B' (65536 bytes) does not fit its symbol's aux entry (at most 65535)\n"},
  };
  for (const Refusal& c : cases) expectRefused(c);
}

// An extern with an initialiser at file scope defines the object, with the
// linkage its declarations give it: another module reads the external
// ones, and an earlier static declaration keeps its object internal.
TEST(Regressions, InitialisedExternsAreDefinitions) {
  e2e::runProgram({"initialised externs",
                   "extern int x = 0x1234;\n"
                   "extern unsigned char a[3] = {7, 8, 9};\n"
                   "int w;\n"
                   "extern int w = -5;\n"
                   "static int y;\n"
                   "extern int y = 300;\n"
                   "int r1, r3, r4;\n"
                   "unsigned char r2;\n"
                   "void other(void);\n"
                   "void main(void) { r1 = x; r2 = a[2]; r3 = w; r4 = y; other(); }\n",
                   {{"r1", 2, 0x1234}, {"r2", 1, 9}, {"r3", 2, -5}, {"r4", 2, 300}, {"s1", 2, 0x1234}, {"s2", 1, 8}},
                   {{"other.c",
                     "extern int x;\n"
                     "extern unsigned char a[3];\n"
                     "int s1;\n"
                     "unsigned char s2;\n"
                     "void other(void) { s1 = x; s2 = a[1]; }\n"}}});
}

// A local union is initialised through its first declared member at that
// member's width, whichever member sorts first by name and wherever the
// union lies in the frame; also a first member that has no name.
TEST(Regressions, LocalUnionsInitialiseTheirFirstMember) {
  e2e::runProgram({"local unions",
                   "union B { unsigned char z; unsigned int a; };\n"
                   "union W { unsigned int y; unsigned long b; };\n"
                   "union S { struct { unsigned char lo, hi; } p; unsigned long q; };\n"
                   "union N { struct { unsigned char c, d; }; unsigned long e; };\n"
                   "unsigned char r1, r4, r5, r6, r7;\n"
                   "unsigned int r2, r3;\n"
                   "void main(void) {\n"
                   "  unsigned char pad = 1;\n"
                   "  union B b = {0xA5};\n"
                   "  union W w = {0x1234};\n"
                   "  union S s = {{7, 9}};\n"
                   "  union N n = {{3, 4}};\n"
                   "  union W w0[2] = {{0x5678}, {0x9ABC}};\n"
                   "  r1 = b.z;\n"
                   "  r2 = w.y;\n"
                   "  r3 = w0[1].y;\n"
                   "  r4 = s.p.lo; r5 = s.p.hi;\n"
                   "  r6 = n.c; r7 = n.d + pad;\n"
                   "}\n",
                   {{"r1", 1, 0xA5}, {"r2", 2, 0x1234}, {"r3", 2, 0x9ABC}, {"r4", 1, 7}, {"r5", 1, 9}, {"r6", 1, 3},
                    {"r7", 1, 5}}});
}

// A member of type void (or of a function type) is refused where the
// structure is defined, used or initialised, never an assertion.
TEST(Regressions, VoidAndFunctionMembersAreRefused) {
  const Refusal cases[] = {
      {"initialised", "struct S { int a; void m; } s = {1};\nvoid main(void) { }\n",
       "prog.c:1:Error [1000] member 'm' cannot have type 'void'\n"},
      {"declared and used", "struct S { int a;\n  void m; };\nstruct S s;\nvoid main(void) { s.a = 1; }\n",
       "prog.c:2:Error [1000] member 'm' cannot have type 'void'\n"},
      {"in a union", "union U { void v; int a; } u;\nvoid main(void) { }\n",
       "prog.c:1:Error [1000] member 'v' cannot have type 'void'\n"},
      {"a function", "struct S { int a; int f(void); } s;\nvoid main(void) { }\n",
       "prog.c:1:Error [1000] member 'f' cannot have a function type\n"},
  };
  for (const Refusal& c : cases) expectRefused(c);
}

// ++ and -- as statements on a member of the first local structure, at
// frame offset 0 and 1, 8 and 16 bits wide, after a store into another local
// and after a call's result is stored there (either leaves a frame offset
// in W). Only the member changes: the structure's other bytes and the other
// local keep their values.
TEST(Regressions, StepsOfMembersOfTheFirstLocalStructure) {
  struct Member {
    const char* declaration;  // of the first local, s, with a member m
    const char* initialisation;
    int offset;  // of m
    int bytes;   // of m
    std::vector<int> start;  // s's bytes, low byte of each member first
  };
  const Member members[] = {
      {"struct { unsigned int m; unsigned char o; } s;", "s.m = 0x01FF; s.o = 20;", 0, 2, {0xFF, 0x01, 20}},
      {"struct { unsigned char m; unsigned int o; } s;", "s.m = 0x80; s.o = 0x1234;", 0, 1, {0x80, 0x34, 0x12}},
      {"struct { unsigned char o; unsigned int m; } s;", "s.o = 20; s.m = 0x01FF;", 1, 2, {20, 0xFF, 0x01}},
      {"struct { unsigned char o; unsigned char m; unsigned int p; } s;", "s.o = 20; s.m = 0x80; s.p = 0x1234;", 1,
       1, {20, 0x80, 0x34, 0x12}},
  };
  const struct {
    const char* before;
    const char* after;
    int step;
  } steps[] = {{"++", "", 1}, {"--", "", -1}, {"", "++", 1}, {"", "--", -1}};
  const struct {
    const char* statement;
    int value;
  } preludes[] = {{"t = 3;", 3}, {"t = one();", 1}};

  std::string program = "unsigned char one(void) { return 1; }\n";
  std::string calls;
  std::vector<sim::Expected> expected;
  int n = 0;
  for (const Member& m : members)
    for (const auto& step : steps)
      for (const auto& prelude : preludes) {
        const std::string f = std::to_string(n++);
        const std::string size = std::to_string(m.start.size());
        program += "unsigned char t" + f + ", s" + f + "[" + size + "];\n" + "void f" + f + "(void) {\n  " +
                   m.declaration + "\n  unsigned char t, i;\n  " + m.initialisation + "\n  " + prelude.statement +
                   "\n  " + step.before + "s.m" + step.after + ";\n  t" + f + " = t;\n  for (i = 0; i < " + size +
                   "; ++i) s" + f + "[i] = ((unsigned char *)&s)[i];\n}\n";
        calls += "  f" + f + "();\n";
        // s's bytes after the step, as one little-endian row.
        int64_t member = 0, row = 0;
        for (int k = m.bytes - 1; k >= 0; --k) member = member << 8 | m.start[m.offset + k];
        member = (member + step.step) & (m.bytes == 1 ? 0xFF : 0xFFFF);
        for (int k = static_cast<int>(m.start.size()) - 1; k >= 0; --k) {
          const bool inMember = k >= m.offset && k < m.offset + m.bytes;
          row = row << 8 | (inMember ? member >> (8 * (k - m.offset)) & 0xFF : m.start[k]);
        }
        expected.push_back({"s" + f, static_cast<int>(m.start.size()), row});
        expected.push_back({"t" + f, 1, prelude.value});
      }
  program += "void main(void) {\n" + calls + "}\n";
  e2e::runProgram({"steps of members at frame offsets 0 and 1", program, expected});
}

// One statement whose temporaries, each taken for itself, would be more
// than the 128 bytes of access RAM: 24 products of a call's 32-bit result,
// each kept while the next call runs. They live one or two at a time, and
// share bytes. f(1000 + i) * (2i + 3) summed over i = 0 .. 23 is
// 2005 * 276 + 3003 * 24 + 2 * 4324 = 634100 (sums of i and of i*i up to 23).
// The second statement takes its temporaries on both arms of a ?: and
// after an &&: a = 1000, so 1001 * 3 + 1002 * 5 = 8013, the && is false and
// 1005 * 11 = 11055 is added: 19068.
TEST(Regressions, AStatementsTemporariesShareAccessRam) {
  std::string sum = "f(a) * 3";
  for (int i = 1; i < 24; ++i) sum += " + f(a + " + std::to_string(i) + ") * " + std::to_string(2 * i + 3);
  e2e::runProgram({"temporaries of one statement past access RAM",
                   "unsigned long r, q;\n"
                   "unsigned long a = 1000;\n"
                   "unsigned long f(unsigned long x) { return x + 1; }\n"
                   "void main(void) {\n"
                   "  r = " + sum + ";\n"
                   "  q = (a > 999 ? f(a) * 3 + f(a + 1) * 5 : f(a + 2) * 7) +\n"
                   "      (a < 999 && f(a + 3) * 9 > 0 ? 1 : f(a + 4) * 11);\n"
                   "}\n",
                   {{"r", 4, 634100}, {"q", 4, 19068}}});
}

}  // namespace
