#pragma once
// C programs of the 16-, 24- and 32-bit compound assignments, built case by
// case: each case sets its object, applies x op= y once, as a statement or
// as a value stored in a result, and stores the object afterwards in a
// result of its own (an object in program memory is checked by its table
// writes). Pointer registers and FSR1 and FSR2 are read back where the
// rules promise where they end. The expected values are C's at the
// object's width, worked out here from the operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/compiler/select/charprogram.h"
#include "tests/support/sim/harness.h"

namespace wideassign {

// Where the object or the operand lies. Product: the operand is a product
// of two variables, which the library leaves in its registers. WideInt,
// WideChar: an unsigned int or unsigned char in bank 2 converted to the
// object's type.
enum class At { Near, Banked, Frame0, Frame, Pointer, Rom, Const, Product, WideInt, WideChar };
enum class Use { Statement, Value };
// Every place an object can lie, and both uses.
inline constexpr At kTargets[] = {At::Near, At::Banked, At::Frame0, At::Frame, At::Pointer, At::Rom};
inline constexpr Use kUses[] = {Use::Statement, Use::Value};

struct Type {
  int bytes;  // 2, 3 or 4
  bool isSigned;
};

inline uint64_t maskOf(int bytes) { return (uint64_t(1) << (8 * bytes)) - 1; }
// The value v as the type reads it.
inline int64_t typed(int64_t v, const Type& t) {
  const uint64_t u = static_cast<uint64_t>(v) & maskOf(t.bytes);
  const uint64_t sign = uint64_t(1) << (8 * t.bytes - 1);
  return t.isSigned && (u & sign) ? static_cast<int64_t>(u) - static_cast<int64_t>(maskOf(t.bytes)) - 1
                                  : static_cast<int64_t>(u);
}

// C's value of x op y for two operands of the type, as the object's bytes
// receive it. Every operand is at least int, so no promotion changes it.
inline int64_t evaluate(char op, const Type& t, int64_t x, int64_t y) {
  const int64_t a = typed(x, t), b = typed(y, t);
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
  return typed(v, t);
}

struct Case {
  char op;
  Type type;
  At target;
  int64_t x;
  At operand;
  int64_t y;
  Use use;
};

inline bool inFrame(At at) { return at == At::Frame0 || at == At::Frame; }

class Program {
 public:
  void add(const Case& c) {
    const Type& t = c.type;
    const std::string type = typeName(t);
    Function& f = functions_[type];
    f.type = t;
    std::string body, target, held;
    int64_t x = typed(c.x, t), y = typed(c.y, t);
    switch (c.target) {
      case At::Near:
      case At::Banked:
        target = held = object(t, c.target);
        body += target + " = " + literal(t, x) + "; ";
        break;
      case At::Pointer:
        held = object(t, At::Pointer);
        target = "(*" + pointerTo(t, held) + ")";
        body += target + " = " + literal(t, x) + "; ";
        break;
      case At::Frame0:
      case At::Frame:
        target = held = c.target == At::Frame0 ? "f0" : "f3";
        body += target + " = " + literal(t, x) + "; ";
        break;
      case At::Rom:
        target = held = "rk" + std::to_string(++romObjects_);
        rom_.push_back("rom " + type + " " + target + " = " + literal(t, x) + ";\n");
        break;
      default:
        break;
    }
    std::string operand;
    if (c.operand == c.target && inFrame(c.target)) {
      operand = target;
      y = x;
    } else {
      operand = operandText(t, c.operand, c.y, body);
      if (c.operand == At::WideInt) y = c.y & 0xFFFF;
      if (c.operand == At::WideChar) y = c.y & 0xFF;
    }
    const int64_t after = evaluate(c.op, t, x, y);
    const std::string update = target + " " + c.op + "= " + operand;
    if (c.use == Use::Statement) {
      body += update + ";";
    } else {
      const std::string r = result(t);
      body += r + " = (" + update + ");";
      expected_.push_back({r, t.bytes, after});
    }
    // The pointer register: on the object's first byte after a 16-bit
    // update or a call of the library, past its bytes after a wider
    // update byte by byte. (A constant may leave no code, or stop short of
    // the bytes it leaves alone; a value may be read on through it.)
    const bool pointer = c.target == At::Pointer || c.target == At::Rom;
    const bool library = c.op == '*' || c.op == '/' || c.op == '%';
    if (pointer && c.operand != At::Const && !(library && c.use == Use::Value)) {
      const bool table = c.target == At::Rom;
      const std::string low = result("unsigned char"), high = result("unsigned char");
      body += " " + low + (table ? " = TBLPTRL; " : " = FSR0L; ") + high + (table ? " = TBLPTRH;" : " = FSR0H;");
      pointerChecks_.push_back({low, high, held, t.bytes == 2 || library ? 0 : t.bytes});
    }
    if (c.target == At::Rom) {
      romWrites_.push_back({target, t.bytes, x, after});
    } else {
      const std::string copy = result(t);
      body += " " + copy + " = " + held + ";";
      expected_.push_back({copy, t.bytes, after});
    }
    if (inFrame(c.target) || inFrame(c.operand)) {
      const std::string fsr1 = result("unsigned char"), fsr2 = result("unsigned char");
      body += " " + fsr1 + " = FSR1L; " + fsr2 + " = FSR2L;";
      f.stackChecks.push_back({fsr1, fsr2});
    }
    f.body += "  " + body + "\n";
  }

