#include "compiler/select/callshapes.h"

#include <algorithm>
#include <string>

#include "compiler/back/gendurn-bytes.h"
#include "compiler/back/gendurn-32.h"
#include "compiler/back/gendurn-call.h"
#include "compiler/back/gendurn.h"
#include "compiler/back/gendurntmp.h"
#include "compiler/front/cerror.h"
#include "compiler/front/position.h"
#include "compiler/front/settings.h"
#include "compiler/select/guards.h"

namespace {

using Where = Operand::Where;

// Argument bytes, reservations and the count of an aggregate's loop are
// loaded with MOVLW; the front end's own limit for a function's parameters
// and result bears the same message.
constexpr unsigned kFrameTooLarge = 1301;

// The call frame of n bytes fits the code's one-byte counts; a larger one is
// refused at the call's line.
bool frameFits(int32_t n, const pcodell_t* call) {
  if (n <= STACK_STEP_MAX) return true;
  const std::string savedFile = yyfilename;
  const int savedLine = yylineno;
  yyfilename = call->file ? call->file : "";
  yylineno = call->line;
  post_error(kFrameTooLarge);
  yyfilename = savedFile;
  yylineno = savedLine;
  return false;
}

// The call through the target, the frame of n bytes dropped after it.
ocode_t* callThrough(Value target, int32_t n, const pcodell_t* p) {
  const Operand t = target;
  if (t.is(Where::Rom)) return odurn_call_direct(t.sym(), t.off(), n, p->line, p->file);
  return odurn_call_indirect(t, n, target.width() == 3 ? 1 : 0, p->line, p->file);
}

// The bytes of a call's frame: its arguments, and an aggregate result that
// the callee copies into the top of the frame, just below the frame pointer
// it saves. With fewer argument bytes than the result the rest of the frame
// is reserved before the arguments are pushed, so that they stay at the
// top, where the callee's parameters lie.
struct CallFrame {
  int32_t args;
  int32_t result;
  int32_t bytes() const { return std::max(args, result); }
};

// The call's code up to the call itself, the frame not yet dropped when
// `keep` is set.
void beginCall(OcodeSeq& e, Value result, Value target, Value args, const CallFrame& frame, bool keep,
               const pcodell_t* p) {
  e.add(target.code());
  e.add(result.code());  // the marker of pass 0
  e.add(odurnStackAlloc(frame.bytes() - frame.args, p->line, p->file));
  e.add(args.code());
  e.add(callThrough(target, keep ? 0 : frame.bytes(), p));
}

// The aggregate result, at FSR0 after the call, copied into `to` from its
// first byte while the frame still holds it; then the frame dropped.
void endCall(OcodeSeq& e, const Operand& to, int32_t bytes, const CallFrame& frame, const pcodell_t* p) {
  copyBytes(e, Operand::fsr0(), to, bytes, WalkEnd::Past);
  e.add(odurnStackRelease(frame.bytes(), p->line, p->file));
}

void popTemps(OcodeSeq& e, const pcodell_t* p) {
  if (!tmp_in_int()) e.add(objPopTemps(p->line, p->file));
}

// The bytes an argument node p pushes: its operator's width, an aggregate's
// size.
int32_t pushedBytes(const pcodell_t* p) {
  switch (p->opcode) {
    case I_ARG8: return 1;
    case I_ARG16: return 2;
    case I_ARG24: return 3;
    case I_ARG32: return 4;
    default: return p->value_size;
  }
}

// The general constant's bytes, n of them, pushed.
void pushConstant(OcodeSeq& e, const gcnst_t& c, int32_t n) {
  copyBytes(e, Operand::constant(c), Operand::stepping(POSTINC1sym), n, WalkEnd::Start);
}

// An aggregate in program memory at TBLPTR: W counts its bytes down.
//     MOVLW n
//   loop:
//     TBLRD*+
//     MOVFF TABLAT, POSTINC1
//     DECF  WREG, W
//     BNZ   loop          (4 words back)
void pushProgramMemory(OcodeSeq& e, int32_t n) {
  constexpr int32_t kLoopWords = 4;
  e.MOVLW(n & static_cast<int32_t>(kByteMask));
  e.TBLRDPOSTINC();
  e.movff({TABLATsym}, {POSTINC1sym});
  e.wf(DECF, {WREGsym}, DEST_W);
  e.add(objBNZLiteral(-kLoopWords, e.line(), e.file()));
}

// The value's bytes pushed, n of them; those past its own are 0. An
// address leaf under a load (pstk, pstk0) stands for the n bytes there.
void pushValue(OcodeSeq& e, Value value, int32_t n) {
  const Operand x = value;
  const Operand push = Operand::stepping(POSTINC1sym);
  const int32_t own = value.row().width == 0 ? n : std::min(n, static_cast<int32_t>(value.width()));
  int32_t pushed = own;
  switch (x.where()) {
    case Where::W:
    case Where::WZero:
      e.MOVWF({POSTINC1sym});
      pushed = 1;
      break;
    case Where::Constant:
      pushConstant(e, x.constant(), n);
      return;
    case Where::Frame:
      copyBytes(e, x, push, own, WalkEnd::Start);
      break;
    case Where::Tblptr:
      if (value.row().width == kWidthOfSize) {
        pushProgramMemory(e, n);
        return;
      }
      [[fallthrough]];
    case Where::Frame0:
    case Where::Fsr0: {
      // FSR2 comes back; FSR0 and TBLPTR stay on the last byte, or past an
      // aggregate behind FSR0.
      const bool past = x.is(Where::Fsr0) && value.row().width == kWidthOfSize;
      copyBytes(e, x, push, own, x.is(Where::Frame0) ? WalkEnd::Start : past ? WalkEnd::Past : WalkEnd::Last);
      break;
    }
    default:
      copyBytes(e, x, push, own, WalkEnd::Start);
      break;
  }
  for (int32_t k = pushed; k < n; ++k) e.CLRF({POSTINC1sym});
}

}  // namespace

