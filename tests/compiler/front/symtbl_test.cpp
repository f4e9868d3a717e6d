/*
 * Drives the front end's symbol table through the Unit fixture, with the object file named x.o so
 * default section names and activation-record names are predictable. Each test calls begin()
 * first; it makes the char type and starts the module, which may happen only once per process. The
 * tests then declare variables, sections, functions, blocks, labels and tags, and check lookups,
 * nesting levels and the master symbol list. They check that list through sym_dump_symtbl's
 * captured output or by walking it with section_of. TearDown frees the dependent file list that
 * one test fills.
 */
#include "compiler/front/symtbl.h"

#include <cstdlib>
#include <cstring>

#include "compiler/front/compiler.h"
#include "compiler/front/tagname.h"
#include "platform/path.h"
#include "unit_fixture.h"

namespace {

using Numbers = std::vector<unsigned>;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// begin() must run before any symbol call; section_of and dump read whatever the module has
// recorded up to that point.
class Symbols : public Unit {
 protected:
  void SetUp() override {
    Unit::SetUp();
    // The object file's base name x.o becomes the suffix of every default section name, and the
    // full path prefixes activation-record names.
    setObjectFileName("/build/out/x.o");
  }
  void TearDown() override {
    Unit::TearDown();
    // Each list element holds a char* made by strdup, so the callback gets a pointer to that slot
    // and frees the string it holds.
    list_free(dependent_file_list, [](void* e) { std::free(*static_cast<char**>(e)); });
    dependent_file_list = nullptr;
    setObjectFileName("");
  }
  static void begin() {
    // char_type is set to a fresh signed char before the module begins; temporaries later get
    // their own copy of it rather than this object.
    char_type = basic(BT_CHAR);
    sym_begin_module();
  }
  // Builds a signed basic type in RAM with far range; tests change location or range afterwards
  // when they need another placement.
  static type_t* basic(int32_t base) {
    type_t* type = type_create();
    type->location = RAM_LOC;
    type->range = FAR_RANGE;
    type->data.basic.base = base;
    type->data.basic.is_signed = 1;
    return type;
  }
  // A function type in ROM with near range that returns void, enough for the scope and call-list
  // tests.
  static type_t* function_type() {
    type_t* type = type_create();
    type->type = FUNCTION_TYPE;
    type->location = ROM_LOC;
    type->range = NEAR_RANGE;
    type->next = basic(BT_VOID);
    return type;
  }
  static sym_t* variable(const char* name, const char* file, int32_t sclass = SCLASS_NONE) {
    sym_t* sym = sym_create_symbol(name, basic(BT_INT), LINKAGE_EXTERNAL, sclass);
    sym_declare_symbol(sym, 0, 5, file);
    return sym;
  }
  // sym_dump_symtbl writes to stdout, so its output is captured and returned as one string with
  // one line per master list entry.
  static std::string dump() {
    CaptureStdout();
    sym_dump_symtbl();
    return GetCapturedStdout();
  }
  // Takes index steps along master_symbol_list, whose elements hold sym_t pointers, and returns
  // that entry's section; after begin(), indexes 0 to 3 are the four default sections.
  static const section_t* section_of(int index) {
    void* e = list_first(master_symbol_list);
    for (int i = 0; i < index; ++i) e = list_next(e);
    return (*static_cast<sym_t**>(e))->data.scn;
  }
};

TEST_F(Symbols, ModuleBeginsWithTheFourDefaultSections) {
  begin();
  EXPECT_EQ(dump(),
            ".section: .udata_x.o\n"
            ".section: .idata_x.o\n"
            ".section: .romdata_x.o\n"
            ".section: .code_x.o\n");
  // The default sections come in the order udata, idata, romdata, code, and none of them carries
  // attribute bits.
  const int32_t types[] = {SECTION_UDATA, SECTION_IDATA, SECTION_ROMDATA, SECTION_CODE};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(section_of(i)->type, types[i]);
    EXPECT_EQ(section_of(i)->bits, 0);
  }
  EXPECT_EQ(sym_get_default_code_section(), section_of(3));
  EXPECT_EQ(sym_get_current_udata_scn_name(), ".udata_x.o");
  EXPECT_EQ(sym_get_current_idata_scn_name(), ".idata_x.o");
  // The activation-record name joins the object path and the function name with a colon.
  EXPECT_EQ(sym_make_act_rec_scn_name("main"), "/build/out/x.o:main");
  EXPECT_EQ(sym_get_nesting_level(), 0);
}

