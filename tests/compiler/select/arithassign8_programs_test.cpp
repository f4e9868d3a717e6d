// 8-bit compound assignments in C programs run on the simulator: +=, -=,
// &=, |=, ^=, *=, /= and %= on signed and unsigned char objects in the
// access bank, in bank 2, at frame offset 0 and 3, behind a pointer and in program
// memory (checked by their table writes), with the operand computed into
// W, in the access bank, in bank 2, at frame offset 0 and 2, behind a
// pointer, in program memory or a constant; each as a statement, as a
// value stored in a result and as the condition of an if. The object's
// new value is checked every time, FSR1 after every statement that
// touches the frame, FSR0 and TBLPTR after every update through them. The
// expected values are C's at 8 bits, worked out here from the operands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/compiler/select/charprogram.h"
#include "tests/support/sim/harness.h"

namespace {

enum class At { W, Near, Banked, Frame0, Frame, Pointer, Rom, Const };
const At kTargets[] = {At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom};
const At kOperands[] = {At::W, At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom, At::Const};
bool inFrame(At at) { return at == At::Frame0 || at == At::Frame; }

enum class Use { Statement, Value, Condition };
const Use kUses[] = {Use::Statement, Use::Value, Use::Condition};

using charprogram::evaluate;
using charprogram::typed;

struct Case {
  char op;
  bool isSigned;
  At target;
  int x;
  At operand;
  int y;
  Use use;
};

// A program of cases, one function per char type whose frame holds f0 at
// offset 0 and f3 at offset 3 (f2, at offset 2, is an operand only).
class Program {
 public:
  void add(const Case& c) {
    Function& f = c.isSigned ? signed_ : unsigned_;
    const std::string type = typeName(c.isSigned);
    std::string body;
    // The target, set to x.
    std::string target, held;
    int x = c.x & 0xFF, y = c.y & 0xFF;
    switch (c.target) {
      case At::Near:
      case At::Banked:
        target = held = object(c.isSigned, c.target);
        body += target + " = " + literal(c.isSigned, x) + "; ";
        break;
      case At::Pointer:
        held = object(c.isSigned, At::Pointer);
        target = "(*" + pointerTo(c.isSigned, held) + ")";
        body += target + " = " + literal(c.isSigned, x) + "; ";
        break;
      case At::Frame0:
      case At::Frame:
        target = held = c.target == At::Frame0 ? "f0" : "f3";
        body += target + " = " + literal(c.isSigned, x) + "; ";
        break;
      case At::Rom:
        target = held = "rk" + std::to_string(++romObjects_);
        rom_.push_back("rom " + type + " " + target + " = " + literal(c.isSigned, x) + ";\n");
        break;
      default:
        break;
    }
    // The operand: x itself where it is the same frame slot.
    std::string operand;
    if (c.operand == c.target && inFrame(c.target)) {
      operand = target;
      y = x;
    } else {
      operand = operandText(c.isSigned, c.operand, y, body);
    }
    const int after = evaluate(c.op, c.isSigned, x, y);
    const std::string update = target + " " + c.op + "= " + operand;
    switch (c.use) {
      case Use::Statement: body += update + ";"; break;
      case Use::Value: {
        const std::string r = result(type);
        body += r + " = (" + update + ");";
        expected_.push_back({r, 1, after});
        break;
      }
      case Use::Condition: {
        const std::string r = result(type);
        body += r + " = 2; if (" + update + ") " + r + " = 1;";
        expected_.push_back({r, 1, after != 0 ? 1 : 2});
        break;
      }
    }
    // The pointer register still on the target. (A constant that changes
    // nothing may leave no code at all, and TBLPTR unloaded.)
    if (c.target == At::Pointer || (c.target == At::Rom && c.operand != At::Const)) {
      const bool table = c.target == At::Rom;
      const std::string low = result("unsigned char"), high = result("unsigned char");
      body += " " + low + (table ? " = TBLPTRL; " : " = FSR0L; ") + high + (table ? " = TBLPTRH;" : " = FSR0H;");
      pointerChecks_.push_back({low, high, held});
    }
    if (c.target == At::Rom) {
      romWrites_.push_back({target, x, after});
    } else {
      // The object afterwards.
      const std::string copy = result(type);
      body += " " + copy + " = " + held + ";";
      expected_.push_back({copy, 1, after});
    }
    if (inFrame(c.target) || inFrame(c.operand)) {
      const std::string fsr1 = result("unsigned char");
      body += " " + fsr1 + " = FSR1L;";
      f.stackChecks.push_back(fsr1);
    }
    f.body += "  " + body + "\n";
  }

