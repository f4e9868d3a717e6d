// The 16-bit compare rules run on the test simulator over a table of
// operand pairs, each rule's flag checked against what C's operator gives
// at 16 bits. Every pair sets each place once (access and banked statics,
// frame slots at FSR2 and two above, a value read through FSR0), then every
// rule of the operator runs on it and sets one bit when its relation holds.
// Addresses as constants come from program-memory tables on both sides of
// 0x8000, so the signed rules meet an address whose high byte makes it
// negative.
#include <gtest/gtest.h>

#include <cstdio>

#include "compiler/back/ocodeseq.h"
#include "tests/compiler/back/asmtext.h"
#include "tests/compiler/back/seqprogram.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

constexpr int kCarryBit = 0, kZeroBit = 2;
constexpr uint32_t kHighTable = 0x9000, kLowTable = 0x4000;

// Where an operand of a rule lies. A pair (a, b) is stored so that a is at
// xa, xb, the frame slot at FSR2 and behind FSR0 (xb), b at ya, yb and the
// frame slot two bytes above FSR2.
enum class At {
  XA, XB, YA, YB,  // statics: x... hold a, y... hold b; ...A in the access bank
  ByteXA, ByteXB,  // the low byte of xa or xb, widened by I_C8TO16U
  Const,           // a general constant of the side's value
  K,               // the compare node's own constant: b
  WZero,           // b's low byte, loaded into W by the kid's code
  Fsr0,            // a, through FSR0
  Slot0, Slot2,    // a at FSR2, b two bytes above
  High, Low,       // the address of the table at kHighTable or kLowTable
};

struct Rule16 {
  int rule;
  At left, right;
};

uint16_t valueAt(At at, uint16_t a, uint16_t b, bool left) {
  switch (at) {
    case At::XA:
    case At::XB:
    case At::Fsr0:
    case At::Slot0: return a;
    case At::YA:
    case At::YB:
    case At::K:
    case At::Slot2: return b;
    case At::ByteXA:
    case At::ByteXB: return a & 0xFF;
    case At::WZero: return b & 0xFF;
    case At::Const: return left ? a : b;
    case At::High: return kHighTable;
    case At::Low: return kLowTable;
  }
  return 0;
}

// What C says of x OP y at 16 bits.
bool holds(int32_t op, uint16_t x, uint16_t y) {
  switch (op) {
    case I_LT16U: return x < y;
    case I_GT16U: return x > y;
    case I_LT16S: return static_cast<int16_t>(x) < static_cast<int16_t>(y);
    case I_GT16S: return static_cast<int16_t>(x) > static_cast<int16_t>(y);
    default: return x == y;
  }
}

std::string byteText(uint32_t v) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", v & 0xFF);
  return text;
}

std::string wordText(uint32_t v) {
  char text[12];
  std::snprintf(text, sizeof text, "0x%04X", v);
  return text;
}

// MIN, MIN + 1, -256, -1, 0, 1, 255, 256, MAX - 1, MAX in every order,
// and pairs differing only in the low or only in the high byte.
std::vector<std::pair<uint16_t, uint16_t>> edgePairs() {
  const uint16_t values[] = {0x8000, 0x8001, 0xFF00, 0xFFFF, 0x0000, 0x0001, 0x00FF, 0x0100, 0x7FFE, 0x7FFF};
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  for (uint16_t a : values)
    for (uint16_t b : values) pairs.push_back({a, b});
  for (auto [a, b] : {std::pair<uint16_t, uint16_t>{0x1234, 0x1235}, {0x1334, 0x1234}, {0x80FF, 0x7FFF}})
    pairs.insert(pairs.end(), {{a, b}, {b, a}});
  return pairs;
}

class Compare16Run : public Rules {
 protected:
  attrib_t leaf(At at, uint16_t value) {
    switch (at) {
      case At::XA:
      case At::ByteXA: return this->at(sym("xa"));
      case At::XB:
      case At::ByteXB: return this->at(sym("xb"));
      case At::YA: return this->at(sym("ya"));
      case At::YB: return this->at(sym("yb"));
      case At::Slot0: return this->at(nullptr, 0);
      case At::Slot2: return this->at(nullptr, 2);
      case At::Const: {
        attrib_t c{};
        c.GCNST = intConstant(static_cast<int16_t>(value));
        return c;
      }
      case At::High:
      case At::Low: {
        attrib_t c{};
        c.GCNST.kind = GCNST_ADDRESS;
        c.GCNST.sym = sym(at == At::High ? "hitable" : "lotable");
        return c;
      }
      case At::WZero: {
        attrib_t w{};
        OcodeSeq e(1, "t.c");
        e.MOVLW(value & 0xFF);
        w.ilist = e.head();
        return w;
      }
      case At::K:
      case At::Fsr0: return attrib_t{};
    }
    return attrib_t{};
  }

