// 8-bit arithmetic in C programs run on the simulator: +, &, |, ^, -, *, /,
// % and the increments and decrements on signed, unsigned and plain char,
// with each operand computed into W, static in the access bank, static in
// bank 2, a local at frame offset 0 and at offset 3, read through a pointer
// and in program memory, or a constant on either side. Every result is
// stored in a char, so C's value at 8 bits is what the test expects; the
// expected values are C's, worked out here from the operands.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/compiler/select/charprogram.h"
#include "tests/support/sim/harness.h"

namespace {

// Where an operand lies when the operator reads it.
enum class At { W, Near, Banked, Frame0, Frame, Pointer, Rom, Const };
const At kMemory[] = {At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom};
const At kEveryPlace[] = {At::W, At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom};
bool inFrame(At at) { return at == At::Frame0 || at == At::Frame; }

// Plain char is signed unless the program is compiled with -k.
enum class Type { Signed, Unsigned, Plain };
const Type kTypes[] = {Type::Signed, Type::Unsigned, Type::Plain};

struct Operand {
  At at;
  int value;  // any int; the operand holds its low byte
};

using charprogram::evaluate;
using charprogram::typed;

// A C program built case by case: each case stores one result; operands in
// memory are variables initialised to their values, shared between cases
// that read the same value at the same place.
class Program {
 public:
  explicit Program(bool plainUnsigned) : plainUnsigned_(plainUnsigned) {}

  std::vector<std::string> options() const {
    return plainUnsigned_ ? std::vector<std::string>{"-k"} : std::vector<std::string>{};
  }
  bool isSigned(Type t) const { return t == Type::Signed || (t == Type::Plain && !plainUnsigned_); }

  // r = left op right.
  void compute(char op, Type type, Operand left, Operand right) {
    std::string setup;
    const std::string l = operand(type, left, setup);
    const std::string r = operand(type, right, setup);
    const std::string result = newResult(type);
    addStatement(setup + result + " = " + l + " " + op + " " + r + ";",
                 inFrame(left.at) || inFrame(right.at));
    expected_.push_back({result, 1, evaluate(op, isSigned(type), left.value, right.value)});
  }

  // r = 1 when l op r is not 0, else 2, with the test of the operation's
  // own Z flag. The operands never carry out of 8 bits, so that int
  // arithmetic, which C's condition sees, gives the same zero.
  void condition(char op, Type type, Operand left, Operand right) {
    std::string setup;
    const std::string l = operand(type, left, setup);
    const std::string r = operand(type, right, setup);
    const std::string result = newResult(type);
    addStatement(setup + result + " = 2; if (" + l + " " + op + " " + r + ") " + result + " = 1;",
                 inFrame(left.at) || inFrame(right.at));
    expected_.push_back({result, 1, evaluate(op, isSigned(type), left.value, right.value) != 0 ? 1 : 2});
  }

  // r = f3 outer (f1 inner w): a frame byte staged beside W while W's own
  // code stages another frame byte.
  void computeNested(char outer, char inner, Type type, int a, int b, int w) {
    std::string setup = "f3 = " + std::to_string(a & 0xFF) + "; f1 = " + std::to_string(b & 0xFF) + "; ";
    const std::string cast = type == Type::Unsigned ? "" : "(" + typeName(type) + ")";
    const std::string wText = operand(type, {At::W, w}, setup);
    const std::string result = newResult(type);
    addStatement(setup + result + " = " + cast + "f3 " + outer + " (" + cast + "f1 " + inner + " " + wText + ");",
                 true);
    const bool s = isSigned(type);
    expected_.push_back({result, 1, evaluate(outer, s, a, evaluate(inner, s, b, w))});
  }

