// Function frames, and the entry and exit of interrupt functions.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/operand.h"
#include "compiler/back/fsr1step.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trnrecords.h"
#include "platform/assert.h"

namespace {

// Data addresses of FSR0 and its indirect registers, as inline assembly
// may name them by number.
constexpr int32_t kFsr0LAddress = 0xFE9, kFsr0HAddress = 0xFEA;
constexpr int32_t kPreInc0Address = 0xFEC, kPostInc0Address = 0xFEE;

// A frame's size fits one MOVLW.
constexpr uint32_t kByteMax = 0xFF;
// Single steps of FSR1 are shorter than an add up to these sizes.
constexpr uint32_t kMultiBankStepsMax = 5, kSingleBankStepsMax = 1;
// Dropping locals by copying FSR2 to FSR1 from these sizes on.
constexpr uint32_t kMultiBankCopyMin = 4, kSingleBankCopyMin = 2;

bool s_multi_bank() { return stack_multi_bank_flag != 0; }

// The high byte of a pointer register, named as its low byte plus one.
constexpr int32_t HIGH = 1;

void s_frame_allocation(OcodeSeq& e, uint32_t n, bool needs_frame) {
  const bool multi = s_multi_bank();
  if (needs_frame) {
    e.movff(FSR2Lsym, 0, POSTINC1sym, 0);
    if (multi) e.movff(FSR2Lsym, HIGH, POSTINC1sym, 0);
    e.movff(FSR1Lsym, 0, FSR2Lsym, 0);
    if (multi) e.movff(FSR1Lsym, HIGH, FSR2Lsym, HIGH);
  }
  if (n == 0) return;
  // The translator refuses larger frames (1300).
  TC_ASSERT(n <= kByteMax);
  const uint32_t steps_max = multi ? kMultiBankStepsMax : kSingleBankStepsMax;
  if (n <= steps_max) {
    for (uint32_t i = 0; i < n; ++i) e.wf(MOVF, POSTINC1sym, 0, DEST_F);
  } else if (!multi) {
    e.MOVLW(static_cast<int32_t>(n));
    e.wf(ADDWF, FSR1Lsym, 0, DEST_F);
  } else {
    fsr1_add_carrying(e, static_cast<int32_t>(n));
  }
}

void s_frame_release(OcodeSeq& e, uint32_t n, bool needs_frame) {
  const bool multi = s_multi_bank();
  if (n >= (multi ? kMultiBankCopyMin : kSingleBankCopyMin)) {
    e.movff(FSR2Lsym, 0, FSR1Lsym, 0);
    if (multi) e.movff(FSR2Lsym, HIGH, FSR1Lsym, HIGH);
  } else {
    for (uint32_t i = 0; i < n; ++i) e.wf(MOVF, POSTDEC1sym, 0, DEST_F);
  }
  if (needs_frame) {
    e.wf(MOVF, POSTDEC1sym, 0, DEST_F);
    if (multi) e.movff(POSTDEC1sym, 0, FSR2Lsym, HIGH);
    e.movff(INDF1sym, 0, FSR2Lsym, 0);
  }
}

// Copies a whole section byte by byte through FSR0, which the caller has
// pointed at its first (saving) or last (restoring) byte. The loop runs
// until FSR0 - start equals the size (saving) or -1 (restoring), compared
// in 16 bits, so sections of any size are copied whole; only W and the
// flags change. The branches count words from themselves.
void s_section_loop(OcodeSeq& e, sym_t* scn, bool saving) {
  e.LADDRL(scn, 0);
  e.wf(SUBWF, FSR0Lsym, 0, DEST_W);
  e.inst(saving ? idurn_XORLWSCNSIZEL(scn, 0) : idurn_opLW(XORLW, 0xFF));
  e.add(objBNZLiteral(5, e.line(), e.file()));
  e.LADDRH(scn, 0);
  e.wf(SUBWFB, FSR0Lsym, HIGH, DEST_W);
  e.inst(saving ? idurn_XORLWSCNSIZEH(scn, 0) : idurn_opLW(XORLW, 0xFF));
  e.add(objBZLiteral(4, e.line(), e.file()));
  if (saving)
    e.movff(POSTINC0sym, 0, PREINC1sym, 0);
  else
    e.movff(POSTDEC1sym, 0, POSTDEC0sym, 0);
  e.add(objBranchLiteral(-10, e.line(), e.file()));
}

void s_save(OcodeSeq& e, const isr_save_t* item) {
  if (item->kind == ISR_SAVE_SYMBOL) {
    for (uint32_t i = 0; i < item->size; ++i) e.movff(item->sym, static_cast<int32_t>(i), PREINC1sym, 0);
    return;
  }
  TC_ASSERT(item->kind == ISR_SAVE_SECTION);
  e.add(odurnLoadFSR(0, item->sym, 0, e.line(), e.file()));
  s_section_loop(e, item->sym, true);
}

void s_restore(OcodeSeq& e, const isr_save_t* item) {
  if (item->kind == ISR_SAVE_SYMBOL) {
    for (uint32_t i = item->size; i-- > 0;) e.movff(POSTDEC1sym, 0, item->sym, static_cast<int32_t>(i));
    return;
  }
  TC_ASSERT(item->kind == ISR_SAVE_SECTION);
  e.add(odurnLoadScnEndFSR(item->sym, 0, 0, e.line(), e.file()));
  s_section_loop(e, item->sym, false);
}

ocode_t* s_ordinary(ocode_t* body, uint32_t n, bool needs_frame, int32_t bline, const char* bfile,
                    int32_t eline, const char* efile) {
  OcodeSeq prologue(bline, bfile);
  s_frame_allocation(prologue, n, needs_frame);
  prologue.add(body);
  OcodeSeq epilogue(eline, efile);
  s_frame_release(epilogue, n, needs_frame);
  epilogue.RETURN(0);
  prologue.add(epilogue.head());
  return prologue.head();
}

ocode_t* s_interrupt(ocode_t* body, uint32_t n, bool needs_frame, const isr_info_t* isr, int32_t bline,
                     const char* bfile, int32_t eline, const char* efile) {
  const bool high = isr->high_priority != 0;
  const bool single = !s_multi_bank();
  bool saves_fsr0 = s_does_change_FSR0(body);
  const isr_save_t* last = nullptr;
  for (const isr_save_t* item = isr->save_list; item; item = item->next) {
    if (item->kind == ISR_SAVE_SECTION) saves_fsr0 = true;
    last = item;
  }

  // Pushes by PREINC1 step over the scratch byte at the stack top.
  OcodeSeq in(bline, bfile);
  if (!high) {
    in.movff(STATUSsym, 0, PREINC1sym, 0);
    in.movff(BSRsym, 0, PREINC1sym, 0);
    in.MOVWF(PREINC1sym, 0, ACCESS);
  }
  if (single) {
    in.movff(FSR2Lsym, HIGH, PREINC1sym, 0);
    in.movff(FSR1Lsym, HIGH, FSR2Lsym, HIGH);
  }
  if (saves_fsr0) {
    in.movff(FSR0Lsym, 0, PREINC1sym, 0);
    in.movff(FSR0Lsym, HIGH, PREINC1sym, 0);
  }
  for (const isr_save_t* item = isr->save_list; item; item = item->next) s_save(in, item);
  in.wf(MOVF, POSTINC1sym, 0, DEST_F);
  s_frame_allocation(in, n, needs_frame);
  in.add(body);

  OcodeSeq out(eline, efile);
  s_frame_release(out, n, needs_frame);
  out.wf(MOVF, POSTDEC1sym, 0, DEST_F);
  for (const isr_save_t* item = last; item; item = item->prev) s_restore(out, item);
  if (saves_fsr0) {
    out.movff(POSTDEC1sym, 0, FSR0Lsym, HIGH);
    out.movff(POSTDEC1sym, 0, FSR0Lsym, 0);
  }
  if (single) out.movff(POSTDEC1sym, 0, FSR2Lsym, HIGH);
  if (!high) {
    out.wf(MOVF, POSTDEC1sym, 0, DEST_W);
    out.movff(POSTDEC1sym, 0, BSRsym, 0);
    out.movff(POSTDEC1sym, 0, STATUSsym, 0);
  }
  out.RETFIE(high ? 1 : 0);
  in.add(out.head());
  return in.head();
}

// Instructions that write their file operand when d is 1.
const InstType kFileWithDestination[] = {ADDWF, ADDWFC, ANDWF,  COMF,  DCFSNZ, DECF,  DECFSZ,
                                         INCF,  INCFSZ, INFSNZ, IORWF, MOVF,   RLCF,  RLNCF,
                                         RRCF,  RRNCF,  SUBFWB, SUBWF, SUBWFB, SWAPF, XORWF};
// Instructions that always write their file operand.
const InstType kFileWriters[] = {BCF, BSF, BTG, CLRF, MOVWF, NEGF, SETF};

template <size_t N>
bool s_is_one_of(InstType op, const InstType (&set)[N]) {
  for (InstType x : set)
    if (x == op) return true;
  return false;
}

bool s_names_fsr0(const inst_operand_t& op) {
  if (op.type != SYMBOL_OP) return false;
  return namesPointerRegister(op.data.symbol.sym, op.data.symbol.offset, Operand::Where::Fsr0);
}

bool s_names_pointer0(const inst_operand_t& op) {
  if (op.type != SYMBOL_OP) return false;
  sym_t* sym = op.data.symbol.sym;
  int32_t off = op.data.symbol.offset;
  normalize_symref(sym, off);
  return off == 0 && (sym == POSTINC0sym || sym == POSTDEC0sym || sym == PREINC0sym);
}

bool s_is_pointer0_address(const inst_operand_t& op) {
  return op.type == LITERAL_OP && op.data.literal >= kPreInc0Address && op.data.literal <= kPostInc0Address;
}

bool s_is_fsr0_address(const inst_operand_t& op) {
  return op.type == LITERAL_OP && (op.data.literal == kFsr0LAddress || op.data.literal == kFsr0HAddress);
}

bool s_changes_fsr0(const ocode_t* oc) {
  const inst_t* ins = oc->data.inst.ins;
  const InstType op = ins->opcode;
  const inst_operand_t& f = ins->operand[0];
  if (s_is_one_of(op, kFileWithDestination)) {
    if (s_names_pointer0(f)) return true;
    if (!s_names_fsr0(f)) return false;
    TC_ASSERT(ins->operand[1].type == LITERAL_OP);
    return ins->operand[1].data.literal != 0;
  }
  if (s_is_one_of(op, kFileWriters)) return s_names_fsr0(f) || s_names_pointer0(f);
  switch (op) {
    case MULWF: return s_names_pointer0(f);
    case LFSR: return f.type == LITERAL_OP && f.data.literal == 0;
    case CALL:
    case RCALL: return true;
    case MOVFF: {
      TC_ASSERT(oc->next && oc->next->type == OC_INST && oc->next->data.inst.ins->opcode == WORD2);
      const inst_operand_t& dst = oc->next->data.inst.ins->operand[0];
      return s_names_pointer0(f) || s_is_pointer0_address(f) || s_names_fsr0(dst) || s_names_pointer0(dst) ||
             s_is_fsr0_address(dst) || s_is_pointer0_address(dst);
    }
    default: return false;
  }
}

}  // namespace

// An empty body (a function with no statements) changes nothing.
bool s_does_change_FSR0(const ocode_t* list) {
  for (const ocode_t* oc = list; oc && oc->type != OC_BFUNCT; oc = oc->next)
    if (oc->type == OC_INST && s_changes_fsr0(oc)) return true;
  return false;
}

ocode_t* odurnProcessFunction(ocode_t* body, uint32_t n, uint32_t p, sym_t* function, int32_t bline,
                              const char* bfile, int32_t eline, const char* efile) {
  TC_ASSERT(function);
  const bool needs_frame = n > 0 || p > 0;
  if (function->isr_info)
    return s_interrupt(body, n, needs_frame, function->isr_info, bline, bfile, eline, efile);
  return s_ordinary(body, n, needs_frame, bline, bfile, eline, efile);
}
