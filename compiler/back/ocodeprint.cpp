// The debug listing line of one object-code element.
#include <cstdio>
#include <string>

#include "compiler/back/block.h"
#include "compiler/back/ocode.h"
#include "compiler/front/symtbl.h"
#include "platform/assert.h"

namespace {

// Kind names of the pseudo-branches, from OC_BRANCH on.
const char* const kBranchNames[] = {"BRANCH", "BZ", "BNZ", "BC", "BNC", "BOV", "BNOV", "BN", "BNN", "BTFBS", "BTFBC"};

std::string s_line(const ocode_t* oc) {
  char text[32];
  std::snprintf(text, sizeof text, "(%4ld): ", static_cast<long>(oc->line));
  return text;
}

// An unnamed or absent label prints as "NULL".
const char* s_label_name(const ocode_t* label) {
  return label && label->data.label.sym ? label->data.label.sym->name : "NULL";
}

// The branch's target; empty when its kind has no text of its own.
std::string s_target(const ocode_t* oc) {
  switch (oc->data.branch.type) {
    case SYMBOL_BRANCH:
      return oc->data.branch.sym->name;
    case LITERAL_BRANCH:
      return std::to_string(oc->data.branch.literal);
    case LABEL_BRANCH:
      return s_label_name(oc->data.branch.label);
    case BLOCK_BRANCH:
      return "block #" + std::to_string(oc->data.branch.block->number);
    // An unknown target kind gives an empty string, which callers print as "xxxx".
    default:
      return std::string();
  }
}

std::string s_bit_branch(const ocode_t* oc) {
  // The name is indexed from OC_BRANCH: OC_BTFBS (14) - 5 = 9 gives "BTFBS".
  const std::string name = kBranchNames[oc->type - OC_BRANCH];
  const std::string target = s_target(oc);
  if (target.empty()) return s_line(oc) + "OC_" + name + " xxxx";
  // For example "(  12): OC_BTFBS flags+0, 3, 0 --> L5": the register plus offset, then the bit,
  // then the access, then the target.
  return s_line(oc) + "OC_" + name + " " + oc->data.branch.file->name + "+" +
         std::to_string(oc->data.branch.file_offset) + ", " + std::to_string(oc->data.branch.bit) + ", " +
         std::to_string(oc->data.branch.access) + " --> " + target;
}

std::string s_branch(const ocode_t* oc) {
  const std::string target = s_target(oc);
  return s_line(oc) + "OC_" + kBranchNames[oc->type - OC_BRANCH] + " " + (target.empty() ? "xxxx" : target);
}

std::string s_instruction(const ocode_t* oc) {
  std::string text = inst_print(oc->data.inst.ins);
  // Pads short instruction text to 25 columns so that listing columns line up.
  if (text.size() < 25) text.resize(25, ' ');
  return s_line(oc) + text;
}

}  // namespace

// The result lets a caller count listed instructions and pseudo-branches; labels and function
// markers return 0.
int printOcode(const ocode_t* oc, bool newline) {
  std::string text;
  int listed = 0;
  switch (oc->type) {
    case OC_NOP:
      text = s_line(oc) + "OC_NOP";
      break;
    case OC_LABEL:
      text = s_line(oc) + "OC_LABEL";
      if (oc->data.label.sym) text += std::string(": ") + oc->data.label.sym->name;
      break;
    case OC_BFUNCT:
      text = s_line(oc) + "OC_BFUNCT: " + oc->data.funct.sym->name;
      break;
    case OC_EFUNCT:
      text = s_line(oc) + "OC_EFUNCT: " + oc->data.funct.sym->name;
      break;
    case OC_INST:
      text = s_instruction(oc);
      listed = 1;
      break;
    case OC_BTFBS:
    case OC_BTFBC:
      text = s_bit_branch(oc);
      listed = 1;
      break;
    case OC_FUNCTION:
    case OC_PUSH_TEMPS:
    case OC_POP_TEMPS:
      // Markers and references are replaced before any listing is made.
      TC_ASSERT(oc->type != OC_FUNCTION && oc->type != OC_PUSH_TEMPS && oc->type != OC_POP_TEMPS);
      break;
    default:
      // Covers OC_BRANCH through OC_BNN. Any other kind prints an empty text, followed by a
      // newline if one was asked for.
      if (oc->type >= OC_BRANCH && oc->type <= OC_BNN) {
        text = s_branch(oc);
        listed = 1;
      }
      break;
  }
  if (newline) text += "\n";
  std::fputs(text.c_str(), stdout);
  return listed;
}
