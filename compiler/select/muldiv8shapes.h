#pragma once
// Shapes of the 8-bit multiplication, division and remainder rules. Only
// the low byte of a product is kept, the same for either signedness: the
// hardware multiplier's PRODL, or short sequences on W for constant
// factors. Division and remainder are calls of FXD0808S and FXD0808U (the
// dividend in AARGB0, the divisor in BARGB0; the quotient in AARGB0, the
// remainder in REMB0), but for constant divisors that a pass-through, a
// negation, a mask or rotations serve. The constant node of a pattern is k.
#include "compiler/select/value.h"

struct pcodell_t;

// PRODL = w * m: MULWF on m's byte (m in the access bank, any bank or the
// frame), or MULLW of m's constant.
void shapeMultiply8(const Value& self, const Value& m, const Value& w);

// The destination = -x for a factor of -1: MOVFF x into it, then NEGF.
void shapeNegatedCopy8(const Value& self, const Value& x);

// W = w * 2^e, negated when `negate`: the bits that would leave the byte
// are masked off first (0xFF >> e), so that rotations without carry bring
// in zeros; e is log2 of k, or of -k when negated.
void shapeMultiplyWByPowerOfTwo(const Value& self, const Value& w, const pcodell_t* k, bool negate);

// W = w * k for k of 0 (CLRF WREG), 2 (ADDWF WREG) and 4 (twice).
void shapeMultiplyWBySmall(const Value& self, const Value& w, const pcodell_t* k);

// AARGB0 = dividend / divisor and REMB0 = dividend % divisor, one operand
// already in its library register (aarg8 or barg8) and the other in
// memory: the memory operand's code first, the register's after it, then
// the memory operand's byte into the other register and the call.
void shapeDivide8(const Value& self, const Value& dividend, const Value& divisor, const pcodell_t* p);

// REMB0 = dividend % divisor, signed: the call, then the remainder negated
// when the divisor's sign bit, tested where the divisor lies, is set. The
// dividend in AARGB0 runs its code last, otherwise the divisor (read into
// TABLAT, or through FSR0 or TBLPTR) does; the routine keeps FSR0, FSR2,
// TABLAT and the divisor's byte, so the test after the call reads it still.
void shapeSignedRemainder8(const Value& self, const Value& dividend, const Value& divisor, const pcodell_t* p);

// REMB0 = dividend % k, signed, for the dividend in AARGB0: k into BARGB0,
// the call, and the remainder negated when k is negative.
void shapeRemainderByConstant8(const Value& self, const Value& dividend, const pcodell_t* k);

// W = w / 2^e, unsigned, e = log2 of k: the e low bits masked off (0xFF <<
// e), then rotations without carry.
void shapeDivideWByPowerOfTwo(const Value& self, const Value& w, const pcodell_t* k);

// W = -w: NEGF WREG (a signed division by -1).
void shapeNegateW(const Value& self, const Value& w);

// W = w % k, unsigned, for k a power of two above 1: ANDLW k - 1.
void shapeRemainderWByPowerOfTwo(const Value& self, const Value& w, const pcodell_t* k);
