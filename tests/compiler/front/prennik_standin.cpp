// Stands in for the preprocessor next to a copy of tolvec: records its
// arguments in "prennik.args" (one "[text]" per line) in the current
// directory, creates the "-e" file, copies the input to the "-o" file behind
// a line marker, and exits with STANDIN_EXIT (0 when unset).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  std::ofstream args("prennik.args");
  std::string output, errors, input;
  for (int i = 1; i < argc; ++i) {
    args << "[" << argv[i] << "]\n";
    std::string text = argv[i];
    if (text == "-o" && i + 1 < argc) output = argv[i + 1];
    else if (text == "-e" && i + 1 < argc) errors = argv[i + 1];
    else if (text[0] != '-' && (i == 1 || std::string(argv[i - 1])[0] != '-')) input = text;
  }
  const char* code = std::getenv("STANDIN_EXIT");
  int status = code ? std::atoi(code) : 0;
  if (!errors.empty()) std::ofstream(errors) << (status ? "stand-in failed\n" : "");
  if (!output.empty() && status == 0) {
    std::ifstream in(input);
    std::stringstream text;
    text << in.rdbuf();
    std::ofstream(output) << "#line 1 \"" << input << "\"\n" << text.str();
  }
  return status;
}
