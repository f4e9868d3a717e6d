// The simulated core instruction by instruction: each case loads a few words
// at address 0, sets the bytes it needs, runs to the end of its words and
// compares bytes of data memory (registers included) worked out by hand from
// the instruction set's definition.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/sim/machine.h"
#include "tests/support/sim/registers.h"
#include "tests/support/sim/words.h"

namespace {

using namespace sim;
using namespace sim::words;

using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

// A test case: the words load at address 0, each before byte is poked in order before the run, and
// after lists the only bytes that are compared.
struct Case {
  const char* name;
  Words words;
  Bytes before;
  Bytes after;
};

// Short names for the flag masks, so an expected STATUS reads as a sum such as C | DC | Z.
constexpr uint8_t C = kCarry, DC = kDigitCarry, Z = kZero, OV = kOverflow, N = kNegative;

// Each case gets a fresh Machine. The run ends at the byte address just past its words (two bytes
// per word, so three words end at 6) or after 100 steps. A run that does not stop there fails
// before any byte is compared.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine m;
    m.loadWords(0, c.words);
    for (auto [address, value] : c.before) m.poke(address, value);
    RunResult r = m.run(static_cast<uint32_t>(2 * c.words.size()), 100);
    ASSERT_TRUE(r.reachedStop()) << r.report;
    for (auto [address, value] : c.after)
      EXPECT_EQ(m.peek(address), value) << "at 0x" << std::hex << address;
  }
}

