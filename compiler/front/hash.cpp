#include "compiler/front/hash.h"

#include <cstdlib>
#include <cstring>
#include <vector>

// A node carries its chain links in front of the caller's element; the
// element is all the caller ever sees.
struct hash_node_t {
  hash_node_t* next;
  hash_node_t** link;  // the pointer that points at this node
  uint32_t hash;  // the key's, for moving the node when the table grows
};

// Chains stay short however many elements a table gets: past this many
// elements per bucket the buckets double, up to one per hash value.
static const uint32_t MAX_AVERAGE_CHAIN = 2;
static const uint32_t MAX_BUCKETS = 0x10000;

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

static hash_node_t** s_inline_buckets(hash_t* table) { return reinterpret_cast<hash_node_t**>(table + 1); }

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
  table->buckets = s_inline_buckets(table);
  return table;
}

void hash_set_compare(hash_t* table, hash_compare_t compare) { table->compare = compare; }
void hash_set_hash(hash_t* table, hash_function_t hash) { table->hash = hash; }

static uint32_t s_hash_of(const hash_t* table, const void* key) {
  return table->hash(key, table->key_size) & 0xFFFFu;
}

static hash_node_t** s_bucket(const hash_t* table, const void* key) {
  return &table->buckets[s_hash_of(table, key) % table->bucket_count];
}

// Doubling keeps each new chain a part of one old chain, taken in its
// order, so that of equal keys the newest is still found first.
static void s_grow(hash_t* table) {
  const uint32_t count = table->bucket_count * 2;
  auto* buckets = static_cast<hash_node_t**>(std::calloc(count, sizeof(hash_node_t*)));
  if (!buckets) return;  // longer chains still work
  std::vector<hash_node_t**> tails(count);
  for (uint32_t b = 0; b < count; ++b) tails[b] = &buckets[b];
  for (uint32_t b = 0; b < table->bucket_count; ++b) {
    for (hash_node_t* node = table->buckets[b]; node;) {
      hash_node_t* next = node->next;
      hash_node_t**& tail = tails[node->hash % count];
      node->next = nullptr;
      node->link = tail;
      *tail = node;
      tail = &node->next;
      node = next;
    }
  }
  if (table->buckets != s_inline_buckets(table)) std::free(table->buckets);
  table->buckets = buckets;
  table->bucket_count = count;
}

void* hash_add(hash_t* table, const void* key) {
  if (table->count >= MAX_AVERAGE_CHAIN * table->bucket_count && table->bucket_count * 2 <= MAX_BUCKETS)
    s_grow(table);
  const uint32_t h = s_hash_of(table, key);
  hash_node_t** head = &table->buckets[h % table->bucket_count];
  hash_node_t* node = new_node(table->element_size);
  if (!node) return nullptr;
  node->hash = h;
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
  // Most scopes the lookups walk through hold nothing: no key to hash.
  if (table->count == 0) return nullptr;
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
  if (table->count == 0) return;  // every chain is empty already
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
  if (table->buckets != s_inline_buckets(table)) std::free(table->buckets);
  std::free(table);
}
