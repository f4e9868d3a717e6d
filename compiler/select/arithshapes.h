#pragma once
// What every arithmetic family of the selector shares: how its rules are
// priced, where the math library keeps its arguments and results, which
// routine serves which operator, and the few sequences that the 8-, 16-,
// 24- and 32-bit shapes all build on.
//
// Pricing. A rule costs its leaves' costs plus its own constant. A guarded
// rule, "(guard, cost, penalty)", costs the penalty in place of its constant
// while the guard is false: 10000, or 1000 where the rule says so; the
// penalty replaces the constant, it is not added to it. A labeller tries its
// operator's rules in rule order and keeps a derivation only when it is
// strictly cheaper than the one it has, so of two rules at one cost the
// lower number wins, and a rule that never beats an earlier one stays in the
// grammar with its number. A rule whose guard is false is still chosen when
// nothing cheaper derives its nonterminal; its action then finds the guard
// false and ends the compilation with message 100 (the generated recheck).
//
// The math library's registers. Each block lies in the access bank with its
// numbered registers at falling addresses: AARGB7 .. AARGB0 rise, so do
// BARGB3 .. BARGB0 and REMB3 .. REMB0. An n-byte value in a block starts at
// register n-1 (its least significant byte) and runs upward, its most
// significant byte in register 0: a 16-bit argument is AARGB1 and AARGB1+1
// (= AARGB0), a 32-bit one AARGB3 up to AARGB0. Every register is reached
// with the access bit ACCESS.
//
// The routines' contract, which the generated code relies on and the test
// support's models keep:
//   FXD0808S/U    dividend AARGB0, divisor BARGB0: quotient in AARGB0,
//                 remainder in REMB0.
//   FXD1616S/U    from AARGB1 and BARGB1: quotient from AARGB1, remainder
//                 from REMB1.
//   FXD2424S/U, FXD3232S/U  from AARGB2/3 and BARGB2/3: quotient in the
//                 dividend's registers, remainder from REMB2/3.
//   FXM1616U      from AARGB1 and BARGB1: the 4-byte product from AARGB3.
//   FXM2424U, FXM3232  3 / 4 bytes each from AARGB2/3 and BARGB2/3: the
//                 6 / 8-byte product from AARGB5 / AARGB7.
//   FPA32, FPS32, FPM32, FPD32  floats from AARGB2 and BARGB2 (the target
//                 layout): AARG op BARG in AARGB2.
// The S routines divide signed values, the U ones unsigned; the
// multiplications serve both signednesses. Signed: the quotient truncated
// toward zero, the remainder negative exactly when dividend and divisor
// have opposite signs (it carries the quotient's sign).
// Across every call:
//   - FSR0, FSR1 and FSR2 survive, so a value reached through FSR0 before
//     a call is reached there after it;
//   - TABLAT survives the FXD and FXM routines, not the float ones;
//   - TBLPTR survives every routine but FPD32, whose callers save it;
//   - a divisor's own byte in data memory survives;
//   - W, BSR, STATUS, PRODL/PRODH and the argument registers that hold no
//     result do not: code reloads W and selects its bank again after a
//     call where it needs them;
//   - the byte after AARGB0 and the byte after REMB0 are free as scratch
//     between the call and the end of the sequence.
// The test support's routine models keep exactly the first four and
// scramble the rest. A signed remainder rule negates the routine's
// remainder after the call exactly when the divisor is negative, so that
// the remainder takes the dividend's sign: (a / b) * b + a % b == a. A
// divisor of 0 goes to the routine like any other; the result is the
// routine's.
#include <cstdint>

#include "compiler/back/gendurn-32.h"  // MathBlock and the registers' one home
#include "compiler/back/ocodeseq.h"
#include "compiler/back/operand.h"
#include "compiler/select/value.h"

struct sym_t;

// An n-byte value (1 to 4) in a block: its register n-1 upward.
Operand mathRegister(MathBlock block, int32_t bytes);
// A float in a block: AARGB2 or BARGB2 and the three bytes above it, byte
// i at register 2 plus i (not the 4-byte integer's register 3 upward).
Operand mathFloat(MathBlock block);
// The low n bytes of the 2n-byte product of two n-byte values (n of 2 to
// 4): from AARGB(2n-1) upward.
Operand mathProductLow(int32_t bytes);

// The division routine (quotient and remainder) of n-byte operands, and the
// multiplication routine (n of 2 to 4; the 24- and 32-bit products serve
// both signednesses).
sym_t* divisionRoutine(int32_t bytes, bool isSigned);
sym_t* multiplicationRoutine(int32_t bytes, bool isSigned);

// A frame byte at a nonzero offset beside an operand that ends in W. The
// slot is reached through PLUSW2, which needs the offset in W, so the byte
// is copied onto the software stack first: MOVLW offset; MOVFF
// PLUSW2,POSTINC1; then the W operand's code (which leaves FSR1 where it
// found it); then MOVF POSTDEC1,F steps FSR1 back onto the copy (it reads
// and rewrites the byte above; the flags it sets are the next instruction's
// to overwrite). Returns the copy, INDF1, for the operation; FSR1 ends where
// it started.
FileByte frameByteBesideW(OcodeSeq& e, int32_t offset, ocode_t* wCode);

// A one-byte operand m in memory beside the W operand w: m's code, then w's
// (nothing runs between w's code and the operation), then what reaching m
// takes: the bank selection of a banked byte, or the frame byte staged by
// frameByteBesideW. Returns the byte the operation takes.
FileByte memoryBesideW(OcodeSeq& e, const Value& m, const Value& w);

// The byte a one-operand instruction reads where it lies, with what
// reaching it takes: the bank selection, the frame offset in W, or TBLRD*
// into TABLAT for a byte in program memory; WREG for a value in W.
FileByte readInPlace(OcodeSeq& e, const Operand& x);

// A leaf's byte into a math library register: MOVFF from a static byte,
// INDF2, PLUSW2 after MOVLW of the frame offset, INDF0 or TABLAT (after
// TBLRD* for a byte in program memory).
void loadByteInto(OcodeSeq& e, const Operand& x, const FileByte& reg);
