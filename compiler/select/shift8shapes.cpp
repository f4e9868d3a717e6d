#include "compiler/select/shift8shapes.h"

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/pcodell.h"
#include "compiler/select/arithshapes.h"
#include "compiler/select/guards.h"
#include "compiler/select/selector.h"

namespace {

using Where = Operand::Where;

constexpr int32_t kByteBits = 8;
constexpr int32_t kSignedField = 1;  // bit 0 of a field's flags
constexpr int32_t kNibbleBits = 4;

// The registers the sequences use, made once the back end has its symbols.
FileByte prodl() { return {PRODLsym}; }
FileByte prodh() { return {PRODLsym, kHighByte}; }
FileByte wreg() { return {WREGsym}; }
FileByte indf1() { return {INDF1sym}; }
FileByte tablat() { return {TABLATsym}; }

int32_t countOf(const pcodell_t* k) { return static_cast<int32_t>(constantValue(k) & kByteMask); }

// W shifted by the count at c, which the loop counts down to 0.
ocode_t* wLoop(Shift dir, const FileByte& c, const pcodell_t* p) {
  return dir == Shift::Left ? odurnSHL8WInPlaceByF(c, p->line, p->file) : odurnSHR8WInPlaceByF(c, p->line, p->file);
}

// f shifted in place by the count in W. The left loop takes its zero test
// from the flags, which a count loaded by MOVF has set; wSetsZ false makes
// it set them first.
void inPlaceByW(OcodeSeq& e, Shift dir, const FileByte& f, bool wSetsZ) {
  if (dir == Shift::Right) {
    e.add(odurnSHR8InPlaceByW(f, e.line(), e.file()));
    return;
  }
  if (!wSetsZ) e.wf(MOVF, wreg(), DEST_W);
  e.add(odurnSHL8InPlaceByW(f, e.line(), e.file()));
}

ocode_t* inPlaceByConstant(Shift dir, const FileByte& f, int32_t n, const pcodell_t* p) {
  return dir == Shift::Left ? odurnSHL8InPlaceByConst(f, n, p->line, p->file)
                            : odurnSHR8InPlaceByConst(f, n, p->line, p->file);
}

// The byte a count register names: an access-bank register counted down
// where it lies, program memory read into TABLAT, anything else copied to
// INDF1. W is kept (the copies are MOVFF, TBLRD), but for a frame slot at
// an offset, whose offset W carries.
FileByte countRegister(OcodeSeq& e, const Value& count) {
  const Operand c = count;
  if (count.row().prefix == NtPrefix::S) return c.byte(0);
  if (c.is(Where::Tblptr)) {
    e.TBLRD();
    return tablat();
  }
  e.movff(reach(e, c), indf1());
  return indf1();
}

// One of the short sequences by a constant: a rotate (or nibble swap) of
// the value into W, more rotates of W, and the mask of the bits that stay.
struct ShortShift {
  Shift dir;
  int32_t count;
  InstType first;
  int32_t moreRotates;
  int32_t mask;
  bool frameBaseByIndf2;  // a frame slot at offset 0 read through INDF2
};
const ShortShift kShortShifts[] = {
    {Shift::Left, 1, RLNCF, 0, 0xFE, false},  {Shift::Left, 4, SWAPF, 0, 0xF0, false},
    {Shift::Right, 1, RRNCF, 0, 0x7F, false}, {Shift::Right, 2, RRNCF, 1, 0x3F, true},
    {Shift::Right, 3, RRNCF, 2, 0x1F, true},  {Shift::Right, 4, SWAPF, 0, 0x0F, false},
    {Shift::Right, 7, RLNCF, 0, 0x01, true},
};

const ShortShift& shortShift(Shift dir, int32_t n) {
  for (const ShortShift& s : kShortShifts)
    if (s.dir == dir && s.count == n) return s;
  fatal("shapeShiftByConstant8", "no short shift by this count (%d)", n);
}

// The byte the sequence reads: W, or x where it lies (a frame slot at an
// offset by its offset in W, at offset 0 by INDF2 where the row allows).
FileByte shortShiftSource(OcodeSeq& e, const Operand& x, const ShortShift& s) {
  if (x.inW()) return wreg();
  if (x.is(Where::Frame) && !s.frameBaseByIndf2) return slotInW(e, x.off());
  return readInPlace(e, x);
}

// The field's mask: width bits from bit 0.
int32_t fieldMask(int32_t width) { return static_cast<int32_t>((1u << width) - 1); }

// A signed field's value in W widened by its top bit.
void extendField(OcodeSeq& e, int32_t width) {
  e.add(objBTFBCLiteral(WREGsym, 0, ACCESS, width - 1, kOverOneWord, e.line(), e.file()));
  e.IORLW(~fieldMask(width) & static_cast<int32_t>(kByteMask));
}

void rotateW(OcodeSeq& e, InstType rotate, int32_t times) {
  for (int32_t i = 0; i < times; ++i) e.wf(rotate, wreg(), DEST_F);
}

}  // namespace

