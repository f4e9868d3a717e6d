// x op= y and x op= constant on one byte, wherever x lies, with the count
// of instruction words emitted.
#include "compiler/back/ocodeseq.h"
#include "compiler/back/gendurn-bytes.h"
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
bool s_frame_copy(const Operand& x) { return x.is(Operand::Where::Frame) && x.offsetInW(); }

void s_copy_frame_byte_out(OcodeSeq& e, const Operand& x) { e.movff(byteInW(e, x, 0), {INDF1sym}); }

void s_copy_frame_byte_back(OcodeSeq& e, const Operand& x) { e.movff({INDF1sym}, byteInW(e, x, 0)); }

// One instruction that changes a byte by a constant.
struct single_t {
  enum { NONE, FILE, CLEAR, SET, BIT } form;
  InstType op;  // FILE: with d = 1; BIT: BSF, BTG or BCF
  int32_t bit;

  inst_t* make(const FileByte& f) const {
    switch (form) {
      case FILE: return idurn_opWF(op, f.sym, f.off, DEST_F, f.a);
      case CLEAR: return idurn_CLRF(f.sym, f.off, f.a);
      case SET: return idurn_SETF(f.sym, f.off, f.a);
      default:
        return op == BSF   ? idurn_BSF(f.sym, f.off, bit, f.a)
               : op == BTG ? idurn_BTG(f.sym, f.off, bit, f.a)
                           : idurn_BCF(f.sym, f.off, bit, f.a);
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

// `change` applied to x's byte where x lies: program memory read into
// TABLAT and written back, a static after its bank selection, a frame
// slot or the byte at FSR0 through its register.
template <typename Change>
void s_change(OcodeSeq& e, const Operand& x, bool reads, Change change) {
  if (x.is(Operand::Where::Tblptr)) {
    if (reads) e.TBLRD();
    change(FileByte{TABLATsym});
    e.TBLWT();
    return;
  }
  selectBank(e, x);
  change(reach(e, x, 0));
}

bool s_identity(int32_t cop, uint32_t b) {
  return ((cop == B_ADD || cop == B_OR || cop == B_XOR) && b == 0) || (cop == B_AND && b == kByteMask);
}

}  // namespace

ocode_t* odurncop8A(int32_t cop, const Operand& x, const Operand& y, int32_t* words, int32_t line, const char* file) {
  assert_cop(cop);
  OcodeSeq e(line, file);
  if (s_frame_copy(x)) s_copy_frame_byte_out(e, x);
  if (!y.inW()) loadW(e, y);
  if (s_frame_copy(x)) {
    e.wf(cop_insts(cop).first, {INDF1sym}, DEST_F);
    s_copy_frame_byte_back(e, x);
  } else {
    s_change(e, x, true, [&](const FileByte& f) { e.wf(cop_insts(cop).first, f, DEST_F); });
  }
  s_count_words(e, words);
  return e.head();
}

ocode_t* odurncop8A_Iconst(int32_t cop, const Operand& x, int32_t k, int32_t* words, int32_t line, const char* file) {
  assert_cop(cop);
  const uint32_t b = static_cast<uint32_t>(k) & kByteMask;
  OcodeSeq e(line, file);
  if (s_identity(cop, b)) {
    // Nothing to emit.
  } else if (const single_t single = s_single_instruction(cop, b); single.form != single_t::NONE) {
    s_change(e, x, single.reads(), [&](const FileByte& f) { e.inst(single.make(f)); });
  } else if (s_frame_copy(x)) {
    s_copy_frame_byte_out(e, x);
    e.MOVLW(static_cast<int32_t>(b));
    e.add(odurncop8A(cop, Operand::access(INDF1sym), Operand::w(), nullptr, line, file));
    s_copy_frame_byte_back(e, x);
  } else {
    e.MOVLW(static_cast<int32_t>(b));
    e.add(odurncop8A(cop, x, Operand::w(), nullptr, line, file));
  }
  s_count_words(e, words);
  return e.head();
}
