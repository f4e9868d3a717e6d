// _bandor: the linker's program entry.
#include <cstring>
#include <iostream>

#include "linker/linker.h"
#include "linker/parser.h"
#include "objfile/debug.h"
#include "objfile/error.h"
#include "objfile/version.h"
#include "platform/memory.h"

namespace {

// The trace channels switched on together with the master channel "debug".
const char* const traceChannels[] = {
    "Coff::preWrite",
    "Linker::mapSections",
    "Linker::allocateAbsAssigned",
    "Linker::allocateAbsUnassigned",
    "Linker::allocateRelUnassigned",
    "Linker::allocateActUnassigned",
    "Linker::allocateRelAssigned",
    "Linker::relocateSymbols",
    "Linker::relocateLineInfo",
    "Coff::fixupAuxFcns",
    "Linker::mergeStringTbls",
    "Linker::replaceStringTbl",
    "Linker::importLibraryMembers",
    "Linker::buildExtSymDef",
    "Linker::resolveExternals",
    "Linker::print",
    "Linker::patchSections",
    "Linker::doPatchDURNX",
    "Linker::doPatchCADEX",
    "Linker::doPatchARLOX",
    "Linker::doPatchBRINX",
    "Linker::doPatch",
    "Linker::buildOutputScnNum",
    "Linker::buildOutputSymbolTbl",
    "Linker::buildRawData",
    "Linker::buildOutputLineInfo",
    "Linker::buildOutputHole",
    "MapFile::write",
    "Linker::buildInterferenceGraph",
};

bool isQuietSwitch(const char* arg) {
  return !std::strcmp(arg, "-q") || !std::strcmp(arg, "/q") || !std::strcmp(arg, "-Q") ||
         !std::strcmp(arg, "/Q");
}

}  // namespace

int main(int argc, char** argv) {
  // The master channel "debug" decides whether the trace channels get level 1, whether argv is
  // echoed and whether the linker state is printed after the run.
  Debug master("debug", 0);
  if (master)
    for (const char* channel : traceChannels) Debug(channel, 1);

  Linker linker;
  Parser parser;

  // Errors show also in quiet mode; a failed link leaves none of its outputs.
  Error::keepErrorsWhenQuiet(true);
  // Output names are read before parsing, so the handler registered next can remove a failed
  // link's object and map files even when parsing fails.
  Parser::NamedOutputs outputs = Parser::namedOutputs(argc, argv);
  Error::setTerminateHandler([&linker, &outputs](int status) {
    // The handler runs with the exit status; only a nonzero status removes the outputs, so a
    // successful terminate(0) keeps them.
    if (status != 0) linker.removeFailedOutputs(outputs.objects, outputs.maps);
  });

  bool quiet = false;
  // Every argument, argv[0] included, is scanned before the banner is printed, so a quiet switch
  // anywhere on the line suppresses it.
  for (int i = 0; i < argc; ++i) {
    if (isQuietSwitch(argv[i])) {
      quiet = true;
      Error::quiet(true);
    }
  }
  if (!quiet) std::cout << Version::linker() << '\n' << Version::notice() << '\n';
  if (master)
    for (int i = 0; i < argc; ++i) std::cout << "_bandor: argv[" << i << "]='" << argv[i] << "'\n";

  // Every input named on the command line is read whole and taken apart.
  platform::prepareHeapFor(platform::heapForInputs({argv + 1, argv + argc}));
  parser.parse(argc, argv, linker);

  std::string error;
  // On failure, run may leave `error` empty; the link then still ends with status 1 but reports
  // nothing more here.
  bool linked = linker.run(error);
  if (master) linker.print(std::cout);
  if (linked) Error::terminate(0);
  if (!error.empty()) Error::report(Error::error, "main()", error, false);
  Error::terminate(1);
}
