// 24- and 32-bit arithmetic in C programs run on the simulator: +, -, &, |,
// ^, *, / and % on short long, unsigned short long, long and unsigned long,
// with each operand static in the access bank, static in bank 2, a local at
// frame offset 0 and further on, read through a pointer, in program memory,
// a constant (cast to the operation's type, so that the operation stays at
// its width) or a product that the math library leaves in its registers;
// results stored in bank 2 and in the access bank. ++ and -- by steps of 1,
// 2, 4 and 256 on short longs and far pointers, and by 1 on longs; sums and
// differences of far pointers read through at once. Every result is stored
// in an object of its width, so C's value at 24 or 32 bits is what the test
// expects, worked out here from the operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/compiler/select/arith_program.h"

namespace {

using e2e::hex;

// Where an operand lies when the operator reads it.
enum class At { Near, Banked, Frame0, Frame, Pointer, Rom, Const, Product };
const At kPlaces[] = {At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom, At::Product, At::Const};

struct Width {
  int bytes;
  const char* signedType;
  const char* unsignedType;
};
const Width kShortLong{3, "short long", "unsigned short long"};
const Width kLong{4, "long", "unsigned long"};

int64_t mask(int bytes) { return (int64_t{1} << (8 * bytes)) - 1; }
int64_t asUnsigned(int64_t v, int bytes) { return v & mask(bytes); }
int64_t asSigned(int64_t v, int bytes) {
  const int64_t u = asUnsigned(v, bytes);
  return u >> (8 * bytes - 1) ? u - (int64_t{1} << (8 * bytes)) : u;
}

// C's value of l op r for two operands of one type, as the bytes of a
// result of that type.
int64_t evaluate(char op, bool isUnsigned, int bytes, int64_t l, int64_t r) {
  const int64_t a = isUnsigned ? asUnsigned(l, bytes) : asSigned(l, bytes);
  const int64_t b = isUnsigned ? asUnsigned(r, bytes) : asSigned(r, bytes);
  int64_t v = 0;
  switch (op) {
    case '+': v = a + b; break;
    case '-': v = a - b; break;
    case '*': v = static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)); break;
    case '&': v = a & b; break;
    case '|': v = a | b; break;
    case '^': v = a ^ b; break;
    case '/': v = a / b; break;
    case '%': v = a % b; break;
  }
  return asUnsigned(v, bytes);
}

struct Operand {
  At at;
  int64_t value;
};

// A C program of one width built case by case; every case stores its
// result in a variable of its own. Operands in memory are variables
// initialised to their values and shared by the cases that read the same
// value at the same place; frame slots, and the few variables the access
// bank has room for, are set by the case itself.
class Program : public ArithProgram {
 public:
  explicit Program(const Width& w) : ArithProgram(w.signedType), w_(w) {}

  std::string type(bool isUnsigned) const { return isUnsigned ? w_.unsignedType : w_.signedType; }
  int bytes() const { return w_.bytes; }

  // The constant as an operand of the type: cast, so that the operation
  // keeps the type's width.
  std::string literal(bool isUnsigned, int64_t value) const {
    return "((" + type(isUnsigned) + ")" + hex(asUnsigned(value, w_.bytes)) + "u)";
  }

  // dest = left op right, dest a result in bank 2 or, through a scratch
  // variable, in the access bank.
  void compute(char op, bool isUnsigned, Operand left, Operand right, bool nearDestination = false) {
    std::string setup;
    const std::string l = text(isUnsigned, left, setup, "f3", "l");
    const std::string r = text(isUnsigned, right, setup, left.at == At::Frame ? "f2" : "f3", "r");
    const std::string result = newResult(type(isUnsigned));
    std::string statement = setup;
    if (nearDestination) {
      const std::string scratch = isUnsigned ? "nu" : "ns";
      if (declare(scratch)) declareNear(type(isUnsigned) + " " + scratch + " = 0;");
      statement += scratch + " = " + l + " " + op + " " + r + "; " + result + " = " + scratch + ";";
    } else {
      statement += result + " = " + l + " " + op + " " + r + ";";
    }
    plain(statement, readsFrame(left) || readsFrame(right));
    expect(result, w_.bytes, evaluate(op, isUnsigned, w_.bytes, left.value, right.value));
  }

  // An operand's C text; the value of a frame slot, or of a variable in the
  // access bank (which has room for few), is set by setup.
  std::string text(bool isUnsigned, Operand o, std::string& setup, const std::string& frame = "f3",
                   const std::string& side = "l") {
    switch (o.at) {
      case At::Near: {
        const std::string name = std::string(isUnsigned ? "nu" : "ns") + side;
        if (declare(name)) declareNear(type(isUnsigned) + " " + name + " = 0;");
        setup += name + " = " + literal(isUnsigned, o.value) + "; ";
        return name;
      }
      case At::Banked:
      case At::Rom: return shared(isUnsigned, o.at, o.value);
      case At::Frame0:
      case At::Frame: {
        const std::string slot = o.at == At::Frame0 ? "f0" : frame;
        setup += slot + " = " + literal(false, o.value) + "; ";
        return isUnsigned ? "(" + type(true) + ")" + slot : slot;
      }
      case At::Pointer: {
        const std::string target = shared(isUnsigned, At::Banked, o.value);
        const std::string name = "p_" + target;
        if (declare(name)) {
          declareOther(type(isUnsigned) + " *" + name + ";");
          setUp(name + " = &" + target + ";");
        }
        return "*" + name;
      }
      case At::Const: return literal(isUnsigned, o.value);
      case At::Product:
        // Multiplied by 1 held in a variable: a product the compiler cannot
        // see through, left in the library's registers.
        return "(" + shared(isUnsigned, At::Banked, o.value) + " * " + shared(isUnsigned, At::Banked, 1) + ")";
    }
    return {};
  }

