/*
 * Checks the prologue and epilogue that odurnProcessFunction wraps around a function body, for
 * ordinary functions and for interrupt handlers. It also checks s_does_change_FSR0, the scan that
 * decides whether a handler saves FSR0. The fixture frames a one-NOP body, and for handlers it
 * attaches isr_info carrying the priority and a doubly linked list of items to save. Tests compare
 * rendered lines. stack_multi_bank_flag is a global that, once set, makes frames also move the
 * high bytes of FSR1 and FSR2.
 */
#include <gtest/gtest.h>

#include "compiler/back/olayer.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

class Frames : public Gen {
 protected:
  static ocode_t* body() { return objInst(idurn_NOP(), 5, "t.c"); }
  Lines frame(uint32_t n, uint32_t p) { return render(odurnProcessFunction(body(), n, p, sym("f"), 1, "t.c", 9, "t.c")); }
  // The high argument selects the return: "retfie 1" when set and "retfie 0" when clear, as the
  // expectations show.
  Lines isr(int high, isr_save_t* saves, ocode_t* code = body()) {
    sym_t* f = sym("isr");
    f->isr_info = unit_new<isr_info_t>();
    f->isr_info->sym = f;
    f->isr_info->high_priority = high;
    f->isr_info->save_list = saves;
    return render(odurnProcessFunction(code, 0, 0, f, 1, "t.c", 9, "t.c"));
  }
  // Links the new item after prev in both directions and returns it. A handler receives the first
  // item of the list.
  static isr_save_t* save(int32_t kind, const char* name, uint32_t size, isr_save_t* prev = nullptr) {
    auto* item = unit_new<isr_save_t>();
    item->kind = kind;
    item->sym = sym(name);
    item->size = size;
    item->prev = prev;
    if (prev) prev->next = item;
    return item;
  }
};

// kSaveFp pushes the old FSR2L and kSetFp points FSR2 at the stack top. kPush and kDrop move FSR1
// by one byte through a read of POSTINC1 or POSTDEC1, and kRestoreFp reloads FSR2L from the slot
// FSR1 points at after the drops.
const char* const kSaveFp = "movff FSR2L, POSTINC1";
const char* const kSetFp = "movff FSR1L, FSR2L";
const char* const kPush = "movf POSTINC1, 1, 0";
const char* const kDrop = "movf POSTDEC1, 1, 0";
const char* const kRestoreFp = "movff INDF1, FSR2L";

TEST_F(Frames, SingleBankStack) {
  // With both counts zero no frame is built: the body is followed only by return.
  EXPECT_EQ(frame(0, 0), (Lines{"nop", "return 0"}));
  // One byte is reserved with a single push. The epilogue drops it and the saved FSR2L slot, then
  // restores FSR2L from INDF1.
  EXPECT_EQ(frame(1, 0), (Lines{kSaveFp, kSetFp, kPush, "nop", kDrop, kDrop, kRestoreFp, "return 0"}));
  // A nonzero second count alone still builds the frame pointer but reserves nothing.
  EXPECT_EQ(frame(0, 2), (Lines{kSaveFp, kSetFp, "nop", kDrop, kRestoreFp, "return 0"}));
  // Two bytes are reserved by adding to FSR1L. Cleanup copies FSR2L back into FSR1L instead of
  // dropping each byte, leaving only the saved slot to drop.
  EXPECT_EQ(frame(2, 0), (Lines{kSaveFp, kSetFp, "movlw 2", "addwf FSR1L, 1, 0", "nop", "movff FSR2L, FSR1L", kDrop,
                                kRestoreFp, "return 0"}));
}

