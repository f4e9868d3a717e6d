// Shifts and complement in C programs run on the simulator: x << n and
// x >> n on signed and unsigned char, x << n on int, x <<= n and x >>= n on
// every object place, ~x, and 1 << n. With integer promotion off a char
// shift stays at 8 bits, and a right shift is logical whatever the
// operand's signedness: the expected values are C's at those widths,
// worked out here from the operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"

namespace {

// Where an operand lies when the operator reads it: computed into W (by an
// addition of 0, or as a call's result), static in the access bank or in
// bank 2, a local at frame offset 0 or another, read through a pointer, in
// program memory; a count also as a literal, as a constant that is no
// literal (the value of an assignment of one) and as a product in PRODL.
enum class At { W, Call, Near, Banked, Frame0, Frame, Pointer, Rom, Literal, Assigned, Product };
const At kValuePlaces[] = {At::W,     At::Call,    At::Near, At::Banked,
                           At::Frame0, At::Frame, At::Pointer, At::Rom, At::Product};
const At kCountPlaces[] = {At::W,     At::Call,    At::Near,    At::Banked,   At::Frame0,  At::Frame,
                           At::Pointer, At::Rom, At::Literal, At::Assigned, At::Product};
const At kObjectPlaces[] = {At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom};

const int kByteValues[] = {0, 1, 0x55, 0x7F, 0x80, 0xAA, 0xFF};
const int kWordValues[] = {0x0001, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xABCD, 0xFFFF};
// Every count from 0 to two past the width, and two far past it.
std::vector<int> counts(int bits) {
  std::vector<int> all;
  for (int n = 0; n <= bits + 2; ++n) all.push_back(n);
  all.push_back(128);
  all.push_back(255);
  return all;
}

// C's value of a shift at the operand's width, right shifts logical.
uint32_t shifted(char op, uint32_t value, int count, int bits) {
  const uint32_t mask = (1u << bits) - 1;
  if (count >= bits) return 0;
  return op == '<' ? (value << count) & mask : (value & mask) >> count;
}

struct Type {
  const char* name;
  int bits;
  bool isSigned;
};
const Type kUChar{"unsigned char", 8, false}, kSChar{"signed char", 8, true};
const Type kUInt{"unsigned int", 16, false}, kSInt{"int", 16, true};

// A C program built case by case: each case stores its result in a
// variable of its own (a few in the access bank, the others banked, a
// section per hundred); operands in memory are variables initialised to their values.
class Program {
 public:
  // A program of char operands, or of int ones (whose locals differ).
  explicit Program(bool words = false) : words_(words) {}

  // The last table write into byte `offset` of a program-memory object.
  struct RomWrite {
    std::string object;
    uint32_t offset;
    int value;
    int before;  // where nothing is written, the byte must still be this
  };

  // r = x op n, and r = (x op n) ^ 0x5A for a result used further; r in
  // the access bank where asked and room is left.
  void shift(char op, const Type& t, At valueAt, int value, At countAt, int count, bool usedFurther = false,
             bool near = false) {
    // One frame slot at offset 0: a count there beside a value there moves.
    if (valueAt == At::Frame0 && countAt == At::Frame0) countAt = At::Frame;
    std::string setup;
    const std::string x = operand(t, valueAt, value, setup, "v");
    const std::string n = operand(kUChar, countAt, count, setup, "c");
    uint32_t want = shifted(op, static_cast<uint32_t>(value), count, t.bits);
    std::string e = "(" + x + (op == '<' ? " << " : " >> ") + n + ")";
    if (usedFurther) {
      e = "(" + e + " ^ 0x5A)";
      want ^= 0x5A;
    }
    const std::string r = result(t, near);
    add(setup + r + " = " + e + ";");
    expect(r, t, want);
  }

