// The operand model's primitives: the byte one instruction names, reaching
// a byte whose offset travels in W, a constant byte stored in place or
// through PRODL, walks through the pointer registers and where they leave
// the register, W loads and the table pointer's load.
#include <gtest/gtest.h>

#include <functional>

#include "compiler/back/ocodeseq.h"
#include "compiler/back/operand.h"
#include "tests/compiler/back/gen_fixture.h"

namespace {

using Step = std::function<void(OcodeSeq&)>;

class Operands : public Gen {
 protected:
  static Lines emitted(const Step& step) {
    OcodeSeq e(1, "t.c");
    step(e);
    return render(e.head());
  }
  static gcnst_t integer(int32_t value) { return gcnst_t{GCNST_INT, {value}, 0}; }
};

TEST_F(Operands, ByteKAsOneInstructionsOperand) {
  sym_t* x = sym("x");
  sym_t* y = sym("y");
  const struct {
    const char* name;
    Operand place;
    int32_t k;
    const char* cleared;
  } cases[] = {
      {"access static", ram(x, 1), 2, "clrf x+3, 0"},
      {"banked static", bank(y), 1, "clrf y+1, 1"},
      {"frame base", Operand::frame0(), 0, "clrf INDF2, 0"},
      {"slot 0 by offset", Operand::frame(0), 0, "clrf INDF2, 0"},
      {"at FSR0", Operand::fsr0(), 0, "clrf INDF0, 0"},
      {"program memory", Operand::tblptr(), 1, "clrf TABLAT, 0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(emitted([&](OcodeSeq& e) { e.CLRF(c.place.byte(c.k)); }), Lines{c.cleared}) << c.name;
}

// A frame or FSR0 byte off the register's own byte is PLUSW2 or PLUSW0 with
// the offset in W; a parameter's negative offset loads as its low byte.
TEST_F(Operands, ReachingAByteLoadsItsOffsetIntoW) {
  sym_t* y = sym("y");
  const struct {
    const char* name;
    Operand place;
    int32_t k;
    Lines code;
  } cases[] = {
      {"slot 3", Operand::frame(3), 0, {"movlw 3", "clrf PLUSW2, 0"}},
      {"byte 2 of the base slot", Operand::frame0(), 2, {"movlw 2", "clrf PLUSW2, 0"}},
      {"the base slot", Operand::frame0(), 0, {"clrf INDF2, 0"}},
      {"parameter at -2", Operand::frame(-2), 0, {"movlw 254", "clrf PLUSW2, 0"}},
      {"member 2 at FSR0, byte 1", Operand::fsr0(2), 1, {"movlw 3", "clrf PLUSW0, 0"}},
      // A static's bank is the caller's to select.
      {"banked static", bank(y, 1), 1, {"clrf y+2, 1"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(emitted([&](OcodeSeq& e) { e.CLRF(reach(e, c.place, c.k)); }), c.code) << c.name;
}

// 0 and 0xFF need no W, so they go in place even where W carries the
// offset; any other byte waits in PRODL while W holds the offset.
TEST_F(Operands, ConstantBytesInPlaceOrThroughProdl) {
  sym_t* x = sym("x");
  const struct {
    const char* name;
    Operand place;
    int32_t value;
    int32_t k;
    Lines code;
  } cases[] = {
      {"zero in slot 3", Operand::frame(3), 0, 0, {"movlw 3", "clrf PLUSW2, 0"}},
      {"ones in slot 3", Operand::frame(3), 0xFF00, 1, {"movlw 4", "setf PLUSW2, 0"}},
      {"0x12 in slot 3", Operand::frame(3), 0x12, 0, {"movlw 18", "movwf PRODL, 0", "movlw 3", "movff PRODL, PLUSW2"}},
      {"0x12 in the base slot", Operand::frame0(), 0x1200, 1,
       {"movlw 18", "movwf PRODL, 0", "movlw 1", "movff PRODL, PLUSW2"}},
      {"0x12 at the frame base", Operand::frame0(), 0x12, 0, {"movlw 18", "movwf INDF2, 0"}},
      {"0x12 in a static", ram(x, 2), 0x12, 0, {"movlw 18", "movwf x+2, 0"}},
      {"0x34 at FSR0 plus 1", Operand::fsr0(1), 0x34, 0,
       {"movlw 52", "movwf PRODL, 0", "movlw 1", "movff PRODL, PLUSW0"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(emitted([&](OcodeSeq& e) { storeConstantAt(e, integer(c.value), c.k, c.place, c.k); }), c.code)
        << c.name;
}

// Three bytes read one after the other, then what finish() adds: the
// register ends on byte 0, one past the last byte, or on the last byte.
TEST_F(Operands, WalksEndWhereTheyPromise) {
  const struct {
    const char* name;
    Operand place;
    WalkEnd end;
    Lines code;
  } cases[] = {
      {"FSR0 back to the start", Operand::fsr0(), WalkEnd::Start,
       {"movf POSTINC0, 0, 0", "movf POSTINC0, 0, 0", "movf POSTDEC0, 0, 0", "movf POSTDEC0, 1, 0"}},
      {"FSR0 past the end", Operand::fsr0(), WalkEnd::Past,
       {"movf POSTINC0, 0, 0", "movf POSTINC0, 0, 0", "movf POSTINC0, 0, 0"}},
      {"FSR0 on the last byte", Operand::fsr0(), WalkEnd::Last,
       {"movf POSTINC0, 0, 0", "movf POSTINC0, 0, 0", "movf INDF0, 0, 0"}},
      {"FSR2 back to the start", Operand::frame0(), WalkEnd::Start,
       {"movf POSTINC2, 0, 0", "movf POSTINC2, 0, 0", "movf POSTDEC2, 0, 0", "movf POSTDEC2, 1, 0"}},
      {"TBLPTR back to the start", Operand::tblptr(), WalkEnd::Start,
       {"tblrdpostinc", "movf TABLAT, 0, 0", "tblrdpostinc", "movf TABLAT, 0, 0", "tblrdpostdec", "movf TABLAT, 0, 0",
        "tblrdpostdec"}},
      {"TBLPTR on the last byte", Operand::tblptr(), WalkEnd::Last,
       {"tblrdpostinc", "movf TABLAT, 0, 0", "tblrdpostinc", "movf TABLAT, 0, 0", "tblrd", "movf TABLAT, 0, 0"}},
  };
  for (const auto& c : cases) {
    const Walk walk(c.place, 3, c.end);
    EXPECT_EQ(emitted([&](OcodeSeq& e) {
                for (int32_t i = 0; i < 3; ++i) e.wf(MOVF, walk.read(e, i), DEST_W);
                walk.finish(e);
              }),
              c.code)
        << c.name;
  }
  // Writes into program memory: TABLAT, then the TBLWT that steps.
  const Walk rom(Operand::tblptr(), 2, WalkEnd::Start);
  EXPECT_EQ(emitted([&](OcodeSeq& e) {
              for (int32_t i = 0; i < 2; ++i) {
                e.CLRF(rom.write(i));
                rom.written(e, i);
              }
              rom.finish(e);
            }),
            (Lines{"clrf TABLAT, 0", "tblwtpostinc", "clrf TABLAT, 0", "tblwtpostdec"}));
  // One byte: the register stays.
  EXPECT_EQ(emitted([&](OcodeSeq& e) { e.CLRF(Walk(Operand::fsr0(), 1, WalkEnd::Start).write(0)); }),
            (Lines{"clrf INDF0, 0"}));
}

TEST_F(Operands, WLoads) {
  sym_t* y = sym("y");
  const struct {
    const char* name;
    Operand place;
    Lines code;
  } cases[] = {
      {"constant", Operand::integer(0x1234), {"movlw 52"}},
      {"banked static", bank(y, 1), {"movlb high(y+1)", "movf y+1, 0, 1"}},
      {"slot 3", Operand::frame(3), {"movlw 3", "movf PLUSW2, 0, 0"}},
      {"frame base", Operand::frame0(), {"movf INDF2, 0, 0"}},
      {"at FSR0", Operand::fsr0(), {"movf INDF0, 0, 0"}},
      {"program memory", Operand::tblptr(), {"tblrd", "movf TABLAT, 0, 0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(emitted([&](OcodeSeq& e) { loadW(e, c.place); }), c.code) << c.name;
}

// A near address leaves TBLPTRU cleared, whatever a far access left there.
TEST_F(Operands, TablePointerLoads) {
  sym_t* s = sym("s");
  EXPECT_EQ(emitted([&](OcodeSeq& e) { loadTablePointer(e, Operand::rom(s, 2, false)); }),
            (Lines{"movlw s+2", "movwf TBLPTRL, 0", "movlw high(s+2)", "movwf TBLPTRL+1, 0", "clrf TBLPTRL+2, 0"}));
  EXPECT_EQ(emitted([&](OcodeSeq& e) { loadTablePointer(e, Operand::rom(s, 0, true)); }),
            (Lines{"movlw s", "movwf TBLPTRL, 0", "movlw high(s)", "movwf TBLPTRL+1, 0", "movlw upper(s)",
                   "movwf TBLPTRL+2, 0"}));
}

}  // namespace