  pcodell_t* compareNode(int32_t op, const Rule16& r, uint16_t b) {
    auto side = [](At at) {
      return at == At::ByteXA || at == At::ByteXB ? node(I_C8TO16U, node(I_NOP)) : node(I_NOP);
    };
    pcodell_t* right = r.right == At::K ? node(I_CNST16) : side(r.right);
    if (r.right == At::K) right->data.expr.cnst.value.value.set_int32(b);
    return tree(node(op, side(r.left), right));
  }

  void runAll(int32_t op, const std::vector<Rule16>& rules, const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
    ASSERT_LE(rules.size(), 16u);
    const int flag = op == I_EQ16 ? kZeroBit : kCarryBit;
    // An ordered compare holds with C clear, an equality with Z set.
    const std::string test = op == I_EQ16 ? "btfsc" : "btfss";
    AsmText text;
    std::string code, data, globals;
    for (size_t n = 0; n < pairs.size(); ++n) {
      const auto [a, b] = pairs[n];
      const std::string id = std::to_string(n);
      for (int i = 0; i < 2; ++i) {
        const std::string at = i ? "+1" : "", slot2 = i ? "+3" : "+2";
        code += "        movlw " + byteText(a >> (8 * i)) + "\n        movwf xa" + at + ", 0\n        movff WREG, xb" +
                at + "\n        movff WREG, frm" + at + "\n";
        code += "        movlw " + byteText(b >> (8 * i)) + "\n        movwf ya" + at + ", 0\n        movff WREG, yb" +
                at + "\n        movff WREG, frm" + slot2 + "\n";
      }
      code += "        lfsr 2, frm\n        clrf flags, 0\n        clrf flags+1, 0\n";
      for (size_t j = 0; j < rules.size(); ++j) {
        const Rule16& r = rules[j];
        if (r.left == At::Fsr0) code += "        lfsr 0, xb\n";
        const attrib_t left = leaf(r.left, a), right = leaf(r.right, b);
        code += text.render(run(r.rule, compareNode(op, r, b), {}, {left, right}).ilist,
                            "c" + id + "_" + std::to_string(j) + "_");
        code += "        " + test + " STATUS, " + std::to_string(flag) + ", 0\n        bsf flags+" +
                std::to_string(j / 8) + ", " + std::to_string(j % 8) + ", 0\n";
      }
      code += "        movff flags, r" + id + "\n        movff flags+1, r" + id + "+1\n        movff FSR2L, r" + id +
              "+2\n";
      // Results in sections small enough for a bank.
      if (n % 64 == 0) data += "results" + std::to_string(n / 64) + " udata\n";
      data += "r" + id + " res 3\n";
      globals += "        global r" + id + "\n";
    }
    std::string externs;
    for (const char* r : {"WREG", "STATUS", "FSR2L"})
      if (!text.names().count(r)) externs += std::string("        extern ") + r + "\n";
    auto own = [](const std::string& name) {
      return name == "xa" || name == "ya" || name == "xb" || name == "yb" || name == "frm" || name == "hitable" ||
             name == "lotable";
    };
    const std::string tables = "hi code " + wordText(kHighTable) + "\nhitable db 1, 2\nlo code " +
                               wordText(kLowTable) + "\nlotable db 3, 4\n";
    std::string source = sequenceProgram(
        text, own, globals + externs,
        "acsvars udata_acs\nxa res 2\nya res 2\nflags res 2\nbank1 udata 0x100\nxb res 2\nfrm res 4\n"
        "bank2 udata 0x200\nyb res 2\n" + data + tables,
        code);
    // A device with program memory past 0x8000.
    source.replace(source.find("durnx"), 5, "DRN137");
    sim::Harness::Options options;
    options.commandFile = sim::CommandFile::LargeProgram;
    sim::Harness harness(options);
    ASSERT_TRUE(buildAndRun(harness, source));
    sim::SymbolPlace frm;
    std::string error;
    ASSERT_TRUE(harness.program().find("frm", frm, error)) << error;
    for (size_t n = 0; n < pairs.size(); ++n) {
      const auto [a, b] = pairs[n];
      uint64_t found = 0;
      ASSERT_TRUE(harness.read("r" + std::to_string(n), 3, found));
      for (size_t j = 0; j < rules.size(); ++j) {
        const Rule16& r = rules[j];
        const uint16_t x = valueAt(r.left, a, b, true), y = valueAt(r.right, a, b, false);
        EXPECT_EQ((found >> j & 1) != 0, holds(op, x, y))
            << "rule " << r.rule << ": " << std::hex << "0x" << x << " against 0x" << y;
      }
      EXPECT_EQ(found >> 16, frm.address & 0xFF) << "FSR2 after the pair " << n;
    }
  }
};