  // A variable of the type in bank 2 or in program memory, holding the
  // value, shared.
  std::string shared(bool isUnsigned, At at, int64_t value) {
    const std::string name = std::string(isUnsigned ? "u" : "s") + (at == At::Banked ? "b" : "k") +
                             std::to_string(asUnsigned(value, w_.bytes));
    if (declare(name)) {
      const std::string line = type(isUnsigned) + " " + name + " = " + literal(isUnsigned, value) + ";";
      if (at == At::Banked) declareBanked(line);
      if (at == At::Rom) declareOther("rom " + line);
    }
    return name;
  }

 private:
  static bool readsFrame(Operand o) { return o.at == At::Frame0 || o.at == At::Frame; }

  Width w_;
};

void runAndCheck(Program& program) { program.runAndCheck("arithlong.c"); }

// Operand pairs that carry and borrow through every byte, signs, and bytes
// of 0 and 0xFF, written at 32 bits; a 24-bit program takes their low three
// bytes.
const std::pair<int64_t, int64_t> kPairs[] = {
    {0x12FFFFFF, 0x00000001}, {0x7FFFFFFF, 0x00000001}, {0x00FF00FF, 0x00FFFF01}, {0x80000000, 0xFFFFFFFF},
    {0x12345678, 0x87654321}, {0xA5C35A3C, 0x5A3CA5C3}, {0x00010000, 0x00000001}, {0x00800000, 0x00800000},
    {0xFFFFFFFF, 0xFFFFFFFF}, {0x00000000, 0x80000001},
};
// Constants with bytes of 0x00, 0x01, 0xFF, one bit, one bit clear and
// others.
const int64_t kConstants[] = {0x00000000, 0x00000001, 0xFFFFFFFF, 0x01010101, 0x00010000, 0x00000100,
                              0xFF00FF00, 0x800000FF, 0x7F7FFFFE, 0x12345678, 0x00800000, 0xFFFEFF7F,
                              0x01000000, 0x000000FF};

// Every place against every place (a constant not against a constant),
// into bank 2 or the access bank, the types taking turns; then every
// constant on either side of a place.
void addOperatorCases(Program& program, char op) {
  int turn = 0;
  for (At left : kPlaces)
    for (At right : kPlaces) {
      if (left == At::Const && right == At::Const) continue;
      const auto& [a, b] = kPairs[turn % std::size(kPairs)];
      const bool isUnsigned = turn++ % 2;
      const int64_t c = kConstants[turn % std::size(kConstants)];
      const int64_t l = left == At::Const ? c : a;
      // Both at frame offset 0: one slot, one value.
      const int64_t r = right == At::Const ? c : left == At::Frame0 && right == At::Frame0 ? l : b;
      program.compute(op, isUnsigned, {left, l}, {right, r}, turn % 3 == 0);
    }
  const At places[] = {At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom, At::Product};
  for (int64_t c : kConstants) {
    const At at = places[turn % std::size(places)];
    const int64_t v = kPairs[turn % std::size(kPairs)].first;
    const bool isUnsigned = turn++ % 2;
    program.compute(op, isUnsigned, {at, v}, {At::Const, c}, turn % 3 == 0);
    program.compute(op, isUnsigned, {At::Const, c}, {at, v}, turn % 3 == 1);
  }
}

TEST(ArithmeticLongPrograms, AdditionLogicAndSubtractionOnEveryPlace) {
  for (const Width& w : {kShortLong, kLong})
    for (char op : {'+', '-', '&', '|', '^'}) {
      SCOPED_TRACE(std::to_string(w.bytes) + " bytes " + std::string(1, op));
      Program program(w);
      addOperatorCases(program, op);
      runAndCheck(program);
    }
}

// Products of every place against every place, and every multiplier with a
// form of its own (0, 1, -1, powers of two and their negations, 256,
// 0x10100, 10, 2^31) applied to a value computed into the destination.
TEST(ArithmeticLongPrograms, Multiplication) {
  const int64_t kMultipliers[] = {0, 1, -1, 2, 8, -8, -2, 256, 0x10100, 10, 0x80000000, 0x800000, 3};
  for (const Width& w : {kShortLong, kLong}) {
    SCOPED_TRACE(std::to_string(w.bytes) + " bytes");
    Program places(w);
    addOperatorCases(places, '*');
    runAndCheck(places);
    Program constants(w);
    int turn = 0;
    for (int64_t k : kMultipliers)
      for (bool isUnsigned : {false, true})
        for (At at : {At::Pointer, At::Near, At::Frame}) {
          const int64_t v = kPairs[turn % std::size(kPairs)].first;
          if (turn++ % 2)
            constants.compute('*', isUnsigned, {at, v}, {At::Const, k}, turn % 3 == 0);
          else
            constants.compute('*', isUnsigned, {At::Const, k}, {at, v}, turn % 3 == 0);
        }
    runAndCheck(constants);
  }
}

