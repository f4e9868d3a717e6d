// treegen: the tree-pattern generator. Reads the operator list and a
// grammar and writes the instruction selector's matcher and tables; with
// --list it writes nothing and prints the names of the files it would write.
//   treegen -t OPERATORS.def -o DIRECTORY -n BASENAME [-s FILES] [--list] GRAMMAR
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/treegen/emit.h"
#include "tools/treegen/reader.h"

namespace {

int usage() {
  std::fputs("usage: treegen -t operators.def -o directory -n basename [-s files] [--list] grammar\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string terminals, grammarPath;
  treegen::Options options;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "-t" && hasValue) {
      terminals = argv[++i];
    } else if (arg == "-o" && hasValue) {
      options.outputDirectory = argv[++i];
    } else if (arg == "-n" && hasValue) {
      options.baseName = argv[++i];
    } else if (arg == "-s" && hasValue) {
      options.split = std::atoi(argv[++i]);
      if (options.split < 1 || options.split > 64) return usage();
    } else if (arg == "--list") {
      list = true;
    } else if (grammarPath.empty() && !arg.empty() && arg[0] != '-') {
      grammarPath = arg;
    } else {
      return usage();
    }
  }
  if (terminals.empty() || grammarPath.empty() || options.outputDirectory.empty() || options.baseName.empty())
    return usage();

  treegen::Grammar grammar;
  treegen::Messages errors;
  bool ok = treegen::readTerminals(terminals, grammar, errors) && treegen::readGrammar(grammarPath, grammar, errors);
  if (ok && list) {
    for (const std::string& name : treegen::outputNames(grammar, options)) std::printf("%s\n", name.c_str());
  } else if (ok) {
    ok = treegen::generate(grammar, options, errors);
  }
  for (const std::string& e : errors) std::fprintf(stderr, "treegen: %s\n", e.c_str());
  return ok ? 0 : 1;
}