  std::string source() const {
    std::string s = charprogram::dataSections(near_, banked_, rom_, pointers_, results_);
    s += function("run_signed", true, signed_) + function("run_unsigned", false, unsigned_);
    s += "void main(void) {\n" + pointerSetup_ + "  run_signed();\n  run_unsigned();\n}\n";
    return s;
  }

  // Builds, runs and checks every result, the objects in program memory by
  // their last table write, the pointer registers and FSR1.
  void check() const {
    sim::Harness harness;
    const std::string text = source();
    ASSERT_TRUE(harness.build({{"assign.c", text}})) << harness.error() << "\n" << text;
    sim::RunResult run = harness.run();
    ASSERT_TRUE(run.reachedStop()) << run.report;
    for (const sim::Expected& row : expected_) EXPECT_EQ(harness.check({row}), std::vector<std::string>{});
    charprogram::expectStackKept(harness, "fs_signed", signed_.stackChecks);
    charprogram::expectStackKept(harness, "fs_unsigned", unsigned_.stackChecks);
    for (const PointerCheck& c : pointerChecks_) charprogram::expectPointerOn(harness, c);
    // An object in program memory holds its last table write, or its
    // first value where nothing wrote it.
    for (const RomWrite& r : romWrites_)
      EXPECT_EQ(charprogram::lastTableWrite(harness, r.object, r.before), r.after) << "the table write into " << r.object;
  }

 private:
  struct Function {
    std::string body;
    std::vector<std::string> stackChecks;
  };
  using PointerCheck = charprogram::PointerCheck;
  struct RomWrite {
    std::string object;
    int before, after;
  };

  static std::string typeName(bool isSigned) { return isSigned ? "signed char" : "unsigned char"; }
  static std::string prefix(bool isSigned) { return isSigned ? "s" : "u"; }
  static std::string literal(bool isSigned, int byte) {
    const int v = typed(byte, isSigned);
    return "(" + typeName(isSigned) + ")(" + std::to_string(v) + ")";
  }

  // The target object of a type in the access bank, in bank 2, or in bank 2
  // behind a pointer: one for all its cases.
  std::string object(bool isSigned, At at) {
    const std::string name = prefix(isSigned) + (at == At::Near ? "tn" : at == At::Banked ? "tb" : "tp");
    if (declared_.insert(name).second) {
      const std::string line = typeName(isSigned) + " " + name + " = 0;\n";
      if (at == At::Near) near_.push_back("near " + line);
      else banked_.push_back(line);
    }
    return name;
  }
  // An operand variable of a type at a place holding the value, shared.
  std::string shared(bool isSigned, At at, int value) {
    const char* where = at == At::Near ? "n" : at == At::Banked ? "b" : "k";
    const std::string name = prefix(isSigned) + where + std::to_string(value);
    if (declared_.insert(name).second) {
      const std::string line = typeName(isSigned) + " " + name + " = " + literal(isSigned, value) + ";\n";
      if (at == At::Near) near_.push_back("near " + line);
      if (at == At::Banked) banked_.push_back(line);
      if (at == At::Rom) rom_.push_back("rom " + line);
    }
    return name;
  }
  std::string pointerTo(bool isSigned, const std::string& object) {
    const std::string name = "p_" + object;
    if (declared_.insert(name).second) {
      pointers_.push_back(typeName(isSigned) + " *" + name + ";\n");
      pointerSetup_ += "  " + name + " = &" + object + ";\n";
    }
    return name;
  }
  std::string operandText(bool isSigned, At at, int y, std::string& setup) {
    switch (at) {
      case At::W:
        // Computed into W: an addition of 0 held in a variable.
        return "(" + typeName(isSigned) + ")(" + shared(isSigned, At::Banked, y) + " + " +
               shared(isSigned, At::Near, 0) + ")";
      case At::Near:
      case At::Banked:
      case At::Rom: return shared(isSigned, at, y);
      case At::Frame0:
      case At::Frame: {
        const std::string slot = at == At::Frame0 ? "f0" : "f2";
        setup += slot + " = " + literal(isSigned, y) + "; ";
        return slot;
      }
      case At::Pointer: return "*" + pointerTo(isSigned, shared(isSigned, At::Banked, y));
      case At::Const: return literal(isSigned, y);
    }
    return {};
  }
  std::string result(const std::string& type) {
    const std::string name = "r" + std::to_string(results_.size());
    results_.push_back(type + " " + name + ";\n");
    return name;
  }
  std::string function(const std::string& name, bool isSigned, const Function& f) const {
    const std::string fs = isSigned ? "fs_signed" : "fs_unsigned";
    const std::string type = typeName(isSigned);
    return "unsigned char " + fs + ";\nvoid " + name + "(void) {\n  " + type + " f0, f1, f2, f3;\n  " + fs +
           " = FSR1L;\n" + f.body + "}\n";
  }

