#include "compiler/select/bitfieldshapes.h"

#include <cstring>

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/gendurntmp.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/type.h"
#include "compiler/select/assign8common.h"
#include "compiler/select/guards.h"

namespace {

using Where = Operand::Where;

constexpr uint32_t kSignedField = 1;  // bit 0 of a field's flags; no other bit counts
constexpr int32_t kMostPostincSteps = 3;  // FSR0 moved on by MOVF POSTINC0 up to this

bool isSigned(const Value& field) { return (field->bitf.flags & kSignedField) != 0; }

// The bit-field words from the member node.
void takeFieldWords(const Value& result, const pcodell_t* member) {
  result->bitf.pos = member->data.expr.member.bit_offset;
  result->bitf.width = member->data.expr.member.bit_size;
  result->bitf.flags = (result->bitf.flags & ~kSignedField) | (member->data.expr.member.is_signed & kSignedField);
}

// The value form reads its bit inverted.
bool inverted(const Value& field) {
  const char* name = field.row().name;
  return std::strncmp(name, "vn", 2) == 0 || std::strncmp(name, "rvn", 3) == 0;
}

// FSR0 moved on by d bytes: a few single steps, else a 16-bit addition.
void stepFsr0(OcodeSeq& e, int32_t d) {
  if (d == 0) return;
  if (d > 0 && d <= kMostPostincSteps) {
    for (int32_t i = 0; i < d; ++i) e.wf(MOVF, FileByte{POSTINC0sym}, DEST_F);
    return;
  }
  e.MOVLW(d & static_cast<int32_t>(kByteMask));
  e.wf(ADDWF, FileByte{FSR0Lsym}, DEST_F);
  e.MOVLW((d >> kBitsPerByte) & static_cast<int32_t>(kByteMask));
  e.wf(ADDWFC, FileByte{FSR0Lsym, 1}, DEST_F);
}

// W = the field's byte, for a test of one bit: a banked byte has its bank
// selected, and loadW selects it again.
void loadFieldByte(OcodeSeq& e, const Operand& x) {
  selectBank(e, x);
  loadW(e, x);
}

int32_t bitMask(int32_t pos) { return 1 << pos; }

constexpr int32_t kByte = static_cast<int32_t>(kByteMask);
// The registers are made when the compiler starts, after static
// initialisation.
FileByte prodl() { return {PRODLsym}; }
FileByte prodh() { return {PRODLsym, 1}; }

int32_t widthMask(int32_t width) { return (1 << width) - 1; }
// The byte with the field's bits clear and the others kept.
int32_t clearMask(const Value& field) { return ~(widthMask(field->bitf.width) << field->bitf.pos) & kByte; }

// What the field reads after c is stored: c cut to its width, and for a
// signed field sign-extended, as an unsigned byte.
int32_t storedValue(const Value& field, int32_t c) {
  const int32_t m = widthMask(field->bitf.width);
  int32_t v = c & m;
  if (isSigned(field) && (v & (1 << (field->bitf.width - 1)))) v |= ~m & kByte;
  return v;
}

// The field's byte as one operand after what reaching it takes: its bank
// selected, a frame slot's offset in W.
FileByte fieldByte(OcodeSeq& e, const Operand& x) {
  selectBank(e, x);
  return x.is(Where::Tblptr) ? FileByte{TABLATsym} : reach(e, x);
}

void signExtendW(OcodeSeq& e, const Value& field) {
  if (!isSigned(field)) return;
  e.add(objBTFBCLiteral(WREGsym, 0, ACCESS, field->bitf.width - 1, kOverOneWord, e.line(), e.file()));
  e.IORLW(~widthMask(field->bitf.width) & kByte);
}

// W merged into the field's byte d: cut to the width, kept in PRODH where
// asked, moved up to the field's bits in PRODL and ORed into the byte with
// the field's bits cleared. A byte in program memory is read before and
// written after, unless `read` says TABLAT holds it already.
void mergeW(OcodeSeq& e, const Value& field, const FileByte& d, bool table, bool keep, bool read = true) {
  e.ANDLW(widthMask(field->bitf.width));
  e.MOVWF(prodl());
  if (keep) e.MOVWF(prodh());
  for (int32_t i = 0; i < field->bitf.pos; ++i) e.wf(RLNCF, prodl(), DEST_F);
  if (table && read) e.TBLRD();
  e.MOVLW(clearMask(field));
  e.wf(ANDWF, d, DEST_W);
  e.wf(IORWF, prodl(), DEST_W);
  e.MOVWF(d);
  if (table) e.TBLWT();
}

void reloadKept(OcodeSeq& e, const Value& field) {
  e.wf(MOVF, prodh(), DEST_W);
  signExtendW(e, field);
}

bool isVolatile(const Operand& x) {
  return x.sym() && x.sym()->data.var.type && x.sym()->data.var.type->is_volatile;
}

bool sameBit(const Operand& d, const Value& dest, const Operand& s, const Value& source) {
  return d.inData() && s.inData() && d.sym() == s.sym() && d.off() == s.off() &&
         dest->bitf.pos == source->bitf.pos;
}

bool increments(const pcodell_t* p) {
  switch (p->opcode) {
    case I_PREINC8RAM:
    case I_PSTINC8RAM:
    case I_PREINC8ROM:
    case I_PSTINC8ROM: return true;
    default: return false;
  }
}

bool preStep(const pcodell_t* p) {
  switch (p->opcode) {
    case I_PREINC8RAM:
    case I_PREDEC8RAM:
    case I_PREINC8ROM:
    case I_PREDEC8ROM: return true;
    default: return false;
  }
}

// A constant into the field: a one bit field's bit, else the byte read,
// changed and written back.
void storeConstantInField(OcodeSeq& e, const Value& field, int32_t c) {
  const Operand x = field;
  const bool table = x.is(Where::Tblptr);
  selectBank(e, x);
  if (field->bitf.width == 1) {
    if (table) e.TBLRD();
    if (c & 1)
      e.BSF(x.byte(), field->bitf.pos);
    else
      e.BCF(x.byte(), field->bitf.pos);
  } else {
    e.MOVLW(clearMask(field));
    if (table) e.TBLRD();
    e.wf(ANDWF, x.byte(), DEST_W);
    e.IORLW(((c & widthMask(field->bitf.width)) << field->bitf.pos) & kByte);
    e.MOVWF(x.byte());
  }
  if (table) e.TBLWT();
}

}  // namespace

