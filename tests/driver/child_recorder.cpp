// Stand-in for the driver's children. Copied under the name of the program it
// replaces; appends one line "name [argv0] [argv1] ..." to the file named by
// RECORDER_LOG and exits with the status in RECORDER_EXIT_<name> (0 when
// unset).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/process.h"

int main(int argc, char** argv) {
  std::string self = platform::ownExecutablePath();
  std::string name = self.substr(self.rfind('/') + 1);
  if (const char* log = std::getenv("RECORDER_LOG")) {
    if (FILE* f = std::fopen(log, "a")) {
      std::fputs(name.c_str(), f);
      for (int i = 0; i < argc; ++i) std::fprintf(f, " [%s]", argv[i]);
      std::fputc('\n', f);
      std::fclose(f);
    }
  }
  const char* code = std::getenv(("RECORDER_EXIT_" + name).c_str());
  return code ? std::atoi(code) : 0;
}
