// The bit-field rules' worked examples as element lists on records set by
// hand: loads and tests of one-bit and wider fields, the field's byte
// reached through FSR0 at several member offsets, and a field of a
// structure in program memory.
#include <gmock/gmock.h>

#include "tests/compiler/select/rule_fixture.h"

namespace {

class Bitfields : public Rules {
 protected:
  static attrib_t field(int32_t pos, int32_t width, bool isSigned, attrib_t record = {}) {
    record.bitf.pos = pos;
    record.bitf.width = width;
    record.bitf.flags = isSigned ? 1 : 0;
    return marked("fcode", record);
  }
  // A bit-field member node over a stand-in structure.
  static pcodell_t* member(int32_t opcode, int32_t offset, int32_t pos, int32_t width, bool isSigned) {
    pcodell_t* m = node(opcode, node(I_NOP));
    m->data.expr.member.offset = offset;
    m->data.expr.member.bit_offset = pos;
    m->data.expr.member.bit_size = width;
    m->data.expr.member.is_signed = isSigned ? 1 : 0;
    return m;
  }
};

TEST_F(Bitfields, WorkedExamplesOfLoadsAndTests) {
  sym_t* s = sym("s");
  const struct {
    const char* what;
    int rule;
    attrib_t leaf;
    Lines code;
  } cases[] = {
      {"unsigned one bit at bit 0", 3895, field(0, 1, false, at(s, 2)), {"fcode:", "movf s+2, 0, 0", "andlw 1"}},
      {"unsigned one bit at bit 3", 3895, field(3, 1, false, at(s, 2)),
       {"fcode:", "movf s+2, 0, 0", "andlw 8", "bz 2", "movlw 1"}},
      {"signed one bit at bit 0", 3895, field(0, 1, true, at(s)), {"fcode:", "movf s, 0, 0", "andlw 1", "bz 2", "movlw 255"}},
      {"complemented signed one bit at bit 5", 3899, field(5, 1, true, at(s)),
       {"fcode:", "movf s, 0, 0", "andlw 32", "xorlw 32", "bz 2", "movlw 255"}},
      {"one bit in any bank: its bank selected twice", 3896, field(3, 1, false, at(s)),
       {"fcode:", "movlb high(s)", "movlb high(s)", "movf s, 0, 1", "andlw 8", "bz 2", "movlw 1"}},
      {"one bit behind TBLPTR", 3898, field(0, 1, false), {"fcode:", "tblrd", "movf TABLAT, 0, 0", "andlw 1"}},
      {"signed three bits at bit 4", 3903, field(4, 3, true, at(s)),
       {"fcode:", "movf s, 0, 0", "andlw 112", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0",
        "rrncf WREG, 1, 0", "btfbc WREG, 2, 0, 2", "iorlw 248"}},
      {"unsigned three bits at bit 4", 3903, field(4, 3, false, at(s)),
       {"fcode:", "movf s, 0, 0", "andlw 112", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0",
        "rrncf WREG, 1, 0"}},
      {"seven bits at bit 1, any bank: one selection", 3904, field(1, 7, false, at(s)),
       {"fcode:", "movlb high(s)", "movf s, 0, 1", "andlw 254", "rrncf WREG, 1, 0"}},
      {"if (s.f) at bit 6", 3887, field(6, 1, false, at(s)), {"fcode:", "movf s, 0, 0", "andlw 64"}},
      {"the complemented field's test: the same code", 3888, field(6, 1, false, at(s)),
       {"fcode:", "movf s, 0, 0", "andlw 64"}},
      {"a test through FSR0", 3891, field(2, 1, false), {"fcode:", "movf INDF0, 0, 0", "andlw 4"}},
  };
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, tree(node(I_NOP)), {}, {c.leaf});
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
  }
}

