#pragma once
// What one byte of a value gets when a constant byte is applied to it in
// place, byte by byte from the lowest: the compound assignments of every
// width above 8 bits choose their instructions here. The first matching
// form decides, in this order: the byte is left as it is; SETF; COMF; CLRF;
// INCF (DECF) of a 1 while no carry (borrow) is pending; one bit set,
// toggled or cleared; otherwise the literal in W and the operation, with
// the carry (borrow) of the bytes below once it is pending.
#include <cstdint>

#include "compiler/back/inst.h"
#include "compiler/back/ocodeseq.h"

struct sym_t;

struct byte_step_t {
  enum Form { SKIP, FILE, CLEAR, SET, BIT, THROUGH_W } form;
  InstType op;    // FILE and THROUGH_W: with d = 1; BIT: BSF, BTG or BCF
  int32_t value;  // BIT: the bit; THROUGH_W: the literal

  // The instruction on f (none for SKIP; THROUGH_W without its literal).
  inst_t* make(const FileByte& f) const;
  // Clearing and setting need not read the byte first.
  bool reads() const { return form != CLEAR && form != SET; }
};

// x op= b for a commutative cop (B_ADD .. B_XOR); pending is the carry
// chain, false at the lowest byte, and is updated.
byte_step_t odurnCopByteStep(int32_t cop, uint32_t b, bool& pending);
// x -= b; pending is the borrow chain.
byte_step_t odurnSubByteStep(uint32_t b, bool& pending);
