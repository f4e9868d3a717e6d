// 16-bit stores run on the test simulator, the rules' code made from records
// set by hand (no C program reaches them until the address leaves are
// selected): frame slots with the frame pointer in a bank of its own,
// members through a pointer at offsets on both sides of what PLUSW0
// reaches, W across a pointer load, and program-memory writes.
#include <gtest/gtest.h>

#include <cctype>

#include "compiler/front/settings.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/seqprogram.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// The frame and a structure lie in the section kept for big data (0x300 on):
// frame bytes from `frame`, the structure at `st`, 0x100 bytes each.
const char kData[] =
    "bigdata udata\nframe res 0x100\nst res 0x100\n"
    "vars udata\ns res 2\nv res 2\nt res 2\n"
    "ptrs udata_acs\nq res 2\n"
    "results udata\nr0 res 2\nr1 res 2\nr2 res 2\nr3 res 2\n";

// The byte after x ("name" or "name+0x10"): the assembler takes one
// constant after a relocatable name.
std::string next(const std::string& x) {
  const size_t plus = x.find('+');
  if (plus == std::string::npos) return x + "+1";
  return x.substr(0, plus + 1) + hex(static_cast<uint32_t>(std::stoul(x.substr(plus + 1), nullptr, 16) + 1));
}

class WordStoreRun : public Rules {
 protected:
  // x = the 16-bit value, byte by byte through W.
  static std::string set(const std::string& x, uint32_t value) {
    return "        movlw " + hex(value & 0xFF) + "\n        movff WREG, " + x + "\n        movlw " +
           hex(value >> 8 & 0xFF) + "\n        movff WREG, " + next(x) + "\n";
  }
  // The 16-bit register pair or variable at x copied to r.
  static std::string copy(const std::string& x, const std::string& r) {
    return "        movff " + x + ", " + r + "\n        movff " + next(x) + ", " + next(r) + "\n";
  }
  // FSR2 (the frame pointer) = frame + base.
  static std::string frameAt(uint32_t base) {
    return "        movlw low (frame+" + hex(base) + ")\n        movwf FSR2L, 0\n        movlw high (frame+" +
           hex(base) + ")\n        movwf FSR2H, 0\n";
  }

  std::string code(const ocode_t* list) { return text_.render(list, "l" + std::to_string(++lists_) + "_"); }

  // Runs main to the stop label; the registers the test's own lines name
  // are imported with those the lists name.
  // The program's own names are in lower case, the core's registers in
  // upper case. moreData: further sections of results.
  ::testing::AssertionResult runMain(sim::Harness& harness, const std::string& main,
                                     const std::string& moreData = "") {
    std::string externs;
    for (const char* name : {"WREG", "FSR1L", "FSR2L", "FSR2H", "TBLPTRL", "TBLPTRH", "TBLPTRU"})
      if (!text_.names().count(name)) externs += std::string("        extern ") + name + "\n";
    const std::string source = sequenceProgram(
        text_, [](const std::string& name) { return std::islower(static_cast<unsigned char>(name[0])); }, externs,
        kData + moreData, main);
    return buildAndRun(harness, source);
  }

  pcodell_t* storeOf(uint32_t c, int32_t dest = I_IND16RAM16) {
    pcodell_t* k = node(I_CNST16);
    k->data.expr.cnst.value.value.set_int32(c);
    return tree(node(I_MOV16, node(dest), k));
  }

  AsmText text_;
  int lists_ = 0;
};

