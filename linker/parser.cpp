// The linker's command line: switches, input files, command files, the help
// screen and the common error exit.
#include "linker/parser.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "objfile/error.h"
#include "objfile/helpswitch.h"
#include "objfile/utmisc.h"
#include "platform/path.h"
#include "platform/text.h"

namespace {

// Printed line by line by showHelp exactly as written, trailing spaces included.
const char* const helpLines[] = {
    "Syntax:   bandor { cmdfile | [objfile] | [libfile] | [option] } ...  ",
    "  'cmdfile' is the name of a linker command file.              ",
    "       All linker command files must have the extension '.lkr' ",
    "  'objfile' is the name of an assembler or compiler generated object file. ",
    "       All object files must have the extension '.o'.          ",
    "  'libfile' is the name of a librarian created library file.   ",
    "       All library files must have the extension '.lib'.       ",
    "  'option'  is a linker command line option described below.   ",
    "",
    "Linker command line options:                                   ",
    "   /o <filename>   : specify output file 'filename', default is 'a.out'  ",
    "   /m <filename>   : create map file 'filename'                          ",
    "   /l <pathlist>   : list of directories to search for library/object files",
    "   /k <pathlist>   : list of directories to search for linker command files",
    "   /n <length>     : number of lines per listing page (0 = no pagination)",
    "   /h, /?          : show this help screen                   ",
    "   /a <hexformat>  : specify format of hex programming file  ",
    "                     valid formats are INHX8M, INHX8S, INHX32",
    "   /d              : don't create listing file               ",
    "   /q              : quiet mode operation (display errors only)",
    "   /v              : verbose mode operation (display all warnings and errors)",
};

// A path that begins with '/' and names something that exists is a path,
// not a switch.
bool isSwitch(const std::string& arg) {
  // "-o" is always a switch. "/o" is a switch unless a path named "/o" exists. An existing
  // "/tmp/x.o" is an input file. An empty argument is never a switch.
  return !arg.empty() && (arg[0] == '-' || arg[0] == '/') && !(arg[0] == '/' && platform::pathExists(arg));
}

bool takesValue(char letter) {
  // These are the switches that consume a value, which lets namedOutputs skip the same arguments
  // that parse does.
  for (char c : {'o', 'm', 'n', 'a', 'l', 'k'})
    if (letter == c) return true;
  return false;
}

// A switch's value is glued to its letter or, failing that, the next
// argument, which is then used up.
std::string switchValue(int argc, char** argv, int& i) {
  std::string arg = argv[i];
  // "-ofoo" gives "foo". "-o foo" gives "foo" and moves i past it. A final "-o" gives "", which
  // parse then refuses.
  if (arg.size() > 2) return arg.substr(2);
  if (i + 1 < argc) return argv[++i];
  return "";
}

}  // namespace

// Nothing is validated or handed to a client here. Values of every value-taking switch are
// consumed, so with "-o -m x" the object name is "-m" and x is skipped, exactly as parse would
// read it. The switch letter is lowercased, so "/O" counts as "/o".
Parser::NamedOutputs Parser::namedOutputs(int argc, char** argv) {
  NamedOutputs named;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (!isSwitch(arg) || arg.size() < 2) continue;
    char letter = platform::lowerAscii(arg[1]);
    if (!takesValue(letter)) continue;
    std::string value = switchValue(argc, argv, i);
    if (letter == 'o') named.objects.push_back(value);
    if (letter == 'm') named.maps.push_back(value);
  }
  if (named.objects.empty()) named.objects.push_back("a.out");
  return named;
}

bool Parser::isDir(const std::string& text) { return !text.empty(); }
bool Parser::isFile(const std::string& text) { return !platform::fileName(text).empty(); }
bool Parser::isObjectFile(const std::string& text) { return platform::hasExtension(text, ".o", 2); }
bool Parser::isLibraryFile(const std::string& text) { return platform::hasExtension(text, ".lib", 4); }
bool Parser::isCmdFile(const std::string& text) { return platform::hasExtension(text, ".lkr", 4); }

