/*
 * Shapes of shifts and complements of multi-byte values, where the node's own width gives the
 * count of bytes the byte loops run over. Each shape builds an OcodeSeq at the node's line and
 * file, takes in its kids' code, and hands the head to the node, either by setCode or through
 * finish. Counts in W, in memory or constant go to the back end's shift emitters. Byte-sized cases
 * are open-coded as moves, clears and COMF. The in-place shapes also make the node name the object
 * they changed.
 */
#include "compiler/select/shiftlongshapes.h"

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-32shift.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arith16common.h"
#include "compiler/select/guards.h"

using namespace arith16;

void shapeShiftLongInto(const Value& self, const Value& x, const Value& count, Shift dir, const pcodell_t* p) {
  const int32_t n = static_cast<int32_t>(self.width());
  const Operand s = x;
  OcodeSeq e(p->line, p->file);
  e.add(kidsCode({&x, &count}));
  // Both frame forms, at offset 0 or at an offset, take the copy-first path.
  if (s.is(Operand::Where::Frame0) || s.is(Operand::Where::Frame)) {
    // A frame value is copied before the count is loaded: reaching it may
    // take W.
    e.add(odurnMOVLong(n, self, s, p->line, p->file));
    // With x copied into self, the in-place emitters shift self by the count.
    e.add(dir == Shift::Left ? odurnSHLLongA(n, 1, self, count, p->line, p->file)
                             : odurnSHRLongA(0, n, 1, self, count, p->line, p->file));
  } else {
    // Right shifts fill with zeros.
    e.add(dir == Shift::Left ? odurnSHLLong(n, self, x, count, p->line, p->file)
                             : odurnSHRLong(n, 0, self, x, count, p->line, p->file));
  }
  self.setCode(e.head());
}

void shapeShiftLongInPlace(const Value& self, const Value& object, const Value& count, Shift dir,
                           const pcodell_t* p) {
  const Operand x = object;
  const Operand c = count;
  const int32_t n = static_cast<int32_t>(self.width());
  OcodeSeq e(p->line, p->file);
  e.add(kidsCode({&object, &count}));
  // Only the constant's low byte is used as the count.
  if (c.is(Operand::Where::Constant)) {
    const uint32_t k = static_cast<uint32_t>(c.constant().value) & kByteMask;
    e.add(dir == Shift::Left ? odurnSHLLongA_Iconst(n, x, k, p->line, p->file)
                             : odurnSHRLongA_Iconst(0, n, x, k, p->line, p->file));
  } else {
    e.add(dir == Shift::Left ? odurnSHLLongA(n, 1, x, c, p->line, p->file)
                             : odurnSHRLongA(0, n, 1, x, c, p->line, p->file));
  }
  self.setCode(e.head());
  // The node names the object it shifted.
  self.holds(x);
}

void shapeShiftFrameLeftByEight24(const Value& self, const Value& object, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(object.code());
  const FileByte carried{PRODLsym, 1};
  // For the three bytes at FSR2, low first, b0 b1 b2 become 0 b0 b1. W takes b0 and byte 0 is
  // cleared. b1 is parked in PRODH and replaced by b0. Byte 2 then takes b1.
  e.wf(MOVF, {INDF2sym}, DEST_W);
  e.CLRF({POSTINC2sym});
  e.movff({INDF2sym}, carried);
  e.MOVWF({POSTINC2sym});
  e.movff(carried, {POSTDEC2sym});
  // MOVF to itself changes only the flags; its post-decrement returns FSR2 to the first byte.
  e.wf(MOVF, {POSTDEC2sym}, DEST_F);
  self.setCode(e.head());
}

void shapeComplementLong(const Value& self, const Value& x, const pcodell_t* p) {
  const Operand r = self;
  const int32_t n = static_cast<int32_t>(self.width());
  OcodeSeq e(p->line, p->file);
  selectBank(e, r);
  // x is not read here; the bytes complemented are self's own.
  for (int32_t i = 0; i < n; ++i) e.wf(COMF, r.byte(i), DEST_F);
  finish(self, x.code(), e);
}

void shapeMoveBytesDownLong(const Value& self, const Value& x, const pcodell_t* k, const pcodell_t* p) {
  const Operand r = self;
  const Operand s = x;
  const int32_t n = static_cast<int32_t>(self.width());
  // For example, a count of 16 gives by 2. With n 4, bytes 2 and 3 move to 0 and 1, and bytes 2
  // and 3 are cleared.
  const int32_t by = static_cast<int32_t>((constantValue(k) & kByteMask) / 8);
  const Operand cleared = Operand::banked(r.sym(), r.off());
  OcodeSeq e(p->line, p->file);
  for (int32_t i = 0; i + by < n; ++i) e.movff(s.byte(i + by), r.byte(i));
  selectBank(e, cleared);
  for (int32_t i = n - by; i < n; ++i) e.CLRF(cleared.byte(i));
  finish(self, x.code(), e);
}

void shapeMoveBytesDownInPlaceLong(const Value& self, const Value& object, const pcodell_t* p) {
  const Operand x = object;
  const int32_t n = static_cast<int32_t>(self.width());
  OcodeSeq e(p->line, p->file);
  selectBank(e, x);
  // This drops the low byte: each byte takes the next one up, then the top byte is cleared.
  for (int32_t i = 0; i + 1 < n; ++i) e.movff(x.byte(i + 1), x.byte(i));
  e.CLRF(x.byte(n - 1));
  finish(self, object.code(), e);
  self.holds(x);
}

void shapeComplementIntoLong(const Value& self, const Value& x, const pcodell_t* p) {
  const Operand r = self;
  const Operand s = x;
  const int32_t n = static_cast<int32_t>(self.width());
  OcodeSeq e(p->line, p->file);
  // A program-memory source is read a byte at a time through Walk and complemented into W before
  // being stored in self. Any other source goes to odurnCom32.
  if (s.is(Operand::Where::Tblptr)) {
    const Walk walk(s, n, WalkEnd::Last);
    selectBank(e, r);
    for (int32_t i = 0; i < n; ++i) {
      e.wf(COMF, walk.read(e, i), DEST_W);
      e.MOVWF(r.byte(i));
    }
  } else {
    e.add(odurnCom32(r, s, p->line, p->file));
  }
  finish(self, x.code(), e);
}
