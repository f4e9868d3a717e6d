/*
 * Models the math-library routines natively, as hooks on their entry addresses. Each hook builds a
 * Call over the machine and the register block; the model reads its operands little-endian from
 * the block, writes its results through Call::write, which records every byte written, and then
 * calls finish. finish overwrites every other argument byte and the scratch registers with
 * pseudo-random bytes, so a test fails when compiled code relies on a value the library does not
 * promise. models() builds the name-to-model table once, and attachMathLibrary uses it to hook
 * routines by name.
 */
#include "tests/support/sim/mathlib.h"

#include <cmath>
#include <functional>
#include <set>

#include "tests/support/sim/floatlayout.h"
#include "tests/support/sim/registers.h"

namespace sim {

namespace {

// One call of a routine: reads its arguments, records the bytes it writes
// as results and scrambles the rest when it finishes.
class Call {
 public:
  // r_ is a reference; in attachMathLibrary it refers to the copy captured by the hook, which
  // lives as long as the hook does.
  Call(Machine& m, const MathRegisters& r, std::string name) : m_(m), r_(r), name_(std::move(name)) {}

  uint64_t read(uint16_t start, int bytes) const {
    uint64_t value = 0;
    // The highest address is read first, so start holds the least significant byte: the bytes 34
    // 12 read as 0x1234. Widths up to 8 bytes fit.
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | m_.peek(static_cast<uint16_t>(start + i));
    return value;
  }
  int64_t readSigned(uint16_t start, int bytes) const {
    uint64_t value = read(start, bytes);
    uint64_t sign = uint64_t(1) << (8 * bytes - 1);
    // Sign extension by flipping and subtracting the sign bit: for one byte 0xF9, (0xF9 ^ 0x80) -
    // 0x80 = 0x79 - 0x80 = -7.
    return static_cast<int64_t>((value ^ sign) - sign);
  }
  void write(uint16_t start, int bytes, uint64_t value) {
    for (int i = 0; i < bytes; ++i) {
      m_.poke(static_cast<uint16_t>(start + i), static_cast<uint8_t>(value >> (8 * i)));
      // Every byte written is recorded so that finish leaves it alone.
      results_.insert(static_cast<uint16_t>(start + i));
    }
  }
  // Protects a result byte written by other means, such as a poke.
  void keep(uint16_t address) { results_.insert(address); }
  void keepW() { keepW_ = true; }
  void keepProduct() { keepProduct_ = true; }
  void note(const std::string& what) { m_.note(name_ + ": " + what); }

  // Converts between the target's float layout and the host float.
  float readFloat(uint16_t start) const { return targetToFloat(static_cast<uint32_t>(read(start, 4))); }
  void writeFloat(uint16_t start, float value) { write(start, 4, floatToTarget(value)); }

  // Scrambles what the caller may not rely on.
  void finish(bool floatRoutine, bool tablePointer) {
    // Only bytes not recorded as results are overwritten; registers not named here, such as the
    // FSRs, are never touched.
    auto scramble = [&](uint16_t address) {
      if (!results_.count(address)) m_.poke(address, nextJunk());
    };
    for (uint16_t a : r_.aargb) scramble(a);
    for (uint16_t b : r_.bargb) scramble(b);
    scramble(r_.aexp);
    scramble(r_.bexp);
    if (!keepW_) scramble(WREG);
    if (!keepProduct_) {
      scramble(PRODL);
      scramble(PRODH);
    }
    scramble(STATUS);
    // BSR is always replaced, with a value limited to 0..15.
    m_.poke(BSR, nextJunk() & 0x0F);
    // TABLAT changes only after float routines, and TBLPTR only when the caller asks for it
    // (FPD32).
    if (floatRoutine) scramble(TABLAT);
    if (tablePointer) {
      scramble(TBLPTRL);
      scramble(TBLPTRH);
      scramble(TBLPTRU);
    }
  }

  const MathRegisters& regs() const { return r_; }
  Machine& machine() { return m_; }

 private:
  uint8_t nextJunk() {
    // An 8-bit linear congruential sequence that restarts at 0xA5 for each call, so a routine
    // scrambles the same way every time; the first byte is 0xA5 * 5 + 0x3B = 0x374, kept as 0x74.
    junk_ = static_cast<uint8_t>(junk_ * 5 + 0x3B);
    return junk_;
  }

  Machine& m_;
  const MathRegisters& r_;
  std::string name_;
  std::set<uint16_t> results_;
  bool keepW_ = false;
  bool keepProduct_ = false;
  uint8_t junk_ = 0xA5;
};

// 8 bytes is handled apart because shifting a 64-bit value by 64 is undefined; 3 bytes gives
// 0xFFFFFF.
uint64_t lowBits(int bytes) { return bytes >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * bytes)) - 1; }

