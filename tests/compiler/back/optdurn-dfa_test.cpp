// Data-flow sets, the definitions and uses of each instruction, reaching
// definitions and use-definition chains.
#include "tests/compiler/back/dfa_fixture.h"

#include "compiler/back/optdurn-store.h"

#include <cstdlib>

namespace {

std::vector<uint32_t> words(const bitset_t* s) { return std::vector<uint32_t>(s->bits, s->bits + s->nwords); }

bitset_t* set_of(std::initializer_list<uint32_t> members) {
  bitset_t* s = alloc_bitset();
  for (uint32_t m : members) s_set_bit(s, m);
  return s;
}

TEST(BitSet, GrowsByWholeWordsAndCombinesAsSets) {
  bitset_t* s = alloc_bitset();
  EXPECT_EQ(s->nwords, 0u);
  s_set_bit(s, 40);
  EXPECT_EQ(words(s), (std::vector<uint32_t>{0, 1u << 8}));
  free_bitset(s);

  bitset_t* all = alloc_bitset();
  s_complement_bitset(all, 32);
  EXPECT_EQ(words(all), (std::vector<uint32_t>{0xFFFFFFFFu, 0}));
  s_complement_bitset(all, 0);
  EXPECT_EQ(all->nwords, 0u);
  free_bitset(all);
  bitset_t* some = set_of({3});
  s_complement_bitset(some, 5);
  EXPECT_EQ(words(some), (std::vector<uint32_t>{0x17}));  // {0, 1, 2, 4}
  free_bitset(some);

  bitset_t* a = set_of({1, 40});
  bitset_t* b = set_of({1});
  s_intersect_bitsets(a, b);
  EXPECT_EQ(words(a), (std::vector<uint32_t>{2, 0}));
  bitset_t* empty = alloc_bitset();
  s_intersect_bitsets(a, empty);
  EXPECT_EQ(a->nwords, 0u);
  s_set_bit(a, 1);
  s_intersect_bitsets(a, nullptr);
  EXPECT_EQ(a->nwords, 0u);
  // A shorter set grows to the other's length.
  bitset_t* longer = set_of({1, 40});
  s_set_bit(a, 1);
  s_intersect_bitsets(a, longer);
  EXPECT_EQ(words(a), (std::vector<uint32_t>{2, 0}));

  bitset_t* c = set_of({1, 40});
  s_intersect_not_bitsets(c, b);
  EXPECT_EQ(words(c), (std::vector<uint32_t>{0, 1u << 8}));
  s_union_bitsets(b, c);
  EXPECT_EQ(words(b), (std::vector<uint32_t>{2, 1u << 8}));
  for (bitset_t* x : {a, b, c, empty, longer}) free_bitset(x);
}

TEST(BitSet, PrintsEachWordLowestBitFirstThenZeroWordsUpToN) {
  bitset_t* s = set_of({0, 33});
  testing::internal::CaptureStdout();
  s_print_bitset(s, 3);
  const std::string zeros(32, '0');
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "1" + zeros.substr(1) + " " + "01" + zeros.substr(2) + " " + zeros + " \n");
  free_bitset(s);
}

using Sets = Dfa;

TEST_F(Sets, KeysOrderBySymbolThenOffsetAndTheMapGrowsBy128) {
  sym_t* x = global("x");
  sym_t* y = global("y");
  EXPECT_LT(symrefkeycmp({x, 1}, {x, 2}), 0);
  EXPECT_GT(symrefkeycmp({x, 2}, {x, 1}), 0);
  EXPECT_EQ(symrefkeycmp({x, 2}, {x, 2}), 0);
  EXPECT_NE(symrefkeycmp({x, 0}, {y, 0}), 0);
  EXPECT_EQ(symrefkeycmp({x, 0}, {y, 0}), -symrefkeycmp({y, 0}, {x, 0}));

  // Equal keys go right; a lookup finds the first.
  bitset_t* first = set_of({1});
  bitset_t* second = set_of({2});
  symref_node_t* tree = symref_btree_add(nullptr, {x, 0}, first);
  tree = symref_btree_add(tree, {y, 3}, alloc_bitset());
  tree = symref_btree_add(tree, {x, 0}, second);
  EXPECT_EQ(symref_btree_find(tree, {x, 0}), first);
  EXPECT_EQ(symref_btree_find(tree, {x, 1}), nullptr);
  symref_btree_free(tree);

  bitset_map_t* map = opt_bitmap_uses(nullptr);
  for (uint32_t i = 0; i < 129; ++i) {
    auto* r = static_cast<ref_t*>(std::calloc(1, sizeof(ref_t)));
    EXPECT_EQ(s_add_to_map(map, r), i);
    EXPECT_EQ(map->capacity, i < 128 ? 128u : 256u);
  }
  EXPECT_EQ(map->count, 129u);
  free_bitset_map(map);
}

