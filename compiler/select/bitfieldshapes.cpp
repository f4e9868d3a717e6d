#include "compiler/select/bitfieldshapes.h"

#include <cstring>

#include "compiler/back/gendurn-16.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn.h"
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

}  // namespace

void shapeField(Value result, Value structure, const pcodell_t* p) {
  const NtLocation where = result.row().location;
  if (where != NtLocation::STK && where != NtLocation::STK0) result->loc.sym = structure->loc.sym;
  result->loc.offset = where == NtLocation::STK0 ? 0 : structure->loc.offset + memberOffset(p);
  takeFieldWords(result, p);
  result.setCode(structure.code());
}

void shapeFieldThroughPointer(Value result, Value structure, const pcodell_t* p) {
  const pcodell_t* member = LEFT_CHILD(p);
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
