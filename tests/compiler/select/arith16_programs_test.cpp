// 16-bit arithmetic in C programs run on the simulator: +, -, &, |, ^, *, /
// and % on int and unsigned int, with each operand static in the access
// bank, static in bank 2, a local at frame offset 0 and further on, read
// through a pointer, in program memory, a constant on either side, an
// unsigned char widened, a sum of two of them, or a product the library
// leaves in its registers; results stored in the access bank and in
// another bank, and as addresses read through at once. Every result is
// stored in an object of its width, so C's value at 16 bits (or 8 for the
// low-byte forms) is what the test expects; the expected values are C's,
// worked out here from the operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/compiler/select/arith_program.h"

namespace {

// Where an operand lies when the operator reads it.
enum class At { Near, Banked, Frame0, Frame, Pointer, Rom, Const, Byte, ByteSum, Product };
const At kPlaces[] = {At::Near,  At::Banked, At::Frame0, At::Frame,   At::Pointer,
                      At::Rom,   At::Byte,   At::ByteSum, At::Product, At::Const};

struct Operand {
  At at;
  int32_t value;  // the operand's value as C reads it (a byte's is 0 to 255)
};

// Whether an operand of this place has the case's type (the bytes are
// unsigned char, promoted to int).
bool typed(At at) { return at != At::Byte && at != At::ByteSum; }

int32_t word(int64_t v) { return static_cast<int32_t>(v & 0xFFFF); }
int32_t asInt(int64_t v) { return static_cast<int16_t>(v & 0xFFFF); }

// C's value of l op r, as the 16 bits an int or unsigned int result
// receives. The arithmetic is unsigned when either operand is an unsigned
// int; unsigned chars are promoted to int.
int32_t evaluate(char op, bool isUnsigned, Operand l, Operand r) {
  const bool u = isUnsigned && (typed(l.at) || typed(r.at));
  auto promoted = [&](const Operand& o) -> int64_t {
    if (!typed(o.at)) return o.value;
    return u ? word(o.value) : asInt(o.value);
  };
  const int64_t a = promoted(l), b = promoted(r);
  switch (op) {
    case '+': return word(a + b);
    case '-': return word(a - b);
    case '*': return word(a * b);
    case '&': return word(a & b);
    case '|': return word(a | b);
    case '^': return word(a ^ b);
    case '/': return word(a / b);
    case '%': return word(a % b);
  }
  return 0;
}

// A C program built case by case; every case stores its results in
// variables of their own. Operands in memory are variables initialised to
// their values and shared by the cases that read the same value at the
// same place; frame slots are set by the case itself.
class Program : public ArithProgram {
 public:
  Program() : ArithProgram("int") {}

  // dest = left op right: dest a result of its own, or a scratch variable
  // in the access bank whose value is then copied to one.
  void compute(char op, bool isUnsigned, Operand left, Operand right, bool nearDestination = false) {
    std::string setup;
    const std::string l = operand(isUnsigned, left, setup, "f0", "f3");
    const std::string r = operand(isUnsigned, right, setup, "f0", left.at == At::Frame ? "f2" : "f3");
    const std::string result = newResult(type(isUnsigned));
    std::string statement = setup;
    if (nearDestination) {
      const std::string scratch = nearScratch(isUnsigned);
      statement += scratch + " = " + l + " " + op + " " + r + "; " + result + " = " + scratch + ";";
    } else {
      statement += result + " = " + l + " " + op + " " + r + ";";
    }
    plain(statement, readsFrame(left) || readsFrame(right));
    expect(result, 2, evaluate(op, isUnsigned, left, right));
  }

  // A statement of the test's own that stores an expected value (in a
  // result it declares, or in a variable of the test's own when the
  // declaration is empty); readsFrame checks FSR1 and FSR2 around it.
  void statement(const std::string& text, const std::string& result, int width, int64_t value,
                 const std::string& declaration, bool readsFrame = false) {
    if (!declaration.empty()) declareResult(declaration + " " + result);
    plain(text, readsFrame);
    expect(result, width, value);
  }

