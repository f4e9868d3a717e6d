// Declarators: storage classes, linkage, redeclarations, parameter frames
// and aliases, and the function definition's bracket.
#include "compiler/front/pcodehl.h"
#include "translator_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;

// The translator fixture used unchanged.
class Declarators : public Translator {};

// Each case declares one name twice, with the two storage classes, in that order. It then checks
// the posted messages and the linkage the symbol ends with. static followed by extern stays
// internal. A plain declaration after static posts 1508 but keeps the linkage the first
// declaration gave.
TEST_F(Declarators, LinkageOfFileScopeRedeclarations) {
  struct Case {
    const char* what;
    // Storage classes of the first and of the second declaration.
    int32_t first, second;
    Numbers messages;
    int32_t linkage;  // of the symbol after both
  };
  const Case cases[] = {
      {"extern after static keeps internal", SCLASS_STATIC, SCLASS_EXTERN, {}, LINKAGE_INTERNAL},
      {"static after plain", SCLASS_NONE, SCLASS_STATIC, {1508}, LINKAGE_EXTERNAL},
      {"plain after static", SCLASS_STATIC, SCLASS_NONE, {1508}, LINKAGE_INTERNAL},
      {"plain after extern", SCLASS_EXTERN, SCLASS_NONE, {}, LINKAGE_EXTERNAL},
      {"auto at file scope", SCLASS_AUTO, SCLASS_EXTERN, {2072}, LINKAGE_EXTERNAL},
  };
  // Gives every case its own name, v0, v1 and so on, so that no case sees the declaration of an
  // earlier one.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "v" + std::to_string(n++);
    sym_t* first = nullptr;
    // posted runs the lambda and returns the numbers of the messages posted during it, in order.
    Numbers got = posted([&] {
      first = declare(name.c_str(), sint(), c.first);
      declare(name.c_str(), sint(), c.second);
    });
    EXPECT_EQ(got, c.messages);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sym_lookup_sym(name.c_str(), LOOKUP_ALL)->linkage, c.linkage);
  }
}

// A function redeclared as an object (or the other way) is refused, and
// the first declaration keeps its type: the unit's list of functions still
// holds it as a function when the unit ends.
TEST_F(Declarators, RedeclarationOfAnotherTypeKeepsTheFirst) {
  // A function type returning int, with a null parameter list.
  type_t* function = prototype(sint(), nullptr);
  sym_t* f = declare("f", function);
  ASSERT_NE(f, nullptr);
  // The refused redeclaration returns null and posts 1109.
  EXPECT_EQ(posted([&] { EXPECT_EQ(declare("f", sint()), nullptr); }), Numbers{1109});
  EXPECT_EQ(f->data.var.type, function);
  sym_t* v = declare("v", sint());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(posted([&] { EXPECT_EQ(declare("v", prototype(sint(), nullptr)), nullptr); }), Numbers{1109});
  EXPECT_TRUE(is_type_integer(v->data.var.type));
}

// Within one block a second a is refused with 1505. An a in a nested block is a new symbol. A
// block-level a is auto with no linkage.
TEST_F(Declarators, LocalsHideOuterNamesButNotTheirNeighbours) {
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  trnBeginFunctionBody();
  sym_begin_block(8, "t.c");
  sym_t* outer = nullptr;
  EXPECT_EQ(posted([&] { outer = declare("a", sint()); }), Numbers{});
  EXPECT_EQ(outer->linkage, LINKAGE_NONE);
  EXPECT_EQ(outer->sclass, SCLASS_AUTO);
  // The refused a leaves outer in place for the nested block below to hide.
  EXPECT_EQ(posted([&] { EXPECT_EQ(declare("a", sint()), nullptr); }), Numbers{1505});
  sym_begin_block(8, "t.c");
  sym_t* inner = nullptr;
  EXPECT_EQ(posted([&] { inner = declare("a", schar()); }), Numbers{});
  EXPECT_NE(inner, outer);
  // Blocks close in reverse order of opening, and both close before end(f) ends the definition.
  sym_end_block(8, "t.c");
  sym_end_block(9, "t.c");
  stmtFreeList(end(f));
}

