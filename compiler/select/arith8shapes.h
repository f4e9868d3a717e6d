#pragma once
// Shapes of the 8-bit addition, logic and subtraction rules. The operation
// of an I_cop8 node (B_ADD, B_AND, B_OR, B_XOR) is the node's cop. An
// operand m in memory (access bank, any bank, a frame slot) or a constant
// meets an operand w in W; m's code runs first and w's last, so that
// nothing runs between the code that sets W and the operation. Every
// result in W has Z set from it.
#include "compiler/select/moveshapes.h"
#include "compiler/select/value.h"

struct pcodell_t;

// W = m op w: copWF on m's byte with destination W, or copLW of m's
// constant.
void shapeOp8(const Value& self, const Value& m, const Value& w, const pcodell_t* p);

// W = op x for a one-operand instruction (COMF, INCF, DECF) that reads x
// where it lies and leaves it unchanged.
void shapeUnary8(const Value& self, const Value& x, InstType op);

// The node's value is x where it lies: shapeSamePlace (moveshapes.h), the
// one shape of it; this name stays for the rules written with it.
inline void shapePass(const Value& self, const Value& x) { shapeSamePlace(self, x); }

// The node's value is the constant c; x's code still runs.
void shapeConstant(const Value& self, const Value& x, int32_t c);

// W = w - m: BSF STATUS,0 (no borrow) then SUBFWB m, or ADDLW of the
// negated constant.
void shapeSubtractFromW8(const Value& self, const Value& m, const Value& w);

// W = m - w: SUBWF m.
void shapeSubtractW8(const Value& self, const Value& m, const Value& w);

// W = 0xFF - x = -(x + 1): INCF x into W, then NEGF WREG.
void shapeComplementByNegation8(const Value& self, const Value& x);
