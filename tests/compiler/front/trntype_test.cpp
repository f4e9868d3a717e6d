// Type resolution over declarations the C parser builds: specifiers,
// structure and union layout, enumerations and constant expressions.
#include <string>
#include <vector>

#include "compiler/front/pcodehl.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/unitmem.h"
#include "front_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// TypeResolution parses real declarations and starts each test with a new module and translator
// state.
class TypeResolution : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    error_level = 3;
    sym_begin_module();
    trnInitialize();
  }
  void TearDown() override {
    unit_release_all();
    FrontEnd::TearDown();
  }

  // Parses the declarations and declares each as the tree translator does;
  // the numbers of the diagnostics the translation posted.
  Numbers declare(const std::string& text) {
    input(text);
    CaptureStdout();
    const int parsed = yyparse();
    const std::string parse_out = GetCapturedStdout();
    EXPECT_EQ(parsed, 0) << parse_out;
    CaptureStdout();
    try {
      walk(hl_get_ast());
    } catch (const compilation_abort&) {
    }
    const std::string out = GetCapturedStdout();
    Numbers numbers;
    for (size_t at = out.find(" ["); at != std::string::npos; at = out.find(" [", at + 1))
      numbers.push_back(static_cast<unsigned>(std::stoul(out.substr(at + 2))));
    return numbers;
  }
  static const type_t* type_of(const char* name) {
    const sym_t* sym = sym_lookup_sym(name, LOOKUP_ALL);
    EXPECT_NE(sym, nullptr) << name;
    return sym ? sym->data.var.type : nullptr;
  }
  // Only structure, union or enumeration types have a tag definition; any other type records a
  // failure and gives null.
  static const sue_def_t* definition_of(const char* name) {
    const type_t* type = type_of(name);
    EXPECT_TRUE(type && type->type == SUE_TYPE) << name;
    return type && type->type == SUE_TYPE ? type->data.sue.tag->type : nullptr;
  }

 private:
  // The walk stops at each declaration without descending further. Only a declarator that is a
  // bare identifier gets a symbol; other declarations only have their types resolved.
  static void walk(pcodehl_t* node) {
    if (!node) return;
    if (node->opcode == H_DECL) {
      type_t* type = trnResolveType(node->payload.decl.type, node->line, node->file);
      if (node->left->opcode == H_IDENT)
        trn_declare_sym(node->left->payload.ident.name, type,
                        trnResolveSclass(node->payload.decl.type), 0, 0, node->line, node->file);
      return;
    }
    walk(node->left);
    walk(node->right);
  }
};

TEST_F(TypeResolution, StructureLayoutPacksBitFieldsIntoBytes) {
  // b and c fill bits 0-2 and 3-6 of byte 1. d's 2 bits would end at bit 9, so d starts byte 2,
  // and e follows at 3, for a size of 4. Bit-fields are stored with a char base.
  EXPECT_EQ(declare("struct S { char a; int b:3; int c:4; int d:2; char e; } s;"), Numbers{});
  const sue_def_t* s = definition_of("s");
  ASSERT_NE(s, nullptr);
  struct Expect {
    const char* name;
    int32_t offset, is_bitfield, bit_offset, bit_size;
  } const expected[] = {
      {"a", 0, 0, 0, 0}, {"b", 1, 1, 0, 3}, {"c", 1, 1, 3, 4}, {"d", 2, 1, 0, 2}, {"e", 3, 0, 0, 0}};
  const su_member_t* m = s->data.su.members;
  for (const Expect& e : expected) {
    ASSERT_NE(m, nullptr) << e.name;
    EXPECT_STREQ(m->name, e.name);
    EXPECT_EQ(m->offset, e.offset) << e.name;
    EXPECT_EQ(m->is_bitfield, e.is_bitfield) << e.name;
    if (e.is_bitfield) {
      EXPECT_EQ(m->bit_offset, e.bit_offset) << e.name;
      EXPECT_EQ(m->bit_size, e.bit_size) << e.name;
      EXPECT_EQ(m->type->data.basic.base, BT_CHAR) << e.name;
    }
    m = m->next;
  }
  EXPECT_EQ(m, nullptr);
  EXPECT_EQ(s->size, 4u);
}

