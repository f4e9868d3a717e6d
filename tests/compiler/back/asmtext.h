#pragma once
// Writes object-code lists as assembler source for the test simulator, so
// that generated sequences can be run before the compiler can produce them
// from C. Literal branches, and relative branches already resolved, become
// branches to labels placed at the word they count to; a function's begin
// marker puts its name there as a label; a section symbol (".name") stands
// for a data label of a given size, its size and end relocations for
// constants.
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compiler/back/ocode.h"
#include "compiler/front/symtbl.h"

struct SectionStandIn {
  std::string label;
  uint32_t size;
};

class AsmText {
 public:
  explicit AsmText(std::map<std::string, SectionStandIn> sections = {}) : sections_(std::move(sections)) {}

  // The list's instructions, one per line, its labels prefixed with the tag.
  std::string render(const ocode_t* list, const std::string& tag) {
    std::map<int32_t, std::string> labels;
    std::vector<std::pair<const ocode_t*, int32_t>> words;
    int32_t at = 0;
    for (const ocode_t* oc = list; oc; oc = oc->next) {
      words.push_back({oc, at});
      if (oc->type == OC_INST || is_branch_element(oc) || is_symbol_branch(oc)) ++at;
    }
    auto label = [&](int32_t word) { return labels[word] = tag + std::to_string(word); };
    std::map<const ocode_t*, std::string> lines;
    for (const auto& [oc, word] : words) {
      if (is_branch_element(oc) && (oc->type == OC_BTFBS || oc->type == OC_BTFBC)) {
        // A branch on a bit: the skip on the opposite state over a BRA.
        const auto& b = oc->data.branch;
        inst_operand_t f{};
        f.type = SYMBOL_OP;
        f.data.symbol.sym = b.file;
        f.data.symbol.offset = b.file_offset;
        lines[oc] = std::string(oc->type == OC_BTFBC ? "btfss " : "btfsc ") + address(f) + ", " +
                    std::to_string(b.bit) + ", " + std::to_string(b.access) + "\n        bra " +
                    label(word + b.literal);
      } else if (is_symbol_branch(oc)) {
        lines[oc] = branch_name(oc->type) + " " + oc->data.branch.sym->name;
      } else if (oc->type == OC_LABEL && oc->data.label.sym) {
        lines[oc] = oc->data.label.sym->name;
      } else if (oc->type == OC_BFUNCT) {
        lines[oc] = oc->data.funct.sym->name;
      } else if (is_branch_element(oc)) {
        lines[oc] = branch_name(oc->type) + " " + label(word + oc->data.branch.literal);
      } else if (is_relative_to_word(oc)) {
        // The offset counts words from the next one.
        std::string mnemonic = getInstName(oc->data.inst.ins->opcode);
        for (char& c : mnemonic) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        lines[oc] = mnemonic + " " + label(word + 1 + oc->data.inst.ins->operand[0].data.literal);
      } else if (oc->type == OC_INST) {
        lines[oc] = instruction(oc);
      }
    }
    std::string text;
    for (const auto& [oc, word] : words) {
      if (lines.count(oc) == 0) continue;  // second words and the like
      if (labels.count(word) && placed_.insert(labels[word]).second) text += labels[word] + "\n";
      // A label of the list itself or a function's name, in column 1.
      const bool own_label = oc->type == OC_LABEL || oc->type == OC_BFUNCT;
      if (!lines[oc].empty()) text += (own_label ? "" : "        ") + lines[oc] + "\n";
    }
    if (labels.count(at) && placed_.insert(labels[at]).second) text += labels[at] + "\n";
    return text;
  }

  // The symbols named that the program must import.
  const std::set<std::string>& names() const { return names_; }

