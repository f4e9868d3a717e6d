#pragma once
// How the 24- and 32-bit sequences reach byte i of an operand: through FSR0
// the byte is POSTINC0, which steps on; in program memory it is TABLAT
// after a TBLRD*+; a static byte is its own file register, after the bank
// selection the sequence asks for.
#include <cstdint>

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/ocodeseq.h"
#include "platform/assert.h"

// What a banked static's bank selection names: nothing (the bank is
// already selected), the value's first byte, or the byte itself.
enum class LongBank { NONE, VALUE, BYTE };

inline LongLocation odurnLongByte(OcodeSeq& e, const LongLocation& p, int32_t i, LongBank bank) {
  TC_ASSERT(p.kind() != LongOperand::FRAME);
  if (p.kind() == LongOperand::FSR0) return {POSTINC0sym, 0, ACCESS};
  if (p.kind() == LongOperand::ROM) {
    e.TBLRDPOSTINC();
    return {TABLATsym, 0, ACCESS};
  }
  if (p.a == BANKED && bank != LongBank::NONE)
    e.BANKSEL(p.sym, bank == LongBank::BYTE ? p.off + i : p.off);
  return {p.sym, p.off + i, p.a};
}

// "op f, W" on a byte that odurnLongByte reached.
inline void odurnLongToW(OcodeSeq& e, InstType op, const LongLocation& f) { e.wf(op, f.sym, f.off, DEST_W, f.a); }