TEST(Core, ByteOperationsSetTheFamilysFlags) {
  // Worked values: SUBWF 3 - 5 is 3 + 0xFA + 1 = 0xFE with no carry out (borrow), and its low
  // digits 3 + 0xA + 1 = 0xE give no DC. SUBFWB with C set is 0x10 + 0xFE + 1 = 0x10F, keeping
  // 0x0F and C. For the second DAW, 0x56 + 0x67 = 0xBD sets OV and N. DAW adds 6 for the digit D,
  // then 0x60 since 0xC3 > 0x9F, giving 0x123. W becomes 0x23 with C, while OV and N stay from
  // ADDLW.
  runCases({
      {"ADDWF into f", program({op(MOVLW, 5), op(ADDWF, 0x20, kToF, kAccess)}), {{0x20, 0x0A}},
       {{0x20, 0x0F}, {WREG, 5}, {STATUS, 0}}},
      {"ADDWF into W with carry, digit carry and zero", program({op(MOVLW, 1), op(ADDWF, 0x20, kToW, kAccess)}),
       {{0x20, 0xFF}}, {{0x20, 0xFF}, {WREG, 0}, {STATUS, C | DC | Z}}},
      {"ADDWF overflow", program({op(MOVLW, 1), op(ADDWF, 0x20, kToF, kAccess)}), {{0x20, 0x7F}},
       {{0x20, 0x80}, {STATUS, DC | OV | N}}},
      {"ADDWFC adds the carry", program({op(MOVLW, 1), op(ADDWFC, 0x20, kToF, kAccess)}), {{0x20, 1}, {STATUS, C}},
       {{0x20, 3}, {STATUS, 0}}},
      {"SUBWF with a borrow clears C", program({op(MOVLW, 5), op(SUBWF, 0x20, kToF, kAccess)}), {{0x20, 3}},
       {{0x20, 0xFE}, {STATUS, N}}},
      {"SUBWF without a borrow sets C", program({op(MOVLW, 3), op(SUBWF, 0x20, kToF, kAccess)}), {{0x20, 5}},
       {{0x20, 2}, {STATUS, C | DC}}},
      {"SUBWFB takes the borrow of a clear C", program({op(MOVLW, 1), op(SUBWFB, 0x20, kToF, kAccess)}),
       {{0x20, 5}}, {{0x20, 3}, {STATUS, C | DC}}},
      {"SUBFWB is W minus f", program({op(MOVLW, 0x10), op(SUBFWB, 0x20, kToW, kAccess)}),
       {{0x20, 1}, {STATUS, C}}, {{WREG, 0x0F}, {0x20, 1}, {STATUS, C}}},
      {"INCF sets C", program({op(INCF, 0x20, kToF, kAccess)}), {{0x20, 0xFF}}, {{0x20, 0}, {STATUS, C | DC | Z}}},
      {"DECF of zero borrows", program({op(DECF, 0x20, kToF, kAccess)}), {{0x20, 0}}, {{0x20, 0xFF}, {STATUS, N}}},
      {"NEGF of 1", program({op(NEGF, 0x20, kAccess)}), {{0x20, 1}}, {{0x20, 0xFF}, {STATUS, N}}},
      {"NEGF of 0", program({op(NEGF, 0x20, kAccess)}), {{0x20, 0}}, {{0x20, 0}, {STATUS, C | DC | Z}}},
      {"NEGF of 0x80 overflows", program({op(NEGF, 0x20, kAccess)}), {{0x20, 0x80}},
       {{0x20, 0x80}, {STATUS, DC | OV | N}}},
      {"COMF into W", program({op(COMF, 0x20, kToW, kAccess)}), {{0x20, 0x0F}}, {{WREG, 0xF0}, {STATUS, N}}},
      {"ANDWF zero", program({op(MOVLW, 0xF0), op(ANDWF, 0x20, kToW, kAccess)}), {{0x20, 0x0F}},
       {{WREG, 0}, {STATUS, Z}}},
      {"IORWF and XORWF", program({op(MOVLW, 0x0F), op(IORWF, 0x20, kToF, kAccess), op(XORWF, 0x21, kToF, kAccess)}),
       {{0x20, 0x30}, {0x21, 0x0F}}, {{0x20, 0x3F}, {0x21, 0}, {STATUS, Z}}},
      {"RLCF through the carry", program({op(RLCF, 0x20, kToF, kAccess)}), {{0x20, 0x80}, {STATUS, C}},
       {{0x20, 0x01}, {STATUS, C}}},
      {"RRCF through the carry", program({op(RRCF, 0x20, kToF, kAccess)}), {{0x20, 0x01}}, {{0x20, 0}, {STATUS, C | Z}}},
      {"RLNCF and RRNCF", program({op(RLNCF, 0x20, kToF, kAccess), op(RRNCF, 0x21, kToF, kAccess)}),
       {{0x20, 0x81}, {0x21, 0x01}}, {{0x20, 0x03}, {0x21, 0x80}, {STATUS, N}}},
      {"SWAPF keeps the flags", program({op(SWAPF, 0x20, kToF, kAccess)}), {{0x20, 0x12}, {STATUS, Z}},
       {{0x20, 0x21}, {STATUS, Z}}},
      {"MOVF sets Z", program({op(MOVF, 0x20, kToW, kAccess)}), {{WREG, 9}}, {{WREG, 0}, {STATUS, Z}}},
      {"MOVWF and MOVLW keep the flags", program({op(MOVLW, 0), op(MOVWF, 0x20, kAccess)}),
       {{STATUS, 0x1F}, {0x20, 7}}, {{0x20, 0}, {STATUS, 0x1F}}},
      {"CLRF sets Z, SETF nothing", program({op(CLRF, 0x20, kAccess), op(SETF, 0x21, kAccess)}), {{0x20, 7}},
       {{0x20, 0}, {0x21, 0xFF}, {STATUS, Z}}},
      {"MULWF leaves the product in PROD and the flags", program({op(MOVLW, 0xFF), op(MULWF, 0x20, kAccess)}),
       {{0x20, 0xFF}, {STATUS, Z}}, {{PRODL, 0x01}, {PRODH, 0xFE}, {STATUS, Z}}},
      {"DAW after a carry out of the low digit", program({op(MOVLW, 0x19), op(ADDLW, 0x28), op(DAW)}), {},
       {{WREG, 0x47}, {STATUS, DC}}},
      {"DAW with a decimal carry", program({op(MOVLW, 0x56), op(ADDLW, 0x67), op(DAW)}), {},
       {{WREG, 0x23}, {STATUS, C | OV | N}}},
  });
}

