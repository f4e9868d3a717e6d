#pragma once
// The reducer's attribute record: what one node of the path being reduced
// carries between the actions of its parent, its own and its kids'. Which
// words a nonterminal carries is its row's (nonterms.def). Records are never
// cleared: a word keeps what the slot last held until an action writes it.
#include <cstdint>

#include "compiler/back/operand.h"

struct ocode_t;
struct sym_t;

// A location: base symbol (null for the stack frame, which FSR2 addresses),
// byte offset from it, and the byte size of an aggregate.
struct attrib_loc_t {
  sym_t* sym;
  int32_t offset;
  uint32_t size;
};

struct attrib_bitf_t {
  int32_t bit_offset;  // lowest bit of the field, or the one bit of a mask
  int32_t bit_size;
  uint32_t is_signed;  // bit 0
};

// The same three words under the names the bit-field shift rules use.
struct attrib_bitf_short_t {
  int32_t pos;
  int32_t width;
  uint32_t flags;
};

// A general constant, as the code sequences take it.
using attrib_gcnst_t = gcnst_t;

struct attrib_logic_t {
  sym_t* true_lbl;
  sym_t* false_lbl;
  // Bit 0: the jumping code falls through when the condition holds and
  // branches to false_lbl when it fails; clear, the other way round. The
  // other bits are copied along unread.
  uint32_t fall_true;
};

struct attrib_t {
  attrib_loc_t LOC;
  union {
    attrib_bitf_t BITF;
    attrib_bitf_short_t bitf;
  };
  struct {
    int32_t value;
  } ICNST;
  attrib_gcnst_t GCNST;
  ocode_t* ilist;  // the node's object code; null when empty
  attrib_logic_t LOGIC;
};

// The attribute stack. s_attrib_stack_tos points one past the record of the
// node being reduced ($$ is s_attrib_stack_tos[-1], its k-th pattern leaf
// s_attrib_stack_tos[k-1]); the root of a statement has the first record.
enum { sATTRIBSTACKSIZE = 1024 };
extern attrib_t s_attrib_stack[sATTRIBSTACKSIZE];
extern attrib_t* s_attrib_stack_tos;
