/*
 * Sends all user-facing output through one replaceable backend pointer, which starts at a
 * file-scope console backend. The console backend writes error boxes to standard error. It writes
 * only the final outcome line and the counts to standard output, and State.QuietMode silences both
 * of those.
 */
#include "assembler/ui.h"

#include <cstdio>

#include "assembler/state.h"

namespace ostrel {

namespace {
ConsoleInterface consoleInterface;
UserInterface* current = &consoleInterface;
}  // namespace

UserInterface& Ui() { return *current; }
// A null argument reinstalls the console backend, so current is never null and Ui() can always be
// dereferenced.
void SetUserInterface(UserInterface* ui) { current = ui ? ui : &consoleInterface; }

void ConsoleInterface::ShowErrorBox(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// Only the outcome is worth a line on a console; the pass names are not.
void ConsoleInterface::SetOperation(const std::string& text) {
  if (State.QuietMode) return;
  // Pass names that end in "..." (such as "Assembling...") and texts with no final period are
  // dropped; a finished sentence such as "Build complete." is printed.
  if (text.empty() || text.back() != '.' || text.compare(text.size() - 3, 3, "...") == 0) return;
  std::printf("%s\n", text.c_str());
}

void ConsoleInterface::ShowCounts(int32_t errors, int32_t warnings, int32_t warningsSuppressed, int32_t messages,
                                  int32_t messagesSuppressed, int32_t lines) {
  if (State.QuietMode) return;
  std::printf("Errors: %d\nWarnings: %d reported, %d suppressed\nMessages: %d reported, %d suppressed\n"
              "Lines Assembled: %d\n",
              errors, warnings, warningsSuppressed, messages, messagesSuppressed, lines);
}

}  // namespace ostrel
