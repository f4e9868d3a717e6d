/*
 * Works out how a generated C program fares. runCompiled builds it with the simulator harness
 * under the given compiler options, runs it up to a step limit and compares the 4-byte checksum it
 * leaves with an expected value; a failed build goes to buildFailure, which turns the harness's
 * report into a kind and a short signature. runReference builds the same source in a temporary
 * directory, once with cl65 for sim6502 and once with the host cc, and runs each under timeout. It
 * reads the decimal number each program prints and stops at the first step that fails, leaving the
 * reason in error.
 */
#include "tools/randomc/outcome.h"

#include <cstdlib>
#include <regex>

#include "tests/support/cli.h"
#include "tests/support/sim/harness.h"
#include "tools/randomc/generator.h"

namespace randomc {

namespace {

// The numbered message that buildFailure reports as FrameRefused rather than Failure; it is
// compared as text with the captured number.
constexpr char kFrameTooLarge[] = "1301";
// The reference's simulator gives up after this many cycles, and the
// whole run after this many seconds.
constexpr char kReferenceCycles[] = "400000000";
// Both limits are passed as text on the command line, this one as the timeout program's first
// argument.
constexpr char kReferenceSeconds[] = "60";
// A generated program compiles in well under a second; one that takes
// this long has met a compiler that does not end.
constexpr int kCompileSeconds = 120;

// A tool's failure from the harness's report: a crash when an assertion,
// a sanitizer or a signal ended it, else the first numbered message.
Outcome buildFailure(const std::string& report) {
  // detail keeps the whole report, whatever kind is chosen.
  Outcome out;
  out.detail = report;
  static const std::regex crash("(Assertion failed|AddressSanitizer|LeakSanitizer|runtime error:)");
  // Statuses 130 to 254 count as a tool ended by a signal: "failed with status 139" gives
  // signature "status 139", while a status such as 1 falls through to the numbered messages.
  static const std::regex signal("failed with status (1[3-9][0-9]|2[0-4][0-9]|25[0-4])");
  static const std::regex numbered("(Fatal|Error) \\[([0-9]+)\\]");
  static const std::regex tool("^([A-Za-z_]+) failed");
  static const std::regex endless("^tolvec did not finish");
  std::smatch m;
  // The order of the tests decides the kind: a report holding both "AddressSanitizer" and "Error
  // [100]" is a Crash, not a Failure.
  if (std::regex_search(report, m, endless)) {
    out.kind = Kind::Crash;
    out.signature = "tolvec did not finish";
  } else if (std::regex_search(report, m, crash)) {
    out.kind = Kind::Crash;
    out.signature = m[1];
  } else if (std::regex_search(report, m, signal)) {
    out.kind = Kind::Crash;
    out.signature = "status " + m[1].str();
  } else if (std::regex_search(report, m, numbered)) {
    // Only the first numbered message counts: "Fatal [1301]" gives FrameRefused with signature
    // "[1301]", and "Error [100]" gives Failure with "[100]".
    out.kind = m[2] == kFrameTooLarge ? Kind::FrameRefused : Kind::Failure;
    out.signature = "[" + m[2].str() + "]";
  } else {
    out.kind = Kind::Failure;
    // Without ECMAScript multiline mode, ^ matches only at the report's start, so "cl65 failed
    // ..." gives "cl65 failed" and anything else just "failed".
    out.signature = std::regex_search(report, m, tool) ? m[1].str() + " failed" : "failed";
  }
  return out;
}

}  // namespace

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Same: return "same";
    case Kind::Differs: return "differs";
    case Kind::Crash: return "crash";
    case Kind::Failure: return "failure";
    case Kind::FrameRefused: return "frame-refused";
    case Kind::Timeout: return "timeout";
  }
  return "?";
}

Outcome runCompiled(const std::string& source, const std::vector<std::string>& options, uint32_t expected,
                    uint64_t maxSteps) {
  sim::Harness::Options harnessOptions;
  harnessOptions.compilerOptions = options;
  harnessOptions.maxSteps = maxSteps;
  harnessOptions.compileSeconds = kCompileSeconds;
  sim::Harness harness(harnessOptions);
  // A failed build returns before any run, so checksum stays 0.
  if (!harness.build({{"prog.c", source}})) return buildFailure(harness.error());
  Outcome out;
  sim::RunResult result = harness.run();
  // A run that stops anywhere but its stop, for example at maxSteps, is a Timeout with the
  // simulator's report as detail.
  if (!result.reachedStop()) {
    out.kind = Kind::Timeout;
    out.detail = result.report;
    out.signature = "timeout";
    return out;
  }
  uint64_t value = 0;
  // A checksum that cannot be read is a Failure, never Differs, so a missing symbol is not
  // mistaken for a wrong result.
  if (!harness.read(kChecksumSymbol, 4, value)) {
    out.kind = Kind::Failure;
    out.detail = harness.error();
    out.signature = "no checksum";
    return out;
  }
  out.checksum = static_cast<uint32_t>(value);
  out.kind = out.checksum == expected ? Kind::Same : Kind::Differs;
  out.signature = kindName(out.kind);
  return out;
}

namespace {

// Runs a built program; false when it fails or prints no number.
bool runBuilt(const std::string& what, const std::string& program, const std::vector<std::string>& args,
              const testsupport::CliOptions& options, uint32_t& checksum, std::string& error) {
  testsupport::CliResult ran = testsupport::runProgram(program, args, options);
  char* end = nullptr;
  // strtoul skips leading whitespace and reads decimal digits; end left at the start means no
  // number was printed.
  const unsigned long value = std::strtoul(ran.out.c_str(), &end, 10);
  if (ran.status != 0 || end == ran.out.c_str()) {
    error = what + " did not finish (status " + std::to_string(ran.status) + "):\n" + ran.out + ran.err;
    return false;
  }
  checksum = static_cast<uint32_t>(value);
  return true;
}

// Exit status 0 alone means success; the compiler's output is then dropped.
bool build(const std::string& what, const std::string& compiler, const std::vector<std::string>& args,
           const testsupport::CliOptions& options, std::string& error) {
  testsupport::CliResult built = testsupport::runProgram(compiler, args, options);
  if (built.status == 0) return true;
  error = what + " failed:\n" + built.out + built.err;
  return false;
}

}  // namespace

// The four steps are joined by &&, so each runs only if the one before it succeeded, and error
// holds the message of the first that failed; reference.compiler may already be set when the host
// step fails.
bool runReference(const std::string& source, Reference& reference, std::string& error) {
  testsupport::TempDir dir;
  dir.write("prog.c", source);
  testsupport::CliOptions options;
  options.workingDirectory = dir.path();
  // Both builds get the reference macro; only the host build also gets the host macro, with
  // -fwrapv so that signed overflow wraps.
  const std::string reference_ = std::string("-D") + kReferenceMacro;
  return build("the reference compiler", "cl65", {"-t", "sim6502", "-j", "-O", reference_, "-o", "prog", "prog.c"},
               options, error) &&
         runBuilt("the reference program", "timeout", {kReferenceSeconds, "sim65", "-x", kReferenceCycles, "prog"},
                  options, reference.compiler, error) &&
         build("the host compiler", "cc",
               {reference_, std::string("-D") + kHostMacro, "-fwrapv", "-O1", "-w", "-o", "host", "prog.c"}, options,
               error) &&
         runBuilt("the host program", "timeout", {kReferenceSeconds, dir.file("host")}, options, reference.host, error);
}

}  // namespace randomc