  // x op= n on the object, then the object (read back where it lies) and,
  // for the value form, y = (x op= n).
  void compound(char op, const Type& t, At objectAt, int value, At countAt, int count, bool asValue) {
    if (objectAt == At::Frame0 && countAt == At::Frame0) countAt = At::Frame;
    std::string setup;
    std::string object;
    std::string pointed;
    switch (objectAt) {
      case At::Frame0:
      case At::Frame:
        object = local(t, objectAt, "v");
        setup = object + " = " + literal(t, value) + "; ";
        break;
      case At::Pointer:
        // The pointer's target, set before the statement.
        pointed = reused(t, At::Banked);
        setup = pointed + " = " + literal(t, value) + "; ";
        object = "(*" + pointer(t, pointed) + ")";
        break;
      case At::Rom:
        object = declare(t, At::Rom, value, fresh());
        break;
      default:
        object = reused(t, objectAt);
        setup = object + " = " + literal(t, value) + "; ";
        break;
    }
    const std::string n = operand(kUChar, countAt, count, setup, "c");
    const uint32_t after = shifted(op, static_cast<uint32_t>(value), count, t.bits);
    const std::string e = object + (op == '<' ? " <<= " : " >>= ") + n;
    std::string statement = setup;
    if (asValue) {
      const std::string y = result(t);
      statement += y + " = (" + e + ");";
      expect(y, t, after);
    } else {
      statement += e + ";";
    }
    if (objectAt == At::Rom) {
      for (int i = 0; i < t.bits / 8; ++i)
        romWrites_.push_back({object, static_cast<uint32_t>(i), static_cast<int>((after >> (8 * i)) & 0xFF),
                              (value >> (8 * i)) & 0xFF});
    } else {
      // The object afterwards, read the way it was written.
      const std::string held = result(t);
      statement += " " + held + " = " + object + ";";
      expect(held, t, after);
    }
    add(statement);
  }

  // r = (x << n) + (y << m): each shift computed into a temporary in the
  // access bank.
  void sumOfShifts(const Type& t, At xAt, int x, int n, At yAt, int y, int m) {
    std::string setup;
    const std::string a = operand(t, xAt, x, setup, "v");
    const std::string b = operand(t, yAt, y, setup, "v");
    const std::string r = result(t);
    add(setup + r + " = (" + a + " << " + std::to_string(n) + ") + (" + b + " << " + std::to_string(m) + ");");
    expect(r, t, shifted('<', static_cast<uint32_t>(x), n, t.bits) + shifted('<', static_cast<uint32_t>(y), m, t.bits));
  }

  // r = (a + b) << n: the sum computed into r and shifted there.
  void sumShifted(const Type& t, int a, int b, int n, bool near) {
    const std::string r = result(t, near);
    add(r + " = (" + shared(t, At::Banked, a) + " + " + shared(t, At::Near, b) + ") << " + std::to_string(n) + ";");
    expect(r, t, shifted('<', static_cast<uint32_t>(a + b), n, t.bits));
  }

  // r = (unsigned int)c << 8 for an unsigned char c: c computed into r's
  // low byte and moved up.
  void widenedByEight(int c, bool near) {
    const std::string r = result(kUInt, near);
    add(r + " = (unsigned int)" + shared(kUChar, At::Banked, c) + " << 8;");
    expect(r, kUInt, static_cast<uint32_t>(c) << 8);
  }

  // r = ~x.
  void complement(const Type& t, At valueAt, int value) {
    std::string setup;
    const std::string x = operand(t, valueAt, value, setup, "v");
    const std::string r = result(t);
    add(setup + r + " = ~" + x + ";");
    expect(r, t, ~static_cast<uint32_t>(value) & 0xFFu);
  }

  // r = 1 << n at 16 bits (a plain 1 would be a char constant, its shift
  // 8-bit), the count in a variable.
  void powerOfTwo(int count) {
    std::string setup;
    const std::string n = operand(kUChar, At::Banked, count, setup, "c");
    const std::string r = result(kUInt);
    add(r + " = (unsigned int)1 << " + n + ";");
    expect(r, kUInt, shifted('<', 1, count, 16));
  }

