// Float compound assignments in C programs run on the simulator: +=, -=, *=
// and /= on a float in the access bank, in bank 2, behind a pointer, in the
// frame and in program memory (checked by its table writes), with the
// operand a variable in the access bank or in bank 2, an expression or a
// constant; each as a statement and as a value stored in a result. The
// values are exactly representable and the divisors powers of two, so
// that C's result at the target's float precision is the host's. FSR1 is
// checked after every statement in a function with a frame, FSR0 and
// TBLPTR after every update through them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/compiler/select/charprogram.h"
#include "tests/support/sim/floatlayout.h"
#include "tests/support/sim/harness.h"

namespace {

enum class At { Near, Banked, Pointer, Frame, Rom };
const At kTargets[] = {At::Near, At::Banked, At::Pointer, At::Frame, At::Rom};
enum class From { Near, Banked, Expression, Constant };
const From kOperands[] = {From::Near, From::Banked, From::Expression, From::Constant};
enum class Use { Statement, Value };
const Use kUses[] = {Use::Statement, Use::Value};

constexpr int kFloatBytes = 4;

struct Case {
  char op;
  At target;
  float x;
  From operand;
  float y;
  Use use;
};

float evaluate(char op, float x, float y) {
  switch (op) {
    case '+': return x + y;
    case '-': return x - y;
    case '*': return x * y;
  }
  return x / y;
}

std::string literal(float v) { return "(" + std::to_string(v) + ")"; }

class Program {
 public:
  void add(const Case& c) {
    std::string body, target;
    switch (c.target) {
      case At::Near: target = "tn"; break;
      case At::Banked: target = "tb"; break;
      case At::Pointer: target = "(*pf)"; break;
      case At::Frame: target = "fa"; break;
      case At::Rom:
        target = "rk" + std::to_string(rom_.size());
        rom_.push_back("rom float " + target + " = " + literal(c.x) + ";\n");
        break;
    }
    if (c.target != At::Rom) body += target + " = " + literal(c.x) + "; ";
    const float after = evaluate(c.op, c.x, c.y);
    const std::string update = target + " " + c.op + "= " + operandText(c.operand, c.y);
    if (c.use == Use::Statement) {
      body += update + ";";
    } else {
      const std::string r = result("float");
      body += r + " = (" + update + ");";
      expected_.push_back({r, kFloatBytes, sim::floatToTarget(after)});
    }
    // The pointer back on the target after the statement.
    if (c.use == Use::Statement && (c.target == At::Pointer || c.target == At::Rom)) {
      const bool table = c.target == At::Rom;
      const std::string low = result("unsigned char"), high = result("unsigned char");
      body += " " + low + (table ? " = TBLPTRL; " : " = FSR0L; ") + high + (table ? " = TBLPTRH;" : " = FSR0H;");
      pointerChecks_.push_back({low, high, table ? target : "tp"});
    }
    if (c.target == At::Rom) {
      romWrites_.push_back({target, sim::floatToTarget(c.x), sim::floatToTarget(after)});
    } else {
      const std::string copy = result("float");
      body += " " + copy + " = " + target + ";";
      expected_.push_back({copy, kFloatBytes, sim::floatToTarget(after)});
    }
    const std::string fsr1 = result("unsigned char");
    body += " " + fsr1 + " = FSR1L;";
    stackChecks_.push_back(fsr1);
    body_ += "  " + body + "\n";
  }

  std::string source() const {
    std::string s = charprogram::dataSections(near_, banked_, rom_, {"float *pf;\n"}, results_);
    s += "unsigned char fs;\nvoid run(void) {\n  float fa;\n  fs = FSR1L;\n" + body_ + "}\n";
    s += "void main(void) {\n  pf = &tp;\n  run();\n}\n";
    return s;
  }

  void check() const {
    sim::Harness harness;
    const std::string text = source();
    ASSERT_TRUE(harness.build({{"floats.c", text}})) << harness.error() << "\n" << text;
    sim::RunResult run = harness.run();
    ASSERT_TRUE(run.reachedStop()) << run.report;
    for (const sim::Expected& row : expected_) EXPECT_EQ(harness.check({row}), std::vector<std::string>{});
    charprogram::expectStackKept(harness, "fs", stackChecks_);
    for (const PointerCheck& c : pointerChecks_) charprogram::expectPointerOn(harness, c);
    // Each byte of a float in program memory holds its last table write.
    for (const RomWrite& r : romWrites_) {
      sim::SymbolPlace place;
      std::string error;
      ASSERT_TRUE(harness.program().find(r.object, place, error)) << error;
      uint32_t got = 0;
      for (int i = 0; i < kFloatBytes; ++i) {
        uint32_t byte = (r.before >> (8 * i)) & 0xFF;
        for (const sim::TableWrite& w : harness.machine().tableWrites())
          if (w.address == place.address + static_cast<uint32_t>(i)) byte = w.value;
        got |= byte << (8 * i);
      }
      EXPECT_EQ(got, r.after) << "the table writes into " << r.object;
    }
  }

 private:
  using PointerCheck = charprogram::PointerCheck;
  struct RomWrite {
    std::string object;
    uint32_t before, after;
  };

  // A float variable holding v in the access bank or in bank 2, shared.
  std::string variable(bool nearby, float v) {
    const std::string name = std::string(nearby ? "yn" : "yb") + std::to_string(variables_.size());
    const std::string line = "float " + name + " = " + literal(v) + ";\n";
    if (nearby)
      near_.push_back("near " + line);
    else
      banked_.push_back(line);
    variables_.insert(name);
    return name;
  }
  std::string operandText(From from, float y) {
    switch (from) {
      case From::Near: return variable(true, y);
      case From::Banked: return variable(false, y);
      // A value computed first: a signed char converted to float.
      case From::Expression: {
        const std::string c = "c" + std::to_string(variables_.size());
        variables_.insert(c);
        banked_.push_back("signed char " + c + " = " + std::to_string(static_cast<int>(y)) + ";\n");
        return "(float)" + c;
      }
      case From::Constant: return literal(y);
    }
    return {};
  }
  std::string result(const std::string& type) {
    const std::string name = "r" + std::to_string(results_.size());
    results_.push_back(type + " " + name + ";\n");
    return name;
  }

  std::vector<std::string> near_{"near float tn = 0;\n"}, banked_{"float tb = 0;\n", "float tp = 0;\n"}, rom_,
      results_;
  std::set<std::string> variables_;
  std::string body_;
  std::vector<sim::Expected> expected_;
  std::vector<std::string> stackChecks_;
  std::vector<PointerCheck> pointerChecks_;
  std::vector<RomWrite> romWrites_;
};

// Every target against every operand, both uses, the values taking turns;
// one program per operator. The operands are whole powers of two, so the
// expression (a char converted) takes them too.
TEST(FloatAssignPrograms, EveryTargetAgainstEveryOperand) {
  const float xs[] = {1.5f, -3.0f, 10.0f, 0.75f, -0.125f, 96.0f};
  const float ys[] = {2.0f, -4.0f, 8.0f, -1.0f, 16.0f};
  for (char op : {'+', '-', '*', '/'}) {
    SCOPED_TRACE(std::string(1, op));
    Program program;
    size_t turn = 0;
    for (At target : kTargets)
      for (From operand : kOperands)
        for (Use use : kUses) {
          program.add({op, target, xs[turn % std::size(xs)], operand, ys[(turn * 3 + 1) % std::size(ys)], use});
          ++turn;
        }
    program.check();
  }
}

}  // namespace
