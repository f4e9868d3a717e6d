// The block initialisation of aggregates in the frame (rule 6) and in data
// memory (7, 8): the object's address leaf is reduced by other rules, so
// the actions run here on records set by hand, as the reducer leaves them
// for pass 2.
#include <gmock/gmock.h>

#include "compiler/back/gendurn.h"
#include "compiler/back/olayer.h"
#include "compiler/front/trnrecords.h"
#include "tests/compiler/select/rule_fixture.h"

namespace {

class InitBlock : public Rules {
 protected:
  // An I_INITX node over the byte items, in order.
  pcodell_t* block(std::initializer_list<initializer_t*> items) {
    pcodell_t* p = tree(node(I_INITX, nullptr, nullptr, 9));
    initializer_t** tail = &p->data.expr.init;
    for (initializer_t* item : items) {
      *tail = item;
      tail = &item->next;
    }
    return p;
  }
  static initializer_t* value(uint32_t byte) {
    auto* item = unit_new<initializer_t>();
    item->type = VALUE_INITIALIZER;
    item->data.value = byte;
    return item;
  }
  static initializer_t* addressByte(sym_t* s, int32_t offset, int32_t index) {
    auto* item = unit_new<initializer_t>();
    item->type = ADDRESS_INITIALIZER;
    item->data.sym = s;
    item->offset = offset;
    item->index = index;
    return item;
  }
};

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

TEST_F(InitBlock, AStaticObjectGetsEachItemsByteInTurn) {
  sym_t* o = sym("o");
  sym_t* a = sym("a");
  attrib_t object = at(o, 2);
  object.ilist = objLabel(sym("first"), 9, "t.c");
  // An element's address inside an array: the bytes of a+4, not of a.
  pcodell_t* p = block({value(0), value(0xFF), value(0x12), addressByte(a, 4, 0), addressByte(a, 4, 1),
                        addressByte(a, 4, 2)});
  const Lines bytes = {"clrf o+2, A",        "setf o+3, A",         "movlw 18",
                       "movwf o+4, A",       "movlw a+4",           "movwf o+5, A",
                       "movlw high(a+4)",    "movwf o+6, A",        "movlw upper(a+4)",
                       "movwf o+7, A"};
  const struct {
    int rule;
    Lines prefix;
    const char* access;
  } cases[] = {
      {7, {"first:"}, "0"},
      // One bank selection for the whole object.
      {8, {"first:", "movlb high(o+2)"}, "1"},
  };
  for (const auto& c : cases) {
    Lines want = c.prefix;
    for (std::string line : bytes) {
      if (line.back() == 'A') line.back() = c.access[0];
      want.push_back(line);
    }
    const attrib_t& got = run(c.rule, p, {}, {object});
    EXPECT_EQ(listing(got.ilist), want) << c.rule;
    for (const ocode_t* oc = got.ilist; oc; oc = oc->next) EXPECT_EQ(oc->line, 9);
    object.ilist = objLabel(sym("first"), 9, "t.c");
  }
}

TEST_F(InitBlock, TheStackFormWinsTiesThenTheAccessBankForm) {
  // Address leaves that derive several places at cost 0; the banked form
  // costs 1 more than its leaf.
  const struct {
    std::vector<int> places;
    int rule;
    int cost;
  } cases[] = {
      {{pstk_NT, pram8_NT, pram16_NT}, 6, 0},
      {{pram8_NT, pram16_NT}, 7, 0},
      {{pram16_NT}, 8, 1},
  };
  for (const auto& c : cases) {
    pcodell_t* leaf = valueLeaf(c.places.front(), 0);
    for (int nt : c.places) leaf->state->cost[nt] = 0;
    pcodell_t* p = over(I_INITX, leaf, _label_I_INITX);
    EXPECT_EQ(_rule(p->state, stmt_NT), c.rule);
    EXPECT_EQ(p->state->cost[stmt_NT], c.cost);
  }
}

TEST_F(InitBlock, AnItemOfAnotherKindIsAnInternalFault) {
  initializer_t* item = value(0);
  item->type = EXPRESSION_INITIALIZER;
  pcodell_t* p = block({item});
  EXPECT_DEATH(run(7, p, {}, {at(sym("o"))}), "Assertion failed: 0");
}

}  // namespace
