/*
 * Turns an attribute record and its nonterminal's row into an Operand and back. operand() reads
 * the record's location words through place() and sizes the result by width(). holds() writes a
 * place back into just the words the row carries, and canName() keeps a place the row cannot
 * express from changing the record. Only $$, built with its node's position, may open an
 * instruction sequence. Two helpers read constants and store widths off p-code nodes.
 */
#include "compiler/select/value.h"

#include "compiler/select/guards.h"
#include "compiler/select/selector.h"
#include "platform/assert.h"

Value brg_value(attrib_t& record, int nt, const pcodell_t* node) { return Value(record, nt, node->line, node->file); }

OcodeSeq Value::sequence() const {
  // Only a Value made with a source position ($$) has a line and file to open a sequence at; a $k
  // value fails this assertion.
  TC_ASSERT_IN("compiler/select/value", placed_);
  return OcodeSeq(line_, file_);
}

uint32_t Value::width() const {
  const int32_t w = row().width;
  // A row width of kWidthOfSize marks an aggregate, whose byte count is the record's LOC.size.
  return w == kWidthOfSize ? record_->LOC.size : static_cast<uint32_t>(w);
}

Operand Value::place(sym_t* sym, int32_t offset) const {
  switch (row().location) {
    case NtLocation::RAM8: return Operand::access(sym, offset);
    case NtLocation::RAM16: return Operand::banked(sym, offset);
    case NtLocation::ROM16: return Operand::rom(sym, offset, false);
    case NtLocation::ROM24: return Operand::rom(sym, offset, true);
    case NtLocation::STK: return Operand::frame(offset);
    // The slot at FSR2 takes neither the symbol nor the offset.
    case NtLocation::STK0: return Operand::frame0();
    default: break;
  }
  // Locations with no symbol-and-offset form reach here and yield no operand.
  TC_ASSERT_IN("compiler/select/value", !"a place of a symbol and an offset");
  return Operand::none();
}

Operand Value::operand() const {
  const attrib_t& r = *record_;
  Operand x;
  switch (row().location) {
    case NtLocation::RAM8:
    case NtLocation::RAM16:
    case NtLocation::ROM16:
    case NtLocation::ROM24:
    case NtLocation::STK:
    case NtLocation::STK0: x = place(r.LOC.sym, r.LOC.offset); break;
    // A structure behind a pointer register carries a member's offset.
    case NtLocation::FSR0: x = Operand::fsr0(row().words & ntwords::OFFSET ? r.LOC.offset : 0); break;
    case NtLocation::TBLPTR: x = Operand::tblptr(row().words & ntwords::OFFSET ? r.LOC.offset : 0); break;
    // A fixed register: the row's base symbol at offset 0; the record is not read.
    case NtLocation::REG: x = Operand::access(*row().base, 0); break;
    case NtLocation::W: x = Operand::w(); break;
    case NtLocation::WZERO: x = Operand::wZero(); break;
    case NtLocation::WCARRY: x = Operand::wCarry(); break;
    case NtLocation::CONST:
      x = row().words & ntwords::ICNST ? Operand::integer(static_cast<uint32_t>(r.ICNST.value))
                                       : Operand::constant(r.GCNST);
      break;
    case NtLocation::FLAGS:
    // Flags and none leave x default-constructed; it is only sized.
    case NtLocation::NONE: break;
  }
  return x.sized(width());
}

bool Value::inDestination() const {
  const NtLocation at = row().location;
  return row().prefix == NtPrefix::RV && (at == NtLocation::RAM8 || at == NtLocation::RAM16);
}

bool Value::canName(const Operand& x) const {
  using W = Operand::Where;
  switch (row().location) {
    case NtLocation::RAM8: return x.is(W::Access);
    case NtLocation::RAM16: return x.inData();
    case NtLocation::ROM16: return x.is(W::Rom) && !x.far();
    case NtLocation::ROM24: return x.is(W::Rom) && x.far();
    case NtLocation::STK: return x.is(W::Frame);
    case NtLocation::STK0: return x.is(W::Frame0);
    case NtLocation::FSR0: return x.is(W::Fsr0);
    case NtLocation::TBLPTR: return x.is(W::Tblptr);
    // A register row names only its own register at offset 0, the same place operand() builds for
    // it.
    case NtLocation::REG: return x.is(W::Access) && x.sym() == *row().base && x.off() == 0;
    case NtLocation::W:
    case NtLocation::WZERO:
    case NtLocation::WCARRY: return x.inW();
    case NtLocation::CONST: return x.is(W::Constant);
    case NtLocation::FLAGS:
    case NtLocation::NONE: return false;
  }
  return false;
}

void Value::holds(const Operand& x) const {
  if (!canName(x)) return;
  const uint8_t words = row().words;
  attrib_t& r = *record_;
  // Each word is written only when the row carries it: a row carrying only OFFSET takes x's offset
  // and keeps its symbol, size and constants.
  if (words & ntwords::SYM) r.LOC.sym = x.sym();
  if (words & ntwords::OFFSET) r.LOC.offset = x.off();
  if (words & ntwords::SIZE) r.LOC.size = x.size();
  if (words & ntwords::ICNST) r.ICNST.value = x.constant().value;
  if (words & ntwords::GCNST) r.GCNST = x.constant();
}

Operand constantOf(const pcodell_t* k) {
  const constant_t& c = k->data.expr.cnst.value;
  switch (k->opcode) {
    case I_CNST8: return Operand::integer(c.value.int8());
    case I_CNST16: return Operand::integer(c.value.int16());
    // A float keeps its 32-bit pattern as a general constant of kind GCNST_FLOAT.
    case I_CNSTF: return Operand::constant(gcnst_t{GCNST_FLOAT, {static_cast<int32_t>(c.value.int32())}, 0});
    default: return Operand::integer(c.value.int32());
  }
}

uint32_t storeWidth(const pcodell_t* p) {
  switch (p->opcode) {
    case I_MOV8: return 1;
    case I_MOV16: return 2;
    case I_MOV24: return 3;
    case I_MOV32: return 4;
    // An aggregate move takes its byte count from the left child's value_size; any other opcode
    // fails the assertion and returns 0.
    case I_MOVX: return static_cast<uint32_t>(LEFT_CHILD(p)->value_size);
  }
  TC_ASSERT_IN("compiler/select/gendurn-main", !"an assignment's width");
  return 0;
}
