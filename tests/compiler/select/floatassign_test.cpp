// The float compound assignments: the worked examples as element lists on
// records set by hand. The constants' bytes are the target's float layout,
// least significant first: 2.0 is 00 00 00 80, 0.1 is CD CC 4C 7B.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

// IEEE single bits of 2.0 and 0.1.
constexpr uint32_t kTwo = 0x40000000, kOneTenth = 0x3DCCCCCD;

class FloatAssign : public Rules {
 protected:
  pcodell_t* op(int32_t opcode, uint32_t cop = B_ADD) {
    pcodell_t* p = tree(node(opcode, node(I_IND32RAM16, node(I_NOP)), node(I_NOP)));
    p->data.expr.cop = cop;
    return p;
  }
  pcodell_t* withConstant(int32_t opcode, uint32_t bits) {
    return tree(node(opcode, node(I_IND32RAM16, node(I_NOP)), constantLeaf(I_CNSTF, bits)));
  }

  // The sequences the rules share: the target read up into AARG through
  // TBLPTR, written back down from AARG, y copied into BARG.
  static Lines readUp() {
    return {"tblrdpostinc", "movff TABLAT, AARGB2",   "tblrdpostinc", "movff TABLAT, AARGB2+1",
            "tblrdpostinc", "movff TABLAT, AARGB2+2", "tblrd",        "movff TABLAT, AARGB2+3"};
  }
  static Lines writeDown() {
    return {"movff AARGB2+3, TABLAT", "tblwtpostdec", "movff AARGB2+2, TABLAT", "tblwtpostdec",
            "movff AARGB2+1, TABLAT", "tblwtpostdec", "movff AARGB2, TABLAT",   "tblwt"};
  }
  static Lines yIntoB() {
    return {"movff y, BARGB2", "movff y+1, BARGB2+1", "movff y+2, BARGB2+2", "movff y+3, BARGB2+3"};
  }
  static Lines call(const char* routine) {
    return {std::string("call ") + routine + ", 0", std::string("word2 ") + routine};
  }
  static Lines joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }
};

TEST_F(FloatAssign, WorkedExamples) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  const RuleExample cases[] = {
      // A byte equal to the one before needs no MOVLW.
      {"x *= 2.0 in program memory", 3506, withConstant(I_MULFA, kTwo), {leaf("tcode")},
       joined({{"tcode:", "movlw 0", "movwf BARGB2, 0", "movwf BARGB2+1, 0", "movwf BARGB2+2, 0", "movlw 128",
                "movwf BARGB2+3, 0"},
               readUp(), call("FPM32"), writeDown()})},
      {"x -= 0.1 in program memory", 3501, withConstant(I_SUBFA, kOneTenth), {leaf("tcode")},
       joined({{"tcode:", "movlw 205", "movwf BARGB2, 0", "movlw 204", "movwf BARGB2+1, 0", "movlw 76",
                "movwf BARGB2+2, 0", "movlw 123", "movwf BARGB2+3, 0"},
               readUp(), call("FPS32"), writeDown()})},
      // FSR0 read up and written down: it ends on byte 0.
      {"*p += y", 3495, op(I_copFA), {leaf("pcode"), leaf("ycode", at(y))},
       joined({{"ycode:", "pcode:", "movff POSTINC0, AARGB2", "movff POSTINC0, AARGB2+1", "movff POSTINC0, AARGB2+2",
                "movff INDF0, AARGB2+3"},
               yIntoB(), call("FPA32"),
               {"movff AARGB2+3, POSTDEC0", "movff AARGB2+2, POSTDEC0", "movff AARGB2+1, POSTDEC0",
                "movff AARGB2, INDF0"}})},
      {"x += y in program memory", 3497, op(I_copFA), {leaf("tcode"), leaf("ycode", at(y))},
       joined({{"ycode:", "tcode:"}, readUp(), yIntoB(), call("FPA32"), writeDown()})},
      // TBLPTR waits on the software stack around FPD32; FSR1 ends where it
      // began.
      {"x /= y in program memory", 3512, op(I_DIVFA), {leaf("tcode"), leaf("ycode", at(y))},
       joined({{"ycode:", "tcode:"}, readUp(), yIntoB(),
               {"movff TBLPTRL, POSTINC1", "movff TBLPTRL+1, POSTINC1", "movff TBLPTRL+2, POSTINC1"},
               call("FPD32"),
               {"movf POSTDEC1, 1, 0", "movff POSTDEC1, TBLPTRL+2", "movff POSTDEC1, TBLPTRL+1",
                "movff INDF1, TBLPTRL"},
               writeDown()})},
      // Data memory by address both ways, whatever the bank; y in BARG
      // already. An I_copFA adds whatever its cop says.
      {"x += y banked, y in BARG, cop XOR", 3494, op(I_copFA, B_XOR), {at(x), leaf("bcode")},
       joined({{"bcode:", "movff x, AARGB2", "movff x+1, AARGB2+1", "movff x+2, AARGB2+2", "movff x+3, AARGB2+3"},
               call("FPA32"),
               {"movff AARGB2, x", "movff AARGB2+1, x+1", "movff AARGB2+2, x+2", "movff AARGB2+3, x+3"}})},
      {"*p /= y has no push", 3510, op(I_DIVFA), {leaf("pcode"), leaf("ycode", at(y))},
       joined({{"ycode:", "pcode:", "movff POSTINC0, AARGB2", "movff POSTINC0, AARGB2+1", "movff POSTINC0, AARGB2+2",
                "movff INDF0, AARGB2+3"},
               yIntoB(), call("FPD32"),
               {"movff AARGB2+3, POSTDEC0", "movff AARGB2+2, POSTDEC0", "movff AARGB2+1, POSTDEC0",
                "movff AARGB2, INDF0"}})},
  };
  for (const auto& c : cases) EXPECT_EQ(listingOf(c), c.code) << c.what;
  // The data-memory results name the target.
  const attrib_t& got = run(3493, op(I_MULFA), {}, {at(x, 2), leaf("bcode")});
  EXPECT_EQ(got.LOC.sym, x);
  EXPECT_EQ(got.LOC.offset, 2);
}

}  // namespace
