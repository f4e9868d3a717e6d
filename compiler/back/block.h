#pragma once
// The optimizer's basic block: a run of one function's elements that is
// entered only at its first element and left only at its last, with its
// edges in the flow graph and what the bank and W passes know at its ends.
#include <cstdint>

struct bitset_t;
struct block_t;
struct sym_t;

// One cell of a successor or predecessor set.
struct blockset_t {
  block_t* node;
  blockset_t* prev;
  blockset_t* next;
};

// Bits of bank_state_t::valid.
enum { BANK_BY_SYMBOL = 1, BANK_BY_SECTION = 2, BANK_BY_NUMBER = 4 };

// What BSR is known to select.
struct bank_state_t {
  uint8_t valid;
  sym_t* sym;
  const char* section;  // not owned
  int32_t bank;
};

// What W is known to hold.
struct w_state_t {
  uint8_t known;
  int32_t value;
};

struct block_t {
  int32_t number;
  struct ocode_t* bblock;
  struct ocode_t* eblock;
  int32_t length;  // kept by procedural abstraction only
  int32_t isImmutable;
  blockset_t* succ;
  blockset_t* pred;
  bank_state_t entry_bank;
  bank_state_t exit_bank;
  uint32_t bank_done : 1;
  w_state_t entry_w;
  w_state_t exit_w;
  bitset_t* reach_gen;
  bitset_t* reach_kill;
  bitset_t* reach_in;
  bitset_t* reach_out;
  block_t* next;
  block_t* prev;
};
