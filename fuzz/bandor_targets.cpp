// The linker's inputs: a command file over a valid program, and an object
// or library file linked with the program's main module.
#include <string>

#include "fuzz/harness.h"
#include "fuzz/objects.h"
#include "fuzz/targets.h"
#include "linker/linker.h"
#include "linker/parser.h"

namespace fuzz {

namespace {

// Runs the linker in this process through runTool. The parser fills the linker from the vector.
// The status is 0 unless the error module ends the run with another. The linker's error text is
// not looked at.
int link(std::vector<std::string> args) {
  return runTool(
      [&args] {
        Arguments argv(std::move(args));
        Linker linker;
        Parser parser;
        parser.parse(argv.argc(), argv.argv(), linker);
        std::string error;
        linker.run(error);
      },
      0);
}

bool isLibrary(const uint8_t* data, size_t size) {
  // The ar archive signature; an input shorter than it is never taken as a library.
  static const std::string magic = "!<arch>\n";
  return size >= magic.size() && std::string(reinterpret_cast<const char*>(data), magic.size()) == magic;
}

}  // namespace

int bandorCommandFile(const uint8_t* data, size_t size) {
  const std::string& main = mainObject();
  const std::string& show = showObject();
  ScratchRun run;
  run.write("f.lkr", data, size);
  run.write("main.o", main);
  run.write("show.o", show);
  return link({"_bandor", "f.lkr", "main.o", "show.o", "/o", "a.out", "/m", "a.map", "/q"});
}

int bandorInput(const uint8_t* data, size_t size) {
  const std::string& main = mainObject();
  ScratchRun run;
  run.write("f.lkr", kDeviceCommandFile);
  run.write("main.o", main);
  // The file name follows the content, so an archive is written as in.lib. The scratch directory,
  // which is current during the run, is given after /l.
  std::string input = isLibrary(data, size) ? "in.lib" : "in.o";
  run.write(input, data, size);
  return link({"_bandor", "f.lkr", "main.o", input, "/l", ".", "/o", "a.out", "/m", "a.map", "/q"});
}

}  // namespace fuzz