TEST_F(WordStoreRun, FrameSlotsGetTheirValueAndTheFramePointerStays) {
  // The frame pointer at frame+0x10, its slot j at frame+0x10+j.
  std::string main = frameAt(0x10) + set("s", 0xBEEF) + set("frame+0x18", 0x1357) + set("frame+0x16", 0x2468);
  // s into the slot at 1: W is kept across.
  main += "        movlw 0x5A\n" + code(run(350, tree(node(I_MOV16)), {}, {at(nullptr, 1), at(sym("s"))}).ilist) +
          "        movff WREG, r3\n" + copy("frame+0x11", "r0");
  // The slot at 8 into the slot at 0, with one offset load.
  main += code(run(338, tree(node(I_MOV16)), {}, {at(nullptr, 0), at(nullptr, 8)}).ilist) + copy("frame+0x10", "r1");
  // The slot at 6 into the slot at 2 through PRODL and PRODH.
  main += code(run(356, tree(node(I_MOV16)), {}, {at(nullptr, 2), at(nullptr, 6)}).ilist) + copy("frame+0x12", "r2");
  main += "        movff WREG, r3+1\n";
  sim::Harness harness;
  ASSERT_TRUE(runMain(harness, main));
  // r3: W kept by the store at offset 1, and W = 3 left by the copy to 2.
  EXPECT_EQ(harness.check({{"r0", 2, 0xBEEF}, {"r1", 2, 0x1357}, {"r2", 2, 0x2468}, {"r3", 2, 0x035A}}),
            std::vector<std::string>{});
  uint64_t fsr2 = 0;
  sim::SymbolPlace frame;
  std::string error;
  ASSERT_TRUE(harness.read("FSR2L", 2, fsr2)) << harness.error();
  ASSERT_TRUE(harness.program().find("frame", frame, error)) << error;
  EXPECT_EQ(fsr2, frame.address + 0x10);
}

TEST_F(WordStoreRun, AnyConstantReachesASlotAtAnOffset) {
  std::string main = frameAt(0x10);
  main += code(run(351, storeOf(0x1234), {}, {at(nullptr, 4)}).ilist) + copy("frame+0x14", "r0");
  main += code(run(351, storeOf(0x80FF), {}, {at(nullptr, 8)}).ilist) + copy("frame+0x18", "r1");
  main += code(run(351, storeOf(0x00FF), {}, {at(nullptr, 12)}).ilist) + copy("frame+0x1C", "r2");
  sim::Harness harness;
  ASSERT_TRUE(runMain(harness, main));
  EXPECT_EQ(harness.check({{"r0", 2, 0x1234}, {"r1", 2, 0x80FF}, {"r2", 2, 0x00FF}}), std::vector<std::string>{});
}

TEST_F(WordStoreRun, AGeneralConstantReachesASlotPastTheFramePointersBank) {
  // A stack within one bank: FSR2 at frame+0x10, the slot at 200 in the same
  // bank. A stack over a bank boundary: FSR2 at frame+0xF0, the slot at 200
  // past the boundary, which only the carry into FSR0H reaches.
  for (const auto& [multiBank, base] : {std::pair{0, 0x10u}, std::pair{1, 0xF0u}}) {
    const int saved = stack_multi_bank_flag;
    stack_multi_bank_flag = multiBank;
    attrib_t constant{};
    constant.GCNST.kind = GCNST_INT;
    constant.GCNST.value = 0xC3A5;
    const std::string store = code(run(367, tree(node(I_MOV16)), {}, {at(nullptr, 200), constant}).ilist);
    stack_multi_bank_flag = saved;
    sim::Harness harness;
    ASSERT_TRUE(runMain(harness, frameAt(base) + store + copy("frame+" + hex(base + 200), "r0")));
    EXPECT_EQ(harness.check({{"r0", 2, 0xC3A5}}), std::vector<std::string>{}) << multiBank;
  }
}