TEST_F(TypeResolution, BitFieldWidths) {
  struct Case {
    const char* text;
    Numbers messages;
    const char* member;
    int32_t offset, is_bitfield, bit_offset, bit_size;
    uint32_t size;
  } const cases[] = {
      {"struct A { char a:3; char b:8; } x;", {}, "b", 1, 0, 0, 0, 2},
      {"struct B { char a:3; int b:9; } x;", {1171}, "b", 1, 0, 0, 0, 2},
      {"struct C { char a:3; float b:2; } x;", {1170}, "b", 1, 0, 0, 0, 5},
      {"struct D { char a:3; char z:0; char b:2; } x;", {}, "b", 0, 1, 3, 2, 1},
      {"struct E { char a:5; char b:4; } x;", {}, "b", 1, 1, 0, 4, 2},
      {"struct F { char a:2; long b:3; } x;", {}, "b", 0, 1, 2, 3, 1},
      {"int n; struct G { char b:n; } x;", {1219}, "b", 0, 0, 0, 0, 1},
      {"struct H { char a; struct { char y; }; } x;", {1169}, "a", 0, 0, 0, 0, 1},
      {"struct I { char a; int a; } x;", {1513}, "a", 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(declare(c.text), c.messages) << c.text;
    const sue_def_t* def = definition_of("x");
    ASSERT_NE(def, nullptr) << c.text;
    const su_member_t* m = type_lookup_su_member(def, c.member);
    ASSERT_NE(m, nullptr) << c.text;
    EXPECT_EQ(m->offset, c.offset) << c.text;
    EXPECT_EQ(m->is_bitfield, c.is_bitfield) << c.text;
    EXPECT_EQ(m->bit_offset, c.bit_offset) << c.text;
    EXPECT_EQ(m->bit_size, c.bit_size) << c.text;
    EXPECT_EQ(def->size, c.size) << c.text;
  }
}

// A member name is refused when a lookup would already find it: among the
// named members so far, or inside an unnamed structure or union member at
// any depth. Each repeat is reported.
TEST_F(TypeResolution, RepeatedMemberNames) {
  struct Case {
    const char* text;
    Numbers messages;
  } const cases[] = {
      {"struct T { char m; char m; char n; char m; } x;", {1513, 1513}},
      {"union U { char p; struct { char q; char r; }; int q; } x;", {1513}},
      {"union V { char a; union { struct { char b; }; }; char b; char c; } x;", {1513}},
      {"union W { struct { char b; }; char c; } x;", {}},
  };
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(declare(c.text), c.messages) << c.text;
  }
}

// Unnamed members come first, then the named ones in character order, where "Beta" sorts before
// "alpha". Every member sits at offset 0. The size of 4 comes from zeta, the only member larger
// than a char. The initializing type is still the first member declared.
TEST_F(TypeResolution, UnionMembersUnnamedFirstThenByName) {
  EXPECT_EQ(declare("union U { long zeta; char alpha; struct { char x; }; char Beta; } u;"),
            Numbers{});
  const sue_def_t* u = definition_of("u");
  ASSERT_NE(u, nullptr);
  std::vector<std::string> order;
  for (const su_member_t* m = u->data.su.members; m; m = m->next) {
    order.push_back(m->name ? m->name : "");
    EXPECT_EQ(m->offset, 0);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"", "Beta", "alpha", "zeta"}));
  ASSERT_NE(u->data.su.init_type, nullptr);
  EXPECT_TRUE(u->data.su.init_type->data.basic.is_long);  // zeta, declared first
  EXPECT_EQ(u->size, 4u);
}

TEST_F(TypeResolution, EnumerationKinds) {
  struct Case {
    const char* text;
    Numbers messages;
    bool is_signed;
    uint32_t size;
  } const cases[] = {
      {"enum E { A, B = 200 } x;", {}, false, 1},
      {"enum E { A = -1, B = 200 } x;", {}, true, 2},
      {"enum E { A = -1000, B = 10 } x;", {}, true, 2},
      {"enum E { A = 127 } x;", {}, true, 1},
      {"enum E { A = 65536 } x;", {}, true, 3},
      {"enum E { A = -1, B = 0x80000000 } x;", {2069}, false, 4},
  };
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(declare(c.text), c.messages) << c.text;
    const type_t* x = type_of("x");
    ASSERT_NE(x, nullptr) << c.text;
    EXPECT_EQ(x->type, BASIC_TYPE) << c.text;
    EXPECT_EQ(x->data.basic.is_signed != 0, c.is_signed) << c.text;
    EXPECT_EQ(ll_sizeof_type(x), c.size) << c.text;
    const sym_t* a = sym_lookup_sym("A", LOOKUP_ALL);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(are_types_compatible(a->data.var.type, x, 0)) << c.text;
  }
}

TEST_F(TypeResolution, EnumeratorsRepeatedAndMisused) {
  // After the repeat is reported, Y is found with the value 5 from enum R.
  EXPECT_EQ(declare("enum P { X = 1, Y }; enum Q { X = 1 }; enum R { Y = 5 };"), Numbers{1172});
  EXPECT_EQ(get_signed_constant_value(sym_lookup_sym("Y", LOOKUP_ALL)->enum_value), 5);
  // The enumerator v is refused because v already names a variable. Counting still moves on, so w
  // is 1, and v stays a variable.
  EXPECT_EQ(declare("int v; enum S { v, w };"), Numbers{1109});
  EXPECT_EQ(get_signed_constant_value(sym_lookup_sym("w", LOOKUP_ALL)->enum_value), 1);
  EXPECT_FALSE(sym_lookup_sym("v", LOOKUP_ALL)->is_enum_const);
}