// Dividends and divisors of both signs and the extremes (never a divisor of
// 0, never the most negative value over -1), in memory and as constants
// with forms of their own, then every place of the dividend against every
// place of the divisor.
void addDivisionCases(Program& program, char op, bool isUnsigned, bool byPlace) {
  const int bytes = program.bytes();
  const int64_t mostNegative = int64_t{1} << (8 * bytes - 1);
  const int64_t dividends[] = {0, 1, -1, mostNegative, mostNegative - 1, 0x123456, 0x7654321, -1000000};
  const int64_t divisors[] = {1, -1, 2, -2, 8, -8, 256, 65792, 10, 0xFFFFFFF0, -3, 0xFFFFFD, 7};
  auto allowed = [&](int64_t a, int64_t b) {
    return asUnsigned(b, bytes) != 0 &&
           (isUnsigned || asSigned(a, bytes) != asSigned(mostNegative, bytes) || asSigned(b, bytes) != -1);
  };
  int turn = 0;
  if (!byPlace) {
    for (int64_t a : dividends)
      for (int64_t b : divisors) {
        if (!allowed(a, b)) continue;
        if (turn++ % 2)
          program.compute(op, isUnsigned, {At::Banked, a}, {At::Near, b}, turn % 3 == 0);
        else
          program.compute(op, isUnsigned, {At::Pointer, a}, {At::Const, b}, turn % 3 == 0);
      }
    return;
  }
  // The remainder's sign is the dividend's.
  for (const auto& [a, b] : {std::pair<int64_t, int64_t>{-7, 2}, {7, -2}, {-7, -2}}) {
    program.compute(op, isUnsigned, {At::Near, a}, {At::Banked, b});
    program.compute(op, isUnsigned, {At::Frame0, a}, {At::Frame, b});
  }
  for (At left : kPlaces)
    for (At right : kPlaces) {
      if (left == At::Const && right == At::Const) continue;
      int64_t a = dividends[turn % std::size(dividends)];
      int64_t b = divisors[(turn * 7 + 3) % std::size(divisors)];
      if (left == At::Frame0 && right == At::Frame0) a = b;
      if (!allowed(a, b)) b = 3;
      program.compute(op, isUnsigned, {left, a}, {right, b}, turn++ % 2);
    }
}

TEST(ArithmeticLongPrograms, DivisionAndRemainder) {
  for (const Width& w : {kShortLong, kLong})
    for (char op : {'/', '%'})
      for (bool isUnsigned : {false, true})
        for (bool byPlace : {false, true}) {
          SCOPED_TRACE(std::to_string(w.bytes) + " bytes " + std::string(1, op) + (isUnsigned ? " unsigned" : "") +
                       (byPlace ? " by place" : " by value"));
          Program program(w);
          addDivisionCases(program, op, isUnsigned, byPlace);
          runAndCheck(program);
        }
}

// ++ and -- before and after, as a statement and as a value, on an object
// in the access bank, in bank 2, at frame offset 0 and further on, through
// a pointer and in program memory: short longs by 1 and far pointers by 2,
// 4 and 256 (24 bits), longs by 1 (32 bits). The starting values carry or
// borrow through the upper bytes; each object's new value is checked too
// (copied out of the access bank and the frame, in program memory as the
// table writes leave it).
TEST(ArithmeticLongPrograms, IncrementsAndDecrements) {
  const struct Kind {
    const char* type;
    int bytes;
    int64_t step;
    const char* near;
    const char* frame;  // null: the program's slots f0 and f3
  } kinds24[] = {{"short long", 3, 1, "ns1", nullptr},
                 {"far rom int *", 3, 2, "nq2", "q2"},
                 {"far rom long *", 3, 4, "nq4", "q4"},
                 {"far rom struct S256 *", 3, 256, "nq256", "q256"}},
    kinds32[] = {{"long", 4, 1, "nl1", nullptr}, {"unsigned long", 4, 1, "nu1", "qu"}};
  using Obj = ArithProgram::Object;
  for (const Width& w : {kShortLong, kLong}) {
    Program program(w);
    program.declareOther("struct S256 { char b[256]; };");
    program.declareLocals(w.bytes == 3 ? "  far rom int *q2;\n  far rom long *q4;\n  far rom struct S256 *q256;\n"
                                       : "  unsigned long qu;\n");
    int turn = 0;
    for (const Kind& kind : w.bytes == 3 ? std::vector<Kind>(std::begin(kinds24), std::end(kinds24))
                                         : std::vector<Kind>(std::begin(kinds32), std::end(kinds32))) {
      program.declareNear(std::string(kind.type) + " " + kind.near + " = 0;");
      for (const char* form : {"++x", "x++", "--x", "x--"})
        for (Obj obj : {Obj::Near, Obj::Banked, Obj::Frame0, Obj::Frame, Obj::Pointer, Obj::Rom})
          for (bool asValue : {false, true}) {
            if (obj == Obj::Frame0 && kind.frame) continue;
            const bool up = std::string(form).find('+') != std::string::npos;
            const int64_t starts[] = {up ? 0x12FFFFFF : 0x12000000, up ? 0x00FFFFFE : 0x01000001,
                                      up ? 0x7FFFFF00 : 0x00000100};
            const int64_t start = asUnsigned(starts[turn++ % 3], kind.bytes);
            const int64_t after = asUnsigned(up ? start + kind.step : start - kind.step, kind.bytes);
            const std::string type = kind.type;
            const std::string init = "(" + type + ")" + hex(start);
            const std::string local = obj == Obj::Near     ? kind.near
                                      : obj == Obj::Frame0 ? "f0"
                                      : obj == Obj::Frame  ? (kind.frame ? kind.frame : "f3")
                                                           : "";
            // A step of 256 leaves the low byte alone, which gets no table
            // write: its value is the value form's.
            program.stepCase(type, kind.bytes, form, obj, asValue, init, start, after, local, (kind.step & 0xFF) != 0);
          }
    }
    runAndCheck(program);
  }
}

