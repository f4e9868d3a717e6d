// 24-bit, 32-bit and aggregate assignments run on the test simulator: each
// case puts the source's bytes in place, runs the code of one rule, and
// copies out what reached the destination, with the pointer registers the
// code walks. Expected bytes are the source's, a constant's bytes worked out
// by hand, or the zero-extended value.
#include <gtest/gtest.h>

#include <cstdio>

#include "compiler/front/settings.h"
#include "compiler/select/multibyteshapes.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/seqprogram.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

using Bytes = std::vector<uint32_t>;

// Where a case puts the source's bytes and finds the destination's.
enum class BytesAt { Static, Access, Banked, Frame, Frame0Walk, FrameWalk, Fsr0, Tblptr, Constant, InPlace };

struct RunCase {
  const char* name;
  int rule;
  BytesAt to, from;
  uint32_t size;      // bytes moved (the source's size for the zero extensions)
  int32_t j, k;       // frame offsets of the destination and the source
  int32_t constant;   // a constant source's value (an integer, or a float's IEEE bits)
  Bytes expected;     // the destination afterwards; empty: the source's bytes
  int32_t kind = GCNST_INT;
  bool multiBank = false;
  int32_t frameBase = 0x10;  // FSR2 = frame + frameBase
};

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// A place in the test program's data, as an assembler operand (whose
// default radix is hexadecimal).
std::string plus(const std::string& base, int32_t offset) {
  return base + (offset < 0 ? "-" : "+") + hex(static_cast<uint32_t>(offset < 0 ? -offset : offset));
}

class MultiByteRun : public Rules {
 protected:
  void TearDown() override {
    stack_multi_bank_flag = 0;
    Rules::TearDown();
  }

  static bool inFrame(BytesAt at) {
    return at == BytesAt::Frame || at == BytesAt::FrameWalk || at == BytesAt::Frame0Walk;
  }

