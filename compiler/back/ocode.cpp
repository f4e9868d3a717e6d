#include "compiler/back/ocode.h"

#include <algorithm>
#include <initializer_list>

#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

ocode_t* s_make(int32_t type, int32_t line, const char* file) {
  ocode_t* oc = ocodeCreate();
  oc->type = type;
  oc->line = line;
  oc->file = file;
  return oc;
}

ocode_t* s_to_literal(ocode_t* oc, int32_t n) {
  oc->data.branch.type = LITERAL_BRANCH;
  oc->data.branch.literal = n;
  return oc;
}

ocode_t* s_to_symbol(ocode_t* oc, sym_t* sym) {
  oc->data.branch.type = SYMBOL_BRANCH;
  oc->data.branch.sym = sym;
  return oc;
}

ocode_t* s_literal_branch(int32_t kind, int32_t n, int32_t line, const char* file) {
  return s_to_literal(s_make(kind, line, file), n);
}

ocode_t* s_symbol_branch(int32_t kind, sym_t* sym, int32_t line, const char* file) {
  return s_to_symbol(s_make(kind, line, file), sym);
}

ocode_t* s_bit_branch(int32_t kind, sym_t* file, int32_t off, int32_t access, int32_t bit, int32_t line,
                      const char* fname) {
  ocode_t* oc = s_make(kind, line, fname);
  oc->data.branch.file = file;
  oc->data.branch.file_offset = off;
  oc->data.branch.access = access;
  oc->data.branch.bit = bit;
  return oc;
}

bool s_is_instruction(const ocode_t* oc, std::initializer_list<InstType> opcodes) {
  if (!oc || oc->type != OC_INST) return false;
  return std::find(opcodes.begin(), opcodes.end(), oc->data.inst.ins->opcode) != opcodes.end();
}

bool s_is_pseudo_branch(const ocode_t* oc, int32_t first) {
  return oc && oc->type >= first && oc->type <= OC_LAST_PSEUDO_BRANCH;
}

}  // namespace

ocode_t* ocodeCreate() { return unit_new<ocode_t>(); }

void ocodeFree(ocode_t* oc) {
  if (!oc) return;
  // Symbols point back at their label and function-begin elements.
  if (oc->type == OC_LABEL && oc->data.label.sym && oc->data.label.sym->data.label_element == oc)
    oc->data.label.sym->data.label_element = nullptr;
  if (oc->type == OC_BFUNCT && oc->data.funct.sym && oc->data.funct.sym->bfunct == oc)
    oc->data.funct.sym->bfunct = nullptr;
  unit_release(oc);
}

ocode_t* ocodeNop(int32_t, const char*) { return ocodeCreate(); }

ocode_t* ocodeLabel(sym_t* sym, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_LABEL, line, file);
  oc->data.label.sym = sym;
  if (sym) sym->data.label_element = oc;
  return oc;
}

ocode_t* ocodeBFunct(sym_t* sym, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_BFUNCT, line, file);
  oc->data.funct.sym = sym;
  oc->immutable = 1;
  sym->bfunct = oc;
  return oc;
}

ocode_t* ocodeEFunct(sym_t* sym, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_EFUNCT, line, file);
  oc->data.funct.sym = sym;
  oc->immutable = 1;
  return oc;
}

ocode_t* ocodeFunction(sym_t* sym, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_FUNCTION, line, file);
  oc->data.funct.sym = sym;
  return oc;
}

ocode_t* ocodeInst(inst_t* ins, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_INST, line, file);
  oc->data.inst.ins = ins;
  return oc;
}

ocode_t* ocodeBranchLiteral(int32_t n, int32_t line, const char* file) {
  return s_literal_branch(OC_BRANCH, n, line, file);
}
ocode_t* ocodeBZLiteral(int32_t n, int32_t line, const char* file) { return s_literal_branch(OC_BZ, n, line, file); }
ocode_t* ocodeBNZLiteral(int32_t n, int32_t line, const char* file) {
  return s_literal_branch(OC_BNZ, n, line, file);
}
ocode_t* ocodeBCLiteral(int32_t n, int32_t line, const char* file) { return s_literal_branch(OC_BC, n, line, file); }
ocode_t* ocodeBNCLiteral(int32_t n, int32_t line, const char* file) {
  return s_literal_branch(OC_BNC, n, line, file);
}
ocode_t* ocodeBVLiteral(int32_t n, int32_t line, const char* file) { return s_literal_branch(OC_BOV, n, line, file); }
ocode_t* ocodeBNVLiteral(int32_t n, int32_t line, const char* file) {
  return s_literal_branch(OC_BNOV, n, line, file);
}

