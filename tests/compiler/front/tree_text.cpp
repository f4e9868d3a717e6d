/*
 * Renders front-end syntax trees and type chains as compact strings for comparison. tree_text
 * prints NOP, identifiers, constants, strings and asm blocks as leaves. Any other node prints as
 * its opcode name with the first two characters removed, plus an annotation for declarations,
 * casts, members, labels and brace lists, followed by its kids in parentheses, with "-" for a null
 * kid. chain_text joins node_text results with spaces. node_text and member_text call tree_text
 * and chain_text back for sizes, parameters, members and enum values, so the three recurse through
 * each other.
 */
#include "tree_text.h"

namespace {

// The default case of node_text indexes this table by n->kind, so the order of entries must follow
// the kind values.
const char* const kind_names[] = {"char", "int", "float", "double", "void", "unsigned", "signed",
                                  "short", "long", "const", "volatile", "rom", "ram", "near",
                                  "far", "extern", "static", "register", "typedef", "auto",
                                  "overlay", "*"};

// Prints a member as name:chain, adding "/" and the tree from info3 when one is present, as in
// "a:int".
std::string member_text(const typenodehl_t* m) {
  std::string out = m->info1.name ? m->info1.name : "";
  out += ":" + chain_text(m->info2.chain);
  if (m->info3.node) out += "/" + tree_text(m->info3.node);
  return out;
}

std::string node_text(const typenodehl_t* n) {
  switch (n->kind) {
    case HL_ARRAY: return "[" + (n->info1.node ? tree_text(n->info1.node) : std::string()) + "]";
    case HL_FUNCTION: {
      std::string out = "(";
      for (const paramhl_t* p = n->info1.params; p; p = p->next) {
        if (p != n->info1.params) out += ",";
        if (p->ellipsis) out += "...";
        else out += (p->name ? tree_text(p->name) + ":" : "") + chain_text(p->type);
      }
      // An empty parameter list prints "(void)" when info2.word is set and "()" otherwise.
      if (!n->info1.params && n->info2.word) out += "void";
      return out + ")";
    }
    case HL_STRUCT:
    case HL_UNION: {
      std::string out = std::string(n->kind == HL_STRUCT ? "struct " : "union ") + n->info1.name;
      if (n->info2.chain) out += ":(" + chain_text(n->info2.chain) + ")";
      if (n->info3.chain) {
        out += "{";
        for (const typenodehl_t* m = n->info3.chain->head; m; m = m->next)
          out += (m == n->info3.chain->head ? "" : ",") + member_text(m);
        out += "}";
      }
      return out;
    }
    case HL_ENUM: {
      std::string out = std::string("enum ") + n->info1.name;
      if (n->info2.enums) {
        out += "{";
        for (const enumhl_t* e = n->info2.enums; e; e = e->next)
          out += (e == n->info2.enums ? "" : ",") + std::string(e->name) +
                 (e->value ? "=" + tree_text(e->value) : "");
        out += "}";
      }
      return out;
    }
    case HL_MEMBER: return member_text(n);
    default: return kind_names[n->kind];
  }
}

// Joins records with spaces: a label prints as "text:", and an instruction as "text(operands)".
std::string asm_text(const hinst_t* record) {
  std::string out;
  for (; record; record = record->next) {
    if (!out.empty()) out += " ";
    out += record->text;
    if (record->type == LABEL_HINST) {
      out += ":";
      continue;
    }
    out += "(";
    for (const asm_operand_t* op = record->operands; op; op = op->next) {
      if (op != record->operands) out += ",";
      // A negative value carries its own sign, so name x with value -2 gives "x-2", value 4 gives
      // "x+4", and an operand with no name prints only its value.
      out += (op->name ? std::string(op->name) + (op->value < 0 ? "" : "+") : "") +
             std::to_string(op->value);
    }
    out += ")";
  }
  return out;
}

}  // namespace

std::string chain_text(const typehl_t* chain) {
  std::string out;
  for (const typenodehl_t* n = chain ? chain->head : nullptr; n; n = n->next)
    out += (out.empty() ? "" : " ") + node_text(n);
  return out;
}

std::string tree_text(const pcodehl_t* node) {
  if (!node) return "-";
  const char* name = s_get_opcode_name(node->opcode);
  // Skipping two characters drops the opcode prefix, so "H_ADD" prints as "ADD"; an unknown opcode
  // prints "?".
  std::string op = name ? name + 2 : "?";
  switch (node->opcode) {
    case H_NOP: return "NOP";
    case H_IDENT: return std::string(node->payload.ident.name) + (node->payload.ident.flag ? "()" : "");
    case H_CNST: return std::to_string(node->payload.cnst.value);
    case H_STRING:
      // Uses the stored length rather than a terminator, so a string "ab" prints as "ab" followed
      // by :2.
      return "\"" + std::string(node->payload.string.text, node->payload.string.length) + "\":" +
             std::to_string(node->payload.string.length);
    case H_ASM: return "ASM[" + asm_text(node->payload.asm_block) + "]";
    case H_PRAGMA: return "PRAGMA";
    case H_DECL: op += "[" + chain_text(node->payload.decl.type) + "]"; break;
    case H_CAST:
    case H_SIZEOFTYPE: op += "[" + chain_text(node->payload.type) + "]"; break;
    case H_MEMBER:
      op += std::string("[") + (node->payload.ident.flag ? "." : "->") + node->payload.ident.name + "]";
      break;
    case H_LABEL:
    case H_FUNCT: op += std::string("[") + node->payload.ident.name + "]"; break;
    case H_ILIST:
      // Only the low bit of braced marks a list written in braces.
      if (node->payload.braced & 1) op += "{}";
      break;
    default: break;
  }
  if (!node->left && !node->right) return op;
  // One kid prints as op(left), except for H_DECL, which always prints two slots and so shows "-"
  // for a missing right kid.
  if (!node->right && node->opcode != H_DECL) return op + "(" + tree_text(node->left) + ")";
  return op + "(" + tree_text(node->left) + "," + tree_text(node->right) + ")";
}
