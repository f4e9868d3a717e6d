/*
 * Checks the move, load, frame and initialiser sequences by rendering each generator's instruction
 * list to assembler text and comparing it line by line. The Gen fixture supplies symbols, operand
 * makers and rendering. Some tests set the shared flags stack_multi_bank_flag and lfsr_valid
 * before the calls they affect. Death tests pin the internal assertions that reject bad inputs.
 */
#include <gtest/gtest.h>

#include "compiler/back/olayer.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

using Moves = Gen;

TEST_F(Moves, ByteMovesAndLoadsOfW) {
  sym_t* a = sym("a");
  sym_t* b = sym("b");
  sym_t* v = sym("v");
  // A count of zero gives an empty list, not an empty instruction.
  EXPECT_EQ(odurnMovFFX(0, ram(a), ram(b), 1, "t.c"), nullptr);
  // Each byte advances the source and destination offsets together, so b+4 and b+5 take a and a+1.
  EXPECT_EQ(render(odurnMovFFX(2, ram(a), ram(b, 4), 1, "t.c")), (Lines{"movff a, b+4", "movff a+1, b+5"}));
  // Slot 300 keeps only its low byte in the literal: 300 - 256 = 44.
  EXPECT_EQ(render(odurnLoadW(Operand::slot(300), 1, "t.c")), (Lines{"movlw 44", "movf PLUSW2, 0, 0"}));
  // Slot 0 reads INDF2 directly and needs no offset in W.
  EXPECT_EQ(render(odurnLoadW(Operand::slot(0), 1, "t.c")), (Lines{"movf INDF2, 0, 0"}));
  // A banked operand selects its bank first and sets the access bit of the read to 1.
  EXPECT_EQ(render(odurnLoadW(bank(v), 1, "t.c")), (Lines{"movlb high(v)", "movf v, 0, 1"}));
  EXPECT_EQ(render(odurnLoadW(ram(v, 2), 1, "t.c")), (Lines{"movf v+2, 0, 0"}));
  EXPECT_EQ(render(odurnLoadW(Operand::fsr0(), 1, "t.c")), (Lines{"movf INDF0, 0, 0"}));
  // Program memory is read through the table latch, so tblrd has to come before the move.
  EXPECT_EQ(render(odurnLoadW(Operand::tblptr(), 1, "t.c")), (Lines{"tblrd", "movf TABLAT, 0, 0"}));
  EXPECT_EQ(render(odurnMovWF({v, 1, 1}, 1, "t.c")), (Lines{"movwf v+1, 1"}));
  // The two-word call is rendered as the call and a separate word2 for its second word.
  EXPECT_EQ(render(odurnCallCMATHdurn(FXM1616Usym, 1, "t.c")), (Lines{"call FXM1616U, 0", "word2 FXM1616U"}));
}

TEST_F(Moves, PowersOfTwo) {
  const struct {
    uint32_t value;
    int exponent;
  } cases[] = {{1, 0}, {2, 1}, {64, 6}, {0x80000000u, 31}, {0, -1}, {12, -1}, {3, -1}};
  // Zero and any value that is not a power of two give -1.
  for (const auto& c : cases) EXPECT_EQ(odurn_log2(c.value), c.exponent) << c.value;
}

