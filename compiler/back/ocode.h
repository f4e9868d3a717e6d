#pragma once
// One element of an object-code list: an instruction word, a label, a
// function marker, a pseudo-branch whose final form branch resolution picks,
// or a marker where temporaries are saved around a call. Lists are doubly
// linked and handed on as their head (null: the empty list).
#include <cstddef>
#include <cstdint>

#include "compiler/back/inst.h"

struct bitset_t;
struct block_t;
struct ref_t;
struct sym_t;

// Element kinds.
enum {
  OC_NOP = 0,
  OC_LABEL = 1,
  OC_BFUNCT = 2,
  OC_EFUNCT = 3,
  OC_INST = 4,
  OC_BRANCH = 5,  // unconditional
  OC_BZ = 6,
  OC_BNZ = 7,
  OC_BC = 8,
  OC_BNC = 9,
  OC_BOV = 10,
  OC_BNOV = 11,
  OC_BN = 12,
  OC_BNN = 13,
  OC_BTFBS = 14,  // a bit of a file register is set
  OC_BTFBC = 15,  // that bit is clear
  OC_FUNCTION = 16,
  OC_PUSH_TEMPS = 17,
  OC_POP_TEMPS = 18,
};

constexpr int32_t OC_FIRST_PSEUDO_BRANCH = OC_BRANCH;
constexpr int32_t OC_FIRST_CONDITIONAL_BRANCH = OC_BZ;
constexpr int32_t OC_LAST_PSEUDO_BRANCH = OC_BTFBC;

// Targets of a pseudo-branch.
enum { LITERAL_BRANCH = 0, SYMBOL_BRANCH = 1, LABEL_BRANCH = 2, BLOCK_BRANCH = 3 };

// The final form of a pseudo-branch, chosen by branch resolution.
enum {
  NOT_RESOLVED = 0,
  RESOLVED_BRA = 1,
  RESOLVED_CONDITIONAL = 2,
  RESOLVED_INVERTED_OVER_BRA = 3,
  RESOLVED_GOTO = 4,
  RESOLVED_INVERTED_OVER_GOTO = 5,
};

struct ocode_t {
  int32_t type;
  int32_t number;  // position in its list, from ocode_enumerate
  int32_t match_key;  // procedural abstraction's key; 0 until assigned
  int32_t immutable;  // the optimizer neither removes nor moves the element
  union {
    struct {
      inst_t* ins;  // owned, though procedural abstraction shares them
    } inst;
    struct {
      sym_t* sym;  // null for an unnamed label
      uint8_t used_in_relocation;
    } label;
    struct {
      sym_t* sym;
    } funct;
    struct {
      int32_t type;  // LITERAL_BRANCH ...
      int32_t literal;  // words from the branch itself: 1 is the next instruction
      sym_t* sym;
      ocode_t* label;
      sym_t* file;  // the tested register of OC_BTFBS and OC_BTFBC
      int32_t file_offset;
      int32_t access;
      int32_t bit;
      int32_t resolved;  // NOT_RESOLVED ...
      block_t* block;
    } branch;
  } data;
  int32_t line;
  int32_t rule;  // the selector rule that made the element
  const char* file;
  bitset_t* defs;
  bitset_t* kills;
  bitset_t* reaching;
  uint32_t dead_marks;
  ref_t* uses;
  ocode_t* prev;
  ocode_t* next;
};
// Fields are ordered without holes: a unit holds every element until its
// object is written.
static_assert(sizeof(ocode_t) == 144, "elements stay small");

// Zero-filled elements in the compilation's store; out of memory is fatal 101.
ocode_t* ocodeCreate();
// Frees the element only: its instruction record may be shared with the
// copies that procedural abstraction made, and stays in the store.
void ocodeFree(ocode_t* oc);

ocode_t* ocodeNop(int32_t line, const char* file);
ocode_t* ocodeLabel(sym_t* sym, int32_t line, const char* file);
ocode_t* ocodeBFunct(sym_t* sym, int32_t line, const char* file);
ocode_t* ocodeEFunct(sym_t* sym, int32_t line, const char* file);
ocode_t* ocodeFunction(sym_t* sym, int32_t line, const char* file);
ocode_t* ocodeInst(inst_t* ins, int32_t line, const char* file);

ocode_t* ocodeBranchLiteral(int32_t n, int32_t line, const char* file);
ocode_t* ocodeBZLiteral(int32_t n, int32_t line, const char* file);
ocode_t* ocodeBNZLiteral(int32_t n, int32_t line, const char* file);
ocode_t* ocodeBCLiteral(int32_t n, int32_t line, const char* file);
ocode_t* ocodeBNCLiteral(int32_t n, int32_t line, const char* file);
ocode_t* ocodeBVLiteral(int32_t n, int32_t line, const char* file);
ocode_t* ocodeBNVLiteral(int32_t n, int32_t line, const char* file);

