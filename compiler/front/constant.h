#pragma once
// Compile-time constants: the record, its readers, conversion between the
// constant types, balancing of two operands, folding, and stepping by one.
#include <cstdint>
#include <cstring>

// The constant types, ranked: at each width the unsigned type ranks above
// the signed one, and the float type above all.
enum {
  SIGNED_CHAR_TYPE = 0,
  UNSIGNED_CHAR_TYPE = 1,
  SIGNED_INT_TYPE = 2,
  UNSIGNED_INT_TYPE = 3,
  SIGNED_SHORT_LONG_TYPE = 4,
  UNSIGNED_SHORT_LONG_TYPE = 5,
  SIGNED_LONG_TYPE = 6,
  UNSIGNED_LONG_TYPE = 7,
  FLOAT_TYPE = 8,
};

// The signed constant types are the even ones below the float.
inline bool is_signed_constant_type(int32_t type) { return type < FLOAT_TYPE && type % 2 == 0; }

// The 32-bit value cell. The 8- and 16-bit types use the low byte or the
// low 16 bits and leave the rest as it was; the 24- and 32-bit types and
// the float use the whole cell. The narrow views read unsigned.
struct constant_cell_t {
  uint32_t bits;

  uint8_t int8() const { return static_cast<uint8_t>(bits); }
  uint16_t int16() const { return static_cast<uint16_t>(bits); }
  uint32_t int32() const { return bits; }
  float flt() const {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  void set_int8(uint32_t value) { bits = (bits & ~0xFFu) | (value & 0xFFu); }
  void set_int16(uint32_t value) { bits = (bits & ~0xFFFFu) | (value & 0xFFFFu); }
  void set_int32(uint32_t value) { bits = value; }
  void set_flt(float value) { std::memcpy(&bits, &value, sizeof bits); }
};

// Stores an integer as a constant of that width and signedness holds it:
// 8 and 16 bits in the low bits only, 24 bits reduced (unsigned) or
// sign-extended from bit 23 (signed), 32 bits whole. A 24-bit result then
// equals the target's arithmetic.
void store_constant_cell(constant_cell_t* cell, uint32_t value, int bits, bool is_signed);

struct constant_t {
  int32_t type;  // a constant type above
  constant_cell_t value;
};

// The float truncated toward zero when a 64-bit integer holds it; false for
// a NaN, an infinity or a value out of that range.
bool float_to_int64(float value, int64_t* result);

// Readers. A float that is NaN, infinite or outside the intermediate
// integer (64 bits; 32 bits for the signed reader) reads as 0.
int32_t get_signed_constant_value(constant_t c);
uint32_t get_unsigned_constant_value(constant_t c);
float get_float_constant_value(constant_t c);
uint32_t get_integral_constant_value(const constant_t* c);  // 0 for a float
bool is_integral_constant(const constant_t* c);
bool const_is_true(const constant_t* c);
int nbits_in_type(int32_t type);  // 8 for an unknown number

// Conversion in place by the C rules. A float that no integer can hold
// converts to 0 with error 1000.
void do_convert_constant_type(constant_t* c, int32_t type);
void convert_constant_operand(constant_t* c, int32_t type);  // widening only
void convert_constant_arithmetic_operands(constant_t* a, constant_t* b);

// Folding: the result replaces a. Operators are the parser's token numbers
// ('*', '+', '<', LEFT_OP, EQ_OP, ...); where a routine folds several, any
// number it does not test for is its last one ('-', '%', GE_OP, NE_OP). The integer routines compute at the
// type's width as unsigned numbers; a 24-bit result is stored as the
// conversion stores it, so that it equals the target's arithmetic.
void const_multiplicative_expr(constant_t* a, constant_t* b, int op);  // '*', '/', else '%'
void const_additive_expr(constant_t* a, constant_t* b, int op);        // '+', else '-'
void const_AND_expr(constant_t* a, constant_t* b);
void const_exclusive_OR_expr(constant_t* a, constant_t* b);
void const_inclusive_OR_expr(constant_t* a, constant_t* b);
void const_logical_AND_expr(constant_t* a, constant_t* b);
void const_logical_OR_expr(constant_t* a, constant_t* b);
void const_equality_expr(constant_t* a, constant_t* b, int op);    // EQ_OP, else !=
void const_relational_expr(constant_t* a, constant_t* b, int op);  // '<', '>', LE_OP, else >=
void const_shift_expr(constant_t* a, constant_t* b, int op);       // LEFT_OP or RIGHT_OP

// One more, moving to the next type first when the value is its type's largest.
void const_inc(constant_t* c);
