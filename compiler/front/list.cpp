/*
 * Keeps each element in the same calloc block as its link, directly behind it, so an element
 * pointer and its cell turn into each other by one step of pointer arithmetic. Elements are
 * appended at the tail, put at the head, or injected after a given element. Deleting and lookup
 * walk from the head. Clearing and freeing hand each element to the cleanup function before its
 * block is freed.
 */
#include "compiler/front/list.h"

#include <cstdlib>

struct listnode_t {
  listnode_t* next;
};

// A null cell gives a null element, so first, last and next return null on an empty list and past
// the tail.
static void* s_element_of(listnode_t* cell) { return cell ? cell + 1 : nullptr; }
static listnode_t* s_cell_of(const void* element) {
  return const_cast<listnode_t*>(static_cast<const listnode_t*>(element) - 1);
}

static listnode_t* new_listnode(uint32_t element_size) {
  // calloc zero-fills the link and the element together, so a new element reads as zeros and its
  // next is null until it is linked.
  return static_cast<listnode_t*>(std::calloc(1, sizeof(listnode_t) + element_size));
}

list_t* list_create(uint32_t element_size) {
  auto* list = static_cast<list_t*>(std::calloc(1, sizeof(list_t)));
  if (list) list->element_size = element_size;
  return list;
}

void* list_append(list_t* list) {
  listnode_t* cell = new_listnode(list->element_size);
  if (!cell) return nullptr;
  if (list->tail)
    list->tail->next = cell;
  else
    list->head = cell;
  list->tail = cell;
  ++list->count;
  return s_element_of(cell);
}

void* list_insert(list_t* list) { return list_inject(list, nullptr); }

static bool s_contains(const list_t* list, const listnode_t* wanted) {
  for (const listnode_t* cell = list->head; cell; cell = cell->next)
    if (cell == wanted) return true;
  return false;
}

void* list_inject(list_t* list, void* after) {
  listnode_t* previous = after ? s_cell_of(after) : nullptr;
  // An element of another list is refused with null before anything is allocated; the check walks
  // the whole list, so each injection costs a full pass.
  if (previous && !s_contains(list, previous)) return nullptr;
  listnode_t* cell = new_listnode(list->element_size);
  if (!cell) return nullptr;
  if (previous) {
    cell->next = previous->next;
    previous->next = cell;
    if (list->tail == previous) list->tail = cell;
  } else {
    cell->next = list->head;
    list->head = cell;
    // Putting a cell at the head of an empty list also makes it the tail.
    if (!list->tail) list->tail = cell;
  }
  ++list->count;
  return s_element_of(cell);
}

void* list_first(const list_t* list) { return s_element_of(list->head); }
void* list_last(const list_t* list) { return s_element_of(list->tail); }
void* list_next(const void* element) { return s_element_of(s_cell_of(element)->next); }

void* list_find(const list_t* list, const void* key, list_compare_t compare) {
  for (listnode_t* cell = list->head; cell; cell = cell->next)
    if (compare(s_element_of(cell), key) == 0) return s_element_of(cell);
  return nullptr;
}

void list_pop(list_t* list) {
  if (list->head) list_delete(list, s_element_of(list->head));
}

void list_delete(list_t* list, void* element) {
  listnode_t* target = s_cell_of(element);
  listnode_t* previous = nullptr;
  listnode_t* cell = list->head;
  while (cell && cell != target) {
    previous = cell;
    cell = cell->next;
  }
  // An element that is not in the list is ignored and nothing is freed.
  if (!cell) return;
  if (previous)
    previous->next = cell->next;
  else
    list->head = cell->next;
  // Deleting the tail moves the tail back to the previous cell, or to null when the list becomes
  // empty.
  if (list->tail == cell) list->tail = previous;
  --list->count;
  std::free(cell);
}

void list_clear(list_t* list, cleanup_t cleanup) {
  listnode_t* cell = list->head;
  while (cell) {
    listnode_t* next = cell->next;
    if (cleanup) cleanup(s_element_of(cell));
    std::free(cell);
    cell = next;
  }
  list->head = list->tail = nullptr;
  list->count = 0;
}

void list_free(list_t* list, cleanup_t cleanup) {
  if (!list) return;
  list_clear(list, cleanup);
  std::free(list);
}
