// The block initialisation of an automatic aggregate (rule 6): the object's
// address leaf is reduced by other rules, so the action runs here on
// records set by hand, as the reducer leaves them for pass 2.
#include <gmock/gmock.h>

#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/select/select_fixture.h"

namespace {

using InitBlock = Select;

TEST_F(InitBlock, TheObjectsCodeComesFirstThenItsBytesStoredInTheFrame) {
  auto* item = unit_new<initializer_t>();
  item->type = VALUE_INITIALIZER;
  item->data.value = 0;
  pcodell_t* p = tree(node(I_INITX, nullptr, nullptr, 9));
  p->data.expr.init = item;
  ocode_t* leaf = objLabel(sym_temp_label(9, "t.c"), 9, "t.c");
  s_attrib_stack[1].LOC.sym = nullptr;
  s_attrib_stack[1].LOC.offset = 0;
  s_attrib_stack[1].ilist = leaf;
  s_attrib_stack_tos = s_attrib_stack + 1;
  _action_2(6, p);

  // One zero byte at frame offset 0: CLRF INDF2.
  ocode_t* list = s_attrib_stack[0].ilist;
  ASSERT_EQ(list, leaf);
  ASSERT_NE(list->next, nullptr);
  ASSERT_EQ(list->next->type, OC_INST);
  const inst_t* ins = list->next->data.inst.ins;
  EXPECT_EQ(ins->opcode, CLRF);
  EXPECT_EQ(ins->operand[0].data.symbol.sym, INDF2sym);
  EXPECT_EQ(ins->operand[0].data.symbol.offset, 0);
  EXPECT_EQ(list->next->line, 9);
  EXPECT_EQ(list->next->next, nullptr);
}

}  // namespace