  // The increments and decrements: x++, x--, ++x, --x as a statement
  // (value unused), a value stored in a result, or the condition of an if
  // that stores 1 in a result (2 when the value is 0); the object's new
  // value is checked as well.
  enum class Use { Statement, Value, Condition };
  void step(const std::string& form, Type type, At at, int value, Use use) {
    const bool pre = form[0] == form[1];
    const int delta = form.find('+') != std::string::npos ? 1 : -1;
    std::string setup;
    std::string object;
    std::string copyOut;
    switch (at) {
      case At::Near:
      case At::Banked:
      case At::Rom:
        object = fresh(type, at, value);
        break;
      case At::Pointer: {
        const std::string target = fresh(type, At::Banked, value);
        object = "(*" + pointerTo(type, target) + ")";
        copyOut = target;
        break;
      }
      case At::Frame0:
      case At::Frame:
        object = frameSlot(at);
        setup = object + " = " + std::to_string(value & 0xFF) + "; ";
        break;
      default:
        break;
    }
    const std::string expression = pre ? form.substr(0, 2) + object : object + form.substr(1);
    std::string statement = setup;
    const int seen = (pre ? value + delta : value) & 0xFF;
    if (use == Use::Value) {
      const std::string result = newResult(type);
      statement += result + " = " + expression + ";";
      expected_.push_back({result, 1, seen});
    } else if (use == Use::Condition) {
      const std::string result = newResult(type);
      statement += result + " = 2; if (" + expression + ") " + result + " = 1;";
      expected_.push_back({result, 1, seen != 0 ? 1 : 2});
    } else {
      statement += expression + ";";
    }
    const int after = (value + delta) & 0xFF;
    if (at == At::Rom) {
      romWrites_.push_back({object, after});
    } else {
      // The object afterwards, copied out where it does not stay.
      std::string held = copyOut.empty() ? object : copyOut;
      if (inFrame(at)) {
        held = newResult(type);
        statement += " " + held + " = " + object + ";";
      }
      expected_.push_back({held, 1, after});
    }
    addStatement(statement, inFrame(at));
  }

  std::string source() const {
    std::string s = charprogram::dataSections(near_, banked_, rom_, pointers_, results_);
    // f0 lies at frame offset 0 and f3 at offset 3; a cast reads them as
    // another char type.
    s += "void main(void) {\n  unsigned char f0, f1, f2, f3;\n  fs = FSR1L;\n" + pointerSetup_ + body_ + "}\n";
    return s;
  }

  const std::vector<sim::Expected>& expected() const { return expected_; }

  // FSR1 read after each statement with a frame operand; main's own value
  // is in fs.
  const std::vector<std::string>& stackChecks() const { return stackChecks_; }

  // Program-memory objects and the byte their last table write must leave.
  const std::vector<std::pair<std::string, int>>& romWrites() const { return romWrites_; }

 private:
  std::string typeName(Type t) const {
    return t == Type::Signed ? "signed char" : t == Type::Unsigned ? "unsigned char" : "char";
  }
  static std::string prefix(Type t) { return t == Type::Signed ? "s" : t == Type::Unsigned ? "u" : "c"; }

  std::string literal(Type t, int value) const {
    const int v = typed(value, isSigned(t));
    return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
  }

  // A variable of the type at a place, initialised to the value.
  std::string declare(Type t, At at, int value, const std::string& name) {
    const std::string line = typeName(t) + " " + name + " = " + literal(t, value) + ";\n";
    if (at == At::Near) near_.push_back("near " + line);
    if (at == At::Banked) banked_.push_back(line);
    if (at == At::Rom) rom_.push_back("rom " + line);
    return name;
  }
  // One variable per type, place and value, shared by the cases that read it.
  std::string shared(Type t, At at, int value) {
    const std::string name =
        prefix(t) + (at == At::Near ? "n" : at == At::Banked ? "b" : "k") + std::to_string(value & 0xFF);
    if (declared_.insert(name).second) declare(t, at, value, name);
    return name;
  }
  // A variable of its own, for a case that changes it.
  std::string fresh(Type t, At at, int value) {
    return declare(t, at, value, prefix(t) + "x" + std::to_string(++objects_));
  }
  std::string pointerTo(Type t, const std::string& target) {
    const std::string name = "p_" + target;
    if (declared_.insert(name).second) {
      pointers_.push_back(typeName(t) + " *" + name + ";\n");
      pointerSetup_ += "  " + name + " = &" + target + ";\n";
    }
    return name;
  }
  static std::string frameSlot(At at) { return at == At::Frame0 ? "f0" : "f3"; }