TEST_F(Moves, FrameSlots) {
  sym_t* d = sym("d");
  sym_t* x = sym("x");
  EXPECT_EQ(render(odurnLoadStackW(2, 1, "t.c")), (Lines{"movlw 2", "movf PLUSW2, 0, 0"}));
  EXPECT_EQ(render(odurnMoveWToStack(0, 1, "t.c")), (Lines{"movwf INDF2, 0"}));
  // Loading the offset into W would destroy the value, so it is parked at INDF1 first and copied
  // with movff.
  EXPECT_EQ(render(odurnMoveWToStack(3, 1, "t.c")), (Lines{"movwf INDF1, 0", "movlw 3", "movff INDF1, PLUSW2"}));
  EXPECT_EQ(render(odurnMoveFToStack({x, 1}, 0, 1, "t.c")), (Lines{"movff x+1, INDF2"}));
  // The literal is the low byte of the offset: -2 becomes 254.
  EXPECT_EQ(render(odurnMoveFToStack({x}, -2, 1, "t.c")), (Lines{"movlw 254", "movff x, PLUSW2"}));
  // FSR2 steps up and back down for the two bytes at offset 0.
  EXPECT_EQ(render(odurnLoadStack(0, ram(d), 2, 1, "t.c")), (Lines{"movff POSTINC2, d", "movff POSTDEC2, d+1"}));
  // With three bytes the POSTINC/POSTDEC pair is not used: the first byte comes from INDF2 and the
  // rest from PLUSW2 at offsets 1 and 2.
  EXPECT_EQ(render(odurnLoadStack(0, ram(d), 3, 1, "t.c")),
            (Lines{"movff INDF2, d", "movlw 1", "movff PLUSW2, d+1", "movlw 2", "movff PLUSW2, d+2"}));
  // Negative offsets -2 and -1 appear as 254 and 255, and the destination offset 1 shifts both
  // bytes to d+1 and d+2.
  EXPECT_EQ(render(odurnLoadStack(-2, ram(d, 1), 2, 1, "t.c")),
            (Lines{"movlw 254", "movff PLUSW2, d+1", "movlw 255", "movff PLUSW2, d+2"}));
}

TEST_F(Moves, FrameAddresses) {
  sym_t* d = sym("d");
  // At offset 0 both bytes of FSR2 are copied unchanged.
  EXPECT_EQ(render(odurnLoadStackSymAddress(0, ram(d), 1, "t.c")),
            (Lines{"movff FSR2L, d", "movff FSR2L+1, d+1"}));
  // Without the multi-bank flag only the low byte gets the offset added, and the high byte is
  // copied as is.
  EXPECT_EQ(render(odurnLoadStackSymAddress(5, bank(d, 2), 1, "t.c")),
            (Lines{"movlb high(d+2)", "movf FSR2L, 0, 0", "addlw 5", "movwf d+2, 1", "movff FSR2L+1, d+3"}));
  // With the flag set, the high byte takes the carry of the low-byte addition through addwfc.
  stack_multi_bank_flag = 1;
  // -3 >> 8 as an unsigned 32-bit value; the instruction keeps its low byte.
  EXPECT_EQ(render(odurnLoadStackSymAddress(-3, ram(d), 1, "t.c")),
            (Lines{"movf FSR2L, 0, 0", "addlw -3", "movwf d, 0", "movlw 16777215", "addwfc FSR2L+1, 0, 0",
                   "movwf d+1, 0"}));
}

// Builds one initialiser and, when prev is given, links the new item after it, so nested calls
// form a list.
initializer_t* item(int32_t type, uint32_t value, initializer_t* prev = nullptr) {
  auto* it = unit_new<initializer_t>();
  it->type = type;
  it->data.value = value;
  if (prev) prev->next = it;
  return it;
}

