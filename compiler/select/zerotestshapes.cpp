/*
 * Code that leaves Z set exactly when a value is zero, by ORing its bytes into W. A second shape
 * ORs one more static's low byte into such a chain. A third tests one byte of a value against the
 * matching byte of a constant mask. Each shape appends its code after the operand's own code, in
 * $$'s sequence.
 */
#include "compiler/select/zerotestshapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/select/guards.h"
#include "platform/assert.h"

void shapeTestBytes(Value result, Value x) {
  OcodeSeq e = result.sequence();
  const Operand v = x;
  const int32_t n = static_cast<int32_t>(x.width());
  if (v.inW()) {
    // IORLW 0 leaves W unchanged but sets Z from it.
    e.IORLW(0);
  } else if (v.throughPointer()) {
    // Stepping FSR0 back over more than one byte would take a MOVF, which
    // changes Z: behind FSR0 only two bytes are tested.
    TC_ASSERT_IN("compiler/select/gendurn-main", v.is(Operand::Where::Tblptr) || n <= 2);
    const Walk walk(v, n, v.is(Operand::Where::Tblptr) ? WalkEnd::Last : WalkEnd::Start);
    // The first byte is loaded by MOVF and the rest are ORed in by IORWF, so W ends as the OR of
    // all bytes and Z is set only when every byte is 0.
    for (int32_t i = 0; i < n; ++i) e.wf(i == 0 ? MOVF : IORWF, walk.read(e, i), DEST_W);
    walk.finish(e);
  } else {
    selectBank(e, v);
    for (int32_t i = 0; i < n; ++i) e.wf(i == 0 ? MOVF : IORWF, v.byte(i), DEST_W);
  }
  result.setCode(objAppend(x.code(), e.head()));
}

void shapeOrChainNext(Value result, Value chain, const pcodell_t* object) {
  OcodeSeq e = result.sequence();
  const Operand v = Operand::banked(object->data.expr.sym, 0);
  selectBank(e, v);
  e.wf(IORWF, v.byte(0), DEST_W);
  result.setCode(objAppend(chain.code(), e.head()));
}

void shapeMaskedTest(Value result, Value x, const pcodell_t* k, int32_t byte) {
  OcodeSeq e = result.sequence();
  const Operand v = x;
  // TABLAT stays the source in the table-pointer case, which reads into it.
  FileByte b{TABLATsym};
  switch (v.where()) {
    case Operand::Where::Frame: b = byteInW(e, v, byte); break;
    case Operand::Where::Frame0: b = byte == 0 ? v.byte(0) : byteInW(e, v, byte); break;
    case Operand::Where::Tblptr:
      // TBLPTR addresses the low byte; the high byte is the next.
      if (byte == 0)
        e.TBLRD();
      else
        e.TBLRDPREINC();
      break;
    default:
      selectBank(e, v);
      b = v.byte(byte);
      break;
  }
  e.wf(MOVF, b, DEST_W);
  // A constant of 0x1234 with byte 1 gives the mask 0x12.
  e.ANDLW(static_cast<int32_t>((constantValue(k) >> (8 * byte)) & kByteMask));
  result.setCode(objAppend(x.code(), e.head()));
}
