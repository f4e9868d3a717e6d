/*
 * Keeps one level per channel name in a map shared by the whole process. Handles point into that
 * map, and the pointers stay valid because map nodes never move.
 */
#include "objfile/debug.h"

std::map<std::string, int>& Debug::table() {
  static std::map<std::string, int> cSwitch;
  return cSwitch;
}

Debug::Debug(const std::string& name) : cLevel(&table().emplace(name, 0).first->second) {}

Debug::Debug(const std::string& name, int level) : cLevel(&table()[name]) { *cLevel = level; }

Debug::operator bool() const { return *cLevel != 0; }

void Debug::cleanup() {
  for (auto& channel : table()) channel.second = 0;
}
