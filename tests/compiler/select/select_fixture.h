#pragma once
// One compilation for the default processor with the code generator's
// symbols, and trees built by hand, freed with the state records the
// matcher hung on them at the end.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <string>
#include <vector>

#include "compiler/select/selector.h"
#include "gendurn.h"
#include "tests/compiler/back/gen_fixture.h"

class Select : public Gen {
 protected:
  void SetUp() override {
    Gen::SetUp();
    gen_init();
  }
  void TearDown() override {
    for (pcodell_t* tree : trees_) pcodellFreeTree(tree);
    s_attrib_stack_tos = s_attrib_stack;
    Gen::TearDown();
  }

  // A node at the given source line; roots handed to tree() are freed.
  static pcodell_t* node(int32_t opcode, pcodell_t* left = nullptr, pcodell_t* right = nullptr, int32_t line = 1) {
    return pcodell_create(opcode, left, right, line, "t.c");
  }
  pcodell_t* tree(pcodell_t* root) {
    trees_.push_back(root);
    return root;
  }
  pcodell_t* labelStatement(int32_t line) {
    pcodell_t* p = tree(node(I_LABEL, nullptr, nullptr, line));
    p->data.label.sym = sym_temp_label(line, "t.c");
    return p;
  }

  // A node that derives nt at cost and whatever nt's closure adds (none when
  // closure is null), with a state record as the matcher makes one; it is
  // never labelled, so a test hangs it under a node labelled over a stand-in
  // and then runs that node's labeller.
  static pcodell_t* valueLeaf(int nt, int cost, void (*closure)(pcodell_t*, int) = nullptr) {
    pcodell_t* leaf = node(I_RET);
    leaf->state = static_cast<brg_state_t*>(calloc(1, sizeof(brg_state_t)));
    for (int k = 1; k <= brg_nt_count; ++k) leaf->state->cost[k] = 32767;
    leaf->state->cost[nt] = static_cast<int16_t>(cost);
    if (closure) closure(leaf, cost);
    return leaf;
  }

  // General constants as the constant rules leave them in GCNST.
  static gcnst_t intConstant(int32_t value) { return gcnst_t{GCNST_INT, {value}, 0}; }
  static gcnst_t floatConstant(float f) {
    gcnst_t c{GCNST_FLOAT, {0}, 0};
    std::memcpy(&c.value, &f, sizeof f);
    return c;
  }
  static gcnst_t addressConstant(sym_t* s, int32_t offset) {
    gcnst_t c{GCNST_ADDRESS, {0}, offset};
    c.sym = s;
    return c;
  }

  // Labels and reduces one statement; its code as the root record holds it.
  static ocode_t* select(pcodell_t* statement) {
    _label(statement);
    sReduce(statement, stmt_NT);
    return s_attrib_stack[0].ilist;
  }

  // What the step printed on standard output, up to a fatal diagnostic.
  template <typename Step>
  static std::string output(Step step) {
    return printed([&] {
      try {
        step();
      } catch (const compilation_abort&) {
      }
    });
  }

 private:
  std::vector<pcodell_t*> trees_;
};

// A death test sees standard error only; the selector's faults go to
// standard output, so the child sends that there.
#define EXPECT_STDOUT_EXIT(statement, status, text) \
  EXPECT_EXIT({ dup2(2, 1); statement; }, ::testing::ExitedWithCode(status), text)
