/*
 * Checks that the idurn_* builders fill each instruction's operand slots and relocation types,
 * that inst_copy yields an independent record, and that inst_print renders assembler text. Builder
 * cases run lazily through lambdas and are compared against an expected Word using expectRecord.
 * The print cases show which relocation types print as high or upper and how literal call targets
 * are printed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "compiler/back/inst.h"
#include "tests/compiler/back/back_fixture.h"

namespace {

struct BuilderCase {
  // Label used in SCOPED_TRACE to identify a failing case.
  const char* what;
  // Deferred so that each record is built inside its own trace scope.
  std::function<inst_t*()> build;
  // Opcode and operand slots that the built record must hold.
  Word word;
};

using Builders = Back;

TEST_F(Builders, FillTheSlotsWithTheirRelocations) {
  sym_t* x = sym("x");
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  sym_t* f = sym("f");
  // A section symbol's name begins with '.', which the section builders assert in
  // SectionLoadsNeedASectionSymbol.
  sym_t* scn = sym(".udata");
  // The two words of a pair come from separate builders: for example MOVFF carries only a's
  // reference with RELOCT_FF1, while MOVFF2 carries only b's with RELOCT_FF2, and GOTO2 and CALL2
  // both use RELOCT_CALL2.
  const BuilderCase cases[] = {
      {"opWF", [&] { return idurn_opWF(ADDWF, x, 2, 1, 0); }, {ADDWF, {ref("x", 2, RELOCT_F), lit(1), lit(0)}}},
      {"opLW", [] { return idurn_opLW(IORLW, 0x55); }, {IORLW, {lit(0x55)}}},
      {"RCALLliteral", [] { return idurn_RCALLliteral(-3); }, {RCALL, {lit(-3)}}},
      {"TBLRDPOSTDEC", [] { return idurn_TBLRDPOSTDEC(); }, {TBLRDPOSTDEC, {}}},
      {"TBLWTPREINC", [] { return idurn_TBLWTPREINC(); }, {TBLWTPREINC, {}}},
      {"NOP", [] { return idurn_NOP(); }, {NOP, {}}},
      {"SETF", [&] { return idurn_SETF(x, 1, 1); }, {SETF, {ref("x", 1, RELOCT_LOW), lit(1)}}},
      {"NEGF", [&] { return idurn_NEGF(x, 0, 0); }, {NEGF, {ref("x", 0, RELOCT_LOW), lit(0)}}},
      {"BTG", [&] { return idurn_BTG(x, 3, 7, 1); }, {BTG, {ref("x", 3, RELOCT_LOW), lit(7), lit(1)}}},
      {"MOVWF", [&] { return idurn_MOVWF(x, -1, 0); }, {MOVWF, {ref("x", -1, RELOCT_F), lit(0)}}},
      {"CPFSLT", [&] { return idurn_CPFSLT(x, 0, 1); }, {CPFSLT, {ref("x", 0, RELOCT_F), lit(1)}}},
      {"BTFSS", [&] { return idurn_BTFSS(x, 1, 4, 0); }, {BTFSS, {ref("x", 1, RELOCT_F), lit(4), lit(0)}}},
      {"LFSR", [&] { return idurn_LFSR(x, 2, 1); }, {LFSR, {lit(1), ref("x", 2, RELOCT_LFSR1)}}},
      {"LFSR2", [&] { return idurn_LFSR2(x, 2); }, {WORD2, {ref("x", 2, RELOCT_LFSR2)}}},
      {"LFSRSCNEND", [&] { return idurn_LFSRSCNEND(scn, 0, 2); }, {LFSR, {lit(2), ref(".udata", 0, RELOCT_SCNEND_LFSR1)}}},
      {"LFSRSCNEND2", [&] { return idurn_LFSRSCNEND2(scn, 0); }, {WORD2, {ref(".udata", 0, RELOCT_SCNEND_LFSR2)}}},
      {"MOVFF", [&] { return idurn_MOVFF(a, 1, b, 3); }, {MOVFF, {ref("a", 1, RELOCT_FF1)}}},
      {"MOVFF2", [&] { return idurn_MOVFF2(a, 1, b, 3); }, {WORD2, {ref("b", 3, RELOCT_FF2)}}},
      {"GOTO", [&] { return idurn_GOTO(f, 4); }, {GOTO, {ref("f", 4, RELOCT_GOTO)}}},
      {"GOTO2", [&] { return idurn_GOTO2(f, 4); }, {WORD2, {ref("f", 4, RELOCT_CALL2)}}},
      {"CALL", [&] { return idurn_CALL(f, 0, 1); }, {CALL, {ref("f", 0, RELOCT_CALL), lit(1)}}},
      {"CALL2", [&] { return idurn_CALL2(f, 0); }, {WORD2, {ref("f", 0, RELOCT_CALL2)}}},
      {"RETFIE", [] { return idurn_RETFIE(1); }, {RETFIE, {lit(1)}}},
      {"BNOV", [] { return idurn_BNOV(-2); }, {BNOV, {lit(-2)}}},
      {"MOVLB", [] { return idurn_MOVLB(5); }, {MOVLB, {lit(5)}}},
      {"LADDRU", [&] { return idurn_LADDRU(x, 1); }, {MOVLW, {ref("x", 1, RELOCT_UPPER)}}},
      {"ADDLWADDRH", [&] { return idurn_ADDLWADDRH(x, 0); }, {ADDLW, {ref("x", 0, RELOCT_HIGH)}}},
      {"SUBADDRL", [&] { return idurn_SUBADDRL(x, 0); }, {SUBLW, {ref("x", 0, RELOCT_LOW)}}},
      {"LSCNENDH", [&] { return idurn_LSCNENDH(scn, 0); }, {MOVLW, {ref(".udata", 0, RELOCT_SCNEND_HIGH)}}},
      {"LSCNSIZEU", [&] { return idurn_LSCNSIZEU(scn, 0); }, {MOVLW, {ref(".udata", 0, RELOCT_SCNSZ_UPPER)}}},
      // A bank selection is never a BANKSEL record.
      {"BANKSEL", [&] { return idurn_BANKSEL(x, 0); }, {MOVLB, {ref("x", 0, RELOCT_HIGH)}}},
  };
  for (const BuilderCase& c : cases) {
    SCOPED_TRACE(c.what);
    expectRecord(c.build(), c.word, 0);
  }
}

TEST_F(Builders, CopyIsFlatAndSeparate) {
  sym_t* x = sym("x");
  inst_t* original = idurn_opWF(ADDWF, x, 0, 1, 0);
  // The copy has to be a separate record that holds the same symbol pointer.
  inst_t* copy = inst_copy(original);
  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->operand[0].data.symbol.sym, x);
  // Changing a literal slot in the copy leaves the original's 1 unchanged, so the slots are not
  // shared.
  copy->operand[1].data.literal = 0;
  EXPECT_EQ(original->operand[1].data.literal, 1);
}

using BuildersDeathTest = Builders;

TEST_F(BuildersDeathTest, SectionLoadsNeedASectionSymbol) {
  sym_t* x = sym("x");
  // The first assertion message is matched exactly and the second only by its prefix; both
  // builders reject x because its name does not begin with '.'.
  EXPECT_DEATH(idurn_LSCNSIZEL(x, 0), "Assertion failed: !strncmp\\(\"\\.\", sym->name, 1\\)");
  EXPECT_DEATH(idurn_LFSRSCNEND(x, 0, 0), "Assertion failed");
}

TEST_F(Builders, PrintInAssemblerSyntax) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  sym_t* f = sym("f");
  inst_t* callLiteral = idurn_CALL(f, 0, 1);
  // Swaps the call's symbol slot for a literal, which inst_print then renders as a number rather
  // than a name.
  callLiteral->operand[0] = {};
  callLiteral->operand[0].type = LITERAL_OP;
  // The literal 0x100 is printed as 512, which is twice the stored value.
  callLiteral->operand[0].data.literal = 0x100;
  // A literal never prints as an address byte, whatever its relocation field holds.
  inst_t* highLiteral = idurn_MOVLW(7);
  // The RELOCT_HIGH set here still prints as plain 7, as the comment above states.
  highLiteral->operand[0].reloc_type = RELOCT_HIGH;
  const struct {
    inst_t* ins;
    const char* text;
  } cases[] = {
      {idurn_LADDRH(x, 2), "movlw high( x + 2 )"},
      {idurn_LADDRU(x, 0), "movlw upper( x )"},
      {idurn_LADDRL(x, -2), "movlw x + -2"},
      {idurn_opWF(ADDWF, y, 0, 1, 0), "addwf y, 1, 0"},
      {idurn_BANKSEL(x, 0), "movlb high( x )"},
      {callLiteral, "call 512, 1"},
      {idurn_CALL2(f, 0), "word2 f"},
      {idurn_LFSR(x, 0, 2), "lfsr 2, x"},
      {idurn_TBLRDPOSTINC(), "tblrdpostinc"},
      {highLiteral, "movlw 7"},
  };
  // Symbol operands print with high( ) or upper( ) according to their relocation and with a " +
  // offset" suffix when the offset is nonzero, while a negative offset still prints as "+ -2".
  for (const auto& c : cases) EXPECT_EQ(inst_print(c.ins), c.text);
}

TEST_F(Builders, PrintHasNoLengthLimit) {
  const std::string name(400, 'v');
  // A 400-character name has to come through whole, so no fixed-size buffer truncates the text.
  EXPECT_EQ(inst_print(idurn_MOVWF(sym(name.c_str()), 1, 0)), "movwf " + name + " + 1, 0");
}

TEST_F(Builders, PrintPrintsAllFourSlots) {
  inst_t* ins = idurn_opLW(MOVLW, 1);
  // Slot 3 is filled by hand on an instruction that takes one operand, and the printer still
  // prints it after a comma.
  ins->operand[3].type = LITERAL_OP;
  ins->operand[3].data.literal = 9;
  EXPECT_EQ(inst_print(ins), "movlw 1, 9");
}

}  // namespace
