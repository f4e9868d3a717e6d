// Assembly source through both passes and the finish step, once into COD,
// hex, listing, error and cross-reference files and once into an object,
// with an include file beside it.
#include "assembler/driver.h"
#include "assembler/state.h"
#include "fuzz/harness.h"
#include "fuzz/targets.h"

namespace fuzz {

int ostrelwinSource(const uint8_t* data, size_t size) {
  ScratchRun run;
  run.write("w.asm", data, size);
  run.write("inc.inc", "\tnop\nincsym equ 3\n");
  int status = 0;
  for (const char* mode : {"/x+", "/o"}) {
    ostrel::ResetAssembler();
    ostrel::Assemble({"ostrelwin", run.path("w.asm"), "/q", mode}, "");
    status |= ostrel::State.ExitStatus;
  }
  ostrel::ResetAssembler();
  return status;
}

}  // namespace fuzz
