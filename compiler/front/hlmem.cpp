#include "compiler/front/hlmem.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <unordered_set>

#include "compiler/front/cerror.h"

namespace {

// Never destroyed: a program that ends from inside a pass (the scanner's
// fatal errors exit at once) still holds every block it recorded.
std::unordered_set<void*>& s_blocks() {
  static auto* blocks = new std::unordered_set<void*>;
  return *blocks;
}

std::set<std::string>& s_files() {
  static auto* files = new std::set<std::string>;
  return *files;
}

void* s_record(void* block) {
  if (!block) post_error(101);
  s_blocks().insert(block);
  return block;
}

}  // namespace

void* hl_alloc(size_t size) { return s_record(std::calloc(1, size ? size : 1)); }

char* hl_strndup(const char* text, size_t length) {
  auto* copy = static_cast<char*>(hl_alloc(length + 1));
  std::memcpy(copy, text, length);
  return copy;
}

char* hl_strdup(const char* text) { return hl_strndup(text, std::strlen(text)); }

char* hl_resize(char* text, size_t size) {
  if (!text) return static_cast<char*>(hl_alloc(size));
  s_blocks().erase(text);
  void* bigger = std::realloc(text, size);
  if (!bigger) {
    s_blocks().insert(text);
    post_error(101);
  }
  return static_cast<char*>(s_record(bigger));
}

const char* hl_intern_file(const std::string& name) { return s_files().insert(name).first->c_str(); }

void hl_release(void* block) {
  if (!block) return;
  if (s_blocks().erase(block)) std::free(block);
}

void hl_release_all() {
  for (void* block : s_blocks()) std::free(block);
  s_blocks().clear();
  s_files().clear();
}