TEST_F(Symbols, NearDataGivesTheDefaultDataSectionsTheAccessBit) {
  // -Oa+ marks only the two RAM data sections with SECTION_ACCESS; romdata and code keep zero
  // bits.
  options({"-Oa+"});
  begin();
  EXPECT_EQ(section_of(0)->bits, SECTION_ACCESS);
  EXPECT_EQ(section_of(1)->bits, SECTION_ACCESS);
  EXPECT_EQ(section_of(2)->bits, 0);
  EXPECT_EQ(section_of(3)->bits, 0);
}

TEST_F(Symbols, DataSectionsAreRecordedEachTimeCodeSectionsOnce) {
  begin();
  sym_t* first = nullptr;
  EXPECT_EQ(posted([&] {
              first = sym_enter_section(SECTION_UDATA, "buf", 0, 1, 0, 0, 0);
              sym_enter_section(SECTION_UDATA, "buf", 0, 1, 0, 1, 0x100);  // address not compared
            }),
            Numbers{});
  // Changing the fourth or fifth argument, or the section type, for a known name posts 1014, yet
  // each such call still adds an entry, which is why buf appears five times in the dump below.
  EXPECT_EQ(posted([] { sym_enter_section(SECTION_UDATA, "buf", 0, 0, 0, 0, 0); }), Numbers{1014});
  EXPECT_EQ(posted([] { sym_enter_section(SECTION_UDATA, "buf", 0, 1, 1, 0, 0); }), Numbers{1014});
  EXPECT_EQ(posted([] { sym_enter_section(SECTION_IDATA, "buf", 0, 1, 0, 0, 0); }), Numbers{1014});
  EXPECT_EQ(first->data.scn->bits, SECTION_OVERLAY);  // the first attributes stay
  EXPECT_EQ(first->data.scn->entry, first);
  EXPECT_EQ(sym_get_current_udata_scn_name(), "buf");
  EXPECT_EQ(sym_get_current_idata_scn_name(), "buf");  // current as requested

  // Code sections are kept once per name: entering "fast" again returns the first entry and adds
  // no dump line.
  sym_t* code = sym_enter_section(SECTION_CODE, "fast", 0, 0, 0, 0, 0);
  EXPECT_EQ(sym_enter_section(SECTION_CODE, "fast", 0, 0, 0, 0, 0), code);
  // With a null name, code gets back the default section's own entry, while udata gets a new entry
  // that points at the existing default section.
  EXPECT_EQ(sym_enter_section(SECTION_CODE, nullptr, 0, 0, 0, 0, 0), sym_get_default_code_section()->entry);
  sym_t* udata = sym_enter_section(SECTION_UDATA, nullptr, 0, 0, 0, 0, 0);
  EXPECT_NE(udata, section_of(0)->entry);
  EXPECT_EQ(udata->data.scn, section_of(0));
  // Six sections: the four defaults, buf and fast; repeated entries add master entries but no
  // sections.
  EXPECT_EQ(section_set->count, 6u);
  EXPECT_EQ(dump(),
            ".section: .udata_x.o\n"
            ".section: .idata_x.o\n"
            ".section: .romdata_x.o\n"
            ".section: .code_x.o\n"
            ".section: buf\n.section: buf\n.section: buf\n.section: buf\n.section: buf\n"
            ".section: fast\n"
            ".section: .udata_x.o\n");
}

