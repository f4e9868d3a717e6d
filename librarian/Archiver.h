#pragma once
// Carries out the librarian's one command on one library.
#include <iosfwd>
#include <list>
#include <string>

#include "librarian/ArParser.h"

class Archive;
class Coff;

class Archiver : public ArParserClient {
 public:
  // Takes the first command of a run and refuses any further one.
  bool AddCommand(Command command, std::string library, std::list<std::string> members,
                  std::string& error) override;

  // Runs the stored command; false when there is none or it failed.
  bool run();

  bool cmdCreate();
  bool cmdList();
  bool cmdDelete();
  bool cmdReplace();
  bool cmdExtract();

  void print(std::ostream& out) const;

 private:
  void reportNotMember(const std::string& origin, const std::string& member) const;

  Command cCmd = Create;
  std::string cArchive;
  std::list<std::string> cMembers;
  bool cHasCmd = false;
};
