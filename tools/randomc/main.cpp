// randomc: random C programs against the reference compiler.
//
//   randomc gen SEED [FUNCTIONS]     print the program of a seed, with
//                                    FUNCTIONS functions when given
//   randomc check FILE [OPTION...]   build FILE with tolvec (OPTIONs passed
//                                    on) and the reference, and compare
//   randomc fuzz --out DIR [--first SEED] [--count N] [--seconds S]
//                [--stride K] [--set NAME/EVERY=OPTIONS]... [--reduce-seconds S]
//                                    draw seeds FIRST, FIRST+K, ... and keep
//                                    every program that differs, crashes or
//                                    fails in DIR, reduced, with a summary
//
// Each set is tried on every EVERY-th seed (1 when left out); the default
// sets are "default=-Oi+" and "noopt/5=-O- -Oi+".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <filesystem>
#include "tests/support/cli.h"
#include "tools/randomc/generator.h"
#include "tools/randomc/outcome.h"

namespace {

using randomc::Kind;
using randomc::Outcome;

constexpr uint64_t kMaxSteps = 50000000;
constexpr int kReduceSecondsDefault = 180;
constexpr long kProgressEvery = 100;
// The generated program's main functions start here; the reducer keeps them.
constexpr char kEpilogue[] = "#ifdef REFERENCE";

struct OptionSet {
  std::string name;
  int every = 1;
  std::vector<std::string> options;
};

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool parseSet(const std::string& text, OptionSet& set) {
  size_t eq = text.find('=');
  if (eq == std::string::npos) return false;
  std::string head = text.substr(0, eq);
  size_t slash = head.find('/');
  set.name = head.substr(0, slash);
  set.every = slash == std::string::npos ? 1 : std::atoi(head.c_str() + slash + 1);
  set.options = words(text.substr(eq + 1));
  return !set.name.empty() && set.every > 0;
}

std::string joined(const std::vector<std::string>& options) {
  std::string out;
  for (const std::string& o : options) out += (out.empty() ? "" : " ") + o;
  return out;
}

// Whether a program still shows the fault: both references build and run
// it to the same checksum, and tolvec gives the same kind of outcome with
// the same signature.
bool stillShows(const std::string& source, const std::vector<std::string>& options, const Outcome& fault) {
  randomc::Reference reference;
  std::string error;
  if (!randomc::runReference(source, reference, error) || reference.split()) return false;
  Outcome now = randomc::runCompiled(source, options, reference.host, kMaxSteps);
  return now.kind == fault.kind && now.signature == fault.signature;
}

bool deletable(const std::string& line) {
  size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return true;
  // A deleted return leaves a result undefined; a deleted prototype lets
  // a call declare the function implicitly, with another result type.
  if (line.compare(first, 6, "return") == 0) return false;
  if (first == 0 && line.size() > 2 && line.compare(line.size() - 2, 2, ");") == 0) return false;
  return true;
}

// Deletes whole functions, then runs of lines, halving the run length,
// while the fault shows; twice, since each pass opens the way for the
// other. The main functions at the end stay.
class Reducer {
 public:
  Reducer(const std::string& source, const std::vector<std::string>& options, const Outcome& fault, int seconds)
      : options_(options), fault_(fault),
        deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(seconds)) {
    std::istringstream in(source);
    for (std::string line; std::getline(in, line);)
      (epilogue_.empty() && line != kEpilogue ? lines_ : epilogue_).push_back(line);
  }

  std::string reduce() {
    for (int round = 0; round < 2; ++round) {
      removeDefinitions();
      removeRuns();
    }
    return text(lines_);
  }

 private:
  bool late() const { return std::chrono::steady_clock::now() > deadline_; }

  std::string text(const std::vector<std::string>& lines) const {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    for (const std::string& l : epilogue_) out += l + "\n";
    return out;
  }