TEST_F(Symbols, FileEntriesMarkEachChangeOfFile) {
  const std::string main_path = platform::fullPath("t.c");
  const std::string header_path = platform::fullPath("h.h");
  dependent_file_list = list_create(sizeof(char*));
  for (const char* name : {"t.c", "h.h", "other.h"})
    *static_cast<char**>(list_append(dependent_file_list)) = strdup(platform::fullPath(name).c_str());
  begin();
  variable("a", "t.c");
  variable("b", "h.h");
  variable("c", "h.h");
  // An extern declaration adds no master entry, so it neither prints a line nor starts a new file,
  // and it stays at level 0.
  sym_t* e = variable("e", "t.c", SCLASS_EXTERN);  // no entry for an extern
  variable("d", "t.c");
  EXPECT_EQ(e->level, 0);
  const std::string sections =
      ".section: .udata_x.o\n.section: .idata_x.o\n.section: .romdata_x.o\n.section: .code_x.o\n";
  // The first declaration gets no .file line; one appears each time the file changes, at b and at
  // d, and none appears for c in the same file.
  EXPECT_EQ(dump(), sections + "5: var: a\n.file: " + header_path + "\n5: var: b\n5: var: c\n.file: " +
                        main_path + "\n5: var: d\n");
  void* e1 = list_first(master_symbol_list);
  // Skips the four default sections and a to reach the entry made for h.h.
  for (int i = 0; i < 5; ++i) e1 = list_next(e1);
  const sym_t* file_entry = *static_cast<sym_t**>(e1);
  EXPECT_EQ(file_entry->type, SYM_FILE);
  EXPECT_EQ(file_entry->data.file_flag, 1);
  EXPECT_STREQ(file_entry->file, "h.h");
  // Files with entries of their own leave the list of dependent files.
  ASSERT_EQ(dependent_file_list->count, 1u);
  EXPECT_EQ(*static_cast<char**>(list_first(dependent_file_list)), platform::fullPath("other.h"));
}

// Temporaries, strings, tags and labels keep separate counters, and unit_release_all followed by
// begin() starts every counter again at 0.
TEST_F(Symbols, GeneratedNamesCountEachKindFromZeroInEachUnit) {
  for (int unit = 0; unit < 2; ++unit) {
    begin();
    EXPECT_STREQ(sym_temp_label(3, "t.c")->name, "__tmplbl_0");
    EXPECT_STREQ(sym_string_symbol(4)->name, "__string_0");
    EXPECT_EQ(sym_get_fake_tag_name(), "__tag_0");
    EXPECT_STREQ(sym_temp_symbol(2)->name, "__tmp_0");
    EXPECT_STREQ(sym_temp_symbol(2)->name, "__tmp_1");
    EXPECT_STREQ(sym_temp_label(3, "t.c")->name, "__tmplbl_1");
    unit_release_all();
  }
}

TEST_F(Symbols, ModuleBeginsOncePerCompilation) {
  begin();
  // A second sym_begin_module aborts on an assertion whose text contains first_time.
  EXPECT_DEATH(sym_begin_module(), "first_time");
}

TEST_F(Symbols, TemporariesAndStringsHaveTheirArrayTypes) {
  options({"-ml"});  // far program memory
  begin();
  // A 6-byte temporary becomes an internal static char array of count 6 in near RAM, even though
  // -ml is set.
  sym_t* tmp = sym_temp_symbol(6);
  const type_t* t = tmp->data.var.type;
  EXPECT_EQ(tmp->linkage, LINKAGE_INTERNAL);
  EXPECT_EQ(tmp->sclass, SCLASS_STATIC);
  EXPECT_EQ(t->type, ARRAY_TYPE);
  EXPECT_EQ(t->data.array.count, 6u);
  EXPECT_EQ(t->location, RAM_LOC);
  EXPECT_EQ(t->range, NEAR_RANGE);
  EXPECT_NE(t->next, char_type);
  EXPECT_EQ(t->next->data.basic.base, BT_CHAR);
  EXPECT_EQ(t->next->location, RAM_LOC);
  EXPECT_EQ(t->next->range, NEAR_RANGE);

  // A string of length 5 gets an array of count 6, and with -ml both the array and its element are
  // const in far ROM.
  sym_t* str = sym_string_symbol(5);
  const type_t* s = str->data.var.type;
  EXPECT_EQ(str->sclass, SCLASS_STATIC);
  EXPECT_EQ(s->data.array.count, 6u);
  EXPECT_EQ(s->location, ROM_LOC);
  EXPECT_EQ(s->range, FAR_RANGE);
  EXPECT_EQ(s->is_const, 1);
  EXPECT_EQ(s->next->location, ROM_LOC);
  EXPECT_EQ(s->next->range, FAR_RANGE);
  EXPECT_EQ(s->next->is_const, 1);
  EXPECT_EQ(char_type->location, RAM_LOC);  // copied, not changed
  // Neither is entered anywhere.
  EXPECT_EQ(sym_lookup_sym("__tmp_0", LOOKUP_ALL), nullptr);
  EXPECT_EQ(master_symbol_list->count, 4u);
}

