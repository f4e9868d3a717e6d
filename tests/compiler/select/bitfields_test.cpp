// The bit-field rules' worked examples as element lists on records set by
// hand: loads and tests of one-bit and wider fields, the field's byte
// reached through FSR0 at several member offsets, and a field of a
// structure in program memory.
#include <gmock/gmock.h>

#include "compiler/front/type.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

// Gives the fixture a builder for bit-field member nodes, so a test can place a field at any
// member offset, bit position, width and signedness without building a whole structure type.
class Bitfields : public Rules {
 protected:
  // A bit-field member node over a stand-in structure.
  static pcodell_t* member(int32_t opcode, int32_t offset, int32_t pos, int32_t width, bool isSigned) {
    // The member node has a single I_NOP kid. Every field of the node's member data is filled in,
    // so the rule under test reads exactly these four values.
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
  // Each case pairs a rule number with the record of its one leaf and the full listing expected.
  // In every listing the leaf's own code, "fcode:", comes first.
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
  // Worked masks for the cases above. Bit 3 gives andlw 8. For 3895, "bz 2" skips the movlw, so a
  // set bit reads 1 when unsigned and 255 when signed. For three bits at bit 4, 112 is 7 shifted
  // left by 4; four rrncf move the field to bit 0, and when its top bit (bit 2) is set, iorlw 248
  // sets bits 3 to 7.
  for (const auto& c : cases) {
    // The tree is a bare I_NOP, so the rule's code comes only from its number and the leaf record.
    // The second argument is an empty record for the result.
    const attrib_t& got = run(c.rule, tree(node(I_NOP)), {}, {c.leaf});
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
  }
}

// FSR0 moved on to the field's byte: by single steps up to three bytes,
// else by a 16-bit addition.
TEST_F(Bitfields, AFieldBehindFsr0MovesThePointerOnByItsMemberOffset) {
  // Each case pairs a member offset with the code that moves FSR0. At offset 0 nothing is emitted
  // after the leaf's code.
  const struct {
    int32_t offset;
    Lines code;
  } cases[] = {
      {0, {"scode:"}},
      {3, {"scode:", "movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0", "movf POSTINC0, 1, 0"}},
      {4, {"scode:", "movlw 4", "addwf FSR0L, 1, 0", "movlw 0", "addwfc FSR0L+1, 1, 0"}},
      {300, {"scode:", "movlw 44", "addwf FSR0L, 1, 0", "movlw 1", "addwfc FSR0L+1, 1, 0"}},
  };
  // At offset 300 the addition adds the low byte 44 and then, with carry, the high byte 1, since
  // 300 = 1*256 + 44.
  for (const auto& c : cases) {
    // Rule 3811 takes a one-bit field and 3822 a three-bit one, so the same pointer step is
    // checked for both widths.
    for (int rule : {3811, 3822}) {
      const attrib_t& got =
          run(rule, tree(node(I_IND8RAM8, member(I_BITFRAM8, c.offset, 5, rule == 3811 ? 1 : 3, true))), {},
              {marked("scode")});
      EXPECT_EQ(listing(got.ilist), c.code) << "offset " << c.offset << ", rule " << rule;
      // Whatever the offset, the result carries the member's bit position 5, its width, and bit 0
      // of the flags set because the member is signed.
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
  // The leaf sits at r+1. The near form loads only the low and high address bytes and then clears
  // TBLPTRL+2.
  const attrib_t& nearField = run(3803, tree(node(I_IND8ROM16, node(I_NOP))), {}, {field(3, 1, false, at(r, 1))});
  EXPECT_EQ(listing(nearField.ilist), (Lines{"fcode:", "movlw r+1", "movwf TBLPTRL, 0", "movlw high(r+1)",
                                             "movwf TBLPTRL+1, 0", "clrf TBLPTRL+2, 0"}));
  EXPECT_EQ(nearField.bitf.pos, 3);
  // The far form instead loads the third byte from upper(r+1).
  const attrib_t& farField = run(3804, tree(node(I_IND8ROM24, node(I_NOP))), {}, {field(3, 1, false, at(r, 1))});
  EXPECT_EQ(listing(farField.ilist), (Lines{"fcode:", "movlw r+1", "movwf TBLPTRL, 0", "movlw high(r+1)",
                                            "movwf TBLPTRL+1, 0", "movlw upper(r+1)", "movwf TBLPTRL+2, 0"}));
}

// A field of a structure at a place: its byte is the structure's plus the
// member offset; a frame-base field's byte is slot 0.
TEST_F(Bitfields, AFieldsByteIsTheStructuresPlusTheMemberOffset) {
  sym_t* s = sym("s");
  // The structure is at s+5 and the member offset is 2, so the field's byte is s+7.
  const attrib_t& named = run(3815, tree(member(I_BITFRAM8, 2, 4, 3, true)), {}, {marked("scode", at(s, 5))});
  EXPECT_EQ(named.LOC.sym, s);
  EXPECT_EQ(named.LOC.offset, 7);
  EXPECT_EQ(named.bitf.pos, 4);
  EXPECT_EQ(named.bitf.width, 3);
  EXPECT_EQ(named.bitf.flags & 1, 1u);
  EXPECT_EQ(listing(named.ilist), (Lines{"scode:"}));
  // A frame slot at offset 4 plus member offset 2 gives slot 6. No symbol is involved, so only the
  // offset is checked.
  const attrib_t& frame = run(3817, tree(member(I_BITFRAM16, 2, 0, 3, false)), {}, {marked("scode", at(nullptr, 4))});
  EXPECT_EQ(frame.LOC.offset, 6);
  const attrib_t& base = run(3821, tree(member(I_BITFRAM16, 0, 0, 1, false)), {}, {marked("scode", at(nullptr, 0))});
  EXPECT_EQ(base.LOC.offset, 0);
}

// !f reads as unsigned whatever the field's signedness; ~f keeps it.
TEST_F(Bitfields, ANegationReadsUnsignedAndAComplementKeepsTheSign) {
  sym_t* s = sym("s");
  // The leaf's field is signed, yet after ! the flags' bit 0 is cleared. Only the leaf's code is
  // emitted.
  const attrib_t& negated = run(3873, tree(node(I_LNOT, node(I_TST8, node(I_NOP)))), {}, {field(2, 1, true, at(s))});
  EXPECT_EQ(negated.bitf.flags & 1, 0u);
  EXPECT_EQ(negated.LOC.sym, s);
  EXPECT_EQ(listing(negated.ilist), (Lines{"fcode:"}));
  const attrib_t& complemented =
      run(3871, tree(node(I_COM8, node(I_IND8RAM8, member(I_BITFRAM8, 0, 2, 1, true)))), {}, {field(2, 1, true, at(s))});
  EXPECT_EQ(complemented.bitf.flags & 1, 1u);
}

TEST_F(Bitfields, WorkedExamplesOfStores) {
  sym_t* s = sym("s");
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  sym_t* va = sym("va");
  // A copied char type marked volatile. It lets the a.x = b.y case below take the set-or-clear
  // form, which writes va's bit once instead of clearing it first.
  va->data.var.type = type_copy(char_type);
  va->data.var.type->is_volatile = 1;
  const struct {
    const char* what;
    int rule;
    pcodell_t* p;
    std::vector<attrib_t> leaves;
    Lines code;
    // Worked merges for the cases below. Three bits at bit 2 give the mask 227, the complement of
    // 7 shifted left by 2. The value 5 is ORed in as 20. The value 9 is cut to 9 & 7 = 1, giving
    // 4. Signed, 5 is 101 in binary and reads -3, recorded as 0xFD.
    int32_t value;  // $$'s icnst, where the rule sets it
  } cases[] = {
      {"s.f = 5, unsigned three bits at bit 2", 3854, overTwo(I_MOV8),
       {field(2, 3, false, at(s)), markedConstant(5, "k")},
       {"k:", "fcode:", "movlw 227", "andwf s, 0, 0", "iorlw 20", "movwf s, 0"}, 5},
      {"s.f = 5, signed: reads -3", 3854, overTwo(I_MOV8), {field(2, 3, true, at(s)), markedConstant(5, "k")},
       {"k:", "fcode:", "movlw 227", "andwf s, 0, 0", "iorlw 20", "movwf s, 0"}, 0xFD},
      {"s.f = 9: cut to 1", 3854, overTwo(I_MOV8), {field(2, 3, false, at(s)), markedConstant(9, "k")},
       {"k:", "fcode:", "movlw 227", "andwf s, 0, 0", "iorlw 4", "movwf s, 0"}, 1},
      {"s.g = 1", 3826, overTwo(I_MOV8), {field(5, 1, false, at(s)), markedConstant(1, "k")},
       {"k:", "fcode:", "bsf s, 5, 0"}, 1},
      {"s.g = 2: bit 0 only", 3826, overTwo(I_MOV8), {field(5, 1, false, at(s)), markedConstant(2, "k")},
       {"k:", "fcode:", "bcf s, 5, 0"}, 0},
      {"signed s.g = 1 reads -1", 3826, overTwo(I_MOV8), {field(5, 1, true, at(s)), markedConstant(1, "k")},
       {"k:", "fcode:", "bsf s, 5, 0"}, -1},
      {"automatic three bits at bit 1 = 5", 3856, overConstant(I_MOV8, 5), {field(1, 3, false, at(nullptr, 4))},
       {"fcode:", "movlw 4", "bsf PLUSW2, 1, 0", "bcf PLUSW2, 2, 0", "bsf PLUSW2, 3, 0"}, 5},
      {"the same at frame offset 0", 3859, overConstant(I_MOV8, 5), {field(1, 3, false, at(nullptr, 0))},
       {"fcode:", "bsf INDF2, 1, 0", "bcf INDF2, 2, 0", "bsf INDF2, 3, 0"}, 5},
      {"automatic signed bit = 1 reads 255", 3857, overConstant(I_MOV8, 1), {field(0, 1, true, at(nullptr, 2))},
       {"fcode:", "movlw 2", "bsf PLUSW2, 0, 0"}, 255},
  };
  // Both the code and the constant the rule leaves in ICNST are checked.
  for (const auto& c : cases) {
    const attrib_t& got = run(c.rule, c.p, {}, c.leaves);
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
    EXPECT_EQ(got.ICNST.value, c.value) << c.what;
  }

  // a.x = b.y: cleared then set, or for a volatile a set or cleared; a.x
  // = a.x nothing, a.x = ~a.x one toggle.
  const struct {
    const char* what;
    int rule;
    attrib_t dest, source;
    // dest is $1 and source is $2. The listing shows both leaves' code, "fcode:" twice, before the
    // copy.
    Lines code;
  } copies[] = {
      {"a.x = b.y", 3830, field(1, 1, false, at(a)), field(6, 1, false, at(b)),
       {"fcode:", "fcode:", "bcf a, 1, 0", "movf b, 0, 0", "andlw 64", "bz 2", "bsf a, 1, 0"}},
      {"volatile a.x = b.y", 3830, field(1, 1, false, at(va)), field(6, 1, false, at(b)),
       {"fcode:", "fcode:", "movf b, 0, 0", "andlw 64", "bz 3", "bsf va, 1, 0", "bra 2", "bcf va, 1, 0"}},
      {"a.x = a.x", 3830, field(1, 1, false, at(a)), field(1, 1, false, at(a)), {"fcode:", "fcode:"}},
      {"a.x = ~a.x", 3842, field(1, 1, true, at(a)), field(1, 1, true, at(a)), {"fcode:", "fcode:", "btg a, 1, 0"}},
      {"p->x = s.y", 3834, field(3, 1, false), field(6, 1, false, at(s)),
       {"fcode:", "fcode:", "movf s, 0, 0", "andlw 64", "bz 3", "bsf INDF0, 3, 0", "bra 2", "bcf INDF0, 3, 0"}},
      {"s.x = p->y: set or clear, the source may be the very bit", 3838, field(3, 1, false, at(s)),
       field(3, 1, false),
       {"fcode:", "fcode:", "movf INDF0, 0, 0", "andlw 8", "bz 3", "bsf s, 3, 0", "bra 2", "bcf s, 3, 0"}},
  };
  // Every copy runs over the same I_MOV8 node with two kids; only the rule and the two field
  // records change.
  for (const auto& c : copies) {
    const attrib_t& got = run(c.rule, overTwo(I_MOV8), {}, {c.dest, c.source});
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
  }
}

TEST_F(Bitfields, WorkedExamplesOfStoresFromWAndSteps) {
  sym_t* x = sym("x");
  // A four-bit field at bit 3. andlw 15 cuts W to four bits, and three rlncf shift the copy in
  // PRODL left by 3. Then 135, the complement of 15 shifted left by 3, clears the field in x
  // before the OR. PRODL+1 keeps the cut value, which is reloaded into W at the end as the
  // assignment's result.
  const Lines merge = {"andlw 15", "movwf PRODL, 0", "movwf PRODL+1, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0",
                       "rlncf PRODL, 1, 0", "movlw 135", "andwf x, 0, 0", "iorwf PRODL, 0, 0", "movwf x, 0",
                       "movf PRODL+1, 0, 0"};
  const attrib_t& value = run(3863, overTwo(I_MOV8), {}, {field(3, 4, false, at(x)), marked("wcode")});
  Lines want = {"fcode:", "wcode:"};
  // The expected listing is the two leaves' code followed by the merge.
  want.insert(want.end(), merge.begin(), merge.end());
  EXPECT_EQ(listing(value.ilist), want);
  // As a statement: nothing kept, nothing reloaded.
  const attrib_t& statement = run(3867, overTwo(I_MOV8), {}, {field(3, 4, false, at(x)), marked("wcode")});
  // This differs from the merge above only in dropping the copy to PRODL+1 and its reload.
  EXPECT_EQ(listing(statement.ilist),
            (Lines{"fcode:", "wcode:", "andlw 15", "movwf PRODL, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0",
                   "rlncf PRODL, 1, 0", "movlw 135", "andwf x, 0, 0", "iorwf PRODL, 0, 0", "movwf x, 0"}));

  // Each step pairs a rule with the node's opcode and the code expected. A one-bit field stepped
  // up or down by one just flips, so every case uses btg on bit 2.
  const struct {
    const char* what;
    int rule;
    int32_t opcode;
    Lines code;
  } steps[] = {
      {"p->f++", 3911, I_PSTINC8RAM, {"fcode:", "btg INDF0, 2, 0"}},
      {"p->f-- in program memory", 3921, I_PSTDEC8ROM, {"fcode:", "tblrd", "btg TABLAT, 2, 0", "tblwt"}},
      {"if (p->f++): the old bit", 3912, I_PSTINC8RAM, {"fcode:", "movf INDF0, 0, 0", "btg INDF0, 2, 0", "andlw 4"}},
      {"if (++p->f): the new bit", 3908, I_PREINC8RAM, {"fcode:", "btg INDF0, 2, 0", "movf INDF0, 0, 0", "andlw 4"}},
  };
  for (const auto& c : steps) {
    // The field record has no place given. The code reaches its byte through INDF0, or through
    // TABLAT between tblrd and tblwt. In the post form the old byte is read before the btg, and in
    // the pre form after it.
    const attrib_t& got = run(c.rule, tree(node(c.opcode, node(I_NOP))), {}, {field(2, 1, false)});
    EXPECT_EQ(listing(got.ilist), c.code) << c.what;
  }
}

}  // namespace