void shapeShiftByCount8(const Value& self, const Value& value, const Value& count, Shift dir, const pcodell_t* p) {
  const Operand x = value;
  const Operand c = count;
  OcodeSeq e(p->line, p->file);
  if (c.inW() && x.inW()) {
    // The count waits in a temporary while the value is computed.
    sAllocTempStorage(&self.record(), 1);
    const FileByte t{self->LOC.sym, self->LOC.offset};
    e.add(count.code());
    e.MOVWF(t);
    e.add(value.code());
    e.add(wLoop(dir, t, p));
  } else if (c.inW()) {
    // The value is shifted in INDF1 by the count in W.
    e.add(value.code());
    e.add(count.code());
    e.movff(x.byte(0), indf1());
    inPlaceByW(e, dir, indf1(), false);
    e.wf(MOVF, indf1(), DEST_W);
  } else if (c.offsetInW() && x.inW()) {
    // The slot's offset needs W: the value waits in PRODL.
    e.add(count.code());
    e.add(value.code());
    e.MOVWF(prodl());
    e.wf(MOVF, slotInW(e, c.off()), DEST_W);
    inPlaceByW(e, dir, prodl(), true);
    e.wf(MOVF, prodl(), DEST_W);
  } else {
    // A value in W comes last; one in memory first, so that the count's
    // code may set FSR0 or TBLPTR for the count.
    if (x.inW()) {
      e.add(count.code());
      e.add(value.code());
    } else {
      e.add(value.code());
      e.add(count.code());
    }
    const FileByte counter = countRegister(e, count);
    if (!x.inW()) loadW(e, x);
    e.add(wLoop(dir, counter, p));
  }
  self.setCode(e.head());
}

void shapeShiftWToProdl8(const Value& self, const Value& w, const Value& count, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(count.code());
  e.add(w.code());
  e.add(odurnSHL8WbyConst(count->ICNST.value & static_cast<int32_t>(kByteMask), p->line, p->file));
  self.setCode(e.head());
}

void shapeShiftByConstant8(const Value& self, const Value& x, const pcodell_t* k, Shift dir, const pcodell_t* p) {
  const ShortShift& s = shortShift(dir, countOf(k));
  const Operand at = x;
  OcodeSeq e(p->line, p->file);
  e.add(x.code());
  if (at.inW() && dir == Shift::Left && s.count == 1) {
    e.wf(ADDWF, wreg(), DEST_W);
  } else {
    e.wf(s.first, shortShiftSource(e, at, s), DEST_W);
    for (int32_t i = 0; i < s.moreRotates; ++i) e.wf(s.first, wreg(), DEST_W);
    e.ANDLW(s.mask);
  }
  self.setCode(e.head());
}

void shapeShiftRightMasked8(const Value& self, const Value& x, const pcodell_t* k, const pcodell_t* p) {
  const int32_t n = countOf(k);
  const Operand at = x;
  OcodeSeq e(p->line, p->file);
  e.add(x.code());
  if (!at.inW()) loadW(e, at);
  e.ANDLW((kByteMask << n) & kByteMask);
  e.wf(SWAPF, wreg(), DEST_W);
  for (int32_t i = kNibbleBits; i < n; ++i) e.wf(RRNCF, wreg(), DEST_W);
  self.setCode(e.head());
}

void shapeShiftInPlaceByConstant8(const Value& self, const Value& object, const pcodell_t* k, Shift dir,
                                  const pcodell_t* p) {
  const int32_t n = countOf(k);
  const Operand x = object;
  OcodeSeq e(p->line, p->file);
  e.add(object.code());
  if (n != 0) {
    if (x.offsetInW()) {
      // The emitters change W, which carries the slot's offset.
      e.movff(slotInW(e, x.off()), prodl());
      e.add(inPlaceByConstant(dir, prodl(), n, p));
      e.movff(prodl(), slotInW(e, x.off()));
    } else {
      e.add(inPlaceByConstant(dir, readInPlace(e, x), n, p));
      if (x.is(Where::Tblptr)) e.TBLWT();
    }
  }
  self.setCode(e.head());
  self.holds(x);
}

