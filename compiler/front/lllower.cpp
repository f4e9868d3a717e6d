/*
 * Helpers for choosing opcodes from tables. They give a node's size from its type, index a
 * four-width row by a size in bytes, pick the signed or unsigned row by a deciding type, and
 * choose among the four memory spaces.
 */
#include "compiler/front/lllower.h"

#include "compiler/front/trndurn.h"

namespace {

// 0 to 3 for 1 to 4 bytes, -1 for any other size.
int s_width_index(uint32_t size) { return size >= 1 && size <= 4 ? static_cast<int>(size) - 1 : -1; }

}  // namespace

uint32_t ll_node_size(const pcodell_t* node) { return ll_sizeof_type(node->type); }

// For example, a size of 3 bytes selects op[2], the 24-bit form.
int32_t ll_sized(const sized_ops_t& ops, uint32_t size) {
  const int index = s_width_index(size);
  TRNDURN_ASSERT(0 <= index);
  return ops.op[index];
}

int32_t ll_sized_or(const sized_ops_t& ops, int32_t other, uint32_t size) {
  const int index = s_width_index(size);
  // For example, a 12-byte structure gets other.
  return index < 0 ? other : ops.op[index];
}

int32_t ll_sized_signed(const signed_ops_t& ops, const type_t* deciding) {
  // Signedness and size both come from the one deciding type.
  const sized_ops_t& row = is_type_signed(deciding) ? ops.when_signed : ops.when_unsigned;
  return ll_sized(row, ll_sizeof_type(deciding));
}

int32_t ll_in_memory(const memory_ops_t& ops, bool program_memory, int range) {
  const bool near = range == NEAR_RANGE;
  // Far program memory gives rom24, near data memory ram8, and far data memory ram16.
  if (program_memory) return near ? ops.rom16 : ops.rom24;
  return near ? ops.ram8 : ops.ram16;
}