ocode_t* ocodeBranchSymbol(sym_t* sym, int32_t line, const char* file) {
  return s_symbol_branch(OC_BRANCH, sym, line, file);
}
ocode_t* ocodeBZSymbol(sym_t* sym, int32_t line, const char* file) { return s_symbol_branch(OC_BZ, sym, line, file); }
ocode_t* ocodeBNZSymbol(sym_t* sym, int32_t line, const char* file) {
  return s_symbol_branch(OC_BNZ, sym, line, file);
}
ocode_t* ocodeBCSymbol(sym_t* sym, int32_t line, const char* file) { return s_symbol_branch(OC_BC, sym, line, file); }
ocode_t* ocodeBNCSymbol(sym_t* sym, int32_t line, const char* file) {
  return s_symbol_branch(OC_BNC, sym, line, file);
}

ocode_t* ocodeBTFBSLiteral(sym_t* file, int32_t off, int32_t access, int32_t bit, int32_t n, int32_t line,
                           const char* fname) {
  return s_to_literal(s_bit_branch(OC_BTFBS, file, off, access, bit, line, fname), n);
}
ocode_t* ocodeBTFBCLiteral(sym_t* file, int32_t off, int32_t access, int32_t bit, int32_t n, int32_t line,
                           const char* fname) {
  return s_to_literal(s_bit_branch(OC_BTFBC, file, off, access, bit, line, fname), n);
}
ocode_t* ocodeBTFBSSymbol(sym_t* file, int32_t off, int32_t access, int32_t bit, sym_t* sym, int32_t line,
                          const char* fname) {
  return s_to_symbol(s_bit_branch(OC_BTFBS, file, off, access, bit, line, fname), sym);
}
ocode_t* ocodeBTFBCSymbol(sym_t* file, int32_t off, int32_t access, int32_t bit, sym_t* sym, int32_t line,
                          const char* fname) {
  return s_to_symbol(s_bit_branch(OC_BTFBC, file, off, access, bit, line, fname), sym);
}

ocode_t* ocodeBranchBlock(block_t* block, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_BRANCH, line, file);
  oc->data.branch.type = BLOCK_BRANCH;
  oc->data.branch.block = block;
  return oc;
}

ocode_t* ocodeBLabel(int32_t kind, ocode_t* label, int32_t line, const char* file) {
  ocode_t* oc = s_make(kind, line, file);
  oc->data.branch.type = LABEL_BRANCH;
  oc->data.branch.label = label;
  return oc;
}

ocode_t* ocodePushTemps(int32_t line, const char* file) { return s_make(OC_PUSH_TEMPS, line, file); }
ocode_t* ocodePopTemps(int32_t line, const char* file) { return s_make(OC_POP_TEMPS, line, file); }

void ocode_enumerate(ocode_t* ocode) {
  for (int32_t number = 0; ocode; ocode = ocode->next, ++number) {
    if (ocode->prev) TC_ASSERT(ocode->prev->next == ocode);
    if (ocode->next) TC_ASSERT(ocode->next->prev == ocode);
    ocode->number = number;
  }
}

namespace {

constexpr InstType kUnconditionalBranches[] = {BRA, GOTO};
constexpr InstType kConditionalBranches[] = {BC, BN, BNC, BNN, BNOV, BNZ, BOV, BZ};
constexpr InstType kSkips[] = {TSTFSZ, CPFSLT, CPFSGT, CPFSEQ, BTFSC, BTFSS, DECFSZ, DCFSNZ, INFSNZ, INCFSZ};

template <size_t N>
bool s_among(InstType opcode, const InstType (&opcodes)[N]) {
  return std::find(opcodes, opcodes + N, opcode) != opcodes + N;
}

bool s_is_inst(const ocode_t* oc) { return oc && oc->type == OC_INST; }

}  // namespace

bool is_unconditional_branch(const ocode_t* oc) {
  return (oc && oc->type == OC_BRANCH) || (s_is_inst(oc) && s_among(oc->data.inst.ins->opcode, kUnconditionalBranches));
}

bool is_conditional_branch(const ocode_t* oc) {
  return s_is_pseudo_branch(oc, OC_FIRST_CONDITIONAL_BRANCH) ||
         (s_is_inst(oc) && s_among(oc->data.inst.ins->opcode, kConditionalBranches));
}

bool is_skip_conditional(const ocode_t* oc) { return s_is_inst(oc) && s_among(oc->data.inst.ins->opcode, kSkips); }

// Every pass asks this of every element: the opcode is read once.
bool is_branch(const ocode_t* oc) {
  if (s_is_pseudo_branch(oc, OC_FIRST_PSEUDO_BRANCH)) return true;
  if (!s_is_inst(oc)) return false;
  const InstType opcode = oc->data.inst.ins->opcode;
  return s_among(opcode, kUnconditionalBranches) || s_among(opcode, kConditionalBranches) || s_among(opcode, kSkips) ||
         opcode == RESET;
}

bool is_return(const ocode_t* oc) { return s_is_instruction(oc, {RETURN, RETFIE, RETLW, RESET}); }

bool is_call(const ocode_t* oc) { return s_is_instruction(oc, {CALL}); }

bool is_rcall(const ocode_t* oc) { return s_is_instruction(oc, {RCALL}); }
