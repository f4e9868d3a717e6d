// One name for each register byte. A byte of a multi-byte register or of a
// math-library operand can be reached as {high byte, 0} or {low byte, 1};
// the passes compare operands by symbol and offset, so every reference is
// brought to the name below first.
#include <string>
#include <vector>

#include "compiler/back/optdurn-passes.h"
#include "compiler/front/symtbl.h"

namespace {

struct symref_row_t {
  std::string from;
  int32_t from_offset;
  std::string to;
  int32_t to_offset;
};

// The math-library operands lie at rising addresses AARGB7 .. AARGB0, AEXP
// and BARGB3 .. BARGB0, BEXP, so a byte above AARGBk is AARGB(k-1); REMBk
// shares its byte with AARGB(4+k).
std::string s_aargb(int k) { return k < 0 ? "AEXP" : "AARGB" + std::to_string(k); }
std::string s_bargb(int k) { return k < 0 ? "BEXP" : "BARGB" + std::to_string(k); }

std::vector<symref_row_t> s_make_rows() {
  std::vector<symref_row_t> rows;
  for (int n = 0; n <= 2; ++n) {
    const std::string fsr = "FSR" + std::to_string(n);
    rows.push_back({fsr + "H", 0, fsr + "L", 1});
    rows.push_back({fsr, 0, fsr + "L", 0});
    rows.push_back({fsr, 1, fsr + "L", 1});
  }
  rows.push_back({"POSTINC0", 1, "INDF0", 0});
  rows.push_back({"POSTDEC0", 1, "POSTINC0", 0});
  rows.push_back({"POSTDEC0", 2, "INDF0", 0});
  rows.push_back({"PRODH", 0, "PRODL", 1});
  rows.push_back({"PROD", 0, "PRODL", 0});
  rows.push_back({"PROD", 1, "PRODL", 1});
  rows.push_back({"TBLPTRH", 0, "TBLPTRL", 1});
  rows.push_back({"TBLPTRU", 0, "TBLPTRL", 2});
  for (int k = 0; k <= 7; ++k)
    for (int j = 1; j <= k + 1; ++j) rows.push_back({s_aargb(k), j, s_aargb(k - j), 0});
  for (int k = 0; k <= 3; ++k)
    for (int j = 0; j <= k; ++j) rows.push_back({"REMB" + std::to_string(k), j, s_aargb(4 + k - j), 0});
  for (int k = 0; k <= 3; ++k)
    for (int j = 1; j <= k + 1; ++j) rows.push_back({s_bargb(k), j, s_bargb(k - j), 0});
  return rows;
}

const std::vector<symref_row_t>& s_rows() {
  static const std::vector<symref_row_t> rows = s_make_rows();
  return rows;
}

// Only the registers themselves are renamed: a symbol of the same name
// that is not the file-scope register (a local) is left alone.
bool s_is_register(const sym_t* sym, const std::string& name) {
  return sym && sym->name && name == sym->name && opt_register(sym->name) == sym;
}

void s_normalize_operand(inst_operand_t& op) {
  if (op.type == SYMBOL_OP) s_normalize_symref(op.data.symbol.sym, op.data.symbol.offset);
}

void s_normalize_list(ocode_t* oc) {
  for (; oc; oc = oc->next) {
    if (oc->type == OC_BTFBS || oc->type == OC_BTFBC) {
      s_normalize_symref(oc->data.branch.file, oc->data.branch.file_offset);
      continue;
    }
    if (oc->type != OC_INST) continue;
    inst_t* ins = oc->data.inst.ins;
    if (hasOperandOne(ins->opcode, _DURNX)) s_normalize_operand(ins->operand[0]);
    ocode_t* word2 = oc->next;
    const bool two_words = word2 && word2->type == OC_INST && word2->data.inst.ins->opcode == WORD2;
    switch (ins->opcode) {
      case MOVFF:
        if (two_words) s_normalize_operand(word2->data.inst.ins->operand[0]);
        break;
      case LFSR:
        s_normalize_operand(ins->operand[1]);
        if (two_words) s_normalize_operand(word2->data.inst.ins->operand[0]);
        break;
      case GOTO:
      case CALL:
        break;
      default:
        continue;
    }
    if (two_words) oc = word2;
  }
}

}  // namespace

void s_normalize_symref(sym_t*& sym, int32_t& offset) {
  for (const symref_row_t& row : s_rows()) {
    if (row.from_offset != offset || !s_is_register(sym, row.from)) continue;
    sym_t* to = opt_register(row.to.c_str());
    if (!to) return;
    sym = to;
    offset = row.to_offset;
    return;
  }
}

void s_normalize_all_symrefs() {
  if (!master_symbol_list) return;
  for (void* e = list_first(master_symbol_list); e; e = list_next(e)) {
    sym_t* entry = *static_cast<sym_t**>(e);
    if (entry->type != SYM_SECTION || entry->data.scn->type != SECTION_CODE) continue;
    if (entry->data.scn->entry != entry) continue;  // a later selection of the same section
    s_normalize_list(entry->data.scn->ocode_list);
  }
}

sym_t* opt_register(const char* name) {
  sym_t* sym = sym_lookup_sym(name, LOOKUP_ALL);
  return sym && sym->level == 0 ? sym : nullptr;
}
