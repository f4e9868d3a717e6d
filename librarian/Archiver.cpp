#include "librarian/Archiver.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "objfile/archive.h"
#include "objfile/cofffile.h"
#include "objfile/error.h"
#include "platform/clock.h"
#include "platform/path.h"

namespace {

using Members = std::list<Coff*>;

// A member is known by the file part of the path it was added from: the
// directory it came from is no part of the library, and a member header
// reads its name back only up to the first '/'.
std::string memberName(const std::string& path) { return platform::fileName(path); }

// The first member that a MEMBER argument names; a path names the member of
// its file part.
Members::iterator findMember(Members& members, const std::string& argument) {
  const std::string name = memberName(argument);
  for (auto it = members.begin(); it != members.end(); ++it)
    if ((*it)->cFileName == name) return it;
  return members.end();
}

// Reads an object to become a member, under the name of its file part.
Coff* readMember(const std::string& path) {
  Coff* object = Coff::make(path);
  if (object) object->cFileName = memberName(path);
  return object;
}

// Extraction writes a member under its stored name; a name that would leave
// the current directory, or land on the library being read, is refused.
bool checkExtractName(const std::string& member, const std::string& library) {
  std::string why;
  if (member.empty() || member == "." || member == ".." ||
      member.find('/') != std::string::npos)
    why = "' would be written outside the current directory.";
  else if (platform::fullPath(member) == platform::fullPath(library))
    why = "' would overwrite the library file.";
  if (why.empty()) return true;
  Error::report(Error::error, "Archiver::cmdExtract", "Member '" + member + why, false);
  return false;
}

// Writes the library so that a failed write never costs the library that was
// there before: the old file is moved aside under a fresh name next to it and
// comes back when the new one cannot be written whole.
bool writeKeepingOld(Archive& archive) {
  const std::string& name = archive.cName;
  std::string aside;
  if (platform::fileExists(name)) {
    std::vector<char> pattern(name.begin(), name.end());
    const char suffix[] = ".old-XXXXXX";
    pattern.insert(pattern.end(), suffix, suffix + sizeof suffix);
    int fd = mkstemp(pattern.data());
    if (fd >= 0) {
      close(fd);
      aside = pattern.data();
      if (std::rename(name.c_str(), aside.c_str()) != 0) {
        platform::removeFile(aside);
        aside.clear();
      }
    }
  }
  bool ok = archive.write();
  if (!aside.empty()) {
    if (ok)
      platform::removeFile(aside);
    else
      std::rename(aside.c_str(), name.c_str());
  }
  return ok;
}

bool extractMember(Coff& member) {
  if (!Error::isQuiet()) std::printf("Extracting member '%s'.\n", member.cFileName.c_str());
  return member.write();
}

}  // namespace

bool Archiver::AddCommand(Command command, std::string library, std::list<std::string> members,
                          std::string&) {
  if (cHasCmd) return false;
  cCmd = command;
  cArchive = std::move(library);
  cMembers = std::move(members);
  cHasCmd = true;
  return true;
}

bool Archiver::run() {
  if (!cHasCmd) return false;
  switch (cCmd) {
    case Create: return cmdCreate();
    case List: return cmdList();
    case Delete: return cmdDelete();
    case Replace: return cmdReplace();
    case Extract: return cmdExtract();
  }
  return false;
}

void Archiver::reportNotMember(const std::string& origin, const std::string& member) const {
  Error::report(Error::error, origin,
                "'" + member + "' is not a member of library '" + cArchive + "'", false);
}

bool Archiver::cmdCreate() {
  // The old file is not read: it is replaced as a whole, and only once every
  // member has been read and the index is clean.
  Archive archive;
  archive.cName = cArchive;
  for (const auto& name : cMembers) {
    Coff* object = readMember(name);
    if (!object) return false;
    archive.cObjects.push_back(object);
  }
  if (!archive.makeSymbols()) return false;
  return writeKeepingOld(archive);
}

bool Archiver::cmdList() {
  std::unique_ptr<Archive> archive(Archive::make(cArchive));
  if (!archive) return false;
  if (Error::isQuiet()) return true;
  for (const Coff* member : archive->cObjects) {
    std::string name = "'" + member->cFileName + "'";
    std::string date = platform::formatLocalTime("%a %b %e %H:%M:%S %Y",
                                                 static_cast<std::time_t>(member->cFileHdr.f_timdat));
    std::printf("Member: %-25s  Size: %-6lld Date: %s \n", name.c_str(),
                static_cast<long long>(member->size()), date.c_str());
  }
  return true;
}

bool Archiver::cmdDelete() {
  std::unique_ptr<Archive> archive(Archive::make(cArchive));
  if (!archive) return false;
  bool allFound = true;
  for (const auto& name : cMembers) {
    auto it = findMember(archive->cObjects, name);
    if (it == archive->cObjects.end()) {
      reportNotMember("Archiver::cmdDelete", name);
      allFound = false;
      continue;
    }
    delete *it;
    archive->cObjects.erase(it);
  }
  if (!allFound || !archive->makeSymbols()) return false;
  return writeKeepingOld(*archive);
}

bool Archiver::cmdReplace() {
  std::unique_ptr<Archive> archive(Archive::make(cArchive));
  if (!archive) return false;
  for (const auto& name : cMembers) {
    Coff* object = readMember(name);
    if (!object) return false;
    auto it = findMember(archive->cObjects, name);
    if (it == archive->cObjects.end()) {
      archive->cObjects.push_back(object);
    } else {
      delete *it;
      *it = object;
    }
  }
  if (!archive->makeSymbols()) return false;
  return writeKeepingOld(*archive);
}

bool Archiver::cmdExtract() {
  std::unique_ptr<Archive> archive(Archive::make(cArchive));
  if (!archive) return false;
  std::list<Coff*> chosen;
  if (cMembers.empty()) {
    chosen.assign(archive->cObjects.begin(), archive->cObjects.end());
  } else {
    bool allFound = true;
    for (const auto& name : cMembers) {
      auto it = findMember(archive->cObjects, name);
      if (it == archive->cObjects.end()) {
        reportNotMember("Archiver::cmdExtract", name);
        allFound = false;
      } else {
        chosen.push_back(*it);
      }
    }
    if (!allFound) return false;
  }
  bool safe = true;
  for (const Coff* member : chosen) safe = checkExtractName(member->cFileName, cArchive) && safe;
  if (!safe) return false;
  for (Coff* member : chosen)
    if (!extractMember(*member)) return false;
  return true;
}

void Archiver::print(std::ostream& out) const {
  static const char* const kNames[] = {"cmdCreate", "cmdList", "cmdDelete", "cmdReplace",
                                       "cmdExtract"};
  out << "Archiver:\n";
  out << "  cCmd=" << (cHasCmd && cCmd >= Create && cCmd <= Extract ? kNames[cCmd] : "undefined")
      << "\n";
  out << "  cArchive=" << cArchive << "\n";
  out << "  cMembers=\n";
  for (const auto& m : cMembers) out << "    " << m << "\n";
  out << "  cHasCmd=" << (cHasCmd ? 1 : 0) << "\n";
}
