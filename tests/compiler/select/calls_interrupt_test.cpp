// Calls and interrupts from C: calls inside an interrupt function, an
// interrupt taken at every instruction of main while aggregate results are
// copied and while saved variables and FSR0 are in use, calls through
// 16-bit pointers after 24-bit ones on a device with 128 KB of program
// memory, and call frames that do not fit the code's one-byte counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"
#include "tests/support/cli.h"
#include "tests/support/sim/registers.h"

namespace {

using cprogram::bytes;

// The high-priority vector jumps to isr.
const char kVector[] =
    "#pragma code high_vector=0x08\n"
    "void high_vector(void) { _asm goto isr _endasm }\n"
    "#pragma code\n";

// Builds the program under both stack models and runs it once for every
// instruction of main with an interrupt before that instruction: each run
// ends with the rows' values and the software stack back at its base.
void interruptEverywhere(const std::string& source, const std::vector<sim::Expected>& rows) {
  for (const cprogram::StackModel* model : cprogram::kStackModels) {
    SCOPED_TRACE(model->what);
    std::unique_ptr<sim::Harness> harness = cprogram::build(model->options, source);
    if (!harness) continue;
    const uint16_t base = cprogram::stackBase(*harness);
    cprogram::interruptAtEachStepOfMain(*harness, [&](uint64_t step) {
      EXPECT_EQ(harness->check(rows), std::vector<std::string>{}) << "interrupt at step " << step;
      EXPECT_EQ(harness->machine().fsr(1), base) << "interrupt at step " << step;
    });
  }
}

// An interrupt function that calls functions with arguments and results;
// its calls bracket no temporaries (it has its own).
TEST(Interrupts, AnInterruptFunctionCallsFunctions) {
  const std::string source =
      "char seen, echoed; long wide;\n"
      "char id8(char v) { return v; }\n"
      "long id32(long v) { return v; }\n"
      "void put(char v) { seen = v; }\n"
      "#pragma interrupt isr\n"
      "void isr(void) { put(id8(0x5C)); echoed = seen; wide = id32(0x12345678); }\n" +
      std::string(kVector) +
      "char m;\n"
      "void main(void) { m = id8(0x11); m = id8(0x22); m = id8(0x33); }\n";
  interruptEverywhere(source, {{"m", 1, 0x33}, {"echoed", 1, 0x5C}, {"wide", 4, 0x12345678}});
}

// The interrupt function overwrites the variables it saves and uses FSR0;
// main, interrupted anywhere, still sees its own values and copies through
// its pointer.
TEST(Interrupts, SavedVariablesAndFsr0AreBackAfterTheInterrupt) {
  const std::string source =
      "char sv8; int sv16; char buf[4]; char *ip;\n"
      "#pragma interrupt isr save=sv8,sv16\n"
      "void isr(void) { char *q; q = buf; sv8 = 0; sv16 = 0; *q = 0xEE; ip = q; }\n" +
      std::string(kVector) +
      "char src[4] = {1, 2, 3, 4}; char dst[4]; char k8; int k16;\n"
      "void main(void) {\n"
      "  char *p; char *d;\n"
      "  sv8 = 0x11; sv16 = 0x2222;\n"
      "  p = src; d = dst;\n"
      "  *d = *p; d = dst + 1; p = src + 1; *d = *p; d = dst + 2; p = src + 2; *d = *p;\n"
      "  d = dst + 3; p = src + 3; *d = *p;\n"
      "  k8 = sv8; k16 = sv16;\n"
      "}\n";
  interruptEverywhere(source, {{"dst", 4, 0x04030201}, {"k8", 1, 0x11}, {"k16", 2, 0x2222}});
}

// After the callee returns, its aggregate result lies at the top of the
// argument frame; an interrupt's pushes go above the stack pointer. The
// result reaches a named destination, a temporary that is passed on, and a
// temporary that lives across another call, wherever the interrupt comes.
// The interrupt function's argument bytes cover those above the stack
// pointer.
TEST(Interrupts, AggregateResultsSurviveAnInterruptAnywhere) {
  const std::string source =
      "struct S6 { char a, b, c, d, e, f; };\n"
      "struct S6 a2s6(char x, char y) { struct S6 r; r.a = x; r.b = y; r.c = 0x33; r.d = 0x34; r.e = 0x35;\n"
      "  r.f = 0x36; return r; }\n"
      "struct S6 got; char lives;\n"
      "void t6(struct S6 v) { got = v; }\n"
      "char *where(void) { return &lives; }\n"
      "char id8(char v) { return v; }\n"
      "struct J { char b[12]; };\n"
      "struct J junk = {{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}};\n"
      "void sink(struct J j) {}\n"
      "#pragma interrupt isr\n"
      "void isr(void) { sink(junk); }\n" +
      std::string(kVector) +
      "struct S6 named;\n"
      "void main(void) {\n"
      "  named = a2s6(0x21, 0x22);\n"
      "  t6(a2s6(0x41, 0x42));\n"
      // The member waits in a temporary while where() is called.
      "  *where() = a2s6(0x05, 0x06).b;\n"
      "}\n";
  interruptEverywhere(source, {{"named", 6, bytes({0x21, 0x22, 0x33, 0x34, 0x35, 0x36})},
                                {"got", 6, bytes({0x41, 0x42, 0x33, 0x34, 0x35, 0x36})},
                                {"lives", 1, 0x06}});
}

// A call through a 24-bit pointer leaves PCLATU at the upper byte of a
// function above 64 KB; a call through a 16-bit pointer after it must still
// reach a function in the first 64 KB. So must one after a direct call.
TEST(Calls, SixteenBitPointerCallsAfterCallsAbove64K) {
  const std::string source =
      "char g8, g9;\n"
      "typedef far void (*farput_t)(char);\n"
      "typedef void (*put_t)(char);\n"
      "farput_t fp; put_t np;\n"
      "#pragma code high=0x10000\n"
      "far void hi(char v) { g8 = v; }\n"
      "#pragma code\n"
      "void lo(char v) { g9 = v; }\n"
      "char r1, r2, r3;\n"
      "void main(void) {\n"
      "  fp = hi; np = lo;\n"
      "  fp(0x11); np(0x22); r1 = g9;\n"
      "  fp(0x33); np(0x44); r2 = g8;\n"
      "  hi(0x55); np(0x66); r3 = g8;\n"
      "}\n";
  sim::Harness::Options large;
  large.compilerOptions = {"-pDRN137"};
  large.commandFile = sim::CommandFile::LargeProgram;
  std::unique_ptr<sim::Harness> harness = cprogram::build(large, source);
  ASSERT_TRUE(harness);
  EXPECT_GE(cprogram::addressOf(*harness, "hi"), 0x10000u);
  sim::RunResult result = harness->run();
  ASSERT_TRUE(result.reachedStop()) << result.report;
  EXPECT_EQ(harness->check({{"r1", 1, 0x22}, {"r2", 1, 0x33}, {"r3", 1, 0x55}, {"g9", 1, 0x66}}),
            std::vector<std::string>{});
}

// Argument frames and aggregate results are counted in one byte: a larger
// one is refused, with no object written.
TEST(Calls, FramesOfMoreThan255BytesAreRefused) {
  const struct {
    const char* what;
    const char* source;
  } cases[] = {
      {"a 300-byte result",
       "struct B { char a[300]; };\n"
       "struct B big(void);\n"
       "struct B *bp;\n"
       "void main(void) { *bp = big(); big(); }\n"},
      {"260 argument bytes to an unprototyped function",
       "struct H { char a[130]; };\n"
       "struct H h;\n"
       "void u();\n"
       "void main(void) { u(h, h); }\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    dir.write("big.c", c.source);
    testsupport::CliOptions options;
    options.workingDirectory = dir.path();
    testsupport::CliResult result = testsupport::runTool("tolvec", {"big.c", "-fo", "big.o"}, options);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.out.find("big.c:4:Error [1301] parameter frame too large"), std::string::npos) << result.out;
    EXPECT_FALSE(dir.exists("big.o"));
  }
}

}  // namespace