TEST_F(TypeResolution, TagsThatCannotBeRead) {
  // An undefined enumeration, and a structure's tag named as an enumeration:
  // both give int and never read one kind's definition as another's.
  EXPECT_EQ(declare("enum Q q;"), Numbers{1168});
  EXPECT_TRUE(is_type_basic(type_of("q"), BT_INT));
  EXPECT_EQ(declare("struct S { char a; }; enum S e;"), Numbers{1166});
  EXPECT_TRUE(is_type_basic(type_of("e"), BT_INT));
  EXPECT_EQ(declare("enum T { K }; struct T t;"), Numbers{1166});
  EXPECT_TRUE(is_type_basic(type_of("t"), BT_INT));
}

// Conflicting signedness is refused and ends up signed, but repeating unsigned is accepted. "int
// char" gives char. "long double" is a 4-byte float. "short long" is a 3-byte int. "static" alone
// gives int with a diagnostic.
TEST_F(TypeResolution, SpecifierCombinations) {
  struct Case {
    const char* text;
    Numbers messages;
    int32_t base;
    bool is_signed;
    uint32_t size;
  } const cases[] = {
      {"unsigned signed int x;", {1162}, BT_INT, true, 2},
      {"signed unsigned int x;", {1162}, BT_INT, true, 2},
      {"signed signed x;", {1162}, BT_INT, true, 2},
      {"unsigned unsigned x;", {}, BT_INT, false, 2},
      {"int char x;", {1161}, BT_CHAR, true, 1},
      {"long double x;", {}, BT_FLOAT, false, 4},
      {"short long x;", {}, BT_INT, true, 3},
      {"unsigned x;", {}, BT_INT, false, 2},
      {"static x;", {2068}, BT_INT, true, 2},
      {"char x;", {}, BT_CHAR, true, 1},
  };
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(declare(c.text), c.messages) << c.text;
    const type_t* x = type_of("x");
    ASSERT_NE(x, nullptr) << c.text;
    EXPECT_EQ(x->data.basic.base, c.base) << c.text;
    EXPECT_EQ(x->data.basic.is_signed != 0, c.is_signed) << c.text;
    EXPECT_EQ(ll_sizeof_type(x), c.size) << c.text;
  }
}

TEST_F(TypeResolution, PlainCharFollowsTheSetting) {
  // The flag is read during trnInitialize, so the translator must be initialized again after the
  // flag changes.
  plain_char_signed_flag = 0;
  trnInitialize();
  declare("char x;");
  EXPECT_FALSE(type_of("x")->data.basic.is_signed);
}

TEST_F(TypeResolution, FunctionDeclaratorsAndTheirMemory) {
  // A function cannot return an array: the chain is cut at the array and
  // the function returns int.
  EXPECT_EQ(declare("typedef int A[3]; A f(void);"), Numbers{1166});
  const type_t* f = type_of("f");
  ASSERT_TRUE(f && is_type_function(f));
  ASSERT_NE(f->next, nullptr);
  EXPECT_TRUE(is_type_basic(f->next, BT_INT));
  // A function placed in ram is refused and stays in ROM_LOC.
  EXPECT_EQ(declare("ram int g(void);"), Numbers{1163});
  EXPECT_EQ(type_of("g")->location, ROM_LOC);
  // The one named parameter is kept, and the ellipsis is recorded as a flag rather than as a
  // parameter.
  EXPECT_EQ(declare("int h(char a, ...);"), Numbers{});
  const type_t* h = type_of("h");
  EXPECT_TRUE(h->data.fn.is_prototype && h->data.fn.is_ellipsis);
  ASSERT_NE(h->data.fn.params, nullptr);
  EXPECT_EQ(h->data.fn.params->next, nullptr);
  EXPECT_EQ(h->data.fn.params->sclass, SCLASS_AUTO);
  EXPECT_EQ(sym_lookup_sym("a", LOOKUP_ALL), nullptr);  // the prototype's scope is closed
}

TEST_F(TypeResolution, ArraySizesAreConstantExpressions) {
  struct Case {
    const char* text;
    Numbers messages;
    uint32_t count;
  } const cases[] = {
      {"int n; int x[n];", {1219}, 1},
      {"int x[sizeof(int) * 2];", {}, 4},
      {"int x[1 && 2];", {}, 1},
      {"int x[0 || 0 ? 3 : 5];", {}, 5},
      {"int x[(char) 300];", {}, 44},
      {"int b[7]; int x[sizeof b[0] + sizeof b];", {}, 16},
      {"enum { K = 6 }; int x[K - 1];", {}, 5},
      {"int f(void); int x[f()];", {1219}, 1},
  };
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(declare(c.text), c.messages) << c.text;
    const type_t* x = type_of("x");
    ASSERT_TRUE(x && x->type == ARRAY_TYPE) << c.text;
    EXPECT_EQ(x->data.array.count, c.count) << c.text;
    EXPECT_TRUE(x->is_const) << c.text;
  }
}

}  // namespace
