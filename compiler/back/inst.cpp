/*
 * Builds instruction records in the compilation's store. Small helpers fill one operand slot each,
 * as a literal or as a symbol with its relocation. The hand-written builders cover forms of their
 * own, and each entry of instbuilders.def expands through the BUILD_ macros into one more builder.
 * inst_print turns any record back into assembler text for listings.
 */
#include "compiler/back/inst.h"

#include <cstring>

#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"
#include "platform/text.h"

namespace {

// inst_create hands back a zero-filled record, so every slot a builder leaves alone stays EMPTY_OP
// and is skipped by inst_print.
inst_t* s_make(InstType opcode) {
  inst_t* ins = inst_create();
  ins->opcode = opcode;
  return ins;
}

// reloc_type is not touched; it stays 0 from the zero-filled record, as literal slots require.
void s_literal(inst_t* ins, int slot, int32_t value) {
  ins->operand[slot].type = LITERAL_OP;
  ins->operand[slot].data.literal = value;
}

// The offset is added to the symbol's address when the relocation is applied.
void s_symbol(inst_t* ins, int slot, sym_t* sym, int32_t offset, RelocType reloc) {
  ins->operand[slot].type = SYMBOL_OP;
  ins->operand[slot].data.symbol.sym = sym;
  ins->operand[slot].data.symbol.offset = offset;
  ins->operand[slot].reloc_type = static_cast<int16_t>(reloc);
}

// Section-end and section-size relocations name a section through the
// symbol that stands for it, whose name begins with ".".
void s_check_section_symbol(const sym_t* sym) { TC_ASSERT(!strncmp(".", sym->name, 1)); }

// A CALL or GOTO literal is a word address; listings show byte addresses.
bool s_is_word_address(InstType opcode) { return opcode == CALL || opcode == GOTO; }

}  // namespace

inst_t* inst_create() { return unit_new<inst_t>(); }

// The fresh record is overwritten whole, so the copy and the original point at the same operand
// symbols.
inst_t* inst_copy(const inst_t* ins) {
  inst_t* copy = inst_create();
  *copy = *ins;
  return copy;
}

// Empty slots are skipped. A symbol with RELOCT_HIGH and offset 2 prints as "high( x + 2 )", and
// with offset 0 as just the name. A literal prints in decimal.
std::string inst_print(const inst_t* ins) {
  std::string text = platform::lowerAscii(getInstName(ins->opcode));
  for (int slot = 0; slot < INST_OPERAND_SLOTS; ++slot) {
    const inst_operand_t& op = ins->operand[slot];
    if (op.type == EMPTY_OP) continue;
    text += slot == 0 ? " " : ", ";
    if (op.type == SYMBOL_OP) {
      const bool high = op.reloc_type == RELOCT_HIGH;
      const bool upper = op.reloc_type == RELOCT_UPPER;
      if (high) text += "high( ";
      if (upper) text += "upper( ";
      text += op.data.symbol.sym->name;
      if (op.data.symbol.offset != 0) text += " + " + std::to_string(op.data.symbol.offset);
      if (high || upper) text += " )";
    } else if (op.type == LITERAL_OP) {
      int64_t value = op.data.literal;
      // A CALL or GOTO word address of 100 lists as byte address 200; int64_t keeps the doubling
      // of a large int32 value from overflowing.
      if (slot == 0 && s_is_word_address(ins->opcode)) value *= 2;
      text += std::to_string(value);
    }
  }
  return text;
}

// The symbol goes into slot 0 with RELOCT_F. d and a follow as literals in slots 1 and 2.
inst_t* idurn_opWF(InstType opcode, sym_t* sym, int32_t off, int32_t d, int32_t a) {
  inst_t* ins = s_make(opcode);
  s_symbol(ins, 0, sym, off, RELOCT_F);
  s_literal(ins, 1, d);
  s_literal(ins, 2, a);
  return ins;
}

