#pragma once
// The compiler's singly linked list of fixed-size elements. Like the hash
// table, the list owns the zero-filled element storage it hands out; the
// caller owns what the elements point to.
#include <cstdint>

#include "compiler/front/hash.h"  // cleanup_t

struct listnode_t;

struct list_t {
  uint32_t count;
  uint32_t element_size;
  listnode_t* head;
  listnode_t* tail;
};

// (element, key): 0 when the element matches.
typedef int (*list_compare_t)(const void* element, const void* key);

list_t* list_create(uint32_t element_size);
void* list_append(list_t* list);
void* list_insert(list_t* list);
void* list_inject(list_t* list, void* after);
void* list_first(const list_t* list);
void* list_last(const list_t* list);
void* list_next(const void* element);
void* list_find(const list_t* list, const void* key, list_compare_t compare);
void list_pop(list_t* list);
void list_delete(list_t* list, void* element);
void list_clear(list_t* list, cleanup_t cleanup);
void list_free(list_t* list, cleanup_t cleanup);
