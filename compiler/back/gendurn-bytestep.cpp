/*
 * Picks the cheapest in-place instruction for one byte of a multi-byte compound assignment by a
 * constant, and threads the carry or borrow chain from byte to byte through pending. make then
 * turns the chosen step into an instruction on the byte's FileByte. Callers walk the bytes from
 * the lowest with pending false.
 */
#include "compiler/back/gendurn-bytestep.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"

inst_t* byte_step_t::make(const FileByte& f) const {
  switch (form) {
    case CLEAR: return idurn_CLRF(f.sym, f.off, f.a);
    case SET: return idurn_SETF(f.sym, f.off, f.a);
    case BIT:
      return op == BSF   ? idurn_BSF(f.sym, f.off, value, f.a)
             : op == BTG ? idurn_BTG(f.sym, f.off, value, f.a)
                         : idurn_BCF(f.sym, f.off, value, f.a);
    default: return idurn_opWF(op, f.sym, f.off, DEST_F, f.a);
  }
}

byte_step_t odurnCopByteStep(int32_t cop, uint32_t b, bool& pending) {
  // set is the bit index when b has exactly one bit set, and clear is the index when b has exactly
  // one bit clear; e.g. b = 0xF7 gives 0x08, so x &= 0xF7 becomes BCF bit 3.
  const int set = odurn_log2(b);
  const int clear = odurn_log2(~b & kByteMask);
  // Adding 0 is skipped only before the chain starts, because once a carry is pending the byte
  // still needs the carry-in.
  if (((cop == B_OR || cop == B_XOR) && b == 0) || (cop == B_AND && b == kByteMask) ||
      (cop == B_ADD && b == 0 && !pending))
    return {byte_step_t::SKIP, NOP, 0};
  if (cop == B_OR && b == kByteMask) return {byte_step_t::SET, SETF, 0};
  if (cop == B_XOR && b == kByteMask) return {byte_step_t::FILE, COMF, 0};
  if (cop == B_AND && b == 0) return {byte_step_t::CLEAR, CLRF, 0};
  if (cop == B_ADD && b == 1 && !pending) {
    pending = true;
    return {byte_step_t::FILE, INCF, 0};
  }
  if (cop == B_OR && set >= 0) return {byte_step_t::BIT, BSF, set};
  if (cop == B_XOR && set >= 0) return {byte_step_t::BIT, BTG, set};
  if (cop == B_AND && clear >= 0) return {byte_step_t::BIT, BCF, clear};
  const cop_insts_t& insts = cop_insts(cop);
  const InstType op = pending ? insts.next : insts.first;
  pending = true;
  return {byte_step_t::THROUGH_W, op, static_cast<int32_t>(b)};
}

byte_step_t odurnSubByteStep(uint32_t b, bool& pending) {
  if (b == 0 && !pending) return {byte_step_t::SKIP, NOP, 0};
  const bool was_pending = pending;
  pending = true;
  // x -= 0x0100: byte 0 is skipped and leaves no borrow, so byte 1 gets DECF.
  if (b == 1 && !was_pending) return {byte_step_t::FILE, DECF, 0};
  return {byte_step_t::THROUGH_W, was_pending ? SUBWFB : SUBWF, static_cast<int32_t>(b)};
}
