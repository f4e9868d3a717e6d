// Initializer lists as the translator flattens them, and the finishing of
// every declared object: the redefinition and block-scope checks, the
// initializer's lowering, the data section of a statically allocated
// object and the frame slot of an auto one.
#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/trnstate.h"
#include "compiler/front/unitmem.h"

namespace {

init_list_item_t* s_item(int32_t kind, pcodell_t* tree) {
  auto* item = unit_new<init_list_item_t>();
  item->kind = kind;
  item->tree = tree;
  if (tree) {
    item->line = tree->line;
    item->file = tree->file;
  }
  return item;
}

// An initialised extern at file scope is the object's definition, with the
// linkage its declarations gave it: placed and written like one declared
// without a storage class, or static when an earlier declaration made it
// internal. A declaration of it without extern has already listed it for
// the object file (and made it tentative); a symbol declared only extern so
// far is listed now.
void s_define_extern(sym_t* symbol) {
  symbol->sclass = symbol->linkage == LINKAGE_INTERNAL ? int32_t{SCLASS_STATIC} : int32_t{SCLASS_NONE};
  if (!symbol->is_tentative) sym_declare_symbol(symbol, 1, symbol->line, symbol->file);
}

void s_check_definition(sym_t* symbol, const init_list_item_t* list) {
  if (symbol->level == 0) {
    if (!list) {
      if (symbol->sclass == SCLASS_NONE || symbol->sclass == SCLASS_STATIC) symbol->is_tentative = 1;
    } else if (symbol->is_initialized) {
      post_error(1504, symbol->name);
    } else {
      symbol->is_initialized = 1;
      if (symbol->sclass == SCLASS_EXTERN) s_define_extern(symbol);
    }
  } else if (symbol->sclass == SCLASS_EXTERN && list) {
    post_error(1510, symbol->name);
  }
}

void s_locate(sym_t* symbol, const std::string& section) {
  symbol->locate_flags |= LOCATE_SECTION;
  symbol->locate_section = unit_strdup(section.c_str());
}

void s_place(sym_t* symbol) {
  if (symbol->is_enum_const || symbol->data.var.type->location != RAM_LOC) return;
  if (symbol->sclass == SCLASS_NONE || symbol->sclass == SCLASS_STATIC) {
    s_locate(symbol, symbol->init ? sym_get_current_idata_scn_name() : sym_get_current_udata_scn_name());
  } else if (symbol->sclass == SCLASS_OVERLAY) {
    s_locate(symbol, sym_make_act_rec_scn_name(trnCurrentFunction()->name));
  }
}

void s_allocate_frame_slot(sym_t* symbol) {
  if (symbol->sclass != SCLASS_AUTO || !trnInFunctionBody()) return;
  symbol->frame_offset = static_cast<int32_t>(trn_stack_frame_size());
  trn_grow_stack_frame(ll_sizeof_type(symbol->data.var.type));
  if (trn_stack_frame_size() > MAX_STACK_FRAME) post_error(1300);
}

}  // namespace

init_list_item_t* trnInitializerValue(pcodell_t* tree) { return s_item(INIT_LIST_VALUE, tree); }

init_span_t trnInitializerSpan(init_list_item_t* items) {
  init_span_t span{items, items};
  if (span.tail)
    while (span.tail->next) span.tail = span.tail->next;
  return span;
}

void trnInitializerAppend(init_span_t* span, init_span_t items) {
  if (!items.head) return;
  if (span->tail)
    span->tail->next = items.head;
  else
    span->head = items.head;
  span->tail = items.tail;
}

init_span_t trnInitializerBraces(init_span_t items) {
  init_span_t braced = trnInitializerSpan(s_item(INIT_LIST_BEGIN, nullptr));
  trnInitializerAppend(&braced, items);
  trnInitializerAppend(&braced, trnInitializerSpan(s_item(INIT_LIST_END, nullptr)));
  return braced;
}

init_list_item_t* trnInitializerList(init_list_item_t* first, init_list_item_t* rest, int braced) {
  init_span_t list = trnInitializerSpan(first);
  trnInitializerAppend(&list, trnInitializerSpan(rest));
  return braced ? trnInitializerBraces(list).head : list.head;
}

void trnFreeInitializerTrees(init_list_item_t* list) {
  for (; list; list = list->next) {
    pcodellFreeTree(list->tree);
    list->tree = nullptr;
  }
}

stmt_t* trnProcessInitializers(sym_t* symbol, init_list_item_t* list) {
  s_check_definition(symbol, list);
  // Settled before the initializer is lowered, so that it becomes data
  // rather than statements no function runs.
  if (symbol->sclass == SCLASS_OVERLAY && !trnCurrentFunction()) {
    post_error(1155, symbol->name);
    symbol->sclass = SCLASS_STATIC;
  }
  stmt_t* statements = ll_process_initializers(symbol, list);
  s_place(symbol);
  s_allocate_frame_slot(symbol);
  return statements;
}
