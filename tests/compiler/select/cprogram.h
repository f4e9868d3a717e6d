#pragma once
// C programs of the call, member and return rules run on the simulator:
// compiled by tolvec under one of the two stack models, linked with the
// test start-up, run to the stop label and read by their symbols.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/sim/harness.h"

namespace cprogram {

struct StackModel {
  const char* what;
  sim::Harness::Options options;
};

// A software stack within one bank; with -ls one that starts just below a
// bank boundary and runs over it.
extern const StackModel kSingleBank;
extern const StackModel kOverBoundary;
extern const StackModel* const kStackModels[2];

// Builds the program; a failed build is a test failure with the tools'
// messages.
std::unique_ptr<sim::Harness> build(const sim::Harness::Options& options, const std::string& source);

// Builds and runs the program to the stop label under the model, checks
// the rows and that FSR1 and FSR2 are back at the stack's base, where the
// start-up left them for main. Null after a fatal failure.
std::unique_ptr<sim::Harness> run(const StackModel& model, const std::string& source,
                                  const std::vector<sim::Expected>& rows);

// Where the start-up sets up the software stack (FSR1 and FSR2) for main:
// the program is run to main on a copy of the built machine.
uint16_t stackBase(sim::Harness& harness);

// The data or program address of a symbol of the linked program.
uint32_t addressOf(sim::Harness& harness, const std::string& symbol);

// Runs the built program once for every instruction that main executes,
// with a high-priority interrupt requested before that instruction, and
// calls check after each run (the run reached the stop label). The step
// numbers count from main's first instruction.
void interruptAtEachStepOfMain(sim::Harness& harness, const std::function<void(uint64_t step)>& check);

// The value of a little-endian row of bytes, as a check row wants it.
int64_t bytes(std::initializer_list<uint8_t> littleEndian);

}  // namespace cprogram
