#pragma once
// The parser of the linker's command line and command files. It keeps no
// settings of its own: every item goes to the client as soon as it is read,
// and the first refused or malformed item ends the program.
#include <cstdint>
#include <istream>
#include <list>
#include <string>

#include "linker/memtarg.h"
#include "linker/parserclient.h"
#include "linker/secdesc.h"

class Parser {
 public:
  // The output names a command line gives, read by the parser's own rules
  // but without acting on anything: every "/o" value ("a.out" when there is
  // none) and every "/m" value. A run that fails before the parser reaches
  // them still knows what it would have written.
  struct NamedOutputs {
    std::list<std::string> objects;
    std::list<std::string> maps;
  };
  static NamedOutputs namedOutputs(int argc, char** argv);

  void parse(int argc, char** argv, ParserClient& client);
  void parseCmdFile(const std::string& file, ParserClient& client);

  Memory parseMemory(std::istream& line, const std::string& directive, const std::string& file,
                     int lineNumber, MemType type);
  SectionDesc parseSection(std::istream& line, const std::string& file, int lineNumber);
  StackDesc parseStack(std::istream& line, const std::string& file, int lineNumber);
  uint32_t parseHeap(std::istream& line, const std::string& file, int lineNumber);

  [[noreturn]] static void usage(const std::string& message);
  [[noreturn]] static void showHelp();

  static bool isDir(const std::string& text);
  static bool isFile(const std::string& text);
  static bool isObjectFile(const std::string& text);
  static bool isLibraryFile(const std::string& text);
  static bool isCmdFile(const std::string& text);
  static void eatComments(std::string& line);

  // The longest command-file line, without its line end.
  static const std::size_t maxLineLength = 1023;

 private:
  std::string resolveCmdFile(const std::string& file) const;

  std::list<std::string> cCmdFiles;  // resolved names of the files opened so far
  std::list<std::string> cLkrPaths;  // directories searched for command files
};