  // A definition: its head at the margin, "{" on the next line, up to the
  // first "}" at the margin; its prototype goes with it.
  void removeDefinitions() {
    for (size_t head = 0; head + 1 < lines_.size() && !late(); ++head) {
      if (lines_[head].empty() || lines_[head][0] == ' ' || lines_[head + 1] != "{") continue;
      size_t end = head + 1;
      while (end < lines_.size() && lines_[end] != "}") ++end;
      if (end == lines_.size()) return;
      std::vector<std::string> trial;
      size_t removedBefore = 0;
      for (size_t k = 0; k < lines_.size(); ++k) {
        if ((k < head || k > end) && lines_[k] != lines_[head] + ";") trial.push_back(lines_[k]);
        else if (k < head) ++removedBefore;
      }
      if (stillShows(text(trial), options_, fault_)) {
        lines_ = trial;
        head -= removedBefore + 1;  // the next definition now starts where this one did
      }
    }
  }

  void removeRuns() {
    for (size_t chunk = std::max<size_t>(1, lines_.size() / 2);; chunk /= 2) {
      bool progress = true;
      while (progress && !late()) {
        progress = false;
        for (size_t at = 0; at < lines_.size() && !late();) {
          const size_t end = std::min(lines_.size(), at + chunk);
          bool allDeletable = true, anyText = false;
          for (size_t k = at; k < end; ++k) {
            allDeletable &= deletable(lines_[k]);
            anyText |= !lines_[k].empty();
          }
          if (allDeletable && anyText) {
            std::vector<std::string> trial(lines_.begin(), lines_.begin() + at);
            trial.insert(trial.end(), lines_.begin() + end, lines_.end());
            if (stillShows(text(trial), options_, fault_)) {
              lines_ = trial;
              progress = true;
              continue;
            }
          }
          at = end;
        }
      }
      if (chunk <= 1) return;
    }
  }

  const std::vector<std::string>& options_;
  const Outcome& fault_;
  const std::chrono::steady_clock::time_point deadline_;
  std::vector<std::string> lines_, epilogue_;
};

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", v);
  return text;
}

int gen(int argc, char** argv) {
  if (argc < 3) return 2;
  const int functions = argc > 3 ? std::atoi(argv[3]) : 0;
  if (functions < 0) return 2;
  std::fputs(randomc::generateProgram(std::strtoull(argv[2], nullptr, 0), functions).c_str(), stdout);
  return 0;
}