void shapeField(Value result, Value structure, const pcodell_t* field) {
  const NtLocation where = result.row().location;
  if (where != NtLocation::STK && where != NtLocation::STK0) result->LOC.sym = structure->LOC.sym;
  result->LOC.offset = where == NtLocation::STK0 ? 0 : structure->LOC.offset + memberOffset(field);
  takeFieldWords(result, field);
  result.setCode(structure.code());
}

void shapeFieldThroughPointer(Value result, Value structure, const pcodell_t* member, const pcodell_t* p) {
  const Operand x = structure;
  const int32_t d = x.off() + memberOffset(member);
  takeFieldWords(result, member);
  OcodeSeq e(p->line, p->file);
  e.add(structure.code());
  if (x.is(Where::Fsr0))
    stepFsr0(e, d);
  else if (p->opcode == I_IND8ROM24)
    e.add(odurnBumpFarRomPointer(static_cast<uint32_t>(d), p->line, p->file));
  else
    e.add(odurnBumpNearRomPointer(d, p->line, p->file));
  result.setCode(e.head());
}

void shapeFieldInTable(Value result, Value field, const pcodell_t* p) {
  const attrib_t words = field.record();
  OcodeSeq e(p->line, p->file);
  e.add(field.code());
  loadTablePointer(e, field);
  result->bitf = words.bitf;
  result.setCode(e.head());
}

void shapeNegatedField(Value result, Value field) {
  result.record() = field.record();
  result->bitf.flags &= ~kSignedField;
}

void shapeTestFieldBit(Value result, Value field, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(field.code());
  loadFieldByte(e, field);
  e.ANDLW(bitMask(field->bitf.pos));
  result.setCode(e.head());
}

void shapeFieldBitToW(Value result, Value field, const pcodell_t* p) {
  const int32_t pos = field->bitf.pos;
  OcodeSeq e(p->line, p->file);
  e.add(field.code());
  loadFieldByte(e, field);
  e.ANDLW(bitMask(pos));
  if (inverted(field)) e.XORLW(bitMask(pos));
  if (pos != 0 || isSigned(field)) {
    e.add(objBZLiteral(kOverOneWord, p->line, p->file));
    e.MOVLW(isSigned(field) ? static_cast<int32_t>(kByteMask) : 1);
  }
  result.setCode(e.head());
}

void shapeFieldToW(Value result, Value field, const pcodell_t* p) {
  const Operand x = field;
  OcodeSeq e(p->line, p->file);
  e.add(field.code());
  selectBank(e, x);
  readField(e, x, FieldBits{field->bitf.pos, field->bitf.width, isSigned(field)});
  result.setCode(e.head());
}

void shapeStoreFieldConstant(Value result, Value field, Value constant, const pcodell_t* p) {
  const int32_t c = constant->ICNST.value & kByte;
  OcodeSeq e(p->line, p->file);
  e.add(constant.code());
  e.add(field.code());
  storeConstantInField(e, field, c);
  result->ICNST.value = field->bitf.width == 1 && (c & 1) && isSigned(field) ? -1 : storedValue(field, c);
  result.setCode(e.head());
}

void shapeStoreFieldConstant(Value result, Value field, const pcodell_t* k, const pcodell_t* p) {
  const int32_t c = static_cast<int32_t>(constantValue(k)) & kByte;
  OcodeSeq e(p->line, p->file);
  e.add(field.code());
  const FileByte d = fieldByte(e, field);
  for (int32_t i = 0; i < field->bitf.width; ++i) {
    if (c & (1 << i))
      e.BSF(d, field->bitf.pos + i);
    else
      e.BCF(d, field->bitf.pos + i);
  }
  result->ICNST.value = storedValue(field, c);
  result.setCode(e.head());
}

