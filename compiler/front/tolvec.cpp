#include "compiler/front/compiler.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A compilation makes and frees many blocks, growing to a few hundred
// megabytes at most and ending with the process. Handing the top of the heap
// back to the system after each large free, and mapping each large block
// afresh, only costs page faults when the next function takes the memory
// again; the system gets everything back at exit.
void s_tune_heap() {
#if defined(__GLIBC__)
  constexpr int kTrimThreshold = 256 << 20;
  constexpr int kMapThreshold = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  s_tune_heap();
  return compiler_main(argc, const_cast<const char**>(argv));
}
