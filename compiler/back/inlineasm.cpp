// The user's inline assembly as object-code elements, checked against the
// instruction set of the selected processor.
#include <cstdint>

#include "compiler/back/olayer.h"
#include "compiler/front/asm.h"
#include "compiler/front/cerror.h"
#include "compiler/front/compiler.h"
#include "compiler/front/position.h"
#include "platform/assert.h"

namespace {

enum {
  MSG_OPERAND_MUST_BE_LITERAL = 1250,
  MSG_OPERAND_COUNT_MISMATCH = 1251,
  MSG_INVALID_OPCODE = 1252,
};

const char* const kSlotNames[] = {"one", "two", "three"};
constexpr int kOperandSlots = 3;

// LFSR's 12-bit address: bits 8-11 in the first word, 0-7 in the second.
constexpr uint32_t kLfsrHighBits = 0xF00;
constexpr uint32_t kLfsrLowBits = 0xFF;

// Fills the record's slots from the operands; false when the operand count
// does not match the instruction.
bool s_fill_operands(inst_t* ins, const hinst_t* record, InstSet set) {
  const InstType type = ins->opcode;
  const asm_operand_t* op = record->operands;
  int slot = 0;
  for (; slot < kOperandSlots && op && hasOperand(type, set, slot); ++slot, op = op->next) {
    inst_operand_t& target = ins->operand[slot];
    if (!op->symbol) {
      target.type = LITERAL_OP;
      target.data.literal = op->value;
      continue;
    }
    const int reloc = getOperandReloct(type, set, slot);
    // A MOVFF destination carries its relocation on the second word.
    const bool secondWordOperand = slot == 1 && hasWord2(type, set) && getWord2Arg(type, set) == 2;
    if (reloc == NO_RELOCATION && !secondWordOperand) {
      post_error(MSG_OPERAND_MUST_BE_LITERAL, record->text, kSlotNames[slot]);
      target.type = LITERAL_OP;
      target.data.literal = 0;
      continue;
    }
    target.type = SYMBOL_OP;
    target.data.symbol.sym = op->symbol;
    target.data.symbol.offset = op->value;
    target.reloc_type = static_cast<int16_t>(reloc);
  }
  if (op) return false;
  for (; slot < kOperandSlots; ++slot)
    if (hasOperand(type, set, slot)) return false;
  return true;
}

// The second word of a two-word instruction, carrying the operand that the
// instruction set names; a literal is split between the two words.
inst_t* s_second_word(inst_t* first, InstSet set) {
  const int arg = getWord2Arg(first->opcode, set);
  TC_ASSERT(arg >= 1 && arg <= 3);
  inst_operand_t& carried = first->operand[arg - 1];
  inst_t* second = inst_create();
  second->opcode = WORD2;
  second->from_asm = 1;
  second->operand[0] = carried;
  if (carried.type == SYMBOL_OP) {
    second->operand[0].reloc_type = static_cast<int16_t>(getWord2Reloct(first->opcode, set));
  } else if (carried.type == LITERAL_OP) {
    const uint32_t value = static_cast<uint32_t>(carried.data.literal);
    if (first->opcode == LFSR) {
      second->operand[0].data.literal = static_cast<int32_t>(value & kLfsrLowBits);
      carried.data.literal = static_cast<int32_t>((value & kLfsrHighBits) >> 8);
    } else if (first->opcode == CALL || first->opcode == GOTO) {
      // A byte address: the first word takes word-address bits 0-7, the second the rest.
      carried.data.literal = static_cast<int32_t>(value >> 1);
      second->operand[0].data.literal = static_cast<int32_t>(value >> 9);
    }
  }
  return second;
}

}  // namespace

ocode_t* objInlineAssembly(const hinst_t* ilist) {
  ocode_t* list = nullptr;
  for (; ilist; ilist = ilist->next) {
    yylineno = ilist->line;
    if (ilist->type != INST_HINST) {
      TC_ASSERT(ilist->type == LABEL_HINST);
      list = objAppend(list, objLabel(ilist->label, ilist->line, ilist->file));
      continue;
    }
    const InstSet set = getInstSet(GetProcessor());
    InstType type = kNoInstType;
    if (!mnemonic2type(ilist->text, &type, set)) {
      post_error(MSG_INVALID_OPCODE, ilist->text, getDvsProcName(GetProcessor()));
      continue;
    }
    inst_t* ins = inst_create();
    ins->from_asm = 1;
    ins->opcode = type;
    if (!s_fill_operands(ins, ilist, set)) {
      post_error(MSG_OPERAND_COUNT_MISMATCH, ilist->text);
      continue;
    }
    inst_t* second = hasWord2(type, set) ? s_second_word(ins, set) : nullptr;
    list = objAppend(list, objInst(ins, ilist->line, ilist->file));
    if (second) list = objAppend(list, objInst(second, ilist->line, ilist->file));
  }
  return list;
}