inst_t* idurn_opLW(InstType opcode, int32_t k) {
  inst_t* ins = s_make(opcode);
  s_literal(ins, 0, k);
  return ins;
}

// Only the first word is built here: the FSR number is in slot 0 and the address in slot 1.
inst_t* idurn_LFSR(sym_t* sym, int32_t off, int32_t n) {
  inst_t* ins = s_make(LFSR);
  s_literal(ins, 0, n);
  s_symbol(ins, 1, sym, off, RELOCT_LFSR1);
  return ins;
}

// The same form as idurn_LFSR, but the relocation resolves to the end of the named section, so the
// symbol must be a section symbol.
inst_t* idurn_LFSRSCNEND(sym_t* sym, int32_t off, int32_t n) {
  s_check_section_symbol(sym);
  inst_t* ins = s_make(LFSR);
  s_literal(ins, 0, n);
  s_symbol(ins, 1, sym, off, RELOCT_SCNEND_LFSR1);
  return ins;
}

// The destination arguments are ignored. The parameter list matches idurn_MOVFF2, so a caller can
// pass the same four values to both words.
inst_t* idurn_MOVFF(sym_t* src, int32_t srcoff, sym_t*, int32_t) {
  inst_t* ins = s_make(MOVFF);
  s_symbol(ins, 0, src, srcoff, RELOCT_FF1);
  return ins;
}

// Builds the WORD2 record that follows MOVFF and ignores the source arguments.
inst_t* idurn_MOVFF2(sym_t*, int32_t, sym_t* dst, int32_t dstoff) {
  inst_t* ins = s_make(WORD2);
  s_symbol(ins, 0, dst, dstoff, RELOCT_FF2);
  return ins;
}

// The target goes into slot 0 with RELOCT_CALL, and s is a literal in slot 1.
inst_t* idurn_CALL(sym_t* sym, int32_t off, int32_t s) {
  inst_t* ins = s_make(CALL);
  s_symbol(ins, 0, sym, off, RELOCT_CALL);
  s_literal(ins, 1, s);
  return ins;
}

// Each macro turns one instbuilders.def entry into a builder definition. inst.h defines the same
// names as declarations, so one list yields both.
#define BUILD_NONE(name, opcode) \
  inst_t* idurn_##name() { return s_make(opcode); }
#define BUILD_LITERAL(name, opcode) \
  inst_t* idurn_##name(int32_t k) { return idurn_opLW(opcode, k); }
#define BUILD_FILE_ACCESS(name, opcode, reloc)                    \
  inst_t* idurn_##name(sym_t* sym, int32_t off, int32_t a) {      \
    inst_t* ins = s_make(opcode);                                 \
    s_symbol(ins, 0, sym, off, reloc);                            \
    s_literal(ins, 1, a);                                         \
    return ins;                                                   \
  }
#define BUILD_FILE_BIT(name, opcode, reloc)                                \
  inst_t* idurn_##name(sym_t* sym, int32_t off, int32_t b, int32_t a) {    \
    inst_t* ins = s_make(opcode);                                          \
    s_symbol(ins, 0, sym, off, reloc);                                     \
    s_literal(ins, 1, b);                                                  \
    s_literal(ins, 2, a);                                                  \
    return ins;                                                            \
  }
#define BUILD_ADDRESS(name, opcode, reloc)       \
  inst_t* idurn_##name(sym_t* sym, int32_t off) { \
    inst_t* ins = s_make(opcode);                \
    s_symbol(ins, 0, sym, off, reloc);           \
    return ins;                                  \
  }
// Checks the section symbol before building, as idurn_LFSRSCNEND does.
#define BUILD_SECTION(name, opcode, reloc)       \
  inst_t* idurn_##name(sym_t* sym, int32_t off) { \
    s_check_section_symbol(sym);                 \
    inst_t* ins = s_make(opcode);                \
    s_symbol(ins, 0, sym, off, reloc);           \
    return ins;                                  \
  }
#include "compiler/back/instbuilders.def"
