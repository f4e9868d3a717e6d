/*
 * Builds the PIC18 code for the 8-bit and float compares. Each shape first appends its kids' code,
 * then adds a short sequence that leaves the flag its consumer tests. relationOf maps the node's
 * operator onto a Relation, which chooses between SUBWF and SUBFWB in subtract; both shapeSubtract
 * and shapeSignedCompare use it. The float shapes instead fill the math library's A and B
 * arguments and call a routine.
 */
#include "compiler/select/compare8shapes.h"

#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn.h"
#include "compiler/select/branchshapes.h"
#include "platform/assert.h"

namespace {

const char kModule[] = "compiler/select/gendurn-main";

enum class Relation { Less, Greater, Equal };

// The signed and unsigned forms of < and > map to the same Relation. Any other operator fails the
// assertion and falls back to Equal.
Relation relationOf(const pcodell_t* p) {
  switch (p->opcode) {
    case I_LT8U:
    case I_LT8S: return Relation::Less;
    case I_GT8U:
    case I_GT8S: return Relation::Greater;
    case I_EQ8: return Relation::Equal;
  }
  TC_ASSERT_IN(kModule, !"an 8-bit compare");
  return Relation::Equal;
}

// The signed compare's literal distances in words: over RLCF and BRA to the
// signs-equal path, and from that BRA past the end of the sequence.
constexpr int32_t kToSignsEqual = 3;
constexpr int32_t kPastLess = 3;     // MOVF, SUBWF
constexpr int32_t kPastGreater = 4;  // MOVF, BSF, SUBFWB

constexpr int32_t kFloatBytes = 4;

// W = f - W for <, ==; W = W - f for >.
void subtract(OcodeSeq& e, Relation r, const FileByte& f) {
  // SUBFWB gives W - f - !C, so setting C first makes it exactly W - f.
  if (r == Relation::Greater) {
    e.BSF(STATUSsym, 0, kStatusCarry, ACCESS);
    e.wf(SUBFWB, f, DEST_W);
  } else {
    e.wf(SUBWF, f, DEST_W);
  }
}

// Byte 0 of a value in data memory, its bank selected.
FileByte selected(OcodeSeq& e, const Operand& x) {
  selectBank(e, x);
  return x.byte(0);
}

}  // namespace

void shapeSubtract(Value result, Value x, Value w, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(x.code());
  e.add(w.code());
  const Relation r = relationOf(p);
  const Operand v = x;
  if (v.is(Operand::Where::Frame)) {
    const FileByte prodl{PRODLsym}, prodh{PRODLsym, 1};
    // W is parked in PRODL first, because slotInW overwrites W with the slot's offset.
    e.MOVWF(prodl);
    if (r == Relation::Equal) {
      e.wf(MOVF, slotInW(e, v.off()), DEST_W);
      e.wf(SUBWF, prodl, DEST_W);
    } else {
      // subtract needs x as a file register, so the slot's byte goes to PRODH and W is reloaded
      // from PRODL.
      e.movff(slotInW(e, v.off()), prodh);
      e.wf(MOVF, prodl, DEST_W);
      subtract(e, r, prodh);
    }
  } else {
    subtract(e, r, selected(e, v));
  }
  result.setCode(e.head());
}

void shapeSubtractFromConstant(Value result, Value w, Value c, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(c.code());
  e.add(w.code());
  e.add(odurnSubLiteralW(Operand(c).constant(), p->line, p->file));
  result.setCode(e.head());
}

void shapeSignedCompare(Value result, Value x, Value w, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(x.code());
  e.add(w.code());
  const bool less = relationOf(p) == Relation::Less;
  const FileByte d = selected(e, x);
  // INDF1 is the stack's first free byte, so w can wait there without moving FSR1.
  const FileByte kept{INDF1sym};
  e.MOVWF(kept);
  e.wf(XORWF, d, DEST_W);
  // If bit 7 of the XOR is clear, the signs are equal and the branch skips the RLCF and BRA.
  e.add(objBTFBCLiteral(WREGsym, 0, ACCESS, kSignBit, kToSignsEqual, p->line, p->file));
  // The signs differ: the negative one is the smaller.
  e.wf(RLCF, less ? kept : d, DEST_W);
  e.add(objBranchLiteral(less ? kPastLess : kPastGreater, p->line, p->file));
  // The signs are equal: as unsigned bytes.
  e.wf(MOVF, kept, DEST_W);
  subtract(e, less ? Relation::Less : Relation::Greater, d);
  result.setCode(e.head());
}

void shapeBelowZero(Value result, Value x) {
  OcodeSeq e = result.sequence();
  // The left side's flag chooses: RLCF puts bit 7 into C, while ANDWF with the mask sets Z from
  // bit 7 alone.
  if (flagTest(result).bit == kStatusCarry) {
    e.wf(RLCF, selected(e, x), DEST_W);
  } else {
    selectBank(e, x);
    e.MOVLW(kSignMask);
    e.wf(ANDWF, Operand(x).byte(0), DEST_W);
  }
  result.setCode(objAppend(x.code(), e.head()));
}

void shapeEqualsOne(Value result, Value x) {
  OcodeSeq e = result.sequence();
  const Operand v = x;
  // A frame slot is reached through W, a data byte gets its bank selected, and any other byte is
  // used directly.
  const FileByte b = v.is(Operand::Where::Frame) ? slotInW(e, v.off()) : v.inData() ? selected(e, v) : v.byte(0);
  e.wf(DECF, b, DEST_W);
  result.setCode(objAppend(x.code(), e.head()));
}

void shapeFloatCompare(Value result, Value a, Value b, sym_t* routine, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(a.code());
  e.add(b.code());
  const Operand v = a;
  for (int32_t i = 0; i < kFloatBytes; ++i) e.movff(v.byte(i), {odurnMathFloat(MathBlock::A), i});
  e.add(odurnCallCMATHdurn(routine, p->line, p->file));
  e.XORLW(1);
  result.setCode(e.head());
}

void shapeFloatTest(Value result, Value x, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(x.code());
  e.add(odurnMovLiteralFloat(Operand::access(odurnMathFloat(MathBlock::B)), 0, p->line, p->file));
  const Operand v = x;
  const Operand aarg = Operand::access(odurnMathFloat(MathBlock::A));
  // When the value already sits in the A argument, no copy is made.
  if (v != aarg)
    for (int32_t i = 0; i < kFloatBytes; ++i) e.movff(v.byte(i), aarg.byte(i));
  e.add(odurnCallCMATHdurn(TAEQ32sym, p->line, p->file));
  e.XORLW(1);
  result.setCode(e.head());
}
