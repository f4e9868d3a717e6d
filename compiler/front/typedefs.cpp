// The typedef scopes: which names are typedef names at the current point of
// the parse. The scanner asks them for every identifier.
#include <cstring>

#include "compiler/front/cerror.h"
#include "compiler/front/hash.h"
#include "compiler/front/hlmem.h"
#include "compiler/front/pcodehl.h"
#include "platform/assert.h"

namespace {

// One scope on a stack of scopes, innermost first. Its entries are typedef_entry_t records hashed
// by name.
struct typedef_scope_t {
  hash_t* table;
  typedef_scope_t* next;
};

typedef_scope_t* s_typedef_scope = nullptr;

// Keys are the names themselves, compared and hashed as strings.
int s_compare_entry(const void* key, const void* element, uint32_t) {
  return std::strcmp(static_cast<const char*>(key), static_cast<const typedef_entry_t*>(element)->name);
}

uint32_t s_hash_entry(const void* key, uint32_t) {
  return hash_string_pjw(static_cast<const char*>(key));
}

// Passed to hash_free, which calls it on each entry as its scope is left.
void s_free_entry(void* element) {
  auto* entry = static_cast<typedef_entry_t*>(element);
  hl_release(entry->name);
  typehl_free(entry->type);
}

// Entries go to the innermost scope only, so a scope must have been entered.
typedef_entry_t* s_add_entry(const char* name, int32_t hidden, typehl_t* type) {
  TC_ASSERT_IN("compiler/front/typedefs", s_typedef_scope != NULL);
  auto* entry = static_cast<typedef_entry_t*>(hash_add(s_typedef_scope->table, name));
  if (!entry) post_error(101);
  entry->name = hl_strdup(name);
  entry->hidden = hidden;
  entry->type = type;
  return entry;
}

}  // namespace

void enter_typedef_scope() {
  // The new scope is pushed over the current one.
  auto* scope = new typedef_scope_t{hash_create(sizeof(typedef_entry_t), 0, 128), s_typedef_scope};
  if (!scope->table) post_error(101);
  hash_set_compare(scope->table, s_compare_entry);
  hash_set_hash(scope->table, s_hash_entry);
  s_typedef_scope = scope;
}

void exit_typedef_scope() {
  typedef_scope_t* scope = s_typedef_scope;
  // Leaving with no scope open does nothing.
  if (!scope) return;
  s_typedef_scope = scope->next;
  hash_free(scope->table, s_free_entry);
  delete scope;
}

void exit_all_typedef_scopes() {
  while (s_typedef_scope) exit_typedef_scope();
}

// The chain is changed in place: its first typedef item is unlinked and freed, an emptied chain
// becomes int, and the tail is found again.
void s_declare_typedef(const char* name, typehl_t* chain) {
  typenodehl_t* node = chain->head;
  while (node && node->kind != HL_TYPEDEF) node = node->next;
  if (node) {
    (node->prev ? node->prev->next : chain->head) = node->next;
    if (node->next) node->next->prev = node->prev;
    node->next = nullptr;
    typenodehl_free(node);
  }
  if (!chain->head) {
    chain->tail = nullptr;
    typehl_append(chain, new_typenodehl(HL_INT));
  } else {
    typenodehl_t* last = chain->head;
    while (last->next) last = last->next;
    chain->tail = last;
  }
  // The typedef names the tag only; the members stay with the declaration.
  typehl_t* copy = typehl_copy(chain);
  for (typenodehl_t* n = copy->head; n; n = n->next)
    if (n->kind == HL_STRUCT || n->kind == HL_UNION) n->info3.chain = nullptr;
  s_add_entry(name, 0, copy);
}

// An ordinary name declared in the innermost scope hides any typedef of that name. An existing
// entry there is marked hidden and loses its type; otherwise a hidden entry is added.
void override_typedef(const char* name) {
  TC_ASSERT_IN("compiler/front/typedefs", s_typedef_scope != NULL);
  auto* entry = static_cast<typedef_entry_t*>(hash_find(s_typedef_scope->table, name));
  if (!entry) {
    s_add_entry(name, 1, nullptr);
    return;
  }
  entry->hidden = 1;
  typehl_free(entry->type);
  entry->type = nullptr;
}

// The innermost scope that holds the name decides, so a hidden entry there ends the search with
// null even if an outer scope has the typedef.
typedef_entry_t* lookup_typedef(const char* name) {
  for (typedef_scope_t* scope = s_typedef_scope; scope; scope = scope->next)
    if (auto* entry = static_cast<typedef_entry_t*>(hash_find(scope->table, name)))
      return entry->hidden ? nullptr : entry;
  return nullptr;
}
