#pragma once
// Storage of the records that live to the end of a compilation: types,
// symbols, labels, tags, sections, call records and the texts they own.
// Records are shared freely (a node's type, a copied tree's symbols), so no
// holder frees them one by one: the whole store goes at once when the
// compilation ends, and each module that keeps state over the store resets
// it then, so that one process can compile several units in turn.
#include <cstddef>

// Zero-filled storage; out of memory is the fatal diagnostic 101.
void* unit_alloc(size_t size);
template <typename T>
T* unit_new() {
  return static_cast<T*>(unit_alloc(sizeof(T)));
}
char* unit_strdup(const char* text);

// Releases one block early; a block the store does not hold is ignored.
void unit_release(void* block);

// Registers a function that puts a module's state back to its start when
// the store is released; registering the same function again adds nothing.
void unit_at_release(void (*reset)());

// Runs the registered resets (latest first) and frees every block.
void unit_release_all();
