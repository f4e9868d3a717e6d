#pragma once
// #pragma and #line lines of the preprocessed text.
#include <cstdint>

// One entry of an interrupt pragma's save list.
struct save_item_t {
  int32_t kind;  // SAVE_SYMBOL or SAVE_SECTION
  char* name;
  save_item_t* next;
};
enum { SAVE_SYMBOL = 0, SAVE_SECTION = 1 };

enum { PRAGMA_SECTION = 0, PRAGMA_INTERRUPT = 1 };
enum { SECTION_CODE = 1, SECTION_IDATA = 2, SECTION_UDATA = 3, SECTION_ROMDATA = 4 };

// A section or interrupt pragma, carried by value from the scanner through
// the syntax tree to the translator. Its strings belong to the record.
struct pragma_t {
  int32_t kind;
  union {
    struct {
      int32_t type;
      char* name;  // null: the default section of the type
      int32_t overlay;
      int32_t share;
      int32_t access;
      int32_t has_address;
      uint32_t address;
    } section;
    struct {
      char* function;
      char* tmp_section;  // null: the default
      int32_t high_priority;
      save_item_t* save_list;  // the last item of the line first
    } interrupt;
  } data;
};

// The handlers the scanner calls at a directive line. pragma_directive
// fills the record and returns 1 when it goes to the parser as a token.
void line_directive();
int pragma_directive(pragma_t* record);

// Where varlocate entries go: the optimizer installs its receivers. Until
// then the entries are dropped (no code is generated without it anyway).
typedef void (*varlocate_bank_t)(const char* name, int bank);
typedef void (*varlocate_section_t)(const char* name, const char* section);
void set_varlocate_receivers(varlocate_bank_t bank, varlocate_section_t section);
