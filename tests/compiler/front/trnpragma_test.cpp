// Interrupt pragmas, string literals and the end of the unit.
#include <algorithm>
#include <cstring>

#include "compiler/front/trnrecords.h"
#include "translator_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;

class UnitPragmas : public Translator {
 protected:
  // Because each item takes its successor, nested calls build a list from the innermost item
  // outwards.
  static save_item_t* save(int32_t kind, const char* name, save_item_t* next = nullptr) {
    auto* item = unit_new<save_item_t>();
    item->kind = kind;
    item->name = unit_strdup(name);
    item->next = next;
    return item;
  }
  // Each record is marked high priority. tmp_section stays null unless one is given, and then the
  // end of the unit fills in a default.
  static pragma_t interrupt(const char* function, save_item_t* saves = nullptr,
                            const char* tmp = nullptr) {
    pragma_t record{};
    record.kind = PRAGMA_INTERRUPT;
    record.data.interrupt.function = unit_strdup(function);
    record.data.interrupt.tmp_section = tmp ? unit_strdup(tmp) : nullptr;
    record.data.interrupt.high_priority = 1;
    record.data.interrupt.save_list = saves;
    return record;
  }
  // Translates the pragma; its tree is always a no-operation.
  static void translate(const pragma_t& record) {
    pcodell_t* tree = trnPragma(record, 4, "t.c");
    EXPECT_EQ(tree->opcode, I_NOP);
    pcodellFreeTree(tree);
  }
  // This only marks the function as defined; no body is translated.
  static void define(sym_t* function) { function->is_defined = 1; }
  // The end of the unit over an empty unit: the list it adds, if any.
  static stmt_t* post() { return trnPostProcess(nullptr); }
};

TEST_F(UnitPragmas, InterruptForAnUndeclaredFunctionDeclaresAndMarksIt) {
  EXPECT_EQ(posted([] { translate(interrupt("isr")); }), Numbers{});
  sym_t* isr = sym_lookup_sym("isr", LOOKUP_ALL);
  ASSERT_NE(isr, nullptr);
  EXPECT_EQ(isr->linkage, LINKAGE_EXTERNAL);
  EXPECT_EQ(isr->sclass, SCLASS_EXTERN);
  EXPECT_TRUE(is_type_function(isr->data.var.type));
  // The function must be defined before the end of the unit. Otherwise post() reports it, as the
  // test that expects 1211 shows.
  define(isr);
  EXPECT_EQ(posted([] { stmtFreeList(post()); }), Numbers{});
  // The interrupt data is attached only at the end of the unit. With no section given, the
  // temporary section is "isr_tmp".
  ASSERT_NE(isr->isr_info, nullptr);
  EXPECT_STREQ(isr->isr_info->tmp_section, "isr_tmp");
  EXPECT_EQ(isr->isr_info->high_priority, 1);
}

// A variable, a function returning int and a function with a parameter are each refused under a
// different number.
TEST_F(UnitPragmas, InterruptPragmaRefusals) {
  declare("v", sint());
  declare("h", prototype(sint(), nullptr));
  declare("p", prototype(void_(), param(sint(), SCLASS_AUTO)));
  EXPECT_EQ(posted([] { translate(interrupt("v")); }), Numbers{1106});
  EXPECT_EQ(posted([] { translate(interrupt("h")); }), Numbers{1108});
  EXPECT_EQ(posted([] { translate(interrupt("p")); }), Numbers{1107});
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  EXPECT_EQ(posted([] { translate(interrupt("g")); }), Numbers{1208});
  EXPECT_EQ(sym_lookup_sym("g", LOOKUP_ALL), nullptr);
  trnBeginFunctionBody();
  stmtFreeList(end(f));
  for (const char* name : {"v", "h", "p"}) define(sym_lookup_sym(name, LOOKUP_ALL));
  EXPECT_EQ(posted([] { stmtFreeList(post()); }), Numbers{});
  EXPECT_EQ(sym_lookup_sym("h", LOOKUP_ALL)->isr_info, nullptr);
}

