#pragma once
// What the local passes over one block (copy propagation, redundant
// stores) share: bytes as operands name them, and the register bytes an
// instruction changes besides its operands.
#include <cstdint>

#include "compiler/back/gendurn.h"
#include "compiler/back/inst.h"
#include "compiler/back/optdurn-passes.h"

// One byte: symbol and offset, in the normalized register form.
struct opt_byte_t {
  sym_t* sym;
  int32_t offset;
  bool operator==(const opt_byte_t& o) const { return sym == o.sym && offset == o.offset; }
};

// The register symbol of an access kind (IND_INDF ..) through FSRn.
sym_t* opt_indirect_symbol(int32_t kind, int32_t n);

// The FSR that reading the operand steps (POSTINCn, POSTDECn, PREINCn), or -1.
int32_t opt_stepped_fsr(const inst_operand_t& op);

// FSRnL+0, FSRnL+1 and FSRnH+0.
template <typename Each>
void opt_for_each_fsr_byte(int32_t n, Each each) {
  sym_t* const high[] = {FSR0Hsym, FSR1Hsym, FSR2Hsym};
  each(opt_fsr_low(n), 0);
  each(opt_fsr_low(n), 1);
  each(high[n], 0);
}

// Every name of a byte of TBLPTR.
template <typename Each>
void opt_for_each_tblptr_byte(Each each) {
  each(TBLPTRLsym, 0);
  each(TBLPTRHsym, 0);
  each(TBLPTRUsym, 0);
  each(TBLPTRLsym, 1);
  each(TBLPTRLsym, 2);
  each(TBLPTRHsym, 1);
}

// The top of the return stack and its pointer.
template <typename Each>
void opt_for_each_stack_byte(Each each) {
  for (int32_t i = 0; i < 3; ++i) each(TOSsym, i);
  each(STKPTRsym, 0);
}

// A local pass's per-block list seen as a tracker: Kill forgets what the
// list knows of one byte (the pass's own rule); a read that steps an FSR
// forgets the pointer's bytes; a write through INDF0 and its kin may reach
// any byte and forgets everything, one through FSR1 or FSR2 only what its
// step changes.
template <typename List, void (*Kill)(List&, sym_t*, int32_t)>
struct opt_list_tracker_t {
  List& list;
  void kill(sym_t* sym, int32_t offset) { Kill(list, sym, offset); }
  void clear() { list.clear(); }
  void read_through(const inst_operand_t& op) {
    const int32_t fsr = opt_stepped_fsr(op);
    if (fsr >= 0) opt_for_each_fsr_byte(fsr, [&](sym_t* sym, int32_t off) { Kill(list, sym, off); });
  }
  void write_through(const inst_operand_t& op) {
    if (op.type != SYMBOL_OP) return;
    const indirect_t ind = opt_indirect_register(op.data.symbol.sym);
    if (ind.kind == IND_NONE) return;
    if (ind.fsr == 0) {
      list.clear();
      return;
    }
    read_through(op);
  }
};

// What the local passes do alike: the effects of the instructions that
// neither load nor copy a byte. The tracker kills bytes (kill), forgets
// everything (clear) and follows accesses through the pointer registers
// (read_through, write_through).
enum { LOCAL_OWN = 0, LOCAL_DONE = 1, LOCAL_DONE_SKIP_WORD2 = 2 };

template <typename Tracker>
int opt_local_effects(Tracker& t, const inst_t* ins) {
  const inst_operand_t& f = ins->operand[0];
  auto kill_operand = [&] {
    if (f.type == SYMBOL_OP) t.kill(f.data.symbol.sym, f.data.symbol.offset);
  };
  switch (ins->opcode) {
    case BCF:
    case BSF:
    case BTG:
      t.read_through(f);
      t.write_through(f);
      kill_operand();
      return LOCAL_DONE;
    case NEGF:
      t.read_through(f);
      t.write_through(f);
      kill_operand();
      t.kill(STATUSsym, 0);
      return LOCAL_DONE;
    case ADDLW:
    case ANDLW:
    case DAW:
    case IORLW:
    case SUBLW:
    case XORLW:
      t.kill(STATUSsym, 0);
      t.kill(WREGsym, 0);
      return LOCAL_DONE;
    case MULLW:
    case MULWF:
      t.kill(PRODLsym, 0);
      t.kill(PRODLsym, 1);
      return LOCAL_DONE;
    case TBLRDPOSTINC:
    case TBLRDPOSTDEC:
    case TBLRDPREINC:
      opt_for_each_tblptr_byte([&](sym_t* sym, int32_t off) { t.kill(sym, off); });
      t.kill(TABLATsym, 0);
      return LOCAL_DONE;
    case TBLRD:
      t.kill(TABLATsym, 0);
      return LOCAL_DONE;
    case TBLWTPOSTINC:
    case TBLWTPOSTDEC:
    case TBLWTPREINC:
      opt_for_each_tblptr_byte([&](sym_t* sym, int32_t off) { t.kill(sym, off); });
      return LOCAL_DONE;
    case PUSH:
    case POP:
      opt_for_each_stack_byte([&](sym_t* sym, int32_t off) { t.kill(sym, off); });
      return LOCAL_DONE;
    case CALL:
      t.clear();
      return LOCAL_DONE_SKIP_WORD2;
    case RCALL:
      t.clear();
      return LOCAL_DONE;
    case GOTO:
      return LOCAL_DONE_SKIP_WORD2;
    case BC:
    case BN:
    case BNC:
    case BNN:
    case BNOV:
    case BNZ:
    case BOV:
    case BZ:
    case BRA:
    case BTFSC:
    case BTFSS:
    case CLRWDT:
    case CPFSEQ:
    case CPFSGT:
    case CPFSLT:
    case NOP:
    case RESET:
    case RETFIE:
    case RETLW:
    case RETURN:
    case SLEEP:
    case TBLWT:
    case TSTFSZ:
      return LOCAL_DONE;
    default:
      return LOCAL_OWN;
  }
}
