// The librarian's inputs: the bytes as a library (listed, then every member
// extracted into the scratch directory) and as an object (a new library
// made of it).
#include <vector>

#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "librarian/ArParser.h"
#include "librarian/Archiver.h"

namespace fuzz {

namespace {

int librarian(std::vector<std::string> args) {
  return runTool([&args] {
    Arguments argv(std::move(args));
    Archiver archiver;
    ArParser parser;
    parser.parse(argv.argc(), argv.argv(), archiver);
    archiver.run();
  });
}

}  // namespace

int varnisInput(const uint8_t* data, size_t size) {
  ScratchRun run;
  run.write("in.lib", data, size);
  run.write("in.o", data, size);
  int status = librarian({"varnis", "/q", "/t", "in.lib"});
  status |= librarian({"varnis", "/q", "/x", "in.lib"});
  status |= librarian({"varnis", "/q", "/c", "new.lib", "in.o"});
  return status;
}

}  // namespace fuzz