  // An int or unsigned int variable at a place, holding the value, shared.
  std::string shared(bool isUnsigned, At at, int32_t value) {
    const std::string name = std::string(isUnsigned ? "u" : "s") +
                             (at == At::Near ? "n" : at == At::Banked ? "b" : "k") + std::to_string(word(value));
    if (declare(name)) {
      const std::string line = type(isUnsigned) + " " + name + " = " + literal(isUnsigned, value) + ";";
      if (at == At::Near) declareNear(line);
      if (at == At::Banked) declareBanked(line);
      if (at == At::Rom) declareOther("rom " + line);
    }
    return name;
  }

  static std::string type(bool isUnsigned) { return isUnsigned ? "unsigned int" : "int"; }
  static std::string literal(bool isUnsigned, int32_t value) {
    if (isUnsigned) return std::to_string(word(value)) + "u";
    const int32_t v = asInt(value);
    // -32768 is the negation of a constant that does not fit an int.
    return v == -32768 ? "(-32767 - 1)" : v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
  }

  // An operand's C text; a frame slot's value is set by setup.
  std::string text(bool isUnsigned, Operand o, std::string& setup, const std::string& frame0 = "f0",
                   const std::string& frame = "f3") {
    return operand(isUnsigned, o, setup, frame0, frame);
  }

 private:
  static bool readsFrame(Operand o) { return o.at == At::Frame0 || o.at == At::Frame; }

  std::string nearScratch(bool isUnsigned) {
    const std::string name = isUnsigned ? "nu" : "ns";
    if (declare(name)) declareNear(type(isUnsigned) + " " + name + " = 0;");
    return name;
  }
  std::string byte(At at, int32_t value) {
    const std::string name = (at == At::Near ? "cn" : "cb") + std::to_string(value & 0xFF);
    if (declare(name)) {
      const std::string line = "unsigned char " + name + " = " + std::to_string(value & 0xFF) + ";";
      if (at == At::Near) declareNear(line);
      else declareBanked(line);
    }
    return name;
  }
  std::string pointerTo(bool isUnsigned, const std::string& target) {
    const std::string name = "p_" + target;
    if (declare(name)) {
      declareOther(type(isUnsigned) + " *" + name + ";");
      setUp(name + " = &" + target + ";");
    }
    return name;
  }
  std::string one(bool isUnsigned) { return shared(isUnsigned, At::Banked, 1); }

