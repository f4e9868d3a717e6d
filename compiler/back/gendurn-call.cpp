#include "compiler/back/gendurn-call.h"

#include "compiler/back/ocodeseq.h"
#include "compiler/back/fsr1step.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/settings.h"
#include "platform/assert.h"

namespace {

// Single steps of FSR1 are shorter than an add or subtract up to this.
constexpr int32_t kStepsMax = 4;
// Steps for reservations with a single-bank stack.
constexpr int32_t kSingleBankAllocStepsMax = 2;

// FSR1 -= n, W unchanged (it may hold the call's 8-bit result).
void s_call_pop_argframe(OcodeSeq& e, int32_t n) {
  TC_ASSERT(n >= 0 && n <= STACK_STEP_MAX);
  if (n <= kStepsMax) {
    for (int32_t i = 0; i < n; ++i) e.wf(MOVF, POSTDEC1sym, 0, DEST_F);
    return;
  }
  e.MOVWF(TABLATsym, 0, ACCESS);
  e.MOVLW(n);
  if (!stack_multi_bank_flag) {
    e.wf(SUBWF, FSR1Lsym, 0, DEST_F);
  } else {
    // On a borrow FSR1L is cleared and stepped down through POSTDEC1,
    // which borrows from FSR1H, before the difference is stored.
    e.wf(SUBWF, FSR1Lsym, 0, DEST_W);
    e.add(objBCLiteral(3, e.line(), e.file()));
    e.CLRF(FSR1Lsym, 0, ACCESS);
    e.wf(MOVF, POSTDEC1sym, 0, DEST_F);
    e.MOVWF(FSR1Lsym, 0, ACCESS);
  }
  e.wf(MOVF, TABLATsym, 0, DEST_W);
}

}  // namespace

void fsr1_add_carrying(OcodeSeq& e, int32_t n) {
  e.MOVLW(n);
  e.wf(ADDWF, FSR1Lsym, 0, DEST_W);
  e.add(objBNCLiteral(3, e.line(), e.file()));
  e.SETF(FSR1Lsym, 0, ACCESS);
  e.wf(MOVF, POSTINC1sym, 0, DEST_F);
  e.MOVWF(FSR1Lsym, 0, ACCESS);
}

ocode_t* odurn_call_direct(sym_t* function, int32_t off, int32_t n, int32_t line, const char* file) {
  OcodeSeq e(line, file);
  e.inst(idurn_CALL(function, off, 0));
  e.CALL2(function, off);
  s_call_pop_argframe(e, n);
  return e.head();
}

// The pointer's bytes go to PCLATU:PCLATH and PCL; writing PCL jumps. The
// RCALL after the trampoline comes back into it, so that the jump's return
// address is the word after the RCALL:
//     BRA   rcall          (d words on)
//     PCLATU = ptr+2       (a 2-byte pointer clears it: a stale upper
//     PCLATH = ptr+1        byte would send the call to another page)
//     [bank selection]
//     MOVF  ptr, W
//     MOVWF PCL
//   rcall:
//     RCALL -d             (counted from the word after it)
// All of it is fixed in place for the optimizer; the second words of the
// moves and the pop after it are not.
ocode_t* odurn_call_indirect(const Operand& ptr, int32_t n, uint8_t far, int32_t line, const char* file) {
  const int32_t d = 5 + (ptr.banked() ? 1 : 0) + (far ? 2 : 1);
  OcodeSeq e(line, file);
  e.add(objBranchLiteral(d, line, file))->immutable = 1;
  if (far)
    e.movff(ptr.byte(2), {PCLATUsym})->immutable = 1;
  else
    e.fixed(idurn_CLRF(PCLATUsym, 0, ACCESS));
  e.movff(ptr.byte(1), {PCLATHsym})->immutable = 1;
  if (ptr.banked()) e.fixed(idurn_BANKSEL(ptr.sym(), ptr.off()));
  const FileByte low = ptr.byte(0);
  e.fixed(idurn_opWF(MOVF, low.sym, low.off, DEST_W, low.a));
  e.fixed(idurn_MOVWF(PCLsym, 0, ACCESS));
  e.fixed(idurn_RCALLliteral(-d));
  s_call_pop_argframe(e, n);
  return e.head();
}

ocode_t* odurnStackAlloc(int32_t n, int32_t line, const char* file) {
  TC_ASSERT(n >= 0 && n <= STACK_STEP_MAX);
  OcodeSeq e(line, file);
  const int32_t steps_max = stack_multi_bank_flag ? kStepsMax : kSingleBankAllocStepsMax;
  if (n <= steps_max) {
    for (int32_t i = 0; i < n; ++i) e.wf(MOVF, POSTINC1sym, 0, DEST_F);
  } else if (!stack_multi_bank_flag) {
    e.MOVLW(n);
    e.wf(ADDWF, FSR1Lsym, 0, DEST_F);
  } else {
    fsr1_add_carrying(e, n);
  }
  return e.head();
}
