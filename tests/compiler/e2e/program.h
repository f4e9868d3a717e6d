#pragma once
// One C program built with the test start-up and run on the simulator to
// the stop label, then its variables held against the values C gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/sim/harness.h"

namespace e2e {

// A value as C writes it in hexadecimal.
inline std::string hex(int64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<long long>(v));
  return text;
}

// The structure of six bytes that the programs copy whole, and its
// initialiser for a value whose bytes lie as the members do in memory.
inline const char kStructure[] = "struct S { unsigned char a; unsigned int b; unsigned short long c; };\n";
inline std::string structureInitialiser(int64_t v) {
  return "{" + hex(v & 0xFF) + ", " + hex(v >> 8 & 0xFFFF) + ", " + hex(v >> 24 & 0xFFFFFF) + "}";
}

// Compiled with -ls and linked with the software stack starting just below
// a bank boundary, so that a frame runs over it.
inline sim::Harness::Options largeStack() {
  sim::Harness::Options options;
  options.compilerOptions = {"-ls"};
  options.commandFile = sim::CommandFile::StackOverBoundary;
  return options;
}

struct Program {
  const char* what;
  std::string source;
  std::vector<sim::Expected> expected;
  std::vector<sim::Source> more = {};  // further sources: assembly, or more C
  // Program-memory variables and the bytes the program's table writes
  // leave there last (the simulator records table writes, it does not
  // change program memory).
  std::vector<sim::Expected> written = {};
  // When not negative, the byte that fills the device's RAM before the run,
  // so that what the program leaves unwritten shows.
  int junk = -1;
};

// One line per byte whose last table write is not the expected one.
inline std::vector<std::string> checkTableWrites(sim::Harness& harness, const std::vector<sim::Expected>& rows) {
  std::vector<std::string> wrong;
  const std::vector<sim::TableWrite>& writes = harness.machine().tableWrites();
  for (const sim::Expected& row : rows) {
    sim::SymbolPlace place;
    std::string error;
    if (!harness.program().find(row.variable, place, error)) {
      wrong.push_back(row.variable + ": " + error);
      continue;
    }
    for (int k = 0; k < row.width; ++k) {
      const uint32_t address = place.address + static_cast<uint32_t>(k);
      const int want = static_cast<int>(static_cast<uint64_t>(row.value) >> (8 * k) & 0xFF);
      int last = -1;
      for (const sim::TableWrite& w : writes)
        if (w.address == address) last = w.value;
      if (last != want)
        wrong.push_back(row.variable + " byte " + std::to_string(k) + ": expected " + std::to_string(want) +
                        ", last written " + (last < 0 ? std::string("nothing") : std::to_string(last)));
    }
  }
  return wrong;
}

inline void runProgram(const Program& program, const sim::Harness::Options& options = {}) {
  SCOPED_TRACE(program.what);
  sim::Harness harness(options);
  std::vector<sim::Source> sources{{"prog.c", program.source}};
  sources.insert(sources.end(), program.more.begin(), program.more.end());
  ASSERT_TRUE(harness.build(sources)) << harness.error();
  if (program.junk >= 0)
    for (uint32_t a = 0; a < harness.machine().ramSize(); ++a)
      harness.machine().poke(static_cast<uint16_t>(a), static_cast<uint8_t>(program.junk));
  sim::RunResult result = harness.run();
  ASSERT_TRUE(result.reachedStop()) << result.report;
  EXPECT_EQ(harness.check(program.expected), std::vector<std::string>{});
  EXPECT_EQ(checkTableWrites(harness, program.written), std::vector<std::string>{});
}

}  // namespace e2e
