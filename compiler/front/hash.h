#pragma once
// The compiler's chained hash table of fixed-size elements. The caller gets
// zero-filled element storage that the table owns; whatever an element points
// to stays the caller's, and the clean-up function releases it.
#include <cstdint>

// (key, element, key size): 0 when the key matches the element.
typedef int (*hash_compare_t)(const void* key, const void* element, uint32_t key_size);
// (key, key size): a value from 0 to 65535.
typedef uint32_t (*hash_function_t)(const void* key, uint32_t key_size);
// Called on an element just before its storage is freed.
typedef void (*cleanup_t)(void* element);

struct hash_node_t;

struct hash_t {
  uint32_t count;
  uint32_t element_size;
  uint32_t key_size;
  uint32_t bucket_count;
  hash_compare_t compare;
  hash_function_t hash;
  hash_node_t** buckets;  // bucket_count chain heads, allocated with the header until it grows
};

hash_t* hash_create(uint32_t element_size, uint32_t key_size, uint32_t bucket_count);
void hash_set_compare(hash_t* table, hash_compare_t compare);
void hash_set_hash(hash_t* table, hash_function_t hash);
void* hash_add(hash_t* table, const void* key);
void* hash_find(const hash_t* table, const void* key);
int hash_delete(hash_t* table, const void* key, cleanup_t cleanup);
void hash_deleteall(hash_t* table, cleanup_t cleanup);
void hash_free(hash_t* table, cleanup_t cleanup);

uint32_t hashpjw(const void* key, uint32_t length);
uint32_t hash_string_pjw(const char* text);
