#pragma once
// Shared conventions of the 24- and 32-bit code sequences, and the moves,
// negation, complement, constants and far program-memory pointer steps that
// the other multi-byte sequences build on.
//
// A value has n = 3 or 4 bytes, least significant first. An operand is an
// Operand (operand.h) of one of three kinds: a static (banked or not); the
// value at FSR0, which points at byte 0 when a sequence starts; the value
// in program memory at TBLPTR, read and written through TABLAT. A sequence
// takes at most one operand through FSR0 and at most one through TBLPTR.
#include <cstdint>

#include "compiler/back/gendurn-8.h"

struct ocode_t;
struct sym_t;

// The math library's register blocks and a call's result registers, the
// one home of where each starts. A block's registers lie at falling
// addresses from register 0, so an n-byte value (1 to 4 bytes) starts at
// register n-1 and runs upward: AARGB1 for 16 bits, AARGB3 for 32.
enum class MathBlock { A, B, Remainder };
sym_t* odurnMathRegister(MathBlock block, int32_t n);
// The low bytes of the 2n-byte product of two n-byte values (n = 2 to 4).
sym_t* odurnMathProductLow(int32_t n);
// A float argument or result: AARGB2 and BARGB2, for its 4 bytes.
sym_t* odurnMathFloat(MathBlock block);
// Where a called function leaves its result of n bytes: W for one byte,
// PRODL for two, AARGB2 for three and AARGB3 for four.
Operand odurnCallResult(int32_t n);

// The math library's register blocks for an n-byte value (n = 3 or 4),
// byte i at base+i: first argument and quotient, second argument,
// remainder, and the low n bytes of a product. Floats use the 3-byte
// argument bases for their 4 bytes.
sym_t* odurnMathArgA(int32_t n);
sym_t* odurnMathArgB(int32_t n);
sym_t* odurnMathRemainder(int32_t n);
sym_t* odurnMathProduct(int32_t n);
// Whether sym names a byte of the math library's argument and result
// registers, which a library call may change.
bool odurnIsMathByte(const sym_t* sym);

// dst = src, n bytes, one MOVFF each (no bank selection). The source may be
// a frame slot; the source of an FSR0 or program-memory destination must be
// static. A pointer ends n bytes past byte 0.
ocode_t* odurnMOVLong(int32_t n, const Operand& dst, const Operand& src, int32_t line, const char* file);

// x = -x in place; a pointer is stepped back to byte 0. 2n elements for a
// static in the access bank.
ocode_t* odurnNegateLong(int32_t n, const Operand& x, int32_t line, const char* file);

// TBLPTR += k (its low 24 bits). The bytes above the first non-zero one are
// always added with carry, even when they are 0.
ocode_t* odurnBumpFarRomPointer(uint32_t k, int32_t line, const char* file);

// dst = ~src, 4 static bytes, each with its bank selection when banked.
ocode_t* odurnCom32(const Operand& dst, const Operand& src, int32_t line, const char* file);

// dst = the 4 bytes of an integer (CLRF for 0, SETF for 0xFF, else MOVLW
// and MOVWF); no bank selection.
ocode_t* odurnLoadLiteralInt32(const Operand& dst, uint32_t value, int32_t line, const char* file);
// dst = the IEEE single's bits in the target's float layout, stored as
// odurnLoadLiteralInt32 stores an integer.
ocode_t* odurnMovLiteralFloat(const Operand& dst, uint32_t ieee, int32_t line, const char* file);
// dst = c, 4 static bytes, as odurnLoadLiteralInt32 stores them; byte 3 of
// an address is 0. No bank selection.
ocode_t* odurnLoadLiteral32(const Operand& dst, gcnst_t c, int32_t line, const char* file);
// dst = c, n bytes: static (its bank selected before every byte when
// banked), through FSR0 (left n bytes on) or in program memory.
ocode_t* odurnMOVLong_Gconst(int32_t n, const Operand& dst, gcnst_t c, int32_t line, const char* file);

// Arithmetic into a destination, n = 3 or 4. D may also be the table
// pointer itself (the static TBLPTRL, n = 3), set only after its last
// operand byte is read. A banked static has its bank selected before each
// of its bytes.
// D = A op B for the commutative cops B_ADD .. B_XOR.
ocode_t* odurncopLong(int32_t cop, int32_t n, const Operand& d, const Operand& a, const Operand& b, int32_t line,
                      const char* file);
// D = A - B.
ocode_t* odurnSUBLong(int32_t n, const Operand& d, const Operand& a, const Operand& b, int32_t line,
                      const char* file);
// Through the math library: A and B are copied into its argument blocks
// unless they lie there already (a frame slot is a source too). The low n
// bytes of the product are at odurnMathProduct(n), the quotient at
// odurnMathArgA(n), the remainder at odurnMathRemainder(n) with the sign
// of the dividend.
ocode_t* odurnMULLong(int32_t n, const Operand& a, const Operand& b, int32_t line, const char* file);
ocode_t* odurnDIVLong(uint8_t is_signed, int32_t n, const Operand& a, const Operand& b, int32_t line,
                      const char* file);
ocode_t* odurnMODLong(uint8_t is_signed, int32_t n, const Operand& a, const Operand& b, int32_t line,
                      const char* file);

// Byte-wise forms on 4 static bytes, each access of a banked byte with its
// own bank selection: D = A op B, D = A - B, X op= Y, X -= Y, and X op= Y
// on the register P (which names every byte in turn) with each result
// byte copied from the register Q to D.
ocode_t* odurncop32(int32_t cop, const Operand& d, const Operand& a, const Operand& b, int32_t line,
                    const char* file);
ocode_t* odurnSub32(const Operand& d, const Operand& a, const Operand& b, int32_t line, const char* file);
ocode_t* odurncop32A(int32_t cop, const Operand& x, const Operand& y, int32_t line, const char* file);
ocode_t* odurnSub32A(const Operand& x, const Operand& y, int32_t line, const char* file);
ocode_t* odurncop32APtr(int32_t cop, const Operand& d, const FileByte& p, const FileByte& q, const Operand& y,
                        int32_t line, const char* file);
ocode_t* odurnSub32APtr(const Operand& d, const FileByte& p, const FileByte& q, const Operand& y, int32_t line,
                        const char* file);

// x = 0, n bytes in place; a static location is selected once when banked.
// A pointer is left on byte 0, where the value is read again.
ocode_t* odurnClearLong(int32_t n, const Operand& x, int32_t line, const char* file);

// The library's division routine for n-byte values (n = 3 or 4), signed or
// unsigned: the quotient at odurnMathArgA(n), the remainder at
// odurnMathRemainder(n).
sym_t* odurnMathDivide(uint8_t is_signed, int32_t n);