  std::string source() const {
    std::string s = "#pragma idata access near_values\n";
    for (const auto& line : near_) s += line;
    s += "#pragma idata bank2 = 0x200\n";
    for (const auto& line : banked_) s += line;
    s += "#pragma idata\n";
    for (const auto& line : rom_) s += line;
    for (const auto& line : pointers_) s += line;
    s += "#pragma udata access near_results\n";
    for (size_t i = 0; i < nearResults_.size(); ++i) s += nearResults_[i];
    // The first results at the start of bigdata, the others a section of
    // 100 bytes each, each within one bank as the bank selections take it.
    const size_t bytes = words_ ? 2 : 1;
    for (size_t i = 0; i < results_.size(); ++i) {
      if (i == 0) s += "#pragma udata bigdata\n";
      if (i * bytes >= kBigBytes && (i * bytes - kBigBytes) % kSectionBytes == 0)
        s += "#pragma udata results" + std::to_string(i) + "\n";
      s += results_[i];
    }
    s += "#pragma udata\n";
    s += "unsigned char id(unsigned char a) { return a; }\n";
    s += "int idw(int a) { return a; }\n";
    // The first local lies at frame offset 0: a char program's vf0 (vf3 at
    // 3, the count's cf2 at 2), an int program's wf0 (wf2 at 2, the count's
    // cf4 at 4).
    s += words_ ? "void main(void) {\n  int wf0, wf2;\n  unsigned char cf4;\n"
                : "void main(void) {\n  unsigned char vf0, x1, cf2, vf3;\n";
    s += pointerSetup_ + body_ + "}\n";
    return s;
  }

  const std::vector<sim::Expected>& expected() const { return expected_; }
  const std::vector<RomWrite>& romWrites() const { return romWrites_; }

 private:
  static constexpr size_t kBigBytes = 400, kSectionBytes = 100;
  static constexpr int kNearEvery = 7;
  // Results asked for in the access bank, and those given it in turn.
  static constexpr size_t kNearBytes = 56, kNearBytesInTurn = 16;

  std::string literal(const Type& t, int value) const {
    const uint32_t mask = (1u << t.bits) - 1;
    int v = static_cast<int>(static_cast<uint32_t>(value) & mask);
    if (t.isSigned && v > static_cast<int>(mask >> 1)) v -= static_cast<int>(mask) + 1;
    return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
  }
  std::string fresh() { return "o" + std::to_string(++objects_); }
  // One object per type and place in data memory, set before each use.
  std::string reused(const Type& t, At at) {
    const std::string name =
        std::string(t.isSigned ? "xs" : "xu") + (at == At::Near ? "n" : "b") + std::to_string(t.bits);
    if (declared_.insert(name).second) declare(t, at, 0, name);
    return name;
  }

  std::string declare(const Type& t, At at, int value, const std::string& name) {
    const std::string line = std::string(t.name) + " " + name + " = " + literal(t, value) + ";\n";
    if (at == At::Near) near_.push_back("near " + line);
    if (at == At::Banked) banked_.push_back(line);
    if (at == At::Rom) rom_.push_back("rom " + line);
    return name;
  }
  std::string shared(const Type& t, At at, int value) {
    const std::string name = std::string(t.isSigned ? "s" : "u") + std::to_string(t.bits) +
                             (at == At::Near ? "n" : at == At::Banked ? "b" : "k") + std::to_string(value);
    if (declared_.insert(name).second) declare(t, at, value, name);
    return name;
  }
  std::string pointer(const Type& t, const std::string& target) {
    const std::string name = "p_" + target;
    if (declared_.insert(name).second) {
      pointers_.push_back(std::string(t.name) + " *" + name + ";\n");
      pointerSetup_ += "  " + name + " = &" + target + ";\n";
    }
    return name;
  }
  // The local of a value ("v") or count ("c") at frame offset 0 or another.
  std::string local(const Type& t, At at, const std::string& role) const {
    if (words_) return t.bits == 8 ? "cf4" : at == At::Frame0 ? "wf0" : "wf2";
    if (at == At::Frame0) return "vf0";
    return role == "c" ? "cf2" : "vf3";
  }
  // A variable that only assignments in counts write.
  std::string sink(const Type& t) {
    const std::string name = "sink" + std::to_string(t.bits);
    if (declared_.insert(name).second) declare(t, At::Banked, 0, name);
    return name;
  }

