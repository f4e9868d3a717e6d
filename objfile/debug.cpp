#include "objfile/debug.h"

std::map<std::string, int>& Debug::table() {
  static std::map<std::string, int> cSwitch;
  return cSwitch;
}

Debug::Debug(const std::string& name) : cName(name) { table().emplace(name, 0); }

Debug::Debug(const std::string& name, int level) : cName(name) { table()[name] = level; }

Debug::operator bool() const { return table()[cName] != 0; }

void Debug::cleanup() { table().clear(); }
