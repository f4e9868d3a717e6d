// The worked examples of the member, call and return rules as element
// lists: pointer bumps for members, the call frame of an aggregate result,
// releases of the argument bytes, calls through pointers, pushed addresses
// of autos, and return sequences. Everything else about these rules is
// proved by the C programs that run on the simulator.
#include <gmock/gmock.h>

#include "compiler/back/gendurntmp.h"
#include "compiler/front/settings.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

class CallRules : public Rules {
 protected:
  void SetUp() override {
    Rules::SetUp();
    tmp_enter_main();
  }
  void TearDown() override {
    stack_multi_bank_flag = 0;
    Rules::TearDown();
  }
  // A record whose code is the one label element `name:`.
  static attrib_t code(const char* name) {
    attrib_t a{};
    a.ilist = objLabel(sym(name), 1, "t.c");
    return a;
  }
  pcodell_t* member(int32_t opcode, int32_t offset, pcodell_t* kid = nullptr) {
    pcodell_t* p = node(opcode, kid);
    p->data.expr.member.offset = offset;
    return p;
  }
  pcodell_t* callNode(int32_t opcode, int32_t argBytes, int32_t valueSize = 0) {
    pcodell_t* p = node(opcode);
    p->data.call.arg_bytes = argBytes;
    p->value_size = valueSize;
    return p;
  }
};

const char* const kPop = "movf POSTDEC1, 1, 0";