void pointFsr0AtFrame(OcodeSeq& e) {
  e.movff({FSR2Lsym}, {FSR0Lsym});
  e.movff({FSR2Lsym, kHighByte}, {FSR0Lsym, kHighByte});
}

namespace {

// The function's aggregate result, s bytes at x, into the s bytes below its
// saved frame pointer (f bytes), top byte first:
//     FSR0 = FSR2
//     MOVF POSTDEC0, W        f + 1 times
//     MOVFF x+k, POSTDEC0     k = s - 1 down to 1
//     MOVFF x, INDF0
// FSR0 ends at the first byte, FSR2 - f - s.
void returnAggregate(OcodeSeq& e, const Operand& x, int32_t s) {
  const int32_t savedFramePointer = stack_multi_bank_flag ? 2 : 1;
  pointFsr0AtFrame(e);
  for (int32_t i = 0; i <= savedFramePointer; ++i) e.wf(MOVF, {POSTDEC0sym}, DEST_W);
  for (int32_t k = s - 1; k >= 1; --k) e.movff(x.byte(k), {POSTDEC0sym});
  e.movff(x.byte(0), {INDF0sym});
}

// Where a result of `size` bytes goes back: W, or the registers from
// PRODL, AARGB2, AARGB3 on.
void returnValue(Value result, const Operand& x, ocode_t* code, const pcodell_t* p) {
  const int32_t size = p->data.ret.size;
  OcodeSeq e(p->line, p->file);
  e.add(code);
  const Operand place = odurnCallResult(size);
  if (p->opcode == I_RETX) {
    returnAggregate(e, x, size);
  } else if (place.inW()) {
    if (!x.inW()) loadW(e, x);
  } else if (x.is(Where::Constant)) {
    copyBytes(e, x, place, size, WalkEnd::Start);
  } else if (x.is(Where::Frame0)) {
    copyBytes(e, x, place, size, WalkEnd::Start);
  }
  // Anything else is in its place already: the registers the value's rule
  // loaded.
  e.add(objBranchSymbol(p->data.branch.label, p->line, p->file));
  result.setCode(e.head());
}

}  // namespace

