/*
 * Parses the librarian's command line by matching each argument against a table of switches
 * written with '-' or '/', with the switch letter in either case. Quiet switches are taken as they
 * come. The first command switch takes the next argument as the library and every later argument
 * as a member, and hands them to the client. Errors end the program through Error::terminate, and
 * help ends it through exit.
 */
#include "librarian/ArParser.h"

#include <cstdio>
#include <cstdlib>

#include "objfile/error.h"
#include "platform/path.h"
#include "platform/text.h"

namespace {

const char kUsage[] = "Usage:  varnis [/q] /{ctdrx} LIBRARY [MEMBER...] ";

const char* const kHelp[] = {
    "Syntax:   varnis [/q] /{ctdrxh} LIBRARY [MEMBER...]  ",
    "  /q      : quiet mode                       ",
    "  /c      : create library LIBRARY           ",
    "  /t      : list library LIBRARY             ",
    "  /d      : delete MEMBER from LIBRARY       ",
    "  /r      : add or replace MEMBER in LIBRARY ",
    "  /x      : extract MEMBER from LIBRARY      ",
    "  /h, /?  : show this help screen            ",
};

enum class Option { Command, Help, Quiet, None };

struct OptionRow {
  const char* text;
  Option option;
  ArParserClient::Command command;
};

// Compared in this order; the first equal text decides.
const OptionRow kOptions[] = {
    {"-c", Option::Command, ArParserClient::Create},  {"/c", Option::Command, ArParserClient::Create},
    {"-t", Option::Command, ArParserClient::List},    {"/t", Option::Command, ArParserClient::List},
    {"-d", Option::Command, ArParserClient::Delete},  {"/d", Option::Command, ArParserClient::Delete},
    {"-r", Option::Command, ArParserClient::Replace}, {"/r", Option::Command, ArParserClient::Replace},
    {"-x", Option::Command, ArParserClient::Extract}, {"/x", Option::Command, ArParserClient::Extract},
    {"-h", Option::Help, ArParserClient::Create},     {"/h", Option::Help, ArParserClient::Create},
    {"/?", Option::Help, ArParserClient::Create},     {"-q", Option::Quiet, ArParserClient::Create},
    {"/q", Option::Quiet, ArParserClient::Create},
};

// The argument is taken by copy because its second character is lowered, so "/X" and "-Q" match
// their rows, while longer text such as "/xy" matches none.
const OptionRow* findOption(std::string arg) {
  // A '/' argument that names something on disk is a path, not a switch.
  if (!arg.empty() && arg[0] == '/' && platform::pathExists(arg)) return nullptr;
  if (arg.size() >= 2 && (arg[0] == '-' || arg[0] == '/'))
    arg[1] = platform::lowerAscii(arg[1]);
  for (const auto& row : kOptions)
    if (arg == row.text) return &row;
  return nullptr;
}

}  // namespace

void ArParser::parse(int argc, char** argv, ArParserClient& client) {
  bool commandSeen = false;
  std::string error;
  for (int i = 1; i < argc; ++i) {
    const OptionRow* row = findOption(argv[i]);
    // Any text that is no switch, met before a command, brings the help screen rather than an
    // error. Because showHelp never returns, row is non-null from here on.
    if (!row || row->option == Option::Help) showHelp();
    if (row->option == Option::Quiet) {
      Error::quiet(true);
      continue;
    }
    commandSeen = true;
    // Everything after the first command belongs to it, even text that looks like a switch. For
    // example, "/q /x a.lib b.o" gives Extract with library a.lib and the members {b.o}.
    std::string library = i + 1 < argc ? argv[i + 1] : "";
    if (library.empty() || !isArchiveFile(library)) usage("library filename is required");
    std::list<std::string> members;
    for (int m = i + 2; m < argc; ++m) {
      std::string member = argv[m];
      if (member.empty() || !isObjectFile(member)) usage("invalid object filename");
      members.push_back(member);
    }
    // A refused command ends the run, and an empty reason falls back to the plain usage line
    // inside usage.
    if (!client.AddCommand(row->command, library, members, error)) usage(error);
    // Only one command is read, and this is the only way parse returns normally.
    break;
  }
  // Quiet asks for no banner, not for silence about a missing command.
  if (!commandSeen) {
    if (Error::isQuiet()) usage("");
    showHelp();
  }
}

void ArParser::usage(const std::string& message) {
  Error::report(Error::error, "ArParser::usage()", message.empty() ? kUsage : message, false);
  Error::terminate(1);
}

void ArParser::showHelp() {
  for (const char* line : kHelp) std::printf("%s\n", line);
  std::printf("\n");
  std::fflush(stdout);
  // Help always ends the process, even when help was asked for, so nothing after the help switch
  // is read.
  std::exit(-1);
}

bool ArParser::isFile(const std::string& name) { return !platform::fileName(name).empty(); }

bool ArParser::isObjectFile(const std::string& name) { return platform::hasExtension(name, ".o", 2); }

bool ArParser::isArchiveFile(const std::string& name) { return platform::hasExtension(name, ".lib", 4); }