  std::string source() const {
    // The results in sections that each fit one bank: bigdata first, the
    // section that the large memory takes.
    std::vector<std::string> results;
    size_t bytes = 0;
    for (const auto& [line, size] : results_) {
      if (bytes == 0 || bytes + size > (results.size() == 1 ? kBigBytes : kBankBytes)) {
        results.push_back(results.empty() ? "#pragma udata bigdata\n"
                                          : "#pragma udata results" + std::to_string(results.size()) + "\n");
        bytes = 0;
      }
      results.back() += line;
      bytes += size;
    }
    std::string s = charprogram::dataSections(near_, banked_, rom_, pointers_, {});
    for (const std::string& section : results) s += section;
    s += "#pragma udata\n";
    std::string calls;
    int n = 0;
    for (const auto& [type, f] : functions_) {
      const std::string name = "run" + std::to_string(n++);
      s += "unsigned char " + name + "_fsr1, " + name + "_fsr2;\nvoid " + name + "(void) {\n  " + type +
           " f0, f1, f2, f3;\n  " + name + "_fsr1 = FSR1L; " + name + "_fsr2 = FSR2L;\n" + f.body + "}\n";
      calls += "  " + name + "();\n";
    }
    return s + "void main(void) {\n" + pointerSetup_ + calls + "}\n";
  }

  // Builds, runs and checks every result, the objects in program memory by
  // their last table writes, the pointer registers, FSR1 and FSR2.
  void check() const {
    sim::Harness harness;
    const std::string text = source();
    ASSERT_TRUE(harness.build({{"assign.c", text}})) << harness.error() << "\n" << text;
    sim::RunResult run = harness.run();
    ASSERT_TRUE(run.reachedStop()) << run.report;
    for (const sim::Expected& row : expected_) EXPECT_EQ(harness.check({row}), std::vector<std::string>{});
    int n = 0;
    for (const auto& [type, f] : functions_) {
      const std::string name = "run" + std::to_string(n++);
      uint64_t fsr1 = 0, fsr2 = 0;
      ASSERT_TRUE(harness.read(name + "_fsr1", 1, fsr1) && harness.read(name + "_fsr2", 1, fsr2)) << harness.error();
      for (const auto& [after1, after2] : f.stackChecks) {
        uint64_t is1 = 0, is2 = 0;
        ASSERT_TRUE(harness.read(after1, 1, is1) && harness.read(after2, 1, is2)) << harness.error();
        EXPECT_EQ(is1, fsr1) << "FSR1 moved across the statement before " << after1;
        EXPECT_EQ(is2, fsr2) << "FSR2 moved across the statement before " << after2;
      }
    }
    for (const PointerCheck& c : pointerChecks_) {
      sim::SymbolPlace place;
      std::string error;
      ASSERT_TRUE(harness.program().find(c.object, place, error)) << error;
      uint64_t low = 0, high = 0;
      ASSERT_TRUE(harness.read(c.low, 1, low) && harness.read(c.high, 1, high)) << harness.error();
      EXPECT_EQ(low | high << 8, (place.address + c.past) & 0xFFFF) << "the pointer register after " << c.object;
    }
    for (const RomWrite& r : romWrites_) {
      sim::SymbolPlace place;
      std::string error;
      ASSERT_TRUE(harness.program().find(r.object, place, error)) << error;
      for (int i = 0; i < r.bytes; ++i) {
        int last = static_cast<int>((static_cast<uint64_t>(r.before) >> (8 * i)) & 0xFF);
        for (const sim::TableWrite& w : harness.machine().tableWrites())
          if (w.address == place.address + static_cast<uint32_t>(i)) last = w.value;
        EXPECT_EQ(last, static_cast<int>((static_cast<uint64_t>(r.after) >> (8 * i)) & 0xFF))
            << "byte " << i << " of " << r.object;
      }
    }
  }

