// Procedural abstraction over a code section.
#include "tests/compiler/back/opt_fixture.h"

#include "compiler/back/optdurn.h"

namespace {

class Abstraction : public Opt {
 protected:
  std::vector<sym_t*> v;  // v[k]: a variable to set in the k-th instruction
  void SetUp() override {
    Opt::SetUp();
    v.clear();
    for (int k = 0; k < 8; ++k) v.push_back(global(("v" + std::to_string(k)).c_str()));
  }
  // The sequence "clrf v0, 0 ... clrf v<n-1>, 0".
  void sequence(Code& code, int n) {
    for (int k = 0; k < n; ++k) code.inst(idurn_CLRF(v[k], 0, 0));
  }
  static Lines cleared(int n) {
    Lines out;
    for (int k = 0; k < n; ++k) out.push_back("clrf v" + std::to_string(k) + ", 0");
    return out;
  }
  // A function: the sequence, a MOVLW of its own, a return.
  sym_t* with_sequence(Code& code, const char* name, int n, int own) {
    sym_t* f = function(name);
    code.begin(f);
    sequence(code, n);
    code.inst(idurn_MOVLW(own));
    code.inst(idurn_RETURN(0));
    code.end(f);
    return f;
  }
  bool pass(const Code& code) {
    section_t* scn = sym_get_default_code_section();
    return perform_procedural_abstraction(scn->entry, code.head);
  }
};

struct SavingsCase {
  int length;
  int count;
  bool abstracted;  // savings (count - 1) x length - 1 - 2 x count above 0
};

TEST_F(Abstraction, OnlySequencesThatSaveWordsAreAbstracted) {
  const SavingsCase cases[] = {{3, 2, false}, {4, 3, true}, {6, 2, true}, {5, 2, false}};
  for (const SavingsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " x " << c.count);
    TearDown();
    SetUp();
    Code code;
    for (int k = 0; k < c.count; ++k) with_sequence(code, ("f" + std::to_string(k)).c_str(), c.length, 10 + k);
    EXPECT_EQ(pass(code), c.abstracted);
    Lines want;
    for (int k = 0; k < c.count; ++k) {
      const std::string name = "f" + std::to_string(k);
      want.push_back("{" + name);
      if (c.abstracted) {
        want.insert(want.end(), {"call __pa_0, 0", "word2 __pa_0"});
      } else {
        const Lines seq = cleared(c.length);
        want.insert(want.end(), seq.begin(), seq.end());
      }
      want.insert(want.end(), {"movlw " + std::to_string(10 + k), "return 0", "}" + name});
    }
    if (c.abstracted) {
      want.push_back("{__pa_0");
      const Lines seq = cleared(c.length);
      want.insert(want.end(), seq.begin(), seq.end());
      want.insert(want.end(), {"return 0", "}__pa_0"});
    }
    EXPECT_EQ(render(code.head), want);
  }
}

TEST_F(Abstraction, TailSequencesBecomeBranchesIntoTheProcedure) {
  Code code;
  for (const char* name : {"f", "g"}) {
    sym_t* f = function(name);
    code.begin(f);
    sequence(code, 5);
    code.inst(idurn_RETURN(0));
    code.end(f);
  }
  // 6 elements twice: savings 1 x 6 - 1 - 4 = 1.
  EXPECT_TRUE(pass(code));
  // Each branch inserts its own label.
  Lines want{"{f", "BRANCH", "}f", "{g", "BRANCH", "}g", "{__pa_0", "label", "label"};
  const Lines seq = cleared(5);
  want.insert(want.end(), seq.begin(), seq.end());
  want.insert(want.end(), {"return 0", "}__pa_0"});
  EXPECT_EQ(render(code.head), want);
}

TEST_F(Abstraction, ASequenceNeverEndsOnTheFirstWordOfAMove) {
  Code code;
  for (int k = 0; k < 2; ++k) {
    sym_t* f = function(k ? "g" : "f");
    code.begin(f);
    sequence(code, 6);
    code.movff(v[7], 0, v[k], 0);  // first words agree, second words differ
    code.inst(idurn_RETURN(0));
    code.end(f);
  }
  EXPECT_TRUE(pass(code));
  const Lines got = render(code.head);
  EXPECT_EQ(Lines(got.begin(), got.begin() + 7),
            (Lines{"{f", "call __pa_0, 0", "word2 __pa_0", "movff v7", "word2 v0", "return 0", "}f"}));
}

TEST_F(Abstraction, AssemblyFunctionsAreNotLookedInto) {
  Code code;
  with_sequence(code, "f", 6, 1);
  sym_t* a = with_sequence(code, "a", 6, 2);
  a->has_asm = 1;
  EXPECT_FALSE(pass(code));
}

TEST_F(Abstraction, ProceduresAreNumberedAcrossPassesAndCalledNear) {
  // Three functions share 6 instructions; two of them share 4 more before.
  Code code;
  for (const char* name : {"f", "g", "h"}) {
    sym_t* f = function(name);
    code.begin(f);
    sequence(code, 6);
    code.inst(idurn_MOVLW(name[0]));
    code.inst(idurn_RETURN(0));
    code.end(f);
  }
  place(code);
  procedural_abstraction_count = 1;
  optimize_assembly();
  const Lines got = render(placed());
  // One pass: __pa_0 only; its calls in the same section are near.
  EXPECT_EQ(std::count(got.begin(), got.end(), "rcall __pa_0"), 3);
  EXPECT_EQ(std::find(got.begin(), got.end(), "{__pa_1"), got.end());
}

// 0 turns abstraction off; a negative count, read unsigned, repeats the
// passes until one abstracts nothing.
TEST_F(Abstraction, ThePassCountBoundsTheRepetitions) {
  for (int count : {0, -1}) {
    SCOPED_TRACE(count);
    TearDown();
    SetUp();
    Code code;
    with_sequence(code, "f", 6, 1);
    with_sequence(code, "g", 6, 2);
    place(code);
    procedural_abstraction_count = count;
    optimize_assembly();
    const Lines got = render(placed());
    EXPECT_EQ(std::find(got.begin(), got.end(), "{__pa_0") != got.end(), count != 0);
    EXPECT_EQ(std::find(got.begin(), got.end(), "{__pa_1"), got.end());
  }
}

}  // namespace