// FXDnnS/U: dividend from AARGB(n-1), divisor from BARGB(n-1), quotient in
// place, remainder from REMB(n-1). A signed quotient is truncated toward
// zero and the remainder has its sign. Division by zero gives all ones and
// the dividend.
void divide(Call& call, int n, bool isSigned) {
  const MathRegisters& r = call.regs();
  // The remainder goes to AARGB(4+n-1), that is REMB(n-1).
  uint16_t a = r.aargb[n - 1], b = r.bargb[n - 1], remainder = r.aargb[4 + n - 1];
  uint64_t quotient, rest;
  // All n divisor bytes are tested, so only an exact zero takes this path.
  if (call.read(b, n) == 0) {
    call.note("division by zero");
    quotient = lowBits(n);
    rest = call.read(a, n);
  } else if (isSigned) {
    int64_t x = call.readSigned(a, n), y = call.readSigned(b, n);
    // Division works on magnitudes; the values come from at most 4 bytes, so negating them cannot
    // overflow.
    uint64_t ux = static_cast<uint64_t>(x < 0 ? -x : x), uy = static_cast<uint64_t>(y < 0 ? -y : y);
    bool negative = (x < 0) != (y < 0);
    // Both quotient and remainder are negated when the signs differ: -7 / 2 gives 3 and 1, negated
    // to 0xFD and 0xFF in one byte, while -7 / -2 gives 3 and 1 unchanged; -128 / -1 gives 128,
    // which the mask turns back into 0x80.
    quotient = negative ? 0 - ux / uy : ux / uy;
    rest = negative ? 0 - ux % uy : ux % uy;
  } else {
    uint64_t x = call.read(a, n), y = call.read(b, n);
    quotient = x / y;
    rest = x % y;
  }
  // The divisor's bytes are not written, so finish scrambles them.
  call.write(a, n, quotient & lowBits(n));
  call.write(remainder, n, rest & lowBits(n));
  call.finish(false, false);
}

// FXMnnnn: the 2n-byte product from AARGB(2n-1).
void multiply(Call& call, int n, bool isSigned) {
  const MathRegisters& r = call.regs();
  uint16_t a = r.aargb[n - 1], b = r.bargb[n - 1];
  // The signed product of two sign-extended operands of up to 32 bits fits in int64: 0xFE * 3 is
  // -2 * 3 = -6, written as 0xFFFA in two bytes.
  uint64_t product = isSigned ? static_cast<uint64_t>(call.readSigned(a, n) * call.readSigned(b, n))
                              : call.read(a, n) * call.read(b, n);
  // The product starts at AARGB(2n-1) and is 2n bytes long, 8 bytes from AARGB7 for 32-bit
  // operands.
  call.write(r.aargb[2 * n - 1], 2 * n, product);
  call.finish(false, false);
}

void floatArithmetic(Call& call, char op) {
  const MathRegisters& r = call.regs();
  float a = call.readFloat(r.aargb[2]), b = call.readFloat(r.bargb[2]);
  float result = 0;
  switch (op) {
    case '+': result = a + b; break;
    case '-': result = a - b; break;
    case '*': result = a * b; break;
    // Only '/' reaches here; a zero divisor of either sign is noted, and the division still runs
    // with host float semantics.
    default:
      if (b == 0) call.note("division by zero");
      result = a / b;
  }
  call.writeFloat(r.aargb[2], result);
  // TBLPTR is scrambled only after division.
  call.finish(true, op == '/');
}

// INT32nn: float from AARGB2 to an n-byte integer from AARGB(n-1), toward zero.
void floatToInteger(Call& call, int n) {
  const MathRegisters& r = call.regs();
  float value = call.readFloat(r.aargb[2]);
  double whole = std::trunc(static_cast<double>(value));
  uint64_t result = 0;
  // Either signedness fits: from the most negative signed to the largest unsigned.
  if (std::isnan(whole) || whole < -std::ldexp(1.0, 8 * n - 1) || whole >= std::ldexp(1.0, 8 * n)) {
    call.note("value out of range");
  } else {
    // Going through int64 gives the two's complement pattern, so -2.5 truncates to -2 and becomes
    // 0xFE after masking.
    result = static_cast<uint64_t>(static_cast<int64_t>(whole));
  }
  call.write(r.aargb[n - 1], n, result & lowBits(n));
  call.finish(true, false);
}

