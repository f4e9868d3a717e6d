// The #if evaluator: recursive descent that computes while it parses, one
// function per precedence level. The flag `eval` is off in operands whose
// value cannot matter (after a false "&&", a true "||", the untaken side of
// "?:"), so that no division there is carried out or reported.
#include "preprocessor/cpp.h"

namespace prep {

namespace {

// The look-ahead token shared by every level. Each function expects its first token here on entry
// and leaves here the first token it did not use.
int curtok = 0;

// Parentheses, prefix operators and "?:" nest by recursion; past this depth
// the expression is given up rather than the host stack.
constexpr int MAX_EXPR_DEPTH = 256;
int s_depth = 0;
struct TooDeep {};

// Counts one level of recursion while in scope. The constructor throws before incrementing, so a
// refused level is never decremented.
struct Nested {
  Nested() {
    if (s_depth >= MAX_EXPR_DEPTH) throw TooDeep{};
    ++s_depth;
  }
  ~Nested() { --s_depth; }
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;
};

void s_advance() { curtok = cpp_lex(); }
bool s_match(int token) { return curtok == token; }

// Stored as two's-complement bits: -1 becomes 0xFFFFFFFF.
value_t sint(int32_t v) {
  value_t r;
  r.type = SINT;
  r.bits = static_cast<uint32_t>(v);
  return r;
}

value_t floating(long double f) {
  value_t r;
  r.type = FLOAT;
  r.f = f;
  return r;
}

value_t with_bits(ValueType type, uint32_t bits) {
  value_t r;
  r.type = type;
  r.bits = bits;
  return r;
}

int32_t as_signed(uint32_t bits) { return static_cast<int32_t>(bits); }

long double as_float(const value_t& v) {
  if (v.type == FLOAT) return v.f;
  if (v.type == SINT) return as_signed(v.bits);
  return v.bits;
}

bool s_is_constant_zero(const value_t& v) {
  if (v.type == FLOAT) return v.f == 0.0L;
  return v.bits == 0;
}

// Only the type changes, never the bits. In -1 < 0u both operands become UINT, so the left is
// 4294967295 and the result is 0.
void s_arithmetic_conversions(value_t& a, value_t& b) {
  if (a.type == FLOAT || b.type == FLOAT) {
    a = floating(as_float(a));
    b = floating(as_float(b));
  } else if (a.type != b.type) {
    a.type = b.type = UINT;
  }
}

value_t s_compound(bool eval);
value_t s_conditional(bool eval);
value_t s_unary(bool eval);

// A whole expression from the token after the current one.
value_t s_subexpr(bool eval) {
  // Entered with curtok on the token before the expression, such as "(".
  s_advance();
  return s_compound(eval);
}

value_t s_primary(bool eval) {
  value_t result;
  if (s_match('(')) {
    Nested nested;
    result = s_subexpr(eval);
    if (!s_match(')')) print_error("')' expected");
  } else if (s_match(TOK_IDENT)) {
    // Any identifier still present here evaluates to 0.
    result = sint(0);
  } else if (s_match(TOK_CONSTANT)) {
    // The lexer fills val when it returns TOK_CONSTANT.
    result = val;
  } else {
    print_error("constant expected");
    result = sint(0);
  }
  // The end-of-line token stays current, so every level above stops there.
  if (!s_match('\n')) s_advance();
  return result;
}

value_t s_unary(bool eval) {
  int op = curtok;
  if (op != '+' && op != '-' && op != '~' && op != '!') return s_primary(eval);
  Nested nested;
  s_advance();
  value_t v = s_unary(eval);
  switch (op) {
    case '+': return v;
    case '-':
      if (v.type == FLOAT) return floating(-v.f);
      // Wraps modulo 2^32: negating INT32_MIN gives INT32_MIN back without trapping.
      return with_bits(v.type, 0u - v.bits);
    case '~':
      if (v.type == FLOAT) {
        print_error("integer operand required for '~' operator");
        return sint(0);
      }
      return with_bits(v.type, ~v.bits);
    default:
      // "!" always yields SINT 1 or 0.
      return sint(s_is_constant_zero(v) ? 1 : 0);
  }
}

value_t divide(value_t l, value_t r, int op) {
  if (op == '%' && l.type == FLOAT) {
    print_error("'%%' requires integer operands");
    return sint(0);
  }
  // The left operand comes back unchanged after the report.
  if (s_is_constant_zero(r)) {
    print_error("divide by zero");
    return l;
  }
  if (l.type == FLOAT) return floating(l.f / r.f);
  if (l.type == UINT) return with_bits(UINT, op == '/' ? l.bits / r.bits : l.bits % r.bits);
  int32_t a = as_signed(l.bits), b = as_signed(r.bits);
  // -2147483648 / -1 would be 2147483648, which does not fit in int32_t.
  if (a == INT32_MIN && b == -1) {
    // The quotient does not fit; the remainder is 0.
    if (op == '%') return sint(0);
    print_error("integer overflow in division");
    return l;
  }
  return sint(op == '/' ? a / b : a % b);
}

value_t s_multiplicative(bool eval) {
  value_t l = s_unary(eval);
  while (s_match('*') || s_match('/') || s_match('%')) {
    int op = curtok;
    s_advance();
    value_t r = s_unary(eval);
    s_arithmetic_conversions(l, r);
    // The conversions still run, so the type of the result matches that of an evaluated operand.
    if (!eval) continue;
    if (op == '*')
      l = l.type == FLOAT ? floating(l.f * r.f) : with_bits(l.type, l.bits * r.bits);
    else
      l = divide(l, r, op);
  }
  return l;
}

value_t s_additive(bool eval) {
  value_t l = s_multiplicative(eval);
  while (s_match('+') || s_match('-')) {
    int op = curtok;
    s_advance();
    value_t r = s_multiplicative(eval);
    s_arithmetic_conversions(l, r);
    // Computed even when eval is off: the arithmetic wraps on 32 bits and cannot fault.
    if (l.type == FLOAT) l = floating(op == '+' ? l.f + r.f : l.f - r.f);
    else l = with_bits(l.type, op == '+' ? l.bits + r.bits : l.bits - r.bits);
  }
  return l;
}

value_t s_shift(bool eval) {
  value_t l = s_additive(eval);
  while (s_match(TOK_LSHIFT) || s_match(TOK_RSHIFT)) {
    int op = curtok;
    s_advance();
    value_t r = s_additive(eval);
    s_arithmetic_conversions(l, r);
    if (l.type == FLOAT) {
      print_error("'<<' requires integer operands");
      continue;
    }
    // The shift count is taken modulo 32, so 1 << 33 gives 2.
    unsigned count = r.bits & 31;
    if (op == TOK_LSHIFT) {
      l.bits <<= count;
    } else if (l.type == UINT) {
      l.bits >>= count;
    } else {
      // Arithmetic shift: the sign bit fills.
      uint32_t fill = (l.bits & 0x80000000u) && count ? ~(0xFFFFFFFFu >> count) : 0;
      // -8 >> 1: 0xFFFFFFF8 >> 1 is 0x7FFFFFFC, and with a fill of 0x80000000 it becomes
      // 0xFFFFFFFC, which is -4.
      l.bits = (l.bits >> count) | fill;
    }
  }
  return l;
}

bool less(const value_t& a, const value_t& b) {
  if (a.type == FLOAT) return a.f < b.f;
  if (a.type == UINT) return a.bits < b.bits;
  return as_signed(a.bits) < as_signed(b.bits);
}

value_t s_relational(bool eval) {
  value_t l = s_shift(eval);
  while (s_match('<') || s_match('>') || s_match(TOK_LE) || s_match(TOK_GE)) {
    int op = curtok;
    s_advance();
    value_t r = s_shift(eval);
    s_arithmetic_conversions(l, r);
    bool result;
    switch (op) {
      case '<': result = less(l, r); break;
      case '>': result = less(r, l); break;
      // A value that is not a number makes every comparison false.
      case TOK_LE: result = l.type == FLOAT ? l.f <= r.f : !less(r, l); break;
      default: result = l.type == FLOAT ? l.f >= r.f : !less(l, r); break;
    }
    // Comparisons yield SINT 1 or 0.
    l = sint(result);
  }
  return l;
}

value_t s_equality(bool eval) {
  value_t l = s_relational(eval);
  while (s_match(TOK_EQ) || s_match(TOK_NE)) {
    int op = curtok;
    s_advance();
    value_t r = s_relational(eval);
    s_arithmetic_conversions(l, r);
    bool equal = l.type == FLOAT ? l.f == r.f : l.bits == r.bits;
    l = sint(op == TOK_EQ ? equal : !equal);
  }
  return l;
}

// Lets one loop serve three levels. next is the tighter level, so "&" binds tighter than "^",
// which binds tighter than "|".
struct Bitwise {
  int token;
  value_t (*next)(bool);
  const char* floatMessage;
};

value_t bitwise_level(bool eval, const Bitwise& level) {
  value_t l = level.next(eval);
  while (s_match(level.token)) {
    s_advance();
    value_t r = level.next(eval);
    s_arithmetic_conversions(l, r);
    // The left operand is kept after the report.
    if (l.type == FLOAT) {
      print_error("%s", level.floatMessage);
      continue;
    }
    if (level.token == '&') l.bits &= r.bits;
    else if (level.token == '^') l.bits ^= r.bits;
    else l.bits |= r.bits;
  }
  return l;
}

value_t s_band(bool eval) {
  return bitwise_level(eval, {'&', s_equality, "bitwise and requires integer operands"});
}
value_t s_bxor(bool eval) {
  return bitwise_level(eval, {'^', s_band, "bitwise exclusive or requires integer operands"});
}
value_t s_bor(bool eval) {
  return bitwise_level(eval, {'|', s_bxor, "bitwise or requires integer operands"});
}

value_t s_land(bool eval) {
  value_t l = s_bor(eval);
  while (s_match(TOK_ANDAND)) {
    // Once an operand is zero, eval stays off for the rest of the chain. In 0 && 1/0 && x no
    // division is done and the result is 0.
    if (s_is_constant_zero(l)) eval = false;
    s_advance();
    value_t r = s_bor(eval);
    l = sint(eval && !s_is_constant_zero(r));
  }
  return l;
}

value_t s_lor(bool eval) {
  value_t l = s_land(eval);
  while (s_match(TOK_OROR)) {
    // A true operand turns eval off, and every later step of the chain then yields 1.
    if (!s_is_constant_zero(l)) eval = false;
    s_advance();
    value_t r = s_land(eval);
    l = sint(!eval || !s_is_constant_zero(r));
  }
  return l;
}

value_t s_conditional(bool eval) {
  value_t condition = s_lor(eval);
  if (!s_match('?')) return condition;
  bool takeMiddle = eval && !s_is_constant_zero(condition);
  Nested nested;
  s_advance();
  // The middle may contain commas. The third operand is parsed as a conditional, so "?:" groups to
  // the right.
  value_t middle = s_compound(takeMiddle);
  if (!s_match(':')) {
    print_error("missing ':' in conditional operator");
    return middle;
  }
  s_advance();
  value_t third = s_conditional(eval && s_is_constant_zero(condition));
  // The chosen operand's own type is returned; the two sides are not converted to a common type.
  return takeMiddle ? middle : third;
}

value_t s_compound(bool eval) {
  value_t l = s_conditional(eval);
  while (s_match(',')) {
    s_advance();
    // Every operand is evaluated under the same eval, and only the last one's value is kept.
    l = s_conditional(eval);
  }
  return l;
}

}  // namespace

value_t s_expr(bool eval) {
  // Reset so that each #if starts counting from zero.
  s_depth = 0;
  try {
    return s_subexpr(eval);
  } catch (const TooDeep&) {
    print_error("expression nested more than %d levels deep", MAX_EXPR_DEPTH);
    // The rest of the line belongs to the abandoned expression.
    while (curtok != '\n' && curtok != 0) s_advance();
    return sint(0);
  }
}

// The token at which the last parse stopped.
int s_curtok() { return curtok; }

}  // namespace prep