// Far pointers used at once as addresses, so that the value goes to TBLPTR
// while an operand is read through TBLPTR: a pointer read from program
// memory plus or minus an index, and a pointer in program memory stepped
// by ++ and -- before and after (each case on a pointer of its own, as the
// table writes do not change program memory). Where FSR0 and TBLPTR are
// left by the steps of 6.117's shapes: past a short long and a long changed
// as a statement through FSR0, on a long's top byte when its value is
// wanted, past a short long in program memory and on a long's top byte.
TEST(ArithmeticLongPrograms, FarPointersReadThroughAtOnce) {
  constexpr int64_t kTextAddress = 0x6000;  // where rtext lies
  Program program(kShortLong);
  program.declareOther(
      "#pragma romdata rtext = 0x6000\nfar rom char rtext[] = \"abcdefghij\";\n#pragma romdata\n"
      "far rom char * rom farptrs[2] = {rtext + 3, rtext + 7};\n"
      "far rom char * rom *pp;\n"
      "char c;");
  program.declareNear("short long n2 = 2; int i1 = 1;");
  const struct {
    std::string expression;
    char value;
    int64_t written;  // the pointer's new value as an offset into rtext, or -1
  } cases[] = {
      {"*(farptrs[i1] - n2)", 'f', -1},
      {"*(farptrs[i1 - 1] + n2)", 'f', -1},
      {"*(n2 + farptrs[i1])", 'j', -1},
      {"*(*pp)++", 'e', 5},
      {"*++*pp", 'f', 5},
      {"*(*pp)--", 'e', 3},
      {"*--*pp", 'd', 3},
  };
  for (const auto& c : cases) {
    std::string statement;
    if (c.written >= 0) {
      const std::string ptr = program.fresh("fp");
      program.declareOther("far rom char * rom " + ptr + " = rtext + 4;");
      statement = "pp = &" + ptr + "; ";
      // The pointer's new value, rtext + offset, as the table writes leave
      // it.
      program.written().push_back({ptr, 3, kTextAddress + c.written});
    }
    const std::string result = program.fresh("a");
    program.declareResult("char " + result);
    program.plain(statement + result + " = " + c.expression + ";");
    program.expect(result, 1, c.value);
  }
  const struct {
    const char* object;
    const char* declaration;
    const char* pointer;
    const char* statement;
    bool rom;
    int offset;  // where the register ends, from the object's address
  } registers[] = {
      {"ro1", "short long ro1 = 5;", "short long *rp1 = &ro1;", "(*rp1)++;", false, 3},
      {"ro2", "long ro2 = 5;", "long *rp2 = &ro2;", "(*rp2)--;", false, 4},
      {"ro3", "long ro3 = 5;", "long *rp3 = &ro3;", "rv3 = ++(*rp3);", false, 3},
      {"ro4", "far rom short long ro4 = 5;", "far rom short long *rp4 = &ro4;", "(*rp4)++;", true, 3},
      {"ro5", "far rom long ro5 = 5;", "far rom long *rp5 = &ro5;", "rv5 = (*rp5)--;", true, 3},
  };
  program.declareResult("long rv3");
  program.declareResult("long rv5");
  for (const auto& r : registers) {
    program.declareOther(r.declaration);
    program.declareOther(r.pointer);
    const std::string found = program.fresh("reg"), wanted = program.fresh("adr");
    program.declareResult("unsigned char " + found + "[3]");
    program.declareResult("unsigned short long " + wanted);
    const std::string reg = r.rom ? "TBLPTR" : "FSR0";
    const std::string object = r.object;
    program.plain(wanted + " = (unsigned short long)&" + object + " + " + std::to_string(r.offset) + "; " +
                  r.statement + " " + found + "[0] = " + reg + "L; " + found + "[1] = " + reg + "H; " + found +
                  "[2] = " + (r.rom ? "TBLPTRU" : "0") + ";");
    program.expectSame(found, wanted, 3);
  }
  runAndCheck(program);
}

