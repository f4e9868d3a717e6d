#pragma once
// Storage of the syntax tree and of everything the scanner and the parser
// hand around (names, texts, chains, records). Parts of it are shared
// between chains and some of it outlives the tree, so each block is recorded
// here: a block may be released early, and whatever is left is released at
// once when the parser shuts down, also after a parse that ended in an error.
#include <cstddef>
#include <string>

// Zero-filled storage; out of memory is the fatal diagnostic 101.
void* hl_alloc(size_t size);
template <typename T>
T* hl_new() {
  return static_cast<T*>(hl_alloc(sizeof(T)));
}
char* hl_strdup(const char* text);
char* hl_strndup(const char* text, size_t length);  // a zero byte follows
char* hl_resize(char* text, size_t size);          // like realloc, recorded

// One shared copy of a file name per distinct text; lives until hl_release_all.
const char* hl_intern_file(const char* name);
const char* hl_intern_file(const std::string& name);

void hl_release(void* block);  // null is ignored
void hl_release_all();
