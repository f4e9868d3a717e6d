// Procedural abstraction over a code section.
#include "tests/compiler/back/opt_fixture.h"

#include <functional>
#include <map>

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
  // f and g: the same five clears and a return, a tail sequence of 6.
  void tails(Code& code) {
    for (const char* name : {"f", "g"}) {
      sym_t* f = function(name);
      code.begin(f);
      sequence(code, 5);
      code.inst(idurn_RETURN(0));
      code.end(f);
    }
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
  tails(code);
  // 6 elements twice: savings 1 x 6 - 1 - 4 = 1.
  EXPECT_TRUE(pass(code));
  // Each branch inserts its own label.
  Lines want{"{f", "BRANCH", "}f", "{g", "BRANCH", "}g", "{__pa_0", "label", "label"};
  const Lines seq = cleared(5);
  want.insert(want.end(), seq.begin(), seq.end());
  want.insert(want.end(), {"return 0", "}__pa_0"});
  EXPECT_EQ(render(code.head), want);
}

// Runs of one instruction hold occurrences of a sequence that share an
// element, the last of one being the first of the next. Only one of two
// such occurrences may become a call: replacing both would remove an element
// that the other still needs. Whatever is abstracted, each function with
// its calls replaced by the procedures' bodies is again what it was.
TEST_F(Abstraction, OccurrencesThatShareAnElementAreNotBothReplaced) {
  Code code;
  sym_t* f = function("f");
  code.begin(f);
  Lines was;
  auto add = [&](inst_t* ins, int times) {
    for (int k = 0; k < times; ++k) was.push_back(inst_print(code.inst(ins)->data.inst.ins));
  };
  add(idurn_MOVLW(1), 6);
  add(idurn_CLRF(v[0], 0, 0), 1);
  add(idurn_MOVLW(1), 9);
  add(idurn_RETURN(0), 1);
  code.end(f);
  bool abstracted = false;
  for (int k = 0; k < 4 && pass(code); ++k) abstracted = true;
  ASSERT_TRUE(abstracted);

  // Each procedure's body, without labels and without the return it ends in.
  std::map<std::string, Lines> bodies;
  std::string in;
  Lines f_body;
  for (const std::string& line : render(code.head)) {
    if (line[0] == '{' || line[0] == '}') {
      in = line[0] == '{' ? line.substr(1) : "";
      continue;
    }
    if (line == "label") continue;
    (in == "f" ? f_body : bodies[in]).push_back(line);
  }
  for (auto& [name, body] : bodies) {
    ASSERT_EQ(body.back(), "return 0") << name;
    body.pop_back();
  }
  std::function<void(const Lines&, Lines&)> expand = [&](const Lines& from, Lines& out) {
    for (size_t k = 0; k < from.size(); ++k) {
      ASSERT_NE(from[k], "BRANCH");
      const std::string call = "call ";
      if (from[k].compare(0, call.size(), call) == 0) {
        const std::string name = from[k].substr(call.size(), from[k].find(',') - call.size());
        ASSERT_EQ(bodies.count(name), 1u) << from[k];
        ASSERT_EQ(from[k + 1], "word2 " + name);
        expand(bodies[name], out);
        ++k;
        continue;
      }
      out.push_back(from[k]);
    }
  };
  Lines expanded;
  expand(f_body, expanded);
  EXPECT_EQ(expanded, was);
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

// f and g share x y s1..s6 u w; h and k only s1..s6. The first pass takes
// s1..s6 (4 times, savings 3 x 6 - 1 - 8 = 9) and frees the longer items
// that overlap it; the second finds x y CALL WORD2 u w in f and g (savings
// 1 x 6 - 1 - 4 = 1), a call of the first procedure included; the third
// finds nothing.
TEST_F(Abstraction, ASecondPassAbstractsWhatTheFirstLeft) {
  for (int count : {1, 4}) {
    SCOPED_TRACE(count);
    TearDown();
    SetUp();
    std::vector<sym_t*> s;
    for (int k = 1; k <= 6; ++k) s.push_back(global(("s" + std::to_string(k)).c_str()));
    sym_t* x = global("x");
    sym_t* y = global("y");
    sym_t* u = global("u");
    sym_t* w = global("w");
    Code code;
    for (const char* name : {"f", "g", "h", "k"}) {
      const bool longer = name[0] == 'f' || name[0] == 'g';
      sym_t* f = function(name);
      code.begin(f);
      if (longer) {
        code.inst(idurn_CLRF(x, 0, 0));
        code.inst(idurn_CLRF(y, 0, 0));
      }
      for (sym_t* sk : s) code.inst(idurn_CLRF(sk, 0, 0));
      if (longer) {
        code.inst(idurn_CLRF(u, 0, 0));
        code.inst(idurn_CLRF(w, 0, 0));
      }
      code.inst(idurn_MOVLW(name[0]));
      code.inst(idurn_RETURN(0));
      code.end(f);
    }
    place(code);
    procedural_abstraction_count = count;
    optimize_assembly();
    const Lines six{"clrf s1, 0", "clrf s2, 0", "clrf s3, 0", "clrf s4, 0", "clrf s5, 0", "clrf s6, 0"};
    Lines want;
    for (const char* name : {"f", "g", "h", "k"}) {
      const bool longer = name[0] == 'f' || name[0] == 'g';
      want.push_back(std::string("{") + name);
      if (longer && count == 4) {
        want.push_back("rcall __pa_1");
      } else {
        if (longer) want.insert(want.end(), {"clrf x, 0", "clrf y, 0"});
        want.push_back("rcall __pa_0");
        if (longer) want.insert(want.end(), {"clrf u, 0", "clrf w, 0"});
      }
      want.push_back("retlw " + std::to_string(name[0]));
      want.push_back(std::string("}") + name);
    }
    want.push_back("{__pa_0");
    want.insert(want.end(), six.begin(), six.end());
    want.insert(want.end(), {"return 0", "}__pa_0"});
    if (count == 4)
      want.insert(want.end(),
                  {"{__pa_1", "clrf x, 0", "clrf y, 0", "rcall __pa_0", "clrf u, 0", "clrf w, 0", "return 0", "}__pa_1"});
    EXPECT_EQ(render(placed()), want);
  }
}

TEST_F(Abstraction, TheDumpShowsBlocksItemsAndTheResult) {
  options({"-topa"});
  Code code;
  tails(code);
  const std::string rule(56, '=');
  auto at = [](const std::string& text) { return "(   1): " + text + "\n"; };
  auto inst = [&](std::string text) {
    text.resize(25, ' ');
    return at(text);
  };
  auto block = [&](int number, const std::string& elements) {
    return "BLOCK " + std::to_string(number) + "\n" + rule + "\n" + elements + rule + "\n\n";
  };
  std::string body;
  std::string keyed;
  for (int k = 0; k < 5; ++k) {
    body += inst("clrf v" + std::to_string(k) + ", 0");
    keyed += "    " + std::to_string(k + 2) + ": " + inst("clrf v" + std::to_string(k) + ", 0");
  }
  body += inst("return 0");
  keyed += "    7: " + inst("return 0");
  const std::string f_g = at("OC_BFUNCT: f") + body + at("OC_EFUNCT: f") + at("OC_BFUNCT: g") + body + at("OC_EFUNCT: g");
  // Leaders: the list's head #0, again {f (#1 unused), its first clear #2,
  // the end after the return #3, }f again (#4 unused); then 5, 6, 7 for g.
  const std::string want =
      "\n\nBEFORE PROCEDURAL ABSTRACTION\n\n" + f_g + "\n\n" + block(0, at("OC_BFUNCT: f")) + block(2, body) +
      block(3, at("OC_EFUNCT: f")) + block(5, at("OC_BFUNCT: g")) + block(6, body) + block(7, at("OC_EFUNCT: g")) +
      "6 Matching instructions (Blocks #2 #6)\n********** MATCH 0\n" + keyed + "********** MATCH 1\n" + keyed + "\n" +
      block(9, at("OC_BFUNCT: __pa_0")) + block(10, body) + block(11, at("OC_EFUNCT: __pa_0")) +
      "\n\nAFTER PROCEDURAL ABSTRACTION\n\n" + at("OC_BFUNCT: f") + at("OC_BRANCH block #10") + at("OC_EFUNCT: f") +
      at("OC_BFUNCT: g") + at("OC_BRANCH block #10") + at("OC_EFUNCT: g") + at("OC_BFUNCT: __pa_0") + body +
      at("OC_EFUNCT: __pa_0") + "\n\n";
  EXPECT_EQ(printed([&] { EXPECT_TRUE(pass(code)); }), want);
}

// A procedure has no body block of its own: its end closes every scope its
// begin opened, so what follows is declared and found at file scope again.
TEST_F(Abstraction, AProcedureLeavesTheScopesAsItFoundThem) {
  tag_t* outer = sym_declare_tag("s", STRUCT_TAG);
  Code code;
  with_sequence(code, "f", 6, 1);
  with_sequence(code, "g", 6, 2);
  ASSERT_TRUE(pass(code));
  EXPECT_EQ(sym_get_nesting_level(), 0);
  EXPECT_EQ(sym_lookup_tag("s", LOOKUP_INNERMOST), outer);
  sym_t* later = sym_create_symbol("later", nullptr, LINKAGE_INTERNAL, SCLASS_STATIC);
  sym_declare_symbol(later, 0, 0, "");
  EXPECT_EQ(later->level, 0);
  EXPECT_EQ(sym_lookup_sym("later", LOOKUP_INNERMOST), later);
}

}  // namespace
