// Shifts and complement in C programs run on the simulator: x << n and
// x >> n on signed and unsigned char, x << n on int, x <<= n and x >>= n on
// every object place, ~x, and 1 << n. With integer promotion off a char
// shift stays at 8 bits, and a right shift is logical whatever the
// operand's signedness: the expected values are C's at those widths,
// worked out here from the operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tests/compiler/select/cprogram.h"

namespace {

// Where an operand lies when the operator reads it: computed into W (by an
// addition of 0, or as a call's result), static in the access bank or in
// bank 2, a local at frame offset 0 or another, read through a pointer, in
// program memory near or far; a count also as a literal, as a constant that is no
// literal (the value of an assignment of one) and as a product in PRODL.
enum class At { W, Call, Near, Banked, Frame0, Frame, Pointer, Rom, FarRom, Literal, Assigned, Product };
const At kValuePlaces[] = {At::W,     At::Call,    At::Near, At::Banked,
                           At::Frame0, At::Frame, At::Pointer, At::Rom, At::Product};
const At kCountPlaces[] = {At::W,     At::Call,    At::Near,    At::Banked,   At::Frame0,  At::Frame,
                           At::Pointer, At::Rom, At::Literal, At::Assigned, At::Product};
const At kObjectPlaces[] = {At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom};

const int kByteValues[] = {0, 1, 0x55, 0x7F, 0x80, 0xAA, 0xFF};
const int kWordValues[] = {0x0001, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xABCD, 0xFFFF};
// Every count from 0 to two past the width, and far past it.
std::vector<int> counts(int bits) {
  std::vector<int> all;
  for (int n = 0; n <= bits + 2; ++n) all.push_back(n);
  if (bits > 16)
    for (int n : {32, 33, 40})
      if (n > bits + 2) all.push_back(n);
  all.push_back(128);
  all.push_back(255);
  return all;
}

// The bits of a value of that width.
uint32_t maskOf(int bits) { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1; }

// C's value of a shift at the operand's width, right shifts logical.
uint32_t shifted(char op, uint32_t value, int count, int bits) {
  const uint32_t mask = maskOf(bits);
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
const Type kUShortLong{"unsigned short long", 24, false}, kSShortLong{"short long", 24, true};
// 1, the top bit alone, all ones and the 0x55.. and 0xAB.. patterns.
const int kShortLongValues[] = {0x000001, 0x800000, 0xFFFFFF, 0x555555, 0xABCDEF};
const Type kULong{"unsigned long", 32, false}, kSLong{"long", 32, true};
const int kLongValues[] = {0x00000001, static_cast<int>(0x80000000u), -1, 0x55555555, static_cast<int>(0xABCDEF01u)};

// A C program built case by case: each case stores its result in a
// variable of its own (a few in the access bank, the others banked, a
// section per hundred); operands in memory are variables initialised to their values.
class Program {
 public:
  // A program of char operands, or of int ones (whose locals differ).
  explicit Program(bool words = false) : bytes_(words ? 2 : 1) {}
  // A program of values of that many bytes (3 or 4).
  explicit Program(int bytes) : bytes_(bytes) {}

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
    expect(r, t, ~static_cast<uint32_t>(value));
  }

  // r = (unsigned char)~x, r a byte.
  void narrowedComplement(const Type& t, At valueAt, int value) {
    std::string setup;
    const std::string x = operand(t, valueAt, value, setup, "v");
    const std::string r = result(kUChar);
    add(setup + r + " = (unsigned char)~" + x + ";");
    expect(r, kUChar, ~static_cast<uint32_t>(value));
  }

  // x = ~x where x lies.
  void complementInPlace(const Type& t, At objectAt, int value) {
    std::string setup;
    const std::string x = operand(t, objectAt, value, setup, "v");
    const std::string r = result(t);
    add(setup + x + " = ~" + x + "; " + r + " = " + x + ";");
    expect(r, t, ~static_cast<uint32_t>(value));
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
    // up to 100 bytes each, each result within one bank as the bank
    // selections take it.
    // bigdata starts on a bank boundary: a result of three or four bytes
    // that would cross the next one starts after it.
    size_t used = 0;
    size_t section = 0;
    for (size_t i = 0; i < results_.size(); ++i) {
      if (i == 0) s += "#pragma udata bigdata\n";
      if (section == 0 && used / kBankBytes != (used + bytes_ - 1) / kBankBytes) {
        const size_t pad = kBankBytes - used % kBankBytes;
        s += "unsigned char pad" + std::to_string(i) + "[" + std::to_string(pad) + "];\n";
        used += pad;
      }
      // Each result wholly in its section.
      used += bytes_;
      const size_t now = used <= kBigBytes ? 0 : 1 + (used - kBigBytes - 1) / kSectionBytes;
      if (now != section) {
        s += "#pragma udata results" + std::to_string(i) + "\n";
        used = kBigBytes + (now - 1) * kSectionBytes + bytes_;
      }
      section = now;
      s += results_[i];
    }
    s += "#pragma udata\n";
    s += "unsigned char id(unsigned char a) { return a; }\n";
    s += "int idw(int a) { return a; }\n";
    // The first local lies at frame offset 0: a char program's vf0 (vf3 at
    // 3, the count's cf2 at 2), an int program's wf0 (wf2 at 2, the count's
    // cf4 at 4).
    // A short long program's lf0 (lf3 at 3, the count's cf6 at 6), a
    // long program's lf0 (lf4 at 4, cf8 at 8).
    if (bytes_ == 3)
      s += "unsigned short long idl(unsigned short long a) { return a; }\n"
           "void main(void) {\n  unsigned short long lf0, lf3;\n  unsigned char cf6;\n";
    else if (bytes_ == 4)
      s += "unsigned long idq(unsigned long a) { return a; }\n"
           "void main(void) {\n  unsigned long lf0, lf4;\n  unsigned char cf8;\n";
    else
      s += bytes_ == 2 ? "void main(void) {\n  int wf0, wf2;\n  unsigned char cf4;\n"
                       : "void main(void) {\n  unsigned char vf0, x1, cf2, vf3;\n";
    s += pointerSetup_ + body_ + "}\n";
    return s;
  }

  const std::vector<sim::Expected>& expected() const { return expected_; }
  const std::vector<RomWrite>& romWrites() const { return romWrites_; }

 private:
  static constexpr size_t kBigBytes = 400, kSectionBytes = 100, kBankBytes = 256;
  static constexpr int kNearEvery = 7;
  // Results asked for in the access bank, and those given it in turn.
  static constexpr size_t kNearBytes = 56, kNearBytesInTurn = 16;

  // Unsigned values are written in hexadecimal, signed ones in decimal.
  std::string literal(const Type& t, int value) const {
    const uint32_t mask = maskOf(t.bits);
    const uint32_t bits = static_cast<uint32_t>(value) & mask;
    if (!t.isSigned) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%X", bits);
      return hex;
    }
    int64_t v = bits;
    if (v > static_cast<int64_t>(mask >> 1)) v -= static_cast<int64_t>(mask) + 1;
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
    if (at == At::FarRom) rom_.push_back("far rom " + line);
    return name;
  }
  std::string shared(const Type& t, At at, int value) {
    const std::string name = std::string(t.isSigned ? "s" : "u") + std::to_string(t.bits) +
                             (at == At::Near ? "n" : at == At::Banked ? "b" : at == At::Rom ? "k" : "q") +
                             std::to_string(static_cast<uint32_t>(value));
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
    if (bytes_ == 3) return t.bits == 8 ? "cf6" : at == At::Frame0 ? "lf0" : "lf3";
    if (bytes_ == 4) return t.bits == 8 ? "cf8" : at == At::Frame0 ? "lf0" : "lf4";
    if (bytes_ == 2) return t.bits == 8 ? "cf4" : at == At::Frame0 ? "wf0" : "wf2";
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
        return t.bits == 8    ? cast + "id(" + literal(t, value) + ")"
               : t.bits == 16 ? cast + "idw(" + literal(t, value) + ")"
               : t.bits == 24 ? cast + "idl(" + literal(t, value) + ")"
                              : cast + "idq(" + literal(t, value) + ")";
      case At::Near:
      case At::Banked:
      case At::Rom:
      case At::FarRom:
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
    const size_t nearBytes = nearResults_.size() * bytes_;
    if (near ? nearBytes < kNearBytes : resultCount_ % kNearEvery == 0 && nearBytes < kNearBytesInTurn)
      nearResults_.push_back("near " + line);
    else
      results_.push_back(line);
    return name;
  }
  void expect(const std::string& name, const Type& t, uint32_t value) {
    expected_.push_back({name, t.bits / 8, static_cast<int64_t>(value & maskOf(t.bits))});
  }
  void add(const std::string& statement) { body_ += "  " + statement + "\n"; }

