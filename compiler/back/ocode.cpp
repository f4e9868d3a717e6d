/*
 * Builds the elements of object-code lists, keeps the symbol-to-element back-pointers of labels
 * and function begins in step as elements are made and freed, numbers a list, and answers the
 * optimizer's branch and call questions. Branch builders first make the element, then fill in the
 * tested register for bit-test kinds, then set a literal or symbol target.
 */
#include "compiler/back/ocode.h"

#include "compiler/front/symtbl.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

// The element comes back zero-filled, so fields not set here start at 0: resolved is NOT_RESOLVED,
// match_key is unassigned, and prev and next are null.
ocode_t* s_make(int32_t type, int32_t line, const char* file) {
  ocode_t* oc = ocodeCreate();
  oc->type = type;
  oc->line = line;
  oc->file = file;
  return oc;
}

// Returns the same element, so builders can chain the kind, the tested register and the target in
// one expression.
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

// Fills in only the tested register. The caller then sets the target with s_to_literal or
// s_to_symbol.
ocode_t* s_bit_branch(int32_t kind, sym_t* file, int32_t off, int32_t access, int32_t bit, int32_t line,
                      const char* fname) {
  ocode_t* oc = s_make(kind, line, fname);
  oc->data.branch.file = file;
  oc->data.branch.file_offset = off;
  oc->data.branch.access = access;
  oc->data.branch.bit = bit;
  return oc;
}

// Only instruction elements are checked. Labels, markers and null give false.
bool s_is_opcode(const ocode_t* oc, InstType opcode) {
  return oc && oc->type == OC_INST && oc->data.inst.ins->opcode == opcode;
}

// With first = OC_BZ the range is 6 to 15, which leaves out the unconditional OC_BRANCH (5).
bool s_is_pseudo_branch(const ocode_t* oc, int32_t first) {
  return oc && oc->type >= first && oc->type <= OC_LAST_PSEUDO_BRANCH;
}

}  // namespace

ocode_t* ocodeCreate() { return unit_new<ocode_t>(); }

// A symbol's back-pointer is cleared only while it still names this element, so a symbol that was
// pointed at a newer label keeps it. The instruction record is left in the store.
void ocodeFree(ocode_t* oc) {
  if (!oc) return;
  // Symbols point back at their label and function-begin elements.
  if (oc->type == OC_LABEL && oc->data.label.sym && oc->data.label.sym->data.label_element == oc)
    oc->data.label.sym->data.label_element = nullptr;
  if (oc->type == OC_BFUNCT && oc->data.funct.sym && oc->data.funct.sym->bfunct == oc)
    oc->data.funct.sym->bfunct = nullptr;
  unit_release(oc);
}

// A zero-filled element is OC_NOP. The line and file are dropped and stay 0 and null.
ocode_t* ocodeNop(int32_t, const char*) { return ocodeCreate(); }

// A null symbol makes an unnamed label. A later label for the same symbol takes over the
// back-pointer.
ocode_t* ocodeLabel(sym_t* sym, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_LABEL, line, file);
  oc->data.label.sym = sym;
  if (sym) sym->data.label_element = oc;
  return oc;
}

// sym must not be null, since its back-pointer is written. The element is marked immutable so the
// optimizer keeps it in place.
ocode_t* ocodeBFunct(sym_t* sym, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_BFUNCT, line, file);
  oc->data.funct.sym = sym;
  oc->immutable = 1;
  sym->bfunct = oc;
  return oc;
}

// Immutable like the function begin, but no back-pointer is set.
ocode_t* ocodeEFunct(sym_t* sym, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_EFUNCT, line, file);
  oc->data.funct.sym = sym;
  oc->immutable = 1;
  return oc;
}

// Neither immutable nor linked back from the symbol.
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

// n counts words from the branch itself; the final instruction is chosen later by branch
// resolution.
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
// The overflow forms are named BV and BNV here but build OC_BOV and OC_BNOV.
ocode_t* ocodeBVLiteral(int32_t n, int32_t line, const char* file) { return s_literal_branch(OC_BOV, n, line, file); }
ocode_t* ocodeBNVLiteral(int32_t n, int32_t line, const char* file) {
  return s_literal_branch(OC_BNOV, n, line, file);
}

// Only these five kinds have symbol-target builders.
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

// The register, offset, access and bit are stored before the literal target.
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

// Always unconditional; the target is the block, not a label.
ocode_t* ocodeBranchBlock(block_t* block, int32_t line, const char* file) {
  ocode_t* oc = s_make(OC_BRANCH, line, file);
  oc->data.branch.type = BLOCK_BRANCH;
  oc->data.branch.block = block;
  return oc;
}

// The caller picks any branch kind, and the target is a label element.
ocode_t* ocodeBLabel(int32_t kind, ocode_t* label, int32_t line, const char* file) {
  ocode_t* oc = s_make(kind, line, file);
  oc->data.branch.type = LABEL_BRANCH;
  oc->data.branch.label = label;
  return oc;
}

// These markers carry no data; tmp_save_and_restore replaces each one before any listing is made.
ocode_t* ocodePushTemps(int32_t line, const char* file) { return s_make(OC_PUSH_TEMPS, line, file); }
ocode_t* ocodePopTemps(int32_t line, const char* file) { return s_make(OC_POP_TEMPS, line, file); }

// Both links of each element are asserted while numbering. For elements a, b, c the numbers are 0,
// 1, 2 and the result is 3; a null start gives 0.
int32_t ocode_enumerate(ocode_t* ocode) {
  int32_t number = 0;
  for (; ocode; ocode = ocode->next, ++number) {
    if (ocode->prev) TC_ASSERT(ocode->prev->next == ocode);
    if (ocode->next) TC_ASSERT(ocode->next->prev == ocode);
    ocode->number = number;
  }
  return number;
}

// Either the unconditional pseudo-branch or a BRA or GOTO instruction.
bool is_unconditional_branch(const ocode_t* oc) {
  return (oc && oc->type == OC_BRANCH) || (opcode_classes::of(oc) & opcode_classes::UNCONDITIONAL);
}

// Conditional pseudo-branches OC_BZ to OC_BTFBC, or conditional branch instructions; skip
// instructions are counted only by is_skip_conditional.
bool is_conditional_branch(const ocode_t* oc) {
  return s_is_pseudo_branch(oc, OC_FIRST_CONDITIONAL_BRANCH) || (opcode_classes::of(oc) & opcode_classes::CONDITIONAL);
}

bool is_skip_conditional(const ocode_t* oc) { return opcode_classes::of(oc) & opcode_classes::SKIP; }

// RCALL is a separate opcode and is asked for by is_rcall.
bool is_call(const ocode_t* oc) { return s_is_opcode(oc, CALL); }

bool is_rcall(const ocode_t* oc) { return s_is_opcode(oc, RCALL); }