TEST(Core, FileOperandsReachTheAccessBankTheBsrBankAndTheRegisters) {
  // BSR 2 with banked 0x34 reaches 0x234. Access 0x7F stays at 0x07F even with BSR 3. Access 0xF5
  // lands on TABLAT in the register page. Access 0xE8 is WREG itself, so ADDWF to f doubles W: 3 +
  // 3 = 6.
  runCases({
      {"banked through BSR", program({op(MOVLB, 2), op(MOVLW, 7), op(MOVWF, 0x34, kBanked)}), {},
       {{0x234, 7}, {BSR, 2}, {0x34, 0}}},
      {"access RAM ends at the device's limit", program({op(MOVLW, 7), op(MOVWF, 0x7F, kAccess)}),
       {{BSR, 3}}, {{0x07F, 7}, {0x37F, 0}}},
      {"access above the limit is a register", program({op(MOVLW, 0x42), op(MOVWF, 0xF5, kAccess)}), {},
       {{TABLAT, 0x42}}},
      {"WREG as a file register", program({op(MOVLW, 3), op(ADDWF, 0xE8, kToF, kAccess)}), {}, {{WREG, 6}}},
  });
}

TEST(Core, IndirectRegistersStepTheirPointerOncePerAccess) {
  // Two MOVWFs through POSTINC0 fill 0x120 and 0x121 and leave FSR0 at 0x122. INCF through
  // POSTINC0 steps it once, to 0x121. PLUSW2 with W 0xFE reaches 0x100 - 2 = 0x0FE and leaves FSR2
  // alone. PREINC0 from 0xFFF wraps to 0x000 and reads there. POSTDEC1 from 0x200 borrows to
  // 0x1FF.
  runCases({
      {"POSTINC0 writes then steps", program({lfsr(0, 0x120), op(MOVLW, 9), op(MOVWF, 0xEE, kAccess),
                                               op(MOVWF, 0xEE, kAccess)}),
       {}, {{0x120, 9}, {0x121, 9}, {FSR0L, 0x22}, {FSR0H, 0x01}}},
      {"read-modify-write through POSTINC0 steps once", program({lfsr(0, 0x120), op(INCF, 0xEE, kToF, kAccess)}),
       {{0x120, 4}}, {{0x120, 5}, {FSR0L, 0x21}}},
      {"PREINC1 steps first", program({lfsr(1, 0x50), op(MOVLW, 3), op(MOVWF, 0xE4, kAccess)}), {},
       {{0x51, 3}, {FSR1L, 0x51}}},
      {"POSTDEC2 reads then steps back", program({lfsr(2, 0x100), op(MOVF, 0xDD, kToW, kAccess)}), {{0x100, 0x66}},
       {{WREG, 0x66}, {FSR2L, 0xFF}, {FSR2H, 0x00}}},
      {"INDF0 leaves the pointer", program({lfsr(0, 0x130), op(CLRF, 0xEF, kAccess)}), {{0x130, 5}},
       {{0x130, 0}, {FSR0L, 0x30}}},
      {"PLUSW2 with a negative W", program({lfsr(2, 0x100), op(MOVLW, 0xFE), op(MOVF, 0xDB, kToW, kAccess)}),
       {{0xFE, 0x77}}, {{WREG, 0x77}, {FSR2L, 0x00}, {FSR2H, 0x01}}},
      {"PLUSW1 with a positive W", program({lfsr(1, 0x100), op(MOVLW, 0x05), op(MOVWF, 0xE3, kAccess)}), {},
       {{0x105, 5}, {FSR1L, 0x00}}},
      {"FSR carries into the high byte", program({lfsr(0, 0x0FF), op(MOVWF, 0xEE, kAccess)}), {},
       {{FSR0L, 0x00}, {FSR0H, 0x01}}},
      {"FSR borrows from the high byte", program({lfsr(1, 0x200), op(MOVF, 0xE5, kToF, kAccess)}), {},
       {{FSR1L, 0xFF}, {FSR1H, 0x01}}},
      {"FSR wraps at 12 bits", program({lfsr(0, 0xFFF), op(MOVF, 0xEC, kToW, kAccess)}), {{0x000, 0x31}},
       {{WREG, 0x31}, {FSR0L, 0x00}, {FSR0H, 0x00}}},
      {"MOVFF between indirect registers steps both", program({lfsr(0, 0x120), lfsr(1, 0x200), movff(POSTINC0, POSTINC1)}),
       {{0x120, 0xAB}}, {{0x200, 0xAB}, {FSR0L, 0x21}, {FSR1L, 0x01}, {FSR1H, 0x02}}},
      {"MOVFF from INDF1 to PLUSW2", program({lfsr(1, 0x40), lfsr(2, 0x300), op(MOVLW, 3), movff(INDF1, PLUSW2)}),
       {{0x40, 0x5C}}, {{0x303, 0x5C}, {FSR1L, 0x40}, {FSR2L, 0x00}}},
  });
}

