#pragma once
// One target instruction word of the compiler's output and the builders
// that make them. A two-word instruction is two records: the first word
// under its own mnemonic, the second as a WORD2 record.
#include <cstdint>
#include <string>

#include "LanguageToolShared/mginst.h"
#include "objfile/coff.h"

struct sym_t;

// Kinds of an operand slot.
enum { EMPTY_OP = 0, SYMBOL_OP = 1, LITERAL_OP = 2 };

// An operand slot's relocation type when inline assembly leaves the
// relocation to the instruction's second word.
constexpr int16_t NO_RELOCATION = -1;

constexpr int INST_OPERAND_SLOTS = 4;

// A slot's symbol reference is packed to four-byte alignment, which keeps
// a slot at 20 bytes instead of 32: a unit holds several hundred thousand
// instruction records until its object is written.
struct inst_operand_t {
  int32_t type;  // EMPTY_OP, SYMBOL_OP or LITERAL_OP
  union {
    struct __attribute__((packed, aligned(4))) {
      sym_t* sym;
      int32_t offset;  // bytes added to the symbol's address
    } symbol;
    int32_t literal;
  } data;
  int16_t reloc_type;  // RelocType of a SYMBOL_OP; 0 in literal slots
};

struct inst_t {
  InstType opcode;
  uint8_t from_asm;  // written by the user as inline assembly
  inst_operand_t operand[INST_OPERAND_SLOTS];  // assembler order
};
static_assert(sizeof(inst_operand_t) == 20 && sizeof(inst_t) == 84, "instruction records stay small");

// Zero-filled records in the compilation's store; out of memory is fatal 101.
inst_t* inst_create();
// A flat copy: the operand symbols are shared.
inst_t* inst_copy(const inst_t* ins);

// The record as assembler text, for listings: "movlw high( x + 2 )".
std::string inst_print(const inst_t* ins);

// Builders with a form of their own.
inst_t* idurn_opWF(InstType opcode, sym_t* sym, int32_t off, int32_t d, int32_t a);
inst_t* idurn_opLW(InstType opcode, int32_t k);
// n is the FSR number; the address goes into the second word too (idurn_LFSR2).
inst_t* idurn_LFSR(sym_t* sym, int32_t off, int32_t n);
inst_t* idurn_LFSRSCNEND(sym_t* sym, int32_t off, int32_t n);
// The first word holds the source only, the second the destination only.
inst_t* idurn_MOVFF(sym_t* src, int32_t srcoff, sym_t* dst, int32_t dstoff);
inst_t* idurn_MOVFF2(sym_t* src, int32_t srcoff, sym_t* dst, int32_t dstoff);
inst_t* idurn_CALL(sym_t* sym, int32_t off, int32_t s);

#define BUILD_NONE(name, opcode) inst_t* idurn_##name();
#define BUILD_LITERAL(name, opcode) inst_t* idurn_##name(int32_t k);
#define BUILD_FILE_ACCESS(name, opcode, reloc) inst_t* idurn_##name(sym_t* sym, int32_t off, int32_t a);
#define BUILD_FILE_BIT(name, opcode, reloc) inst_t* idurn_##name(sym_t* sym, int32_t off, int32_t b, int32_t a);
#define BUILD_ADDRESS(name, opcode, reloc) inst_t* idurn_##name(sym_t* sym, int32_t off);
#define BUILD_SECTION(name, opcode, reloc) inst_t* idurn_##name(sym_t* sym, int32_t off);
#include "compiler/back/instbuilders.def"
