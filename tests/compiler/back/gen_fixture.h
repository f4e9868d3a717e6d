#pragma once
// A unit with the predefined types, a symbol table and the code generator's
// register symbols, and element lists rendered one line per instruction
// for comparison with hand-written expectations.
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "compiler/back/gendurn.h"
#include "compiler/back/ocode.h"
#include "tests/compiler/back/back_fixture.h"

class Gen : public Back {
 protected:
  void SetUp() override {
    Back::SetUp();
    char_type = basic_type(BT_CHAR, true);
    int_type = basic_type(BT_INT, true);
    short_long_int_type = basic_type(BT_INT, true, true, true);
    void_type = basic_type(BT_VOID, false);
    sym_begin_module();
    genInitSymbols();
  }
  void TearDown() override {
    char_type = int_type = short_long_int_type = void_type = nullptr;
    Back::TearDown();
  }

  // "movff FSR2L, POSTINC1" for a MOVFF and its second word; "movf
  // POSTINC1+0, 1, 0" style for the rest: the mnemonic, then each operand,
  // a symbol as name+offset (with the relocation's byte when it is not the
  // plain address). Pseudo-branches as "bnc 3" or "bz lbl"; labels as
  // "lbl:"; the temporaries' markers as "push temps" and "pop temps". A
  // leading "!" marks an immutable element.
  static std::vector<std::string> render(const ocode_t* list) {
    std::vector<std::string> lines;
    for (const ocode_t* oc = list; oc; oc = oc->next) {
      std::string text = oc->immutable ? "!" : "";
      if (oc->type == OC_INST && oc->data.inst.ins->opcode == MOVFF) {
        EXPECT_TRUE(oc->next && oc->next->data.inst.ins->opcode == WORD2);
        text += "movff " + operand(oc->data.inst.ins->operand[0]) + ", " +
                operand(oc->next->data.inst.ins->operand[0]);
        if (oc->next->immutable) text += " !";
        oc = oc->next;
      } else if (oc->type == OC_INST) {
        text += instruction(oc->data.inst.ins);
      } else if (oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH) {
        static const char* const names[] = {"bra", "bz",   "bnz", "bc",  "bnc",  "bov",
                                            "bnov", "bn", "bnn", "btfbs", "btfbc"};
        text += names[oc->type - OC_BRANCH];
        text += " ";
        if (oc->type == OC_BTFBS || oc->type == OC_BTFBC) {
          inst_operand_t f{};
          f.type = SYMBOL_OP;
          f.data.symbol.sym = oc->data.branch.file;
          f.data.symbol.offset = oc->data.branch.file_offset;
          text += operand(f) + ", " + std::to_string(oc->data.branch.bit) + ", " +
                  std::to_string(oc->data.branch.access) + ", ";
        }
        text += oc->data.branch.type == LITERAL_BRANCH ? std::to_string(oc->data.branch.literal)
                                                        : std::string(oc->data.branch.sym->name);
      } else if (oc->type == OC_LABEL) {
        text += std::string(oc->data.label.sym ? oc->data.label.sym->name : "") + ":";
      } else if (oc->type == OC_PUSH_TEMPS) {
        text += "push temps";
      } else if (oc->type == OC_POP_TEMPS) {
        text += "pop temps";
      } else {
        text += "element " + std::to_string(oc->type);
      }
      lines.push_back(text);
    }
    return lines;
  }

  static std::string operand(const inst_operand_t& op) {
    if (op.type == LITERAL_OP) return std::to_string(op.data.literal);
    std::string text = op.data.symbol.sym->name;
    if (op.data.symbol.offset) text += (op.data.symbol.offset > 0 ? "+" : "") + std::to_string(op.data.symbol.offset);
    switch (op.reloc_type) {
      case RELOCT_HIGH: return "high(" + text + ")";
      case RELOCT_UPPER: return "upper(" + text + ")";
      case RELOCT_SCNSZ_LOW: return "sizel(" + text + ")";
      case RELOCT_SCNSZ_HIGH: return "sizeh(" + text + ")";
      case RELOCT_SCNEND_LOW: return "endl(" + text + ")";
      case RELOCT_SCNEND_HIGH: return "endh(" + text + ")";
      default: return text;
    }
  }

  static std::string instruction(const inst_t* ins) {
    std::string text = getInstName(ins->opcode);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int slot = 0; slot < INST_OPERAND_SLOTS; ++slot) {
      if (ins->operand[slot].type == EMPTY_OP) continue;
      text += (slot == 0 ? " " : ", ") + operand(ins->operand[slot]);
    }
    return text;
  }

  using Lines = std::vector<std::string>;

  // A static in the access bank, and one in any bank.
  static Operand ram(sym_t* s, int32_t off = 0) { return Operand::access(s, off); }
  static Operand bank(sym_t* s, int32_t off = 0) { return Operand::banked(s, off); }

  // The parts one after the other, as the sequences that call others build them.
  static Lines join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
};