TEST_F(WordStoreRun, MembersThroughAPointerLandInTheStructureAtEveryOffset) {
  // q = &st, also at frame offsets 4 and 0; v = 0xA55A.
  std::string main = frameAt(0x10) + "        movlw low st\n        movwf q, 0\n        movlw high st\n"
                     "        movwf q+1, 0\n" + set("v", 0xA55A) + copy("q", "frame+0x14") + copy("q", "frame+0x10");
  std::string results = "members udata\n";
  std::vector<sim::Expected> want;
  for (int32_t m : {0, 6, 126, 127, 128, 200}) {
    pcodell_t* member = node(I_MEMBERRAM16, node(I_INDXRAM16));
    member->data.expr.member.offset = m;
    pcodell_t* k = node(I_CNST16);
    k->data.expr.cnst.value.value.set_int32(0);
    pcodell_t* p = tree(node(I_MOV16, node(I_IND16RAM16, member), k));
    const std::string field = "st+" + hex(m);
    const std::string r = "m" + std::to_string(m) + "_";
    // v into st.m (364); then st.m, set to all ones, cleared through the
    // pointer at frame offset 4 (361), at 0 (362) and in q (363).
    main += set(field, 0) + code(run(364, p, {}, {at(sym("q")), at(sym("v"))}).ilist) + copy(field, r + "0");
    want.push_back({r + "0", 2, 0xA55A});
    const struct {
      int rule;
      attrib_t pointer;
    } clears[] = {{361, at(nullptr, 4)}, {362, at(nullptr, 0)}, {363, at(sym("q"))}};
    for (int i = 1; i <= 3; ++i) {
      const std::string result = r + std::to_string(i);
      main += set(field, 0xFFFF) + code(run(clears[i - 1].rule, p, {}, {clears[i - 1].pointer}).ilist) +
              copy(field, result);
      want.push_back({result, 2, 0});
    }
    for (int i = 0; i <= 3; ++i) results += r + std::to_string(i) + " res 2\n";
  }
  sim::Harness harness;
  ASSERT_TRUE(runMain(harness, main, results));
  for (const sim::Expected& row : want) EXPECT_EQ(harness.check({row}), std::vector<std::string>{});
}

TEST_F(WordStoreRun, WCrossesAPointerLoadThatUsesW) {
  // The destination's code points FSR0 at t by way of W.
  OcodeSeq load(1, "t.c");
  sym_t* t = sym("t");
  load.LADDRL(t, 0);
  load.MOVWF(FSR0Lsym, 0, ACCESS);
  load.LADDRH(t, 0);
  load.MOVWF(FSR0Lsym, 1, ACCESS);
  attrib_t dest{};
  dest.ilist = load.head();
  OcodeSeq value(1, "t.c");
  value.MOVLW(0x77);
  attrib_t source{};
  source.ilist = value.head();
  std::string main = set("t", 0xFFFF) + copy("FSR1L", "r1") +
                     code(run(379, tree(node(I_MOV16)), {}, {dest, source}).ilist) + copy("FSR1L", "r2") +
                     "        movff WREG, r3\n" + copy("t", "r0");
  sim::Harness harness;
  ASSERT_TRUE(runMain(harness, main));
  uint64_t before = 0;
  ASSERT_TRUE(harness.read("r1", 2, before));
  EXPECT_EQ(harness.check({{"r0", 2, 0x0077}, {"r2", 2, static_cast<int64_t>(before)}, {"r3", 1, 0x77}}),
            std::vector<std::string>{});
}

TEST_F(WordStoreRun, ProgramMemoryGetsBothBytesAndTheTablePointerComesBack) {
  const std::string tblptr = "        movlw 0x00\n        movwf TBLPTRL, 0\n        movlw 0x10\n        movwf TBLPTRH, 0\n"
                             "        clrf TBLPTRU, 0\n";
  std::string main = frameAt(0x10) + set("frame+0x15", 0x4321) + tblptr;
  // A local at frame offset 5 into program memory at 0x1000, then 0xff00.
  main += code(run(391, tree(node(I_MOV16)), {}, {attrib_t{}, at(nullptr, 5)}).ilist);
  main += code(run(397, storeOf(0xFF00, I_NOP), {}, {attrib_t{}}).ilist) + copy("TBLPTRL", "r0");
  sim::Harness harness;
  ASSERT_TRUE(runMain(harness, main));
  EXPECT_EQ(harness.check({{"r0", 2, 0x1000}}), std::vector<std::string>{});
  const auto& writes = harness.machine().tableWrites();
  ASSERT_EQ(writes.size(), 4u);
  const std::pair<uint32_t, uint8_t> want[] = {{0x1000, 0x21}, {0x1001, 0x43}, {0x1000, 0x00}, {0x1001, 0xFF}};
  for (size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(writes[i].address, want[i].first) << i;
    EXPECT_EQ(writes[i].value, want[i].second) << i;
  }
}

}  // namespace
