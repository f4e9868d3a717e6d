// Initializers: the bytes of statically allocated objects, the statements
// of auto ones, and the finishing of every declaration (redefinitions,
// data sections, frame slots).
#include <sstream>

#include "compiler/front/compiler.h"
#include "compiler/front/trnrecords.h"
#include "compiler/front/trnstate.h"
#include "expr_fixture.h"

namespace {

class Initializers : public Expressions {
 protected:
  // SetUp names the object file "x.o", which the overlay test later sees as the section prefix
  // "x.o:f". It also declares x and rom_c, the address targets. It builds P as two ints at offsets
  // 0 and 2, and Bits with a and b sharing byte 0 and c an int at byte 1.
  void SetUp() override {
    Expressions::SetUp();
    setObjectFileName("x.o");
    declare("x", sint());
    declare("rom_c", in(schar(), ROM_LOC, FAR_RANGE));
    p_type = structure("P", 4, member("x", sint(), 0, member("y", sint(), 2, nullptr)));
    // The expected bytes show a taking the low three bits of byte 0 and b the next two. So {5, 3,
    // 7} packs 5 | 3<<3 = 0x1D, followed by 7 in c.
    bits_type = structure("Bits", 3, member("a", uchar(), 0, member("b", uchar(), 0, member("c", sint(), 1, nullptr), 2, 3), 3, 0));
  }
  void TearDown() override {
    setObjectFileName("");
    Expressions::TearDown();
  }
  // Builds a struct and retags both its tag and its definition as a union. init_type selects the
  // member an initializer writes, so u2 takes 5 as a long even though a char is listed first.
  static type_t* union_of(uint32_t size, su_member_t* sorted, type_t* first) {
    type_t* type = structure("U", size, sorted);
    type->data.sue.tag->kind = UNION_TAG;
    type->data.sue.tag->type->type = UNION_TAG;
    type->data.sue.tag->type->data.su.init_type = first;
    return type;
  }
  // A string literal's value: the address of its characters.
  static pcodell_t* literal(const char* text) {
    // The string symbol is sized from the text, and its text and length are set by hand. The tree
    // returned is an identifier of that symbol.
    sym_t* string = sym_string_symbol(static_cast<uint32_t>(std::strlen(text)));
    string->str_text = unit_strdup(text);
    string->str_len = static_cast<uint32_t>(std::strlen(text));
    // One reference stands for this use. The string test expects it to drop to 0 once the
    // characters are copied into the array.
    string->refs = 1;
    pcodell_t* leaf = ll_ident(string, 7, "t.c");
    leaf->type = type_reference(type_copy(string->data.var.type->next));
    return leaf;
  }
  // A flattened list from "{", "}", numbers, and "$" for the next tree.
  static init_list_item_t* list(const char* text, std::vector<pcodell_t*> trees = {}) {
    std::istringstream words(text);
    std::string word;
    init_list_item_t* head = nullptr;
    // tail always points at the link the next item fills, so items join in the order they are
    // written without walking the list.
    init_list_item_t** tail = &head;
    size_t next_tree = 0;
    while (words >> word) {
      if (word == "{" || word == "}") {
        *tail = unit_new<init_list_item_t>();
        (*tail)->kind = word == "{" ? INIT_LIST_BEGIN : INIT_LIST_END;
      } else {
        // A "$" takes the next tree from trees in order, and at() throws if there are more "$"
        // than trees. A number below 128 is made with cnst's first argument 0 and a larger one
        // with 2.
        const uint32_t value = word == "$" ? 0 : static_cast<uint32_t>(std::stoul(word));
        *tail = trnInitializerValue(word == "$" ? trees.at(next_tree++) : cnst(value < 128 ? 0 : 2, value));
      }
      // Advances to the new item's next link, which the next word or the end of input fills.
      tail = &(*tail)->next;
    }
    return head;
  }
  // The object's bytes after its declaration is finished with the list.
  static std::string bytes(const char* name, init_list_item_t* items) {
    // The declaration is finished with the list, and any statements it returns are freed. Only the
    // symbol's stored initializer is rendered, as hex bytes or relocated address bytes.
    sym_t* symbol = sym_lookup_sym(name, LOOKUP_ALL);
    stmtFreeList(trnProcessInitializers(symbol, items));
    return initializer_text(symbol->init);
  }
  // The statements the declaration of an auto or overlay object makes.
  static std::string statements(const char* name, init_list_item_t* items) {
    // Each statement's tree is rendered in order, with " ; " between them, before the list is
    // freed.
    stmt_t* list = trnProcessInitializers(sym_lookup_sym(name, LOOKUP_ALL), items);
    std::string text;
    for (stmt_t* s = list; s; s = s->next) text += (s == list ? "" : " ; ") + expr_text(s->tree);
    stmtFreeList(list);
    return text;
  }
  // One case: a label for failure output, the object's name, a factory for its list, the expected
  // bytes and the message numbers posted.
  struct ByteRow {
    const char* what;
    const char* object;
    std::function<init_list_item_t*()> items;
    std::string expected;
    std::vector<unsigned> messages;
  };
  // Every row starts from a fresh error state, so its messages are counted alone. items() runs
  // inside posted, so anything posted while the trees are built counts too.
  void check_bytes(const std::vector<ByteRow>& rows) {
    for (const ByteRow& row : rows) {
      error_reset();
      error_level = 3;
      std::string text;
      EXPECT_EQ(posted([&] { text = bytes(row.object, row.items()); }), row.messages) << row.what;
      EXPECT_EQ(text, row.expected) << row.what;
    }
  }
  // For arrays declared with count 0, this reads the count the initializer gave them.
  static uint32_t count_of(const char* name) { return obj_type(name)->data.array.count; }

