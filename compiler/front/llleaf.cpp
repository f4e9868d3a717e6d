// Addresses and what is read through them: the address leaves of objects,
// indirections, the address of an lvalue, and members of structures and
// unions.
#include "compiler/front/lllower.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"

namespace {

const memory_ops_t ADDRESS_LEAVES = {I_IDRAM8, I_IDRAM16, I_IDROM16, I_IDROM24};
const memory_ops_t MEMBERS = {I_MEMBERRAM8, I_MEMBERRAM16, I_MEMBERROM16, I_MEMBERROM24};
const memory_ops_t BIT_FIELDS = {I_BITFRAM8, I_BITFRAM16, I_BITFROM16, I_BITFROM24};

// By access width (8, 16, 24, 32 bits, then any other size), each in the
// four memory spaces.
const memory_ops_t INDIRECTIONS[] = {
    {I_IND8RAM8, I_IND8RAM16, I_IND8ROM16, I_IND8ROM24},
    {I_IND16RAM8, I_IND16RAM16, I_IND16ROM16, I_IND16ROM24},
    {I_IND24RAM8, I_IND24RAM16, I_IND24ROM16, I_IND24ROM24},
    {I_IND32RAM8, I_IND32RAM16, I_IND32ROM16, I_IND32ROM24},
    {I_INDXRAM8, I_INDXRAM16, I_INDXROM16, I_INDXROM24},
};
const int32_t WHOLE_OBJECT_ROW = 4;

const uint32_t NEAR_ADDRESS_BYTES = 2;
const uint32_t FAR_ADDRESS_BYTES = 3;

// The member's offset added to an address constant where it stands; a far
// address is reduced to its 24 bits as any 24-bit fold is.
void s_offset_address(pcodell_t* address, int32_t offset) {
  constant_cell_t& cell = address->data.expr.cnst.value.value;
  const uint32_t size = ll_node_size(address);
  TRNDURN_ASSERT(size == NEAR_ADDRESS_BYTES || size == FAR_ADDRESS_BYTES);
  const uint32_t sum = cell.bits + static_cast<uint32_t>(offset);
  store_constant_cell(&cell, sum, static_cast<int>(size * BITS_PER_BYTE), false);
}

}  // namespace

pcodell_t* ll_ident(sym_t* symbol, int32_t line, const char* file) {
  const type_t* type = symbol->data.var.type;
  const int32_t opcode = symbol->sclass == SCLASS_AUTO
                             ? I_IDSTK
                             : ll_in_memory(ADDRESS_LEAVES, type->location == ROM_LOC, type->range);
  pcodell_t* leaf = pcodell_create(opcode, nullptr, nullptr, line, file);
  leaf->data.expr.sym = symbol;
  return leaf;
}

sym_t* ll_get_function_sym(const pcodell_t* node) {
  if (node->opcode == I_IDROM16 || node->opcode == I_IDROM24) return node->data.expr.sym;
  return nullptr;
}

pcodell_t* ll_indir(pcodell_t* address, int32_t size, int location, int range) {
  const int32_t row = size >= 1 && size <= 4 ? size - 1 : WHOLE_OBJECT_ROW;
  const int32_t opcode = ll_in_memory(INDIRECTIONS[row], location != RAM_LOC, range);
  pcodell_t* node = pcodell_create(opcode, address, nullptr, address->line, address->file);
  node->data.expr.size = size;
  node->value_size = size;
  set_pcodell_lvalue(node);
  return node;
}

// The indirection node alone is dropped: its kid, the address, is the result.
pcodell_t* ll_reference(pcodell_t* node, int location, int range) {
  TRNDURN_ASSERT(location == RAM_LOC || location == ROM_LOC);
  TRNDURN_ASSERT(range == NEAR_RANGE || range == FAR_RANGE);
  if (!isPcodellIndirection(node)) return node;
  pcodell_t* address = node->LEFT_CHILD;
  node->LEFT_CHILD = nullptr;
  pcodellFreeTree(node);
  return address;
}

pcodell_t* ll_member_access(pcodell_t* object, const su_member_t* member, int32_t line,
                            const char* file) {
  TRNDURN_ASSERT_AS(object->LEFT_CHILD, "p->left");
  // Only a structure read through a constant address has one; a call
  // through a constant function address returns a value, not an object.
  if (!member->is_bitfield && isPcodellIndirection(object) && is_pcodell_constant(object->LEFT_CHILD)) {
    pcodell_t* address = object->LEFT_CHILD;
    s_offset_address(address, member->offset);
    address->type = type_reference(type_copy(member->type));
    pcodell_t* result = pcodell_copy(address);
    pcodellFreeTree(object);
    return result;
  }
  const type_t* type = object->type;
  const memory_ops_t& ops = member->is_bitfield ? BIT_FIELDS : MEMBERS;
  pcodell_t* node = pcodell_create(ll_in_memory(ops, type->location == ROM_LOC, type->range),
                                   object, nullptr, line, file);
  node->data.expr.member.offset = member->offset;
  if (member->is_bitfield) {
    node->data.expr.member.bit_offset = member->bit_offset;
    node->data.expr.member.bit_size = member->bit_size;
  }
  node->data.expr.member.is_signed = is_type_signed(member->type) ? 1 : 0;
  return node;
}
