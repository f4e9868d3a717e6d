/*
 * Keeps one process-wide block store and a list of reset functions. unit_alloc and unit_strdup
 * take records from the store, and unit_at_release records each module's reset once.
 * unit_release_all runs the resets newest first, then frees every block together.
 */
#include "compiler/front/unitmem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "compiler/front/blockstore.h"
#include "compiler/front/cerror.h"

namespace {

block_store_t& s_blocks() {
  static auto* blocks = new block_store_t;
  return *blocks;
}

struct resets_t {
  std::vector<void (*)()> registered;
  // The last one registered or asked for: modules register at every use of
  // their state, mostly the same one many times in a row.
  void (*last)() = nullptr;
};

resets_t& s_resets() {
  static auto* resets = new resets_t;
  return *resets;
}

}  // namespace

void* unit_alloc(size_t size) {
  void* block = s_blocks().allocate(size);
  if (!block) post_error(101);
  return block;
}

char* unit_strdup(const char* text) {
  size_t length = std::strlen(text);
  auto* copy = static_cast<char*>(unit_alloc(length + 1));
  // Only the characters are copied; the terminator comes from the zero-filled block.
  std::memcpy(copy, text, length);
  return copy;
}

void unit_release(void* block) {
  s_blocks().release(block);
}

void unit_at_release(void (*reset)()) {
  resets_t& all = s_resets();
  if (reset == all.last) return;
  std::vector<void (*)()>& resets = all.registered;
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
  all.last = reset;
}

void unit_release_all() {
  std::vector<void (*)()>& resets = s_resets().registered;
  while (!resets.empty()) {
    void (*reset)() = resets.back();
    resets.pop_back();
    reset();
  }
  // Cleared so that a module registering again after the release is not skipped by the
  // last-function check.
  s_resets().last = nullptr;
  s_blocks().release_all();
}
