// Linker command files: finding, opening and reading them line by line, and
// the directives that name paths, inputs and further command files.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "linker/parser.h"
#include "linker/search.h"
#include "objfile/utmisc.h"

namespace {

// Gives the "file:line" text that error messages use to point at a command line.
std::string location(const std::string& file, int line) {
  return file + ":" + std::to_string(line);
}

// Reads one line without its line end ("\n" or "\r\n"); false at the end.
bool readLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  // Dropping a trailing '\r' makes files with "\r\n" line ends parse like files with "\n".
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

void Parser::eatComments(std::string& line) {
  // Everything from the first "//" is dropped, including a "//" that falls inside a path token.
  std::size_t at = line.find("//");
  if (at != std::string::npos) line.erase(at);
}

// The name to open: as given when it has a directory part, else the first
// of ".", then the command-file directories, that holds it.
std::string Parser::resolveCmdFile(const std::string& file) const {
  std::string name = file;
  // The search list is a copy, so "." is searched first without being added to cLkrPaths; LKRPATH
  // directories added earlier affect later lookups.
  std::list<std::string> dirs = cLkrPaths;
  dirs.push_front(".");
  // An empty result tells parseCmdFile that the file was not found.
  return locateInput(name, dirs) ? name : "";
}

void Parser::parseCmdFile(const std::string& file, ParserClient& client) {
  std::string resolved = resolveCmdFile(file);
  if (resolved.empty()) usage("Could not find linker command file '" + file + "'.");
  std::ifstream in(resolved);
  if (!in.good()) usage("Could not open '" + resolved + "'");
  // Comparing resolved names stops a file from being read twice, which also ends an INCLUDE chain
  // that leads back to a file already read.
  if (std::find(cCmdFiles.begin(), cCmdFiles.end(), resolved) != cCmdFiles.end())
    usage("Multliple inclusion of linker command file '" + resolved + "' ");
  // The name is recorded before its lines are read, so a nested INCLUDE of this same file is
  // already refused.
  cCmdFiles.push_back(resolved);

  std::string error;
  std::string text;
  int lineNumber = 0;
  while (readLine(in, text)) {
    ++lineNumber;
    std::string where = location(resolved, lineNumber);
    // A longer line would be cut; refuse it rather than read part of it.
    if (text.size() > maxLineLength)
      usage("Line longer than 1023 characters in '" + where + "'");
    // The text is cut at the first NUL, so anything after a NUL byte on the line is ignored.
    text.erase(std::min(text.find('\0'), text.size()));
    eatComments(text);
    text += ' ';
    std::istringstream line(text);
    std::string word;
    // LIBPATH and LKRPATH take one token, so another directive may follow on the same line; FILES,
    // INCLUDE and the memory, SECTION, STACK and HEAP parsers read to the end of the line.
    while (line.good()) {
      if (!(line >> word)) break;
      std::string token;
      if (word == "LIBPATH" || word == "LKRPATH") {
        bool lib = word == "LIBPATH";
        std::string message = lib ? "Illegal <libpath> for LIBPATH in '" + where + "'"
                                  : "Illegal <lkrpath> for LKRPATH in '" + where + "'";
        if (!extractToken(line, token)) usage(message);
        // The token may hold several directories separated by ';'; if any one of them is not a
        // directory, the whole directive is refused.
        for (const auto& dir : split(token, ';')) {
          if (!isDir(dir)) usage(message);
          if (!lib)
            cLkrPaths.push_back(dir);
          else if (!client.AddLibPath(dir, error))
            usage(error);
        }
      } else if (word == "FILES") {
        std::string message = "Illegal <filename> for FILES in '" + where + "'";
        bool any = false;
        while (extractToken(line, token)) {
          any = true;
          // An object-file name is tested first; a name that is neither an object nor a library
          // ends the run.
          if (isObjectFile(token)) {
            if (!client.AddObjectFile(token, error)) usage(error);
          } else if (isLibraryFile(token)) {
            if (!client.AddLibraryFile(token, error)) usage(error);
          } else {
            usage(message);
          }
        }
        if (!any) usage(message);
      } else if (word == "INCLUDE") {
        std::string message = "Illegal <filename> for INCLUDE in '" + where + "'";
        bool any = false;
        while (extractToken(line, token)) {
          any = true;
          if (!isCmdFile(token)) usage(message);
          // The recursion reads the whole included file before the rest of this line is handled.
          parseCmdFile(token, client);
        }
        if (!any) usage(message);
      } else if (word == "DATABANK") {
        // DATABANK, SHAREBANK and ACCESSBANK pass ram as the memory type, and CODEPAGE passes rom.
        if (!client.AddDataBank(parseMemory(line, word, resolved, lineNumber, ram), error))
          usage(error);
      } else if (word == "CODEPAGE") {
        if (!client.AddCodePage(parseMemory(line, word, resolved, lineNumber, rom), error))
          usage(error);
      } else if (word == "SHAREBANK") {
        if (!client.AddShareBank(parseMemory(line, word, resolved, lineNumber, ram), error))
          usage(error);
      } else if (word == "ACCESSBANK") {
        if (!client.AddAccessBank(parseMemory(line, word, resolved, lineNumber, ram), error))
          usage(error);
      } else if (word == "SECTION") {
        if (!client.AddSectionDesc(parseSection(line, resolved, lineNumber), error)) usage(error);
      } else if (word == "STACK") {
        if (!client.AddStackDesc(parseStack(line, resolved, lineNumber), error)) usage(error);
      } else if (word == "HEAP") {
        if (!client.AddMinHeapSize(parseHeap(line, resolved, lineNumber), error)) usage(error);
      } else {
        usage("Unrecognized input in '" + where + "': " + word);
      }
    }
  }
}