void shapeCallMarker(Value result, const pcodell_t* p) {
  result.setCode(tmp_in_int() ? nullptr : objPushTemps(p->line, p->file));
}

void shapeCall(Value result, Value target, Value args, const pcodell_t* p) {
  const bool aggregate = p->opcode == I_CALLX;
  const CallFrame frame{p->data.call.arg_bytes, aggregate ? p->value_size : 0};
  if (!frameFits(frame.bytes(), p)) {
    result.setCode(nullptr);  // no marker left without its pair
    return;
  }
  OcodeSeq e(p->line, p->file);
  const bool copied = aggregate && result.inDestination();
  beginCall(e, result, target, args, frame, copied, p);
  if (copied) endCall(e, result, static_cast<int32_t>(result.width()), frame, p);
  popTemps(e, p);
  result.setCode(e.head());
}

void shapeCallMember(Value result, Value target, Value args, const pcodell_t* p) {
  const pcodell_t* call = LEFT_CHILD(p);
  const CallFrame frame{call->data.call.arg_bytes, call->value_size};
  if (!frameFits(frame.bytes(), call)) {
    result.setCode(nullptr);
    return;
  }
  const Operand temporary = Operand::access(tmp_get_sym(), static_cast<int32_t>(tmp_alloc(frame.result)));
  OcodeSeq e(p->line, p->file);
  beginCall(e, result, target, args, frame, true, call);
  endCall(e, temporary, frame.result, frame, call);
  popTemps(e, call);
  result.setCode(e.head());
  result.holds(Operand::access(temporary.sym(), temporary.off() + memberOffset(p)));
}

void shapePush(Value result, Value rest, Value value, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(rest.code());
  e.add(value.code());
  pushValue(e, value, pushedBytes(p));
  result.setCode(e.head());
}

void shapePush(Value result, Value rest, const pcodell_t* k, const pcodell_t* p) {
  OcodeSeq e(p->line, p->file);
  e.add(rest.code());
  pushConstant(e, constantOf(k).constant(), pushedBytes(p));
  result.setCode(e.head());
}

void shapePushAddress(Value result, Value rest, Value object) {
  const int32_t o = object.operand().off();
  const int32_t lo = o & static_cast<int32_t>(kByteMask);
  const int32_t hi = (o >> 8) & static_cast<int32_t>(kByteMask);
  OcodeSeq e = result.sequence();
  e.add(rest.code());
  e.add(object.code());
  if (lo == 0) {
    e.movff({FSR2Lsym}, {POSTINC1sym});
  } else {
    e.wf(MOVF, {FSR2Lsym}, DEST_W);
    e.ADDLW(lo);
    e.MOVWF({POSTINC1sym});
  }
  // The ADDLW's carry goes into the high byte.
  if (hi != 0 || (stack_multi_bank_flag && lo != 0)) {
    e.MOVLW(hi);
    e.wf(ADDWFC, {FSR2Lsym, kHighByte}, DEST_W);
    e.MOVWF({POSTINC1sym});
  } else {
    e.movff({FSR2Lsym, kHighByte}, {POSTINC1sym});
  }
  result.setCode(e.head());
}

void shapeTemporary(Value kid, uint32_t bytes) {
  sAllocTempStorage(&kid.record(), bytes);
  kid->LOC.size = bytes;
}

void shapeReturn(Value result, Value value, const pcodell_t* p) { returnValue(result, value, value.code(), p); }

void shapeReturn(Value result, const pcodell_t* k, const pcodell_t* p) {
  returnValue(result, constantOf(k), nullptr, p);
}
