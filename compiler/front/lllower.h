#pragma once
// What the code builders share: the module's assertion, and the choice of an
// opcode from a family's row by the width, signedness or memory space of a
// deciding type.
#include <cstdint>

#include "compiler/front/pcodell.h"
#include "compiler/front/type.h"
#include "platform/assert.h"

#define TRNDURN_ASSERT(expr) TC_ASSERT_IN("trndurn", expr)
// For invariants whose report names fields as this module's callers know them.
#define TRNDURN_ASSERT_AS(expr, text) \
  ((expr) ? (void)0 : ::platform::assertionFailedIn(text, "trndurn", __LINE__))

const uint32_t BITS_PER_BYTE = 8;

// One family's opcodes for the widths 8, 16, 24 and 32 bits.
struct sized_ops_t {
  int32_t op[4];
};

// A family with signed and unsigned forms.
struct signed_ops_t {
  sized_ops_t when_signed;
  sized_ops_t when_unsigned;
};

// One family's opcodes for the four memory spaces.
struct memory_ops_t {
  int32_t ram8, ram16, rom16, rom24;
};

// The size of a node's type in bytes.
uint32_t ll_node_size(const pcodell_t* node);

// The family's form for a size of 1 to 4 bytes; any other size is an
// internal fault.
int32_t ll_sized(const sized_ops_t& ops, uint32_t size);
// The same, with the struct-sized form for any other size.
int32_t ll_sized_or(const sized_ops_t& ops, int32_t other, uint32_t size);
// Width and signedness from one deciding type.
int32_t ll_sized_signed(const signed_ops_t& ops, const type_t* deciding);
// Near data memory is the 8-bit address, near program memory the 16-bit one.
int32_t ll_in_memory(const memory_ops_t& ops, bool program_memory, int range);