  type_t* p_type = nullptr;
  type_t* bits_type = nullptr;
};

TEST_F(Initializers, StaticArraysStructsAndUnionsBecomeBytes) {
  // Each int takes two bytes, low byte first, and missing elements are filled with zero bytes.
  declare("a4", array_of(sint(), 4));
  declare("au", array_of(sint(), 0));
  declare("a2", array_of(sint(), 2));
  declare("m", array_of(array_of(sint(), 2), 2));
  declare("ps", array_of(p_type, 0));
  declare("bf", bits_type);
  declare("bf2", type_copy(bits_type));
  declare("u1", union_of(4, member("c", schar(), 0, member("l", slong(), 0, nullptr)), schar()));
  declare("u2", union_of(4, member("a", schar(), 0, member("l", slong(), 0, nullptr)), slong()));
  declare("fl", flt());
  // a2 keeps only what fits and posts 1218. m and ps fill flat across brace levels. Three values
  // fill ps[0].x, ps[0].y and ps[1].x, so ps gets two elements and 8 bytes.
  check_bytes({
      {"int a4[4] = {1, 2}", "a4", [] { return list("{ 1 2 }"); }, "01 00 02 00 00 00 00 00", {}},
      {"int au[] = {1, 2, 3}", "au", [] { return list("{ 1 2 3 }"); }, "01 00 02 00 03 00", {}},
      {"int a2[2] = {1, 2, 3}", "a2", [] { return list("{ 1 2 3 }"); }, "01 00 02 00", {1218}},
      {"int m[2][2] = {1, 2, 3}", "m", [] { return list("{ 1 2 3 }"); }, "01 00 02 00 03 00 00 00", {}},
      {"struct P ps[] = {1, 2, 3}", "ps", [] { return list("{ 1 2 3 }"); }, "01 00 02 00 03 00 00 00", {}},
      {"bit fields 5, 3 and int 7", "bf", [] { return list("{ 5 3 7 }"); }, "1D 07 00", {}},
      {"13 masked to three bits", "bf2", [] { return list("{ 13 0 0 }"); }, "05 00 00", {}},
      {"a union through its char", "u1", [] { return list("{ 1 }"); }, "01 00 00 00", {}},
      {"a union through its first declared long", "u2", [] { return list("5"); }, "05 00 00 00", {}},
      {"float 1.0 in the target's layout", "fl",
       [] { return list("$", {ll_new_float_const(1.0f, 7, "t.c")}); }, "00 00 00 7F", {}},
  });
  // au's open count becomes 3, one per value.
  EXPECT_EQ(count_of("au"), 3u);
  // ps becomes 2: three ints need ceil(3 / 2) elements of P.
  EXPECT_EQ(count_of("ps"), 2u);
}

TEST_F(Initializers, AddressesBecomeRelocatedBytes) {
  // Each pointer byte is rendered as a relocation "&symbol+offset.byteindex" rather than a value.
  declare("px", pointer_to(sint()));
  declare("pr", pointer_to(in(schar(), ROM_LOC, FAR_RANGE)));
  declare("p6", pointer_to(sint()));
  declare("p4", pointer_to(sint()));
  declare("lx", slong());
  // Builds &arr[3] afresh on each call, so every row gets its own tree. With two-byte ints it lies
  // at offset 3 * 2 = 6.
  auto element3 = [] { return trnReference(trnIndex(obj("arr"), cnst(0, 3), 7, "t.c"), 7, "t.c"); };
  // The pointer to far ROM takes three relocated bytes. Subtracting 1 from &arr[3] moves back one
  // int, from 6 to 4. A long holds three address bytes and a zero fourth.
  check_bytes({
      {"&x", "px", [] { return list("$", {trnReference(obj("x"), 7, "t.c")}); }, "&x+0.0 &x+0.1", {}},
      {"&rom_c is three bytes", "pr", [] { return list("$", {trnReference(obj("rom_c"), 7, "t.c")}); },
       "&rom_c+0.0 &rom_c+0.1 &rom_c+0.2", {}},
      {"&arr[3]", "p6", [&] { return list("$", {element3()}); }, "&arr+6.0 &arr+6.1", {}},
      {"&arr[3] - 1", "p4", [&] { return list("$", {trnSub(element3(), cnst(0, 1), 7, "t.c")}); },
       "&arr+4.0 &arr+4.1", {}},
      {"a long holding an address has no fourth address byte", "lx",
       [] { return list("$", {trnCast(trnReference(obj("x"), 7, "t.c"), long_int_type, 7, "t.c")}); },
       "&x+0.0 &x+0.1 &x+0.2 00", {}},
  });
}

TEST_F(Initializers, StringLiteralsFillCharacterArrays) {
  declare("sc", array_of(schar(), 0));
  declare("sb", array_of(schar(), 0));
  declare("s5", array_of(schar(), 5));
  declare("s2", array_of(schar(), 2));
  declare("s3", array_of(schar(), 3));
  declare("s4", array_of(schar(), 4));
  declare("is", array_of(sint(), 3));
  pcodell_t* ab = nullptr;
  sym_t* ab_string = nullptr;
  // An unsized array takes the literal's length plus the terminator, and a larger array is padded
  // with zeros. Too short an array posts 2073, even when only the terminator is dropped.
  check_bytes({
      {"char sc[] = \"ab\"", "sc", [&] {
         // The first literal's symbol is kept so its reference count can be checked after the
         // declaration consumes it.
         ab = literal("ab");
         ab_string = ab->data.expr.sym;
         return list("$", {ab}); },
       "61 62 00", {}},
      {"char sb[] = {\"ab\"}", "sb", [] { return list("{ $ }", {literal("ab")}); }, "61 62 00", {}},
      {"char s5[5] = \"ab\"", "s5", [] { return list("$", {literal("ab")}); }, "61 62 00 00 00", {}},
      {"char s2[2] = \"abc\"", "s2", [] { return list("$", {literal("abc")}); }, "61 62", {2073}},
      {"char s3[3] = \"abc\"", "s3", [] { return list("$", {literal("abc")}); }, "61 62 63", {2073}},
      {"char s4[4] = \"abc\"", "s4", [] { return list("$", {literal("abc")}); }, "61 62 63 00", {}},
      {"int is[3] = \"ab\"", "is", [] { return list("$", {literal("ab")}); }, "", {1216}},
  });
  // "ab" plus its terminator gives 3, whether or not the literal is in braces.
  EXPECT_EQ(count_of("sc"), 3u);
  EXPECT_EQ(count_of("sb"), 3u);
  ASSERT_NE(ab_string, nullptr);
  // Copying the characters released the literal's one reference.
  EXPECT_EQ(ab_string->refs, 0u);
}

TEST_F(Initializers, WhatAStaticObjectCannotTakeIsReported) {
  declare("bad", sint());
  declare("bare", p_type);
  declare("bfa", bits_type);
  declare("braces", sint());
  declare("fn", function(sint(), {}));
  declare("vo", void_());
  declare("fromstruct", sint());
  declare("pz", pointer_to(sint()));
  declare("one_too_many", array_of(sint(), 1));
  // A value that is not a constant (1214), a struct without braces (1213), and extra braces around
  // a scalar, a function or a void object (1000) leave no bytes. So do conversions from a struct
  // or a float to a pointer (1131). A trailing value after a full list posts 1218 but keeps the
  // bytes already laid out.
  check_bytes({
      {"int bad = i", "bad", [] { return list("$", {val("i")}); }, "", {1214}},
      {"struct P bare = 1", "bare", [] { return list("1"); }, "", {1213}},
      {"a bit field given an address", "bfa", [] { return list("{ $ 0 0 }", {trnReference(obj("x"), 7, "t.c")}); },
       "", {1214, 1218}},
      {"int braces = {{1}}", "braces", [] { return list("{ { 1 } }"); }, "", {1000}},
      {"a function", "fn", [] { return list("1"); }, "", {1000}},
      {"a void object", "vo", [] { return list("1"); }, "", {1000}},
      {"int fromstruct = s1", "fromstruct", [] { return list("$", {val("s1")}); }, "", {1131}},
      {"int *pz = 0.0", "pz", [] { return list("$", {ll_new_float_const(0.0f, 7, "t.c")}); }, "", {1131}},
      {"int one_too_many[1] = {1}, 2", "one_too_many", [] { return list("{ 1 } 2"); }, "01 00", {1218}},
  });
}

// An initializer is laid out one record per byte: an object too large for
// where it goes is refused before that (here 100 million records), with
// the error the same object gets without an initializer.
TEST_F(Initializers, ObjectsTooLargeForTheirPlaceAreRefusedFirst) {
  // 65535 is the most that fits, so largest is laid out in full.
  declare("largest", array_of(uchar(), 65535));
  declare("huge", array_of(uchar(), 100000000));
  std::string largest;
  EXPECT_EQ(posted([&] { largest = bytes("largest", list("{ 1 }")); }), std::vector<unsigned>{});
  // 65535 two-digit bytes joined by single spaces give 65535 * 3 - 1 characters.
  EXPECT_EQ(largest.size(), 65535u * 3 - 1);
  EXPECT_EQ(largest.substr(0, 8), "01 00 00");
  // The size error is printed to standard output and is found there by its text.
  testing::internal::CaptureStdout();
  EXPECT_EQ(bytes("huge", list("{ 1 }")), "");
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "Error: size of 'huge' (100000000 bytes) does not fit its symbol's aux entry (at most 65535)"),
            std::string::npos);
  EXPECT_EQ(get_error_count(), 1u);

  declare("f", function(void_(), {}));
  trnBeginFunction("f", 7, "t.c");
  trnBeginFunctionBody();
  // The same size in a function's frame is refused with 1300 instead, and its declaration yields
  // only the NOP.
  declare("in_frame", array_of(uchar(), 100000000), SCLASS_AUTO)->level = 1;
  EXPECT_EQ(posted([&] { EXPECT_EQ(statements("in_frame", list("{ 1 }")), "NOP"); }), std::vector<unsigned>{1300});
}

