// The selector's two ways out: internal faults of the matcher, which end
// the program at once, and a rule action whose guard is false, which ends
// the compilation with an internal-error diagnostic.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "compiler/front/cerror.h"
#include "compiler/select/selector.h"

void fatal(const char* function, const char* format, int number) {
  (void)function;
  static const char kBadTerminal[] = "Bad terminal";
  const char* name = nullptr;
  if (std::strncmp(format, kBadTerminal, sizeof kBadTerminal - 1) == 0 && number >= I_FIRST_OPCODE &&
      number <= I_LAST_OPCODE)
    name = pcodell_get_opcode_name(number);
  if (name)
    std::printf("Bad terminal %s\n", name);
  else {
    std::printf(format, number);
    if (std::strncmp(format, kBadTerminal, sizeof kBadTerminal - 1) != 0) std::printf("\n");
  }
  std::fflush(stdout);
  std::exit(1);
}

// A penalised rule is chosen only when nothing else derives its
// nonterminal; its action must not emit code the guard excludes.
void brg_guard_failed(pcodell_t* p, int rule, const char* condition, const char* file) {
  (void)p;
  const std::string text = "rule " + std::to_string(rule) + " chosen with its guard false: " + condition + " (" +
                           file + ")";
  post_error(100, text.c_str());
}
