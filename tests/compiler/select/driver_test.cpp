// The selector's driver over a unit's statement list: code sections,
// function brackets, and what may stand outside a function.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "compiler/back/gendurntmp.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/select/select_fixture.h"

namespace {

class Driver : public Select {
 protected:
  void TearDown() override {
    stmtFreeList(list_);
    Select::TearDown();
  }

  // Statements are appended to the unit's list, which owns their trees.
  pcodell_t* add(pcodell_t* tree) {
    stmt_t* cell = stmtCreate(tree);
    list_ = list_ ? stmtAppend(list_, cell) : cell;
    return tree;
  }
  // A function whose body is one statement without kids (an empty one, or
  // a label); its end statement holds the frame sizes.
  void function(sym_t* f, int32_t line, uint32_t locals = 0, int32_t body = I_NOP) {
    pcodell_t* begin = add(node(I_BFUNCT, nullptr, nullptr, line));
    begin->data.funct.sym = f;
    add(node(body, nullptr, nullptr, line + 1))->data.label.sym = sym_temp_label(line + 1, "t.c");
    pcodell_t* end = add(node(I_EFUNCT, nullptr, nullptr, line + 2));
    end->data.funct.sym = f;
    end->data.funct.stack_size = locals;
  }
  section_t* section(int32_t type, const char* name) {
    section_t* s = sym_enter_section(type, name, 0, 0, 0, 0, 0)->data.scn;
    add(node(I_SECTION))->data.section = s;
    return s;
  }
  void run() { generate_code(list_); }

  stmt_t* list_ = nullptr;
};

TEST_F(Driver, EachFunctionGoesToTheCodeSectionInForceAtItsBeginning) {
  sym_t* f = sym("f");
  sym_t* g = sym("g");
  sym_t* h = sym("h");
  section_t* standard = sym_get_default_code_section();
  function(f, 1);
  section_t* first = section(SECTION_CODE, "first");
  function(g, 10);
  section(SECTION_UDATA, "vars");  // not a code section: the current one stays
  section_t* second = section(SECTION_CODE, "second");
  function(h, 20);
  run();

  const struct {
    sym_t* function;
    section_t* section;
  } cases[] = {{f, standard}, {g, first}, {h, second}};
  for (const auto& c : cases) {
    EXPECT_TRUE(c.function->locate_flags & LOCATE_SECTION) << c.function->name;
    EXPECT_STREQ(c.function->locate_section, c.section->name) << c.function->name;
    ASSERT_NE(c.section->ocode_list, nullptr) << c.function->name;
    EXPECT_EQ(c.section->ocode_list->type, OC_BFUNCT);
    EXPECT_EQ(c.section->ocode_list->data.funct.sym, c.function);
    const ocode_t* last = c.section->ocode_list;
    while (last->next) last = last->next;
    EXPECT_EQ(last->type, OC_EFUNCT);
    EXPECT_EQ(last->data.funct.sym, c.function);
  }
}

TEST_F(Driver, AnEmptyBodyIsStillWrappedInItsFrame) {
  // One byte of locals on a single-bank stack: the caller's frame pointer
  // pushed, the new one set, the byte reserved; then released and returned.
  function(sym("f"), 1, 1);
  run();
  EXPECT_EQ(render(sym_get_default_code_section()->ocode_list),
            Lines({"!element 2", "movff FSR2L, POSTINC1", "movff FSR1L, FSR2L", "movf POSTINC1, 1, 0",
                   "movf POSTDEC1, 1, 0", "movf POSTDEC1, 1, 0", "movff INDF1, FSR2L", "return 0", "!element 3"}));
}

TEST_F(Driver, AnOrdinaryFunctionAfterAnInterruptOneIsOrdinaryAgain) {
  sym_t* isr = sym("isr");
  auto* info = unit_new<isr_info_t>();
  info->sym = isr;
  info->tmp_section = unit_strdup("isr_tmp");
  info->high_priority = 1;
  isr->isr_info = info;
  function(isr, 1, 0, I_LABEL);
  function(sym("f"), 10);
  run();
  Lines code = render(sym_get_default_code_section()->ocode_list);
  // The interrupt function returns by RETFIE 1, the ordinary one by RETURN.
  auto end = std::find(code.begin(), code.end(), "!element 3");
  ASSERT_NE(end, code.end());
  EXPECT_EQ(*(end - 1), "retfie 1");
  EXPECT_EQ(code.back(), "!element 3");
  EXPECT_EQ(*(code.end() - 2), "return 0");
  EXPECT_FALSE(tmp_in_int());
}

// A unit's trees never all live at once: each statement's tree goes as
// soon as its code is made; a section statement, which makes none, keeps
// its tree until the list is freed.
TEST_F(Driver, EachStatementsTreeIsFreedOnceItsCodeIsMade) {
  section(SECTION_CODE, "first");
  function(sym("f"), 1);
  add(node(I_NOP));
  run();
  std::vector<bool> has_tree;
  for (stmt_t* cell = list_; cell; cell = cell->next) has_tree.push_back(cell->tree != nullptr);
  EXPECT_EQ(has_tree, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(Driver, StatementsWithoutFunctionsGiveNoCode) {
  add(node(I_NOP));
  add(node(I_NOP));
  run();
  EXPECT_EQ(sym_get_default_code_section()->ocode_list, nullptr);
}

TEST_F(Driver, AFunctionWithoutItsEndIsAnInternalError) {
  pcodell_t* begin = add(node(I_BFUNCT));
  begin->data.funct.sym = sym("f");
  add(node(I_NOP));
  EXPECT_THAT(posted([&] { run(); }), ::testing::ElementsAre(100u));
}

using DriverDeathTest = Driver;

TEST_F(DriverDeathTest, CodeOutsideAFunctionIsAnInternalFault) {
  pcodell_t* label = add(node(I_LABEL));
  label->data.label.sym = sym_temp_label(1, "t.c");
  EXPECT_DEATH(run(), "Assertion failed: s_attrib_stack\\[0\\]\\.ilist == NULL");
}

}  // namespace