  std::string operand(Type t, Operand o, std::string& setup) {
    switch (o.at) {
      case At::W:
        // Computed into W by an addition of 0 held in a variable.
        return "(" + shared(t, At::Banked, o.value) + " + " + shared(t, At::Near, 0) + ")";
      case At::Near:
      case At::Banked:
      case At::Rom:
        return shared(t, o.at, o.value);
      case At::Frame0:
      case At::Frame:
        setup += frameSlot(o.at) + " = " + std::to_string(o.value & 0xFF) + "; ";
        return t == Type::Unsigned ? frameSlot(o.at) : "(" + typeName(t) + ")" + frameSlot(o.at);
      case At::Pointer:
        return "*" + pointerTo(t, shared(t, At::Banked, o.value));
      case At::Const:
        // A char constant, so that the operation stays at 8 bits.
        return "(" + typeName(t) + ")" + literal(t, o.value);
    }
    return {};
  }

  std::string newResult(Type t) {
    const std::string name = "r" + std::to_string(resultCount_++);
    results_.push_back(typeName(t) + " " + name + ";\n");
    return name;
  }

  void addStatement(const std::string& statement, bool readsFrame) {
    std::string& body = body_;
    if (!readsFrame) {
      body += "  " + statement + "\n";
      return;
    }
    const std::string after = "fa" + std::to_string(stackChecks_.size());
    results_.push_back("unsigned char " + after + ";\n");
    stackChecks_.push_back(after);
    body += "  " + statement + " " + after + " = FSR1L;\n";
  }

