/*
 * Builds a test program by running the external compiler, assembler and linker in a temporary
 * directory, then loads the linked output into a fresh machine. build clears any earlier program
 * and takes the support objects shared by the whole process, unless the test brings its own. It
 * then turns each source into an object and links them, and prepare loads the result, finds the
 * stop label and wires the math library to its register and routine symbols. run, read and check
 * need a successful build first, and each failing step leaves its reason in error_.
 */
#include "tests/support/sim/harness.h"

#include <cstdio>

#include "platform/path.h"
#include "tests/support/sim/mathlib.h"

namespace sim {

namespace {

const char kStopLabel[] = "_stop";
// Assembled in this order and linked ahead of the test's own objects.
const char* const kSupportModules[] = {"startup.asm", "mathlib.asm"};

std::string outputOf(const testsupport::CliResult& r) { return r.out + r.err; }

std::string baseName(const std::string& name) {
  // Only the last dot is cut: "a.b.c" gives "a.b", and a name without a dot stays whole.
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Case-sensitive, and a bare ".c" is too short, so "x.C" and ".c" are assembled.
bool isC(const std::string& name) { return name.size() > 2 && name.compare(name.size() - 2, 2, ".c") == 0; }

std::string hex(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}

// Runs a tool in the directory; false with its messages in `error`. With
// `seconds` not 0 the tool runs under timeout(1), which ends with 124 when
// the time ran out.
bool runIn(const std::string& directory, const std::string& tool, const std::vector<std::string>& args,
           std::string& error, int seconds = 0) {
  constexpr int kTimedOut = 124;
  testsupport::CliOptions options;
  options.workingDirectory = directory;
  testsupport::CliResult result;
  if (seconds > 0) {
    std::vector<std::string> timed{std::to_string(seconds), testsupport::toolPath(tool)};
    timed.insert(timed.end(), args.begin(), args.end());
    result = testsupport::runProgram("timeout", timed, options);
  } else {
    result = testsupport::runTool(tool, args, options);
  }
  if (result.status == 0) return true;
  // Status 124 counts as a time-out only when a limit was set; otherwise it is an ordinary failure
  // status with the tool's output.
  error = seconds > 0 && result.status == kTimedOut
              ? tool + " did not finish within " + std::to_string(seconds) + " seconds"
              : tool + " failed with status " + std::to_string(result.status) + ":\n" + outputOf(result);
  return false;
}

// Assembles a source in its directory into NAME.O; false with the reason.
bool assembleIn(const std::string& directory, const std::string& name, std::string& object, std::string& error) {
  // Set even when assembly fails; startup.asm gives startup.O, an upper-case suffix unlike the
  // compiler's .o.
  object = directory + "/" + baseName(name) + ".O";
  if (!runIn(directory, "ostrelwin", {name, "/o", "/q"}, error)) {
    std::string listing = directory + "/" + baseName(name) + ".ERR";
    if (platform::pathExists(listing)) error += testsupport::readFile(listing);
    return false;
  }
  if (!platform::pathExists(object)) {
    error = "ostrelwin wrote no object for " + name;
    return false;
  }
  return true;
}

// The start-up and the math library, assembled once per test program.
struct SupportObjects {
  SupportObjects() {
    for (const char* module : kSupportModules) {
      dir.write(module, testsupport::readFile(supportSourceDirectory() + "/" + module));
      std::string object;
      // The first failure stops the loop with error set; since the object is static, every later
      // build that uses the shared support fails with that same error.
      if (!assembleIn(dir.path(), module, object, error)) return;
      objects.push_back(object);
    }
  }
  testsupport::TempDir dir;
  std::vector<std::string> objects;
  std::string error;
};

const SupportObjects& supportObjects() {
  // Built on first use and kept for the process, so the support is assembled once however many
  // harnesses build.
  static const SupportObjects support;
  return support;
}

}  // namespace

std::string supportSourceDirectory() { return SIM_SUPPORT_DIR; }

std::string commandFilePath(CommandFile file) {
  switch (file) {
    case CommandFile::DefaultDevice: return supportSourceDirectory() + "/default.lkr";
    case CommandFile::LargeProgram: return supportSourceDirectory() + "/bigrom.lkr";
    case CommandFile::StackOverBoundary: return supportSourceDirectory() + "/largestack.lkr";
  }
  return {};
}

Harness::Harness(Options options) : options_(std::move(options)) {}

bool Harness::compile(const Source& source, std::string& object) {
  object = dir_.file(baseName(source.name) + ".o");
  std::vector<std::string> args = options_.compilerOptions;
  args.insert(args.end(), {source.name, "-fo", object});
  if (!runIn(dir_.path(), "tolvec", args, error_, options_.compileSeconds)) return false;
  if (!platform::pathExists(object)) {
    error_ = "tolvec wrote no object for " + source.name;
    return false;
  }
  return true;
}

bool Harness::build(const std::vector<Source>& sources) {
  // Dropping the old machine and program first makes a failed build leave run and read reporting
  // that nothing was built.
  machine_.reset();
  program_.reset();
  std::vector<std::string> objects;
  if (!options_.ownSupport) {
    const SupportObjects& support = supportObjects();
    if (!support.error.empty()) {
      error_ = support.error;
      return false;
    }
    objects = support.objects;
  }
  for (const Source& source : sources) {
    dir_.write(source.name, source.text);
    std::string object;
    // The first source that fails stops the build, with its reason already in error_.
    bool built = isC(source.name) ? compile(source, object) : assembleIn(dir_.path(), source.name, object, error_);
    if (!built) return false;
    objects.push_back(object);
  }
  if (link(objects) && prepare()) return true;
  // prepare creates the machine before loading and looking up symbols, so a failure there would
  // otherwise leave a partly set up machine.
  machine_.reset();  // nothing half-prepared to run
  return false;
}

bool Harness::link(const std::vector<std::string>& objects) {
  std::string commands = commandFilePath(options_.commandFile);
  if (!options_.commandFileText.empty()) {
    commands = dir_.file("program.lkr");
    dir_.write("program.lkr", options_.commandFileText);
  }
  std::vector<std::string> args = {commands};
  args.insert(args.end(), objects.begin(), objects.end());
  args.insert(args.end(), {"/o", dir_.file("program.out"), "/m", dir_.file("program.map")});
  if (runIn(dir_.path(), "_bandor", args, error_)) return true;
  // The map, when the linker left one, is appended to the failure message.
  if (dir_.exists("program.map")) error_ += dir_.read("program.map");
  return false;
}

bool Harness::prepare() {
  program_ = LinkedProgram::read(dir_.file("program.out"), error_);
  if (!program_) return false;
  machine_ = std::make_unique<Machine>(program_->device());
  if (!program_->load(*machine_, error_)) return false;

  SymbolPlace stop;
  if (!program_->find(kStopLabel, stop, error_)) return false;
  // Set before the ownSupport return, so both kinds of build stop at the label.
  stop_ = stop.address;
  if (options_.ownSupport) return true;

  MathRegisters registers{};
  SymbolPlace place;
  // Stops at the first missing symbol, with its reason in error_; the address is cut to 16 bits.
  auto address = [&](const std::string& name, uint16_t& into) {
    if (!program_->find(name, place, error_)) return false;
    into = static_cast<uint16_t>(place.address);
    return true;
  };
  for (int k = 0; k < 8; ++k)
    if (!address("AARGB" + std::to_string(k), registers.aargb[k])) return false;
  for (int k = 0; k < 4; ++k)
    if (!address("BARGB" + std::to_string(k), registers.bargb[k])) return false;
  if (!address("AEXP", registers.aexp) || !address("BEXP", registers.bexp)) return false;
  std::map<std::string, uint32_t> routines;
  for (const std::string& name : mathRoutineNames()) {
    std::string ignored;
    // Routines are optional: a missing one goes to a throwaway error and is left out of the map.
    if (program_->find(name, place, ignored)) routines[name] = place.address;
  }
  attachMathLibrary(*machine_, registers, routines);
  return true;
}

RunResult Harness::run() {
  // Without a built program the result only carries a report saying so.
  if (!machine_) {
    RunResult nothing;
    nothing.report = "no program has been built";
    return nothing;
  }
  return machine_->run(stop_, options_.maxSteps);
}

bool Harness::read(const std::string& variable, int width, uint64_t& value) {
  if (!machine_) {
    error_ = "no program has been built";
    return false;
  }
  SymbolPlace place;
  if (!program_->find(variable, place, error_)) return false;
  value = 0;
  // Bytes are taken from the highest address down and shifted in, so the lowest address becomes
  // least significant: 0x34 at A and 0x12 at A+1 give 0x1234.
  for (int i = width - 1; i >= 0; --i) {
    uint32_t address = place.address + static_cast<uint32_t>(i);
    uint8_t byte = 0;
    if (place.programMemory) {
      // Checked per byte, so a variable crossing the end fails instead of reading past it.
      if (address >= machine_->programSize()) {
        error_ = variable + " runs past program memory";
        return false;
      }
      byte = machine_->programByte(address);
    } else {
      if (!machine_->isDataAddress(static_cast<uint16_t>(address))) {
        error_ = variable + " runs past data memory";
        return false;
      }
      byte = machine_->peek(static_cast<uint16_t>(address));
    }
    value = value << 8 | byte;
  }
  return true;
}

std::vector<std::string> Harness::check(const std::vector<Expected>& rows) {
  std::vector<std::string> mismatches;
  for (const Expected& row : rows) {
    if (row.width < 1 || row.width > 8) {
      mismatches.push_back(row.variable + ": a width of " + std::to_string(row.width) + " bytes");
      continue;
    }
    int bits = 8 * row.width;
    // At 8 bytes the mask is set directly, since shifting 1 by 64 is undefined.
    uint64_t mask = bits == 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
    // A value fits if it lies in either the signed or the unsigned range of the width: for 2
    // bytes, -32768 to 65535.
    bool fits = bits == 64 || (row.value >= -(int64_t(1) << (bits - 1)) && row.value <= int64_t(mask));
    // Masking makes both forms equal: -3 at width 2 gives 0xFFFD.
    uint64_t expected = static_cast<uint64_t>(row.value) & mask;
    uint64_t value = 0;
    if (!fits)
      mismatches.push_back(row.variable + ": the expected " + std::to_string(row.value) + " does not fit in " +
                           std::to_string(row.width) + " bytes");
    else if (!read(row.variable, row.width, value))
      mismatches.push_back(row.variable + ": " + error_);
    else if (value != expected)
      mismatches.push_back(row.variable + ": expected " + hex(expected) + ", found " + hex(value));
  }
  return mismatches;
}

}  // namespace sim
