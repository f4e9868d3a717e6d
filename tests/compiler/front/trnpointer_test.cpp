// Indirection, address-of, indexing, members, calls and arguments: the
// memory each access is built for, and how arguments are matched.
#include "expr_fixture.h"

namespace {

// Pointers extends the Expressions fixture with a structure rs whose type is copied from s1 and
// placed in ROM_LOC with FAR_RANGE. It also adds f1, which takes one int, g, which takes a pointer
// to char, and k, which is built with an empty list and false and is the callee of the
// unprototyped-call test below.
class Pointers : public Expressions {
 protected:
  void SetUp() override {
    Expressions::SetUp();
    type_t* s = obj_type("s1");
    // Because rs is placed in far program memory, the expected trees name it IDROM24 and read it
    // through ROM24 nodes instead of RAM16 ones.
    declare("rs", in(type_copy(s), ROM_LOC, FAR_RANGE));
    declare("f1", function(sint(), {sint()}));
    declare("g", function(sint(), {pointer_to(schar())}));
    declare("k", function(sint(), {}, false));
  }
  static pcodell_t* index(pcodell_t* a, pcodell_t* b) { return trnIndex(a, b, 7, "t.c"); }
  // A direct value of 1 stands for '.', and 0 for '->'; "s1->a" passes 0, while "ps.a" keeps the
  // default 1.
  static pcodell_t* member(pcodell_t* object, const char* name, int direct = 1) {
    return trnMemberAccess(object, name, direct, 7, "t.c");
  }
};

// Each case gives a name, a builder, the expected tree text and the diagnostic numbers it should
// post. A pointer held in RAM16 can reach other memory: *rom_p first loads a 24-bit address
// (IND24RAM16), then reads a char from ROM24. Address-of followed by indirection, as in *&rs,
// collapses to the structure itself. In the refused cases the operand comes back unchanged, with
// no added indirection.
TEST_F(Pointers, IndirectionsReadTheMemoryThePointerReaches) {
  check({
      {"*rom_p reads far program memory", [] { return trnIndir(val("rom_p"), 7, "t.c"); },
       "IND8ROM24:c(IND24RAM16:*c(IDRAM16 rom_p))", {}},
      {"*near_p", [] { return trnIndir(val("near_p"), 7, "t.c"); },
       "IND16RAM8:i(IND16RAM16:*i(IDRAM16 near_p))", {}},
      {"*p", [] { return trnIndir(val("p"), 7, "t.c"); }, "IND16RAM16:i(IND16RAM16:*i(IDRAM16 p))", {}},
      {"*&rs reads program memory", [] { return trnIndir(trnReference(obj("rs"), 7, "t.c"), 7, "t.c"); },
       "INDXROM24:S(IDROM24 rs)", {}},
      {"*vp", [] { return trnIndir(val("vp"), 7, "t.c"); }, "IND16RAM16:*v(IDRAM16 vp)", {1201}},
      {"*i", [] { return trnIndir(val("i"), 7, "t.c"); }, "IND16RAM16:i(IDRAM16 i)", {1130}},
      {"*pt", [] { return trnIndir(val("pt"), 7, "t.c"); }, "IND16RAM16:*T(IDRAM16 pt)", {1207}},
      {"&bits.flag", [] { return trnReference(member(obj("bits"), "flag"), 7, "t.c"); },
       "IND8RAM16:uc(BITFRAM16+0.0:1:*uc(IND8RAM16:B(IDRAM16 bits)))", {1200}},
  });
}

TEST_F(Pointers, IndexingAddsTheScaledIndexEitherWay) {
  const char* const I = "MUL16S:i(IND16RAM16:i(IDRAM16 i), CNST16 2:i)";
  check({
      {"arr[i]", [] { return index(obj("arr"), val("i")); },
       std::string("IND16RAM16:i(cop16.ADD:*i(IDRAM16 arr, ") + I + "))", {}},
      {"i[arr]", [] { return index(val("i"), obj("arr")); },
       std::string("IND16RAM16:i(cop16.ADD:*i(") + I + ", IDRAM16 arr))", {}},
      {"rs.m[1] in far program memory", [] { return index(member(obj("rs"), "m"), cnst(0, 1)); },
       "IND16ROM24:i(cop24.ADD:*i(MEMBERROM24+3:*i(INDXROM24:S(IDROM24 rs)), CNST24 2:sl))", {}},
      {"pt[1]", [] { return index(val("pt"), cnst(0, 1)); }, "IND16RAM16:*T(IDRAM16 pt)", {1207}},
      {"i[c]", [] { return index(val("i"), val("c")); }, "IND16RAM16:i(IDRAM16 i)", {1129}},
  });
}

TEST_F(Pointers, MembersTakeTheirStructuresMemory) {
  check({
      {"s1.b", [] { return member(obj("s1"), "b"); }, "IND8RAM16:c(MEMBERRAM16+2:*c(INDXRAM16:S(IDRAM16 s1)))", {}},
      {"rs.b", [] { return member(obj("rs"), "b"); }, "IND8ROM24:c(MEMBERROM24+2:*c(INDXROM24:S(IDROM24 rs)))", {}},
      {"ps.a", [] { return member(val("ps"), "a"); },
       "IND16RAM16:i(MEMBERRAM16+0:*i(INDXRAM16:S(IND16RAM16:*S(IDRAM16 ps))))", {2062}},
      {"s1->a", [] { return member(obj("s1"), "a", 0); },
       "IND16RAM16:i(MEMBERRAM16+0:*i(INDXRAM16:S(IDRAM16 s1)))", {2063}},
      {"((struct S *)0x100)->b folds to the address", [] {
         // The constant pointer and the member offset fold into one address: 0x100 is 256, plus 2
         // for b, gives CNST16 258.
         return member(trnCast(cnst(2, 0x100), pointer_to(type_copy(obj_type("s1"))), 7, "t.c"), "b", 0); },
       "IND8RAM16:c(CNST16 258:*c)", {}},
      {"a member of a call through a constant address", [] {
         // The constant becomes a 24-bit function address (CNST24 256). CALLX then yields the
         // structure that the member a is read from at +0.
         type_t* returns_s = pointer_to(function(type_copy(obj_type("s1")), {}));
         pcodell_t* called = trnCast(cnst(2, 0x100), returns_s, 7, "t.c");
         return member(trn_call(called, ll_nop_statement(7, "t.c"), 7, "t.c"), "a"); },
       "IND16RAM16:i(MEMBERRAM16+0:*i(CALLX[0]:S(CNST24 256:*fn, NOP)))", {}},
      {"s1.zz", [] { return member(obj("s1"), "zz"); }, "INDXRAM16:S(IDRAM16 s1)", {1205}},
      {"i.a", [] { return member(obj("i"), "a"); }, "IND16RAM16:i(IDRAM16 i)", {1151}},
      {"pt->a", [] { return member(val("pt"), "a", 0); }, "IND16RAM16:*T(IDRAM16 pt)", {1207}},
      {"an assigned structure's member is no lvalue", [] {
         // The assignment's result is not an lvalue, so the member built on it is not one either.
         pcodell_t* m = member(trnAssign(obj("s1"), val("s2"), 1, 7, "t.c"), "a");
         // The type is replaced with void only when the lvalue check fails, so the expected ":v"
         // in the text shows that the refusal happened.
         if (!trnConfirmLval(m)) m->type = type_copy(void_type);
         return m; },
       "IND16RAM16:v(MEMBERRAM16+0:*i(MOVX:S(INDXRAM16:S(IDRAM16 s1), INDXRAM16:S(IDRAM16 s2))))", {1101}},
  });
}

// The bracket in CALL16 counts the bytes pushed: 2 for one int, 1 for one char, 0 when no argument
// survives. f1(1, 2) keeps only its first argument. g(rom_p) is narrowed with C24TO16. A float
// argument is dropped whole, even 0.0, while the integer 0 passes with no diagnostic. A void
// argument is dropped. Calling i returns i unchanged.
TEST_F(Pointers, ArgumentsAreMatchedConvertedAndPushed) {
  check({
      {"f1(1, 2)", [] { return call("f1", {cnst(0, 1), cnst(0, 2)}); },
       "CALL16[2]:i(IDROM24 f1, ARG16(NOP, CNST16 1:i))", {1204}},
      {"f1()", [] { return call("f1", {}); }, "CALL16[0]:i(IDROM24 f1, NOP)", {1203}},
      {"g(pk) drops const", [] { return call("g", {val("pk")}); },
       "CALL16[2]:i(IDROM24 g, ARG16(NOP, IND16RAM16:*c(IDRAM16 pk)))", {2067}},
      {"g(rom_p) reads another memory", [] { return call("g", {val("rom_p")}); },
       "CALL16[2]:i(IDROM24 g, ARG16(NOP, C24TO16:*c(IND24RAM16:*c(IDRAM16 rom_p))))", {2067}},
      {"g(5)", [] { return call("g", {cnst(0, 5)}); }, "CALL16[2]:i(IDROM24 g, ARG16(NOP, CNST16 5:*c))", {2054}},
      {"g(2.0)", [] { return call("g", {ll_new_float_const(2.0f, 7, "t.c")}); }, "CALL16[0]:i(IDROM24 g, NOP)", {1146}},
      {"g(0.0) is no null pointer", [] { return call("g", {ll_new_float_const(0.0f, 7, "t.c")}); },
       "CALL16[0]:i(IDROM24 g, NOP)", {1146}},
      {"g(0)", [] { return call("g", {cnst(0, 0)}); }, "CALL16[2]:i(IDROM24 g, ARG16(NOP, CNST16 0:*c))", {}},
      {"k(c) pushes a char", [] { return call("k", {val("c")}); },
       "CALL16[1]:i(IDROM24 k, ARG8(NOP, IND8RAM16:c(IDRAM16 c)))", {2058}},
      {"k((void)c)", [] { return call("k", {trnCast(val("c"), type_copy(void_type), 7, "t.c")}); },
       "CALL16[0]:i(IDROM24 k, NOP)", {1146, 2058}},
      {"i()", [] { return trn_call(val("i"), ll_nop_statement(7, "t.c"), 7, "t.c"); }, "IND16RAM16:i(IDRAM16 i)", {1202}},
  });
}

// Under "-scs" the arguments of unprototyped k are not pushed, which is why CALL16 shows [0]. Each
// argument is instead moved into the alias __k:N. The outermost ARGNOP holds the first argument,
// c, so the moves nest last argument innermost.
TEST_F(Pointers, UnprototypedCallsUnderStaticLocalsStoreIntoTheParameterAliases) {
  options({"-scs"});
  check({{"k(c, i)", [] { return call("k", {val("c"), val("i")}); },
          "CALL16[0]:i(IDROM24 k, ARGNOP(ARGNOP(NOP, MOV16:i(IND16RAM16:i(IDRAM16 __k:1), IND16RAM16:i(IDRAM16 i))), "
          "MOV8:c(IND8RAM16:c(IDRAM16 __k:0), IND8RAM16:c(IDRAM16 c))))",
          {2058}}});
  // The alias that the call created is an ordinary symbol: it is marked as a parameter alias and
  // lives at level 0.
  sym_t* first = sym_lookup_sym("__k:0", LOOKUP_ALL);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->is_param_alias);
  EXPECT_EQ(first->level, 0);
  // A later call reuses __k:0 rather than creating another alias.
  check({{"a second call stores into the same alias", [] { return call("k", {val("c")}); },
          "CALL16[0]:i(IDROM24 k, ARGNOP(NOP, MOV8:c(IND8RAM16:c(IDRAM16 __k:0), IND8RAM16:c(IDRAM16 c))))",
          {2058}}});
}

