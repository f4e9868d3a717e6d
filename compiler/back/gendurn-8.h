#pragma once
// The 8-bit code sequences and the byte operations that the wider sequences
// build on: one instruction chosen by a commutative operation's code, a
// register combined with a literal, one-bit bit fields, the bytes of a
// general constant into W or into a register, shifts and their costs, and
// x op= y on one byte wherever x lies.
//
// Every sequence returns the head of a new object-code list (null when no
// code is needed) whose elements carry the line and file passed last. A
// single instruction's operand is a FileByte; a place an Operand: a static
// variable (in any bank: the sequence selects it and uses access bit 1), W,
// a frame slot, the byte at FSR0, or program memory at TBLPTR.
#include <cstdint>

#include "LanguageToolShared/mginst.h"
#include "compiler/back/operand.h"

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

// One instruction of a cop: the literal form, the first byte's file form
// and a following byte's (ADDWFC for B_ADD). Literals are recorded whole;
// the encoding keeps their low byte.
ocode_t* odurncopLW(int32_t cop, int32_t k, int32_t line, const char* file);
ocode_t* odurncopWF(int32_t cop, const FileByte& f, int32_t d, int32_t line, const char* file);
ocode_t* odurncopWFNext(int32_t cop, const FileByte& f, int32_t d, int32_t line, const char* file);
ocode_t* odurnSubWF(const FileByte& f, int32_t d, int32_t line, const char* file);
ocode_t* odurnLoadLW(int32_t k, int32_t line, const char* file);
// W = ~x, a frame slot (Frame, or Frame0 at FSR2); by its offset, the same.
ocode_t* odurnComplementStack8(const Operand& x, int32_t line, const char* file);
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

// f = byte k of c: storeConstant of operand.h. Selects no bank: the caller
// does when the location needs one.
ocode_t* odurnStoreLiteralF(const FileByte& f, gcnst_t c, int32_t k, int32_t line, const char* file);

// f op= the low byte of k, as the first byte of a value and as a
// following byte (which adds the carry even for 0).
ocode_t* odurncopLiteralF(int32_t cop, const FileByte& f, int32_t k, int32_t line, const char* file);
ocode_t* odurncopLiteralFNext(int32_t cop, const FileByte& f, int32_t k, int32_t line, const char* file);
// A one-bit field at `bit` of f op= bit 0 of k; adding 1 toggles it.
// w and w2 are words of the field's description that the sequence ignores.
ocode_t* odurncopBitfieldOneLiteral(int32_t cop, const FileByte& f, int32_t w, int32_t bit, int32_t w2, int32_t k,
                                    int32_t line, const char* file);

// Logical shifts of one byte. None selects a bank. A count at or past 8
// gives 0.
// f >>= W.
ocode_t* odurnSHR8InPlaceByW(const FileByte& f, int32_t line, const char* file);
// f <<= W; the zero flag must already reflect W.
ocode_t* odurnSHL8InPlaceByW(const FileByte& f, int32_t line, const char* file);
// W <<= f and W >>= f; f is counted down to 0.
ocode_t* odurnSHL8WInPlaceByF(const FileByte& f, int32_t line, const char* file);
ocode_t* odurnSHR8WInPlaceByF(const FileByte& f, int32_t line, const char* file);
// PRODL = W << n; W is kept.
ocode_t* odurnSHL8WbyConst(int32_t n, int32_t line, const char* file);
// W >>= n.
ocode_t* odurnSHR8WbyConst(int32_t n, int32_t line, const char* file);
// f <<= n and f >>= n.
ocode_t* odurnSHL8InPlaceByConst(const FileByte& f, int32_t n, int32_t line, const char* file);
ocode_t* odurnSHR8InPlaceByConst(const FileByte& f, int32_t n, int32_t line, const char* file);
// Instruction words of the two shifts above, for the labellers.
int32_t odurnSHL8InPlaceByConstCost(int32_t n);
int32_t odurnSHR8InPlaceByConstCost(int32_t n);

// x op= y and x op= the low byte of k on one byte, x and y wherever they
// lie (a static, a frame slot, the byte at FSR0, program memory at TBLPTR;
// y also W, which is not loaded). *words (when not null) gets the
// instruction words emitted: a MOVFF counts 2, a bank selection 1.
ocode_t* odurncop8A(int32_t cop, const Operand& x, const Operand& y, int32_t* words, int32_t line, const char* file);
ocode_t* odurncop8A_Iconst(int32_t cop, const Operand& x, int32_t k, int32_t* words, int32_t line, const char* file);