 private:
  static bool is_branch_element(const ocode_t* oc) {
    return oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH &&
           oc->data.branch.type == LITERAL_BRANCH;
  }
  static bool is_symbol_branch(const ocode_t* oc) {
    return oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_BNN && oc->data.branch.type != LITERAL_BRANCH &&
           oc->data.branch.sym;
  }
  // A relative branch or call whose operand is the word offset itself (not
  // a symbol the assembler places).
  static bool is_relative_to_word(const ocode_t* oc) {
    if (oc->type != OC_INST || oc->data.inst.ins->operand[0].type != LITERAL_OP) return false;
    switch (oc->data.inst.ins->opcode) {
      case BRA: case RCALL: case BC: case BN: case BNC: case BNN: case BNOV: case BNZ: case BOV: case BZ:
        return true;
      default:
        return false;
    }
  }
  static std::string branch_name(int32_t type) {
    static const char* const names[] = {"bra", "bz", "bnz", "bc", "bnc", "bov", "bnov", "bn", "bnn"};
    return names[type - OC_BRANCH];
  }
  static bool is_literal_instruction(InstType op) {
    return op == MOVLW || op == ADDLW || op == SUBLW || op == ANDLW || op == IORLW || op == XORLW;
  }
  static std::string hex(int64_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
  }

  std::string address(const inst_operand_t& op) {
    std::string name = op.data.symbol.sym->name;
    std::string text = name;
    auto section = sections_.find(name);
    if (section != sections_.end()) text = section->second.label;
    names_.insert(text);
    if (op.data.symbol.offset) text += (op.data.symbol.offset > 0 ? "+" : "-") + hex(std::abs(op.data.symbol.offset));
    return text;
  }

  std::string operand(InstType op, const inst_operand_t& o) {
    if (o.type == LITERAL_OP) return hex(is_literal_instruction(op) ? (o.data.literal & 0xFF) : o.data.literal);
    auto section = sections_.find(o.data.symbol.sym->name);
    const uint32_t size = section != sections_.end() ? section->second.size : 0;
    switch (o.reloc_type) {
      case RELOCT_SCNSZ_LOW: return hex(size & 0xFF);
      case RELOCT_SCNSZ_HIGH: return hex(size >> 8 & 0xFF);
      case RELOCT_SCNEND_LOW: return "low (" + address(o) + "+" + hex(size - 1) + ")";
      case RELOCT_SCNEND_HIGH: return "high (" + address(o) + "+" + hex(size - 1) + ")";
      case RELOCT_HIGH: return op == MOVLB ? address(o) : "high (" + address(o) + ")";
      case RELOCT_UPPER: return "upper (" + address(o) + ")";
      case RELOCT_LOW:
        if (is_literal_instruction(op)) return "low (" + address(o) + ")";
        return address(o);
      default: return address(o);
    }
  }

  std::string instruction(const ocode_t* oc) {
    const inst_t* ins = oc->data.inst.ins;
    if (ins->opcode == WORD2) return "";
    std::string mnemonic = getInstName(ins->opcode);
    for (char& c : mnemonic) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ins->opcode == MOVLB && ins->operand[0].type == SYMBOL_OP) mnemonic = "banksel";
    if (ins->opcode == MOVFF)
      return "movff " + operand(MOVFF, ins->operand[0]) + ", " + operand(MOVFF, oc->next->data.inst.ins->operand[0]);
    switch (ins->opcode) {
      case TBLRD: return "tblrd *";
      case TBLRDPOSTINC: return "tblrd *+";
      case TBLRDPOSTDEC: return "tblrd *-";
      case TBLRDPREINC: return "tblrd +*";
      case TBLWT: return "tblwt *";
      case TBLWTPOSTINC: return "tblwt *+";
      case TBLWTPOSTDEC: return "tblwt *-";
      case TBLWTPREINC: return "tblwt +*";
      default: break;
    }
    std::string text = mnemonic;
    for (int slot = 0; slot < INST_OPERAND_SLOTS; ++slot) {
      if (ins->operand[slot].type == EMPTY_OP) continue;
      text += (slot == 0 ? " " : ", ") + operand(ins->opcode, ins->operand[slot]);
    }
    return text;
  }

  std::map<std::string, SectionStandIn> sections_;
  std::set<std::string> names_;
  std::set<std::string> placed_;
};
