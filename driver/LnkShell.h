#pragma once
// The link driver: runs the linker, then the COD converter and the hex
// converter on the linked object, each only when the one before succeeded.
#include <string>
#include <vector>

namespace driver {

// What the driver reads of the linker's command line. Values are kept exactly
// as typed; the children judge them.
struct LinkOptions {
  std::string outputName;  // "/o"; "a.out" when no "/o" was given
  std::string hexFormat;   // "/a"
  std::string pageLength;  // "/n"
  bool seenA = false;
  bool seenD = false;
  bool seenN = false;
  bool seenO = false;
  bool seenQ = false;
  bool seenV = false;
  // The linker will show its help and link nothing: no argument at all, or
  // a help request ("--help", or a switch of the letter h or ?).
  bool helpRequested = false;
};

// Reads the six options a, d, n, o, q, v from the arguments after the
// program path; every other argument is left to the linker.
LinkOptions scanOptions(const std::vector<std::string>& args);

// Argument vectors (after argv[0]) of the two converters. Each text is one
// argument: a value that holds blanks stays whole, an empty value stays an
// empty argument.
std::vector<std::string> codConverterArgs(const LinkOptions& options);
std::vector<std::string> hexConverterArgs(const LinkOptions& options);

// The files each converter writes next to the linked object: the COD file
// and (unless "/d") the listing; the hex file, or the low and high halves
// for INHX8S.
std::vector<std::string> codConverterOutputs(const LinkOptions& options);
std::vector<std::string> hexConverterOutputs(const LinkOptions& options);

// One run of the driver: `argv` is the driver's own vector, argv[0] included;
// the children are taken from `toolDirectory` (ending in '/'). Returns the
// exit status. When a child fails, the outputs of the converters that were
// still to run are removed, older ones included, so that no earlier build's
// COD, listing or hex file passes for this one's. A run that asks for the
// help builds nothing and removes nothing.
int runLinkDriver(const std::vector<std::string>& argv, const std::string& toolDirectory);

}  // namespace driver