TEST_F(Initializers, AutoObjectsAreAssignedWhereTheyAreDeclared) {
  declare("f", function(void_(), {}));
  trnBeginFunction("f", 7, "t.c");
  // The locals are declared at level 1, in order, inside f's body, so each takes the next frame
  // offset.
  trnBeginFunctionBody();
  for (const char* name : {"li", "la", "lp", "lc", "ln"}) {
    type_t* type = std::string(name) == "la"   ? array_of(sint(), 3)
                   : std::string(name) == "lp" ? type_copy(p_type)
                   : std::string(name) == "lc" ? array_of(schar(), 8)
                                               : sint();
    sym_t* local = declare(name, type, SCLASS_AUTO);
    local->level = 1;
  }
  struct Row {
    const char* what;
    const char* object;
    std::function<init_list_item_t*()> items;
    const char* expected;
    std::vector<unsigned> messages;
  } rows[] = {
      {"int li = {1, 2}", "li", [] { return list("{ 1 2 }"); }, "NOP ; MOV16:i(IND16RAM16:i(IDSTK li), CNST16 1:i)", {1218}},
      {"int la[3] = {1}", "la", [] { return list("{ 1 }"); },
       "NOP ; MOV16:i(IND16RAM16:i(IDSTK la), CNST16 1:i) ; INITX{00 00 00 00}(cop16.ADD:*i(IDSTK la, CNST16 2:i))", {}},
      {"struct P lp = {1}", "lp", [] { return list("{ 1 }"); },
       "NOP ; MOV16:i(IND16RAM16:i(MEMBERRAM16+0:*i(IND32RAM16:P(IDSTK lp))), CNST16 1:i) ; "
       "INITX{00 00}(MEMBERRAM16+2:*i(IND32RAM16:P(IDSTK lp)))", {}},
      {"char lc[8] = \"ab\"", "lc", [] { return list("$", {literal("ab")}); },
       "NOP ; INITX{61 62 00 00 00 00 00 00}(IDSTK lc)", {}},
      {"int ln;", "ln", [] { return nullptr; }, "NOP", {}},
  };
  for (const Row& row : rows) {
    error_reset();
    error_level = 3;
    std::string text;
    EXPECT_EQ(posted([&] { text = statements(row.object, row.items()); }), row.messages) << row.what;
    EXPECT_EQ(text, row.expected) << row.what;
  }
  // Offsets follow declaration order: li takes bytes 0 to 1, la 2 to 7, lp 8 to 11 and lc 12 to
  // 19, so ln starts at 20.
  EXPECT_EQ(sym_lookup_sym("la", LOOKUP_ALL)->frame_offset, 2);
  EXPECT_EQ(sym_lookup_sym("ln", LOOKUP_ALL)->frame_offset, 2 + 6 + 4 + 8);
  // The definition's frame, as its begin and end statements carry it.
  EXPECT_EQ(trn_stack_frame_size(), 2u + 6 + 4 + 8 + 2);
}

