// Random programs (tools/randomc) with the checksum a reference compiler
// with 16-bit int computed for each, listed in programs/checksums.txt. Each
// is compiled by tolvec with C's integer promotion, optimized and not, run
// on the simulator, and the global checksum compared. Programs that once
// showed a compiler fault are kept here reduced, with their checksums.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli.h"
#include "tests/support/sim/harness.h"

namespace {

constexpr uint64_t kMaxSteps = 20000000;

struct Case {
  std::string file;
  uint32_t checksum;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }

// checksums.txt: one program a line, "FILE CHECKSUM"; '#' starts a comment.
std::vector<Case> cases() {
  std::vector<Case> out;
  std::istringstream in(testsupport::readFile(std::string(RANDOM_PROGRAMS_DIR) + "/checksums.txt"));
  for (std::string line; std::getline(in, line);) {
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    Case c;
    std::string value;
    if (fields >> c.file >> value) {
      c.checksum = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 0));
      out.push_back(c);
    }
  }
  return out;
}

struct OptionSet {
  const char* name;
  std::vector<std::string> options;
};

const OptionSet kOptionSets[] = {
    {"Optimized", {"-Oi+"}},
    {"Unoptimized", {"-O-", "-Oi+"}},
};

class RandomPrograms : public ::testing::TestWithParam<Case> {};

TEST_P(RandomPrograms, ComputeTheReferenceChecksum) {
  const Case& c = GetParam();
  const std::string source = testsupport::readFile(std::string(RANDOM_PROGRAMS_DIR) + "/" + c.file);
  for (const OptionSet& set : kOptionSets) {
    SCOPED_TRACE(set.name);
    sim::Harness::Options options;
    options.compilerOptions = set.options;
    options.maxSteps = kMaxSteps;
    // Generated programs once met a compiler that never ended: such a
    // compilation fails the case instead of holding up the whole run.
    options.compileSeconds = 300;
    sim::Harness harness(options);
    ASSERT_TRUE(harness.build({{c.file, source}})) << harness.error();
    sim::RunResult result = harness.run();
    ASSERT_TRUE(result.reachedStop()) << result.report;
    EXPECT_EQ(harness.check({{"checksum", 4, c.checksum}}), std::vector<std::string>{});
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (char ch : info.param.file) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Kept, RandomPrograms, ::testing::ValuesIn(cases()), caseName);

}  // namespace
