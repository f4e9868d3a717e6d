#pragma once
// A C program of the arithmetic families' tests, built statement by
// statement: its variables in the access bank, in bank 2 and elsewhere,
// results in sections that each fit one bank, locals f0 to f3 of one type
// (f0 at frame offset 0), and what the run must leave: each result's value,
// FSR1 and FSR2 unchanged across every statement that reads the frame,
// pointer registers equal to the addresses C computed, and the last table
// writes into program memory.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/compiler/e2e/program.h"

class ArithProgram {
 public:
  // frameType: the type of the locals f0 to f3.
  explicit ArithProgram(std::string frameType) : frameType_(std::move(frameType)) {}

  // Variables of the test's own: near (access bank), banked (bank 2) and
  // elsewhere (program memory, pointers), with their initialisers.
  void declareNear(const std::string& line) { near_.push_back("near " + line + "\n"); }
  void declareBanked(const std::string& line) { banked_.push_back(line + "\n"); }
  void declareOther(const std::string& line) { other_.push_back(line + "\n"); }
  // A result variable declared "declaration name".
  void declareResult(const std::string& declaration) { results_.push_back(declaration + ";\n"); }
  // Locals of main besides f0 to f3.
  void declareLocals(const std::string& text) { locals_ += text; }
  // A statement run once before the cases.
  void setUp(const std::string& statement) { setup_ += "  " + statement + "\n"; }
  // Whether the name is new; it is taken.
  bool declare(const std::string& name) { return declared_.insert(name).second; }
  // A name of its own for a variable the test declares.
  std::string fresh(const std::string& prefix) { return prefix + std::to_string(++fresh_); }
  // A result of its own, "r" and a number, declared with the type.
  std::string newResult(const std::string& type) {
    const std::string name = "r" + std::to_string(results_.size());
    results_.push_back(type + " " + name + ";\n");
    return name;
  }

  // A statement of the test's own; readsFrame checks FSR1 and FSR2 around
  // it.
  void plain(const std::string& statement, bool readsFrame = false) {
    if (!readsFrame) {
      body_ += "  " + statement + "\n";
      return;
    }
    const std::string n = std::to_string(stackChecks_.size());
    const std::string before = "fb" + n, after = "fa" + n;
    results_.push_back("unsigned char " + before + "[2], " + after + "[2];\n");
    stackChecks_.push_back({before, after});
    body_ += "  " + before + "[0] = FSR1L; " + before + "[1] = FSR2L; " + statement + " " + after +
             "[0] = FSR1L; " + after + "[1] = FSR2L;\n";
  }
  void expect(const std::string& variable, int width, int64_t value) { expected_.push_back({variable, width, value}); }
  // Two variables of width bytes that must end equal: what a pointer
  // register held after a statement and the address C computed for it.
  void expectSame(const std::string& found, const std::string& wanted, int width) {
    sameValues_.push_back({found, wanted, width});
  }
  // Program-memory variables and the bytes the table writes leave there.
  std::vector<sim::Expected>& written() { return written_; }