void shapeShiftSlotByConstant8(const Value& self, const Value& object, const pcodell_t* k, Shift dir,
                               const pcodell_t* p) {
  const int32_t n = countOf(k);
  const int32_t off = Operand(object).off();
  OcodeSeq e(p->line, p->file);
  e.add(object.code());
  if (dir == Shift::Left) {
    // By 2: the product by 4 in PRODL.
    e.wf(MOVF, slotInW(e, off), DEST_W);
    e.MULLW(1 << n);
    e.movff(prodl(), slotInW(e, off));
  } else if (n == 3) {
    // A nibble swap and a rotate back, then the three top bits cleared.
    const FileByte slot = slotInW(e, off);
    e.wf(SWAPF, slot, DEST_F);
    e.wf(RLNCF, slot, DEST_F);
    for (int32_t bit = kByteBits - 1; bit >= kByteBits - n; --bit) e.BCF(slot, bit);
  } else {
    e.wf(SWAPF, slotInW(e, off), DEST_W);
    e.ANDLW(static_cast<int32_t>(kByteMask >> n));
    e.MOVWF(prodl());
    e.movff(prodl(), slotInW(e, off));
  }
  self.setCode(e.head());
  self.holds(object);
}

void shapeShiftInPlaceByCount8(const Value& self, const Value& object, const Value& count, Shift dir,
                               const pcodell_t* p) {
  const Operand x = object;
  const Operand c = count;
  OcodeSeq e(p->line, p->file);
  FileByte f;
  if (c.inW()) {
    e.add(object.code());
    e.add(count.code());
    f = readInPlace(e, x);
    inPlaceByW(e, dir, f, false);
  } else {
    // The object's code may set FSR0 or TBLPTR: it runs last.
    e.add(count.code());
    e.add(object.code());
    loadW(e, c);
    f = readInPlace(e, x);
    inPlaceByW(e, dir, f, true);
  }
  if (x.is(Where::Tblptr)) e.TBLWT();
  self.setCode(e.head());
  self.holds(x);
}

void shapeShiftOneBitField8(const Value& self, const Value& field, const pcodell_t* k, Shift dir,
                            const pcodell_t* p) {
  const Operand x = field;
  OcodeSeq e(p->line, p->file);
  e.add(field.code());
  const bool keepsSign = dir == Shift::Right && (field->bitf.flags & kSignedField);
  if (countOf(k) != 0 && !keepsSign) {
    selectBank(e, x);
    e.BCF(x.byte(0), field->bitf.pos);
  }
  self.setCode(e.head());
}

void shapeShiftBitField8(const Value& self, const Value& field, const Value& count, Shift dir, const pcodell_t* p) {
  const Operand x = field;
  const int32_t pos = field->bitf.pos;
  const int32_t width = field->bitf.width;
  const bool isSigned = field->bitf.flags & kSignedField;
  const int32_t m = fieldMask(width);
  const int32_t inPlace = (m << pos) & static_cast<int32_t>(kByteMask);
  const int32_t others = ~inPlace & static_cast<int32_t>(kByteMask);
  const bool rom = x.is(Where::Tblptr);
  const FileByte b = rom ? tablat() : FileByte{INDF0sym};
  OcodeSeq e(p->line, p->file);
  e.add(count.code());
  e.add(field.code());
  // The field into W, at bit 0.
  if (rom) e.TBLRD();
  e.wf(MOVF, b, DEST_W);
  e.ANDLW(inPlace);
  rotateW(e, RRNCF, pos);
  if (isSigned) extendField(e, width);
  e.movff(Operand(count).byte(0), indf1());
  e.add(wLoop(dir, indf1(), p));
  // The new value cut to the field, kept in PRODH and moved into place in
  // PRODL, then merged with the byte's other bits.
  e.ANDLW(m);
  e.MOVWF(prodl());
  e.MOVWF(prodh());
  for (int32_t i = 0; i < pos; ++i) e.wf(RLNCF, prodl(), DEST_F);
  if (others != static_cast<int32_t>(kByteMask)) {
    e.MOVLW(others);
    e.wf(ANDWF, b, DEST_W);
  } else {
    e.wf(MOVF, b, DEST_W);
  }
  e.wf(IORWF, prodl(), DEST_W);
  e.MOVWF(b);
  if (rom) e.TBLWT();
  e.wf(MOVF, prodh(), DEST_W);
  if (isSigned) extendField(e, width);
  self.setCode(e.head());
}