TEST_F(Moves, AutoAggregateInitialisers) {
  // A zero byte is cleared and 0xFF is set, and neither goes through W.
  EXPECT_EQ(render(odurnInitializeStackBlock(4, item(VALUE_INITIALIZER, 0), 1, "t.c")),
            (Lines{"movlw 4", "clrf PLUSW2, 0"}));
  EXPECT_EQ(render(odurnInitializeStackBlock(0, item(VALUE_INITIALIZER, 0xFF), 1, "t.c")), (Lines{"setf INDF2, 0"}));
  EXPECT_EQ(render(odurnInitializeStackBlock(3, item(VALUE_INITIALIZER, 7), 1, "t.c")),
            (Lines{"movlw 7", "movwf INDF1, 0", "movlw 3", "movff INDF1, PLUSW2"}));
  initializer_t* address = item(ADDRESS_INITIALIZER, 0);
  address->data.sym = sym("s");
  address->offset = 2;
  address->index = 1;
  // Index 1 selects the high byte of the address s+2.
  EXPECT_EQ(render(odurnInitializeStackBlock(0, address, 1, "t.c")), (Lines{"movlw high(s+2)", "movwf INDF2, 0"}));
  // A lone expression initialiser produces no code.
  EXPECT_EQ(odurnInitializeStackBlock(0, item(EXPRESSION_INITIALIZER, 0), 1, "t.c"), nullptr);

  initializer_t* first = item(VALUE_INITIALIZER, 1);
  item(VALUE_INITIALIZER, 0xFF, item(VALUE_INITIALIZER, 0, first));
  // Several items point FSR0 at the frame slot and store each byte through POSTINC0.
  EXPECT_EQ(render(odurnInitializeStackBlock(0, first, 1, "t.c")),
            (Lines{"movff FSR2L, FSR0L", "movff FSR2L+1, FSR0L+1", "movlw 1", "movwf POSTINC0, 0", "clrf POSTINC0, 0",
                   "setf POSTINC0, 0"}));
  initializer_t* pair = item(VALUE_INITIALIZER, 9);
  initializer_t* upper = item(ADDRESS_INITIALIZER, 0, pair);
  upper->data.sym = sym("f");
  upper->index = 2;
  // Offset 1 is added to FSR2L on the way into FSR0L, and index 2 takes the upper byte.
  EXPECT_EQ(render(odurnInitializeStackBlock(1, pair, 1, "t.c")),
            (Lines{"movf FSR2L, 0, 0", "addlw 1", "movwf FSR0L, 0", "movff FSR2L+1, FSR0L+1", "movlw 9",
                   "movwf POSTINC0, 0", "movlw upper(f)", "movwf POSTINC0, 0"}));
  upper->index = 3;
  // Index 3 is past the three address bytes and fails the assertion.
  EXPECT_DEATH(odurnInitializeStackBlock(1, pair, 1, "t.c"), "address byte index");
  upper->type = EXPRESSION_INITIALIZER;
  // Inside a list, an expression initialiser fails the assertion instead of giving nullptr.
  EXPECT_DEATH(odurnInitializeStackBlock(1, pair, 1, "t.c"), "EXPRESSION_INITIALIZER");
}

TEST_F(Moves, AddressLoads) {
  sym_t* x = sym("x");
  sym_t* p = sym("p");
  const Lines pairs = {"movlw x", "movwf FSR1L, 0", "movlw high(x)", "movwf FSR1L+1, 0"};
  EXPECT_EQ(render(odurnLoadAddressF(2, ram(FSR1Lsym), x, 0, 1, "t.c")), pairs);
  // Three bytes write the upper byte as well, and offset 4 goes into every expression.
  EXPECT_EQ(render(odurnLoadAddressF(3, bank(p), x, 4, 1, "t.c")),
            (Lines{"movlw x+4", "movwf p, 1", "movlw high(x+4)", "movwf p+1, 1", "movlw upper(x+4)", "movwf p+2, 1"}));
  // An FSR destination accepts only two bytes.
  EXPECT_DEATH(odurnLoadAddressF(3, ram(FSR0Lsym), x, 0, 1, "t.c"), "n == 2");
  sym_t* scn = sym(".scn");
  EXPECT_EQ(render(odurnLoadScnEndFSR(scn, 0, 2, 1, "t.c")),
            (Lines{"movlw endl(.scn)", "movwf FSR2L, 0", "movlw endh(.scn)", "movwf FSR2L+1, 0"}));
  // The section-end form requires a section name that contains '.'.
  EXPECT_DEATH(odurnLoadScnEndFSR(x, 0, 0, 1, "t.c"), "'.'");
  EXPECT_DEATH(odurnLoadFSR(3, x, 0, 1, "t.c"), "kPointerRegisters");

  // With lfsr_valid, the address load becomes lfsr, and its relocation is split between the two
  // instruction words.
  lfsr_valid = 1;
  ocode_t* lfsr = odurnLoadAddressF(2, ram(FSR1Lsym), x, 0, 1, "t.c");
  EXPECT_EQ(render(lfsr), (Lines{"lfsr 1, x", "word2 x"}));
  EXPECT_EQ(lfsr->data.inst.ins->operand[1].reloc_type, RELOCT_LFSR1);
  EXPECT_EQ(lfsr->next->data.inst.ins->operand[0].reloc_type, RELOCT_LFSR2);
  ocode_t* end = odurnLoadScnEndFSR(scn, 1, 0, 1, "t.c");
  EXPECT_EQ(end->data.inst.ins->operand[1].reloc_type, RELOCT_SCNEND_LFSR1);
  EXPECT_EQ(end->next->data.inst.ins->operand[0].reloc_type, RELOCT_SCNEND_LFSR2);
}