// The analysis numbers the bytes it meets in that order; a cleared index
// has forgotten them all and numbers from 0 again.
TEST_F(Sets, BytesAreNumberedInTheOrderMetUntilTheIndexIsCleared) {
  sym_t* x = global("x");
  sym_t* y = global("y");
  opt_byte_index_t index;
  EXPECT_EQ(index.find(x, 0), opt_byte_index_t::kNone);
  for (int32_t off = 0; off < 100; ++off) EXPECT_EQ(index.number(x, off), static_cast<uint32_t>(off));
  EXPECT_EQ(index.number(y, 0), 100u);
  EXPECT_EQ(index.number(x, 42), 42u);
  EXPECT_EQ(index.find(x, 99), 99u);
  EXPECT_EQ(index.find(y, 1), opt_byte_index_t::kNone);
  EXPECT_EQ(index.count(), 101u);
  index.clear();
  EXPECT_EQ(index.find(x, 0), opt_byte_index_t::kNone);
  EXPECT_EQ(index.number(y, 0), 0u);
  EXPECT_EQ(index.number(x, 0), 1u);
  EXPECT_EQ(index.count(), 2u);
}

using Refs = Dfa;

struct RefCase {
  const char* what;
  Lines defs;
  Lines uses;
};

// One instruction (and its second word) between a function's ends.
TEST_F(Refs, EachInstructionDefinesAndUsesWhatItsTablesSay) {
  sym_t* x = global("x");
  struct Built {
    RefCase want;
    std::vector<inst_t*> words;
  };
  const std::vector<Built> cases = {
      {{"movf x,W", {"WREG+0", "Z", "N"}, {"x+0"}}, {idurn_opWF(MOVF, x, 0, 0, 0)}},
      {{"movf x,F", {"Z", "N"}, {"x+0"}}, {idurn_opWF(MOVF, x, 0, 1, 0)}},
      {{"addwf POSTINC0,W",
        {"WREG+0", "FSR0L+0", "FSR0L+1", "Z", "C", "DC", "OV", "N"},
        {"WREG+0", "FSR0L+0", "FSR0L+1", "ptr"}},
       {idurn_opWF(ADDWF, POSTINC0sym, 0, 0, 0)}},
      {{"addwf INDF0,F", {"ptr", "Z", "C", "DC", "OV", "N"}, {"WREG+0", "FSR0L+0", "FSR0L+1", "ptr"}},
       {idurn_opWF(ADDWF, INDF0sym, 0, 1, 0)}},
      {{"movwf PLUSW2",
        {"ptr"},
        {"WREG+0", "FSR1L+0", "FSR1L+1", "FSR2L+0", "FSR2L+1", "WREG+0"}},
       {idurn_MOVWF(PLUSW2sym, 0, 0)}},
      {{"movf PLUSW1,W",
        {"WREG+0", "Z", "N"},
        {"FSR1L+0", "FSR1L+1", "FSR1L+0", "FSR1L+1", "ptr", "WREG+0"}},
       {idurn_opWF(MOVF, PLUSW1sym, 0, 0, 0)}},
      {{"bsf STATUS,2", {"Z"}, {"Z", "C", "DC", "OV", "N"}}, {idurn_BSF(STATUSsym, 0, 2, 0)}},
      {{"bsf x,2", {"x+0"}, {"x+0"}}, {idurn_BSF(x, 0, 2, 0)}},
      {{"movff POSTINC1,x", {"x+0", "FSR1L+0", "FSR1L+1"}, {"FSR1L+0", "FSR1L+1", "ptr"}},
       {idurn_MOVFF(POSTINC1sym, 0, x, 0), idurn_MOVFF2(POSTINC1sym, 0, x, 0)}},
      {{"swapf x,W,BANKED", {"WREG+0"}, {"BSR+0", "x+0"}}, {idurn_opWF(SWAPF, x, 0, 0, 1)}},
      {{"swapf x,F,ACCESS", {"x+0"}, {"x+0"}}, {idurn_opWF(SWAPF, x, 0, 1, 0)}},
      {{"rlcf x,F", {"C", "x+0", "Z", "N"}, {"C", "x+0"}}, {idurn_opWF(RLCF, x, 0, 1, 0)}},
      {{"lfsr 2,x", {"FSR2L+0", "FSR2L+1"}, {}}, {idurn_LFSR(x, 0, 2), idurn_LFSR2(x, 0)}},
      {{"mulwf x", {"PRODL+0", "PRODL+1"}, {"WREG+0", "x+0"}}, {idurn_MULWF(x, 0, 0)}},
      {{"tblwt*+", {"TBLPTRL+0", "TBLPTRL+1", "TBLPTRL+2"}, {"TABLAT+0", "TBLPTRL+0", "TBLPTRL+1", "TBLPTRL+2"}},
       {idurn_TBLWTPOSTINC()}},
      {{"call f", {"call"}, {"call"}}, {idurn_CALL(x, 0, 0), idurn_CALL2(x, 0)}},
      // The logical operations leave C, DC and OV as they were.
      {{"xorlw 1", {"WREG+0", "Z", "N"}, {"WREG+0"}}, {idurn_XORLW(1)}},
      {{"andlw 1", {"WREG+0", "Z", "N"}, {"WREG+0"}}, {idurn_ANDLW(1)}},
      {{"xorwf x,F", {"x+0", "Z", "N"}, {"WREG+0", "x+0"}}, {idurn_opWF(XORWF, x, 0, 1, 0)}},
      // A rotate without carry reads only its byte.
      {{"rlncf x,F", {"x+0", "Z", "N"}, {"x+0"}}, {idurn_opWF(RLNCF, x, 0, 1, 0)}},
  };
  for (const Built& c : cases) {
    sym_t* f = function("f");
    Code code;
    code.begin(f);
    ocode_t* first = nullptr;
    for (inst_t* w : c.words) {
      ocode_t* oc = code.inst(w);
      if (!first) first = oc;
    }
    code.inst(idurn_RETURN(0));
    code.end(f);
    analyse(code);
    EXPECT_EQ(of(defs_, first), c.want.defs) << c.want.what;
    EXPECT_EQ(of(uses_, first), c.want.uses) << c.want.what;
    if (c.words.size() == 2) {
      EXPECT_EQ(of(defs_, first->next), Lines{}) << c.want.what;
      EXPECT_EQ(of(uses_, first->next), Lines{}) << c.want.what;
    }
    release();
  }
}

