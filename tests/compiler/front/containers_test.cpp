/*
 * Exercises the front end's hash table and linked list, whose elements are memory blocks of a size
 * fixed at creation, handed back as void pointers for the caller to fill. The hash tests cover the
 * string hash, the order in which equal keys are found, chaining, growth from a single bucket, and
 * elements with key size zero that the caller manages. The list tests cover head, tail and count
 * through appends, inserts, injections and deletions, and the argument order of list_find's
 * callback.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "compiler/front/hash.h"
#include "compiler/front/list.h"

namespace {

// The expected values fit a hash that multiplies by four per character and keeps 16 bits, so a
// character eight places from the end is shifted out. That is why x_12345678 and yz12345678
// collide, while a change in the last character does not.
TEST(Hash, StringHashKeepsTheLastEightCharacters) {
  EXPECT_EQ(hash_string_pjw("abc"), 2043u);  // (97*4 + 98)*4 + 99
  EXPECT_EQ(hash_string_pjw("\xFF"), 65535u);  // -1 taken modulo 65536
  EXPECT_EQ(hash_string_pjw("x_12345678"), hash_string_pjw("yz12345678"));
  EXPECT_NE(hash_string_pjw("12345678"), hash_string_pjw("12345679"));
}

struct entry_t {
  uint32_t key;
  int value;
};

// Adding an equal key makes a second element rather than replacing the first. Find and delete
// reach the newest one, and delete returns -1 once none is left.
TEST(Hash, EqualKeysFoundNewestFirstUntilDeleted) {
  hash_t* table = hash_create(sizeof(entry_t), sizeof(uint32_t), 32);
  ASSERT_NE(table, nullptr);
  uint32_t key = 7;
  static_cast<entry_t*>(hash_add(table, &key))->value = 1;
  static_cast<entry_t*>(hash_add(table, &key))->value = 2;
  EXPECT_EQ(table->count, 2u);
  EXPECT_EQ(static_cast<entry_t*>(hash_find(table, &key))->value, 2);
  EXPECT_EQ(hash_delete(table, &key, nullptr), 0);
  EXPECT_EQ(static_cast<entry_t*>(hash_find(table, &key))->value, 1);
  EXPECT_EQ(hash_delete(table, &key, nullptr), 0);
  EXPECT_EQ(hash_delete(table, &key, nullptr), -1);
  EXPECT_EQ(table->count, 0u);
  hash_free(table, nullptr);
}

// With one bucket every key shares a chain, so deleting key 2 must relink 1 and 3. hash_deleteall
// empties the table but keeps it usable.
TEST(Hash, OneBucketChainsEveryKeyAndDeletesFromTheMiddle) {
  hash_t* table = hash_create(sizeof(entry_t), sizeof(uint32_t), 1);
  for (uint32_t key = 1; key <= 3; ++key)
    static_cast<entry_t*>(hash_add(table, &key))->value = static_cast<int>(key) * 10;
  uint32_t middle = 2;
  EXPECT_EQ(hash_delete(table, &middle, nullptr), 0);
  for (uint32_t key : {1u, 3u}) EXPECT_EQ(static_cast<entry_t*>(hash_find(table, &key))->value, key * 10);
  EXPECT_EQ(hash_find(table, &middle), nullptr);
  hash_deleteall(table, nullptr);
  EXPECT_EQ(table->count, 0u);
  uint32_t again = 1;
  EXPECT_NE(hash_add(table, &again), nullptr);  // usable after deleteall
  hash_free(table, nullptr);
}

// A table outgrows its buckets as it fills: every key is still found, of
// equal keys the newest first, and deletion still unlinks the right node.
TEST(Hash, GrowingKeepsEveryKeyAndTheNewestOfEqualKeysFirst) {
  hash_t* table = hash_create(sizeof(entry_t), sizeof(uint32_t), 1);
  const uint32_t keys = 3000;
  for (int value : {1, 2})
    for (uint32_t key = 0; key < keys; ++key)
      static_cast<entry_t*>(hash_add(table, &key))->value = value;
  EXPECT_EQ(table->count, 2 * keys);
  for (uint32_t key = 0; key < keys; ++key) {
    const auto* found = static_cast<entry_t*>(hash_find(table, &key));
    ASSERT_NE(found, nullptr) << key;
    EXPECT_EQ(found->value, 2) << key;
  }
  // Deleting each even key once removes its newer element and uncovers the value 1 that was added
  // first.
  for (uint32_t key = 0; key < keys; key += 2) EXPECT_EQ(hash_delete(table, &key, nullptr), 0);
  for (uint32_t key = 0; key < keys; ++key)
    EXPECT_EQ(static_cast<entry_t*>(hash_find(table, &key))->value, key % 2 == 0 ? 1 : 2) << key;
  hash_deleteall(table, nullptr);
  uint32_t key = 5;
  EXPECT_EQ(hash_find(table, &key), nullptr);
  hash_free(table, nullptr);
}

// Elements that point at names: the caller fills them, the clean-up frees them.
struct named_t {
  char* name;
};
// Takes the key first and the element second, the reverse of list_find's callback; strcmp's 0 is
// the match.
int s_compare_names(const void* key, const void* element, uint32_t) {
  return std::strcmp(static_cast<const char*>(key), static_cast<const named_t*>(element)->name);
}
uint32_t s_hash_name(const void* key, uint32_t) { return hash_string_pjw(static_cast<const char*>(key)); }
int cleanups = 0;
void s_free_name(void* element) {
  ++cleanups;
  delete[] static_cast<named_t*>(element)->name;
}

TEST(Hash, KeySizeZeroLeavesTheElementToTheCaller) {
  // With key size 0 and these callbacks, the key is a C string seen only by hashing and
  // comparison, and hash_add returns an element whose name is still null for the caller to fill.
  hash_t* table = hash_create(sizeof(named_t), 0, 128);
  hash_set_compare(table, s_compare_names);
  hash_set_hash(table, s_hash_name);
  for (const char* name : {"alpha", "beta"}) {
    auto* element = static_cast<named_t*>(hash_add(table, name));
    ASSERT_EQ(element->name, nullptr);  // nothing copied from the key
    element->name = new char[std::strlen(name) + 1];
    std::strcpy(element->name, name);
  }
  EXPECT_STREQ(static_cast<named_t*>(hash_find(table, "beta"))->name, "beta");
  cleanups = 0;
  // The clean-up callback runs once for the deleted element, then again at hash_free for each
  // element still held, which here is one.
  EXPECT_EQ(hash_delete(table, "alpha", s_free_name), 0);
  EXPECT_EQ(cleanups, 1);
  hash_free(table, s_free_name);
  EXPECT_EQ(cleanups, 2);
}

int s_value_is(const void* element, const void* key) {
  return *static_cast<const int*>(element) == *static_cast<const int*>(key) ? 0 : 1;
}

std::vector<int> s_values(const list_t* list) {
  std::vector<int> values;
  for (void* e = list_first(list); e; e = list_next(e)) values.push_back(*static_cast<int*>(e));
  return values;
}

// Popping the only element must clear both head and tail. list_insert and list_inject with a null
// position add at the head, and list_inject after the tail makes a new tail.
TEST(List, HeadTailAndCountStayConsistent) {
  list_t* list = list_create(sizeof(int));
  *static_cast<int*>(list_append(list)) = 1;
  list_pop(list);
  EXPECT_EQ(list_first(list), nullptr);
  EXPECT_EQ(list_last(list), nullptr);
  void* only = list_append(list);
  *static_cast<int*>(only) = 2;
  EXPECT_EQ(list_first(list), only);
  EXPECT_EQ(list_last(list), only);

  *static_cast<int*>(list_insert(list)) = 1;
  void* tail = list_inject(list, only);  // after the last: the new tail
  *static_cast<int*>(tail) = 3;
  EXPECT_EQ(list_last(list), tail);
  *static_cast<int*>(list_inject(list, nullptr)) = 0;
  EXPECT_EQ(s_values(list), (std::vector<int>{0, 1, 2, 3}));

  // An element that is not in the list is ignored: inject returns null, and delete leaves the
  // count at 4.
  int stranger = 9;
  EXPECT_EQ(list_inject(list, &stranger), nullptr);
  list_delete(list, &stranger);
  EXPECT_EQ(list->count, 4u);

  list_delete(list, tail);  // the tail moves back
  EXPECT_EQ(*static_cast<int*>(list_last(list)), 2);
  *static_cast<int*>(list_append(list)) = 4;
  EXPECT_EQ(s_values(list), (std::vector<int>{0, 1, 2, 4}));

  list_clear(list, nullptr);
  EXPECT_EQ(list->count, 0u);
  *static_cast<int*>(list_append(list)) = 5;
  EXPECT_EQ(s_values(list), (std::vector<int>{5}));
  list_free(list, nullptr);
}

TEST(List, FindPassesElementThenKey) {
  list_t* list = list_create(sizeof(int));
  for (int v : {4, 5, 5}) *static_cast<int*>(list_append(list)) = v;
  int key = 5;
  // The first of the two 5s, the second element, is returned.
  EXPECT_EQ(list_find(list, &key, s_value_is), list_next(list_first(list)));
  key = 6;
  EXPECT_EQ(list_find(list, &key, s_value_is), nullptr);
  list_free(list, nullptr);
}

}  // namespace
