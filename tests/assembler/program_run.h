#pragma once
// Runs the built assembler in a test directory; a source assembled by the
// program itself, seen in its hex and error files.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/cli.h"

namespace asmtest {

inline testsupport::CliResult runAssembler(const testsupport::TempDir& dir, const std::vector<std::string>& args) {
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  return testsupport::runTool("ostrelwin", args, options);
}

struct ProgramOutcome {
  int status;
  std::string hex;
  std::string errors;  // the error file, with the source paths shortened to their names
  bool object = false;  // an object file was left behind
};

// Assembles w.asm, made of `processorLine`, `body` and END, next to the
// given extra files, with the given options besides /q.
inline ProgramOutcome assembleProgram(const std::string& body, const std::string& processorLine = "\tprocessor brinx\n",
                                      const std::vector<std::pair<std::string, std::string>>& files = {},
                                      const std::vector<std::string>& options = {}) {
  testsupport::TempDir dir;
  dir.write("w.asm", processorLine + body + "\tend\n");
  for (const auto& f : files) dir.write(f.first, f.second);
  std::vector<std::string> args{"w.asm", "/q"};
  args.insert(args.end(), options.begin(), options.end());
  auto r = runAssembler(dir, args);
  std::string errors = dir.read("w.ERR");
  for (const std::string& name : {std::string("w.asm"), std::string("inc.asm")}) {
    std::string path = dir.file(name);
    for (size_t p; (p = errors.find(path)) != std::string::npos;) errors.replace(p, path.size(), name);
  }
  return {r.status, dir.exists("w.HEX") ? dir.read("w.HEX") : "", errors, dir.exists("w.O")};
}

// The program words of a hex file's data records, in address order.
inline std::vector<int> hexWords(const std::string& hex) {
  std::vector<std::pair<long, int>> bytes;
  size_t p = 0;
  while ((p = hex.find(':', p)) != std::string::npos) {
    auto field = [&](size_t at, size_t n) { return std::stol(hex.substr(p + at, n), nullptr, 16); };
    long count = field(1, 2), address = field(3, 4), type = field(7, 2);
    if (type == 0)
      for (long i = 0; i < count; ++i) bytes.push_back({address + i, static_cast<int>(field(9 + 2 * i, 2))});
    ++p;
  }
  std::sort(bytes.begin(), bytes.end());
  std::vector<int> words;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) words.push_back(bytes[i].second | bytes[i + 1].second << 8);
  return words;
}

}  // namespace asmtest