  std::vector<std::string> near_, banked_, rom_, pointers_, results_, nearResults_;
  std::set<std::string> declared_;
  std::string body_, pointerSetup_;
  std::vector<sim::Expected> expected_;
  std::vector<RomWrite> romWrites_;
  size_t bytes_;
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
// no literal and a variable (each of them, or in turn), the value banked.
void addEveryCount(Program& program, char op, const Type& t, const int* values, size_t nValues, bool everyForm) {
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
}

// The counts with sequences of their own, as literals, on every value
// place; then every value place against every count place, values and
// counts taking turns.
void addShiftsOnEveryPlace(Program& program, char op, const Type& t, const int* values, size_t nValues) {
  const std::vector<int> all = counts(t.bits);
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

// Both of the above.
void addShifts(Program& program, char op, const Type& t, const int* values, size_t nValues, bool everyForm) {
  addEveryCount(program, op, t, values, nValues, everyForm);
  addShiftsOnEveryPlace(program, op, t, values, nValues);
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

TEST(ShiftPrograms, IntRightShiftsOfEveryValueCountAndPlace) {
  for (const Type* t : {&kUInt, &kSInt}) {
    SCOPED_TRACE(t->name);
    Program program(true);
    addShifts(program, '>', *t, kWordValues, std::size(kWordValues), false);
    // The byte moves and the new low byte built in W, from and into the
    // access bank and another bank in every pairing.
    for (At valueAt : {At::Near, At::Banked})
      for (bool near : {true, false}) {
        for (int n : {8, 9, 10}) program.shift('>', *t, valueAt, 0xABCD, At::Literal, n, false, near);
        for (int n = 11; n <= 15; ++n) program.shift('>', *t, valueAt, 0xFFFF, At::Literal, n, false, near);
        program.shift('>', *t, valueAt, 0x7FFF, At::Literal, 15, false, near);
      }
    runAndCheck(program);
  }
}

TEST(ShiftPrograms, IntCompoundRightShiftsOnEveryPlace) {
  Program program(true);
  size_t turn = 0;
  for (At objectAt : kObjectPlaces) {
    for (int n : counts(16))
      program.compound('>', turn++ % 2 ? kSInt : kUInt, objectAt, 0xB5C3, At::Literal, n, n % 3 == 0);
    for (int n : {32, 40}) program.compound('>', kUInt, objectAt, 0xFFFF, At::Literal, n, true);
    for (At countAt : {At::W, At::Near, At::Banked, At::Frame, At::Assigned})
      for (int n : {0, 1, 8, 15, 16, 17, 200, 255}) {
        const int v = kWordValues[turn % std::size(kWordValues)];
        const Type& t = turn % 2 ? kSInt : kUInt;
        program.compound('>', t, objectAt, v, countAt, n, turn++ % 3 == 0);
      }
  }
  runAndCheck(program);
}

// ~x from every place, in place, and narrowed to its low byte: 0x12F0
// gives 0x0F.
TEST(ShiftPrograms, IntComplementAndItsLowByte) {
  Program program(true);
  for (const Type* t : {&kUInt, &kSInt}) {
    for (At at : kValuePlaces)
      for (int v : {0x0000, 0x12F0, 0x8001, 0xFFFF}) {
        program.complement(*t, at, v);
        program.narrowedComplement(*t, at, v);
      }
    for (At at : {At::Near, At::Banked, At::Frame0, At::Frame}) program.complementInPlace(*t, at, 0xA55A);
  }
  runAndCheck(program);
}

// Short long and long values: their types, their values and their bytes.
struct LongWidth {
  const Type* unsignedType;
  const Type* signedType;
  const int* values;
  size_t nValues;
  int bytes;
};
const LongWidth kLongWidths[] = {
    {&kUShortLong, &kSShortLong, kShortLongValues, std::size(kShortLongValues), 3},
    {&kULong, &kSLong, kLongValues, std::size(kLongValues), 4},
};

TEST(ShiftPrograms, LongShiftsOfEveryValueCountAndPlace) {
  for (const LongWidth& w : kLongWidths)
    for (char op : {'<', '>'})
      for (const Type* t : {w.unsignedType, w.signedType}) {
        SCOPED_TRACE(std::string(1, op) + " " + t->name);
        // Every count in one program, every place in another.
        Program counted(w.bytes);
        addEveryCount(counted, op, *t, w.values, w.nValues, false);
        runAndCheck(counted);
        Program placed(w.bytes);
        addShiftsOnEveryPlace(placed, op, *t, w.values, w.nValues);
        runAndCheck(placed);
      }
}

// x <<= n and x >>= n on every object place by every count kind, a
// program per place.
TEST(ShiftPrograms, LongCompoundShiftsOnEveryPlace) {
  for (const LongWidth& w : kLongWidths)
    for (char op : {'<', '>'})
      for (At objectAt : kObjectPlaces) {
        SCOPED_TRACE(std::string(1, op) + " " + w.unsignedType->name + " on place " +
                     std::to_string(static_cast<int>(objectAt)));
        Program program(w.bytes);
        size_t turn = 0;
        for (int n : counts(w.bytes * 8))
          program.compound(op, turn++ % 2 ? *w.signedType : *w.unsignedType, objectAt, 0xB5C3A1, At::Literal, n,
                           n % 3 == 0);
        for (At countAt : {At::W, At::Near, At::Banked, At::Frame, At::Assigned})
          for (int n : {0, 1, 8, 16, 23, 24, 31, 32, 40, 255}) {
            const int v = w.values[turn % w.nValues];
            const Type& t = turn % 2 ? *w.signedType : *w.unsignedType;
            program.compound(op, t, objectAt, v, countAt, n, turn++ % 3 == 0);
          }
        runAndCheck(program);
      }
}

// Right and left shifts of values read from far program memory, by a
// count as a literal and in a variable in turn, into statics: 0xABCD >> 9
// is 0x55, 0xABCDEF << 8 at 24 bits is 0xCDEF00.
TEST(ShiftPrograms, ShiftsOfFarProgramMemoryValues) {
  const struct {
    const Type* unsignedType;
    const Type* signedType;
    const int* values;
    size_t nValues;
    int bytes;
  } widths[] = {
      {&kUInt, &kSInt, kWordValues, std::size(kWordValues), 2},
      {&kUShortLong, &kSShortLong, kShortLongValues, std::size(kShortLongValues), 3},
      {&kULong, &kSLong, kLongValues, std::size(kLongValues), 4},
  };
  for (const auto& w : widths) {
    SCOPED_TRACE(w.unsignedType->name);
    Program program(w.bytes);
    size_t turn = 0;
    for (char op : {'<', '>'})
      for (const Type* t : {w.unsignedType, w.signedType})
        for (int n : {0, 1, 7, 8, 9, 15, w.bytes * 8}) {
          program.shift(op, *t, At::FarRom, w.values[turn % w.nValues], turn % 2 ? At::Banked : At::Literal, n);
          ++turn;
        }
    runAndCheck(program);
  }
}

TEST(ShiftPrograms, LongComplement) {
  for (const LongWidth& w : kLongWidths) {
    Program program(w.bytes);
    for (const Type* t : {w.unsignedType, w.signedType})
      for (At at : kValuePlaces)
        for (int v : {0x000000, 0x12F0A5, -1}) program.complement(*t, at, v);
    runAndCheck(program);
  }
}

TEST(ShiftPrograms, OneShiftedLeftByEachCount) {
  Program program(true);
  for (int n = 0; n <= 18; ++n) program.powerOfTwo(n);
  runAndCheck(program);
}

}  // namespace