// (char)(x & 0xFF) of a long is x's low byte, as is (char)(x & 0x12FF); with
// OR, or a constant whose low byte is not 0xFF, the whole value is formed.
TEST(ArithmeticLongPrograms, LowByteOfAMaskedLong) {
  Program program(kLong);
  program.declareNear("long mx = 0x12345687;");
  program.declareBanked("long bx = 0x7654A5C3;");
  const struct {
    const char* expression;
    int64_t value;
  } cases[] = {
      {"(unsigned char)(mx & 0xFF)", 0x87}, {"(unsigned char)(bx & 0xFF)", 0xC3},
      {"(unsigned char)(mx & 0x12FF)", 0x87}, {"(unsigned char)(bx & 0xFFFFFFFF)", 0xC3},
      {"(unsigned char)(mx & 0x0F)", 0x07}, {"(unsigned char)(bx | 0xFF)", 0xFF},
      {"(unsigned char)(bx + 0xFF)", 0xC2},
  };
  for (const auto& c : cases) {
    const std::string result = program.fresh("lb");
    program.declareResult("unsigned char " + result);
    program.plain(result + " = " + c.expression + ";");
    program.expect(result, 1, c.value);
  }
  runAndCheck(program);
}

// A float's bytes in the target's layout: the IEEE exponent in the top
// byte, the sign in bit 23, the fraction below.
int64_t targetFloat(float f) {
  uint32_t ieee = 0;
  std::memcpy(&ieee, &f, sizeof ieee);
  return int64_t{(ieee >> 23 & 0xFF) << 24 | (ieee >> 31) << 23 | (ieee & 0x7FFFFF)};
}

// Float +, -, * and / on values the target's format holds exactly, each
// operand in the access bank, in bank 2, at frame offset 0 and further
// on, through a pointer and in program memory, results in bank 2 and in
// the access bank; ++ and -- of -0.5 before and after, as a statement and
// as a value, at each place (in program memory as the table writes leave
// it). Float constants stored whole.
TEST(ArithmeticLongPrograms, Floats) {
  const Width kFloat{4, "float", "float"};
  Program program(kFloat);
  program.declareNear("float nf = 0, nr = 0;");
  program.declareBanked("float bf[2] = {0, 0};");
  program.declareOther("rom float rf[4] = {1.5, 0.75, -2.5, 7.0};\nfloat *pf;");
  using Obj = ArithProgram::Object;
  const Obj places[] = {Obj::Near, Obj::Banked, Obj::Frame0, Obj::Frame, Obj::Pointer, Obj::Rom};
  // Where each operand lies, its value set by the statement (but in
  // program memory).
  auto place = [&](Obj obj, int side, float value, int romIndex, std::string& setup) -> std::string {
    const std::string v = std::to_string(value);
    switch (obj) {
      case Obj::Near: setup += "nf = " + v + "; "; return "nf";
      case Obj::Banked: setup += "bf[" + std::to_string(side) + "] = " + v + "; "; return "bf[" + std::to_string(side) + "]";
      case Obj::Frame0: setup += "f0 = " + v + "; "; return "f0";
      case Obj::Frame: setup += "f" + std::to_string(2 + side) + " = " + v + "; "; return "f" + std::to_string(2 + side);
      case Obj::Pointer: setup += "bf[" + std::to_string(side) + "] = " + v + "; pf = &bf[" + std::to_string(side) + "]; ";
        return "(*pf)";
      case Obj::Rom: return "rf[" + std::to_string(romIndex) + "]";
    }
    return {};
  };
  const struct {
    char op;
    float a, b;
    int romA;  // rf's element holding a
  } operations[] = {{'+', 1.5f, 2.25f, 0}, {'-', 0.75f, 2.0f, 1}, {'*', -2.5f, 4.0f, 2}, {'/', 7.0f, 2.0f, 3}};
  int turn = 0;
  for (const auto& o : operations)
    for (Obj left : places) {
      const Obj right = places[turn % std::size(places)];
      std::string setup;
      const std::string l = place(left, 0, o.a, o.romA, setup);
      // The right operand is never in program memory: rf holds the left ones.
      std::string r = right == Obj::Rom || (right == left && left != Obj::Frame && left != Obj::Banked)
                          ? "2.0f" : place(right, 1, o.b, 0, setup);
      const float b = r == "2.0f" ? 2.0f : o.b;
      const float value = o.op == '+' ? o.a + b : o.op == '-' ? o.a - b : o.op == '*' ? o.a * b : o.a / b;
      const std::string result = program.fresh("fr");
      program.declareResult("float " + result);
      const bool near = turn++ % 2;
      const std::string expression = l + " " + o.op + " " + r;
      program.plain(setup + (near ? "nr = " + expression + "; " + result + " = nr;" : result + " = " + expression + ";"),
                    true);
      program.expect(result, 4, targetFloat(value));
    }
  // The old value of a post-increment or post-decrement as the left operand
  // of a following operation, the object holding the new value.
  program.declareBanked("float ba = 1.5, bb = 2.5;");
  const struct {
    const char* statement;
    const char* result;
    float value;
    const char* object;
    float after;
  } usedAtOnce[] = {
      {"%s = ba++ * 2.0f;", "float", 3.0f, "ba", 2.5f},
      {"%s = bb-- + 0.25f;", "float", 2.75f, "bb", 1.5f},
      {"f2 = -3.0; %s = f2-- / 2.0f; fw1 = f2;", "float", -1.5f, "fw1", -4.0f},
      {"f0 = 0.5; %s = f0++ - 1.0f; fw2 = f0;", "float", -0.5f, "fw2", 1.5f},
  };
  program.declareResult("float fw1");
  program.declareResult("float fw2");
  for (const auto& u : usedAtOnce) {
    const std::string result = program.fresh("fu");
    program.declareResult(std::string(u.result) + " " + result);
    std::string statement = u.statement;
    statement.replace(statement.find("%s"), 2, result);
    program.plain(statement, true);
    program.expect(result, 4, targetFloat(u.value));
    program.expect(u.object, 4, targetFloat(u.after));
  }
  for (float c : {1.0f, -1.0f, 0.0f, 3.75f}) {
    const std::string result = program.fresh("fc");
    program.declareResult("float " + result);
    program.plain("nr = " + std::to_string(c) + "; " + result + " = nr;");
    program.expect(result, 4, targetFloat(c));
  }
  for (const char* form : {"++x", "x++", "--x", "x--"})
    for (Obj obj : places)
      for (bool asValue : {false, true}) {
        const bool up = std::string(form).find('+') != std::string::npos;
        const std::string local = obj == Obj::Near ? "nf" : obj == Obj::Frame0 ? "f0" : obj == Obj::Frame ? "f2" : "";
        program.stepCase("float", 4, form, obj, asValue, "-0.5", targetFloat(-0.5f), targetFloat(up ? 0.5f : -1.5f),
                         local);
      }
  runAndCheck(program);
}