  std::string operand(bool isUnsigned, Operand o, std::string& setup, const std::string& frame0,
                      const std::string& frame) {
    switch (o.at) {
      case At::Near:
      case At::Banked:
      case At::Rom: return shared(isUnsigned, o.at, o.value);
      case At::Frame0:
      case At::Frame: {
        const std::string slot = o.at == At::Frame0 ? frame0 : frame;
        setup += slot + " = " + literal(false, o.value) + "; ";
        return isUnsigned ? "(unsigned int)" + slot : slot;
      }
      case At::Pointer: return "*" + pointerTo(isUnsigned, shared(isUnsigned, At::Banked, o.value));
      case At::Const: return literal(isUnsigned, o.value);
      // A byte beside another byte or a constant that fits one would be
      // combined at 8 bits: it is made an int.
      case At::Byte: return "(int)" + byte(At::Banked, o.value);
      case At::ByteSum: {
        // Two unsigned chars whose sum is the value, a near one and a banked
        // one, added as ints (bytes alone would add at 8 bits).
        const int32_t a = o.value / 2, b = o.value - a;
        return "((int)" + byte(At::Near, a) + " + " + byte(At::Banked, b) + ")";
      }
      case At::Product:
        // Multiplied by 1 held in a variable: a product the compiler cannot see through.
        return "(" + shared(isUnsigned, At::Banked, o.value) + " * " + one(isUnsigned) + ")";
    }
    return {};
  }
};

void runAndCheck(Program& program) { program.runAndCheck("arith16.c"); }

// Operand pairs that the place cases cycle through: carries and borrows
// into and out of the high byte, signs, and bytes of 0 and 0xFF.
const std::pair<int32_t, int32_t> kPairs[] = {
    {0x12FF, 0x0001}, {0x7FFF, 0x0001}, {0x00FF, 0x00FF}, {0x8000, 0xFFFF}, {0x1234, 0x4321},
    {0xA5C3, 0x5A3C}, {0x0100, 0x0001}, {0xFFFF, 0xFFFF}, {0x00C8, 0x0064}, {0x0000, 0x8001},
};
const int32_t kConstants[] = {0,     1,      -1,     2,      4,      10,     256, 257,   300,
                              769,   0x0300, 0x1200, 0x00FF, 0x7FFF, 0xFFFF, -3,  -32768};

// The value an operand of the place can hold: a byte is 0 to 255, a sum of
// two 0 to 510.
int32_t fit(At at, int32_t value) {
  if (at == At::Byte) return value & 0xFF;
  if (at == At::ByteSum) return (value & 0xFF) + (value >> 8 & 0xFF);
  return value;
}

// Every place against every place (a constant not against a constant), into
// the access bank and into bank 2, the types taking turns; then every
// constant on either side of a place.
void addOperatorCases(Program& program, char op) {
  int turn = 0;
  for (At left : kPlaces)
    for (At right : kPlaces) {
      if (left == At::Const && right == At::Const) continue;
      for (bool nearDestination : {false, true}) {
        const auto& [a, b] = kPairs[turn % std::size(kPairs)];
        const bool isUnsigned = turn++ % 2;
        const int32_t c = kConstants[turn % std::size(kConstants)];
        const int32_t l = left == At::Const ? c : fit(left, a);
        // Both at frame offset 0: one slot, one value.
        const int32_t r = right == At::Const ? c : left == At::Frame0 && right == At::Frame0 ? l : fit(right, b);
        program.compute(op, isUnsigned, {left, l}, {right, r}, nearDestination);
      }
    }
  const At places[] = {At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom, At::Byte};
  for (int32_t c : kConstants) {
    const At at = places[turn % std::size(places)];
    const int32_t v = fit(at, kPairs[turn % std::size(kPairs)].first);
    const bool isUnsigned = turn++ % 2;
    program.compute(op, isUnsigned, {at, v}, {At::Const, c}, turn % 3 == 0);
    program.compute(op, isUnsigned, {At::Const, c}, {at, v}, turn % 3 == 1);
  }
}

TEST(Arithmetic16Programs, AdditionAndLogicOnEveryPlace) {
  for (char op : {'+', '&', '|', '^'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program;
    addOperatorCases(program, op);
    runAndCheck(program);
  }
}

TEST(Arithmetic16Programs, SubtractionAndMultiplicationOnEveryPlace) {
  for (char op : {'-', '*'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program;
    addOperatorCases(program, op);
    runAndCheck(program);
  }
}

// Dividends and divisors of both signs and the extremes (never a divisor of
// 0, never -32768 / -1), each pair with both operands in RAM and with a
// constant divisor, then every place of the dividend against every place of
// the divisor.
const int32_t kDividends[] = {0, 1, -1, 32767, -32768, 65535};
const int32_t kDivisors[] = {1, -1, 2, -2, 3, -3, 256, 32767, -32768, 65535};

void addDivisionCases(Program& program, char op, bool isUnsigned) {
  for (int32_t a : kDividends)
    for (int32_t b : kDivisors) {
      if (!isUnsigned && asInt(a) == -32768 && asInt(b) == -1) continue;
      program.compute(op, isUnsigned, {At::Banked, a}, {At::Near, b});
      program.compute(op, isUnsigned, {At::Banked, a}, {At::Const, b}, true);
      program.compute(op, isUnsigned, {At::Frame, a}, {At::Const, b});
    }
  // The remainder's sign is the dividend's.
  for (const auto& [a, b] : {std::pair{-7, 2}, {7, -2}, {-7, -2}}) {
    program.compute(op, isUnsigned, {At::Near, a}, {At::Banked, b});
    program.compute(op, isUnsigned, {At::Frame0, a}, {At::Frame, b});
  }
  size_t turn = 0;
  for (At left : kPlaces)
    for (At right : kPlaces) {
      if (left == At::Const && right == At::Const) continue;
      int32_t a = fit(left, kDividends[turn % std::size(kDividends)]);
      int32_t b = fit(right, kDivisors[(turn * 7 + 3) % std::size(kDivisors)]);
      if (b == 0 || (left == At::Frame0 && right == At::Frame0)) b = 3;
      if (left == At::Frame0 && right == At::Frame0) a = b;
      if (!isUnsigned && typed(left) && typed(right) && asInt(a) == -32768 && asInt(b) == -1) b = 3;
      ++turn;
      program.compute(op, isUnsigned, {left, a}, {right, b}, turn % 2);
    }
}

TEST(Arithmetic16Programs, DivisionAndRemainder) {
  for (char op : {'/', '%'})
    for (bool isUnsigned : {false, true}) {
      SCOPED_TRACE(std::string(1, op) + (isUnsigned ? " unsigned" : " signed"));
      Program program;
      addDivisionCases(program, op, isUnsigned);
      runAndCheck(program);
    }
}

// The low byte of a sum or a logic result taken as an unsigned char, x AND
// 255, and the high byte of i / 256: for unsigned i the byte itself, for
// signed i the low byte of the quotient C gives (truncated toward zero:
// -1 / 256 is 0, -257 / 256 is -1).
TEST(Arithmetic16Programs, LowBytesOfResults) {
  Program program;
  const std::pair<At, At> sides[] = {{At::Near, At::Near},   {At::Near, At::Banked}, {At::Banked, At::Near},
                                     {At::Banked, At::Banked}, {At::Near, At::Const},  {At::Banked, At::Const},
                                     {At::Const, At::Near},  {At::Const, At::Banked}};
  int turn = 0;
  for (char op : {'+', '&', '|', '^'})
    for (const auto& [left, right] : sides) {
      const auto& [a, b] = kPairs[turn++ % std::size(kPairs)];
      const Operand l{left, left == At::Const ? 0x01FF : a}, r{right, right == At::Const ? 0x0180 : b};
      std::string setup;
      const std::string text = "(unsigned char)(" + program.text(true, l, setup) + " " + op + " " +
                               program.text(true, r, setup) + ")";
      const std::string result = program.fresh("lb");
      program.statement(result + " = " + text + ";", result, 1, evaluate(op, true, l, r) & 0xFF, "unsigned char");
    }
  // 255 is the whole low byte; 0x1FF takes the general form.
  for (At at : {At::Near, At::Banked})
    for (int32_t mask : {0xFF, 0x1FF}) {
      std::string setup;
      const std::string x = program.text(false, {at, 0x5AA5}, setup);
      const std::string result = program.fresh("lb");
      program.statement(result + " = (unsigned char)(" + x + " & " + std::to_string(mask) + ");", result, 1, 0xA5,
                        "unsigned char");
    }
  for (int32_t i : {-1, -255, -256, -257, 255, 256, -32768, 0x7FFF})
    for (At at : {At::Near, At::Banked, At::Frame}) {
      for (bool isUnsigned : {false, true}) {
        std::string setup;
        const std::string x = program.text(isUnsigned, {at, i}, setup);
        const std::string result = program.fresh("hb");
        const int32_t quotient = isUnsigned ? word(i) / 256 : asInt(i) / 256;
        program.statement(setup + result + " = (" + (isUnsigned ? "unsigned char" : "signed char") + ")(" + x +
                              " / 256);",
                          result, 1, quotient & 0xFF, isUnsigned ? "unsigned char" : "signed char", at == At::Frame);
      }
    }
  runAndCheck(program);
}

// Unsigned chars widened in int expressions: two of them added (a value of
// nine bits in W and the carry) or combined by AND, OR and XOR (a zero high
// byte), and either with an int in the access bank, in bank 2, at a frame
// offset, or a constant. An int added to a widened sum or byte and stored
// back into itself, on either side, near and banked, with and without a
// carry into the high byte.
TEST(Arithmetic16Programs, WidenedBytes) {
  Program program;
  const std::pair<int32_t, int32_t> bytes[] = {{0x80, 0x80}, {0x10, 0x6F}, {0xFF, 0xFF}, {0xC8, 0x64}};
  int turn = 0;
  for (char op : {'+', '&', '|', '^'}) {
    for (const auto& [a, b] : bytes) {
      // Two widened bytes, one near and one banked.
      program.compute(op, false, {At::Byte, a}, {At::Byte, b}, turn++ % 2);
      for (At at : {At::Near, At::Banked, At::Frame, At::Const}) {
        const int32_t x = kPairs[turn % std::size(kPairs)].first;
        const bool isUnsigned = turn++ % 2;
        program.compute(op, isUnsigned, {at, x}, {At::ByteSum, a + b}, turn % 3 == 0);
        program.compute(op, isUnsigned, {At::ByteSum, a + b}, {at, x}, turn % 3 == 1);
        program.compute(op, isUnsigned, {at, x}, {At::Byte, a}, turn % 3 == 2);
        program.compute(op, isUnsigned, {At::Byte, b}, {at, x}, turn % 3 == 0);
      }
    }
  }
  // A near byte combined with a banked one, and a near byte with a widened
  // logic result (b AND 0x5A) on either side.
  for (char op : {'+', '&', '|', '^'})
    for (const auto& [a, b] : bytes) {
      const std::string name = "cx" + std::to_string(a);
      if (op == '+') program.declareNear("unsigned char " + name + " = " + std::to_string(a) + ";");
      std::string setup;
      const std::string na = "(int)" + name;
      const std::string nb = program.text(false, {At::Byte, b}, setup);
      const std::string masked = "(" + nb + " & " + program.text(false, {At::Byte, 0x5A}, setup) + ")";
      const Operand l{At::Byte, a};
      const struct {
        std::string expression;
        int32_t value;
      } cases[] = {{na + " " + op + " " + nb, evaluate(op, false, l, {At::Byte, b})},
                   {na + " " + op + " " + masked, evaluate(op, false, l, {At::Byte, b & 0x5A})},
                   {masked + " " + op + " " + na, evaluate(op, false, {At::Byte, b & 0x5A}, l)}};
      for (const auto& c : cases) {
        const std::string result = program.fresh("w");
        program.statement(result + " = " + c.expression + ";", result, 2, c.value, "int");
      }
    }
  // x = x + (a + b) and x = (a + b) + x: with a + b = 0x100 the sum carries
  // into x's high byte; with 0x7F it does not. x = x + a likewise.
  for (At at : {At::Near, At::Banked})
    for (const auto& [x, sum] : {std::pair{0x00FF, 0x100}, {0x12F0, 0x7F}, {0xFFFF, 0x1FE}, {0x0180, 0x80}})
      for (int form = 0; form < 4; ++form) {
        const std::string name = program.fresh("x");
        const std::string line = "int " + name + " = " + std::to_string(x) + ";";
        if (at == At::Near)
          program.declareNear(line);
        else
          program.declareBanked(line);
        std::string setup;
        const Operand widened = form < 2 ? Operand{At::ByteSum, sum} : Operand{At::Byte, sum & 0xFF};
        const std::string w = program.text(false, widened, setup);
        const std::string expression = form % 2 ? w + " + " + name : name + " + " + w;
        program.statement(name + " = " + expression + ";", name, 2, word(x + widened.value), "");
      }
  runAndCheck(program);
}

// Every constant applied to a value that is computed into the destination
// and then multiplied, divided or reduced there; and the constants with
// forms of their own: a signed value times -1, 2 and 4 (and -4 beside
// them), a widened byte times a constant below 256 and halved, beside the
// general forms (300, 3).
TEST(Arithmetic16Programs, ConstantsAppliedInPlace) {
  Program program;
  program.declareLocals("  unsigned char c0, c1;\n");
  int turn = 0;
  for (char op : {'*', '/', '%'})
    for (int32_t c : kConstants)
      for (bool isUnsigned : {false, true}) {
        const int32_t v = kPairs[turn % std::size(kPairs)].first;
        if (op != '*' && (c == 0 || (!isUnsigned && asInt(c) == -1 && asInt(v) == -32768))) continue;
        program.compute(op, isUnsigned, {At::Pointer, v}, {At::Const, c}, turn++ % 2);
      }
  for (At at : {At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom})
    for (int32_t k : {-1, 2, 4, -4, 3})
      for (bool nearDestination : {false, true}) {
        const int32_t v = kPairs[turn++ % std::size(kPairs)].first;
        program.compute('*', false, {at, v}, {At::Const, k}, nearDestination);
      }
  for (int32_t b : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
    for (int32_t k : {2, 10, 255, 300}) {
      const bool isUnsigned = turn++ % 2;
      program.compute('*', isUnsigned, {At::Byte, b}, {At::Const, k}, turn % 3 == 0);
    }
    for (int32_t k : {2, 3})
      for (bool isUnsigned : {false, true}) program.compute('/', isUnsigned, {At::Byte, b}, {At::Const, k}, turn++ % 2);
    // Bytes in the frame, at offset 8 and 9.
    for (const char* slot : {"c0", "c1"}) {
      const std::string result = program.fresh("d");
      program.statement(std::string(slot) + " = " + std::to_string(b) + "; " + result + " = (int)" + slot + " * 2;",
                        result, 2, b * 2, "int", true);
    }
  }
  runAndCheck(program);
}

// ++ and -- by steps of 1 (int), 2 (int *), 256, 257 and 300 (pointers to
// structures of those sizes), before and after, as a statement and as a
// value, on an object in the access bank, in bank 2, at frame offset 0 and
// further on, through a pointer and in program memory; each object's new
// value is checked too (copied out of the access bank and the frame, in
// program memory as the table writes leave it).
// The starting values carry into the high byte, or borrow from it.
TEST(Arithmetic16Programs, IncrementsAndDecrementsByEveryStep) {
  const struct {
    const char* type;
    int32_t step;
    const char* frame0;  // the frame slot at offset 0, for int
    const char* frame;   // a frame slot further on
    const char* near;    // an object in the access bank, set by each case
  } kinds[] = {{"int", 1, "f0", "f3", "ni"},
               {"int *", 2, nullptr, "q2", "nq2"},
               {"struct S256 *", 256, nullptr, "q256", "nq256"},
               {"struct S257 *", 257, nullptr, "q257", "nq257"},
               {"struct S300 *", 300, nullptr, "q300", "nq300"}};
  using Obj = ArithProgram::Object;
  Program program;
  program.declareOther(
      "struct S256 { char b[256]; };\nstruct S257 { char b[257]; };\nstruct S300 { char b[300]; };");
  program.declareLocals("  int *q2;\n  struct S256 *q256;\n  struct S257 *q257;\n  struct S300 *q300;\n");
  for (const auto& kind : kinds) program.declareNear(std::string(kind.type) + " " + kind.near + " = 0;");
  int turn = 0;
  for (const auto& kind : kinds)
    for (const char* form : {"++x", "x++", "--x", "x--"})
      for (Obj obj : {Obj::Near, Obj::Banked, Obj::Frame0, Obj::Frame, Obj::Pointer, Obj::Rom})
        for (bool asValue : {false, true}) {
          if (obj == Obj::Frame0 && !kind.frame0) continue;
          const bool up = std::string(form).find('+') != std::string::npos;
          const int32_t start = (up ? 0x12FF : 0x1200) - (turn++ % 2) * (up ? 0x100 : 0);
          const int32_t after = word(up ? start + kind.step : start - kind.step);
          const std::string type = kind.type;
          const std::string init = "(" + type + ")" + std::to_string(start);
          const std::string local =
              obj == Obj::Near ? kind.near : obj == Obj::Frame0 ? kind.frame0 : obj == Obj::Frame ? kind.frame : "";
          program.stepCase(type, 2, form, obj, asValue, init, start, after, local);
        }
  runAndCheck(program);
}

// Sums and differences used at once as addresses: read through as a data
// pointer, so that the destination is FSR0, and as a program-memory
// pointer, so that it is TBLPTR; also where an operand is itself read
// through that very pointer register.
TEST(Arithmetic16Programs, ResultsReadThroughAtOnce) {
  Program program;
  program.declareBanked("int t[4] = {0x1111, 0x2222, 0x3333, 0x4444};");
  program.declareOther(
      "rom int rt[4] = {0x5555, 0x6666, 0x7777, 0x1357};\n"
      "rom char rtext[] = \"abcdefgh\";\n"
      "rom char *rom romptrs[2] = {rtext + 3, rtext + 7};\n"
      "unsigned int tbase, rbase, *pbase;\n"
      "rom unsigned int rtoff = 2, rtneg = 0xFFFC;");
  program.declareNear("unsigned int two = 2, four = 4; int one = 1, i1 = 1;");
  // The addresses are set first; rtoff and rtneg are offsets in program
  // memory: 2, and -4 to be subtracted.
  program.plain("tbase = (unsigned int)t; rbase = (unsigned int)rt; pbase = &tbase;");
  const struct {
    const char* expression;
    int64_t value;
  } cases[] = {
      {"*(int *)(tbase + four)", 0x3333},
      {"*(int *)(four + tbase)", 0x3333},
      {"*(int *)(*pbase + two)", 0x2222},
      {"*(int *)(two + *pbase)", 0x2222},
      {"*(int *)((tbase + 6) - four)", 0x2222},
      {"*(int *)(*pbase - (0 - four))", 0x3333},
      {"*(rom int *)(rbase + four)", 0x7777},
      {"*(rom int *)(rtoff + rbase)", 0x6666},
      {"*(rom int *)(rbase + rtoff)", 0x6666},
      {"*(rom int *)(rbase - rtneg)", 0x7777},
      {"*(romptrs[i1] - four)", 'd'},
      {"*(romptrs[i1 - one] + two)", 'f'},
  };
  for (const auto& c : cases) {
    const std::string result = program.fresh("a");
    program.statement(result + " = " + c.expression + ";", result, 2, c.value, "int");
  }
  runAndCheck(program);
}

// *(p + i) and *(i + p) with p a pointer variable and i an int variable:
// the index scaled to the element's size and added to the pointer at 16
// bits, then a read and a write through the sum. p and i each lie in the
// access bank, in bank 2 or in the frame; a negative i reaches back from
// where p points, so that the sum borrows from the pointer's high byte.
// Each case has an array of its own, read back by a constant index.
TEST(Arithmetic16Programs, PointerPlusIndexVariable) {
  enum class Var { Near, Banked, Frame };
  const struct Element {
    const char* type;
    int width;
    int64_t (*value)(int k);  // the initial value of element k
  } elements[] = {{"unsigned char", 1, [](int k) -> int64_t { return 0x31 + k; }},
                  {"unsigned int", 2, [](int k) -> int64_t { return 0x1201 + 0x0101 * k; }},
                  {"unsigned long", 4, [](int k) -> int64_t { return 0x40302010 + 0x01010101 * k; }}};
  // p = a + base, i = index: the element read and written is a[base + index].
  const std::pair<int, int> reaches[] = {{0, 5}, {6, -4}, {3, 0}, {7, -7}, {1, 6}};
  constexpr int kLength = 8;
  Program program;
  int turn = 0;
  for (const Element& element : elements)
    for (Var pointerAt : {Var::Near, Var::Banked, Var::Frame})
      for (Var indexAt : {Var::Near, Var::Banked, Var::Frame}) {
        const auto& [base, index] = reaches[turn % std::size(reaches)];
        const bool indexFirst = turn++ % 2;
        const std::string type = element.type;
        const std::string a = program.fresh("ar"), p = program.fresh("ptr"), i = program.fresh("idx");
        std::string values;
        for (int k = 0; k < kLength; ++k) values += (k ? ", " : "") + e2e::hex(element.value(k));
        program.declareOther("#pragma idata " + a + "\n" + type + " " + a + "[" + std::to_string(kLength) +
                             "] = {" + values + "};\n#pragma idata");
        const auto declare = [&](Var at, const std::string& declaration) {
          if (at == Var::Near) program.declareNear(declaration + " = 0;");
          if (at == Var::Banked) program.declareBanked(declaration + " = 0;");
          if (at == Var::Frame) program.declareLocals("  " + declaration + ";\n");
        };
        declare(pointerAt, type + " *" + p);
        declare(indexAt, "int " + i);
        const std::string sum = indexFirst ? "*(" + i + " + " + p + ")" : "*(" + p + " + " + i + ")";
        const int k = base + index;
        const int64_t mask = element.width == 4 ? 0xFFFFFFFF : (int64_t{1} << 8 * element.width) - 1;
        const int64_t written = ~element.value(k) & mask;
        const std::string read = program.fresh("rd"), back = program.fresh("wr");
        program.declareResult(type + " " + read);
        program.declareResult(type + " " + back);
        program.plain(p + " = " + a + " + " + std::to_string(base) + "; " + i + " = " + std::to_string(index) + "; " +
                          read + " = " + sum + "; " + sum + " = " + e2e::hex(written) + "; " + back + " = " + a +
                          "[" + std::to_string(k) + "];",
                      pointerAt == Var::Frame || indexAt == Var::Frame);
        program.expect(read, element.width, element.value(k));
        program.expect(back, element.width, written);
      }
  runAndCheck(program);
}

// Where FSR0 and TBLPTR are left by a statement that reads or changes an
// int through them, read right after it: an operand of +, &, | or - leaves
// the pointer two bytes on; ++ and -- leave it at the object's high byte,
// except that ++x and --x as values through FSR0 bring FSR0 back to the
// low byte. The results are checked too.
TEST(Arithmetic16Programs, PointerRegistersAfterward) {
  Program program;
  program.declareNear("int px = 0x1234;");
  program.declareBanked("int po = 0x0FFF;");
  program.declareOther("rom int pr = 0x2345;\nint *pp;\nrom int *prp;");
  program.plain("pp = &po; prp = &pr;");
  const struct {
    const char* statement;
    bool rom;
    int offset;  // from the object's address
    const char* result;
    int64_t value;
  } cases[] = {
      {"%s = px + *pp;", false, 2, "int", 0x2233},
      {"%s = *pp & px;", false, 2, "int", 0x0234},
      {"%s = px - *pp;", false, 2, "int", 0x0235},
      {"%s = *pp - px;", false, 2, "int", -0x0235},
      {"%s = px | *prp;", true, 2, "int", 0x3375},
      {"%s = *prp - px;", true, 2, "int", 0x1111},
      {"(*pp)++;", false, 1, nullptr, 0},
      {"--(*pp);", false, 1, nullptr, 0},
      {"%s = (*pp)--;", false, 1, "int", 0x0FFF},
      {"%s = ++(*pp);", false, 0, "int", 0x0FFF},
      // The value first: it reads pr before any table write.
      {"%s = --(*prp);", true, 1, "int", 0x2344},
      {"(*prp)++;", true, 1, nullptr, 0},
  };
  for (const auto& c : cases) {
    std::string statement = c.statement;
    if (c.result) {
      const std::string result = program.fresh("pv");
      program.declareResult(std::string(c.result) + " " + result);
      statement.replace(statement.find("%s"), 2, result);
      program.expect(result, 2, c.value & 0xFFFF);
    }
    const std::string found = program.fresh("reg"), wanted = program.fresh("adr");
    program.declareResult("unsigned char " + found + "[2]");
    program.declareResult("unsigned int " + wanted);
    const std::string reg = c.rom ? "TBLPTR" : "FSR0";
    const std::string object = c.rom ? "(unsigned int)&pr" : "(unsigned int)&po";
    program.plain(wanted + " = " + object + " + " + std::to_string(c.offset) + "; " + statement + " " + found +
                  "[0] = " + reg + "L; " + found + "[1] = " + reg + "H;");
    program.expectSame(found, wanted, 2);
  }
  runAndCheck(program);
}

// x * 257 and x * 769 into a variable in bank 2, right after a statement
// that left bank 1 selected: x read through a pointer or from program
// memory is copied into the result by MOVFF, which selects no bank, and
// multiplied there.
TEST(Arithmetic16Programs, ConstantFactorsSelectTheirBank) {
  Program program;
  program.declareOther("#pragma udata bank1 = 0x100\nunsigned int elsewhere;\n#pragma udata");
  for (int32_t k : {257, 769})
    for (int32_t x : {0x0102, 0x00FF, 0xF00F})
      for (At at : {At::Pointer, At::Rom}) {
        std::string setup;
        const std::string operand = program.text(true, {at, x}, setup);
        const std::string result = program.fresh("m");
        program.declareBanked("unsigned int " + result + ";");
        program.statement("elsewhere = 6; " + result + " = " + operand + " * " + std::to_string(k) + "u;", result, 2,
                          word(x * k), "");
      }
  runAndCheck(program);
}

}  // namespace
