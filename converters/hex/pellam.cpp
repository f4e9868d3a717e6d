// pellam: writes the program memory of a linked object as an Intel hex file.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <string>

#include "converters/hex/coff2hex.h"
#include "converters/linkedinput.h"
#include "objfile/cofffile.h"
#include "objfile/error.h"
#include "objfile/helpswitch.h"
#include "objfile/utmisc.h"
#include "objfile/version.h"
#include "platform/memory.h"
#include "platform/path.h"

namespace {

// Command-line errors show also in quiet mode, which only drops the banner
// and the totals.
void say(const char* text) { std::printf("%s", text); }

void showUsage() {
  say("Usage: pellam [/a <hexformat>] [/r 0xBBBB-0xEEEE]... [/q] <coffFile>\n"
      "   where, <hexformat> is {INHX32, INHX8S, INHX8M} \n"
      "          0xBBBB is the beginning program memory address of a range to include\n"
      "          0xEEEE is the ending program memory address of a range to include\n"
      "   If no /r option is present, all rom sections will be included.\n"
      "\n");
}

struct CommandLine {
  Hex::HexFormat format = Hex::INHX32;
  std::list<AddrRange> ranges;
  std::string fileName;
};

// Reads the options; false after a command-line error, which has been shown
// (these are not counted as errors and print no summary). A request for
// help shows the usage text and ends the program with status 0.
bool parseCommandLine(int argc, char** argv, CommandLine& line) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // The usage text is the program's help; asked for, it is no error.
    if (isHelpRequest(arg)) {
      showUsage();
      std::fflush(stdout);
      std::exit(0);
    }
    // A '/' argument that names something on disk is a path, not a switch.
    if (arg[0] == '/' && platform::pathExists(arg)) arg.clear();
    if (arg.size() >= 2 && (arg[0] == '-' || arg[0] == '/'))
      arg[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(arg[1])));
    if (arg == "-r" || arg == "/r") {
      if (i + 1 >= argc) {
        showUsage();
        return false;
      }
      std::list<std::string> pieces = split(argv[++i], '-');
      unsigned long start = pieces.size() == 2 ? str2ul(pieces.front()) : 0;
      unsigned long end = pieces.size() == 2 ? str2ul(pieces.back()) : 0;
      if (pieces.size() != 2 || end < start) {
        say("/r requires 0xBBBB-0xEEEE where 0xEEEE >= 0xBBBB\n");
        return false;
      }
      line.ranges.emplace_back(static_cast<uint32_t>(start), static_cast<uint32_t>(end));
    } else if (arg == "-q" || arg == "/q") {
      // handled before the banner
    } else if (arg == "-v" || arg == "/v") {
      Error::verbose(true);
    } else if (arg == "-a" || arg == "/a") {
      std::string value = i + 1 < argc ? argv[++i] : "";
      if (value == "INHX8M") {
        line.format = Hex::INHX8M;
      } else if (value == "INHX8S") {
        line.format = Hex::INHX8S;
      } else if (value == "INHX32") {
        line.format = Hex::INHX32;
      } else {
        say("-a switch requires {INHX32, INHX8S, INHX8M}\n");
        return false;
      }
    } else if (line.fileName.empty()) {
      line.fileName = argv[i];
    } else {
      showUsage();
      return false;
    }
  }
  if (line.fileName.empty()) {
    showUsage();
    return false;
  }
  return true;
}

// The files a run in `format` writes for the object `input`.
std::list<std::string> outputNames(const std::string& input, Hex::HexFormat format) {
  std::string base = coff2hex::outputBase(input);
  if (format == Hex::INHX8S) return {base + ".hxl", base + ".hxh"};
  return {base + ".hex"};
}

// An output must never replace the object it is made from.
bool outputsSpareInput(const std::list<std::string>& outputs, const std::string& input) {
  for (const auto& output : outputs) {
    if (platform::fullPath(output) == platform::fullPath(input)) {
      Error::report(Error::error, "main()",
                    "Hex file '" + output + "' would overwrite the Coff file '" + input + "'.",
                    false);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool quiet = false;
  for (int i = 0; i < argc; ++i)
    for (const char* q : {"-q", "/q", "-Q", "/Q"})
      if (std::strcmp(argv[i], q) == 0) quiet = true;
  Error::quiet(quiet);
  Error::keepErrorsWhenQuiet(true);
  if (!quiet) std::printf("%s\n%s\n", Version::coff2hex(), Version::notice());

  CommandLine line;
  if (!parseCommandLine(argc, argv, line)) return 1;

  // A failed run leaves no hex file of its names behind, an older one
  // included, so that no earlier program passes for this one. The input
  // is never touched.
  const std::list<std::string> outputs = outputNames(line.fileName, line.format);
  Error::setTerminateHandler([&outputs, &line](int status) {
    if (status == 0) return;
    for (const auto& output : outputs)
      if (platform::fullPath(output) != platform::fullPath(line.fileName)) platform::removePartialOutput(output);
  });

  platform::prepareHeapFor(platform::heapForInputs({line.fileName}));
  // Program memory is all the hex file shows.
  std::unique_ptr<Coff> coff(Coff::make(line.fileName, Coff::NO_TABLES));
  if (!coff) Error::terminate(1);
  if (!converters::isLinkedExecutable(*coff, "main()")) Error::terminate(1);
  if (line.format == Hex::INHX8S && coff->cOptHdr.rom_width_bits == 8)
    Error::report(Error::error, "main()", "split hex file format not supported for this family",
                  true);

  coff2hex converter;
  Hex* hex = converter.transform(*coff, line.ranges);
  bool ok = hex && outputsSpareInput(outputs, line.fileName) && hex->write(line.format);
  // The object and the ranges stay until the process ends: handing back
  // their many small pieces one by one would only cost time.
  Error::terminate(ok ? 0 : 1);
}