  std::string operand(const Type& t, At at, int value, std::string& setup, const char* role) {
    const std::string cast = "(" + std::string(t.name) + ")";
    switch (at) {
      case At::W:
        return "(" + cast + "(" + shared(t, At::Banked, value) + " + " + shared(t, At::Near, 0) + "))";
      case At::Call:
        return t.bits == 8 ? cast + "id(" + literal(t, value) + ")" : cast + "idw(" + literal(t, value) + ")";
      case At::Near:
      case At::Banked:
      case At::Rom:
        return shared(t, at, value);
      case At::Frame0:
      case At::Frame: {
        const std::string slot = local(t, at, role);
        setup += slot + " = " + literal(t, value) + "; ";
        return slot;
      }
      case At::Pointer:
        return "*" + pointer(t, shared(t, At::Banked, value));
      case At::Literal:
        return literal(t, value);
      case At::Assigned:
        return "(" + sink(t) + " = " + literal(t, value) + ")";
      case At::Product:
        return "(" + shared(t, At::Banked, value) + " * " + shared(t, At::Near, 1) + ")";
    }
    return {};
  }

  std::string result(const Type& t, bool near = false) {
    const std::string name = "r" + std::to_string(resultCount_++);
    const std::string line = std::string(t.name) + " " + name + ";\n";
    // A few results in the access bank, which is small; the others banked.
    const size_t nearBytes = nearResults_.size() * (words_ ? 2 : 1);
    if (near ? nearBytes < kNearBytes : resultCount_ % kNearEvery == 0 && nearBytes < kNearBytesInTurn)
      nearResults_.push_back("near " + line);
    else
      results_.push_back(line);
    return name;
  }
  void expect(const std::string& name, const Type& t, uint32_t value) {
    expected_.push_back({name, t.bits / 8, static_cast<int64_t>(value & ((1u << t.bits) - 1))});
  }
  void add(const std::string& statement) { body_ += "  " + statement + "\n"; }

  std::vector<std::string> near_, banked_, rom_, pointers_, results_, nearResults_;
  std::set<std::string> declared_;
  std::string body_, pointerSetup_;
  std::vector<sim::Expected> expected_;
  std::vector<RomWrite> romWrites_;
  bool words_;
  int resultCount_ = 0;
  int objects_ = 0;
};

// Runs the program (FSR1 and FSR2 back where main found them) and checks
// the results and the last table write into each program-memory object.
void runAndCheck(const Program& program) {
  std::unique_ptr<sim::Harness> harness = cprogram::run(cprogram::kSingleBank, program.source(), program.expected());
  ASSERT_TRUE(harness) << program.source();
  const auto& writes = harness->machine().tableWrites();
  for (const Program::RomWrite& rom : program.romWrites()) {
    const uint32_t address = cprogram::addressOf(*harness, rom.object) + rom.offset;
    int last = -1;
    for (const sim::TableWrite& w : writes)
      if (w.address == address) last = w.value;
    EXPECT_EQ(last < 0 ? rom.before : last, rom.value)
        << "the table write into byte " << rom.offset << " of " << rom.object;
  }
}

// Every value by every count, the count as a literal, a constant that is
// no literal and a variable (each of them, or in turn), the value banked;
// then every value place against every count place, values and counts
// taking turns.
void addShifts(Program& program, char op, const Type& t, const int* values, size_t nValues, bool everyForm) {
  const std::vector<int> all = counts(t.bits);
  const At forms[] = {At::Literal, At::Assigned, At::Banked};
  for (size_t i = 0; i < nValues; ++i)
    for (size_t j = 0; j < all.size(); ++j) {
      if (everyForm) {
        for (At countAt : forms) program.shift(op, t, At::Banked, values[i], countAt, all[j]);
      } else {
        // Each count takes each form with some value, and half the results
        // go on through a temporary in the access bank.
        program.shift(op, t, At::Banked, values[i], forms[(i + j) % std::size(forms)], all[j], (i + j) % 2 == 0);
      }
    }
  // The counts with sequences of their own, as literals, on every place.
  for (At valueAt : kValuePlaces)
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
      if (n >= t.bits + 2) break;
      program.shift(op, t, valueAt, values[(n + 3) % nValues], At::Literal, n, n % 2 == 0, n % 3 == 0);
    }
  size_t turn = 0;
  for (At valueAt : kValuePlaces)
    for (At countAt : kCountPlaces) {
      const int v = values[turn % nValues];
      const int n = all[(turn * 5 + 3) % all.size()];
      ++turn;
      program.shift(op, t, valueAt, v, countAt, n, turn % 2 == 0, countAt == At::W);
    }
}

