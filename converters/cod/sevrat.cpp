// sevrat: turns a linked object file into a COD debug file and a listing.
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "converters/cod/coff2cod.h"
#include "converters/cod/runoutputs.h"
#include "converters/linkedinput.h"
#include "objfile/error.h"
#include "objfile/helpswitch.h"
#include "objfile/version.h"
#include "platform/memory.h"
#include "platform/path.h"

namespace {

const char kUsage[] = "Usage: sevrat [-n, /n <listingPageLength>] [-d, /d] [-q, /q] <coffFile>";

// Shown also in quiet mode, which only drops the banner and the totals.
int usage() {
  std::cout << kUsage << std::endl;
  return 1;
}

// The usage line is the program's help; asked for, it is no error.
int help() {
  std::cout << kUsage << std::endl;
  return 0;
}

bool isOption(const std::string& arg, char letter) {
  return arg.size() == 2 && (arg[0] == '-' || arg[0] == '/') && arg[1] == letter;
}

}  // namespace

int main(int argc, char** argv) {
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-q" || arg == "/q" || arg == "-Q" || arg == "/Q") {
      quiet = true;
      Error::quiet(true);
    }
  }
  Error::keepErrorsWhenQuiet(true);
  if (!quiet) std::cout << Version::coff2cod() << "\n" << Version::notice() << std::endl;

  int32_t pageLength = 0;
  bool pageLengthGiven = false;
  bool noListing = false;
  std::string input;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (isHelpRequest(arg)) return help();
    if (arg.size() >= 2 && (arg[0] == '-' || arg[0] == '/'))
      arg[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(arg[1])));
    if (isOption(arg, 'n')) {
      if (++i >= argc) return usage();
      pageLength = std::atoi(argv[i]);
      pageLengthGiven = true;
    } else if (isOption(arg, 'q')) {
      // taken by the first pass
    } else if (isOption(arg, 'v')) {
      Error::verbose(true);
    } else if (isOption(arg, 'd')) {
      noListing = true;
    } else if (input.empty()) {
      input = argv[i];
    } else {
      return usage();
    }
  }
  if (input.empty()) return usage();
  if (noListing && pageLengthGiven)
    Error::report(Error::warning, "main()", "no listing file generated: /n switch ignored", false);

  // A failed run leaves no COD file or listing of its names behind, an
  // older one included, so that no earlier program passes for this one.
  // The input is never one of them.
  for (const std::string& output :
       {cod::Coff2Cod::codName(input), noListing ? std::string() : cod::Coff2Cod::listName(input)})
    if (!output.empty() && platform::fullPath(output) != platform::fullPath(input)) cod::noteOutput(output);

  platform::prepareHeapFor(platform::heapForInputs({input}));
  // The COD file and the listing never look at relocations.
  std::unique_ptr<Coff> coff(Coff::make(input, Coff::SYMBOLS | Coff::LINE_NUMBERS));
  if (!coff) Error::terminate(1);
  if (!converters::isLinkedExecutable(*coff, "main()")) Error::terminate(1);
  cod::Coff2Cod converter;
  cod::Cod* model = converter.transform(*coff, pageLength, noListing);
  if (!model || !model->preWrite() || !model->write()) Error::terminate(1);
  cod::keepOutputs();
  // The object and the model stay until the process ends: handing back
  // their many small pieces one by one would only cost time.
  Error::terminate(0);
}