  std::vector<std::string> near_, banked_, rom_, pointers_, results_;
  std::set<std::string> declared_;
  std::string pointerSetup_;
  Function signed_, unsigned_;
  std::vector<sim::Expected> expected_;
  std::vector<PointerCheck> pointerChecks_;
  std::vector<RomWrite> romWrites_;
  int romObjects_ = 0;
};

// Values the place cases take turns with: both signs, the extremes, 0.
const int kValues[] = {0x5A, 0x01, 0xFF, 0x80, 0x7F, 0x00, 0xC3, 0x10, 0xFE, 0x37};

// Every target against every operand place, each in all three uses, the
// values taking turns; one program per operator and type.
TEST(ArithAssign8Programs, EveryTargetAgainstEveryOperandPlace) {
  for (char op : {'+', '-', '&', '|', '^', '*'})
    for (bool isSigned : {true, false}) {
      SCOPED_TRACE(std::string(1, op) + (isSigned ? " signed" : " unsigned"));
      Program program;
      size_t turn = 0;
      for (At target : kTargets)
        for (At operand : kOperands)
          for (Use use : kUses) {
            const int x = kValues[turn % std::size(kValues)], y = kValues[(turn * 3 + 1) % std::size(kValues)];
            ++turn;
            program.add({op, isSigned, target, x, operand, y, use});
          }
      program.check();
    }
}

// The constants with rules of their own (0, 1, 0xFF, one bit set, one bit
// clear) and some without (5, 0x0F, 0xFE), on every target; the use and
// the type take turns.
TEST(ArithAssign8Programs, ConstantOperandsOnEveryTarget) {
  std::vector<int> constants = {0, 1, 5, 0x0F, 0x80, 0xFE, 0xFF};
  for (int bit = 0; bit < 8; ++bit) {
    constants.push_back(1 << bit);
    constants.push_back(~(1 << bit) & 0xFF);
  }
  for (char op : {'+', '-', '&', '|', '^'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program;
    size_t turn = 0;
    for (int c : constants)
      for (At target : kTargets) {
        const int x = kValues[turn % std::size(kValues)];
        program.add({op, turn % 2 == 0, target, x, At::Const, c, kUses[turn % std::size(kUses)]});
        ++turn;
      }
    program.check();
  }
}

// Constant factors: the powers of two and their negations that shift in
// place (0x80 both at once when signed), and factors that multiply, on
// every target, signed and unsigned, the use taking turns.
TEST(ArithAssign8Programs, ConstantFactors) {
  const int factors[] = {0, 1, 2, 3, 4, 10, 0x10, 0x40, 0x80, 0xC0, 0xE0, 0xF6, 0xFC, 0xFE, 0xFF};
  const int values[] = {0x5A, 0x01, 0xFF, 0x80, 0x7F, 0xC3, 0x03};
  for (bool isSigned : {true, false}) {
    SCOPED_TRACE(isSigned ? "signed" : "unsigned");
    Program program;
    size_t turn = 0;
    for (int c : factors)
      for (At target : kTargets) {
        program.add({'*', isSigned, target, values[turn % std::size(values)], At::Const, c,
                     kUses[turn % std::size(kUses)]});
        ++turn;
      }
    program.check();
  }
}

// Every dividend by every divisor of a type, with the divisor in bank 2
// and as a constant, then every target against every operand place; one
// program per type.
struct DivisionTable {
  bool isSigned;
  std::vector<int> dividends, divisors;
};
void everyDivisor(char op, const std::vector<DivisionTable>& types) {
  for (const auto& t : types) {
    SCOPED_TRACE(std::string(1, op) + (t.isSigned ? " signed" : " unsigned"));
    Program program;
    size_t turn = 0;
    for (int x : t.dividends)
      for (int y : t.divisors) {
        const Use use = kUses[turn++ % std::size(kUses)];
        program.add({op, t.isSigned, At::Banked, x, At::Banked, y, use});
        program.add({op, t.isSigned, kTargets[turn % std::size(kTargets)], x, At::Const, y, use});
      }
    for (At target : kTargets)
      for (At operand : kOperands) {
        const int y = t.divisors[(turn * 5 + 1) % t.divisors.size()];
        // One frame slot holds one value: x op x, never 0 op 0.
        const int x = target == operand && inFrame(target) ? y : t.dividends[turn % t.dividends.size()];
        program.add({op, t.isSigned, target, x, operand, y, kUses[turn++ % std::size(kUses)]});
      }
    program.check();
  }
}

TEST(ArithAssign8Programs, Division) {
  everyDivisor('/', {{true, {0, 1, 127, -1, -128, 0x55}, {1, -1, 2, -2, 3, 127, -128, 5}},
                     {false, {0, 1, 127, 128, 255, 0xAA}, {1, 2, 3, 16, 127, 128, 129, 255}}});
}

// Negative divisors known only at run time among them; -128 % -1 is 0.
TEST(ArithAssign8Programs, Remainder) {
  everyDivisor('%', {{true, {0, 1, -1, 127, -128, 0x55}, {1, -1, 2, -2, 3, 4, 10, -10, 127, -128, -4}},
                     {false, {0, 1, 127, 128, 255, 0xAA}, {1, 2, 3, 4, 10, 0x80, 0xF6, 0xFC, 0xFE, 0xFF, 129}}});
}

// Unsigned divisors from 0xC0 up: x / c is 1 for x >= c, else 0. Every such
// c with x = 0, c - 1, c and 255, the target's place taking turns.
TEST(ArithAssign8Programs, UnsignedDivisorsFrom0xC0) {
  constexpr int kDivisorsPerProgram = 32;
  size_t turn = 0;
  for (int first = 0xC0; first <= 0xFF; first += kDivisorsPerProgram) {
    Program program;
    for (int c = first; c < first + kDivisorsPerProgram; ++c)
      for (int x : {0, c - 1, c, 0xFF}) {
        const At target = kTargets[turn % std::size(kTargets)];
        program.add({'/', false, target, x, At::Const, c, kUses[turn++ % std::size(kUses)]});
      }
    program.check();
  }
}

}  // namespace

namespace {

// A divisor wider than the object divides at its own width, as C says:
// converted to the object's type first, 300 would be 44 (200 / 44 is 4)
// and 256 would be 0.
TEST(ArithAssign8Programs, ADivisorWiderThanTheObject) {
  const char* source =
      "unsigned char u1 = 200, u2 = 200, u3 = 200, u4 = 200, u5 = 200, u6 = 200;\n"
      "signed char s1 = -100, s2 = -100, s3 = 100, s4 = 100;\n"
      "int w = 300, m = -300;\n"
      "void main(void) {\n"
      "  u1 /= 300; u2 %= 300; u3 /= w; u4 %= w; u5 /= 256; u6 %= 256;\n"
      "  s1 /= 300; s2 %= 300; s3 /= m; s4 %= m;\n"
      "}\n";
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"wide.c", source}})) << harness.error();
  ASSERT_TRUE(harness.run().reachedStop());
  EXPECT_EQ(harness.check({{"u1", 1, 0},
                           {"u2", 1, 200},
                           {"u3", 1, 0},
                           {"u4", 1, 200},
                           {"u5", 1, 0},
                           {"u6", 1, 200},
                           {"s1", 1, 0},
                           {"s2", 1, -100 & 0xFF},
                           {"s3", 1, 0},
                           {"s4", 1, 100}}),
            std::vector<std::string>{});
}

}  // namespace

