#pragma once
// How the process's heap is served. Tools that take a whole linked program
// apart build many megabytes of small tables; with ordinary 4 KB pages much
// of their time goes to the kernel's faults on fresh memory.
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Prepares the heap for about `bytes` of tables: it grows in one piece that
// the system may back with large pages, and memory handed back is kept for
// reuse rather than returned to the system. Where large pages or the
// allocator's settings are not available this changes nothing.
void prepareHeapFor(size_t bytes);

// The heap a tool that reads the files `paths` whole is prepared for: a
// small multiple of their sizes. Paths that are not regular files (options,
// missing files) count nothing; nothing at all when none is.
size_t heapForInputs(const std::vector<std::string>& paths);

}  // namespace platform