// The static class is refused with 2072. The function is still declared, and it becomes extern
// with external linkage.
TEST_F(Declarators, StaticFunctionInABlockIsRefusedItsClass) {
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  trnBeginFunctionBody();
  sym_t* g = nullptr;
  EXPECT_EQ(posted([&] { g = declare("g", prototype(sint(), nullptr), SCLASS_STATIC); }),
            Numbers{2072});
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->sclass, SCLASS_EXTERN);
  EXPECT_EQ(g->linkage, LINKAGE_EXTERNAL);
  stmtFreeList(end(f));
}

// The first overlay local sets has_act_rec from 0 to 1. Overlay locals placed in near RAM post
// 1507, and those in program memory post 1174.
TEST_F(Declarators, OverlayLocals) {
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  trnBeginFunctionBody();
  EXPECT_EQ(f->has_act_rec, 0);
  EXPECT_EQ(posted([&] { declare("a", sint(), SCLASS_OVERLAY); }), Numbers{});
  EXPECT_EQ(f->has_act_rec, 1);
  EXPECT_EQ(posted([&] { declare("b", in(sint(), RAM_LOC, NEAR_RANGE), SCLASS_OVERLAY); }),
            Numbers{1507});
  EXPECT_EQ(posted([&] { declare("c", in(sint(), ROM_LOC), SCLASS_OVERLAY); }), Numbers{1174});
  stmtFreeList(end(f));
}

// Messages come in declaration order: 1509 for the extern parameter, then 1173 for the static
// parameter in ROM. Both declarations return null.
TEST_F(Declarators, CheckMessagesForFunctionsAndParameters) {
  EXPECT_EQ(posted([] { EXPECT_EQ(declare("f", prototype(sint(), nullptr), SCLASS_OVERLAY), nullptr); }),
            Numbers{1506});
  declare("g", prototype(void_(), nullptr));
  sym_t* g = begin("g");
  Numbers got = posted([] {
    EXPECT_EQ(declare("p", sint(), SCLASS_EXTERN), nullptr);
    EXPECT_EQ(declare("q", in(sint(), ROM_LOC), SCLASS_STATIC), nullptr);
  });
  EXPECT_EQ(got, (Numbers{1509, 1173}));
  trnBeginFunctionBody();
  stmtFreeList(end(g));
}

// Under -sco, a parameter with no class becomes static. An explicit overlay parameter posts 2071
// and also becomes static. Each is tied to a file-scope alias named __f:N, where N is its
// position: a is 0 and b is 1.
TEST_F(Declarators, OverlayLocalsDefaultParametersToStatic) {
  options({"-sco"});
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  sym_t* a = nullptr;
  sym_t* b = nullptr;
  EXPECT_EQ(posted([&] { a = declare("a", sint()); }), Numbers{});
  EXPECT_EQ(posted([&] { b = declare("b", sint(), SCLASS_OVERLAY); }), Numbers{2071});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->sclass, SCLASS_STATIC);
  EXPECT_EQ(b->sclass, SCLASS_STATIC);
  ASSERT_TRUE(a->param_alias && b->param_alias);
  EXPECT_STREQ(a->param_alias->name, "__f:0");
  EXPECT_STREQ(b->param_alias->name, "__f:1");
  trnBeginFunctionBody();
  stmtFreeList(end(f));
}