TEST_F(CallRules, MembersThroughAPointerBumpIt) {
  const struct {
    int rule;
    int32_t offset;
    Lines bump;
  } cases[] = {
      {3548, 1, {"movf POSTINC0, 1, 0"}},
      {3548, 2, {"movlw 2", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0"}},
      {3548, 255, {"movlw 255", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0"}},
      {3548, 256, {"incf FSR0L+1, 1, 0"}},
      {3548, 257, {"incf FSR0L, 1, 0", "movlw 1", "addwfc FSR0L+1, 1, 0"}},
      {3548, 512, {"movlw 2", "addwf FSR0L+1, 1, 0"}},
      // Near program memory has no one-instruction step and leaves TBLPTRU.
      {3563, 1, {"incf TBLPTRL, 1, 0", "movlw 0", "addwfc TBLPTRL+1, 1, 0"}},
      {3568, 1, {"incf TBLPTRL, 1, 0", "movlw 0", "addwfc TBLPTRL+1, 1, 0", "movlw 0", "addwfc TBLPTRL+2, 1, 0"}},
      {3568, 65536, {"incf TBLPTRL+2, 1, 0"}},
  };
  for (const auto& c : cases) {
    const int32_t op = c.rule == 3548 ? I_MEMBERRAM16 : c.rule == 3563 ? I_MEMBERROM16 : I_MEMBERROM24;
    sym_t* reg = c.rule == 3548 ? FSR0Lsym : TBLPTRLsym;
    // The consumer asked for the address in the register itself: the bump
    // is all; elsewhere the register's bytes follow it there.
    const attrib_t& inPlace = run(c.rule, tree(member(op, c.offset)), at(reg), {code("s")});
    EXPECT_EQ(render(inPlace.ilist), join({{"s:"}, c.bump})) << c.rule << " " << c.offset;
    Lines moved = join({{"s:"}, c.bump});
    const std::string r = reg->name;
    moved.push_back("movff " + r + ", x+2");
    moved.push_back("movff " + r + "+1, x+3");
    if (c.rule == 3568) moved.push_back("movff " + r + "+2, x+4");
    const attrib_t& elsewhere = run(c.rule, tree(member(op, c.offset)), at(sym("x"), 2), {code("s")});
    EXPECT_EQ(render(elsewhere.ilist), moved) << c.rule << " " << c.offset;
  }
}

// A structure result of 6 bytes is copied out of the argument frame while
// the frame is still on the stack; with 2 argument bytes the 4 others are
// reserved first, so that parameter 1 stays below the callee's saved frame
// pointer.
TEST_F(CallRules, AnAggregateResultTakesAFrameOfItsSize) {
  sym_t* f = sym("f");
  const std::string t = tmp_get_sym()->name;
  Lines copy;
  for (int k = 0; k < 6; ++k) copy.push_back("movff POSTINC0, " + t + (k ? "+" + std::to_string(k) : ""));
  const Lines release6 = {"movwf TABLAT, 0", "movlw 6", "subwf FSR1L, 1, 0", "movf TABLAT, 0, 0"};
  const Lines release8 = {"movwf TABLAT, 0", "movlw 8", "subwf FSR1L, 1, 0", "movf TABLAT, 0, 0"};
  const Lines call = {"call f, 0", "word2 f"};
  // f(a, b).m for the member at 3.
  const attrib_t& two = run(3682, tree(member(I_MEMBERRAM16, 3, callNode(I_CALLX, 2, 6))), {}, {at(f), code("args")});
  EXPECT_EQ(render(two.ilist),
            join({{"push temps", "movlw 4", "addwf FSR1L, 1, 0", "args:"}, call, copy, release6, {"pop temps"}}));
  EXPECT_EQ(two.LOC.sym, tmp_get_sym());
  EXPECT_EQ(two.LOC.offset, 3);
  tmp_clear();
  const attrib_t& eight = run(3682, tree(member(I_MEMBERRAM16, 0, callNode(I_CALLX, 8, 6))), {}, {at(f), code("args")});
  EXPECT_EQ(render(eight.ilist), join({{"push temps", "args:"}, call, copy, release8, {"pop temps"}}));
  tmp_clear();
  // s = f(a, b), the same frame, copied into s.
  const attrib_t& named = run(3756, tree(callNode(I_CALLX, 2, 6)), at(sym("s"), 0, 6), {at(f), code("args")});
  Lines intoS;
  for (int k = 0; k < 6; ++k) intoS.push_back("movff POSTINC0, s" + (k ? "+" + std::to_string(k) : std::string()));
  EXPECT_EQ(render(named.ilist),
            join({{"push temps", "movlw 4", "addwf FSR1L, 1, 0", "args:"}, call, intoS, release6, {"pop temps"}}));
  // Dropped: the frame is made and released all the same.
  const attrib_t& dropped = run(3757, tree(callNode(I_CALLX, 2, 6)), {}, {at(f), code("args")});
  EXPECT_EQ(render(dropped.ilist),
            join({{"push temps", "movlw 4", "addwf FSR1L, 1, 0", "args:"}, call, release6, {"pop temps"}}));
}

TEST_F(CallRules, ArgumentBytesAreReleasedAfterTheCallWithWKept) {
  sym_t* f = sym("f");
  const Lines tablat = {"movwf TABLAT, 0", "movlw 5", "subwf FSR1L, 1, 0", "movf TABLAT, 0, 0"};
  const Lines tablatCarrying = {"movwf TABLAT, 0", "movlw 5", "subwf FSR1L, 0, 0", "bc 3", "clrf FSR1L, 0", kPop,
                                "movwf FSR1L, 0", "movf TABLAT, 0, 0"};
  const struct {
    int32_t bytes;
    int multiBank;
    Lines release;
  } cases[] = {
      {0, 0, {}},
      {1, 0, {kPop}},
      {2, 0, {kPop, kPop}},
      {3, 0, {kPop, kPop, kPop}},
      {4, 0, {kPop, kPop, kPop, kPop}},
      {4, 1, {kPop, kPop, kPop, kPop}},
      {5, 0, tablat},
      {5, 1, tablatCarrying},
  };
  for (const auto& c : cases) {
    stack_multi_bank_flag = c.multiBank;
    const attrib_t& got = run(3733, tree(callNode(I_CALL8, c.bytes, 1)), {}, {at(f), code("args")});
    EXPECT_EQ(render(got.ilist), join({{"push temps", "args:", "call f, 0", "word2 f"}, c.release, {"pop temps"}}))
        << c.bytes << (c.multiBank ? " -ls" : "");
  }
  // An interrupt function's calls save no temporaries.
  tmp_enter_int();
  const attrib_t& inInterrupt = run(3727, tree(callNode(I_CALL, 1)), {}, {at(f), code("args")});
  EXPECT_EQ(render(inInterrupt.ilist), (Lines{"args:", "call f, 0", "word2 f", kPop}));
  tmp_exit_int(".tmpdata_isr");
}

// The BRA jumps over the trampoline to the RCALL, whose return address is
// the word after it; the RCALL comes back into the trampoline, which jumps
// through PCLATU:PCLATH:PCL. A 16-bit pointer's call clears PCLATU.
TEST_F(CallRules, CallsThroughPointersGoThroughATrampoline) {
  sym_t* p = sym("p");
  const attrib_t& access16 = run(3734, tree(callNode(I_CALL8, 0, 1)), {}, {at(p), code("args")});
  EXPECT_EQ(render(access16.ilist), (Lines{"push temps", "args:", "!bra 6", "!clrf PCLATU, 0", "!movff p+1, PCLATH",
                                          "!movf p, 0, 0", "!movwf PCL, 0", "!rcall -6", "pop temps"}));
  const attrib_t& banked24 = run(3737, tree(callNode(I_CALL8, 0, 1)), {}, {at(p), code("args")});
  EXPECT_EQ(render(banked24.ilist),
            (Lines{"push temps", "args:", "!bra 8", "!movff p+2, PCLATU", "!movff p+1, PCLATH", "!movlb high(p)",
                   "!movf p, 0, 1", "!movwf PCL, 0", "!rcall -8", "pop temps"}));
}

// The address of an auto pushed as a 16-bit argument: FSR2 itself at
// offset 0; FSR2 plus the offset elsewhere, the carry reaching the high
// byte when the stack may span banks or the offset is negative.
TEST_F(CallRules, AddressesOfAutosArePushedFromTheFramePointer) {
  const Lines lowByte4 = {"movf FSR2L, 0, 0", "addlw 4", "movwf POSTINC1, 0"};
  const Lines lowByteMinus3 = {"movf FSR2L, 0, 0", "addlw 253", "movwf POSTINC1, 0"};
  const struct {
    int rule;
    int32_t offset;
    int multiBank;
    Lines push;
  } cases[] = {
      {3706, 0, 0, {"movff FSR2L, POSTINC1", "movff FSR2L+1, POSTINC1"}},
      {3706, 0, 1, {"movff FSR2L, POSTINC1", "movff FSR2L+1, POSTINC1"}},
      {3707, 4, 0, join({lowByte4, {"movff FSR2L+1, POSTINC1"}})},
      {3707, 4, 1, join({lowByte4, {"movlw 0", "addwfc FSR2L+1, 0, 0", "movwf POSTINC1, 0"}})},
      {3707, -3, 0, join({lowByteMinus3, {"movlw 255", "addwfc FSR2L+1, 0, 0", "movwf POSTINC1, 0"}})},
      {3707, -3, 1, join({lowByteMinus3, {"movlw 255", "addwfc FSR2L+1, 0, 0", "movwf POSTINC1, 0"}})},
  };
  for (const auto& c : cases) {
    stack_multi_bank_flag = c.multiBank;
    const attrib_t& got = run(c.rule, tree(node(I_ARG16)), {}, {code("rest"), at(nullptr, c.offset)});
    EXPECT_EQ(render(got.ilist), join({{"rest:"}, c.push})) << c.offset << (c.multiBank ? " -ls" : "");
  }
}

TEST_F(CallRules, ReturnsLeaveTheValueWhereTheCallerTakesIt) {
  sym_t* exitLabel = sym("exit");
  auto ret = [&](int32_t opcode, int32_t size, pcodell_t* kid = nullptr) {
    pcodell_t* p = tree(node(opcode, kid));
    p->data.branch.label = exitLabel;
    p->data.ret.size = size;
    return p;
  };
  auto constant32 = [&](uint32_t value) {
    pcodell_t* k = node(I_CNST32);
    k->data.expr.cnst.value.value.set_int32(static_cast<int32_t>(value));
    return k;
  };
  // Bytes of 0x12FF0034 from the low one: 34, 00, FF, 12.
  const struct {
    uint32_t value;
    Lines code;
  } constants[] = {
      {0, {"clrf AARGB3, 0", "clrf AARGB3+1, 0", "clrf AARGB3+2, 0", "clrf AARGB3+3, 0", "bra exit"}},
      {0xFFFFFFFF, {"setf AARGB3, 0", "setf AARGB3+1, 0", "setf AARGB3+2, 0", "setf AARGB3+3, 0", "bra exit"}},
      {0x12FF0034,
       {"movlw 52", "movwf AARGB3, 0", "clrf AARGB3+1, 0", "setf AARGB3+2, 0", "movlw 18", "movwf AARGB3+3, 0",
        "bra exit"}},
  };
  for (const auto& c : constants)
    EXPECT_EQ(render(run(3773, ret(I_RET32, 4, constant32(c.value)), {}).ilist), c.code) << c.value;
  // The long at frame offset 0; FSR2 ends where it was.
  EXPECT_EQ(render(run(3774, ret(I_RET32, 4), {}, {code("v")}).ilist),
            (Lines{"v:", "movff POSTINC2, AARGB3", "movff POSTINC2, AARGB3+1", "movff POSTINC2, AARGB3+2",
                   "movff POSTDEC2, AARGB3+3", "movf POSTDEC2, 1, 0", "movf POSTDEC2, 1, 0", "bra exit"}));
  // A 5-byte structure s into the 5 bytes below the saved frame pointer,
  // the top byte first; FSR0 ends at the first, FSR2 - 6 (-ls: FSR2 - 7).
  const Lines copy = {"movff s+4, POSTDEC0", "movff s+3, POSTDEC0", "movff s+2, POSTDEC0", "movff s+1, POSTDEC0",
                      "movff s, INDF0", "bra exit"};
  for (int multiBank : {0, 1}) {
    stack_multi_bank_flag = multiBank;
    attrib_t s = at(sym("s"), 0, 5);
    s.ilist = objLabel(sym("v"), 1, "t.c");
    Lines below = {"v:", "movff FSR2L, FSR0L", "movff FSR2L+1, FSR0L+1", "movf POSTDEC0, 0, 0", "movf POSTDEC0, 0, 0"};
    if (multiBank) below.push_back("movf POSTDEC0, 0, 0");
    EXPECT_EQ(render(run(3775, ret(I_RETX, 5), {}, {s}).ilist), join({below, copy})) << multiBank;
  }
}

}  // namespace
