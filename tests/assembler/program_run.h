#pragma once
// Runs the built assembler in a test directory.
#include <string>
#include <vector>

#include "tests/support/cli.h"

namespace asmtest {

inline testsupport::CliResult runAssembler(const testsupport::TempDir& dir, const std::vector<std::string>& args) {
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  return testsupport::runTool("ostrelwin", args, options);
}

}  // namespace asmtest