TEST(Core, BitsAndSkips) {
  // BTFSC with bit 0 of 0x20 clear skips four bytes, so the MOVFF never copies 9 into 0x22. CPFSGT
  // finds 0x80 above 4 and skips MOVLW 9. DECFSZ into W puts 1 in W, leaves 0x20 at 2 and does not
  // skip. TSTFSZ on the zero at 0x20 skips both words of the GOTO.
  runCases({
      {"BSF, BCF, BTG", program({op(BSF, 0x20, 3, kAccess), op(BCF, 0x21, 0, kAccess), op(BTG, 0x22, 7, kAccess)}),
       {{0x21, 0xFF}, {0x22, 0x81}, {STATUS, Z}}, {{0x20, 0x08}, {0x21, 0xFE}, {0x22, 0x01}, {STATUS, Z}}},
      {"BTFSC skips a two-word MOVFF whole", program({op(BTFSC, 0x20, 0, kAccess), movff(0x21, 0x22), op(MOVLW, 1)}),
       {{0x21, 9}}, {{0x22, 0}, {WREG, 1}}},
      {"BTFSC without a skip", program({op(BTFSC, 0x20, 0, kAccess), movff(0x21, 0x22), op(MOVLW, 1)}),
       {{0x20, 1}, {0x21, 9}}, {{0x22, 9}, {WREG, 1}}},
      {"BTFSS skips a one-word instruction", program({op(BTFSS, 0x20, 7, kAccess), op(MOVLW, 2), op(ADDLW, 1)}),
       {{0x20, 0x80}}, {{WREG, 1}}},
      {"CPFSEQ", program({op(MOVLW, 4), op(CPFSEQ, 0x20, kAccess), op(MOVLW, 9)}), {{0x20, 4}}, {{WREG, 4}}},
      {"CPFSGT is unsigned", program({op(MOVLW, 4), op(CPFSGT, 0x20, kAccess), op(MOVLW, 9)}), {{0x20, 0x80}},
       {{WREG, 4}}},
      {"CPFSLT", program({op(MOVLW, 4), op(CPFSLT, 0x20, kAccess), op(MOVLW, 9)}), {{0x20, 5}}, {{WREG, 9}}},
      {"TSTFSZ", program({op(TSTFSZ, 0x20, kAccess), op(MOVLW, 9)}), {}, {{WREG, 0}}},
      {"INCFSZ skips at zero without flags", program({op(INCFSZ, 0x20, kToF, kAccess), op(MOVLW, 9)}),
       {{0x20, 0xFF}}, {{0x20, 0}, {WREG, 0}, {STATUS, 0}}},
      {"DECFSZ counts down into W", program({op(DECFSZ, 0x20, kToW, kAccess), op(MOVLW, 9)}), {{0x20, 2}},
       {{0x20, 2}, {WREG, 9}}},
      {"INFSNZ skips when not zero", program({op(INFSNZ, 0x20, kToF, kAccess), op(MOVLW, 9)}), {{0x20, 1}},
       {{0x20, 2}, {WREG, 0}}},
      {"DCFSNZ skips when not zero", program({op(DCFSNZ, 0x20, kToF, kAccess), op(MOVLW, 9)}), {{0x20, 1}},
       {{0x20, 0}, {WREG, 9}}},
      {"a skip over GOTO passes both words", program({op(TSTFSZ, 0x20, kAccess), jump(0x40), op(MOVLW, 3)}), {},
       {{WREG, 3}}},
  });
}

TEST(Core, Literals) {
  // ADDLW 0x20 on 0xF0 gives 0x110, keeping 0x10 and C. SUBLW 1 with W 3 is 1 + 0xFC + 1 = 0xFE,
  // with no carry, so N alone is set. In the RETLW case, RCALL 2 at 0 goes to 2 + 2*2 = 6, where
  // RETLW sits. It returns to 2, whose GOTO 8 reaches the end of the words.
  runCases({
      {"ADDLW", program({op(MOVLW, 0xF0), op(ADDLW, 0x20)}), {}, {{WREG, 0x10}, {STATUS, C}}},
      {"SUBLW is k minus W", program({op(MOVLW, 3), op(SUBLW, 1)}), {}, {{WREG, 0xFE}, {STATUS, N}}},
      {"ANDLW, IORLW, XORLW", program({op(MOVLW, 0x3C), op(ANDLW, 0x0F), op(IORLW, 0x80), op(XORLW, 0x8C)}), {},
       {{WREG, 0x00}, {STATUS, Z}}},
      {"MULLW", program({op(MOVLW, 12), op(MULLW, 11)}), {}, {{PRODL, 132}, {PRODH, 0}}},
      {"RETLW returns its literal", program({op(RCALL, 2), jump(8), op(RETLW, 0x5A)}), {}, {{WREG, 0x5A}}},
  });
}