void shapeCopyFieldBit(Value result, Value field, Value source, const pcodell_t* p) {
  const Operand d = field, s = source;
  const bool invert = inverted(source);
  const bool named = !d.throughPointer();
  const int32_t bd = field->bitf.pos;
  const FileByte db = d.is(Where::Tblptr) ? FileByte{TABLATsym} : d.byte();
  OcodeSeq e(p->line, p->file);
  e.add((named ? field : source).code());
  e.add((named ? source : field).code());
  if (named && sameBit(d, field, s, source)) {
    // The field assigned itself: nothing; its complement: one toggle.
    if (invert) {
      selectBank(e, d);
      e.BTG(db, bd);
    }
  } else {
    // Clearing first saves a branch, but only where no one sees the bit
    // cleared (a volatile destination) and the source cannot be the very
    // bit (one behind FSR0 may be).
    const bool clearFirst = !invert && named && !isVolatile(d) && !s.is(Where::Fsr0);
    const bool bothBanked = d.banked() && s.banked();
    if (!bothBanked) selectBank(e, d);
    if (clearFirst && !bothBanked) e.BCF(db, bd);
    loadFieldByte(e, s);
    if (bothBanked) selectBank(e, d);
    if (clearFirst && bothBanked) e.BCF(db, bd);
    e.ANDLW(bitMask(source->bitf.pos));
    if (clearFirst) {
      e.add(objBZLiteral(kOverOneWord, p->line, p->file));
      e.BSF(db, bd);
    } else {
      const bool table = d.is(Where::Tblptr);
      if (table) e.TBLRD();
      e.add(objBZLiteral(kOverOneWord + 1, p->line, p->file));
      if (invert) e.BCF(db, bd); else e.BSF(db, bd);
      e.add(objBranchLiteral(kOverOneWord, p->line, p->file));
      if (invert) e.BSF(db, bd); else e.BCF(db, bd);
      if (table) e.TBLWT();
    }
  }
  ocode_t* code = e.head();
  // The assignment's value is the destination's: the source's bit read
  // with the destination's signedness (an unsigned field from a signed
  // one reads 1, not -1).
  const uint32_t sign = field->bitf.flags & kSignedField;
  result.record() = source.record();
  result->bitf.flags = (result->bitf.flags & ~kSignedField) | sign;
  result.setCode(code);
}

void shapeStoreFieldFromW(Value result, Value field, Value value, const pcodell_t* p) {
  const Operand d = field;
  const bool keep = result.row().location == NtLocation::W;
  const bool table = d.is(Where::Tblptr);
  OcodeSeq e(p->line, p->file);
  if (d.throughPointer()) {
    // The pointer's code may use W and the product registers (an index
    // scaled by MULLW, a call): W waits in a temporary of its own.
    const FileByte t = Operand::access(tmp_get_sym(), static_cast<int32_t>(tmp_alloc(1))).byte();
    e.add(value.code());
    e.MOVWF(t);
    e.add(field.code());
    e.wf(MOVF, t, DEST_W);
  } else {
    e.add(field.code());
    e.add(value.code());
    selectBank(e, d);
  }
  mergeW(e, field, table ? FileByte{TABLATsym} : d.byte(), table, keep);
  if (keep) reloadKept(e, field);
  result.setCode(e.head());
}

void shapeStepFieldBit(Value result, Value field, const pcodell_t* p) {
  const Operand x = field;
  const bool table = x.is(Where::Tblptr);
  const FileByte d = table ? FileByte{TABLATsym} : x.byte();
  const int32_t b = field->bitf.pos;
  OcodeSeq e(p->line, p->file);
  e.add(field.code());
  if (table) e.TBLRD();
  if (result.row().location != NtLocation::FLAGS) {
    e.BTG(d, b);
  } else if (preStep(p)) {
    e.BTG(d, b);
    e.wf(MOVF, d, DEST_W);
    e.ANDLW(bitMask(b));
  } else {
    e.wf(MOVF, d, DEST_W);
    e.BTG(d, b);
    e.ANDLW(bitMask(b));
  }
  if (table) e.TBLWT();
  result.setCode(e.head());
}

void shapeStepField(Value result, Value field, const pcodell_t* p) {
  const Operand x = field;
  const bool table = x.is(Where::Tblptr);
  const NtLocation to = result.row().location;
  OcodeSeq e(p->line, p->file);
  e.add(field.code());
  readField(e, x, FieldBits{field->bitf.pos, field->bitf.width, isSigned(field)});
  if (to == NtLocation::REG) e.MOVWF(FileByte{AARGB0sym});
  e.wf(increments(p) ? INCF : DECF, FileByte{WREGsym}, DEST_F);
  e.MOVWF(prodl());
  e.wf(MOVF, prodl(), DEST_W);
  mergeW(e, field, table ? FileByte{TABLATsym} : FileByte{INDF0sym}, table, true, false);
  if (to == NtLocation::W || (to == NtLocation::NONE && increments(p))) reloadKept(e, field);
  result.setCode(e.head());
}
