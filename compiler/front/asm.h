#pragma once
// Inline assembly between "_asm" and "_endasm": one record per instruction
// or label, chained in source order.
#include <cstdint>

struct sym_t;

// One operand: a symbol name with an offset, or a plain value.
struct asm_operand_t {
  char* name;  // null for a plain value
  sym_t* symbol;  // filled by the translator
  int32_t value;
  asm_operand_t* next;
};

enum { LABEL_HINST = 0, INST_HINST = 1 };

struct hinst_t {
  int32_t type;
  char* text;  // the mnemonic as written, or the label's name
  sym_t* label;  // filled by the translator
  asm_operand_t* operands;
  int32_t line;  // 0 for a label
  const char* file;  // null for a label
  hinst_t* next;
};

// The records take over the strings they are given.
hinst_t* asmInstruction(char* mnemonic, asm_operand_t* operands, int32_t line, const char* file);
hinst_t* asmLabel(char* name);