// Runs one step from the address and gives where the program counter went.
uint32_t afterOneStep(uint32_t address, const Words& words, uint8_t status) {
  // The stop address 0x7FFE is not the target of any case, so the step limit of 1 ends the run
  // after exactly one instruction.
  Machine m;
  m.loadWords(address, words);
  m.setPc(address);
  m.poke(STATUS, status);
  m.run(0x7FFE, 1);
  return m.pc();
}

TEST(Core, BranchesReachTheirWholeField) {
  struct Branch {
    const char* name;
    uint32_t at;
    Words words;
    uint8_t status;
    uint32_t target;
  };
  // Taken branches land at the next address plus twice the signed field. BZ 0x80 at 0x200: 0x202 -
  // 256 = 0x102. BN 0xFF at 0x10 is -1, back to 0x10. BRA 0x3FF at 0x1000: 0x1002 + 0x7FE =
  // 0x1800. BRA 0x400 is -1024: 0x1002 - 0x800 = 0x802. A branch not taken lands 2 past.
  std::vector<Branch> cases = {
      {"BZ +127", 0x10, op(BZ, 0x7F), Z, 0x110},
      {"BZ -128", 0x200, op(BZ, 0x80), Z, 0x102},
      {"BZ not taken", 0x10, op(BZ, 0x7F), 0, 0x12},
      {"BNZ", 0x10, op(BNZ, 2), 0, 0x16},
      {"BC", 0x10, op(BC, 2), C, 0x16},
      {"BNC not taken", 0x10, op(BNC, 2), C, 0x12},
      {"BN", 0x10, op(BN, 0xFF), N, 0x10},
      {"BNN", 0x10, op(BNN, 1), 0, 0x14},
      {"BOV", 0x10, op(BOV, 1), OV, 0x14},
      {"BNOV not taken", 0x10, op(BNOV, 1), OV, 0x12},
      {"BRA +1023", 0x1000, op(BRA, 0x3FF), 0, 0x1800},
      {"BRA -1024", 0x1000, op(BRA, 0x400), 0, 0x802},
      {"GOTO", 0x100, jump(0x7FFC), 0, 0x7FFC},
  };
  for (const Branch& b : cases) EXPECT_EQ(afterOneStep(b.at, b.words, b.status), b.target) << b.name;
}

TEST(Core, CallsReturnsAndTheStack) {
  // CALL with s = 1 keeps W, STATUS and BSR; the routine changes all three.
  Words routine = program({op(MOVLW, 9), op(MOVLB, 7), op(ADDLW, 0xF7), op(RETURN, 1)});
  // The routine's ADDLW 0xF7 on 9 gives 0x100, so STATUS would become C | DC | Z. RETURN 1 brings
  // back the W 5, BSR 3 and STATUS C that CALL saved.
  Machine fast;
  fast.loadWords(0, program({op(MOVLW, 5), op(MOVLB, 3), call(0x100, true)}));
  fast.loadWords(0x100, routine);
  fast.poke(STATUS, C);
  ASSERT_TRUE(fast.run(10, 20).reachedStop());
  EXPECT_EQ(fast.w(), 5);
  EXPECT_EQ(fast.peek(BSR), 3);
  EXPECT_EQ(fast.peek(STATUS), C);
  EXPECT_EQ(fast.stackDepth(), 0u);

  // Without the fast bit the routine's W stays.
  Machine slow;
  slow.loadWords(0, program({op(MOVLW, 5), call(0x100), op(MOVWF, 0x20, kAccess)}));
  slow.loadWords(0x100, program({op(MOVLW, 9), op(RETURN, 0)}));
  ASSERT_TRUE(slow.run(10, 20).reachedStop());
  EXPECT_EQ(slow.peek(0x20), 9);

  // PUSH puts the next address on the stack, TOS shows it; POP drops it.
  Machine push;
  // PUSH at 0 pushes 2, which TOSL then shows. The MOVF of access 0xFC leaves W at 1, the depth
  // while that entry is on the stack.
  push.loadWords(0, program({op(PUSH), movff(TOSL, 0x20), op(MOVF, 0xFC, kToW, kAccess), op(POP)}));
  ASSERT_TRUE(push.run(12, 20).reachedStop());
  EXPECT_EQ(push.peek(0x20), 2);
  EXPECT_EQ(push.w(), 1);
  EXPECT_EQ(push.stackDepth(), 0u);

  // A return address written into TOS is where RETURN goes.
  Machine tos;
  // PUSH pushes 2. MOVWF to access 0xFD replaces that entry's low byte with 0x40, so RETURN
  // continues at 0x40.
  tos.loadWords(0, program({op(PUSH), op(MOVLW, 0x40), op(MOVWF, 0xFD, kAccess), op(RETURN, 0)}));
  tos.loadWords(0x40, op(MOVLW, 0x11));
  ASSERT_TRUE(tos.run(0x42, 20).reachedStop());
  EXPECT_EQ(tos.w(), 0x11);
}