// Reports the message as an error, then ends the run with status 1. Callers rely on it never
// returning.
void Parser::usage(const std::string& message) {
  Error::report(Error::error, "Parser::usage()", message, false);
  Error::terminate(1);
}

void Parser::showHelp() {
  for (const char* line : helpLines) std::cout << line << '\n';
  std::cout.flush();
  // A help request ends the run with a nonzero status, just as an error does.
  std::exit(-1);
}

// Arguments are handled in order, and each one is handed to the client at once. A command file is
// parsed where it appears, so only switches before it apply to it.
void Parser::parse(int argc, char** argv, ParserClient& client) {
  std::string error;
  bool sawArgument = false;
  bool readCmdFile = false;
  for (int i = 1; i < argc; ++i) {
    sawArgument = true;
    std::string arg = argv[i];
    if (isHelpRequest(arg)) showHelp();
    // Anything that is not a switch must be an object, library or command file; anything else ends
    // the run.
    if (!isSwitch(arg)) {
      if (isObjectFile(arg)) {
        if (!client.AddObjectFile(arg, error)) usage(error);
      } else if (isLibraryFile(arg)) {
        if (!client.AddLibraryFile(arg, error)) usage(error);
      } else if (isCmdFile(arg)) {
        parseCmdFile(arg, client);
        readCmdFile = true;
      } else {
        usage("unrecognized input: " + arg);
      }
      continue;
    }
    // A switch with no letter, such as a lone "-", is refused.
    if (arg.size() < 2) usage("unknown switch: " + arg);
    // Only the letter is lowercased, so "/O" and "/o" act alike and the error text shows the
    // lowercased letter.
    arg[1] = platform::lowerAscii(arg[1]);
    char which = arg[1];
    // Calling value() may advance i, so a consumed argument is never examined again as an input or
    // switch.
    auto value = [&]() { return switchValue(argc, argv, i); };
    auto pathList = [&](const char* message, auto&& take) {
      // The value is split on ';'. There must be at least one piece, and every piece must be
      // non-empty.
      std::list<std::string> pieces = split(value(), ';');
      if (pieces.empty()) usage(message);
      for (const auto& piece : pieces) {
        if (!isDir(piece)) usage(message);
        take(piece);
      }
    };
    switch (which) {
      case 'o': {
        std::string file = value();
        if (file.empty() || !isFile(file)) usage("-o switch requires <filename>");
        if (!client.AddOutputFile(file, error)) usage(error);
        break;
      }
      case 'm': {
        std::string file = value();
        if (file.empty() || !isFile(file)) usage("-m switch requires <filename>");
        if (!client.AddMapFile(file, error)) usage(error);
        break;
      }
      case 'n':
        // The length is checked to be all digits but is not passed on.
        if (!platform::isAllDigits(value())) usage("-n switch requires <length>");
        break;
      case 'a': {
        std::string format = value();
        // Matching is case-sensitive, so "inhx32" is refused. The format is not passed on.
        if (format != "INHX8M" && format != "INHX8S" && format != "INHX32")
          usage("-a switch requires <hexformat>");
        break;
      }
      case 'l':
        pathList("-l switch requires <pathlist>", [&](const std::string& dir) {
          if (!client.AddLibPath(dir, error)) usage(error);
        });
        break;
      case 'k':
        pathList("-k switch requires <pathlist>",
                 [&](const std::string& dir) { cLkrPaths.push_back(dir); });
        break;
      case 'q':
        Error::quiet(true);
        break;
      case 'v':
        Error::verbose(true);
        break;
      // Accepted and ignored; it takes no value.
      case 'd':
        break;
      case 's':
        if (!client.AddStrip(true, error)) usage(error);
        break;
      case 'h':
      case '?':
        // showHelp never returns, so this case does not fall into default.
        showHelp();
      default:
        usage("unknown switch: " + arg);
    }
  }
  if (!sawArgument) showHelp();
  // This is checked after every argument has been read, so a command file may appear anywhere on
  // the line.
  if (!readCmdFile) usage("linker command file required.");
}