  bool plainUnsigned_;
  // fs, the first result, is FSR1's value in main.
  std::vector<std::string> near_, banked_, rom_, pointers_, results_ = {"unsigned char fs;\n"};
  std::set<std::string> declared_;
  std::string body_;
  std::string pointerSetup_;
  std::vector<sim::Expected> expected_;
  std::vector<std::string> stackChecks_;
  int resultCount_ = 0;
  std::vector<std::pair<std::string, int>> romWrites_;
  int objects_ = 0;
};

// Builds and runs the program and checks every result, FSR1 around every
// frame operand and the program-memory writes.
void runAndCheck(const Program& program) {
  sim::Harness::Options options;
  options.compilerOptions = program.options();
  sim::Harness harness(options);
  ASSERT_TRUE(harness.build({{"arith.c", program.source()}})) << harness.error() << "\n" << program.source();
  sim::RunResult run = harness.run();
  ASSERT_TRUE(run.reachedStop()) << run.report;
  for (const sim::Expected& row : program.expected()) EXPECT_EQ(harness.check({row}), std::vector<std::string>{});
  uint64_t was = 0;
  ASSERT_TRUE(harness.read("fs", 1, was)) << harness.error();
  for (const std::string& after : program.stackChecks()) {
    uint64_t is = 0;
    ASSERT_TRUE(harness.read(after, 1, is)) << harness.error();
    EXPECT_EQ(is, was) << "FSR1 moved across the statement before " << after;
  }
  for (const auto& [object, value] : program.romWrites())
    EXPECT_EQ(charprogram::lastTableWrite(harness, object, -1), value) << "the table write into " << object;
}

// Operand values that the place cases cycle through.
const int kValues[] = {0x5A, 0x01, 0xFF, 0x80, 0x7F, 0x00, 0xC3, 0x10, 0xFE};
// The constants of either side.
const int kConstants[] = {0, 1, 2, 4, 8, 16, 64, 128, 0x7F, 0xFE, 0xFF};

// Every place beside W on either side, and every constant on either side of
// every place; the types take turns.
void addOperatorCases(Program& program, char op) {
  int turn = 0;
  auto value = [&]() { return kValues[turn % std::size(kValues)]; };
  auto type = [&]() { return kTypes[turn++ % std::size(kTypes)]; };
  for (At at : kMemory) {
    const int a = value(), b = kValues[(turn + 4) % std::size(kValues)];
    const Type t = type();
    program.compute(op, t, {At::W, a}, {at, b});
    program.compute(op, t, {at, a}, {At::W, b});
  }
  for (int c : kConstants)
    for (At at : kEveryPlace) {
      const int v = value();
      const Type t = type();
      program.compute(op, t, {at, v}, {At::Const, c});
      program.compute(op, t, {At::Const, c}, {at, v});
    }
  // Two operands in memory: one of them is loaded into W first.
  program.compute(op, Type::Unsigned, {At::Banked, 0xC8}, {At::Near, 0x64});
  program.compute(op, Type::Signed, {At::Frame, 0x9C}, {At::Frame0, 0x32});
}

TEST(Arithmetic8Programs, AdditionAndLogicOnEveryPlace) {
  for (char op : {'+', '&', '|', '^'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program(false);
    addOperatorCases(program, op);
    runAndCheck(program);
  }
}

// Plain char unsigned (-k) here.
TEST(Arithmetic8Programs, SubtractionAndMultiplicationOnEveryPlace) {
  for (char op : {'-', '*'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program(true);
    addOperatorCases(program, op);
    // Signed factors of -1 and negated powers of two; 0xFF * 0xFF.
    for (int c : {-1, -2, -4, -8, -16, -32, -64, -128})
      for (At at : {At::W, At::Near, At::Banked}) program.compute(op, Type::Signed, {at, 0x73}, {At::Const, c});
    program.compute(op, Type::Signed, {At::Banked, 0xFF}, {At::Banked, 0xFF});
    program.compute(op, Type::Unsigned, {At::Banked, 0xFF}, {At::Banked, 0xFF});
    program.computeNested(op, op, Type::Unsigned, 0x50, 3, 7);
    program.computeNested(op, op, Type::Signed, -100, -3, 9);
    runAndCheck(program);
  }
}

// Dividends and divisors of both signs and the extremes (never a divisor
// of 0), each pair with both operands in RAM and with a constant divisor
// beside a dividend in RAM and in W; then every place of the dividend
// against every place of the divisor, and the constants as dividends.
void addDivisionCases(Program& program, char op, Type type, const std::vector<int>& dividends,
                      const std::vector<int>& divisors) {
  for (int a : dividends)
    for (int b : divisors) {
      program.compute(op, type, {At::Banked, a}, {At::Banked, b});
      program.compute(op, type, {At::Banked, a}, {At::Const, b});
      program.compute(op, type, {At::W, a}, {At::Const, b});
    }
  size_t turn = 0;
  for (At left : kEveryPlace)
    for (At right : kEveryPlace) {
      int a = dividends[turn % dividends.size()];
      const int b = divisors[(turn * 5 + 1) % divisors.size()];
      ++turn;
      // One frame slot holds one value: x / x.
      if (left == right && inFrame(left)) a = b;
      program.compute(op, type, {left, a}, {right, b});
    }
  // Constant dividends beside a divisor at every place.
  for (int c : kConstants) {
    const At at = kEveryPlace[turn % std::size(kEveryPlace)];
    const int b = divisors[(turn * 5 + 1) % divisors.size()];
    ++turn;
    program.compute(op, type, {At::Const, c}, {at, b});
  }
}

const std::vector<int> kSignedDividends = {0, 1, 127, -1, -128};
const std::vector<int> kSignedDivisors = {1, -1, 2, -2, 3, -3, 7, 127, -128};
const std::vector<int> kUnsignedDividends = {0, 1, 127, 128, 255};
const std::vector<int> kUnsignedDivisors = {1, 2, 3, 7, 127, 128, 253, 254, 255};

TEST(Arithmetic8Programs, SignedDivisionAndRemainder) {
  for (char op : {'/', '%'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program(false);
    addDivisionCases(program, op, Type::Signed, kSignedDividends, kSignedDivisors);
    // Plain char is signed: -128 / -1 is -128 and -128 % -1 is 0 at 8 bits.
    program.compute(op, Type::Plain, {At::Banked, -128}, {At::Banked, -1});
    program.compute(op, Type::Plain, {At::Near, -128}, {At::Const, -1});
    program.compute(op, Type::Plain, {At::W, -7}, {At::Frame, 2});
    program.compute(op, Type::Plain, {At::Pointer, 7}, {At::Frame0, -2});
    runAndCheck(program);
  }
}

// Plain char unsigned (-k) here.
TEST(Arithmetic8Programs, UnsignedDivisionAndRemainder) {
  for (char op : {'/', '%'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program(true);
    addDivisionCases(program, op, Type::Unsigned, kUnsignedDividends, kUnsignedDivisors);
    // Plain char is unsigned: 0xF9 / 2 is 124, 0xF9 % 2 is 1.
    program.compute(op, Type::Plain, {At::Banked, 0xF9}, {At::Banked, 2});
    program.compute(op, Type::Plain, {At::Rom, 0xF9}, {At::Const, 2});
    program.compute(op, Type::Plain, {At::W, 0xF9}, {At::Const, 16});
    runAndCheck(program);
  }
}

// ++ and -- on every place across 0xFF/0x00 and 0x7F/0x80, as a statement
// and as a value; the object's new value is checked too.
TEST(Arithmetic8Programs, IncrementsAndDecrementsOnEveryPlace) {
  for (bool plainUnsigned : {false, true}) {
    SCOPED_TRACE(plainUnsigned ? "-k" : "plain char signed");
    Program program(plainUnsigned);
    int turn = 0;
    for (const char* form : {"++x", "x++", "--x", "x--"})
      for (At at : kMemory)
        for (int value : {0xFF, 0x00, 0x7F, 0x80})
          for (Program::Use use : {Program::Use::Statement, Program::Use::Value})
            program.step(form, kTypes[turn++ % std::size(kTypes)], at, value, use);
    runAndCheck(program);
  }
}

// ++ and -- as the condition of an if, on every place, across 0, and the
// results of +, -, &, |, ^ with W beside memory: the Z flag their own
// instruction leaves decides.
TEST(Arithmetic8Programs, IncrementsDecrementsAndResultsAsConditions) {
  Program program(false);
  int turn = 0;
  for (const char* form : {"--x", "++x", "x--", "x++"})
    for (At at : kMemory)
      for (int value : {0x01, 0x00, 0xFF})
        program.step(form, kTypes[turn++ % std::size(kTypes)], at, value, Program::Use::Condition);
  const struct {
    char op;
    int a, b;
  } zeroOrNot[] = {{'^', 0x5A, 0x5A}, {'^', 0x5A, 0x5B}, {'&', 0x0F, 0x70}, {'&', 0x0F, 0x11}, {'|', 0, 0},
                   {'|', 0, 0x40},    {'+', -5, 5},       {'+', -5, 6},       {'-', 9, 9},      {'-', 9, 8}};
  for (const auto& c : zeroOrNot)
    for (At at : kMemory) program.condition(c.op, Type::Signed, {At::W, c.a}, {at, c.b});
  runAndCheck(program);
}

// A byte computed into W (a sum) times a power of two or its negation,
// and an unsigned one divided by a power of two, at 8 bits: the sum is
// -13 (5 + -18) or 237 (200 + 37); each result is C's product or quotient
// cut to a byte.
TEST(Arithmetic8Programs, ComputedBytesTimesAndOverPowersOfTwo) {
  std::string globals = "signed char a = 5, b = -18; unsigned char ua = 200, ub = 37;\n", code;
  std::vector<sim::Expected> rows;
  int turn = 0;
  auto result = [&](const std::string& expression, int value) {
    const std::string name = "w" + std::to_string(turn++);
    globals += "unsigned char " + name + ";\n";
    code += "  " + name + " = " + expression + ";\n";
    rows.push_back({name, 1, value & 0xFF});
  };
  const int sum = 5 - 18, usum = 200 + 37;
  for (int k : {2, 4, 8, 16, 32, 64, -2, -4, -8, -16, -32, -64, -128}) {
    const std::string c = k < 0 ? "(" + std::to_string(k) + ")" : std::to_string(k);
    result("(a + b) * " + c, sum * k);
    result(c + " * (a + b)", sum * k);
    if (k > 0) {
      result("(ua + ub) * " + c, usum * k);
      result(c + " * (ua + ub)", usum * k);
      result("(ua + ub) / " + c, usum / k);
    }
  }
  result("(ua + ub) * 128", usum * 128);
  sim::Harness harness;
  const std::string source = globals + "void main(void) {\n" + code + "}\n";
  ASSERT_TRUE(harness.build({{"powers.c", source}})) << harness.error();
  ASSERT_TRUE(harness.run().reachedStop());
  EXPECT_EQ(harness.check(rows), std::vector<std::string>{}) << source;
}

}  // namespace
