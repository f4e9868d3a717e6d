#pragma once
// The one reporting channel of the linker, the librarian and the converters:
// counts errors and warnings, prints them as the quiet and verbose switches
// allow, ends the program on a fatal report and prints the totals.
#include <functional>
#include <sstream>
#include <string>

class Error {
 public:
  enum Type { error = 0, warning = 1 };

  static void verbose(bool on);
  // Quiet mode prints no warnings and no totals; errors too are silent
  // unless the program keeps them (a build tool's errors must reach the user
  // whatever its switches).
  static void quiet(bool on);
  static bool isQuiet();
  static void keepErrorsWhenQuiet(bool on);
  static int errors();
  static int warnings();

  // `origin` names the reporting operation ("Coff::make()"); it is not printed.
  static void report(int type, const std::string& origin, const std::string& text, bool fatal);
  static void report(int type, const std::string& origin, const std::ostringstream& text,
                     bool fatal);

  // Prints the totals (unless quiet) and ends the program with `status`.
  [[noreturn]] static void terminate(int status);

  // Called by terminate after the totals, before the program ends: a program
  // clears up after a failed run here; a test ends the run by throwing.
  // Null restores the default.
  static void setTerminateHandler(std::function<void(int)> handler);

 private:
  static int cErrors;
  static int cWarnings;
  static bool cVerbose;
  static bool cQuiet;
  static bool cKeepErrors;
};