// The texts of what one element reports, asked for outside any analysis.
struct TextSink final : opt_ref_sink_t {
  Lines out;
  void byte(sym_t* sym, int32_t offset) override {
    out.push_back(std::string(sym->name) + "+" + std::to_string(offset));
  }
  void flag(int32_t cc) override { out.push_back(std::vector<std::string>{"C", "DC", "Z", "OV", "N"}[cc]); }
  void pointer(int32_t fsr) override { out.push_back("ptr" + std::to_string(fsr)); }
  void call() override { out.push_back("call"); }
};

// The compares, which never stand in a block (a skip ends no block the
// passes see), still tell what they read: the byte against W.
TEST_F(Refs, ACompareReadsWAndTheByte) {
  sym_t* x = global("x", FAR_RANGE);
  ocode_t* oc = ocodeInst(idurn_CPFSEQ(x, 0, 1), 1, "t.c");
  TextSink uses;
  opt_element_uses(oc, uses);
  EXPECT_EQ(uses.out, (Lines{"BSR+0", "WREG+0", "x+0"}));
  TextSink defs;
  opt_element_defs(oc, defs);
  EXPECT_EQ(defs.out, Lines{});
}

TEST_F(Refs, BitTestsOfStatusUseOneFlagAndPseudoBranchesTheirFlag) {
  sym_t* x = global("x", FAR_RANGE);
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* bz = code.branch(OC_BZ, nullptr);
  bz->data.branch.label = code.label();
  ocode_t* test = code.add(ocodeBTFBSLiteral(x, 0, 1, 3, 0, 1, "t.c"));
  test->data.branch.type = LABEL_BRANCH;
  test->data.branch.label = code.label();
  ocode_t* flag = code.add(ocodeBTFBCLiteral(STATUSsym, 0, 0, CC_OV, 0, 1, "t.c"));
  flag->data.branch.type = LABEL_BRANCH;
  flag->data.branch.label = code.label();
  code.inst(idurn_RETURN(0));
  code.end(f);
  analyse(code);
  EXPECT_EQ(of(uses_, bz), Lines{"Z"});
  EXPECT_EQ(of(uses_, test), (Lines{"x+0", "BSR+0"}));
  EXPECT_EQ(of(uses_, flag), Lines{"OV"});
  EXPECT_EQ(defs_->count, 0u);
}

TEST_F(Refs, AFunctionWithoutInstructionsHasEmptyMaps) {
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.end(f);
  analyse(code);
  EXPECT_EQ(defs_->count, 0u);
  EXPECT_EQ(uses_->count, 0u);
}

using Reaching = Dfa;

