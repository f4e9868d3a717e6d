#pragma once
// The 8-bit code sequences and the byte operations that the wider sequences
// build on: one instruction chosen by a commutative operation's code, a
// register combined with a literal, one-bit bit fields, the bytes of a
// general constant into W or into a register, shifts and their costs, and
// x op= y on one byte wherever x lies.
//
// Every sequence returns the head of a new object-code list (null when no
// code is needed) whose elements carry the line and file passed last.
// Locations are those of gendurn.h: a static variable with a banked flag
// (nonzero: the sequence selects its bank and uses access bit 1), or one of
// the register stand-ins WREGsym, INDF0sym, INDF2sym with a frame offset,
// and TBLPTRLsym for the program-memory byte at TBLPTR.
#include <cstdint>

#include "LanguageToolShared/mginst.h"

struct ocode_t;
struct sym_t;

// The commutative operations B_ADD .. B_XOR (compiler/front/copcodes.h) of
// I_cop8 .. I_copFA; any other code is an internal fault in every sequence
// that takes one.
void assert_cop(int32_t cop);

// The instructions of a cop: on a value's first byte, as a literal, and on
// a following byte (ADDWFC for B_ADD, which takes the carry).
struct cop_insts_t {
  InstType first;
  InstType literal;
  InstType next;
};
const cop_insts_t& cop_insts(int32_t cop);

// General constant kinds.
enum { GCNST_INT = 0, GCNST_FLOAT = 1, GCNST_ADDRESS = 2 };
// An address constant has three bytes (low, high, upper); those above are 0.
constexpr int32_t GCNST_ADDRESS_BYTES = 3;

// A general constant: an integer (two's complement), a float's IEEE bits,
// or the address of `sym` plus `offset`. Passed by value: its three words
// in this order are part of every signature that takes one.
struct gcnst_t {
  int32_t kind;
  union {
    int32_t value;
    sym_t* sym;
  };
  int32_t offset;  // added to sym's address; GCNST_ADDRESS only
};

// One instruction of a cop: the literal form, the first byte's file form
// and a following byte's (ADDWFC for B_ADD). Literals are recorded whole;
// the encoding keeps their low byte.
ocode_t* odurncopLW(int32_t cop, int32_t k, int32_t line, const char* file);
ocode_t* odurncopWF(int32_t cop, sym_t* sym, int32_t off, int32_t d, int32_t a, int32_t line, const char* file);
ocode_t* odurncopWFNext(int32_t cop, sym_t* sym, int32_t off, int32_t d, int32_t a, int32_t line,
                        const char* file);
ocode_t* odurnSubWF(sym_t* sym, int32_t off, int32_t d, int32_t a, int32_t line, const char* file);
ocode_t* odurnLoadLW(int32_t k, int32_t line, const char* file);
// W = ~(the frame byte at off).
ocode_t* odurnComplementStack8(int32_t off, int32_t line, const char* file);

// W = byte 0, 1, 2 or 3 of an integer or address constant (an address has
// bytes 0 to 2 only; floats are not accepted).
ocode_t* odurnLoadLiteralW(gcnst_t c, int32_t line, const char* file);
ocode_t* odurnLoadLiteralHighW(gcnst_t c, int32_t line, const char* file);
ocode_t* odurnLoadLiteralUpperW(gcnst_t c, int32_t line, const char* file);
ocode_t* odurnLoadLiteralVeryUpperW(gcnst_t c, int32_t line, const char* file);

// W op= the constant: an integer's whole value, an address's low byte.
ocode_t* odurnSubLiteralW(gcnst_t c, int32_t line, const char* file);  // W = c - W
ocode_t* odurnAddLiteralW(gcnst_t c, int32_t line, const char* file);
ocode_t* odurnAndLiteralW(gcnst_t c, int32_t line, const char* file);
ocode_t* odurnORLiteralW(gcnst_t c, int32_t line, const char* file);
ocode_t* odurnXORLiteralW(gcnst_t c, int32_t line, const char* file);

// sym+off (access bit a) = byte k of c. CLRF and SETF for 0 and 0xFF, else
// through W (only the load when sym is WREGsym). Floats are stored in the
// target's layout; byte 3 of an address is 0. Selects no bank: the caller
// does when the location needs one.
ocode_t* odurnStoreLiteralF(sym_t* sym, int32_t off, int32_t a, gcnst_t c, int32_t k, int32_t line,
                            const char* file);

// sym+off op= the low byte of k, as the first byte of a value and as a
// following byte (which adds the carry even for 0).
ocode_t* odurncopLiteralF(int32_t cop, sym_t* sym, int32_t off, int32_t k, int32_t a, int32_t line,
                          const char* file);
ocode_t* odurncopLiteralFNext(int32_t cop, sym_t* sym, int32_t off, int32_t k, int32_t a, int32_t line,
                              const char* file);
// A one-bit field at `bit` of sym+off op= bit 0 of k; adding 1 toggles it.
// w and w2 are words of the field's description that the sequence ignores.
ocode_t* odurncopBitfieldOneLiteral(int32_t cop, sym_t* sym, int32_t off, int32_t w, int32_t a, int32_t bit,
                                    int32_t w2, int32_t k, int32_t line, const char* file);

// Logical shifts of one byte. None selects a bank. A count at or past 8
// gives 0.
// f >>= W.
ocode_t* odurnSHR8InPlaceByW(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file);
// f <<= W; the zero flag must already reflect W.
ocode_t* odurnSHL8InPlaceByW(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file);
// W <<= f and W >>= f; f is counted down to 0.
ocode_t* odurnSHL8WInPlaceByF(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file);
ocode_t* odurnSHR8WInPlaceByF(sym_t* sym, int32_t off, int32_t a, int32_t line, const char* file);
// PRODL = W << n; W is kept.
ocode_t* odurnSHL8WbyConst(int32_t n, int32_t line, const char* file);
// W >>= n.
ocode_t* odurnSHR8WbyConst(int32_t n, int32_t line, const char* file);
// f <<= n and f >>= n.
ocode_t* odurnSHL8InPlaceByConst(sym_t* sym, int32_t off, int32_t a, int32_t n, int32_t line, const char* file);
ocode_t* odurnSHR8InPlaceByConst(sym_t* sym, int32_t off, int32_t a, int32_t n, int32_t line, const char* file);
// Instruction words of the two shifts above, for the labellers.
int32_t odurnSHL8InPlaceByConstCost(int32_t n);
int32_t odurnSHR8InPlaceByConstCost(int32_t n);

// x op= y and x op= the low byte of k on one byte. x may also be a frame
// byte at any offset; y is not loaded when it is WREGsym. *words (when not
// null) gets the instruction words emitted: a MOVFF counts 2, a bank
// selection 1.
ocode_t* odurncop8A(int32_t cop, sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* y, int32_t yoff, uint8_t ybanked,
                    int32_t* words, int32_t line, const char* file);
ocode_t* odurncop8A_Iconst(int32_t cop, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t* words,
                           int32_t line, const char* file);