// Parameters fill the frame downward after the frame pointer: a at -51, b at -101. c would make 50
// + 50 + 21 = 121 bytes, one more than the 120 allowed, so it is refused with 1301 and declare
// returns null.
TEST_F(Declarators, ParametersLieBelowTheFramePointerUpTo120Bytes) {
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  sym_t* p[3] = {};
  EXPECT_EQ(posted([&] { p[0] = declare("a", aggregate(50)); }), Numbers{});
  EXPECT_EQ(posted([&] { p[1] = declare("b", aggregate(50)); }), Numbers{});
  EXPECT_EQ(posted([&] { p[2] = declare("c", aggregate(21)); }), Numbers{1301});
  ASSERT_TRUE(p[0] && p[1]);
  EXPECT_EQ(p[2], nullptr);
  EXPECT_EQ(p[0]->frame_offset, -51);  // frame pointer 1 byte, then 50
  EXPECT_EQ(p[1]->frame_offset, -101);
  trnBeginFunctionBody();
  stmtFreeList(end(f));
}

// With a two-byte frame pointer, the one-byte a sits at -(2 + 1) = -3. The four-byte b sits at -(3
// + 4) = -7.
TEST_F(Declarators, MultiBankStackHasATwoByteFramePointer) {
  // Sets the global flag before f is declared.
  stack_multi_bank_flag = 1;
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  sym_t* a = declare("a", schar());
  sym_t* b = declare("b", slong());
  EXPECT_EQ(a->frame_offset, -3);
  EXPECT_EQ(b->frame_offset, -7);
  trnBeginFunctionBody();
  stmtFreeList(end(f));
}

// The frame size the definition records is the parameter bytes, but a result wider than two bytes
// raises it to the result's size. A long result with one char parameter gives 4. An int result
// with one char parameter stays 1. A 121-byte structure result gives 121 and posts 1301.
TEST_F(Declarators, ReturnValuesWiderThanTwoBytesWidenTheParameterFrame) {
  struct Case {
    const char* what;
    type_t* result;
    type_t* parameter;  // or none
    uint32_t frame;
    Numbers messages;
  };
  const Case cases[] = {
      {"long from a char", slong(), schar(), 4, {}},
      {"int from a char", sint(), schar(), 1, {}},
      {"long from an 8-byte structure", slong(), aggregate(8), 8, {}},
      {"a 121-byte structure", aggregate(121), nullptr, 121, {1301}},
  };
  // Names the functions f0, f1 and so on, so that each case makes a new definition.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "f" + std::to_string(n++);
    declare(name.c_str(), prototype(c.result, nullptr));
    stmt_t* list = nullptr;
    // begin runs inside posted, so messages about the result's size are counted as well.
    Numbers got = posted([&] {
      sym_t* f = begin(name.c_str());
      if (c.parameter) declare("p", c.parameter);
      trnBeginFunctionBody();
      list = end(f);
    });
    EXPECT_EQ(got, c.messages);
    ASSERT_NE(list, nullptr);
    // The first statement of the list brackets the function and carries its frame size.
    EXPECT_EQ(list->tree->opcode, I_BFUNCT);
    EXPECT_EQ(list->tree->data.funct.param_size, c.frame);
    stmtFreeList(list);
  }
}

// The definition returns BFUNCT, the body, the return label (at the closing line, 9), then EFUNCT.
// The return label is the one trn_return_label gave while the body was open. After trnFunction,
// both in-function flags are clear.
TEST_F(Declarators, DefinitionBracketsItsBodyAndEndsAtTheReturnLabel) {
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  trnBeginFunctionBody();
  EXPECT_TRUE(trnInFunction());
  EXPECT_TRUE(trnInFunctionBody());
  sym_t* ret = trn_return_label();
  ASSERT_NE(ret, nullptr);
  // rfind from position 0 matches only a prefix, so the label's name must begin with
  // ___return_lbl.
  EXPECT_EQ(std::string(ret->name).rfind("___return_lbl", 0), 0u);
  // The symbol's scope is ended first; trnFunction then builds the bracket around the body.
  sym_end_function(f, 9, "t.c");
  stmt_t* body = stmtCreate(ll_nop_statement(8, "t.c"));
  stmt_t* list = trnFunction(f, nullptr, body, 7, "t.c", 9, "t.c");
  std::vector<int32_t> opcodes;
  for (stmt_t* s = list; s; s = s->next) opcodes.push_back(s->tree->opcode);
  EXPECT_EQ(opcodes, (std::vector<int32_t>{I_BFUNCT, I_NOP, I_LABEL, I_EFUNCT}));
  EXPECT_EQ(list->next->next->tree->data.label.sym, ret);
  EXPECT_EQ(list->next->next->tree->line, 9);
  EXPECT_FALSE(trnInFunction());
  EXPECT_FALSE(trnInFunctionBody());
  stmtFreeList(list);
}