TEST(Core, ProgramCounterLatchesAndJumps) {
  // Reading PCL gives the next address and latches its upper bytes.
  Machine read;
  // pc_ already points to 0x1232 when MOVF reads PCL, so W gets 0x32 and PCLATH 0x12.
  read.loadWords(0x1230, op(MOVF, 0xF9, kToW, kAccess));
  read.setPc(0x1230);
  read.run(0x1232, 1);
  EXPECT_EQ(read.w(), 0x32);
  EXPECT_EQ(read.peek(PCLATH), 0x12);
  EXPECT_EQ(read.peek(PCLATU), 0x00);

  // Writing PCL jumps to PCLATU:PCLATH:value.
  Machine write;
  // 0x21 goes into PCLATH through access 0xFA, then 6 into PCL, which jumps to 0x2106 and runs the
  // MOVLW 0x77 loaded there.
  write.loadWords(0, program({op(MOVLW, 0x21), op(MOVWF, 0xFA, kAccess), op(MOVLW, 0x06), op(MOVWF, 0xF9, kAccess)}));
  write.loadWords(0x2106, op(MOVLW, 0x77));
  ASSERT_TRUE(write.run(0x2108, 10).reachedStop());
  EXPECT_EQ(write.w(), 0x77);
}

TEST(Core, TableReadsAndWritesInEveryMode) {
  struct Mode {
    InstType type;
    uint8_t tablat;
    uint8_t pointerAfter;
  };
  // Program bytes 0x11 0x22 0x33 at 0x100; every read starts at 0x101.
  for (Mode mode : std::vector<Mode>{{TBLRD, 0x22, 0x01}, {TBLRDPOSTINC, 0x22, 0x02},
                                     {TBLRDPOSTDEC, 0x22, 0x00}, {TBLRDPREINC, 0x33, 0x02}}) {
    // Starting at 0x101, TBLRDPOSTDEC reads 0x22 and steps to 0x100. TBLRDPREINC steps to 0x102
    // first and reads 0x33.
    SCOPED_TRACE(getInstName(mode.type));
    Machine m;
    m.loadProgram(0x100, {0x11, 0x22, 0x33});
    m.loadWords(0, op(mode.type));
    m.poke(TBLPTRL, 0x01);
    m.poke(TBLPTRH, 0x01);
    ASSERT_TRUE(m.run(2, 1).reachedStop());
    EXPECT_EQ(m.peek(TABLAT), mode.tablat);
    EXPECT_EQ(m.peek(TBLPTRL), mode.pointerAfter);
    EXPECT_EQ(m.peek(TBLPTRH), 0x01);
  }
  for (Mode mode : std::vector<Mode>{{TBLWT, 0, 0x01}, {TBLWTPOSTINC, 0, 0x02}, {TBLWTPOSTDEC, 0, 0x00},
                                     {TBLWTPREINC, 0, 0x02}}) {
    SCOPED_TRACE(getInstName(mode.type));
    Machine m;
    m.loadWords(0, op(mode.type));
    m.poke(TBLPTRL, 0x01);
    m.poke(TBLPTRH, 0x01);
    m.poke(TABLAT, 0x5E);
    ASSERT_TRUE(m.run(2, 1).reachedStop());
    // Only the pre-increment mode writes at 0x102; the others write at 0x101, where the pointer
    // started.
    uint32_t written = mode.type == TBLWTPREINC ? 0x102 : 0x101;
    EXPECT_EQ(m.programByte(written), 0x5E);
    ASSERT_EQ(m.tableWrites().size(), 1u);
    EXPECT_EQ(m.tableWrites()[0].address, written);
    EXPECT_EQ(m.peek(TBLPTRL), mode.pointerAfter);
  }
}