TEST_F(Initializers, BracesNestAsTheInitializerIsWritten) {
  // trnInitializerList links two items and wraps them in begin and end markers. Nesting one list
  // inside another gives the braces as written.
  init_list_item_t* inner = trnInitializerList(trnInitializerValue(cnst(0, 1)), trnInitializerValue(cnst(0, 2)), 1);
  init_list_item_t* whole = trnInitializerList(inner, trnInitializerValue(cnst(0, 3)), 1);
  std::string text;
  for (init_list_item_t* item = whole; item; item = item->next) {
    const char* word = item->kind == INIT_LIST_BEGIN ? "{" : item->kind == INIT_LIST_END ? "}" : nullptr;
    text += word ? word : std::to_string(get_signed_constant_value(item->tree->data.expr.cnst.value));
    // Each item's tree is freed as it is read, since the list owns the constants.
    pcodellFreeTree(item->tree);
  }
  EXPECT_EQ(text, "{{12}3}");
}

TEST_F(Initializers, DeclarationsArePlacedAndCheckedForRedefinition) {
  declare("t", sint(), SCLASS_NONE);
  declare("iv", sint(), SCLASS_NONE);
  declare("rv", in(sint(), ROM_LOC, NEAR_RANGE), SCLASS_NONE);
  // A tentative declaration followed by an initialized one posts nothing. Initializing iv twice
  // posts 1504 once, which is the only message expected here.
  EXPECT_EQ(posted([&] {
              bytes("t", nullptr);
              bytes("t", list("2"));
              bytes("iv", list("3"));
              bytes("iv", list("4"));
              bytes("rv", list("5"));
            }),
            std::vector<unsigned>{1504});
  sym_t* t = sym_lookup_sym("t", LOOKUP_ALL);
  EXPECT_TRUE(t->is_tentative);
  // An object placed in RAM gets the current initialized-data section by name. The ROM object rv
  // gets no section flag but still holds its bytes.
  EXPECT_EQ(t->locate_flags & LOCATE_SECTION, LOCATE_SECTION);
  EXPECT_STREQ(t->locate_section, sym_get_current_idata_scn_name().c_str());
  sym_t* rv = sym_lookup_sym("rv", LOOKUP_ALL);
  EXPECT_EQ(rv->locate_flags & LOCATE_SECTION, 0);
  EXPECT_EQ(initializer_text(rv->init), "05 00");
  declare("u0", sint(), SCLASS_NONE);
  bytes("u0", nullptr);
  // An object left without an initializer goes to the uninitialized-data section, which is
  // distinct from the initialized one.
  EXPECT_STREQ(sym_lookup_sym("u0", LOOKUP_ALL)->locate_section, sym_get_current_udata_scn_name().c_str());
  EXPECT_NE(sym_get_current_udata_scn_name(), sym_get_current_idata_scn_name());
}