  static std::string typeName(const Type& t) {
    static const char* const names[] = {"int", "short long", "long"};
    return std::string(t.isSigned ? "" : "unsigned ") + names[t.bytes - 2];
  }
  // A constant of the type: a cast of a decimal literal wide enough for it.
  static std::string literal(const Type& t, int64_t v) {
    return "(" + typeName(t) + ")(" + std::to_string(typed(v, t)) + (t.isSigned ? "L" : "UL") + ")";
  }

 private:
  struct Function {
    Type type{2, true};
    std::string body;
    std::vector<std::pair<std::string, std::string>> stackChecks;
  };
  struct PointerCheck {
    std::string low, high, object;
    int past;
  };
  struct RomWrite {
    std::string object;
    int bytes;
    int64_t before, after;
  };

  static std::string prefix(const Type& t) { return (t.isSigned ? "s" : "u") + std::to_string(t.bytes); }

  std::string object(const Type& t, At at) {
    const std::string name = prefix(t) + (at == At::Near ? "tn" : at == At::Banked ? "tb" : "tp");
    if (declared_.insert(name).second) {
      const std::string line = typeName(t) + " " + name + " = 0;\n";
      if (at == At::Near) near_.push_back("near " + line);
      else banked_.push_back(line);
    }
    return name;
  }
  // An operand variable of a type at a place holding the value, shared.
  std::string shared(const std::string& type, const std::string& tag, At at, int64_t value) {
    const char* where = at == At::Near ? "n" : at == At::Banked ? "b" : "k";
    const std::string name =
        tag + where + (value < 0 ? "m" : "") + std::to_string(value < 0 ? -value : value);
    if (declared_.insert(name).second) {
      const std::string line = type + " " + name + " = " + std::to_string(value) + (value < 0 ? "L" : "UL") + ";\n";
      if (at == At::Near) near_.push_back("near " + line);
      if (at == At::Banked) banked_.push_back(line);
      if (at == At::Rom) rom_.push_back("rom " + line);
    }
    return name;
  }
  std::string shared(const Type& t, At at, int64_t value) {
    return shared(typeName(t), prefix(t), at, typed(value, t));
  }
  std::string pointerTo(const Type& t, const std::string& object) {
    const std::string name = "p_" + object;
    if (declared_.insert(name).second) {
      pointers_.push_back(typeName(t) + " *" + name + ";\n");
      pointerSetup_ += "  " + name + " = &" + object + ";\n";
    }
    return name;
  }
  std::string operandText(const Type& t, At at, int64_t y, std::string& setup) {
    switch (at) {
      case At::Near:
      case At::Banked:
      case At::Rom: return shared(t, at, y);
      case At::Frame0:
      case At::Frame: {
        const std::string slot = at == At::Frame0 ? "f0" : "f2";
        setup += slot + " = " + literal(t, y) + "; ";
        return slot;
      }
      case At::Pointer: return "*" + pointerTo(t, shared(t, At::Banked, y));
      case At::Const: return literal(t, y);
      case At::Product: return "(" + shared(t, At::Banked, y) + " * " + shared(t, At::Banked, 1) + ")";
      case At::WideInt:
        return "(" + typeName(t) + ")" + shared("unsigned int", "w", At::Banked, y & 0xFFFF);
      case At::WideChar:
        return "(" + typeName(t) + ")" + shared("unsigned char", "c", At::Banked, y & 0xFF);
    }
    return {};
  }
  std::string result(const Type& t) { return result(typeName(t), static_cast<size_t>(t.bytes)); }
  std::string result(const std::string& type, size_t bytes = 1) {
    const std::string name = "r" + std::to_string(results_.size());
    results_.push_back({type + " " + name + ";\n", bytes});
    return name;
  }

  // The smallest bank that takes results holds 128 bytes.
  static constexpr size_t kBankBytes = 128, kBigBytes = 256;

  std::vector<std::string> near_, banked_, rom_, pointers_;
  std::vector<std::pair<std::string, size_t>> results_;  // declaration, bytes
  std::set<std::string> declared_;
  std::string pointerSetup_;
  std::map<std::string, Function> functions_;
  std::vector<sim::Expected> expected_;
  std::vector<PointerCheck> pointerChecks_;
  std::vector<RomWrite> romWrites_;
  int romObjects_ = 0;
};

}  // namespace wideassign