// A main loop of NOPs and an interrupt routine that marks 0x20 and returns.
Machine interruptProgram(InstType returnType, uint16_t fast) {
  // GOTO at 0 leads to the main code at 0x40. The high handler changes W and BSR and counts in
  // 0x20. The low handler sets bit 0 of 0x21. Both end with the given return type and fast bit.
  Machine m;
  m.loadWords(0, jump(0x40));
  Words handler = program({op(MOVLW, 0x99), op(MOVLB, 5), op(INCF, 0x20, kToF, kAccess), op(returnType, fast)});
  m.loadWords(kHighVector, handler);
  m.loadWords(kLowVector, program({op(BSF, 0x21, 0, kAccess), op(returnType, fast)}));
  m.loadWords(0x40, program({op(MOVLW, 1), op(NOP), op(NOP), op(NOP), op(NOP)}));
  return m;
}

TEST(Core, InterruptsAreTakenWhenEnabledAndReturnWithRetfie) {
  // High priority with RETFIE 1: W, STATUS and BSR come back, the enable too.
  Machine high = interruptProgram(RETFIE, 1);
  high.poke(INTCON, kGieHigh);
  high.requestInterrupt(2, true);
  ASSERT_TRUE(high.run(0x4A, 50).reachedStop());
  EXPECT_EQ(high.peek(0x20), 1);
  EXPECT_EQ(high.w(), 1);
  EXPECT_EQ(high.peek(BSR), 0);
  // INTCON comes back to kGieHigh alone. Entering the handler cleared it, as the inside case
  // shows, and RETFIE sets kGieHigh because that bit was clear.
  EXPECT_EQ(high.peek(INTCON), kGieHigh);
  EXPECT_EQ(high.stackDepth(), 0u);

  // RETFIE 0 keeps what the handler left in W.
  Machine plain = interruptProgram(RETFIE, 0);
  plain.poke(INTCON, kGieHigh);
  plain.requestInterrupt(2, true);
  ASSERT_TRUE(plain.run(0x4A, 50).reachedStop());
  // W keeps the handler's 0x99, so nothing that runs after the return writes W.
  EXPECT_EQ(plain.w(), 0x99);

  // Low priority needs priorities on (RCON) and both enables; it goes to 0x18.
  Machine low = interruptProgram(RETFIE, 0);
  low.poke(RCON, kIpen);
  low.poke(INTCON, kGieHigh | kGieLow);
  low.requestInterrupt(2, false);
  ASSERT_TRUE(low.run(0x4A, 50).reachedStop());
  EXPECT_EQ(low.peek(0x21), 1);
  EXPECT_EQ(low.peek(0x20), 0);
  // The low handler returns while kGieHigh is still set, so RETFIE sets kGieLow, and both enables
  // are back.
  EXPECT_EQ(low.peek(INTCON), kGieHigh | kGieLow);

  // Disabled: the request waits.
  Machine off = interruptProgram(RETFIE, 0);
  off.poke(INTCON, kGieLow);
  off.requestInterrupt(1, true);
  ASSERT_TRUE(off.run(0x4A, 50).reachedStop());
  EXPECT_EQ(off.peek(0x20), 0);
  // A cleared request is gone: enabled again, nothing is taken.
  off.clearInterruptRequests();
  off.poke(INTCON, kGieHigh);
  off.setPc(0x40);
  ASSERT_TRUE(off.run(0x4A, 50).reachedStop());
  EXPECT_EQ(off.peek(0x20), 0);

  // While its handler runs, the enable is clear.
  Machine inside = interruptProgram(RETFIE, 1);
  inside.poke(INTCON, kGieHigh);
  inside.requestInterrupt(1, true);
  ASSERT_TRUE(inside.run(kHighVector, 50).reachedStop());
  // The run stops at the high vector, inside the handler. INTCON is clear and the one stack entry
  // is the return to 0x40.
  EXPECT_EQ(inside.peek(INTCON), 0);
  EXPECT_EQ(inside.stackDepth(), 1u);
  EXPECT_EQ(inside.stackEntry(1), 0x40u);  // after the GOTO at 0
}

