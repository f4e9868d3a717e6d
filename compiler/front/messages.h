#pragma once
// The table of numbered diagnostics: number, printf format and help text.
#include <cstddef>

struct message_entry_t {
  unsigned number;
  const char* text;  // printf format
  const char* help;  // nullptr: the entry has no help text
};

extern const message_entry_t message_table[];
extern const size_t message_table_size;

// The first entry with the number, or nullptr. Numbers are not sorted, and
// the division check shares 1134 with the multiplication check, so a lookup
// always yields the first of the two.
const message_entry_t* find_message(unsigned number);
// The entry of that number after skipping 'variant' earlier ones (1 for
// the division wording of 1134), or nullptr.
const message_entry_t* find_message_variant(unsigned number, unsigned variant);
