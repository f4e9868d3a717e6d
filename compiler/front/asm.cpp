/*
 * Makes one inline-assembly record in the high-level store per instruction or label: an
 * instruction keeps its mnemonic, operands and source position, a label only its name.
 */
#include "compiler/front/asm.h"

#include "compiler/front/hlmem.h"

hinst_t* asmInstruction(char* mnemonic, asm_operand_t* operands, int32_t line, const char* file) {
  auto* record = hl_new<hinst_t>();
  record->type = INST_HINST;
  record->text = mnemonic;
  record->operands = operands;
  record->line = line;
  record->file = file;
  return record;
}

hinst_t* asmLabel(char* name) {
  auto* record = hl_new<hinst_t>();
  record->type = LABEL_HINST;
  record->text = name;
  return record;
}