// A float stepped after its value is read, through an address computed at
// run time: the address is computed once (a pointer or an index stepped in
// the same expression moves once), the value read is the old one exactly
// (2^-30 + 1.0 rounds to 1.0, so the old value is not the new one less
// 1.0), and the object holds the new one.
TEST(ArithmeticLongPrograms, FloatStepsAfterReadingThroughAComputedAddress) {
  const std::string source =
      "float a[4] = {1.5, -2.0, 0.25, 4.0};\n"
      "struct S { char c; float f; } s = {7, -0.5};\n"
      "float *pf; struct S *ps; int i;\n"
      "float r1, r2, r3, r4, e0, e1, e2, sf, tiny = 0.000000000931322574615478515625;\n"
      "unsigned char moved, index;\n"
      "void main(void) {\n"
      "  float *pt = &tiny;\n"
      "  pf = &a[0]; ps = &s; i = 1;\n"
      "  r1 = (*pf++)++;\n"
      "  moved = pf - &a[0];\n"
      "  r2 = a[i++]--;\n"
      "  index = i;\n"
      "  ps->f++;\n"
      "  r3 = ps->f--;\n"
      "  r4 = (*pt)++;\n"
      "  e0 = a[0]; e1 = a[1]; e2 = a[2]; sf = s.f;\n"
      "}\n";
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"steps.c", source}})) << harness.error();
  ASSERT_TRUE(harness.run().reachedStop());
  EXPECT_EQ(harness.check({{"r1", 4, targetFloat(1.5f)},
                           {"moved", 1, 1},
                           {"e0", 4, targetFloat(2.5f)},
                           {"r2", 4, targetFloat(-2.0f)},
                           {"index", 1, 2},
                           {"e1", 4, targetFloat(-3.0f)},
                           {"e2", 4, targetFloat(0.25f)},
                           {"r3", 4, targetFloat(0.5f)},
                           {"sf", 4, targetFloat(-0.5f)},
                           {"r4", 4, targetFloat(0x1p-30f)},
                           {"tiny", 4, targetFloat(1.0f)}}),
            std::vector<std::string>{});
}

// Unsigned short longs and longs converted to float: values with the top
// bit set are large positive numbers, not negative ones; each value here
// is one the float format holds exactly.
TEST(ArithmeticLongPrograms, UnsignedLongsToFloat) {
  const std::string source =
      "unsigned long u1 = 0x80000000, u2 = 3000000000, u3 = 7;\n"
      "unsigned short long s1 = 0x800001, s2 = 0xC00000;\n"
      "float f1, f2, f3, f4, f5;\n"
      "void main(void) { f1 = u1; f2 = u2; f3 = u3; f4 = s1; f5 = s2; }\n";
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"tofloat.c", source}})) << harness.error();
  ASSERT_TRUE(harness.run().reachedStop());
  EXPECT_EQ(harness.check({{"f1", 4, targetFloat(2147483648.0f)},
                           {"f2", 4, targetFloat(3000000000.0f)},
                           {"f3", 4, targetFloat(7.0f)},
                           {"f4", 4, targetFloat(8388609.0f)},
                           {"f5", 4, targetFloat(12582912.0f)}}),
            std::vector<std::string>{});
}