TEST_F(Compare16Run, UnsignedLessThan) {
  runAll(I_LT16U,
         {{1721, At::XA, At::YA},
          {1722, At::XB, At::YA},
          {1723, At::XA, At::YB},
          {1724, At::XB, At::YB},
          {1725, At::XA, At::Const},
          {1726, At::XB, At::Const},
          {1727, At::Const, At::YA},
          {1728, At::Const, At::YB},
          {1729, At::ByteXB, At::YB},
          {1730, At::ByteXA, At::YB},
          {1731, At::ByteXB, At::YA},
          {1732, At::ByteXA, At::YA}},
         edgePairs());
}

TEST_F(Compare16Run, UnsignedGreaterThan) {
  runAll(I_GT16U,
         {{1743, At::XA, At::YA},
          {1744, At::XB, At::YA},
          {1745, At::XA, At::YB},
          {1746, At::XB, At::YB},
          {1747, At::XA, At::Const},
          {1748, At::XB, At::Const},
          {1749, At::Fsr0, At::K},
          {1750, At::Const, At::YA},
          {1751, At::Const, At::YB},
          {1752, At::ByteXB, At::YB},
          {1753, At::ByteXA, At::YB},
          {1754, At::ByteXB, At::YA},
          {1755, At::ByteXA, At::YA}},
         edgePairs());
}

TEST_F(Compare16Run, SignedLessThan) {
  runAll(I_LT16S,
         {{1733, At::XA, At::YA},
          {1734, At::XB, At::YA},
          {1735, At::XB, At::WZero},
          {1736, At::XA, At::YB},
          {1737, At::XB, At::YB},
          {1738, At::XA, At::Const},
          {1739, At::XB, At::Const},
          {1740, At::Const, At::YA},
          {1741, At::Const, At::YB}},
         edgePairs());
}

TEST_F(Compare16Run, SignedGreaterThan) {
  runAll(I_GT16S,
         {{1756, At::XA, At::YA},
          {1757, At::XB, At::YA},
          {1758, At::XA, At::YB},
          {1759, At::XB, At::YB},
          {1760, At::XA, At::Const},
          {1761, At::XB, At::Const},
          {1762, At::Const, At::YA},
          {1763, At::Const, At::YB}},
         edgePairs());
}

// 1771 compares b with the slot at FSR2 (a): the same relation.
TEST_F(Compare16Run, Equality) {
  runAll(I_EQ16,
         {{1764, At::XB, At::YB},
          {1765, At::XA, At::YB},
          {1766, At::XB, At::YA},
          {1767, At::XA, At::YA},
          {1768, At::Slot0, At::YA},
          {1769, At::XA, At::Slot2},
          {1770, At::Slot0, At::Slot2},
          {1771, At::YA, At::Slot0},
          {1772, At::XB, At::Const},
          {1774, At::XB, At::K},
          {1775, At::XA, At::Const},
          {1776, At::XA, At::K},
          {1777, At::Fsr0, At::K},
          {1778, At::Const, At::YB},
          {1779, At::Const, At::YA}},
         edgePairs());
}

// An address as a constant: the table at 0x9000 is a negative int, the one
// at 0x4000 a positive one; the unsigned and equality rules see them as
// numbers like any other.
TEST_F(Compare16Run, AddressesOnEitherSideOfTheSignBit) {
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  for (uint16_t v : {0x8000, 0x8FFF, 0x9000, 0x9001, 0xFFFF, 0x0000, 0x3FFF, 0x4000, 0x4001, 0x7FFF})
    pairs.push_back({v, v});
  const std::pair<int32_t, std::vector<Rule16>> groups[] = {
      {I_LT16S,
       {{1738, At::XA, At::High},
        {1739, At::XB, At::Low},
        {1740, At::High, At::YA},
        {1741, At::Low, At::YB},
        {1738, At::XA, At::Low},
        {1741, At::High, At::YB}}},
      {I_GT16S,
       {{1760, At::XA, At::High},
        {1761, At::XB, At::Low},
        {1762, At::High, At::YA},
        {1763, At::Low, At::YB},
        {1761, At::XB, At::High}}},
      {I_LT16U, {{1725, At::XA, At::High}, {1728, At::High, At::YB}}},
      {I_EQ16, {{1772, At::XB, At::High}, {1775, At::XA, At::Low}, {1779, At::High, At::YA}}},
  };
  for (const auto& [op, rules] : groups) {
    SCOPED_TRACE(op);
    runAll(op, rules, pairs);
  }
}

}  // namespace