TEST_F(UnitPragmas, SectionPragmaInsideAFunctionBodyIsRefused) {
  pragma_t record{};
  record.kind = PRAGMA_SECTION;
  record.data.section.type = SECTION_CODE;
  record.data.section.name = unit_strdup("mine");
  declare("f", prototype(void_(), nullptr));
  sym_t* f = begin("f");
  EXPECT_EQ(posted([&] { translate(record); }), Numbers{1051});
  trnBeginFunctionBody();
  stmtFreeList(end(f));
}

TEST_F(UnitPragmas, SaveListRunsInTheWrittenOrder) {
  declare("a", sint());
  declare("isr", prototype(void_(), nullptr));
  // save = a, b, section("s"): the record holds them last first; b is unknown.
  save_item_t* saves = save(SAVE_SECTION, "s", save(SAVE_SYMBOL, "b", save(SAVE_SYMBOL, "a")));
  // The unknown b is refused with one diagnostic and dropped from the list; a and the section
  // remain.
  EXPECT_EQ(posted([&] { translate(interrupt("isr", saves, "mine")); }), Numbers{1210});
  sym_t* isr = sym_lookup_sym("isr", LOOKUP_ALL);
  define(isr);
  stmtFreeList(post());
  ASSERT_NE(isr->isr_info, nullptr);
  EXPECT_STREQ(isr->isr_info->tmp_section, "mine");
  // After post(), the list runs in the written order. a takes its int size of 2. The section
  // becomes an extern symbol ".s" with size 0, linked back to a through prev.
  const isr_save_t* first = isr->isr_info->save_list;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->kind, ISR_SAVE_SYMBOL);
  EXPECT_STREQ(first->sym->name, "a");
  EXPECT_EQ(first->size, 2u);
  const isr_save_t* second = first->next;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->kind, ISR_SAVE_SECTION);
  EXPECT_STREQ(second->sym->name, ".s");
  EXPECT_EQ(second->sym->sclass, SCLASS_EXTERN);
  EXPECT_EQ(second->size, 0u);
  EXPECT_EQ(second->prev, first);
  EXPECT_EQ(second->next, nullptr);
}

TEST_F(UnitPragmas, UndefinedInterruptFunctionPosts1211) {
  translate(interrupt("isr"));
  EXPECT_EQ(posted([] { stmtFreeList(post()); }), Numbers{1211});
}

// The static functions differ in whether they are defined and whether refs is nonzero, and twice
// is declared twice. The end of the unit reports on them.
TEST_F(UnitPragmas, StaticFunctionsAtTheEndOfTheUnit) {
  sym_t* twice = declare("twice", prototype(void_(), nullptr), SCLASS_STATIC);
  declare("twice", prototype(void_(), nullptr), SCLASS_STATIC);
  sym_t* unused = declare("unused", prototype(void_(), nullptr), SCLASS_STATIC);
  sym_t* called = declare("called", prototype(void_(), nullptr), SCLASS_STATIC);
  sym_t* fine = declare("fine", prototype(void_(), nullptr), SCLASS_STATIC);
  ASSERT_TRUE(twice && unused && called && fine);
  define(unused);
  called->refs = 1;
  define(fine);
  fine->refs = 2;
  // Newest declaration first.
  EXPECT_EQ(posted([] { stmtFreeList(post()); }), (Numbers{1212, 2065, 2064, 2064}));
}

