#pragma once
// The code generator's registers, run-time symbols and small code sequences:
// function frames and interrupt entry and exit, moves, loads, bank
// selection, stack-frame slots, address loads, list trimming, software-stack
// saves and math-library calls. Every sequence returns a new object-code
// list (null when it emits nothing) whose elements carry the line and file
// passed in.
//
// A place is an Operand (operand.h), one instruction's operand a FileByte.
// FSR2 is the frame pointer. FSR1 is the software stack pointer: it points
// at the next free byte and the stack grows upwards; INDF1 is a one-byte
// scratch cell above its top.
#include <cstdint>

#include "compiler/back/ocode.h"
#include "compiler/back/operand.h"

struct initializer_t;
struct sym_t;

#define REGISTER(name, global, width, is_volatile) extern sym_t* global;
#define STACK(name, global) extern sym_t* global;
#define MATH_BYTE(name, global) extern sym_t* global;
#define ROUTINE(name, global) extern sym_t* global;
#include "compiler/back/gendurnsyms.def"
#undef REGISTER
#undef STACK
#undef MATH_BYTE
#undef ROUTINE

// Creates and declares the symbols above at file scope, in table order.
void genInitSymbols();

// The one name of a register or math-library byte that can be named in two
// ways (FSR0H is FSR0L+1, AARGB0+1 is AEXP, REMB0 is AARGB4); any other
// reference is left as it is.
void normalize_symref(sym_t*& sym, int32_t& offset);

// Function frames. n: bytes of locals; p: bytes of stack parameters. The
// interrupt form is built when the function symbol carries an isr_info_t.
ocode_t* odurnProcessFunction(ocode_t* body, uint32_t n, uint32_t p, sym_t* function, int32_t bline,
                              const char* bfile, int32_t eline, const char* efile);
// Whether the list, up to its end or a function marker, may change FSR0.
bool s_does_change_FSR0(const ocode_t* list);

// W, bank and byte moves: MOVWF f; the BANKSEL of a static's address; n
// bytes from src to dst by MOVFF (static places, or stepping registers);
// W = byte 0 of x (loadW of operand.h).
ocode_t* odurnMovWF(const FileByte& f, int32_t line, const char* file);
ocode_t* odurnBanksel(const Operand& x, int32_t line, const char* file);
ocode_t* odurnMovFFX(int32_t n, const Operand& src, const Operand& dst, int32_t line, const char* file);
ocode_t* odurnLoadW(const Operand& x, int32_t line, const char* file);
ocode_t* odurnCallCMATHdurn(sym_t* routine, int32_t line, const char* file);
// The exponent of an exact power of two; -1 for 0 and anything else. (Not
// "log2": that name is the C library's.)
int odurn_log2(uint32_t value);

// Stack-frame slots: slot k is INDF2 for k = 0, else PLUSW2 after MOVLW k.
// W = slot k; slot k = W (W parked at INDF1 while it carries k); slot k =
// the static byte f; n bytes of slot k into the static dst; dst = the
// address of slot k.
ocode_t* odurnLoadStackW(int32_t k, int32_t line, const char* file);
ocode_t* odurnMoveWToStack(int32_t k, int32_t line, const char* file);
ocode_t* odurnMoveFToStack(const FileByte& f, int32_t k, int32_t line, const char* file);
ocode_t* odurnLoadStack(int32_t k, const Operand& dst, int32_t n, int32_t line, const char* file);
ocode_t* odurnLoadStackSymAddress(int32_t k, const Operand& dst, int32_t line, const char* file);
ocode_t* odurnInitializeStackBlock(int32_t k, const initializer_t* items, int32_t line, const char* file);

// Address loads: n bytes of the address src+srcoff into dst (by LFSR when
// dst is a pointer register's low byte).
ocode_t* odurnLoadAddressF(int32_t n, const Operand& dst, sym_t* src, int32_t srcoff, int32_t line,
                           const char* file);
ocode_t* odurnLoadFSR(int32_t f, sym_t* sym, int32_t off, int32_t line, const char* file);
// FSRf = the last address of the section (plus off); sym stands for the
// section and its name begins with ".".
ocode_t* odurnLoadScnEndFSR(sym_t* sym, int32_t off, int32_t f, int32_t line, const char* file);

// List trimming: removes the pointer advances behind the last byte a
// sequence uses. count (optional) gets the number of elements left.
ocode_t* odurnRemoveTrailingPOSTINCs(ocode_t* list, int32_t* count);
ocode_t* odurnRemoveTrailingPOSTDECs(ocode_t* list, int32_t* count);
ocode_t* odurnRemoveTrailingTBLRDPOSTINCs(ocode_t* list, int32_t* count);
ocode_t* odurnRemoveTrailingTBLRDPOSTDECs(ocode_t* list, int32_t* count);

// Software-stack saves and restores of n bytes of the static x.
ocode_t* odurnPush(const Operand& x, int32_t n, int32_t line, const char* file);
ocode_t* odurnPop(const Operand& x, int32_t n, int32_t line, const char* file);
ocode_t* odurnPushRev(const Operand& x, int32_t n, int32_t line, const char* file);
ocode_t* odurnPopRev(const Operand& x, int32_t n, int32_t line, const char* file);
