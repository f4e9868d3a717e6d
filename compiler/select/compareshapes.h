#pragma once
// Shapes of the 16-, 24- and 32-bit compares. Each leaves the relation in
// one flag and branches only inside its own code: an ordered compare
// clears C when the relation holds (bncarry), an equality sets Z (bzero),
// the sign test clears Z when the value is negative (bnzero). W and the
// other flags are left undefined; a value read through FSR0 or TBLPTR
// leaves the pointer wherever the reading stopped.
#include "compiler/select/value.h"

// Which kid's code runs first where the operands' kinds do not decide it.
enum class CompareLists { ByKind, RightFirst };

// a < b or a > b over two bytes, signed or unsigned by p's operator: the
// difference X - Y byte by byte (X < Y being the relation), after a
// comparison of the signs for a signed operator. An operand may be a
// constant (k, the node's own I_CNST16), a byte that I_C8TO16U widens, or
// W with a zero high byte.
void shapeOrder16(const Value& result, const Value& a, const Value& b, const pcodell_t* p);
void shapeOrder16(const Value& result, const Value& a, const pcodell_t* k, const pcodell_t* p);

// a == b over two bytes: the low bytes XORed, a branch past the high bytes
// when they differ. Against the node's own constant k, a zero byte is
// tested by loading it.
void shapeEqual16(const Value& result, const Value& a, const Value& b, const pcodell_t* p,
                  CompareLists lists = CompareLists::ByKind);
void shapeEqual16(const Value& result, const Value& a, const pcodell_t* k, const pcodell_t* p);
// a == 0xFFFF: each byte complemented into W.
void shapeEqualOnes16(const Value& result, const Value& a, const pcodell_t* p);

// a < 0 for a signed value of any width: its sign bit alone.
void shapeSignTest(const Value& result, const Value& a);

// 24- and 32-bit compares: the back end's sequence for p's operator over
// the operands.
void shapeCompareLong(const Value& result, const Value& a, const Value& b, const pcodell_t* p);
