#pragma once
// One C program built with the test start-up and run on the simulator to
// the stop label, then its variables held against the values C gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/sim/harness.h"

namespace e2e {

struct Program {
  const char* what;
  std::string source;
  std::vector<sim::Expected> expected;
  std::vector<sim::Source> more;  // further sources: assembly, or more C
};

inline void runProgram(const Program& program, const sim::Harness::Options& options = {}) {
  SCOPED_TRACE(program.what);
  sim::Harness harness(options);
  std::vector<sim::Source> sources{{"prog.c", program.source}};
  sources.insert(sources.end(), program.more.begin(), program.more.end());
  ASSERT_TRUE(harness.build(sources)) << harness.error();
  sim::RunResult result = harness.run();
  ASSERT_TRUE(result.reachedStop()) << result.report;
  EXPECT_EQ(harness.check(program.expected), std::vector<std::string>{});
}

}  // namespace e2e