// Products, quotients and remainders of 24- and 32-bit values compared
// where the library leaves them, with a variable in the access bank or in
// another bank or a constant on either side, narrowed to a char and
// switched on. Each flag row sums the compares that hold (1, 2, 4, 8).
TEST(ArithmeticLongPrograms, LibraryResultsComparedNarrowedAndSwitchedOn) {
  const std::string source =
      "#pragma udata access acs\n"
      "near short long na24; near unsigned short long nu24; near long na32; near unsigned long nu32;\n"
      "#pragma udata\n"
      "#pragma udata far3\n"
      "short long x24 = -1000, y24 = 7, b24 = -6; unsigned short long ux24 = 1000000, uy24 = 3, ub24 = 333333;\n"
      "long x32 = -100000, y32 = 300, b32 = -333; unsigned long ux32 = 4000000001, uy32 = 7, ub32 = 4;\n"
      "#pragma udata\n"
      "unsigned char f24, g24, f32, g32, w1, w2, w3, w4;\n"
      "signed char c24, c32; unsigned char d24, d32;\n"
      "void main(void) {\n"
      "  na24 = -6999; nu24 = 2999999; na32 = -29999999; nu32 = 2230196230;\n"
      "  if (x24 * y24 < na24) f24 |= 1;\n"
      "  if (x24 / y24 == -142) f24 |= 2;\n"
      "  if (b24 == x24 % y24) f24 |= 4;\n"
      "  if (-100 > x24 / y24) f24 |= 8;\n"
      "  if (ux24 * uy24 > nu24) g24 |= 1;\n"
      "  if (ub24 == ux24 / uy24) g24 |= 2;\n"
      "  if (ux24 % uy24 < 2) g24 |= 4;\n"
      "  if (3000001 > ux24 * uy24) g24 |= 8;\n"
      "  if (x32 * y32 < na32) f32 |= 1;\n"
      "  if (x32 / y32 == b32) f32 |= 2;\n"
      "  if (x32 % y32 > -101) f32 |= 4;\n"
      "  if (-334 < x32 / y32) f32 |= 8;\n"
      "  if (ux32 * uy32 > nu32) g32 |= 1;\n"
      "  if (ux32 / uy32 == 571428571) g32 |= 2;\n"
      "  if (ub32 == ux32 % uy32) g32 |= 4;\n"
      "  if (ux32 * uy32 != 0) g32 |= 8;\n"
      "  c24 = (signed char)(x24 * y24); d24 = (unsigned char)(ux24 * uy24);\n"
      "  c32 = (signed char)(x32 * y32); d32 = (unsigned char)(ux32 * uy32);\n"
      "  switch (x24 / y24) { case -142: w1 = 1; break; default: w1 = 2; }\n"
      "  switch (ux24 % uy24) { case 1: w2 = 1; break; case 2: w2 = 2; }\n"
      "  switch (x32 * y32) { case -30000000: w3 = 1; break; default: w3 = 2; }\n"
      "  switch (ux32 / uy32) { case 571428571: w4 = 1; break; default: w4 = 2; }\n"
      "}\n";
  // -1000 * 7 = -7000, -1000 / 7 = -142, -1000 % 7 = -6; 1000000 * 3 =
  // 3000000, / 3 = 333333, % 3 = 1; -100000 * 300 = -30000000, / 300 =
  // -333, % 300 = -100; 4000000001 * 7 = 28000000007, which is 2230196231
  // modulo 2^32; / 7 = 571428571, % 7 = 4. Low bytes: -7000 is 0xE4A8
  // (0xA8, -88), 3000000 0x2DC6C0 (0xC0), -30000000 0xFE363C80 (0x80,
  // -128), 2230196231 0x84EE1807 (0x07).
  sim::Harness harness;
  ASSERT_TRUE(harness.build({{"results.c", source}})) << harness.error();
  ASSERT_TRUE(harness.run().reachedStop());
  EXPECT_EQ(harness.check({{"f24", 1, 15}, {"g24", 1, 15}, {"f32", 1, 15}, {"g32", 1, 15},
                           {"c24", 1, -88}, {"d24", 1, 0xC0}, {"c32", 1, -128}, {"d32", 1, 7},
                           {"w1", 1, 1}, {"w2", 1, 1}, {"w3", 1, 1}, {"w4", 1, 1}}),
            std::vector<std::string>{});
}

