#pragma once
// Building a random program with tolvec and the test start-up, running it on
// the simulator and reading its checksum; and building it with the reference
// compiler and running it in the reference's simulator.
#include <cstdint>
#include <string>
#include <vector>

namespace randomc {

enum class Kind {
  Same,         // tolvec's checksum is the reference's
  Differs,      // built and ran, with another checksum
  Crash,        // assertion, sanitizer report or signal in a tool
  Failure,      // a tool refused the program (message 100, an internal error ...)
  FrameRefused, // message 1301: a call frame of more than 255 bytes, refused by design
  Timeout,      // the simulator's step limit, or another stop than the stop label
};

const char* kindName(Kind kind);

struct Outcome {
  Kind kind = Kind::Same;
  uint32_t checksum = 0;  // when the program ran
  std::string detail;     // the tools' messages or the simulator's report
  std::string signature;  // what a reduced program must still show: "100", "Assertion" ...
};

// Builds and runs with tolvec's options; Same or Differs against `expected`.
Outcome runCompiled(const std::string& source, const std::vector<std::string>& options, uint32_t expected,
                    uint64_t maxSteps);

// The reference's checksums: the reference compiler's in its simulator, and
// the host compiler's, building the program with fixed-width types for
// the target's. Each is checked by the other: the reference compiler has
// faults of its own, the host is the one other build at the target's
// widths. False when either does not build or run the program, with the
// reason in `error`.
struct Reference {
  uint32_t compiler = 0;
  uint32_t host = 0;
  bool split() const { return compiler != host; }
};
bool runReference(const std::string& source, Reference& reference, std::string& error);

}  // namespace randomc
