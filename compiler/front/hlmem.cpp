#include "compiler/front/hlmem.h"

#include <cstdlib>
#include <cstring>
#include <set>

#include "compiler/front/blockstore.h"
#include "compiler/front/cerror.h"

namespace {

// Never destroyed: a program that ends from inside a pass (the scanner's
// fatal errors exit at once) still holds every block it recorded.
block_store_t& s_blocks() {
  static auto* blocks = new block_store_t;
  return *blocks;
}

// The interned file names, and the one interned last: nearly every node
// of a unit names the file of the node before it.
struct file_names_t {
  std::set<std::string> names;
  const char* last = nullptr;
};

file_names_t& s_files() {
  static auto* files = new file_names_t;
  return *files;
}

}  // namespace

void* hl_alloc(size_t size) {
  void* block = s_blocks().allocate(size);
  if (!block) post_error(101);
  return block;
}

char* hl_strndup(const char* text, size_t length) {
  auto* copy = static_cast<char*>(hl_alloc(length + 1));
  std::memcpy(copy, text, length);
  return copy;
}

char* hl_strdup(const char* text) { return hl_strndup(text, std::strlen(text)); }

char* hl_resize(char* text, size_t size) {
  if (!text) return static_cast<char*>(hl_alloc(size));
  if (size <= s_blocks().size_of(text)) return text;
  auto* bigger = static_cast<char*>(hl_alloc(size));
  std::memcpy(bigger, text, s_blocks().size_of(text));
  s_blocks().release(text);
  return bigger;
}

const char* hl_intern_file(const char* name) {
  file_names_t& files = s_files();
  if (files.last && (name == files.last || std::strcmp(name, files.last) == 0)) return files.last;
  files.last = files.names.emplace(name).first->c_str();
  return files.last;
}

const char* hl_intern_file(const std::string& name) { return hl_intern_file(name.c_str()); }

void hl_release(void* block) {
  s_blocks().release(block);
}

void hl_release_all() {
  s_blocks().release_all();
  s_files().names.clear();
  s_files().last = nullptr;
}
