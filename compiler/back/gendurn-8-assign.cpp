// x op= y and x op= constant on one byte, wherever x lies, with the count
// of instruction words emitted.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-8-place.h"
#include "compiler/back/gendurn-8.h"
#include "compiler/back/gendurn.h"
#include "compiler/front/copcodes.h"

namespace {

// Every element of a sequence is one instruction word: a MOVFF is two
// elements, a bank selection one MOVLB.
void s_count_words(const OcodeSeq& e, int32_t* words) {
  if (!words) return;
  *words = 0;
  for (const ocode_t* oc = e.head(); oc; oc = oc->next)
    if (oc->type == OC_INST) ++*words;
}

// A frame byte other than slot 0 is reachable only as PLUSW2 with its
// offset in W; an operation that needs W works on a copy in INDF1.
bool s_frame_copy(const sym_t* x, int32_t xoff) { return x == INDF2sym && xoff != 0; }

void s_copy_frame_byte_out(OcodeSeq& e, int32_t xoff) {
  e.MOVLW(xoff);
  e.movff(PLUSW2sym, 0, INDF1sym, 0);
}

void s_copy_frame_byte_back(OcodeSeq& e, int32_t xoff) {
  e.MOVLW(xoff);
  e.movff(INDF1sym, 0, PLUSW2sym, 0);
}

void s_load_y(OcodeSeq& e, sym_t* y, int32_t yoff, uint8_t ybanked) {
  if (y == WREGsym) return;
  if (y == INDF0sym) {
    e.wf(MOVF, INDF0sym, 0, DEST_W);
  } else if (y == TBLPTRLsym) {
    e.TBLRD();
    e.wf(MOVF, TABLATsym, 0, DEST_W);
  } else if (y == INDF2sym) {
    if (yoff != 0) e.MOVLW(yoff);
    e.wf(MOVF, yoff != 0 ? PLUSW2sym : INDF2sym, 0, DEST_W);
  } else {
    if (ybanked) e.BANKSEL(y, yoff);
    e.wf(MOVF, y, yoff, DEST_W, access_bit(ybanked));
  }
}

// One instruction that changes a byte by a constant.
struct single_t {
  enum { NONE, FILE, CLEAR, SET, BIT } form;
  InstType op;  // FILE: with d = 1; BIT: BSF, BTG or BCF
  int32_t bit;

  inst_t* make(sym_t* f, int32_t off, int32_t a) const {
    switch (form) {
      case FILE: return idurn_opWF(op, f, off, DEST_F, a);
      case CLEAR: return idurn_CLRF(f, off, a);
      case SET: return idurn_SETF(f, off, a);
      default: return op == BSF ? idurn_BSF(f, off, bit, a) : op == BTG ? idurn_BTG(f, off, bit, a)
                                                                           : idurn_BCF(f, off, bit, a);
    }
  }
  // Clearing and setting need not read the program-memory byte first.
  bool reads() const { return form != CLEAR && form != SET; }
};

// The instruction for cop and b, in the order of the forms; NONE when it
// takes W.
single_t s_single_instruction(int32_t cop, uint32_t b) {
  const int set = odurn_log2(b);
  const int clear = odurn_log2(~b & kByteMask);
  if (cop == B_ADD && b == 1) return {single_t::FILE, INCF, 0};
  if (cop == B_ADD && b == kByteMask) return {single_t::FILE, DECF, 0};
  if (cop == B_XOR && b == kByteMask) return {single_t::FILE, COMF, 0};
  if (cop == B_AND && b == 0) return {single_t::CLEAR, CLRF, 0};
  if (cop == B_OR && b == kByteMask) return {single_t::SET, SETF, 0};
  if (cop == B_OR && set >= 0) return {single_t::BIT, BSF, set};
  if (cop == B_XOR && set >= 0) return {single_t::BIT, BTG, set};
  if (cop == B_AND && clear >= 0) return {single_t::BIT, BCF, clear};
  return {single_t::NONE, NOP, 0};
}

void s_place(OcodeSeq& e, const single_t& single, sym_t* x, int32_t xoff, uint8_t xbanked) {
  if (x == INDF0sym) {
    e.inst(single.make(INDF0sym, 0, ACCESS));
  } else if (x == TBLPTRLsym) {
    if (single.reads()) e.TBLRD();
    e.inst(single.make(TABLATsym, 0, ACCESS));
    e.TBLWT();
  } else if (x == INDF2sym) {
    if (xoff != 0) e.MOVLW(xoff);
    e.inst(single.make(xoff != 0 ? PLUSW2sym : INDF2sym, 0, ACCESS));
  } else {
    if (xbanked) e.BANKSEL(x, xoff);
    e.inst(single.make(x, xoff, access_bit(xbanked)));
  }
}

bool s_identity(int32_t cop, uint32_t b) {
  return ((cop == B_ADD || cop == B_OR || cop == B_XOR) && b == 0) || (cop == B_AND && b == kByteMask);
}

}  // namespace

ocode_t* odurncop8A(int32_t cop, sym_t* x, int32_t xoff, uint8_t xbanked, sym_t* y, int32_t yoff, uint8_t ybanked,
                    int32_t* words, int32_t line, const char* file) {
  assert_cop(cop);
  OcodeSeq e(line, file);
  if (s_frame_copy(x, xoff)) s_copy_frame_byte_out(e, xoff);
  s_load_y(e, y, yoff, ybanked);
  if (x == INDF0sym) {
    e.add(odurncopWF(cop, INDF0sym, 0, DEST_F, ACCESS, line, file));
  } else if (x == TBLPTRLsym) {
    e.TBLRD();
    e.add(odurncopWF(cop, TABLATsym, 0, DEST_F, ACCESS, line, file));
    e.TBLWT();
  } else if (s_frame_copy(x, xoff)) {
    e.add(odurncopWF(cop, INDF1sym, 0, DEST_F, ACCESS, line, file));
    s_copy_frame_byte_back(e, xoff);
  } else if (x == INDF2sym) {
    e.add(odurncopWF(cop, INDF2sym, 0, DEST_F, ACCESS, line, file));
  } else {
    if (xbanked) e.BANKSEL(x, xoff);
    e.add(odurncopWF(cop, x, xoff, DEST_F, access_bit(xbanked), line, file));
  }
  s_count_words(e, words);
  return e.head();
}

ocode_t* odurncop8A_Iconst(int32_t cop, sym_t* x, int32_t xoff, uint8_t xbanked, int32_t k, int32_t* words,
                           int32_t line, const char* file) {
  assert_cop(cop);
  const uint32_t b = static_cast<uint32_t>(k) & kByteMask;
  OcodeSeq e(line, file);
  if (s_identity(cop, b)) {
    // Nothing to emit.
  } else if (const single_t single = s_single_instruction(cop, b); single.form != single_t::NONE) {
    s_place(e, single, x, xoff, xbanked);
  } else if (s_frame_copy(x, xoff)) {
    s_copy_frame_byte_out(e, xoff);
    e.MOVLW(static_cast<int32_t>(b));
    e.add(odurncop8A(cop, INDF1sym, 0, 0, WREGsym, 0, 0, nullptr, line, file));
    s_copy_frame_byte_back(e, xoff);
  } else {
    e.MOVLW(static_cast<int32_t>(b));
    e.add(odurncop8A(cop, x, xoff, xbanked, WREGsym, 0, 0, nullptr, line, file));
  }
  s_count_words(e, words);
  return e.head();
}