ocode_t* chain(std::initializer_list<inst_t*> instructions) {
  ocode_t* head = nullptr;
  // Each instruction is wrapped in its own code node and appended in order.
  for (inst_t* ins : instructions) head = objAppend(head, objInst(ins, 1, "t.c"));
  return head;
}

TEST_F(Moves, TrailingAdvancesAreTrimmed) {
  sym_t* x = sym("x");
  int32_t count = -1;
  ocode_t* list = chain({idurn_opWF(MOVF, POSTINC0sym, 0, 1, 0), idurn_MOVWF(x, 0, 0),
                         idurn_opWF(MOVF, POSTINC0sym, 0, 0, 0), idurn_opWF(MOVF, POSTINC0sym, 0, 1, 0),
                         idurn_opWF(MOVF, POSTINC0sym, 0, 1, 0)});
  // The W form in the middle is a read, not an advance: it stays.
  EXPECT_EQ(odurnRemoveTrailingPOSTINCs(list, &count), list);
  // The count is the length of the list that remains: three instructions.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(render(list), (Lines{"movf POSTINC0, 1, 0", "movwf x, 0", "movf POSTINC0, 0, 0"}));

  count = -1;
  EXPECT_EQ(odurnRemoveTrailingPOSTDECs(chain({idurn_opWF(MOVF, POSTDEC0sym, 0, 1, 0)}), &count), nullptr);
  // Removing the only instruction leaves an empty list and a count of 0.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(odurnRemoveTrailingPOSTINCs(nullptr, &count), nullptr);
  ocode_t* reads = chain({idurn_TBLRDPOSTINC(), idurn_MOVWF(x, 0, 0), idurn_TBLRDPOSTINC()});
  // A null count pointer is accepted.
  EXPECT_EQ(render(odurnRemoveTrailingTBLRDPOSTINCs(reads, nullptr)), (Lines{"tblrdpostinc", "movwf x, 0"}));
  ocode_t* back = chain({idurn_TBLRDPOSTDEC(), idurn_TBLRDPOSTINC(), idurn_TBLRDPOSTDEC()});
  // Trimming stops at the first instruction that is not a trailing POSTDEC read.
  EXPECT_EQ(render(odurnRemoveTrailingTBLRDPOSTDECs(back, &count)), (Lines{"tblrdpostdec", "tblrdpostinc"}));
  EXPECT_EQ(count, 2);
}

TEST_F(Moves, SoftwareStackSavesAndRestores) {
  sym_t* x = sym("x");
  // Zero or negative sizes produce no code.
  EXPECT_EQ(odurnPush(ram(x), 0, 1, "t.c"), nullptr);
  EXPECT_EQ(odurnPop(ram(x), -1, 1, "t.c"), nullptr);
  EXPECT_EQ(render(odurnPush(ram(x, 1), 2, 1, "t.c")), (Lines{"movff x+1, POSTINC1", "movff x+2, POSTINC1"}));
  // Pop pre-decrements FSR1 with a discarded movf and then reads INDF1, restoring bytes highest
  // first, opposite to push.
  EXPECT_EQ(render(odurnPop(ram(x, 1), 2, 1, "t.c")),
            (Lines{"movf POSTDEC1, 1, 0", "movff INDF1, x+2", "movf POSTDEC1, 1, 0", "movff INDF1, x+1"}));
  // The reversed forms swap the byte order of the plain push and pop.
  EXPECT_EQ(render(odurnPushRev(ram(x), 2, 1, "t.c")), (Lines{"movff x+1, POSTINC1", "movff x, POSTINC1"}));
  EXPECT_EQ(render(odurnPopRev(ram(x), 2, 1, "t.c")),
            (Lines{"movf POSTDEC1, 1, 0", "movff INDF1, x", "movf POSTDEC1, 1, 0", "movff INDF1, x+1"}));
}

}  // namespace
