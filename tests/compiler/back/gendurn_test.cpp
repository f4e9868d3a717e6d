/*
 * Checks the symbols the target back end declares: registers as unsigned near externs in data
 * memory, the far stack symbol, and runtime routines as parameterless void prototypes in program
 * memory. It also checks how references to register bytes are rewritten to one base symbol plus
 * offset, and that back-end initialisation dies for a processor whose instruction set is not
 * _DURNX. Register expectations are rows of name, byte width and volatility, each looked up
 * through the symbol table.
 */
#include <gtest/gtest.h>

#include "compiler/back/genlayer.h"
#include "compiler/front/compiler.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

using Symbols = Gen;

// Width comes from the basic type. Char counts as 1 byte, a type flagged both is_short and is_long
// as 3 (TBLPTR, TOS), and any other as 2 (PROD, FSR0).
uint32_t width(const sym_t* s) {
  const type_t* t = s->data.var.type;
  if (t->data.basic.base == BT_CHAR) return 1;
  return t->data.basic.is_short && t->data.basic.is_long ? 3 : 2;
}

TEST_F(Symbols, RegistersAreNearUnsignedExternsInDataMemory) {
  sym_t* wreg = sym_lookup_sym("WREG", LOOKUP_ALL);
  ASSERT_EQ(wreg, WREGsym);
  EXPECT_EQ(wreg->linkage, LINKAGE_EXTERNAL);
  EXPECT_EQ(wreg->sclass, SCLASS_EXTERN);
  EXPECT_EQ(wreg->level, 0);
  EXPECT_EQ(wreg->line, 0);
  EXPECT_STREQ(wreg->file, "");
  const type_t* t = wreg->data.var.type;
  EXPECT_TRUE(is_type_basic(t, BT_CHAR));
  EXPECT_FALSE(t->data.basic.is_signed);
  EXPECT_EQ(t->location, RAM_LOC);
  EXPECT_EQ(t->range, NEAR_RANGE);
  EXPECT_FALSE(t->is_volatile);

  const struct {
    const char* name;
    uint32_t bytes;
    bool is_volatile;
  } cases[] = {
      {"TBLPTR", 3, true},  {"TOS", 3, false},     {"PROD", 2, false},    {"FSR0", 2, false},
      {"FSR1", 2, false},   {"FSR2", 2, false},    {"FSR1H", 1, false},   {"POSTINC0", 1, true},
      {"PREINC1", 1, true}, {"PLUSW2", 1, true},   {"TABLAT", 1, true},   {"PCLATU", 1, true},
      {"STKPTR", 1, true},  {"BSR", 1, false},     {"AEXP", 1, false},    {"REMB0", 1, false},
  };
  // Every row must also be near and unsigned; only width and volatility vary from row to row.
  for (const auto& c : cases) {
    sym_t* s = sym_lookup_sym(c.name, LOOKUP_ALL);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(width(s), c.bytes) << c.name;
    EXPECT_EQ(s->data.var.type->is_volatile, c.is_volatile) << c.name;
    EXPECT_EQ(s->data.var.type->range, NEAR_RANGE) << c.name;
    EXPECT_FALSE(s->data.var.type->data.basic.is_signed) << c.name;
  }
}

TEST_F(Symbols, StackIsFarPlainChar) {
  const type_t* t = StackSym->data.var.type;
  EXPECT_STREQ(StackSym->name, "_stack");
  EXPECT_EQ(t->range, FAR_RANGE);
  EXPECT_EQ(t->location, RAM_LOC);
  // The stack's signedness follows whatever plain char currently is.
  EXPECT_EQ(t->data.basic.is_signed, char_type->data.basic.is_signed);
}

TEST_F(Symbols, RoutinesAreVoidPrototypesInProgramMemory) {
  // The symbol's variable name and its assembler name differ; for example, TALT32sym is named
  // TALTB32.
  EXPECT_STREQ(TALT32sym->name, "TALTB32");
  EXPECT_STREQ(TAEQ32sym->name, "TAEQB32");
  EXPECT_STREQ(pow2x16sym->name, "pow2x16");
  const type_t* t = FXM1616Usym->data.var.type;
  EXPECT_EQ(t->type, FUNCTION_TYPE);
  EXPECT_TRUE(t->data.fn.is_prototype);
  EXPECT_EQ(t->data.fn.params, nullptr);
  EXPECT_EQ(t->location, ROM_LOC);
  EXPECT_EQ(t->range, get_default_range(ROM_LOC));
  EXPECT_TRUE(is_type_basic(t->next, BT_VOID));
  EXPECT_EQ(t->next->location, RAM_LOC);
}

TEST_F(Symbols, ReferencesNormaliseToOneName) {
  const struct {
    sym_t* sym;
    int32_t off;
    sym_t* want;
    int32_t want_off;
  } cases[] = {
      {FSR0Hsym, 0, FSR0Lsym, 1},    {FSR2sym, 1, FSR2Lsym, 1},     {FSR1sym, 0, FSR1Lsym, 0},
      {POSTINC0sym, 1, INDF0sym, 0}, {POSTDEC0sym, 1, POSTINC0sym, 0}, {POSTDEC0sym, 2, INDF0sym, 0},
      {PRODHsym, 0, PRODLsym, 1},    {TBLPTRUsym, 0, TBLPTRLsym, 2},
      {AARGB0sym, 1, AEXPsym, 0},    {AARGB3sym, 2, AARGB1sym, 0},  {AARGB7sym, 8, AEXPsym, 0},
      {REMB0sym, 0, AARGB4sym, 0},   {REMB3sym, 1, AARGB6sym, 0},   {REMB2sym, 2, AARGB4sym, 0},
      {BARGB0sym, 1, BEXPsym, 0},    {BARGB3sym, 3, BARGB0sym, 0},
      // no row: left as it is
      {FSR0Lsym, 1, FSR0Lsym, 1},    {AARGB0sym, 2, AARGB0sym, 2},  {REMB1sym, 2, REMB1sym, 2},
      {PRODsym, 2, PRODsym, 2},      {WREGsym, 0, WREGsym, 0},
  };
  // Examples: FSR0H+0 becomes FSR0L+1, POSTDEC0+2 becomes INDF0+0, REMB0+0 becomes AARGB4+0 and
  // BARGB3+3 becomes BARGB0+0. The rows after the "no row" comment stay as they were.
  for (const auto& c : cases) {
    sym_t* s = c.sym;
    int32_t off = c.off;
    // The symbol and the offset are both rewritten in place through the references passed.
    normalize_symref(s, off);
    EXPECT_EQ(s, c.want) << c.sym->name << "+" << c.off;
    EXPECT_EQ(off, c.want_off) << c.sym->name << "+" << c.off;
  }
}

using Entry = Back;

TEST_F(Entry, OtherInstructionSetsAreRefused) {
  // Steps through processor ids to the first one whose instruction set is not _DURNX. The
  // assertion makes sure one exists before init is expected to die with a message naming _DURNX.
  ProcessorId other = kFirstProcessorId;
  while (other <= kLastProcessorId && getInstSet(other) == _DURNX) ++other;
  ASSERT_LE(other, kLastProcessorId);
  SetProcessor(other);
  EXPECT_DEATH(genInit(), "_DURNX");
}

}  // namespace