// The flag holds through a definition and goes back to clear with the unit.
TEST_F(Declarators, StaticActivationRecordsFlagHoldsForTheUnit) {
  EXPECT_FALSE(areActivationRecordsStatic());
  // Any nonzero value reads as true, -1 included. The loop ends with 1, so the flag is set when
  // the definition below begins.
  for (int flag : {2, -1, 0, 1}) {
    trnSetStaticActivationRecords(flag);
    EXPECT_EQ(areActivationRecordsStatic(), flag != 0) << flag;
  }
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  trnBeginFunctionBody();
  sym_end_function(f, 9, "t.c");
  stmtFreeList(trnFunction(f, nullptr, stmtCreate(ll_nop_statement(8, "t.c")), 7, "t.c", 9, "t.c"));
  EXPECT_TRUE(areActivationRecordsStatic());
  unit_release_all();
  EXPECT_FALSE(areActivationRecordsStatic());
}

// The first definition posts nothing. Defining f a second time posts 1504.
TEST_F(Declarators, SecondDefinitionPosts1504) {
  declare("f", prototype(void_(), nullptr));
  stmtFreeList(end(begin("f")));
  EXPECT_EQ(posted([] { stmtFreeList(end(begin("f"))); }), Numbers{1504});
}

// x is first declared at file scope as an object, with no message. Redeclaring it as a function is
// refused with 1505. begin still finds a function-typed symbol for the body, with no message.
TEST_F(Declarators, RefusedDeclaratorStillGivesTheBodyAFunction) {
  EXPECT_EQ(posted([] { declare("x", sint(), SCLASS_OVERLAY); }), Numbers{});
  EXPECT_EQ(posted([] { declare("x", prototype(sint(), nullptr)); }), Numbers{1505});
  sym_t* f = nullptr;
  EXPECT_EQ(posted([&] { f = begin("x"); }), Numbers{});
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(is_type_function(f->data.var.type));
  trnBeginFunctionBody();
  stmtFreeList(end(f));
}

// Declaring a static f whose prototype has static parameters creates one alias per parameter at
// level 0, named __f:0 and __f:1. The aliases have internal linkage and the static class. The
// prototype's first parameter points to __f:0. The parameters declared in the definition are then
// bound to the aliases by position.
TEST_F(Declarators, StaticParametersMeetThroughTwoFileScopeAliases) {
  type_t* type = prototype(void_(), param(schar(), SCLASS_STATIC, param(sint(), SCLASS_STATIC)));
  sym_t* f = declare("f", type, SCLASS_STATIC);
  ASSERT_NE(f, nullptr);
  sym_t* a0 = sym_lookup_sym("__f:0", LOOKUP_ALL);
  sym_t* a1 = sym_lookup_sym("__f:1", LOOKUP_ALL);
  ASSERT_TRUE(a0 && a1);
  EXPECT_TRUE(a0->is_param_alias);
  EXPECT_EQ(a0->linkage, LINKAGE_INTERNAL);
  EXPECT_EQ(a1->sclass, SCLASS_STATIC);
  EXPECT_EQ(a0->level, 0);
  EXPECT_EQ(type->data.fn.params->alias, a0);

  begin("f");
  sym_t* p = declare("p", schar(), SCLASS_STATIC);
  sym_t* q = declare("q", sint(), SCLASS_STATIC);
  ASSERT_TRUE(p && q);
  EXPECT_EQ(p->param_alias, a0);
  EXPECT_EQ(q->param_alias, a1);
  trnBeginFunctionBody();
  stmtFreeList(end(f));
}