TEST_F(Symbols, LookupModesAndNestingLevels) {
  begin();
  sym_t* g = variable("g", "t.c");
  sym_t* x_file = variable("x", "t.c");
  sym_t* f = sym_create_symbol("f", function_type(), LINKAGE_EXTERNAL, SCLASS_NONE);
  sym_declare_symbol(f, 1, 1, "t.c");
  // The function raises the level to 1 and its first block stays at 1, so only the nested block
  // reaches level 2.
  sym_begin_function(f, 1, "t.c");
  EXPECT_EQ(sym_get_nesting_level(), 1);
  sym_begin_block(1, "t.c");
  EXPECT_EQ(sym_get_nesting_level(), 1);
  sym_t* x_body = variable("x", "t.c", SCLASS_AUTO);
  sym_t* y = variable("y", "t.c", SCLASS_AUTO);
  EXPECT_EQ(y->level, 1);
  sym_begin_block(2, "t.c");
  EXPECT_EQ(sym_get_nesting_level(), 2);
  sym_t* z = variable("z", "t.c", SCLASS_AUTO);
  EXPECT_EQ(z->level, 2);

  // INNERMOST sees only the current level; INNERMOST_AND_FILE adds file scope but skips level 1;
  // ALL searches outwards through every open level, so the local x hides the file's x.
  EXPECT_EQ(sym_lookup_sym("z", LOOKUP_INNERMOST), z);
  EXPECT_EQ(sym_lookup_sym("y", LOOKUP_INNERMOST), nullptr);
  EXPECT_EQ(sym_lookup_sym("y", LOOKUP_INNERMOST_AND_FILE), nullptr);
  EXPECT_EQ(sym_lookup_sym("g", LOOKUP_INNERMOST_AND_FILE), g);
  EXPECT_EQ(sym_lookup_sym("y", LOOKUP_ALL), y);
  EXPECT_EQ(sym_lookup_sym("x", LOOKUP_ALL), x_body);
  EXPECT_EQ(sym_lookup_sym("x", LOOKUP_INNERMOST_AND_FILE), x_file);
  EXPECT_EQ(sym_lookup_sym("nowhere", LOOKUP_ALL), nullptr);

  sym_end_block(3, "t.c");
  EXPECT_EQ(sym_get_nesting_level(), 1);
  sym_end_block(4, "t.c");
  EXPECT_EQ(sym_get_nesting_level(), 0);
  sym_end_function(f, 4, "t.c");
  EXPECT_EQ(sym_lookup_sym("x", LOOKUP_ALL), x_file);
  EXPECT_EQ(f->begin_entry->type, SYM_FUNCTION_BEGIN);
  EXPECT_EQ(f->begin_entry->data.fsym, f);
  EXPECT_EQ(f->end_entry->type, SYM_FUNCTION_END);
  // Only the part after the default sections is compared; bf and ef bracket the function, bb and
  // eb each block, each with its given line number.
  EXPECT_EQ(dump().substr(std::string(".section: .udata_x.o\n.section: .idata_x.o\n"
                                      ".section: .romdata_x.o\n.section: .code_x.o\n")
                              .size()),
            "5: var: g\n5: var: x\n1: var: f\n1: bf\n1: bb\n5: var: x\n5: var: y\n2: bb\n5: var: z\n"
            "3: eb\n4: eb\n4: ef\n");
}

