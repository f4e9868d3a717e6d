#pragma once
// The librarian's command line: "[/q] /{ctdrx} LIBRARY [MEMBER...]".
#include <list>
#include <string>

// Receives the one command of a run from the parser.
class ArParserClient {
 public:
  enum Command { Create = 0, List = 1, Delete = 2, Replace = 3, Extract = 4 };

  // Takes the command; false refuses it, with the reason in `error` (the
  // usage line is shown when the reason is left empty).
  virtual bool AddCommand(Command command, std::string library, std::list<std::string> members,
                          std::string& error) = 0;

 protected:
  ~ArParserClient() = default;
};

class ArParser {
 public:
  // Reads the command line and hands its command to `client`. Every error,
  // and the help screen, ends the program here; it returns only with a
  // command handed over. No command at all brings the help screen, or in
  // quiet mode the usage line as an error.
  void parse(int argc, char** argv, ArParserClient& client);

  [[noreturn]] static void usage(const std::string& message);
  [[noreturn]] static void showHelp();

  static bool isFile(const std::string& name);
  static bool isObjectFile(const std::string& name);
  static bool isArchiveFile(const std::string& name);
};
