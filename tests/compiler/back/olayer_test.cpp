/*
 * Tests objAppend and objInsertLabel on doubly linked ocode lists. element makes a single NOP
 * element, list joins n of them by repeated appends, and walk returns the elements in order while
 * asserting that each prev points at the element before it. The death tests break the links on
 * purpose to show which link checks each function makes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "compiler/back/olayer.h"
#include "tests/compiler/back/back_fixture.h"

namespace {

class Lists : public Back {
 protected:
  static ocode_t* element() { return objInst(idurn_NOP(), 1, "t.c"); }
  // A list of n fresh elements.
  static ocode_t* list(int n) {
    ocode_t* head = nullptr;
    // objAppend returns the head each time, which starts as the first element and stays the same
    // after that.
    for (int i = 0; i < n; ++i) head = objAppend(head, element());
    return head;
  }
  // The elements from head on, checking the backward links as it goes.
  static std::vector<ocode_t*> walk(ocode_t* head) {
    std::vector<ocode_t*> seen;
    for (ocode_t* oc = head; oc; oc = oc->next) {
      // The head's prev must be null, and each later prev must be the element walked just before
      // it.
      EXPECT_EQ(oc->prev, seen.empty() ? nullptr : seen.back());
      seen.push_back(oc);
    }
    return seen;
  }
};

TEST_F(Lists, AppendReturnsTheHead) {
  ocode_t* a = element();
  ocode_t* b = element();
  // Appending with a null argument returns the other argument and links nothing.
  EXPECT_EQ(objAppend(nullptr, nullptr), nullptr);
  EXPECT_EQ(objAppend(a, nullptr), a);
  EXPECT_EQ(objAppend(nullptr, b), b);
  EXPECT_EQ(a->next, nullptr);
  EXPECT_EQ(b->prev, nullptr);
}

TEST_F(Lists, AppendLinksAWholeListBehindTheTail) {
  ocode_t* head = list(2);
  ocode_t* tail = head->next;
  ocode_t* three = list(3);
  std::vector<ocode_t*> expected = {head, tail};
  // The three-element list is walked before the append, while it is still separate, to record its
  // order.
  for (ocode_t* oc : walk(three)) expected.push_back(oc);
  EXPECT_EQ(objAppend(head, three), head);
  EXPECT_EQ(walk(head), expected);
}

TEST_F(Lists, InsertedLabelPrecedesItsElement) {
  ocode_t* head = list(2);
  ocode_t* second = head->next;
  second->line = 8;
  // The anonymous label goes in front of second, takes second's line, and is returned.
  ocode_t* inner = objInsertLabel(second);
  EXPECT_EQ(inner->type, OC_LABEL);
  EXPECT_EQ(inner->data.label.sym, nullptr);
  EXPECT_EQ(inner->line, 8);
  EXPECT_EQ(walk(head), (std::vector<ocode_t*>{head, inner, second}));

  // Before the head: the label is the new head.
  ocode_t* front = objInsertLabel(head);
  // A label put before the head becomes the new head with a null prev, so callers must use the
  // returned element as the list.
  EXPECT_EQ(front->prev, nullptr);
  EXPECT_EQ(walk(front), (std::vector<ocode_t*>{front, head, inner, second}));
}

using ListsDeathTest = Lists;

TEST_F(ListsDeathTest, AListIsNeverAppendedToItself) {
  ocode_t* head = list(3);
  // Appending a list to itself, whether by its head or by its last element, fails one of two
  // assertions.
  EXPECT_DEATH(objAppend(head, head), "Assertion failed: olist != oc");
  EXPECT_DEATH(objAppend(head, head->next->next), "Assertion failed: olist->next != oc");
}

TEST_F(ListsDeathTest, InsertionChecksTheLinks) {
  ocode_t* head = list(3);
  ocode_t* middle = head->next;
  // middle->prev->next is no longer middle, so the backward-link check fails.
  head->next = nullptr;
  EXPECT_DEATH(objInsertLabel(middle), "Assertion failed: next->prev->next == next");
  head->next = middle;
  // Restores the forward link but points the tail's prev at head, so middle->next->prev is no
  // longer middle.
  middle->next->prev = head;
  EXPECT_DEATH(objInsertLabel(middle), "Assertion failed: next->next->prev == next");
}

}  // namespace
