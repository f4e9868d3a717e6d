/*
 * Compiles a C source with the simulator harness, runs it under one of the two stack models and
 * checks its rows, and offers symbol lookup, stack-base probing and an interrupt sweep over main.
 * run measures the stack base on a copy of the machine before running the real one, so the two FSR
 * checks compare against where start-up left them.
 */
#include "tests/compiler/select/cprogram.h"

#include "tests/compiler/e2e/program.h"
#include "tests/support/sim/registers.h"

namespace cprogram {

const StackModel kSingleBank{"a stack within one bank", {}};
const StackModel kOverBoundary{"-ls, a stack over a bank boundary", e2e::largeStack()};
const StackModel* const kStackModels[2] = {&kSingleBank, &kOverBoundary};

// A failed build is reported with ADD_FAILURE, which does not stop the test; callers must check
// for null.
std::unique_ptr<sim::Harness> build(const sim::Harness::Options& options, const std::string& source) {
  auto harness = std::make_unique<sim::Harness>(options);
  if (!harness->build({{"prog.c", source}})) {
    ADD_FAILURE() << harness->error();
    return nullptr;
  }
  return harness;
}

uint32_t addressOf(sim::Harness& harness, const std::string& symbol) {
  sim::SymbolPlace place;
  std::string error;
  EXPECT_TRUE(harness.program().find(symbol, place, error)) << error;
  return place.address;
}

// The probe is a copy, so the harness's own machine stays unrun; one million steps bounds a
// start-up that never reaches main.
uint16_t stackBase(sim::Harness& harness) {
  constexpr uint64_t kStartUpSteps = 1000000;
  sim::Machine probe = harness.machine();
  EXPECT_TRUE(probe.run(addressOf(harness, "main"), kStartUpSteps).reachedStop());
  return probe.fsr(1);
}

std::unique_ptr<sim::Harness> run(const StackModel& model, const std::string& source,
                                  const std::vector<sim::Expected>& rows) {
  SCOPED_TRACE(model.what);
  std::unique_ptr<sim::Harness> harness = build(model.options, source);
  if (!harness) return nullptr;
  // Measured before harness->run(), which advances the harness's machine.
  const uint16_t base = stackBase(*harness);
  sim::RunResult result = harness->run();
  if (!result.reachedStop()) {
    ADD_FAILURE() << result.report;
    return nullptr;
  }
  EXPECT_EQ(harness->check(rows), std::vector<std::string>{});
  EXPECT_EQ(harness->machine().fsr(1), base) << "FSR1";
  EXPECT_EQ(harness->machine().fsr(2), base) << "FSR2";
  return harness;
}

void interruptAtEachStepOfMain(sim::Harness& harness, const std::function<void(uint64_t step)>& check) {
  sim::Machine& machine = harness.machine();
  const uint64_t first = machine.steps();
  uint64_t atMain = 0;
  machine.onReach(addressOf(harness, "main"), [&](sim::Machine& m) { atMain = m.steps(); });
  sim::RunResult plain = harness.run();
  ASSERT_TRUE(plain.reachedStop()) << plain.report;
  // Start-up steps are those before main, so each request below lands at main's step-th
  // instruction.
  const uint64_t startUp = atMain - first;
  const uint64_t inMain = plain.steps - atMain;
  for (uint64_t step = 0; step < inMain; ++step) {
    machine.reset();
    machine.clearInterruptRequests();
    // Enables high-priority interrupts after the reset, since the request alone would not be
    // taken.
    machine.poke(sim::INTCON, sim::kGieHigh);
    machine.requestInterrupt(machine.steps() + startUp + step, true);
    sim::RunResult result = harness.run();
    ASSERT_TRUE(result.reachedStop()) << "interrupt at step " << step << " of main: " << result.report;
    check(step);
    if (::testing::Test::HasFailure()) return;  // one report, not one per step
  }
}

// Byte i is shifted by 8*i: {0x34, 0x12} gives 0x1234.
int64_t bytes(std::initializer_list<uint8_t> littleEndian) {
  uint64_t value = 0;
  int shift = 0;
  for (uint8_t b : littleEndian) {
    value |= uint64_t(b) << shift;
    shift += 8;
  }
  return static_cast<int64_t>(value);
}

}  // namespace cprogram
