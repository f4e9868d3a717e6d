// Procedural abstraction against the first, quadratic form of the pass: on
// sections built from a few repeated phrases, branches, two-word
// instructions and assembly functions, both make the same procedures from the
// same items in the same order, with the same keys and block numbers, so
// their dumps and the lists they leave are alike line for line.
#include <random>

#include "tests/compiler/back/opt_fixture.h"
#include "tests/compiler/back/pa_reference.h"

namespace {

constexpr int kPasses = 4;  // the default repeat count

class AbstractionOracle : public Opt {
 protected:
  std::vector<sym_t*> v;
  sym_t* callee = nullptr;
  bool stray = false;   // some clears are followed by a second word of their own
  bool clones = false;  // half the functions repeat an earlier one's body

  void fresh() {
    options({"-topa"});
    v.clear();
    for (int k = 0; k < 4; ++k) v.push_back(global(("v" + std::to_string(k)).c_str()));
    callee = function("ext");
  }

  // One instruction of the small alphabet the phrases are made of.
  void instruction(Code& code, std::mt19937& rng) {
    const int k = static_cast<int>(rng() % 4);
    switch (rng() % 6) {
      case 0:
        code.inst(idurn_CLRF(v[k], 0, 0));
        if (stray && rng() % 3 == 0) code.inst(idurn_MOVFF2(v[k], 0, v[k], 0));
        break;
      case 1: code.inst(idurn_MOVLW(static_cast<int32_t>(rng() % 3))); break;
      case 2: code.inst(idurn_MOVWF(v[k], 0, 0)); break;
      case 3: code.inst(idurn_SETF(v[k], 0, 0)); break;
      case 4: code.movff(v[k], 0, v[(k + 1) % 4], 0); break;
      default: code.call(callee); break;
    }
  }

  // A section of `functions` functions: bodies of phrases (fixed runs of
  // the alphabet, so that long sequences repeat), periodic runs and single
  // instructions,
  // with forward conditional branches, loops back to the body's start, an
  // occasional tail that leaves by a branch, and assembly functions. Cloned
  // bodies make whole blocks repeat, up to their ends.
  Code section(uint32_t seed, int functions) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> phrases;
    for (int k = 0; k < 6; ++k) phrases.push_back(rng());
    Code code;
    std::vector<uint32_t> bodies;  // with clones: each function's body seed
    for (int f = 0; f < functions; ++f) {
      sym_t* fn = function(("f" + std::to_string(f)).c_str());
      if (rng() % 12 == 0) fn->has_asm = 1;
      std::mt19937 own;
      if (clones) {
        bodies.push_back(f > 0 && rng() % 2 == 0 ? bodies[rng() % static_cast<uint32_t>(f)] : rng());
        own.seed(bodies.back());
      }
      std::mt19937& body = clones ? own : rng;
      code.begin(fn);
      ocode_t* top = code.label();
      std::vector<ocode_t*> pending;
      const int steps = 4 + static_cast<int>(body() % 14);
      for (int s = 0; s < steps; ++s) {
        const uint32_t pick = body() % 20;
        if (pick < 9) {
          std::mt19937 phrase(phrases[body() % phrases.size()]);
          const int length = 3 + static_cast<int>(phrase() % 6);
          for (int n = 0; n < length; ++n) instruction(code, phrase);
        } else if (pick < 13) {
          instruction(code, body);
        } else if (pick < 15) {
          // A periodic run, whose occurrences overlap one another.
          const uint32_t unit = body();
          const int period = 1 + static_cast<int>(body() % 2);
          const int length = 5 + static_cast<int>(body() % 8);
          for (int n = 0; n < length; ++n) {
            std::mt19937 same(unit + static_cast<uint32_t>(n % period));
            instruction(code, same);
          }
        } else if (pick < 17) {
          pending.push_back(ocodeLabel(nullptr, 1, "t.c"));
          code.branch(body() % 2 ? OC_BZ : OC_BNC, pending.back());
        } else if (pick < 18 && !pending.empty()) {
          code.add(pending.back());
          pending.pop_back();
        } else if (pick < 19) {
          code.branch(OC_BNZ, top);
        } else {
          code.branch(OC_BRANCH, top);
        }
      }
      for (ocode_t* label : pending) code.add(label);
      if (body() % 4 == 0) {
        code.branch(OC_BRANCH, top);
      } else {
        code.inst(idurn_RETURN(0));
      }
      code.end(fn);
    }
    return code;
  }

  // The passes one by one, until one abstracts nothing, and what they
  // printed and left.
  template <typename Pass>
  std::pair<std::string, Lines> run(const Code& code, Pass pass) {
    return run_all(code, [&](sym_t* entry, ocode_t* head) {
      for (int k = 0; k < kPasses; ++k)
        if (!pass(entry, head)) break;
    });
  }
  template <typename Passes>
  std::pair<std::string, Lines> run_all(const Code& code, Passes passes) {
    section_t* scn = sym_get_default_code_section();
    const std::string dump = printed([&] { passes(scn->entry, code.head); });
    return {dump, render(code.head)};
  }
  template <typename Case>
  void prepare(const Case& c) {
    TearDown();
    SetUp();
    fresh();
    stray = c.stray;
    clones = c.clones;
  }
};

TEST_F(AbstractionOracle, MakesTheSameProceduresAsTheQuadraticForm) {
  // With stray second words, whether a sequence may end after an element no
  // longer follows from its key, and the pass tries every pair.
  const struct {
    uint32_t seed;
    int functions;
    bool stray;
    bool clones;
  } cases[] = {{1, 6, false, false},  {2, 12, false, false}, {3, 24, false, false}, {4, 40, false, false},
               {5, 40, false, false}, {6, 64, false, false}, {7, 24, true, false},  {8, 48, true, false},
               {9, 40, false, true},  {10, 64, false, true}, {11, 32, true, true}};
  bool abstracted_again = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.functions << " functions");
    prepare(c);
    const auto want = run(section(c.seed, c.functions), pa_reference::perform);
    prepare(c);
    const auto got = run(section(c.seed, c.functions), perform_procedural_abstraction);
    // The passes in one go, as the optimizer runs them: each after the
    // first takes what the one before it left alone from its notes.
    prepare(c);
    const auto together = run_all(section(c.seed, c.functions), [](sym_t* entry, ocode_t* head) {
      perform_procedural_abstraction_passes(entry, head, kPasses);
    });
    EXPECT_NE(want.first.find("__pa_1"), std::string::npos);  // the case abstracts something
    // and some cases abstract again in a later pass, over the calls the
    // first pass left and the elements it left alone
    const size_t second = want.first.find("BEFORE", want.first.find("AFTER PROCEDURAL ABSTRACTION"));
    if (second != std::string::npos && want.first.find("Matching instructions", second) != std::string::npos)
      abstracted_again = true;
    EXPECT_EQ(got.second, want.second);
    EXPECT_EQ(got.first, want.first);
    EXPECT_EQ(together.second, want.second);
    EXPECT_EQ(together.first, want.first);
  }
  EXPECT_TRUE(abstracted_again);
}

}  // namespace