TEST_F(Frames, MultiBankStackMovesBothBytes) {
  stack_multi_bank_flag = 1;
  const Lines open = {kSaveFp, "movff FSR2L+1, POSTINC1", kSetFp, "movff FSR1L+1, FSR2L+1"};
  const Lines close = {kDrop, "movff POSTDEC1, FSR2L+1", kRestoreFp, "return 0"};
  const Lines copy = {"movff FSR2L, FSR1L", "movff FSR2L+1, FSR1L+1"};
  auto join = [](std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Above five bytes the add carries into FSR1H through POSTINC1.
  EXPECT_EQ(frame(6, 0), join({open,
                               {"movlw 6", "addwf FSR1L, 0, 0", "bnc 3", "setf FSR1L, 0", kPush, "movwf FSR1L, 0"},
                               {"nop"}, copy, close}));
  // In the six-byte case, FSR1L 0xFC plus 6 leaves W 0x02 with carry. setf then makes FSR1L 0xFF,
  // the POSTINC1 read carries into FSR1H, and movwf stores 0x02. Five or four bytes are instead
  // pushed one at a time, and cleanup copies both FSR2 bytes into FSR1.
  EXPECT_EQ(frame(5, 0), join({open, Lines(5, kPush), {"nop"}, copy, close}));
  EXPECT_EQ(frame(4, 0), join({open, Lines(4, kPush), {"nop"}, copy, close}));
  // Three bytes are dropped one by one, where four or more restore FSR1 by copying FSR2.
  EXPECT_EQ(frame(3, 0), join({open, Lines(3, kPush), {"nop"}, Lines(3, kDrop), close}));
}

TEST_F(Frames, EmptyInterruptBodyGetsItsEntryAndExit) {
  EXPECT_FALSE(s_does_change_FSR0(nullptr));
  // A null body is framed like any other: FSR2's high byte is pushed with PREINC1 and loaded from
  // FSR1's high byte, and one byte is pushed and dropped before FSR2's high byte is restored.
  EXPECT_EQ(isr(1, nullptr, nullptr), (Lines{"movff FSR2L+1, PREINC1", "movff FSR1L+1, FSR2L+1", kPush, kDrop,
                                             "movff POSTDEC1, FSR2L+1", "retfie 1"}));
}

TEST_F(Frames, HighPriorityInterruptWithNothingToSave) {
  EXPECT_EQ(isr(1, nullptr), (Lines{"movff FSR2L+1, PREINC1", "movff FSR1L+1, FSR2L+1", kPush, "nop", kDrop,
                                    "movff POSTDEC1, FSR2L+1", "retfie 1"}));
}

TEST_F(Frames, LowPriorityInterruptSavesContextAndVariable) {
  // Low priority first saves STATUS, BSR and W (W through movwf PREINC1) and restores them last in
  // reverse order. W comes back with a movf from POSTDEC1 into W. The variable v is pushed byte by
  // byte after the frame set-up and popped high byte first.
  EXPECT_EQ(isr(0, save(ISR_SAVE_SYMBOL, "v", 2)),
            (Lines{"movff STATUS, PREINC1", "movff BSR, PREINC1", "movwf PREINC1, 0", "movff FSR2L+1, PREINC1",
                   "movff FSR1L+1, FSR2L+1", "movff v, PREINC1", "movff v+1, PREINC1", kPush, "nop", kDrop,
                   "movff POSTDEC1, v+1", "movff POSTDEC1, v", "movff POSTDEC1, FSR2L+1", "movf POSTDEC1, 0, 0",
                   "movff POSTDEC1, BSR", "movff POSTDEC1, STATUS", "retfie 0"}));
}

// A saved section is copied whole whatever its size: the loops compare
// FSR0 minus the section's start with the 16-bit size (saving) or with -1
// (restoring, walking down from the last byte).
TEST_F(Frames, SavedSectionsAreCopiedWholeThroughFsr0) {
  stack_multi_bank_flag = 1;
  isr_save_t* a = save(ISR_SAVE_SYMBOL, "a", 1);
  save(ISR_SAVE_SECTION, ".big", 0, a);
  const Lines loop_head = {"movlw .big", "subwf FSR0L, 0, 0"};
  // FSR0 is pushed first because the copy loops use it. For a 3-byte section, FSR0 minus the start
  // runs 0, 1, 2 while bytes are copied and the loop exits at 3. Restoring starts at the last byte
  // and stops when the difference reaches -1, which is 255 in both bytes.
  const Lines expected = {
      "movff FSR0L, PREINC1", "movff FSR0L+1, PREINC1", "movff a, PREINC1",
      // FSR0 = start
      "movlw .big", "movwf FSR0L, 0", "movlw high(.big)", "movwf FSR0L+1, 0",
      // saving loop
      "movlw .big", "subwf FSR0L, 0, 0", "xorlw sizel(.big)", "bnz 5", "movlw high(.big)",
      "subwfb FSR0L+1, 0, 0", "xorlw sizeh(.big)", "bz 4", "movff POSTINC0, PREINC1", "bra -10",
      kPush, "nop", kDrop,
      // FSR0 = last byte, restoring loop
      "movlw endl(.big)", "movwf FSR0L, 0", "movlw endh(.big)", "movwf FSR0L+1, 0",
      "movlw .big", "subwf FSR0L, 0, 0", "xorlw 255", "bnz 5", "movlw high(.big)",
      "subwfb FSR0L+1, 0, 0", "xorlw 255", "bz 4", "movff POSTDEC1, POSTDEC0", "bra -10",
      "movff POSTDEC1, a", "movff POSTDEC1, FSR0L+1", "movff POSTDEC1, FSR0L", "retfie 1"};
  // The list head a is saved before the section and restored after it, and FSR0 is restored last.
  EXPECT_EQ(isr(1, a), expected);
}

TEST_F(Frames, InterruptBodyThatMovesFsr0SavesIt) {
  stack_multi_bank_flag = 1;
  // Incrementing FSR0H in the body makes the handler push both FSR0 bytes at entry and pop them at
  // exit.
  ocode_t* code = objInst(idurn_opWF(INCF, FSR0Hsym, 0, 1, 0), 5, "t.c");
  EXPECT_EQ(isr(1, nullptr, code), (Lines{"movff FSR0L, PREINC1", "movff FSR0L+1, PREINC1", kPush,
                                          "incf FSR0H, 1, 0", kDrop, "movff POSTDEC1, FSR0L+1",
                                          "movff POSTDEC1, FSR0L", "retfie 1"}));
}

TEST_F(Frames, PrologueAndEpilogueCarryTheFunctionsPositions) {
  ocode_t* list = odurnProcessFunction(body(), 1, 0, sym("f"), 3, "a.c", 8, "b.c");
  EXPECT_EQ(list->line, 3);
  EXPECT_STREQ(list->file, "a.c");
  ocode_t* oc = list;
  while (oc->data.inst.ins->opcode != NOP) oc = oc->next;
  EXPECT_EQ(oc->line, 5);
  for (oc = oc->next; oc; oc = oc->next) {
    EXPECT_EQ(oc->line, 8);
    EXPECT_STREQ(oc->file, "b.c");
  }
}

ocode_t* one(inst_t* ins) { return objInst(ins, 1, "t.c"); }
// A movff is two code items, MOVFF and MOVFF2, each built with both operands. The scan in
// DeathCases requires the second item to follow the first.
ocode_t* movff(sym_t* src, int32_t srcoff, sym_t* dst, int32_t dstoff) {
  ocode_t* first = one(idurn_MOVFF(src, srcoff, dst, dstoff));
  return objAppend(first, one(idurn_MOVFF2(src, srcoff, dst, dstoff)));
}
// Sets operand 0 of the first item to the literal source and operand 0 of the second item to the
// literal destination. The 0xFEE and 0xFEF rows show the scan judges such addresses too.
ocode_t* movff_literal(int32_t src, int32_t dst) {
  ocode_t* list = movff(nullptr, 0, nullptr, 0);
  list->data.inst.ins->operand[0] = {LITERAL_OP, {}, 0};
  list->data.inst.ins->operand[0].data.literal = src;
  list->next->data.inst.ins->operand[0] = {LITERAL_OP, {}, 0};
  list->next->data.inst.ins->operand[0].data.literal = dst;
  return list;
}

TEST_F(Frames, WhatChangesFsr0) {
  sym_t* x = sym("x");
  // Reads of FSR0 bytes into W and bit tests leave FSR0 alone, while reads through POSTINC0 move
  // it. INDF0 never moves it, any call counts as a change, and LFSR counts only for register 0.
  const struct {
    const char* what;
    ocode_t* list;
    bool changes;
  } cases[] = {
      {"movf FSR0L, F", one(idurn_opWF(MOVF, FSR0Lsym, 0, 1, 0)), true},
      {"movf FSR0L, W", one(idurn_opWF(MOVF, FSR0Lsym, 0, 0, 0)), false},
      {"decf FSR0L+1, F", one(idurn_opWF(DECF, FSR0Lsym, 1, 1, 0)), true},
      {"addwf FSR0H, F by its own symbol", one(idurn_opWF(ADDWF, FSR0Hsym, 0, 1, 0)), true},
      {"movf FSR0, F (the low byte)", one(idurn_opWF(MOVF, FSR0sym, 0, 1, 0)), true},
      {"movf POSTINC0, W", one(idurn_opWF(MOVF, POSTINC0sym, 0, 0, 0)), true},
      {"movf INDF0, F", one(idurn_opWF(MOVF, INDF0sym, 0, 1, 0)), false},
      {"clrf FSR0H", one(idurn_CLRF(FSR0Hsym, 0, 0)), true},
      {"movwf PREINC0", one(idurn_MOVWF(PREINC0sym, 0, 0)), true},
      {"mulwf POSTDEC0", one(idurn_MULWF(POSTDEC0sym, 0, 0)), true},
      {"mulwf FSR0L", one(idurn_MULWF(FSR0Lsym, 0, 0)), false},
      {"bsf FSR0L, 3", one(idurn_BSF(FSR0Lsym, 0, 3, 0)), true},
      {"btfsc FSR0L, 3", one(idurn_BTFSC(FSR0Lsym, 0, 3, 0)), false},
      {"lfsr 0", one(idurn_LFSR(x, 0, 0)), true},
      {"lfsr 2", one(idurn_LFSR(x, 0, 2)), false},
      {"movff POSTINC0, x", movff(POSTINC0sym, 0, x, 0), true},
      {"movff x, FSR0H", movff(x, 0, FSR0Hsym, 0), true},
      {"movff FSR0L, x", movff(FSR0Lsym, 0, x, 0), false},
      {"movff 0xFEE, 0x10", movff_literal(0xFEE, 0x10), true},
      {"movff 0xFEF, 0x10", movff_literal(0xFEF, 0x10), false},
      {"movff 0x10, 0xFE9", movff_literal(0x10, 0xFE9), true},
      {"movff 0x10, 0xFEB", movff_literal(0x10, 0xFEB), false},
      {"call", one(idurn_CALL(x, 0, 0)), true},
      {"rcall", one(idurn_RCALLliteral(3)), true},
      {"tblrd*+", one(idurn_TBLRDPOSTINC()), false},
      // the answer stays true once an instruction has matched
      {"movf FSR0L, F; movf FSR0L, W",
       objAppend(one(idurn_opWF(MOVF, FSR0Lsym, 0, 1, 0)), one(idurn_opWF(MOVF, FSR0Lsym, 0, 0, 0))), true},
      // the walk ends at the next function
      {"nop; function; clrf FSR0L",
       objAppend(objAppend(one(idurn_NOP()), ocodeBFunct(x, 1, "t.c")), one(idurn_CLRF(FSR0Lsym, 0, 0))), false},
  };
  // Each list is scanned from its first item. Once an item matches, the answer stays true; a
  // function marker ends the walk before the clrf after it.
  for (const auto& c : cases) EXPECT_EQ(s_does_change_FSR0(c.list), c.changes) << c.what;
}

TEST_F(Frames, DeathCases) {
  // A null function symbol dies with a message containing "function".
  EXPECT_DEATH(odurnProcessFunction(body(), 0, 0, nullptr, 1, "t.c", 1, "t.c"), "function");
  ocode_t* lone = one(idurn_MOVFF(FSR0Lsym, 0, nullptr, 0));
  // A MOVFF with no MOVFF2 after it dies on the check of oc->next.
  EXPECT_DEATH(s_does_change_FSR0(lone), "oc->next");
}

}  // namespace
