#pragma once
// Builds a test program with the project's own tools and runs it on the
// simulator in process: C sources are compiled with tolvec (the test's
// options passed on), assembly sources assembled with ostrelwin /o, and both
// linked by _bandor with the test start-up and the math library under one of
// the test command files. The run goes from reset to the start-up's stop
// label; variables are then read by their symbols.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/cli.h"
#include "tests/support/sim/linked.h"
#include "tests/support/sim/machine.h"

namespace sim {

enum class CommandFile {
  DefaultDevice,      // default.lkr
  LargeProgram,       // bigrom.lkr: 128 KB of program memory
  StackOverBoundary,  // largestack.lkr: for -ls, the stack runs over a bank boundary
};

struct Source {
  std::string name;  // file name; ".c" is compiled, anything else assembled
  std::string text;
};

// One expected value: the variable's symbol, its width in bytes (1 to 8) and
// its value, signed or unsigned as the test finds clearer (-3 and 0xFFFD are
// the same 2-byte value); the target keeps it little-endian.
struct Expected {
  std::string variable;
  int width;
  int64_t value;
};

class Harness {
 public:
  struct Options {
    std::vector<std::string> compilerOptions;
    CommandFile commandFile = CommandFile::DefaultDevice;
    std::string commandFileText;  // when not empty, a command file of the test's own in place of commandFile
    uint64_t maxSteps = 2000000;
    // The sources bring their own start-up (with its _stop label), register
    // symbols and math routines: the test ones are not linked, and no
    // routine is modelled.
    bool ownSupport = false;
    // When not 0, a compilation still running after this many seconds is
    // stopped and counts as failed: a compiler that never ends must not
    // stop a long run of generated programs.
    int compileSeconds = 0;
  };

  Harness() : Harness(Options()) {}
  explicit Harness(Options options);

  // Compiles, assembles and links; then loads a fresh machine with the
  // program and the math library. False with the tools' messages in error().
  bool build(const std::vector<Source>& sources);

  // The loaded machine (after build), for requests before the run.
  Machine& machine() { return *machine_; }
  const LinkedProgram& program() const { return *program_; }

  // Runs from reset to the stop label.
  RunResult run();

  // A variable's value, `width` bytes from its symbol's address in data or
  // program memory. False with the reason in error().
  bool read(const std::string& variable, int width, uint64_t& value);

  // One line per row that does not hold: the variable, what was expected and
  // what was found (or why it could not be read).
  std::vector<std::string> check(const std::vector<Expected>& rows);

  const std::string& error() const { return error_; }
  const std::string& directory() const { return dir_.path(); }

 private:
  bool compile(const Source& source, std::string& object);
  bool assemble(const std::string& directory, const std::string& name, std::string& object);
  bool link(const std::vector<std::string>& objects);
  bool prepare();

  Options options_;
  testsupport::TempDir dir_;
  std::unique_ptr<LinkedProgram> program_;
  std::unique_ptr<Machine> machine_;
  uint32_t stop_ = 0;
  std::string error_;
};

// Where the test start-up, the math library's assembly and the command files lie.
std::string supportSourceDirectory();
std::string commandFilePath(CommandFile file);

}  // namespace sim
