#pragma once
// Runs prennik in a fresh directory holding the given files.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/cli.h"

namespace pptest {

using Files = std::map<std::string, std::string>;

struct Run {
  int status;
  std::string out;  // the preprocessed text (standard output)
  std::string err;
  std::string dir;  // where it ran (removed again), for message headers
};

inline Run preprocess(const Files& files, const std::vector<std::string>& args,
                      const std::string& input = "") {
  testsupport::TempDir dir;
  for (const auto& [name, text] : files) {
    std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
    dir.write(name, text);
  }
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  options.input = input;
  auto result = testsupport::runTool("prennik", args, options);
  return {result.status, result.out, result.err, dir.path()};
}

// The one-file case: t.c preprocessed to standard output.
inline Run preprocess(const std::string& source, const std::vector<std::string>& extraArgs = {}) {
  std::vector<std::string> args = extraArgs;
  args.push_back("t.c");
  return preprocess(Files{{"t.c", source}}, args);
}

inline std::string marker(int line, const std::string& file = "t.c") {
  return "#line " + std::to_string(line) + " \"" + file + "\"\n";
}

}  // namespace pptest
