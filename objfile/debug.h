#pragma once
// Named diagnostic channels. A trace is guarded by a handle on a channel
// named after the traced operation ("Coff::size"); it prints only while that
// channel's level is not 0. Nothing switches a channel on but code that
// constructs a handle with a level.
#include <map>
#include <string>

class Debug {
 public:
  explicit Debug(const std::string& name);
  Debug(const std::string& name, int level);

  explicit operator bool() const;

  // Switches every channel off.
  static void cleanup();

 private:
  static std::map<std::string, int>& table();
  // The channel's level in the table, whose entries stay put for the life
  // of the program, so a handle tested on every line costs no look-up.
  int* cLevel;
};