// The calls are recorded against the function set by trnSetCurrentFunction, so that function must
// be set before the calls are translated. Only the records matter here, so each tree is freed at
// once.
TEST_F(Pointers, CallsAreRecordedForTheCallGraph) {
  sym_t* caller = declare("main", function(void_(), {}));
  trnSetCurrentFunction(caller);
  pcodellFreeTree(call("f1", {cnst(0, 1)}));
  pcodellFreeTree(call("f1", {cnst(0, 1)}));
  declare("fp", pointer_to(function(sint(), {})));
  pcodellFreeTree(trn_call(val("fp"), ll_nop_statement(7, "t.c"), 7, "t.c"));
  // Casting an object's address to a function pointer makes the call indirect, just like the call
  // through fp.
  pcodell_t* object_as_function = trnCast(trnReference(obj("i"), 7, "t.c"), pointer_to(function(sint(), {})), 7, "t.c");
  pcodellFreeTree(trn_call(object_as_function, ll_nop_statement(7, "t.c"), 7, "t.c"));
  // The two indirect calls share one record with count 2, and the two calls to f1 share another.
  // The indirect record, although added after f1's, sits at the head, so new records are put in
  // front.
  ASSERT_NE(caller->calls, nullptr);
  EXPECT_EQ(caller->calls->type, CALL_INDIRECT);
  EXPECT_EQ(caller->calls->count, 2);
  ASSERT_NE(caller->calls->next, nullptr);
  EXPECT_EQ(caller->calls->next->callee, sym_lookup_sym("f1", LOOKUP_ALL));
  EXPECT_EQ(caller->calls->next->count, 2);
}

}  // namespace