int check(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string source = testsupport::readFile(argv[2]);
  std::vector<std::string> options(argv + 3, argv + argc);
  randomc::Reference reference;
  std::string error;
  if (!randomc::runReference(source, reference, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  Outcome out = randomc::runCompiled(source, options, reference.host, kMaxSteps);
  std::printf("%s: reference compiler %s, host %s, tolvec %s\n%s\n", randomc::kindName(out.kind),
              hex(reference.compiler).c_str(), hex(reference.host).c_str(),
              out.kind == Kind::Same || out.kind == Kind::Differs ? hex(out.checksum).c_str() : "-",
              out.kind == Kind::Same ? "" : out.detail.c_str());
  return out.kind == Kind::Same ? 0 : 1;
}

int fuzz(int argc, char** argv) {
  std::string outDir;
  uint64_t first = 1, stride = 1;
  long count = -1, seconds = -1;
  int reduceSeconds = kReduceSecondsDefault;
  std::vector<OptionSet> sets;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--out") outDir = value;
    else if (flag == "--first") first = std::strtoull(value.c_str(), nullptr, 0);
    else if (flag == "--stride") stride = std::strtoull(value.c_str(), nullptr, 0);
    else if (flag == "--count") count = std::atol(value.c_str());
    else if (flag == "--seconds") seconds = std::atol(value.c_str());
    else if (flag == "--reduce-seconds") reduceSeconds = std::atoi(value.c_str());
    else if (flag == "--set") {
      OptionSet set;
      if (!parseSet(value, set)) {
        std::fprintf(stderr, "randomc: bad set '%s'\n", value.c_str());
        return 2;
      }
      sets.push_back(set);
    } else {
      std::fprintf(stderr, "randomc: unknown option %s\n", flag.c_str());
      return 2;
    }
  }
  if (outDir.empty() || (count < 0 && seconds < 0)) {
    std::fprintf(stderr, "randomc fuzz: --out and --count or --seconds are needed\n");
    return 2;
  }
  if (sets.empty()) sets = {{"default", 1, {"-Oi+"}}, {"noopt", 5, {"-O-", "-Oi+"}}};
  std::filesystem::create_directories(outDir);

  std::map<std::string, std::map<std::string, long>> tally;  // set -> kind -> programs
  long referenceFailed = 0, split = 0, drawn = 0;
  const auto start = std::chrono::steady_clock::now();
  for (uint64_t seed = first;; seed += stride) {
    if (count >= 0 && drawn >= count) break;
    if (seconds >= 0 && std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds)) break;
    if (++drawn % kProgressEvery == 0) {
      std::printf("%ld programs\n", drawn);
      std::fflush(stdout);
    }
    const std::string source = randomc::generateProgram(seed);
    randomc::Reference reference;
    std::string error;
    if (!randomc::runReference(source, reference, error)) {
      ++referenceFailed;
      testsupport::writeFile(outDir + "/reference-" + std::to_string(seed) + ".c", source);
      testsupport::writeFile(outDir + "/reference-" + std::to_string(seed) + ".txt", error);
      continue;
    }
    if (reference.split()) {
      // A fault of the reference compiler (or of the host build): tolvec
      // is held against the host.
      ++split;
      testsupport::writeFile(outDir + "/split-" + std::to_string(seed) + ".c", source);
      testsupport::writeFile(outDir + "/split-" + std::to_string(seed) + ".txt",
                             "reference compiler " + hex(reference.compiler) + "\nhost " + hex(reference.host) + "\n");
    }
    const uint64_t index = (seed - first) / stride;
    for (const OptionSet& set : sets) {
      if (index % static_cast<uint64_t>(set.every) != 0) continue;
      Outcome out = randomc::runCompiled(source, set.options, reference.host, kMaxSteps);
      ++tally[set.name][randomc::kindName(out.kind)];
      if (out.kind == Kind::Same || out.kind == Kind::FrameRefused) continue;
      const std::string base = outDir + "/" + randomc::kindName(out.kind) + "-" + set.name + "-" + std::to_string(seed);
      std::string note = "seed " + std::to_string(seed) + "\noptions " + joined(set.options) + "\nreference compiler " +
                         hex(reference.compiler) + "\nhost " + hex(reference.host) + "\n";
      if (out.kind == Kind::Differs) note += "tolvec " + hex(out.checksum) + "\n";
      note += "signature " + out.signature + "\n\n" + out.detail + "\n";
      testsupport::writeFile(base + ".c", source);
      testsupport::writeFile(base + ".txt", note);
      if (reduceSeconds > 0 && out.kind != Kind::Timeout)
        testsupport::writeFile(base + ".reduced.c", Reducer(source, set.options, out, reduceSeconds).reduce());
      std::printf("seed %llu [%s]: %s (%s)\n", static_cast<unsigned long long>(seed), set.name.c_str(),
                  randomc::kindName(out.kind), out.signature.c_str());
      std::fflush(stdout);
    }
  }
  std::string summary = "programs drawn " + std::to_string(drawn) + ", the references split on " +
                        std::to_string(split) + ", failed on " + std::to_string(referenceFailed) + "\n";
  for (const auto& [set, kinds] : tally) {
    summary += set + ":";
    for (const auto& [kind, n] : kinds) summary += " " + kind + " " + std::to_string(n);
    summary += "\n";
  }
  testsupport::writeFile(outDir + "/summary-" + std::to_string(first) + ".txt", summary);
  std::fputs(summary.c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "gen") return gen(argc, argv);
  if (command == "check") return check(argc, argv);
  if (command == "fuzz") return fuzz(argc, argv);
  std::fprintf(stderr,
               "usage: randomc gen SEED [FUNCTIONS] | check FILE [OPTION...] | fuzz --out DIR [--first SEED] [--count N]\n"
               "       [--seconds S] [--stride K] [--set NAME/EVERY=OPTIONS]... [--reduce-seconds S]\n");
  return 2;
}