// {f | movlw 5 (0: W); movwf x (1: x) | L: incf x,F (2: x, 3-7: flags); bnz L
//  | return | }f}
TEST_F(Reaching, ADefinitionInALoopReachesItsHeaderThroughTheBackEdge) {
  sym_t* x = global("x");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  movlw(code, 5);
  movwf(code, x);
  ocode_t* loop = code.label();
  ocode_t* incf = code.inst(idurn_opWF(INCF, x, 0, 1, 0));
  code.branch(OC_BNZ, loop);
  code.inst(idurn_RETURN(0));
  code.end(f);
  block_t* first = analyse(code);
  EXPECT_EQ(members(first->reach_in), std::vector<uint32_t>{});
  block_t* header = nth(first, 2);
  EXPECT_EQ(members(header->reach_gen), (std::vector<uint32_t>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(members(header->reach_in), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(members(header->reach_out), (std::vector<uint32_t>{0, 2, 3, 4, 5, 6, 7}));
  // The chain of the increment's read of x: the loop's own store, then the
  // one before the loop.
  EXPECT_EQ(chain(use_of(incf, "x+0")), (std::vector<uint32_t>{2, 1}));
  EXPECT_EQ(members(last(first)->reach_in), (std::vector<uint32_t>{0, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Reaching, OnlyTheLaterOfTwoStoresInABlockIsGeneratedAndBothAreKilled) {
  sym_t* y = global("y");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  movlw(code, 1);  // 0
  movlw(code, 2);  // 1
  ocode_t* read = movf(code, y, 0);  // 2: W, 3: Z, 4: N; y is never defined
  code.inst(idurn_RETURN(0));
  code.end(f);
  block_t* body = nth(analyse(code), 1);
  EXPECT_EQ(members(body->reach_gen), (std::vector<uint32_t>{2, 3, 4}));
  EXPECT_EQ(members(body->reach_kill), (std::vector<uint32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(members(read->reaching), (std::vector<uint32_t>{1}));
  EXPECT_EQ(chain(use_of(read, "y+0")), std::vector<uint32_t>{});
}

// A read through FSR0 depends on stores to data memory, never on stores to
// the registers and temporaries that no pointer reaches; a call depends on
// everything that reaches it.
TEST_F(Reaching, PointerReadsSkipRegistersAndTemporariesAndCallsReadEverything) {
  tmp_enter_main();
  sym_t* tmp = tmp_get_sym();
  sym_t* x = global("x");
  sym_t* g = function("g");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  movlw(code, 1);                   // 0: W
  movwf(code, x);                   // 1: x
  movwf(code, tmp, 3);              // 2: __tmp_0+3
  for (sym_t* reg : {PRODLsym, BSRsym, FSR2Lsym, TBLPTRLsym, PCLATHsym, PCLATUsym, PCLsym})
    movwf(code, reg);               // 3 .. 9
  code.inst(idurn_LFSR(x, 0, 0));   // 10, 11: FSR0
  code.inst(idurn_LFSR2(x, 0));
  ocode_t* read = movf(code, INDF0sym, 0);  // 12: W, 13: Z, 14: N
  ocode_t* call = code.inst(idurn_CALL(g, 0, 0));
  code.inst(idurn_CALL2(g, 0));
  code.inst(idurn_RETURN(0));
  code.end(f);
  analyse(code);
  EXPECT_EQ(chain(use_of(read, "ptr")), std::vector<uint32_t>{1});
  EXPECT_EQ(chain(use_of(read, "FSR0L+1")), std::vector<uint32_t>{11});
  EXPECT_EQ(chain(use_of(call, "call")),
            (std::vector<uint32_t>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  tmp_exit_main();
}

// {f | addwf t,W (0: W, 1-5: Z C DC OV N); movlw 5 (6); xorlw 1 (7: W,
// 8: Z, 9: N); addwfc y,F | return | }f}: the carry the ADDWFC adds comes
// from the ADDWF across the XORLW, whose flags are Z and N alone.
TEST_F(Reaching, ACarryReachesAcrossALogicalOperation) {
  sym_t* t = global("t");
  sym_t* y = global("y");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  code.inst(idurn_opWF(ADDWF, t, 0, 0, 0));
  movlw(code, 5);
  code.inst(idurn_XORLW(1));
  ocode_t* add = code.inst(idurn_opWF(ADDWFC, y, 0, 1, 0));
  code.inst(idurn_RETURN(0));
  code.end(f);
  analyse(code);
  EXPECT_EQ(chain(use_of(add, "C")), std::vector<uint32_t>{2});
  EXPECT_EQ(chain(use_of(add, "WREG+0")), std::vector<uint32_t>{7});
}

TEST_F(Reaching, WithoutDefinitionsEveryChainIsEmpty) {
  sym_t* g = function("g");
  sym_t* f = function("f");
  Code code;
  code.begin(f);
  ocode_t* call = code.inst(idurn_CALL(g, 0, 0));
  code.inst(idurn_CALL2(g, 0));
  code.end(f);
  analyse(code);
  // The call's own definition does not reach its entry.
  EXPECT_EQ(defs_->count, 1u);
  EXPECT_EQ(chain(use_of(call, "call")), std::vector<uint32_t>{});
}

}  // namespace
