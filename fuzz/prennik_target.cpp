// C source through the preprocessor, with a header beside it to include.
#include "fuzz/harness.h"
#include "fuzz/targets.h"
#include "preprocessor/cpp.h"

namespace fuzz {

int prennikSource(const uint8_t* data, size_t size) {
  ScratchRun run;
  run.write("t.c", data, size);
  run.write("h.h", "#ifndef H\n#define H 1\n#define G(a, b) a ## b\nint h;\n#endif\n");
  Arguments args({"prennik", "-i", run.dir(), "-d", "D=2", "-o", run.path("t.i"), "-e", run.path("t.err"),
                  run.path("t.c")});
  return prep::prennik_main(args.argc(), args.argv());
}

}  // namespace fuzz