  void runAll(const std::vector<RunCase>& cases) {
    AsmText text;
    std::string code, data, rom, globals;
    sym_t* acc = sym("acc");
    sym_t* dst = sym("dst");
    sym_t* src = sym("src");
    struct Check {
      const RunCase* c;
      Bytes source, expected;
      uint32_t romStart;
    };
    std::vector<Check> checks;
    for (size_t n = 0; n < cases.size(); ++n) {
      const RunCase& c = cases[n];
      const std::string id = std::to_string(n);
      const bool extension = c.rule >= 438 && c.rule <= 440;
      const uint32_t width = extension ? 4 : c.size;
      Check check{&c, {}, c.expected, 0x7000u + 0x20u * static_cast<uint32_t>(n)};
      for (uint32_t i = 0; i < c.size; ++i) check.source.push_back((0x31 * (n + 1) + 0x4B * i) & 0xFF);
      if (check.expected.empty()) check.expected = check.source;

      // The destination first holds bytes that no case moves.
      code += "        lfsr 2, " + plus("frame", c.frameBase) + "\n";
      auto destByte = [&](uint32_t i) {
        const int32_t b = static_cast<int32_t>(i);
        switch (c.to) {
          case BytesAt::Access: return plus("acc", b);
          case BytesAt::Banked: return plus("dst", b);
          case BytesAt::Fsr0: return plus("obj", b);
          default: return plus("frame", c.frameBase + c.j + b);
        }
      };
      if (c.to != BytesAt::Tblptr)
        for (uint32_t i = 0; i < width; ++i) code += "        movlw 0x5A\n        movff WREG, " + destByte(i) + "\n";
      for (uint32_t i = 0; i < c.size; ++i) {
        const std::string v = "        movlw " + hex(check.source[i]) + "\n        movff WREG, ";
        const int32_t b = static_cast<int32_t>(i);
        if (c.from == BytesAt::Static) code += v + plus("src", b) + "\n";
        if (c.from == BytesAt::Frame) code += v + plus("frame", c.frameBase + c.k + b) + "\n";
        if (c.from == BytesAt::Fsr0) code += v + plus("obj", b) + "\n";
      }
      if (c.from == BytesAt::Fsr0 || c.to == BytesAt::Fsr0) code += "        lfsr 0, obj\n";
      if (c.from == BytesAt::Tblptr) {
        rom += "rom" + id + "\n        db ";
        for (uint32_t i = 0; i < c.size; ++i) rom += (i ? ", " : "") + hex(check.source[i]);
        rom += "\n";
        code += "        movlw upper rom" + id + "\n        movwf TBLPTRU, 0\n        movlw high rom" + id +
                "\n        movwf TBLPTRH, 0\n        movlw low rom" + id + "\n        movwf TBLPTRL, 0\n";
      }
      if (c.to == BytesAt::Tblptr)
        code += "        movlw " + hex(check.romStart >> 16) + "\n        movwf TBLPTRU, 0\n        movlw " +
                hex((check.romStart >> 8) & 0xFF) + "\n        movwf TBLPTRH, 0\n        movlw " +
                hex(check.romStart & 0xFF) + "\n        movwf TBLPTRL, 0\n";
      // Another bank is selected: a banked store must select its own.
      code += "        movlb 0x0F\n";

      stack_multi_bank_flag = c.multiBank;
      attrib_t dest = inFrame(c.to)                              ? at(nullptr, c.j)
                      : c.to == BytesAt::Access                  ? at(acc)
                      : c.to == BytesAt::Banked                  ? at(dst)
                                                                 : at(nullptr, 0, c.size);
      attrib_t source = c.from == BytesAt::Frame ? at(nullptr, c.k, c.size) : at(src, 0, c.size);
      source.GCNST.kind = c.kind;
      source.GCNST.value = c.constant;
      pcodell_t* p = node(I_MOVX, node(I_INDXRAM16));
      p->LEFT_CHILD->value_size = static_cast<int32_t>(c.size);
      tree(p);
      code += text.render(run(c.rule, p, {}, {dest, source}).ilist, "c" + id + "_");

      data += "o" + id + " udata\nr" + id + " res " + std::to_string(width) + "\nf" + id + " res 2\ng" + id +
              " res 2\nt" + id + " res 3\n";
      globals += "        global r" + id + ", f" + id + ", g" + id + ", t" + id + "\n";
      code += "        movff FSR2L, f" + id + "\n        movff FSR2H, f" + id + "+1\n";
      code += "        movff FSR0L, g" + id + "\n        movff FSR0H, g" + id + "+1\n";
      code += "        movff TBLPTRL, t" + id + "\n        movff TBLPTRH, t" + id + "+1\n        movff TBLPTRU, t" +
              id + "+2\n";
      if (c.to != BytesAt::Tblptr)
        for (uint32_t i = 0; i < width; ++i)
          code += "        movff " + destByte(i) + ", " + plus("r" + id, static_cast<int32_t>(i)) + "\n";
      checks.push_back(check);
    }
    stack_multi_bank_flag = 0;

    const std::set<std::string> registers = {"WREG",   "FSR0L",   "FSR0H",   "FSR2L",  "FSR2H",
                                             "TBLPTRL", "TBLPTRH", "TBLPTRU", "FSR2H"};
    std::string externs;
    for (const std::string& r : registers)
      if (!text.names().count(r)) externs += "        extern " + r + "\n";
    auto own = [](const std::string& name) {
      return name == "acc" || name == "dst" || name == "src" || name == "obj" || name == "frame";
    };
    // FSR2 is the start-up's frame pointer: kept across the cases.
    const std::string source = sequenceProgram(
        text, own, globals + externs + "        global frame\n",
        "acsvars udata_acs\nacc res 8\nsave2 res 2\nbankvars udata\ndst res 8\nsrc res 8\nobj res 8\n"
        "bigdata udata\nframe res 0x200\n" + data,
        "        movff FSR2L, save2\n        movff FSR2H, save2+1\n" + code +
            "        movff save2, FSR2L\n        movff save2+1, FSR2H\n        return 0\n" +
            (rom.empty() ? "" : "romdata code_pack\n" + rom));
    sim::Harness harness;
    ASSERT_TRUE(buildAndRun(harness, source));
    sim::SymbolPlace framePlace, obj;
    std::string error;
    ASSERT_TRUE(harness.program().find("frame", framePlace, error)) << error;
    ASSERT_TRUE(harness.program().find("obj", obj, error)) << error;

    for (size_t n = 0; n < checks.size(); ++n) {
      const Check& check = checks[n];
      const RunCase& c = *check.c;
      const std::string id = std::to_string(n);
      SCOPED_TRACE(std::string(c.name) + " (rule " + std::to_string(c.rule) + ")");
      if (c.to == BytesAt::Tblptr) {
        std::vector<std::pair<uint32_t, uint32_t>> writes, want;
        for (const sim::TableWrite& w : harness.machine().tableWrites())
          if (w.address >= check.romStart && w.address < check.romStart + 0x20) writes.push_back({w.address, w.value});
        for (uint32_t i = 0; i < check.expected.size(); ++i) want.push_back({check.romStart + i, check.expected[i]});
        EXPECT_EQ(writes, want);
      } else {
        for (uint32_t i = 0; i < check.expected.size(); ++i) {
          uint64_t got = 0;
          ASSERT_TRUE(harness.read("r" + id, static_cast<int>(i) + 1, got));
          EXPECT_EQ(got >> (8 * i), check.expected[i]) << "byte " << i;
        }
      }
      uint64_t fsr2 = 0, fsr0 = 0, tblptr = 0;
      ASSERT_TRUE(harness.read("f" + id, 2, fsr2));
      ASSERT_TRUE(harness.read("g" + id, 2, fsr0));
      ASSERT_TRUE(harness.read("t" + id, 3, tblptr));
      EXPECT_EQ(fsr2, framePlace.address + static_cast<uint32_t>(c.frameBase)) << "FSR2 moved";
      // A walk through FSR0 or TBLPTR ends just past the object.
      if (c.from == BytesAt::Fsr0 || c.to == BytesAt::Fsr0) {
        EXPECT_EQ(fsr0, obj.address + c.size) << "FSR0";
      }
      if (c.to == BytesAt::Tblptr) {
        EXPECT_EQ(tblptr, check.romStart + c.size) << "TBLPTR";
      }
    }
  }
};