  // Where the object of a ++ or -- case lies.
  enum class Object { Near, Banked, Frame0, Frame, Pointer, Rom };
  // One ++ or -- case, form "++x", "x++", "--x" or "x--", as a statement or
  // as a value, on an object of the type (width bytes) that starts as init
  // (C text for start) and ends as after: `local` names the object in the
  // access bank or the frame, which the case sets; one in bank 2, behind a
  // pointer or in program memory is declared for the case. The object's
  // new value is checked too (copied out of the access bank and the frame,
  // in program memory as the table writes leave it when romWritten: a step
  // that leaves a byte alone writes no byte).
  void stepCase(const std::string& type, int width, const std::string& form, Object at, bool asValue,
                const std::string& init, int64_t start, int64_t after, const std::string& local = "",
                bool romWritten = true) {
    const bool pre = form[0] == form[1];
    std::string object, statement, held;
    switch (at) {
      case Object::Banked:
      case Object::Rom: {
        object = fresh("o");
        // In program memory the object itself is rom: after the '*' of a pointer.
        const bool pointer = type.back() == '*';
        const std::string declared = at != Object::Rom ? type + " " + object
                                     : pointer         ? type + " rom " + object
                                                       : "rom " + type + " " + object;
        const std::string line = declared + " = " + init + ";";
        if (at == Object::Banked) declareBanked(line);
        else declareOther(line);
        held = object;
        break;
      }
      case Object::Near:
      case Object::Frame0:
      case Object::Frame:
        object = local;
        statement = object + " = " + init + "; ";
        break;
      case Object::Pointer: {
        const std::string target = fresh("o");
        declareBanked(type + " " + target + " = " + init + ";");
        const std::string pointer = fresh("pp");
        declareOther(type + " *" + pointer + ";");
        statement = pointer + " = &" + target + "; ";
        object = "(*" + pointer + ")";
        held = target;
        break;
      }
    }
    const std::string expression = pre ? form.substr(0, 2) + object : object + form.substr(1);
    if (asValue) {
      const std::string result = fresh("v");
      declareResult(type + " " + result);
      statement += result + " = " + expression + ";";
      expect(result, width, pre ? after : start);
    } else {
      statement += expression + ";";
    }
    if (at == Object::Rom) {
      if (romWritten) written_.push_back({object, width, after});
    } else if (at == Object::Near || at == Object::Frame0 || at == Object::Frame) {
      held = fresh("h");
      declareResult(type + " " + held);
      statement += " " + held + " = " + object + ";";
    }
    if (at != Object::Rom) expect(held, width, after);
    plain(statement, at == Object::Frame0 || at == Object::Frame);
  }

  std::string source() const {
    std::string s = "#pragma idata access near_vars\n";
    for (const auto& line : near_) s += line;
    s += "#pragma idata bank2 = 0x200\n";
    for (const auto& line : banked_) s += line;
    s += "#pragma idata\n";
    for (const auto& line : other_) s += line;
    for (size_t i = 0; i < results_.size(); ++i) {
      if (i % kResultsPerSection == 0) s += "#pragma udata results" + std::to_string(i / kResultsPerSection) + "\n";
      s += results_[i];
    }
    s += "#pragma udata\n";
    s += "void main(void) {\n  " + frameType_ + " f0, f1, f2, f3;\n" + locals_ + setup_ + body_ + "}\n";
    return s;
  }

  // Builds the program (as fileName) and runs it; checks every result,
  // FSR1 and FSR2 around every frame operand, the registers compared and
  // the table writes.
  void runAndCheck(const std::string& fileName) {
    sim::Harness::Options options;
    options.commandFile = sim::CommandFile::LargeProgram;
    options.compilerOptions = {"-p=DRN137"};  // the device of the big command file
    sim::Harness harness(options);
    ASSERT_TRUE(harness.build({{fileName, source()}})) << harness.error() << "\n" << source();
    sim::RunResult run = harness.run();
    ASSERT_TRUE(run.reachedStop()) << run.report;
    for (const sim::Expected& row : expected_) EXPECT_EQ(harness.check({row}), std::vector<std::string>{});
    for (const auto& [before, after] : stackChecks_) {
      uint64_t was = 0, is = 0;
      ASSERT_TRUE(harness.read(before, 2, was) && harness.read(after, 2, is)) << harness.error();
      EXPECT_EQ(is, was) << "FSR1L or FSR2L moved across the statement of " << after;
    }
    for (const Same& same : sameValues_) {
      uint64_t f = 0, w = 0;
      ASSERT_TRUE(harness.read(same.found, same.width, f) && harness.read(same.wanted, same.width, w))
          << harness.error();
      EXPECT_EQ(f, w) << same.found << " is not " << same.wanted;
    }
    EXPECT_EQ(e2e::checkTableWrites(harness, written_), std::vector<std::string>{});
  }

 private:
  struct Same {
    std::string found, wanted;
    int width;
  };
  // Results lie in sections of at most 40 declarations of at most 4 bytes
  // (and the stack checks' 4 bytes).
  static constexpr size_t kResultsPerSection = 40;
  std::string frameType_;
  std::vector<std::string> near_, banked_, other_, results_;
  std::set<std::string> declared_;
  std::string body_, locals_, setup_;
  std::vector<sim::Expected> expected_, written_;
  std::vector<std::pair<std::string, std::string>> stackChecks_;
  std::vector<Same> sameValues_;
  int fresh_ = 0;
};
