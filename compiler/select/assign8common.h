#pragma once
// What the 8-bit compound assignments share: the order of their leaves'
// code, x op= W on one byte wherever x lies, the read-modify-write of a bit
// field behind FSR0 or TBLPTR, and the math library's update of a byte.
//
// The leaves' code. A target reached through FSR0 or TBLPTR runs its code
// last, after the operand's, so that the pointer still addresses the byte
// when the update runs; any other target runs first. Nothing here saves W,
// BSR, STATUS, INDF1 (FSR1's free byte, used as scratch without moving
// FSR1), PRODL, PRODH or TABLAT.
#include <cstdint>

#include "LanguageToolShared/mginst.h"
#include "compiler/back/ocodeseq.h"
#include "compiler/back/operand.h"
#include "compiler/select/value.h"

struct sym_t;

// The target's and the operand's code in the order above.
void joinLeaves(OcodeSeq& e, const Value& target, const Value& operand);

// $$ names what the left side promises: the updated object where it lies
// (its location words), or the fixed register (TABLAT, AARGB0) that holds
// the new value too.
void namesResult(const Value& self, const Operand& x);

// x = x op y by a file instruction that takes W as its other operand
// (ADDWF, SUBWF ...): y into W (nothing when it is there), then op on x,
// the result back in x; with intoW, op into W and MOVWF back, so that W
// and the flags keep the result. A frame slot other than slot 0 cannot
// have its offset and y in W at once: it is copied into INDF1, updated
// there and copied back (in place only). A byte in program memory is read
// into TABLAT after y's load and written back with TBLWT*, so that TBLPTR
// stays on it.
void updateByteFromW(OcodeSeq& e, InstType op, const Operand& x, const Operand& y, bool intoW);

// A bit field of the byte behind FSR0 or TBLPTR: its place and its
// signedness.
struct FieldBits {
  int32_t offset;  // lowest bit, 0 to 7
  int32_t width;   // 1 to 8
  bool isSigned;
};
FieldBits fieldBits(const Value& field);

// W = the field's value at bit 0, sign-extended for a signed field: the
// container read (TBLRD* first in program memory), masked and rotated
// down.
void readField(OcodeSeq& e, const Operand& container, const FieldBits& f);

// The field's new value from `result`, where the operation left it: cut to
// the field's width into result and result+1, moved up to the field's bits
// in result, merged into the container byte and written back (TBLWT* in
// program memory); W ends holding the new value, sign-extended for a
// signed field.
void writeField(OcodeSeq& e, const Operand& container, const FieldBits& f, const Operand& result);

// What a signed remainder takes after the call, before it is stored: the
// routine's remainder carries the quotient's sign, so it is negated when
// the divisor is negative, for x %= y to take x's sign. Kept: nothing (an
// unsigned remainder, a quotient, a divisor of 0 to 127); Negated: NEGF
// (a divisor of 0x80 to 0xFF); AsDivisor: NEGF when the divisor's bit 7 is
// set at run time.
enum class RemainderSign { Kept, Negated, AsDivisor };

// The byte x through the library routine: x into AARGB0, the divisor into
// BARGB0 (a constant byte by CLRF, SETF or MOVLW and MOVWF; nothing when it
// is there already), the call, then the byte the routine leaves in `result`
// back into x. TBLRD* reads a byte of program memory first and TBLWT*
// writes it last; a frame slot's offset is loaded again after the call.
// The routine keeps FSR0, FSR2, TBLPTR, TABLAT and the divisor's own byte,
// but not BARGB0: with AsDivisor a divisor there is copied into TABLAT
// before the call and its sign tested there, any other where it lies.
void libraryUpdate8(OcodeSeq& e, const Operand& x, const Operand& divisor, sym_t* routine, const Operand& result,
                    RemainderSign sign = RemainderSign::Kept);

// The remainder in REMB0 negated as `sign` says; `divisor` is where the
// divisor's sign bit lies after the call.
void fixRemainderSign(OcodeSeq& e, const Operand& divisor, RemainderSign sign);

// The instruction call of a math library routine.
void callLibrary(OcodeSeq& e, sym_t* routine);
