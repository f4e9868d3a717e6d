#pragma once
// A test program around generated sequences: main runs the code and
// returns to the test start-up; every name the sequences use that the
// program does not define itself is imported.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/compiler/back/asmtext.h"
#include "tests/support/sim/harness.h"

inline std::string sequenceProgram(const AsmText& text, const std::function<bool(const std::string&)>& own,
                                   const std::string& globals, const std::string& data, const std::string& code) {
  std::string externs;
  for (const std::string& name : text.names())
    if (!own(name)) externs += "        extern " + name + "\n";
  return "        processor durnx\n" + externs + "        global main\n" + globals + data + "progcode code\nmain\n" +
         code + "        return 0\n        end\n";
}

// Builds the program and runs it to the stop label.
inline ::testing::AssertionResult buildAndRun(sim::Harness& harness, const std::string& source) {
  if (!harness.build({{"main.asm", source}}))
    return ::testing::AssertionFailure() << harness.error() << "\n" << source;
  sim::RunResult result = harness.run();
  if (!result.reachedStop()) return ::testing::AssertionFailure() << result.report;
  return ::testing::AssertionSuccess();
}