TEST_F(MultiByteRun, ValuesReachEveryDestinationFromEverySource) {
  using B = BytesAt;
  runAll({
      {"static to access static", 400, B::Access, B::Static, 3, 0, 0, 0, {}},
      {"static to banked static", 407, B::Banked, B::Static, 3, 0, 0, 0, {}},
      {"frame slot 0 to static", 402, B::Access, B::Frame, 3, 0, 0, 0, {}},
      {"frame slot 3 to banked static", 437, B::Banked, B::Frame, 4, 0, 3, 0, {}},
      {"static to frame slot 4", 411, B::Frame, B::Static, 3, 4, 0, 0, {}},
      {"static to a parameter", 413, B::Frame, B::Static, 3, -4, 0, 0, {}},
      {"static to frame slot 0", 443, B::Frame, B::Static, 4, 0, 0, 0, {}},
      {"frame to frame slot 0", 416, B::Frame, B::Frame, 3, 0, 5, 0, {}},
      {"frame slot 4 to frame slot 8", 449, B::Frame, B::Frame, 4, 8, 4, 0, {}},
      {"FSR0 to frame slot 2", 417, B::Frame, B::Fsr0, 3, 2, 0, 0, {}},
      {"FSR0 to frame slot 0", 450, B::Frame, B::Fsr0, 4, 0, 0, 0, {}},
      {"program memory to frame slot 0", 418, B::Frame, B::Tblptr, 3, 0, 0, 0, {}},
      {"program memory to frame slot 3", 451, B::Frame, B::Tblptr, 4, 3, 0, 0, {}},
      {"static through FSR0", 420, B::Fsr0, B::Static, 3, 0, 0, 0, {}},
      {"frame slot 0 through FSR0", 456, B::Fsr0, B::Frame, 4, 0, 0, 0, {}},
      {"static into program memory", 424, B::Tblptr, B::Static, 3, 0, 0, 0, {}},
      {"frame slot 2 into program memory", 460, B::Tblptr, B::Frame, 4, 0, 2, 0, {}},
      {"static into frame slot 0 by stepping FSR2", 444, B::Frame0Walk, B::Static, 4, 0, 0, 0, {}},
  });
}