namespace {

// Compound assignments to bit fields one, three and eight bits wide, at
// bit 0 and above, signed and unsigned, in a structure in the access bank,
// in bank 2 and in the frame (at offset 0 and past another local). The
// container bytes are set through a union before each update; afterwards
// the container byte, the field read back and, where the update is a
// value, that value are checked. The arithmetic is done on the field's
// value and the divisor as the operation sees it (operandAsSeen), the
// result cut to the field's width and read back zero- or sign-extended.
struct BitField {
  const char* name;
  int byte, pos, width;
  bool isSigned;
};
const BitField kBitFields[] = {
    {"u1a0", 0, 0, 1, false}, {"s3a1", 0, 1, 3, true},  {"u3a4", 0, 4, 3, false}, {"s1a7", 0, 7, 1, true},
    {"u8", 1, 0, 8, false},   {"s8", 2, 0, 8, true},    {"s1a0", 3, 0, 1, true},   {"u3a1", 3, 1, 3, false},
    {"s3a4", 3, 4, 3, true},  {"u1a7", 3, 7, 1, false},
};
const char kBitFieldDeclaration[] =
    "struct F { unsigned u1a0:1; int s3a1:3; unsigned u3a4:3; int s1a7:1;\n"
    "  unsigned u8:8; int s8:8; int s1a0:1; unsigned u3a1:3; int s3a4:3; unsigned u1a7:1; };\n"
    "union U { struct F f; unsigned char raw[4]; };\n";

int bitFieldValue(const BitField& f, const uint8_t* raw) {
  int v = (raw[f.byte] >> f.pos) & ((1 << f.width) - 1);
  if (f.isSigned && (v & (1 << (f.width - 1)))) v -= 1 << f.width;
  return v;
}

int intArithmetic(char op, int a, int b) {
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '&': return a & b;
    case '|': return a | b;
    case '^': return a ^ b;
    case '/': return a / b;
    case '%': return a % b;
  }
  return 0;
}

