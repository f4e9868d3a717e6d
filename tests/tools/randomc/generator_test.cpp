// The random-program generator: the seeds of the kept programs still write
// those programs, with or without their own number of functions given, and
// a program of a chosen size defines that many functions while run() stays
// within what an object file can list of one function's callees.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli.h"
#include "tools/randomc/generator.h"

namespace {

// An object's symbol entry of a function holds at most 127 auxiliary
// entries, one for each function it calls.
constexpr size_t kMaxCallees = 127;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Names of the numbered functions f0, f1 ... in the order they are defined.
std::vector<std::string> definedFunctions(const std::string& program) {
  static const std::regex head(R"(^\w+ (f\d+)\(.*\)$)");
  const std::vector<std::string> text = lines(program);
  std::vector<std::string> out;
  std::smatch m;
  for (size_t k = 0; k + 1 < text.size(); ++k)
    if (text[k + 1] == "{" && std::regex_match(text[k], m, head)) out.push_back(m[1]);
  return out;
}

std::set<std::string> calleesOfRun(const std::string& program) {
  const size_t start = program.find("void run(void)\n{\n");
  const size_t end = program.find("\n}\n", start);
  EXPECT_NE(start, std::string::npos);
  const std::string body = program.substr(start + 16, end - start - 16);
  static const std::regex call(R"(([A-Za-z_]\w*)\()");
  std::set<std::string> out;
  for (std::sregex_iterator it(body.begin(), body.end(), call), last; it != last; ++it) out.insert((*it)[1]);
  return out;
}

// The kept programs named seedNNNN.c in checksums.txt, with their seeds.
std::vector<std::pair<uint64_t, std::string>> keptSeeds() {
  static const std::regex name(R"(^(seed(\d+)\.c)\s)");
  std::vector<std::pair<uint64_t, std::string>> out;
  std::smatch m;
  for (const std::string& line : lines(testsupport::readFile(std::string(RANDOM_PROGRAMS_DIR) + "/checksums.txt")))
    if (std::regex_search(line, m, name)) out.push_back({std::stoull(m[2]), m[1]});
  return out;
}

TEST(RandomGenerator, KeptSeedsStillWriteTheKeptPrograms) {
  const auto kept = keptSeeds();
  ASSERT_FALSE(kept.empty());
  for (const auto& [seed, file] : kept) {
    SCOPED_TRACE(file);
    const std::string stored = testsupport::readFile(std::string(RANDOM_PROGRAMS_DIR) + "/" + file);
    EXPECT_EQ(randomc::generateProgram(seed), stored);
    // The seed's own count, given as the size, changes nothing.
    const int own = static_cast<int>(definedFunctions(stored).size());
    EXPECT_GE(own, 3);
    EXPECT_LE(own, 6);
    EXPECT_EQ(randomc::generateProgram(seed, own), stored);
  }
}

TEST(RandomGenerator, SizedProgramsDefineThatManyFunctionsAndKeepRunsCalleesListable) {
  struct Case {
    uint64_t seed;
    int functions;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 9}, Case{3, 160}, Case{4, 400}}) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", " + std::to_string(c.functions) + " functions");
    const std::string program = randomc::generateProgram(c.seed, c.functions);
    std::vector<std::string> expected;
    for (int k = 0; k < c.functions; ++k) expected.push_back("f" + std::to_string(k));
    EXPECT_EQ(definedFunctions(program), expected);
    EXPECT_LE(calleesOfRun(program).size(), kMaxCallees);
    EXPECT_EQ(randomc::generateProgram(c.seed, c.functions), program);
  }
}

}  // namespace