TEST_F(Initializers, LocalsAreStaticOverlaidOrInTheFrame) {
  declare("file_overlay", sint(), SCLASS_OVERLAY);
  // An overlay at file level posts 1155 and becomes static, keeping its bytes.
  EXPECT_EQ(posted([&] { EXPECT_EQ(bytes("file_overlay", list("9")), "09 00"); }), std::vector<unsigned>{1155});
  EXPECT_EQ(sym_lookup_sym("file_overlay", LOOKUP_ALL)->sclass, SCLASS_STATIC);

  declare("f", function(void_(), {}));
  trnBeginFunction("f", 7, "t.c");
  trnBeginFunctionBody();
  auto local = [](const char* name, int32_t sclass) {
    sym_t* symbol = declare(name, sint(), sclass);
    symbol->level = 1;
    return symbol;
  };
  sym_t* s = local("s", SCLASS_STATIC);
  sym_t* o = local("o", SCLASS_OVERLAY);
  sym_t* e = local("e", SCLASS_EXTERN);
  // A static local becomes initialized data like a file-level object. An overlay local is assigned
  // by a statement and lives in the section named by the object file and the function. An
  // initialized extern posts 1510.
  EXPECT_EQ(bytes("s", list("5")), "05 00");
  EXPECT_STREQ(s->locate_section, sym_get_current_idata_scn_name().c_str());
  EXPECT_EQ(statements("o", list("5")), "NOP ; MOV16:i(IND16RAM16:i(IDRAM16 o), CNST16 5:i)");
  EXPECT_STREQ(o->locate_section, "x.o:f");
  EXPECT_EQ(posted([&] { statements("e", list("1")); }), std::vector<unsigned>{1510});
  (void)e;

  std::vector<unsigned> numbers;
  // Sixty-one two-byte autos are declared one after another, recording the number of each one
  // whose declaration posts a message.
  for (int i = 0; i < 61; ++i) {
    const std::string name = "a" + std::to_string(i);
    local(name.c_str(), SCLASS_AUTO);
    std::vector<unsigned> posted_here = posted([&] { statements(name.c_str(), nullptr); });
    if (!posted_here.empty()) numbers.push_back(static_cast<unsigned>(i + 1));
  }
  // Only the 61st is refused. It sits at 60 * 2 = 120, and that is where the frame limit shows.
  EXPECT_EQ(numbers, std::vector<unsigned>{61});
  EXPECT_EQ(sym_lookup_sym("a60", LOOKUP_ALL)->frame_offset, 120);
}

}  // namespace
