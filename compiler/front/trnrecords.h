#pragma once
// The records that translation hangs on symbols and nodes for the back end:
// initializers, switch statements and interrupt descriptions. They live in
// the compilation's store.
#include <cstdint>

struct pcodell_t;
struct sym_t;
struct type_t;

// One byte of a lowered initializer, or one value of an auto object's.
enum { VALUE_INITIALIZER = 0, ADDRESS_INITIALIZER = 1, EXPRESSION_INITIALIZER = 2 };

struct initializer_t {
  int32_t type;  // VALUE_INITIALIZER ...
  union {
    uint32_t value;  // VALUE_INITIALIZER: the byte, in the low 8 bits
    sym_t* sym;  // ADDRESS_INITIALIZER: whose address
    pcodell_t* expr;  // EXPRESSION_INITIALIZER: an assignment statement
  } data;
  int32_t offset;  // ADDRESS_INITIALIZER: added to the address
  int32_t index;  // ADDRESS_INITIALIZER: 0 low, 1 high, 2 upper byte
  int32_t line;
  const char* file;
  initializer_t* next;
};

// One case of a switch statement; the newest stands first.
struct case_info_t {
  uint32_t value;  // read as signed or unsigned by the switch's type
  sym_t* label;
  case_info_t* next;
};

struct switch_info_t {
  type_t* type;  // of the promoted controlling value
  sym_t* end_label;  // also the break target
  sym_t* default_label;  // null until a default label is seen
  case_info_t* cases;
  switch_info_t* next;  // the enclosing switch
};

// What an interrupt function saves: a symbol of some size, or a section.
enum { ISR_SAVE_SYMBOL = 0, ISR_SAVE_SECTION = 1 };

struct isr_save_t {
  int32_t kind;
  sym_t* sym;  // for a section, the extern symbol "." followed by its name
  uint32_t size;  // bytes of a symbol; 0 for a section
  isr_save_t* next;
  isr_save_t* prev;
};

struct isr_info_t {
  sym_t* sym;  // the function
  char* tmp_section;
  int32_t high_priority;
  isr_save_t* save_list;  // the last item of the pragma's list first
};