// FSR0 moved on to the field's byte: by single steps up to three bytes,
// else by a 16-bit addition.
TEST_F(Bitfields, AFieldBehindFsr0MovesThePointerOnByItsMemberOffset) {
  const struct {
    int32_t offset;
    Lines code;
  } cases[] = {
      {0, {"scode:"}},
      {3, {"scode:", "movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0"}},
      {4, {"scode:", "movlw 4", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0"}},
      {300, {"scode:", "movlw 44", "addwf FSR0L, 1, 0", "movlw 1", "addwfc FSR0L+1, 1, 0"}},
  };
  for (const auto& c : cases) {
    for (int rule : {3811, 3822}) {
      const attrib_t& got =
          run(rule, tree(node(I_IND8RAM8, member(I_BITFRAM8, c.offset, 5, rule == 3811 ? 1 : 3, true))), {},
              {marked("scode")});
      EXPECT_EQ(listing(got.ilist), c.code) << "offset " << c.offset << ", rule " << rule;
      EXPECT_EQ(got.bitf.pos, 5);
      EXPECT_EQ(got.bitf.width, rule == 3811 ? 1 : 3);
      EXPECT_EQ(got.bitf.flags & 1, 1u);
    }
  }
}

// A field of a structure at an address in program memory: TBLPTR loaded
// with its byte's address (TBLPTRU cleared for a near one), then read.
TEST_F(Bitfields, AFieldInProgramMemoryIsReachedThroughTblptr) {
  sym_t* r = sym("r");
  const attrib_t& nearField = run(3803, tree(node(I_IND8ROM16, node(I_NOP))), {}, {field(3, 1, false, at(r, 1))});
  EXPECT_EQ(listing(nearField.ilist), (Lines{"fcode:", "movlw r+1", "movwf TBLPTRL, 0", "movlw high(r+1)",
                                             "movwf TBLPTRL+1, 0", "clrf TBLPTRL+2, 0"}));
  EXPECT_EQ(nearField.bitf.pos, 3);
  const attrib_t& farField = run(3804, tree(node(I_IND8ROM24, node(I_NOP))), {}, {field(3, 1, false, at(r, 1))});
  EXPECT_EQ(listing(farField.ilist), (Lines{"fcode:", "movlw r+1", "movwf TBLPTRL, 0", "movlw high(r+1)",
                                            "movwf TBLPTRL+1, 0", "movlw upper(r+1)", "movwf TBLPTRL+2, 0"}));
}

// A field of a structure at a place: its byte is the structure's plus the
// member offset; a frame-base field's byte is slot 0.
TEST_F(Bitfields, AFieldsByteIsTheStructuresPlusTheMemberOffset) {
  sym_t* s = sym("s");
  const attrib_t& named = run(3815, tree(member(I_BITFRAM8, 2, 4, 3, true)), {}, {marked("scode", at(s, 5))});
  EXPECT_EQ(named.loc.sym, s);
  EXPECT_EQ(named.loc.offset, 7);
  EXPECT_EQ(named.bitf.pos, 4);
  EXPECT_EQ(named.bitf.width, 3);
  EXPECT_EQ(named.bitf.flags & 1, 1u);
  EXPECT_EQ(listing(named.ilist), (Lines{"scode:"}));
  const attrib_t& frame = run(3817, tree(member(I_BITFRAM16, 2, 0, 3, false)), {}, {marked("scode", at(nullptr, 4))});
  EXPECT_EQ(frame.loc.offset, 6);
  const attrib_t& base = run(3821, tree(member(I_BITFRAM16, 0, 0, 1, false)), {}, {marked("scode", at(nullptr, 0))});
  EXPECT_EQ(base.loc.offset, 0);
}

// !f reads as unsigned whatever the field's signedness; ~f keeps it.
TEST_F(Bitfields, ANegationReadsUnsignedAndAComplementKeepsTheSign) {
  sym_t* s = sym("s");
  const attrib_t& negated = run(3873, tree(node(I_LNOT, node(I_TST8, node(I_NOP)))), {}, {field(2, 1, true, at(s))});
  EXPECT_EQ(negated.bitf.flags & 1, 0u);
  EXPECT_EQ(negated.loc.sym, s);
  EXPECT_EQ(listing(negated.ilist), (Lines{"fcode:"}));
  const attrib_t& complemented =
      run(3871, tree(node(I_COM8, node(I_IND8RAM8, member(I_BITFRAM8, 0, 2, 1, true)))), {}, {field(2, 1, true, at(s))});
  EXPECT_EQ(complemented.bitf.flags & 1, 1u);
}

}  // namespace