// FLOnn32S/U: an n-byte integer from AARGB(n-1) to a float from AARGB2,
// rounded to nearest even.
void integerToFloat(Call& call, int n, bool isSigned) {
  const MathRegisters& r = call.regs();
  // The host conversion does the rounding: 0x7FFFFFFF becomes 2^31.
  float value = isSigned ? static_cast<float>(call.readSigned(r.aargb[n - 1], n))
                         : static_cast<float>(call.read(r.aargb[n - 1], n));
  call.writeFloat(r.aargb[2], value);
  call.finish(true, false);
}

// TAxxB32: W = 1 when the relation holds between A and B, else 0.
void compare(Call& call, const std::function<bool(float, float)>& relation) {
  const MathRegisters& r = call.regs();
  bool holds = relation(call.readFloat(r.aargb[2]), call.readFloat(r.bargb[2]));
  // With a NaN operand every relation is false and W is 0; -0.0 and 0.0 compare equal.
  call.machine().setW(holds ? 1 : 0);
  call.keepW();
  call.finish(true, false);
}

// pow2x16: PRODH:PRODL = 1 << W, 0 from 16 on.
void powerOfTwo(Call& call) {
  Machine& m = call.machine();
  unsigned count = m.w();
  // W = 3 gives 8 in PRODL and 0 in PRODH; any W of 16 or more gives 0.
  unsigned value = count < 16 ? 1u << count : 0u;
  m.poke(PRODL, static_cast<uint8_t>(value));
  m.poke(PRODH, static_cast<uint8_t>(value >> 8));
  call.keepProduct();
  call.finish(false, false);
}

using Model = std::function<void(Call&)>;

const std::map<std::string, Model>& models() {
  // Built once, on first use, as a function-local static.
  static const std::map<std::string, Model> table = [] {
    std::map<std::string, Model> t;
    const char* widths[] = {"08", "16", "24", "32"};
    for (int n = 1; n <= 4; ++n) {
      std::string w = widths[n - 1];
      // For n = 2 this loop adds FXD1616U, FXD1616S, FXM1616U, FXM1616S, INT3216, FLO1632U and
      // FLO1632S.
      t["FXD" + w + w + "U"] = [n](Call& c) { divide(c, n, false); };
      t["FXD" + w + w + "S"] = [n](Call& c) { divide(c, n, true); };
      t["FXM" + w + w + "U"] = [n](Call& c) { multiply(c, n, false); };
      t["FXM" + w + w + "S"] = [n](Call& c) { multiply(c, n, true); };
      t["INT32" + w] = [n](Call& c) { floatToInteger(c, n); };
      t["FLO" + w + "32U"] = [n](Call& c) { integerToFloat(c, n, false); };
      t["FLO" + w + "32S"] = [n](Call& c) { integerToFloat(c, n, true); };
    }
    // FXM3232 is a second name for the unsigned 32-bit multiply, beside FXM3232U.
    t["FXM3232"] = [](Call& c) { multiply(c, 4, false); };
    t["FPA32"] = [](Call& c) { floatArithmetic(c, '+'); };
    t["FPS32"] = [](Call& c) { floatArithmetic(c, '-'); };
    t["FPM32"] = [](Call& c) { floatArithmetic(c, '*'); };
    t["FPD32"] = [](Call& c) { floatArithmetic(c, '/'); };
    t["TALTB32"] = [](Call& c) { compare(c, [](float a, float b) { return a < b; }); };
    t["TALEB32"] = [](Call& c) { compare(c, [](float a, float b) { return a <= b; }); };
    t["TAGTB32"] = [](Call& c) { compare(c, [](float a, float b) { return a > b; }); };
    t["TAGEB32"] = [](Call& c) { compare(c, [](float a, float b) { return a >= b; }); };
    t["TAEQB32"] = [](Call& c) { compare(c, [](float a, float b) { return a == b; }); };
    t["pow2x16"] = powerOfTwo;
    return t;
  }();
  return table;
}

}  // namespace

std::vector<std::string> mathRoutineNames() {
  std::vector<std::string> names;
  // The map keeps its keys sorted, so the names come out in sorted order.
  for (const auto& entry : models()) names.push_back(entry.first);
  return names;
}

void attachMathLibrary(Machine& machine, const MathRegisters& registers,
                       const std::map<std::string, uint32_t>& routines) {
  for (const auto& [name, address] : routines) {
    auto model = models().find(name);
    // Names without a model are skipped silently.
    if (model == models().end()) continue;
    // The registers, the name and the model are captured by value, so the hook does not depend on
    // the caller's arguments outliving this call; a second routine at the same address replaces
    // the earlier hook.
    machine.onReach(address, [registers, name = name, run = model->second](Machine& m) {
      Call call(m, registers, name);
      run(call);
    });
  }
}

}  // namespace sim
