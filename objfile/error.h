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
  static void quiet(bool on);
  static bool isQuiet();
  static int errors();
  static int warnings();

  // `origin` names the reporting operation ("Coff::make()"); it is not printed.
  static void report(int type, const std::string& origin, const std::string& text, bool fatal);
  static void report(int type, const std::string& origin, const std::ostringstream& text,
                     bool fatal);

  // Prints the totals (unless quiet) and ends the program with `status`.
  [[noreturn]] static void terminate(int status);

  // Tests only: called by terminate, after the totals, in place of ending the
  // program; a handler ends the run by throwing. Null restores the default.
  static void setTerminateHandler(std::function<void(int)> handler);

 private:
  static int cErrors;
  static int cWarnings;
  static bool cVerbose;
  static bool cQuiet;
};
