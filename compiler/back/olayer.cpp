#include "compiler/back/olayer.h"

#include "platform/assert.h"

// The walk to the tail is also the check that a list is never appended to
// itself, which would make it a ring.
ocode_t* objAppend(ocode_t* olist, ocode_t* oc) {
  if (!oc) return olist;
  if (!olist) return oc;
  TC_ASSERT(olist != oc);
  ocode_t* const head = olist;
  while (olist->next) {
    TC_ASSERT(olist->next != oc);
    olist = olist->next;
  }
  olist->next = oc;
  oc->prev = olist;
  return head;
}

ocode_t* objInsertLabel(ocode_t* next) {
  if (next->prev) TC_ASSERT(next->prev->next == next);
  if (next->next) TC_ASSERT(next->next->prev == next);
  ocode_t* label = ocodeLabel(nullptr, next->line, next->file);
  label->next = next;
  label->prev = next->prev;
  if (label->prev) label->prev->next = label;
  next->prev = label;
  return label;
}

void objFree(ocode_t* list) {
  while (list) {
    ocode_t* next = list->next;
    ocodeFree(list);
    list = next;
  }
}