TEST_F(MultiByteRun, ConstantsStoreTheirBytesLeastSignificantFirst) {
  using B = BytesAt;
  runAll({
      {"access static", 404, B::Access, B::Constant, 3, 0, 0, 0x00FF42, {0x42, 0xFF, 0x00}},
      {"banked static", 410, B::Banked, B::Constant, 3, 0, 0, 0x123456, {0x56, 0x34, 0x12}},
      {"frame slot 5", 419, B::Frame, B::Constant, 3, 5, 0, 0x00FF00, {0x00, 0xFF, 0x00}},
      {"frame slot 2", 419, B::Frame, B::Constant, 3, 2, 0, 0x123456, {0x56, 0x34, 0x12}},
      {"1.0", 433, B::Access, B::Constant, 4, 0, 0, 0x3F800000, {0x00, 0x00, 0x00, 0x7F}, GCNST_FLOAT},
      {"-2 banked", 442, B::Banked, B::Constant, 4, 0, 0, -2, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"-1.0 in frame slot 1", 452, B::Frame, B::Constant, 4, 1, 0, static_cast<int32_t>(0xBF800000),
       {0x00, 0x00, 0x80, 0x7F}, GCNST_FLOAT},
      {"0.1 in frame slot 0", 453, B::Frame0Walk, B::Constant, 4, 0, 0, 0x3DCCCCCD, {0xCD, 0xCC, 0x4C, 0x7B},
       GCNST_FLOAT},
      {"through FSR0", 457, B::Fsr0, B::Constant, 4, 0, 0, static_cast<int32_t>(0x80000001), {0x01, 0x00, 0x00, 0x80}},
      {"into program memory", 461, B::Tblptr, B::Constant, 4, 0, 0, 0x7F00FF01, {0x01, 0xFF, 0x00, 0x7F}},
      // Aggregates: bytes past the constant's four are 0.
      {"6-byte static", 466, B::Access, B::Constant, 6, 0, 0, 0x11223344, {0x44, 0x33, 0x22, 0x11, 0x00, 0x00}},
      {"5-byte frame slot 0", 479, B::Frame, B::Constant, 5, 0, 0, 0x01FF0000, {0x00, 0x00, 0xFF, 0x01, 0x00}},
      {"5 bytes through FSR0", 484, B::Fsr0, B::Constant, 5, 0, 0, -1, {0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
  });
}

TEST_F(MultiByteRun, UnsignedValuesAreZeroExtendedIntoFrameSlots) {
  using B = BytesAt;
  // The source's bytes are those the case fills in: 0x31 * (case + 1) +
  // 0x4b * byte, of which the first one or two are kept.
  runAll({
      {"a byte into slot 0", 438, B::Frame, B::Static, 1, 0, 0, 0, {0x31, 0, 0, 0}},
      {"a program-memory byte into slot 2", 439, B::Frame, B::Tblptr, 1, 2, 0, 0, {0x62, 0, 0, 0}},
      {"16 bits into slot 3", 440, B::Frame, B::Static, 2, 3, 0, 0, {0x93, 0xDE, 0, 0}},
  });
}

TEST_F(MultiByteRun, AggregatesAreCopiedByteByByte) {
  using B = BytesAt;
  runAll({
      {"6 bytes static to static", 462, B::Access, B::Static, 6, 0, 0, 0, {}},
      {"5 bytes from frame slot 0 to a banked static", 469, B::Banked, B::Frame, 5, 0, 0, 0, {}},
      {"7 bytes static to frame slot 1", 472, B::Frame, B::Static, 7, 1, 0, 0, {}},
      {"7 bytes frame slot 8 to frame slot 0", 476, B::Frame, B::Frame, 7, 0, 8, 0, {}},
      {"5 bytes program memory to frame slot 2", 478, B::Frame, B::Tblptr, 5, 2, 0, 0, {}},
      {"6 bytes frame slot 1 through FSR0", 483, B::Fsr0, B::Frame, 6, 0, 1, 0, {}},
      {"5 bytes static into program memory", 485, B::Tblptr, B::Static, 5, 0, 0, 0, {}},
      {"3 bytes frame slot 2 into program memory", 488, B::Tblptr, B::Frame, 3, 0, 2, 0, {}},
  });
}

// FSR2 is moved onto the slot and back. With a stack over several banks the
// slot may lie across a bank boundary from FSR2, or FSR2 + j already in the
// next bank: the high byte must follow both moves. The frame area fills
// the two banks from 0x300, so frame + 0xfa + 3 .. + 7 runs over 0x400; a
// stack in one bank may still have a slot that ends its bank (frame + 0xf8
// + 3 .. + 7), past which FSR2 must not step.
TEST_F(MultiByteRun, AStructureThroughFsr0ReachesAFrameSlotAcrossABankBoundary) {
  using B = BytesAt;
  std::vector<RunCase> cases = {
      {"single bank, slot 3", 477, B::FrameWalk, B::Fsr0, 5, 3, 0, 0, {}},
      {"single bank, a slot that ends the bank", 477, B::FrameWalk, B::Fsr0, 5, 3, 0, 0, {}, GCNST_INT, false, 0xF8},
      {"the copy crosses the boundary", 477, B::FrameWalk, B::Fsr0, 5, 3, 0, 0, {}, GCNST_INT, true, 0xFA},
      {"FSR2 + j crosses the boundary", 477, B::FrameWalk, B::Fsr0, 5, 3, 0, 0, {}, GCNST_INT, true, 0xFE},
      {"a parameter below the boundary", 477, B::FrameWalk, B::Fsr0, 5, -6, 0, 0, {}, GCNST_INT, true, 0x102},
  };
  runAll(cases);
}

}  // namespace