// A static parameter in a function pointer's type is refused with 1175, and the pointer is not
// declared. The parameter's class is reset to auto, and no alias is created.
TEST_F(Declarators, FunctionPointerWithStaticParameterPosts1175) {
  type_t* fn = prototype(void_(), param(sint(), SCLASS_STATIC));
  sym_t* p = nullptr;
  EXPECT_EQ(posted([&] { p = declare("fp", type_reference(fn)); }), Numbers{1175});
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(fn->data.fn.params->sclass, SCLASS_AUTO);
  EXPECT_EQ(sym_lookup_sym("__fp:0", LOOKUP_ALL), nullptr);
}

// An array parameter becomes a non-const RAM pointer to the element type, keeping the element's
// program-memory location and near range. A function parameter becomes a RAM pointer to the
// function.
TEST_F(Declarators, ArrayAndFunctionParametersBecomePointers) {
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  type_t* array = type_create();
  array->type = ARRAY_TYPE;
  array->location = ROM_LOC;
  array->range = NEAR_RANGE;
  array->data.array.count = 10;
  array->next = in(schar(), ROM_LOC, NEAR_RANGE);
  sym_t* a = declare("a", array);
  sym_t* g = declare("g", prototype(sint(), nullptr));
  ASSERT_TRUE(a && g);
  const type_t* pa = a->data.var.type;
  EXPECT_EQ(pa->type, POINTER_TYPE);
  EXPECT_EQ(pa->location, RAM_LOC);
  EXPECT_EQ(pa->is_const, 0);
  EXPECT_EQ(pa->next->location, ROM_LOC);
  EXPECT_EQ(pa->next->range, NEAR_RANGE);
  // One byte of frame pointer plus the 2-byte pointer gives -3.
  EXPECT_EQ(a->frame_offset, -3);  // a pointer into near program memory: 2 bytes
  const type_t* pg = g->data.var.type;
  EXPECT_EQ(pg->type, POINTER_TYPE);
  EXPECT_EQ(pg->location, RAM_LOC);
  EXPECT_TRUE(is_type_function(pg->next));
  trnBeginFunctionBody();
  stmtFreeList(end(f));
}

// The class comes from the specifiers of the chain. register gives auto, and no class gives
// SCLASS_NONE. With both static and extern, extern is the result and 1160 is posted.
TEST_F(Declarators, StorageClassOfASpecifierChain) {
  // Builds the specifier chain in the order given, so each case controls which class comes first.
  auto chain = [](std::vector<int32_t> kinds) {
    typehl_t* c = new_typehl();
    for (int32_t k : kinds) typehl_append(c, new_typenodehl(k));
    return c;
  };
  struct Case {
    std::vector<int32_t> kinds;
    int32_t sclass;
    Numbers messages;
  };
  const Case cases[] = {
      {{HL_INT}, SCLASS_NONE, {}},
      {{HL_EXTERN, HL_INT}, SCLASS_EXTERN, {}},
      {{HL_REGISTER, HL_CHAR}, SCLASS_AUTO, {}},
      {{HL_OVERLAY}, SCLASS_OVERLAY, {}},
      {{HL_STATIC, HL_INT, HL_EXTERN}, SCLASS_EXTERN, {1160}},
  };
  for (const Case& c : cases) {
    typehl_t* specifiers = chain(c.kinds);
    // Starts at -1, so that a run which never assigns it fails the check below.
    int32_t got = -1;
    EXPECT_EQ(posted([&] { got = trnResolveSclass(specifiers); }), c.messages);
    EXPECT_EQ(got, c.sclass);
    typehl_free(specifiers);
  }
}

}  // namespace