// 24- and 32-bit compares of every pair of operand places: a variable in
// the access bank or in another bank (two of each), a constant, and a
// value read through a pointer into data memory (FSR0) or program memory
// (TBLPTR). Some values have their top bit set, so that the signed and the
// unsigned orders differ, and some pairs are equal. Then a conditional
// value of the type stored into the access bank.
TEST(ArithmeticLongPrograms, ComparesOfEveryPairOfPlaces) {
  for (int bytes : {3, 4})
    for (bool isUnsigned : {false, true}) {
      const std::string type = std::string(isUnsigned ? "unsigned " : "") + (bytes == 3 ? "short long" : "long");
      SCOPED_TRACE(type);
      const int bits = 8 * bytes;
      const int64_t top = (int64_t{1} << (bits - 1)) + 1;  // 0x800001, 0x80000001
      const int64_t topValue = isUnsigned ? top : top - (int64_t{1} << bits);
      const std::string topText = "(" + type + ")" + std::to_string(top) + (isUnsigned ? "u" : "") + (bytes == 4 ? "l" : "");
      const int64_t constant = isUnsigned ? 100 : -2;
      const struct {
        std::string text;
        int64_t value;
      } places[] = {{"n1", 5},           {"n2", topValue}, {"b1", topValue}, {"b2", 7},
                    {"(" + type + ")" + std::to_string(constant), constant},   {"*p", topValue}, {"*q", topValue}};
      std::string flags, code;
      std::vector<sim::Expected> rows;
      int turn = 0;
      for (const auto& l : places)
        for (const auto& r : places) {
          if (&l == &r || (l.text[0] == '(' && r.text[0] == '(')) continue;
          for (const char* op : {"<", ">", "==", "<=", ">=", "!="}) {
            // A section of flags per 128: one bank holds no more.
            if (turn % 128 == 0) flags += "#pragma udata flags" + std::to_string(turn / 128) + "\n";
            const std::string flag = "c" + std::to_string(turn++);
            flags += "unsigned char " + flag + ";\n";
            code += "  if (" + l.text + " " + op + " " + r.text + ") " + flag + " = 1;\n";
            const std::string o = op;
            const bool holds = o == "<" ? l.value < r.value : o == ">" ? l.value > r.value : o == "==" ? l.value == r.value
                             : o == "<=" ? l.value <= r.value : o == ">=" ? l.value >= r.value : l.value != r.value;
            rows.push_back({flag, 1, holds ? 1 : 0});
          }
        }
      code += "  yes = 1; no = 0; n3 = yes ? b1 : n1; n4 = no ? b1 : 5;\n";
      rows.push_back({"n3", bytes, topValue});
      rows.push_back({"n4", bytes, 5});
      const std::string source =
          "#pragma udata access acs\nnear " + type + " n1, n2, n3, n4;\n#pragma udata\n"
          "#pragma udata far4\n" + type + " b1, b2, d;\n#pragma udata\n"
          "rom " + type + " r = " + topText + ";\n" + type + " *p; rom " + type + " *q;\n"
          "unsigned char yes, no;\n" + flags + "#pragma udata\n"
          "void main(void) {\n  n1 = 5; n2 = " + topText + "; b1 = n2; b2 = 7; d = n2; p = &d; q = &r;\n" + code + "}\n";
      sim::Harness harness;
      ASSERT_TRUE(harness.build({{"compares.c", source}})) << harness.error();
      ASSERT_TRUE(harness.run().reachedStop());
      EXPECT_EQ(harness.check(rows), std::vector<std::string>{});
    }
}

// Products, quotients and remainders of longs by constants used at once as
// an operand of a sum or of XOR, where the library's registers hold them:
// the constant, an integer or the address of a static, goes straight into
// an argument block; a signed remainder by a negative constant takes the
// dividend's sign; a constant over a value computed into the second block.
TEST(ArithmeticLongPrograms, LibraryResultsUsedAtOnce) {
  constexpr int64_t kAnchor = 0x345;  // the address of anchor
  Program program(kLong);
  program.declareOther("#pragma udata anchored = 0x345\nunsigned char anchor;\n#pragma udata");
  const std::string address = "(unsigned long)&anchor";
  const int64_t values[] = {1000000, -1000000, 0x7FFFFFFF, 5};
  const int64_t constants[] = {10, -3, 7, 0x10100, -8, 3};
  int turn = 0;
  for (char op : {'*', '/', '%'})
    for (bool isUnsigned : {false, true})
      for (int64_t c : constants) {
        const int64_t x = values[turn % std::size(values)], z = values[(turn + 1) % std::size(values)];
        std::string setup;
        const std::string xs = program.text(isUnsigned, {At::Banked, x}, setup);
        const std::string zs = program.text(isUnsigned, {At::Banked, z}, setup);
        const std::string inner = "(" + xs + " " + op + " " + program.literal(isUnsigned, c) + ")";
        const int64_t q = evaluate(op, isUnsigned, 4, x, c);
        const bool sum = turn++ % 2;
        const std::string result = program.newResult(program.type(isUnsigned));
        program.plain(result + " = " + (sum ? inner + " + " + zs : zs + " ^ " + inner) + ";");
        program.expect(result, 4, evaluate(sum ? '+' : '^', isUnsigned, 4, sum ? q : z, sum ? z : q));
      }
  // A constant, and an address, over a value computed into the second
  // block; a value over, and times, an address.
  for (int64_t x : {7, 1000, 0x345, 0x7FFFFFFF}) {
    std::string setup;
    const std::string xs = program.text(true, {At::Banked, x}, setup);
    const std::string one = program.text(true, {At::Banked, 1}, setup);
    const struct {
      std::string expression;
      int64_t value;
    } cases[] = {
        {"(100000ul % (" + xs + " + " + one + ")) + " + one, 100000 % (x + 1) + 1},
        {"(" + address + " % (" + xs + " + " + one + ")) + " + one, kAnchor % (x + 1) + 1},
        {"(" + xs + " % " + address + ") + " + one, x % kAnchor + 1},
        {"(" + xs + " / " + address + ") + " + one, x / kAnchor + 1},
        {"(" + xs + " * " + address + ") + " + one, asUnsigned(x * kAnchor + 1, 4)},
    };
    for (const auto& c : cases) {
      const std::string result = program.newResult(program.type(true));
      program.plain(result + " = " + c.expression + ";");
      program.expect(result, 4, c.value);
    }
  }
  runAndCheck(program);
}

}  // namespace