ocode_t* ocodeBranchSymbol(sym_t* sym, int32_t line, const char* file);
ocode_t* ocodeBZSymbol(sym_t* sym, int32_t line, const char* file);
ocode_t* ocodeBNZSymbol(sym_t* sym, int32_t line, const char* file);
ocode_t* ocodeBCSymbol(sym_t* sym, int32_t line, const char* file);
ocode_t* ocodeBNCSymbol(sym_t* sym, int32_t line, const char* file);

ocode_t* ocodeBTFBSLiteral(sym_t* file, int32_t off, int32_t access, int32_t bit, int32_t n, int32_t line,
                           const char* fname);
ocode_t* ocodeBTFBCLiteral(sym_t* file, int32_t off, int32_t access, int32_t bit, int32_t n, int32_t line,
                           const char* fname);
ocode_t* ocodeBTFBSSymbol(sym_t* file, int32_t off, int32_t access, int32_t bit, sym_t* sym, int32_t line,
                          const char* fname);
ocode_t* ocodeBTFBCSymbol(sym_t* file, int32_t off, int32_t access, int32_t bit, sym_t* sym, int32_t line,
                          const char* fname);

ocode_t* ocodeBranchBlock(block_t* block, int32_t line, const char* file);
ocode_t* ocodeBLabel(int32_t kind, ocode_t* label, int32_t line, const char* file);

ocode_t* ocodePushTemps(int32_t line, const char* file);
ocode_t* ocodePopTemps(int32_t line, const char* file);

// One listing line on standard output; 1 for an instruction or a
// pseudo-branch, 0 otherwise.
int printOcode(const ocode_t* oc, bool newline);

// Numbers the list from the given element on: 0, 1, 2 ...; returns how many
// elements it numbered.
int32_t ocode_enumerate(ocode_t* ocode);

// What each opcode is to the optimizer's walks, looked up by opcode: every
// pass asks it of every element.
namespace opcode_classes {

enum : uint8_t {
  UNCONDITIONAL = 1 << 0,
  CONDITIONAL = 1 << 1,
  SKIP = 1 << 2,
  RETURNS = 1 << 3,
  RESETS = 1 << 4,
};

struct table_t {
  uint8_t of[kLastInstType + 1] = {};

  template <size_t N>
  constexpr void mark(const InstType (&opcodes)[N], uint8_t bit) {
    for (InstType op : opcodes) of[op] |= bit;
  }

  constexpr table_t() {
    const InstType unconditional[] = {BRA, GOTO};
    const InstType conditional[] = {BC, BN, BNC, BNN, BNOV, BNZ, BOV, BZ};
    const InstType skips[] = {TSTFSZ, CPFSLT, CPFSGT, CPFSEQ, BTFSC, BTFSS, DECFSZ, DCFSNZ, INFSNZ, INCFSZ};
    const InstType returns[] = {RETURN, RETFIE, RETLW};
    mark(unconditional, UNCONDITIONAL);
    mark(conditional, CONDITIONAL);
    mark(skips, SKIP);
    mark(returns, RETURNS);
    of[RESET] |= RESETS;
  }
};

inline constexpr table_t kTable;

// The classes of an instruction element; 0 for any other element.
inline uint8_t of(const ocode_t* oc) {
  if (!oc || oc->type != OC_INST) return 0;
  const InstType opcode = oc->data.inst.ins->opcode;
  return opcode <= kLastInstType ? kTable.of[opcode] : 0;
}

}  // namespace opcode_classes

bool is_unconditional_branch(const ocode_t* oc);
bool is_conditional_branch(const ocode_t* oc);
bool is_skip_conditional(const ocode_t* oc);
// A pseudo-branch, or an instruction that branches, skips or resets.
inline bool is_branch(const ocode_t* oc) {
  if (oc && oc->type >= OC_FIRST_PSEUDO_BRANCH && oc->type <= OC_LAST_PSEUDO_BRANCH) return true;
  using namespace opcode_classes;
  return of(oc) & (UNCONDITIONAL | CONDITIONAL | SKIP | RESETS);
}
// An instruction that returns, or RESET.
inline bool is_return(const ocode_t* oc) {
  using namespace opcode_classes;
  return of(oc) & (RETURNS | RESETS);
}
bool is_call(const ocode_t* oc);
bool is_rcall(const ocode_t* oc);
