#include "compiler/front/hash.h"

#include <cstdlib>
#include <cstring>

// A node carries its chain links in front of the caller's element; the
// element is all the caller ever sees.
struct hash_node_t {
  hash_node_t* next;
  hash_node_t** link;  // the pointer that points at this node
};

static void* s_element_of(hash_node_t* node) { return node + 1; }
static hash_node_t* s_node_of(void* element) { return static_cast<hash_node_t*>(element) - 1; }

static hash_node_t* new_node(uint32_t element_size) {
  return static_cast<hash_node_t*>(std::calloc(1, sizeof(hash_node_t) + element_size));
}

static int s_default_compare(const void* key, const void* element, uint32_t key_size) {
  return std::memcmp(key, element, key_size);
}

static uint32_t s_default_hash(const void* key, uint32_t key_size) { return hashpjw(key, key_size); }

uint32_t hashpjw(const void* key, uint32_t length) {
  const auto* bytes = static_cast<const signed char*>(key);
  uint32_t h = 0;
  for (uint32_t i = 0; i < length; ++i) h = (h * 4 + static_cast<uint32_t>(bytes[i])) & 0xFFFFu;
  return h;
}

uint32_t hash_string_pjw(const char* text) {
  return hashpjw(text, static_cast<uint32_t>(std::strlen(text)));
}

hash_t* hash_create(uint32_t element_size, uint32_t key_size, uint32_t bucket_count) {
  if (bucket_count == 0) return nullptr;
  auto* table = static_cast<hash_t*>(
      std::calloc(1, sizeof(hash_t) + sizeof(hash_node_t*) * bucket_count));
  if (!table) return nullptr;
  table->element_size = element_size;
  table->key_size = key_size;
  table->bucket_count = bucket_count;
  table->compare = s_default_compare;
  table->hash = s_default_hash;
  table->buckets = reinterpret_cast<hash_node_t**>(table + 1);
  return table;
}

void hash_set_compare(hash_t* table, hash_compare_t compare) { table->compare = compare; }
void hash_set_hash(hash_t* table, hash_function_t hash) { table->hash = hash; }

static hash_node_t** s_bucket(const hash_t* table, const void* key) {
  uint32_t h = table->hash(key, table->key_size) & 0xFFFFu;
  return &table->buckets[h % table->bucket_count];
}

void* hash_add(hash_t* table, const void* key) {
  hash_node_t** head = s_bucket(table, key);
  hash_node_t* node = new_node(table->element_size);
  if (!node) return nullptr;
  uint32_t copied = table->key_size < table->element_size ? table->key_size : table->element_size;
  if (copied) std::memcpy(s_element_of(node), key, copied);
  node->next = *head;
  node->link = head;
  if (node->next) node->next->link = &node->next;
  *head = node;
  ++table->count;
  return s_element_of(node);
}

void* hash_find(const hash_t* table, const void* key) {
  for (hash_node_t* node = *s_bucket(table, key); node; node = node->next)
    if (table->compare(key, s_element_of(node), table->key_size) == 0) return s_element_of(node);
  return nullptr;
}

// Unlinks the element's node from its chain; the caller frees it and counts.
static void hash_deletedirect(void* element) {
  hash_node_t* node = s_node_of(element);
  *node->link = node->next;
  if (node->next) node->next->link = node->link;
}

int hash_delete(hash_t* table, const void* key, cleanup_t cleanup) {
  void* element = hash_find(table, key);
  if (!element) return -1;
  if (cleanup) cleanup(element);
  --table->count;
  hash_deletedirect(element);
  std::free(s_node_of(element));
  return 0;
}

void hash_deleteall(hash_t* table, cleanup_t cleanup) {
  for (uint32_t b = 0; b < table->bucket_count; ++b) {
    hash_node_t* node = table->buckets[b];
    while (node) {
      hash_node_t* next = node->next;
      if (cleanup) cleanup(s_element_of(node));
      std::free(node);
      node = next;
    }
    table->buckets[b] = nullptr;
  }
  table->count = 0;
}

void hash_free(hash_t* table, cleanup_t cleanup) {
  if (!table) return;
  hash_deleteall(table, cleanup);
  std::free(table);
}