TEST_F(UnitPragmas, ForeignFunctionsParameterAliasesBecomeExtern) {
  // ext is never defined. Its static parameter's alias is made extern at the end of the unit, and
  // its auto parameter has no alias at all. The defined own keeps its alias static.
  declare("ext", prototype(void_(), param(sint(), SCLASS_STATIC, param(sint(), SCLASS_AUTO))));
  declare("own", prototype(void_(), param(sint(), SCLASS_STATIC)));
  define(sym_lookup_sym("own", LOOKUP_ALL));
  stmtFreeList(post());
  EXPECT_EQ(sym_lookup_sym("__ext:0", LOOKUP_ALL)->sclass, SCLASS_EXTERN);
  EXPECT_EQ(sym_lookup_sym("__ext:1", LOOKUP_ALL), nullptr);
  EXPECT_EQ(sym_lookup_sym("__own:0", LOOKUP_ALL)->sclass, SCLASS_STATIC);
}

// Literals share a symbol only when merging is on and both the characters and the length match.
// "ef\0" with length 3 is a different literal from "ef". A shared symbol counts both references.
TEST_F(UnitPragmas, StringLiteralsMergeOnlyWhenAsked) {
  struct Case {
    int merge;
    const char* first;
    const char* second;
    uint32_t second_length;
    bool shared;
  };
  const Case cases[] = {
      {1, "ab", "ab", 2, true},
      {0, "cd", "cd", 2, false},
      {1, "ef", "ef\0", 3, false},  // same characters, another length
  };
  for (const Case& c : cases) {
    // The flag is global and stays as each case leaves it.
    merge_duplicate_strings_flag = c.merge;
    pcodell_t* first = trnStringLiteral(c.first, 2, 3, "t.c");
    pcodell_t* second = trnStringLiteral(c.second, c.second_length, 3, "t.c");
    sym_t* a = first->data.expr.sym;
    sym_t* b = second->data.expr.sym;
    EXPECT_EQ(a == b, c.shared);
    EXPECT_EQ(std::strncmp(a->name, "__string_", 9), 0);
    EXPECT_EQ(a->refs, c.shared ? 2u : 1u);
    EXPECT_EQ(first->type->type, ARRAY_TYPE);
    // A literal of 2 characters is an array of 3 in ROM_LOC, counting the terminator. The tree
    // gets its own type object, separate from the symbol's.
    EXPECT_EQ(first->type->data.array.count, 3u);
    EXPECT_EQ(first->type->location, ROM_LOC);
    EXPECT_NE(first->type, a->data.var.type);
    pcodellFreeTree(first);
    pcodellFreeTree(second);
  }
}

TEST_F(UnitPragmas, StringTableHoldsTheLiteralsStillReferred) {
  // With no literals, the end of the unit adds nothing and returns null.
  EXPECT_EQ(post(), nullptr);  // no literal, no section
  pcodell_t* used = trnStringLiteral("hi", 2, 3, "t.c");
  pcodell_t* consumed = trnStringLiteral("xyz", 3, 3, "t.c");
  sym_t* hi = used->data.expr.sym;
  sym_t* xyz = consumed->data.expr.sym;
  // A literal whose refs fall to 0 is left out of the string table.
  xyz->refs = 0;  // an array initializer took its characters
  stmt_t* unit = stmtCreate(ll_nop_statement(1, "t.c"));
  stmt_t* list = trnPostProcess(unit);
  ASSERT_EQ(list, unit);
  ASSERT_NE(list->next, nullptr);
  const pcodell_t* section = list->next->tree;
  EXPECT_EQ(section->opcode, I_SECTION);
  EXPECT_STREQ(section->data.section->name, ".stringtable");
  EXPECT_EQ(section->line, 0);
  ASSERT_NE(hi->init, nullptr);
  int bytes = 0;
  // "hi" becomes 3 initializers: two characters and the terminator. xyz, with no references, gets
  // none and does not appear in master_names.
  for (initializer_t* i = hi->init; i; i = i->next) ++bytes;
  EXPECT_EQ(bytes, 3);
  EXPECT_EQ(xyz->init, nullptr);
  const std::vector<std::string> names = master_names();
  EXPECT_NE(std::find(names.begin(), names.end(), hi->name), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), xyz->name), names.end());
  pcodellFreeTree(used);
  pcodellFreeTree(consumed);
  stmtFreeList(list);
}

}  // namespace
