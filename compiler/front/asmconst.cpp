// The constant operands of inline-assembly instructions: a symbol with an
// offset, or a value computed from constants in 32-bit wrapping arithmetic.
#include <climits>
#include <cmath>
#include <cstring>

#include "compiler/front/cerror.h"
#include "compiler/front/hlmem.h"
#include "compiler/front/pcodehl.h"

namespace {

// A constant node's value as a signed 32-bit integer, by its constant type.
int32_t s_constant_value(const pcodehl_t* node) {
  // Even constant types sign-extend and odd ones zero-extend the low 8, 16 or 24 bits: 0xFF gives
  // -1 under type 0 and 255 under type 1.
  uint32_t value = node->payload.cnst.value;
  switch (node->payload.cnst.type) {
    case 0: return static_cast<int8_t>(value & 0xFF);
    case 1: return static_cast<int32_t>(value & 0xFF);
    case 2: return static_cast<int16_t>(value & 0xFFFF);
    case 3: return static_cast<int32_t>(value & 0xFFFF);
    // Bit 23 set fills the top byte, so 0x800000 becomes -8388608.
    case 4: return (value & 0x800000) ? static_cast<int32_t>(value | 0xFF000000u)
                                      : static_cast<int32_t>(value & 0xFFFFFF);
    case 5: return static_cast<int32_t>(value & 0xFFFFFF);
    case 8: {
      float f;
      std::memcpy(&f, &value, sizeof f);
      // A NaN gives 0 and out-of-range floats saturate, since converting them straight to int
      // would be undefined; 2147483647.0f rounds to 2^31, which the first test catches.
      if (std::isnan(f)) return 0;
      if (f >= 2147483647.0f) return INT32_MAX;
      if (f <= -2147483648.0f) return INT32_MIN;
      return static_cast<int32_t>(f);
    }
    default: return static_cast<int32_t>(value);
  }
}

// Unsigned results wrap modulo 2^32; reading them back as signed turns 0x7FFFFFFF + 1 into
// INT32_MIN.
int32_t s_wrap(uint32_t value) { return static_cast<int32_t>(value); }

}  // namespace

// Recurses through the tree; comparisons and logical operators give 0 or 1, and an opcode without
// a case posts error 1253 and counts as 0.
int32_t s_compute_asm_constant(const pcodehl_t* node) {
  auto value = [](const pcodehl_t* n) { return s_compute_asm_constant(n); };
  auto bits = [&](const pcodehl_t* n) { return static_cast<uint32_t>(value(n)); };
  switch (node->opcode) {
    case H_CNST: return s_constant_value(node);
    case H_ADD: return s_wrap(bits(node->left) + bits(node->right));
    case H_SUB: return s_wrap(bits(node->left) - bits(node->right));
    case H_MUL: return s_wrap(bits(node->left) * bits(node->right));
    case H_DIV:
    case H_MOD: {
      int32_t left = value(node->left);
      int32_t right = value(node->right);
      if (right == 0) {
        post_error(1104);
        return 0;
      }
      // The one quotient that does not fit wraps, as sums and products do.
      if (left == INT32_MIN && right == -1) return node->opcode == H_DIV ? INT32_MIN : 0;
      return node->opcode == H_DIV ? left / right : left % right;
    }
    // The count is masked to 0..31, so a shift by 33 acts as one by 1 instead of being undefined.
    case H_SHL: return s_wrap(bits(node->left) << (bits(node->right) & 31));
    case H_SHR: {
      int32_t left = value(node->left);
      uint32_t count = bits(node->right) & 31;
      // Negative values shift arithmetically without depending on the compiler: -8 by 1
      // complements to 7, shifts to 3 and complements back to -4.
      return left < 0 ? s_wrap(~(~static_cast<uint32_t>(left) >> count)) : left >> count;
    }
    case H_BAND: return s_wrap(bits(node->left) & bits(node->right));
    case H_BOR: return s_wrap(bits(node->left) | bits(node->right));
    case H_BXOR: return s_wrap(bits(node->left) ^ bits(node->right));
    case H_BNOT: return s_wrap(~bits(node->left));
    case H_MINUS: return s_wrap(0u - bits(node->left));
    case H_PLUS:
    case H_CAST: return value(node->left);
    case H_EQ: return value(node->left) == value(node->right);
    case H_NE: return value(node->left) != value(node->right);
    case H_LT: return value(node->left) < value(node->right);
    case H_GT: return value(node->left) > value(node->right);
    case H_LTE: return value(node->left) <= value(node->right);
    case H_GTE: return value(node->left) >= value(node->right);
    case H_LNOT: return !value(node->left);
    // These short-circuit, so an error in a skipped right side, such as a division by zero, is
    // never posted.
    case H_LAND: return value(node->left) && value(node->right);
    case H_LOR: return value(node->left) || value(node->right);
    default:
      post_error(1253);
      return 0;
  }
}

void resolve_asm_constant_expression(asm_operand_t* operand, pcodehl_t* expression) {
  std::memset(operand, 0, sizeof *operand);
  if (expression->depth > HL_MAX_EXPRESSION_DEPTH) {  // refused as it was built
    hl_free_ast(expression);
    return;
  }
  pcodehl_t* top = expression->opcode == H_CAST ? expression->left : expression;
  if (top->opcode == H_IDENT) {
    operand->name = top->payload.ident.name;
    top->payload.ident.name = nullptr;
  } else if ((top->opcode == H_ADD || top->opcode == H_SUB) && top->left->opcode == H_IDENT) {
    operand->name = top->left->payload.ident.name;
    top->left->payload.ident.name = nullptr;
    int32_t offset = s_compute_asm_constant(top->right);
    // Subtracting negates with wrapping, so sym - 4 gives -4 and sym - INT32_MIN keeps INT32_MIN.
    operand->value = top->opcode == H_SUB ? s_wrap(0u - static_cast<uint32_t>(offset)) : offset;
  } else {
    operand->value = s_compute_asm_constant(top);
  }
  hl_free_ast(expression);
}