TEST(ShiftPrograms, CharShiftsOfEveryValueCountAndPlace) {
  for (char op : {'<', '>'})
    for (const Type* t : {&kUChar, &kSChar}) {
      SCOPED_TRACE(std::string(1, op) + " " + t->name);
      Program program;
      addShifts(program, op, *t, kByteValues, std::size(kByteValues), true);
      runAndCheck(program);
    }
}

// x <<= n and x >>= n on every object place, by every count kind; the new
// value also as the assignment's value.
TEST(ShiftPrograms, CharCompoundShiftsOnEveryPlace) {
  for (char op : {'<', '>'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program;
    size_t turn = 0;
    const std::vector<int> all = counts(8);
    for (At objectAt : kObjectPlaces) {
      for (int n : all) program.compound(op, turn++ % 2 ? kSChar : kUChar, objectAt, 0xB5, At::Literal, n, n % 3 == 0);
      for (At countAt : {At::W, At::Near, At::Banked, At::Frame0, At::Frame})
        for (int n : {0, 1, 3, 7, 8, 9, 255}) {
          const int v = kByteValues[turn % std::size(kByteValues)];
          const Type& t = turn % 2 ? kSChar : kUChar;
          program.compound(op, t, objectAt, v, countAt, n, turn++ % 3 == 0);
        }
    }
    runAndCheck(program);
  }
}

TEST(ShiftPrograms, CharComplementEverywhere) {
  Program program;
  for (At at : kValuePlaces)
    for (int v : kByteValues) program.complement(v % 2 ? kSChar : kUChar, at, v);
  // A product in PRODL.
  for (int v : {0x00, 0x5A, 0xFF}) program.complement(kUChar, At::Product, v);
  runAndCheck(program);
}

TEST(ShiftPrograms, IntLeftShiftsOfEveryValueCountAndPlace) {
  for (const Type* t : {&kUInt, &kSInt}) {
    SCOPED_TRACE(t->name);
    Program program(true);
    // Shifted values in temporaries and computed into the result, every
    // count that is open-coded, into the access bank (first, while it has
    // room) and banked.
    for (bool near : {true, false}) {
      for (int n = 0; n <= 17; ++n) program.sumShifted(*t, kWordValues[n % 7], 0x1234, n, near);
      for (int c : {0x00, 0x81, 0xFF}) program.widenedByEight(c, near);
    }
    for (int n = 0; n <= 17; ++n)
      program.sumOfShifts(*t, At::Near, kWordValues[n % 7], n, At::Banked, kWordValues[(n + 3) % 7], 17 - n);
    addShifts(program, '<', *t, kWordValues, std::size(kWordValues), false);
    runAndCheck(program);
  }
}

TEST(ShiftPrograms, IntCompoundLeftShiftsOnEveryPlace) {
  Program program(true);
  size_t turn = 0;
  for (At objectAt : kObjectPlaces) {
    for (int n : counts(16))
      program.compound('<', turn++ % 2 ? kSInt : kUInt, objectAt, 0xB5C3, At::Literal, n, n % 3 == 0);
    for (At countAt : {At::W, At::Near, At::Banked, At::Frame})
      for (int n : {0, 1, 8, 15, 16, 255}) {
        const int v = kWordValues[turn % std::size(kWordValues)];
        const Type& t = turn % 2 ? kSInt : kUInt;
        program.compound('<', t, objectAt, v, countAt, n, turn++ % 3 == 0);
      }
  }
  runAndCheck(program);
}

TEST(ShiftPrograms, OneShiftedLeftByEachCount) {
  Program program(true);
  for (int n = 0; n <= 18; ++n) program.powerOfTwo(n);
  runAndCheck(program);
}

}  // namespace