TEST(Core, FaultsEndTheRunWithWhereAndWhat) {
  struct Fail {
    const char* name;
    Words words;
    Stop stop;
    const char* text;
  };
  // MOVFF followed by 0x0000 lacks a proper second word and stops before it runs. BSR 6 with CLRF
  // of banked 0 names 0x600, which is outside the device's RAM. BRA 0x7FF is -1, so it loops on
  // itself until the 40 steps run out.
  std::vector<Fail> cases = {
      {"a word that is no instruction", program({op(NOP), {0x0002}}), Stop::BadInstruction, "0x0002"},
      {"LFSR of a fourth pointer", lfsr(3, 0x100), Stop::BadInstruction, "LFSR of FSR3"},
      {"MOVFF without its second word", {op(MOVFF, 0x20)[0], 0x0000}, Stop::BadInstruction, "second word"},
      {"RAM beyond the device", program({op(MOVLB, 6), op(CLRF, 0, kBanked)}), Stop::BadDataAddress, "0x600"},
      {"an unmodelled register", op(CLRF, 0x80, kAccess), Stop::BadDataAddress, "0xF80"},
      {"fetch beyond program memory", jump(0x8000), Stop::BadProgramAddress, "0x8000"},
      {"return with an empty stack", op(RETURN, 0), Stop::StackUnderflow, "empty"},
      {"SLEEP ends the run", op(SLEEP), Stop::Halted, "SLEEP"},
      {"TRAP ends the run", op(TRAP), Stop::Halted, "TRAP"},
      {"a loop runs out of steps", op(BRA, 0x7FF), Stop::StepLimit, "no stop"},
  };
  for (const Fail& f : cases) {
    SCOPED_TRACE(f.name);
    Machine m;
    m.loadWords(0, f.words);
    RunResult r = m.run(0x7000, 40);
    EXPECT_EQ(r.stop, f.stop) << r.report;
    EXPECT_NE(r.report.find(f.text), std::string::npos) << r.report;
  }

  // Thirty-one nested pushes fit, the thirty-second does not.
  Machine deep;
  // RCALL 0x7FF branches back to itself, pushing 2 on each step. The 32nd push finds the stack
  // full, so only 31 steps complete.
  deep.loadWords(0, op(RCALL, 0x7FF));  // calls itself
  RunResult r = deep.run(0x7000, 100);
  EXPECT_EQ(r.stop, Stop::StackOverflow);
  EXPECT_EQ(r.steps, 31u);
}

TEST(Core, RunsDevicesOfTheEnhancedCoreOnly) {
  // A device outside the enhanced core is rejected by the constructor, which throws
  // std::invalid_argument.
  EXPECT_THROW(Machine(1), std::invalid_argument);  // a device of another family
  EXPECT_THROW(Machine(0), std::invalid_argument);
  Machine large(188);
  EXPECT_EQ(large.programSize(), 0x20000u);
  EXPECT_EQ(large.ramSize(), 0xF00u);
  EXPECT_EQ(large.accessLimit(), 0x5F);
}

TEST(Core, FailureReportShowsThePcTheInstructionAndTheLastOnes) {
  Machine m;
  // MOVLB 6 makes the banked CLRF 0x10 name 0x610, outside the device's RAM. The fault is reported
  // at the CLRF at 4, together with its operands and the two instructions before it.
  m.loadWords(0, program({op(MOVLW, 1), op(MOVLB, 6), op(CLRF, 0x10, kBanked)}));
  RunResult r = m.run(0x7000, 10);
  ASSERT_EQ(r.stop, Stop::BadDataAddress);
  EXPECT_NE(r.report.find("at PC 0x000004"), std::string::npos) << r.report;
  EXPECT_NE(r.report.find("CLRF      0x10,0x1"), std::string::npos) << r.report;
  EXPECT_NE(r.report.find("MOVLW     0x1"), std::string::npos) << r.report;
  EXPECT_NE(r.report.find("MOVLB     0x6"), std::string::npos) << r.report;
}

}  // namespace
