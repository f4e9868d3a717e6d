#pragma once
// Operations of the commutative operators I_cop8 .. I_copFA
// (data.expr.cop), shared with the code sequences that emit them.
enum { B_ADD = 0, B_AND = 1, B_OR = 2, B_XOR = 3 };
