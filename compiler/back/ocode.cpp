#include "compiler/back/ocode.h"

#include <cstddef>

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

bool s_is_opcode(const ocode_t* oc, InstType opcode) {
  return oc && oc->type == OC_INST && oc->data.inst.ins->opcode == opcode;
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

int32_t ocode_enumerate(ocode_t* ocode) {
  int32_t number = 0;
  for (; ocode; ocode = ocode->next, ++number) {
    if (ocode->prev) TC_ASSERT(ocode->prev->next == ocode);
    if (ocode->next) TC_ASSERT(ocode->next->prev == ocode);
    ocode->number = number;
  }
  return number;
}

namespace {

// What each opcode is to the optimizer's walks, looked up by opcode: every
// pass asks this of every element.
enum : uint8_t {
  CLASS_UNCONDITIONAL = 1 << 0,
  CLASS_CONDITIONAL = 1 << 1,
  CLASS_SKIP = 1 << 2,
  CLASS_RETURN = 1 << 3,
  CLASS_RESET = 1 << 4,
};

constexpr InstType kUnconditionalBranches[] = {BRA, GOTO};
constexpr InstType kConditionalBranches[] = {BC, BN, BNC, BNN, BNOV, BNZ, BOV, BZ};
constexpr InstType kSkips[] = {TSTFSZ, CPFSLT, CPFSGT, CPFSEQ, BTFSC, BTFSS, DECFSZ, DCFSNZ, INFSNZ, INCFSZ};
constexpr InstType kReturns[] = {RETURN, RETFIE, RETLW};

struct opcode_classes_t {
  uint8_t of[kLastInstType + 1] = {};

  template <size_t N>
  constexpr void mark(const InstType (&opcodes)[N], uint8_t bit) {
    for (InstType op : opcodes) of[op] |= bit;
  }

  constexpr opcode_classes_t() {
    mark(kUnconditionalBranches, CLASS_UNCONDITIONAL);
    mark(kConditionalBranches, CLASS_CONDITIONAL);
    mark(kSkips, CLASS_SKIP);
    mark(kReturns, CLASS_RETURN);
    of[RESET] |= CLASS_RESET;
  }
};

constexpr opcode_classes_t kOpcodeClasses;

// The classes of an instruction element; 0 for any other element.
uint8_t s_classes(const ocode_t* oc) {
  if (!oc || oc->type != OC_INST) return 0;
  const InstType opcode = oc->data.inst.ins->opcode;
  return opcode <= kLastInstType ? kOpcodeClasses.of[opcode] : 0;
}

}  // namespace

bool is_unconditional_branch(const ocode_t* oc) {
  return (oc && oc->type == OC_BRANCH) || (s_classes(oc) & CLASS_UNCONDITIONAL);
}

bool is_conditional_branch(const ocode_t* oc) {
  return s_is_pseudo_branch(oc, OC_FIRST_CONDITIONAL_BRANCH) || (s_classes(oc) & CLASS_CONDITIONAL);
}

bool is_skip_conditional(const ocode_t* oc) { return s_classes(oc) & CLASS_SKIP; }

bool is_branch(const ocode_t* oc) {
  return s_is_pseudo_branch(oc, OC_FIRST_PSEUDO_BRANCH) ||
         (s_classes(oc) & (CLASS_UNCONDITIONAL | CLASS_CONDITIONAL | CLASS_SKIP | CLASS_RESET));
}

bool is_return(const ocode_t* oc) { return s_classes(oc) & (CLASS_RETURN | CLASS_RESET); }

bool is_call(const ocode_t* oc) { return s_is_opcode(oc, CALL); }

bool is_rcall(const ocode_t* oc) { return s_is_opcode(oc, RCALL); }
