#include "driver/LnkShell.h"

#include <cstdio>

#include "objfile/helpswitch.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/text.h"

namespace driver {

namespace {

const char kLinker[] = "_bandor";
const char kCodConverter[] = "sevrat";
const char kHexConverter[] = "pellam";

// An argument is an option when it starts with '/' or '-', except that a
// '/' argument naming something on disk is a path (an object in /tmp must
// not read as "/t", nor one in /opt as "/o" with a value).
bool isOption(const std::string& arg) {
  if (arg.empty() || (arg[0] != '/' && arg[0] != '-')) return false;
  return !(arg[0] == '/' && platform::pathExists(arg));
}

// Starts one child from the tool directory and waits. Only a child that
// could not be started at all is a spawn failure (status 1); one that ran
// and failed, with -1 (255) included, passes its own status on, having
// said why itself.
bool runChild(const std::string& toolDirectory, const char* name,
              const std::vector<std::string>& argv, int& status) {
  status = platform::runProcess(toolDirectory + name, argv);
  if (status == -1) {
    std::printf("Error spawning %s\n", name);
    std::fflush(stdout);
    status = 1;
    return false;
  }
  return status == 0;
}

// The converters name their outputs after the linked object, without its extension.
std::string outputBase(const LinkOptions& options) {
  platform::PathParts parts = platform::splitPath(options.outputName);
  return parts.dir + parts.base;
}

// An empty output name ("/o" last) names no files.
void removeOutputs(const LinkOptions& options, const std::vector<std::string>& names) {
  if (options.outputName.empty()) return;
  for (const auto& name : names) platform::removePartialOutput(name);
}

}  // namespace

LinkOptions scanOptions(const std::vector<std::string>& args) {
  LinkOptions options;
  options.helpRequested = args.empty();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (isHelpRequest(arg)) options.helpRequested = true;
    if (!isOption(arg) || arg.size() < 2) continue;
    char letter = platform::lowerAscii(arg[1]);
    std::string* value = nullptr;
    switch (letter) {
      case 'a': value = &options.hexFormat; options.seenA = true; break;
      case 'n': value = &options.pageLength; options.seenN = true; break;
      case 'o': value = &options.outputName; options.seenO = true; break;
      case 'd': options.seenD = true; break;
      case 'q': options.seenQ = true; break;
      case 'v': options.seenV = true; break;
      case 'h':
      case '?': options.helpRequested = true; break;  // "/help" as well
      default: break;
    }
    if (!value) continue;
    // The value is glued to the letter or, failing that, the next argument,
    // which is then used up.
    if (arg.size() > 2) {
      *value = arg.substr(2);
    } else if (i + 1 < args.size()) {
      *value = args[++i];
    } else {
      value->clear();
    }
  }
  if (!options.seenO) options.outputName = "a.out";
  return options;
}

std::vector<std::string> codConverterOutputs(const LinkOptions& options) {
  std::string base = outputBase(options);
  if (options.seenD) return {base + ".cod"};
  return {base + ".cod", base + ".lst"};
}

std::vector<std::string> hexConverterOutputs(const LinkOptions& options) {
  std::string base = outputBase(options);
  if (options.seenA && options.hexFormat == "INHX8S") return {base + ".hxl", base + ".hxh"};
  return {base + ".hex"};
}

std::vector<std::string> codConverterArgs(const LinkOptions& options) {
  std::vector<std::string> args;
  if (options.seenV) args.push_back("/v");
  if (options.seenQ) args.push_back("/q");
  if (options.seenD) args.push_back("/d");
  if (options.seenN) {
    args.push_back("/n");
    args.push_back(options.pageLength);
  }
  args.push_back(options.outputName);
  return args;
}

std::vector<std::string> hexConverterArgs(const LinkOptions& options) {
  std::vector<std::string> args;
  if (options.seenV) args.push_back("/v");
  if (options.seenQ) args.push_back("/q");
  if (options.seenA) {
    args.push_back("/a");
    args.push_back(options.hexFormat);
  }
  args.push_back(options.outputName);
  return args;
}

int runLinkDriver(const std::vector<std::string>& argv, const std::string& toolDirectory) {
  std::vector<std::string> linkerArgv = argv;
  if (linkerArgv.empty()) linkerArgv.push_back(toolDirectory + kLinker);
  std::vector<std::string> args(linkerArgv.begin() + 1, linkerArgv.end());
  LinkOptions options = scanOptions(args);

  // The linker sees the driver's whole vector, its first element included.
  int status = 0;
  if (!runChild(toolDirectory, kLinker, linkerArgv, status)) {
    if (options.helpRequested) return status;
    removeOutputs(options, codConverterOutputs(options));
    removeOutputs(options, hexConverterOutputs(options));
    return status;
  }

  std::vector<std::string> codArgv{toolDirectory + kCodConverter};
  for (const auto& a : codConverterArgs(options)) codArgv.push_back(a);
  if (!runChild(toolDirectory, kCodConverter, codArgv, status)) {
    removeOutputs(options, hexConverterOutputs(options));
    return status;
  }

  std::vector<std::string> hexArgv{toolDirectory + kHexConverter};
  for (const auto& a : hexConverterArgs(options)) hexArgv.push_back(a);
  runChild(toolDirectory, kHexConverter, hexArgv, status);
  return status;
}

}  // namespace driver
