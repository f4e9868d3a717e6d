/*
 * Counts reports and prints them under static switches shared by the whole process. terminate ends
 * the program: it prints the totals, runs the optional handler, then exits.
 */
#include "objfile/error.h"

#include <cstdlib>
#include <iostream>

int Error::cErrors = 0;
int Error::cWarnings = 0;
bool Error::cVerbose = false;
bool Error::cQuiet = false;
bool Error::cKeepErrors = false;

static std::function<void(int)>& terminateHandler() {
  static std::function<void(int)> handler;
  return handler;
}

void Error::verbose(bool on) { cVerbose = on; }
void Error::quiet(bool on) { cQuiet = on; }
bool Error::isQuiet() { return cQuiet; }
void Error::keepErrorsWhenQuiet(bool on) { cKeepErrors = on; }
int Error::errors() { return cErrors; }
int Error::warnings() { return cWarnings; }

void Error::report(int type, const std::string&, const std::string& text, bool fatal) {
  if (type == warning) {
    ++cWarnings;
    // A warning prints only when verbose and not quiet, and an error prints unless quiet without
    // keepErrors; both are counted either way.
    if (!cQuiet && cVerbose) std::cout << "Warning - " << text << '\n';
  } else if (type == error) {
    ++cErrors;
    if (!cQuiet || cKeepErrors) std::cout << "Error - " << text << '\n';
  }
  if (!cQuiet || cKeepErrors) std::cout.flush();
  // A fatal report never returns unless the terminate handler throws.
  if (fatal) terminate(-1);
}

void Error::report(int type, const std::string& origin, const std::ostringstream& text,
                   bool fatal) {
  report(type, origin, text.str(), fatal);
}

void Error::terminate(int status) {
  if (!cQuiet) {
    std::cout.flush();
    std::cout << "Errors    : " << cErrors << '\n';
    if (cVerbose) std::cout << "Warnings  : " << cWarnings << '\n';
    std::cout << '\n';
    std::cout.flush();
  }
  // exit is reached only if the handler returns; a handler that throws leaves the counters as they
  // are.
  if (terminateHandler()) terminateHandler()(status);
  std::exit(status);
}

void Error::setTerminateHandler(std::function<void(int)> handler) {
  terminateHandler() = std::move(handler);
}