enum class Holder { Access, Banked, Frame0, Frame };

struct BitFieldCase {
  const char* field;
  char op;
  bool variable;  // the operand in an int variable, else a constant
  int operand;
  bool asValue;
};

// The divisor as the operation sees it. Fields of up to 8 bits are chars of
// their signedness, char operands are not promoted (-Oi-, the default) and
// -1 is a signed 8-bit constant: an unsigned field and a constant meet at
// unsigned char, where -1 is 255. An int variable makes the operation
// int-wide. Only / and % can tell 255 from -1.
int operandAsSeen(const BitFieldCase& c, const BitField& f) {
  return !f.isSigned && !c.variable ? c.operand & 0xFF : c.operand;
}

TEST(ArithAssign8Programs, BitFields) {
  const uint8_t patterns[][4] = {{0x5B, 0x81, 0x03, 0xC7}, {0xA4, 0x7E, 0xFC, 0x38}, {0x92, 0x80, 0x80, 0x40},
                                 {0x6D, 0xFF, 0x7F, 0xB5}, {0x00, 0x00, 0x01, 0x00}, {0xFF, 0x05, 0xFF, 0xFF}};
  const int constants[] = {1, 2, 3, 5, -1};
  const int variables[] = {3, -1, 2, 5, -3, 7};
  for (char op : {'+', '-', '&', '|', '^', '*', '/', '%'})
    for (Holder holder : {Holder::Access, Holder::Banked, Holder::Frame0, Holder::Frame}) {
      SCOPED_TRACE(std::string(1, op) + " holder " + std::to_string(static_cast<int>(holder)));
      const std::string s = holder == Holder::Access ? "na" : holder == Holder::Banked ? "nb" : "lu";
      std::string globals = kBitFieldDeclaration, body, results;
      std::vector<sim::Expected> rows;
      std::vector<std::string> lines;  // the statement behind each row
      size_t turn = 0, count = 0;
      auto result = [&](const std::string& type) {
        if (count % 80 == 0) results += "#pragma udata bfres" + std::to_string(count) + "\n";
        const std::string name = "r" + std::to_string(count++);
        results += type + " " + name + ";\n";
        return name;
      };
      for (const BitField& f : kBitFields)
        for (int k = 0; k <= static_cast<int>(std::size(constants)); ++k)
          for (bool asValue : {false, true}) {
            const bool variable = k == static_cast<int>(std::size(constants));
            const size_t pick = static_cast<size_t>(&f - kBitFields) + (asValue ? 3 : 0) + static_cast<size_t>(holder);
            const int y = variable ? variables[pick % std::size(variables)] : constants[k];
            const BitFieldCase c{f.name, op, variable, y, asValue};
            uint8_t raw[4];
            std::copy(std::begin(patterns[turn % std::size(patterns)]), std::end(patterns[turn % std::size(patterns)]),
                      raw);
            ++turn;
            std::string line;
            for (int i = 0; i < 4; ++i) line += s + ".raw[" + std::to_string(i) + "] = " + std::to_string(raw[i]) + "; ";
            std::string operand = std::to_string(y);
            if (variable) {
              line += "vv = " + std::to_string(y) + "; ";
              operand = "vv";
            } else if (y < 0) {
              operand = "(" + operand + ")";
            }
            const std::string update = s + ".f." + f.name + " " + op + "= " + operand;
            const int after = intArithmetic(op, bitFieldValue(f, raw), operandAsSeen(c, f));
            const int mask = (1 << f.width) - 1;
            raw[f.byte] = static_cast<uint8_t>((raw[f.byte] & ~(mask << f.pos)) | ((after & mask) << f.pos));
            const int now = bitFieldValue(f, raw);
            if (asValue) {
              const std::string r = result("int");
              line += r + " = (" + update + "); ";
              rows.push_back({r, 2, now & 0xFFFF});
            } else {
              line += update + "; ";
            }
            const std::string byte = result("unsigned char"), read = result("int");
            line += byte + " = " + s + ".raw[" + std::to_string(f.byte) + "]; " + read + " = " + s + ".f." + f.name + ";";
            rows.push_back({byte, 1, raw[f.byte]});
            rows.push_back({read, 2, now & 0xFFFF});
            body += "  " + line + "\n";
            lines.resize(rows.size(), line);
          }
      globals +=
          "#pragma udata access acs\nnear union U na;\n#pragma udata\n"
          "#pragma udata bank2 = 0x200\nunion U nb;\n#pragma udata\n"
          "int vv;\n" +
          results + "#pragma udata\n";
      std::string source = globals + "void run(void) {\n";
      if (holder == Holder::Frame0) source += "  union U lu;\n";
      if (holder == Holder::Frame) source += "  char before; union U lu;\n  before = 1;\n";
      source += body + "}\nvoid main(void) {\n  run();\n}\n";
      sim::Harness harness;
      ASSERT_TRUE(harness.build({{"fields.c", source}})) << harness.error() << "\n" << source;
      sim::RunResult run = harness.run();
      ASSERT_TRUE(run.reachedStop()) << run.report;
      for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(harness.check({rows[i]}), std::vector<std::string>{}) << lines[i];
    }
}

