/*
 * Recognizes and evaluates address constants in lowered initializer expressions.
 * ll_is_address_expression accepts an identifier or member leaf, a 16- or 24-bit addition with a
 * constant on either side, or a 16- or 24-bit subtraction of a constant, recursing into the
 * non-constant side. ll_resolve_constant_address walks the same shapes and accumulates the byte
 * offset, so it expects a tree that the first function has accepted.
 */
#include "compiler/front/llinitaddr.h"

#include "compiler/front/cerror.h"
#include "compiler/front/lllower.h"
#include "compiler/front/trndurn.h"

namespace {

bool s_is_address_sum(const pcodell_t* p) {
  // Only B_ADD counts among the commutative opcodes, and the 8- and 32-bit widths are not
  // accepted.
  return (p->opcode == I_cop16 || p->opcode == I_cop24) && p->data.expr.cop == B_ADD;
}

bool s_is_address_difference(const pcodell_t* p) {
  return p->opcode == I_SUB16 || p->opcode == I_SUB24;
}

int32_t s_signed_value(const pcodell_t* constant) {
  return get_signed_constant_value(constant->data.expr.cnst.value);
}

}  // namespace

bool ll_is_address_expression(const pcodell_t* p) {
  if (isPcodellIdentifier(p) || isPcodellMember(p)) return true;
  const pcodell_t* left = p->LEFT_CHILD;
  const pcodell_t* right = p->RIGHT_CHILD;
  if (s_is_address_sum(p)) {
    // Two constant operands fail here, because a constant leaf is not itself an address.
    if (is_pcodell_constant(left)) return ll_is_address_expression(right);
    return is_pcodell_constant(right) && ll_is_address_expression(left);
  }
  if (s_is_address_difference(p))
    return is_pcodell_constant(right) && ll_is_address_expression(left);
  return false;
}

bool ll_resolve_constant_address(const pcodell_t* p, sym_t** symbol, int32_t* offset) {
  if (isPcodellIdentifier(p)) {
    *symbol = p->data.expr.sym;
    *offset = 0;
    return true;
  }
  if (p->opcode == I_cop16 || p->opcode == I_cop24) {
    // Any 16- or 24-bit commutative node is assumed to be an addition; the assertion guards that.
    TRNDURN_ASSERT(p->data.expr.cop == B_ADD);
    const bool constant_left = is_pcodell_constant(p->LEFT_CHILD);
    const pcodell_t* address = constant_left ? p->RIGHT_CHILD : p->LEFT_CHILD;
    const pcodell_t* constant = constant_left ? p->LEFT_CHILD : p->RIGHT_CHILD;
    if (!ll_resolve_constant_address(address, symbol, offset)) return false;
    *offset = static_cast<int32_t>(static_cast<uint32_t>(*offset) +
                                   static_cast<uint32_t>(s_signed_value(constant)));
    return true;
  }
  if (s_is_address_difference(p)) {
    TRNDURN_ASSERT(is_pcodell_constant(p->RIGHT_CHILD));
    if (!ll_resolve_constant_address(p->LEFT_CHILD, symbol, offset)) return false;
    *offset = static_cast<int32_t>(static_cast<uint32_t>(*offset) -
                                   static_cast<uint32_t>(s_signed_value(p->RIGHT_CHILD)));
    return true;
  }
  // Identifier, sum and difference are handled above, so anything left must be a member.
  TRNDURN_ASSERT(isPcodellMember(p));
  const pcodell_t* structure = p->LEFT_CHILD;
  const bool reached = isPcodellIndirection(structure) ||
                       (structure->LEFT_CHILD && isPcodellIdentifier(structure->LEFT_CHILD));
  if (!reached) {
    post_error(1219);
    return false;
  }
  // The structure's own child is resolved, and the member's offset is then added to it.
  if (!ll_resolve_constant_address(structure->LEFT_CHILD, symbol, offset)) return false;
  *offset = static_cast<int32_t>(static_cast<uint32_t>(*offset) +
                                 static_cast<uint32_t>(p->data.expr.member.offset));
  return true;
}
