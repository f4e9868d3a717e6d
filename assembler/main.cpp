// ostrelwin: the assembler, run from its command line.
#include <string>
#include <vector>

#include "assembler/driver.h"
#include "assembler/state.h"
#include "assembler/ui.h"

int main(int argc, char** argv) {
  std::vector<std::string> tokens(argv, argv + argc);
  int32_t result = ostrel::Assemble(tokens, "");
  ostrel::Ui().SetOperation(ostrel::OutcomeText(result));
  return ostrel::State.ExitStatus;
}