TEST_F(Symbols, LabelsLiveInTheirFunctionsScope) {
  begin();
  sym_t* f = sym_create_symbol("f", function_type(), LINKAGE_EXTERNAL, SCLASS_NONE);
  // A label made before the function opens lives outside it; the one made inside shadows it only
  // until the function ends.
  sym_t* outside = sym_create_label("done");
  sym_begin_function(f, 1, "t.c");
  sym_t* label = sym_create_label("done");
  EXPECT_NE(label, outside);
  EXPECT_EQ(label->type, SYM_LABEL);
  EXPECT_EQ(sym_lookup_label("done"), label);
  EXPECT_EQ(sym_lookup_label("other"), nullptr);
  sym_end_function(f, 9, "t.c");
  EXPECT_EQ(sym_lookup_label("done"), outside);
  EXPECT_STREQ(label->name, "done");  // still valid
}

TEST_F(Symbols, TagsAreFoundOutwardsOnlyInModeZero) {
  begin();
  tag_t* outer = sym_declare_tag("s", STRUCT_TAG);
  EXPECT_EQ(outer->type, nullptr);
  // A prototype opens its own tag scope: ALL still finds the outer tag, INNERMOST does not, and an
  // inner tag hides the outer one until sym_end_prototype.
  sym_begin_prototype();
  EXPECT_EQ(sym_lookup_tag("s", LOOKUP_ALL), outer);
  EXPECT_EQ(sym_lookup_tag("s", LOOKUP_INNERMOST), nullptr);
  tag_t* inner = sym_declare_tag("s", UNION_TAG);
  EXPECT_EQ(sym_lookup_tag("s", LOOKUP_ALL), inner);
  sym_end_prototype();
  EXPECT_EQ(sym_lookup_tag("s", LOOKUP_INNERMOST), outer);
}

TEST_F(Symbols, CallListsPutTheNewestCalleeFirst) {
  begin();
  sym_t* caller = sym_create_symbol("main", function_type(), LINKAGE_EXTERNAL, SCLASS_NONE);
  sym_t* f = sym_create_symbol("f", function_type(), LINKAGE_EXTERNAL, SCLASS_NONE);
  // Repeated direct calls to one callee share a record and raise its count; a null callee gets its
  // own indirect record, and each new record goes in front, linked back by prev.
  sym_add_call(caller, f);
  sym_add_call(caller, f);
  sym_add_call(caller, nullptr);
  const call_t* first = caller->calls;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->type, CALL_INDIRECT);
  EXPECT_EQ(first->callee, nullptr);
  EXPECT_EQ(first->count, 1);
  const call_t* second = first->next;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->type, CALL_DIRECT);
  EXPECT_EQ(second->callee, f);
  EXPECT_EQ(second->count, 2);
  EXPECT_EQ(second->prev, first);
  EXPECT_EQ(second->next, nullptr);
}

TEST_F(Symbols, AutoObjectsCannotLiveInProgramMemory) {
  begin();
  type_t* type = basic(BT_INT);
  type->location = ROM_LOC;
  type->range = NEAR_RANGE;
  sym_t* sym = nullptr;
  // An auto object with a ROM type posts 1174 and ends up with a far RAM type; a static object
  // given that type posts nothing.
  EXPECT_EQ(posted([&] { sym = sym_create_symbol("table", type, LINKAGE_NONE, SCLASS_AUTO); }),
            Numbers{1174});
  EXPECT_EQ(sym->data.var.type->location, RAM_LOC);
  EXPECT_EQ(sym->data.var.type->range, FAR_RANGE);
  EXPECT_EQ(posted([&] { sym_create_symbol("kept", type, LINKAGE_NONE, SCLASS_STATIC); }), Numbers{});
}

}  // namespace
