// Initializers: the bytes of string literals.
#include "compiler/front/lllower.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnrecords.h"
#include "compiler/front/unitmem.h"

namespace {

initializer_t* s_value_byte(uint8_t value, const sym_t* symbol) {
  // Each byte is a separate value item, dated with the string symbol's line and file.
  auto* item = unit_new<initializer_t>();
  item->type = VALUE_INITIALIZER;
  item->data.value = value;
  item->line = symbol->line;
  item->file = symbol->file;
  return item;
}

}  // namespace

// The text's bytes and its terminating zero: length + 1 bytes.
void ll_initialize_string_literal(sym_t* string) {
  // A symbol without text is left as it is, with its init unchanged.
  if (!string->str_text) return;
  initializer_t* head = nullptr;
  // tail points at the link to fill next, so each append is constant time and the bytes stay in
  // order.
  initializer_t** tail = &head;
  for (uint32_t i = 0; i <= string->str_len; ++i) {
    // For example, "ab" with length 2 yields 'a', 'b', 0. Bytes are read by str_len, so embedded
    // zeros are kept.
    const uint8_t byte = i < string->str_len ? static_cast<uint8_t>(string->str_text[i]) : 0;
    *tail = s_value_byte(byte, string);
    tail = &(*tail)->next;
  }
  string->init = head;
}