// An unsigned field, and an unsigned char, divided by the constant -1: at
// the defaults the constant meets the unsigned char at its type and is 255
// (x / 255, x % 255); with -Oi+ both are promoted to int, as C does, and
// x / -1 is -x cut to the object's width, x % -1 is 0.
TEST(ArithAssign8Programs, UnsignedCharsDividedByMinusOne) {
  const std::string source =
      "struct F { unsigned u1:1; unsigned u3:3; unsigned u8:8; } f;\n"
      "unsigned char c, q1, q3, q8, qc, m3, m8, mc;\n"
      "void main(void) {\n"
      "  f.u1 = 1; f.u1 /= -1; q1 = f.u1;\n"
      "  f.u3 = 5; f.u3 /= -1; q3 = f.u3;\n"
      "  f.u8 = 255; f.u8 /= -1; q8 = f.u8;\n"
      "  c = 200; c /= -1; qc = c;\n"
      "  f.u3 = 6; f.u3 %= -1; m3 = f.u3;\n"
      "  f.u8 = 200; f.u8 %= -1; m8 = f.u8;\n"
      "  c = 255; c %= -1; mc = c;\n"
      "}\n";
  const struct {
    const char* options;
    std::vector<sim::Expected> rows;
  } kModes[] = {
      {"", {{"q1", 1, 0}, {"q3", 1, 0}, {"q8", 1, 1}, {"qc", 1, 0}, {"m3", 1, 6}, {"m8", 1, 200}, {"mc", 1, 0}}},
      {"-Oi+", {{"q1", 1, 1}, {"q3", 1, 3}, {"q8", 1, 1}, {"qc", 1, 56}, {"m3", 1, 0}, {"m8", 1, 0}, {"mc", 1, 0}}},
  };
  for (const auto& mode : kModes) {
    SCOPED_TRACE(mode.options);
    sim::Harness::Options options;
    if (*mode.options) options.compilerOptions.push_back(mode.options);
    sim::Harness harness(options);
    ASSERT_TRUE(harness.build({{"minus.c", source}})) << harness.error();
    ASSERT_TRUE(harness.run().reachedStop());
    EXPECT_EQ(harness.check(mode.rows), std::vector<std::string>{});
  }
}

}  // namespace
