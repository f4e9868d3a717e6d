// The initializer of a declared object, walked against its type: data
// bytes for a statically allocated object (one item per byte, addresses as
// relocated bytes), assignment statements and zero blocks for an auto or
// overlay object, which is initialized each time its declaration is reached.
#include <cstring>
#include <string>

#include "compiler/front/float.h"
#include "compiler/front/cerror.h"
#include "compiler/front/llinitaddr.h"
#include "compiler/front/objectsize.h"
#include "compiler/front/lllower.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/trnrecords.h"
#include "compiler/front/trnstate.h"
#include "compiler/front/unitmem.h"

namespace {

// s_address_bytes makes relocated items only for byte indexes 0 to 2. A 2-byte near pointer gets
// indexes 0 and 1, and any byte from index 3 upward is a plain zero.
const uint32_t ADDRESS_BYTES = 3;  // the writer relocates the low, high and upper byte

// One walk: the cursor over the flattened list, and whether the object is
// initialized at run time (then each routine gets the lvalue it fills,
// and owns it).
struct walk_t {
  // Points at the link that holds the current item: the list head or the previous item's next
  // field. s_next advances by taking that item's next field, and a null current item means the
  // list has ended.
  init_list_item_t** cursor;
  // When false, no lvalue is made and every routine is passed a null target.
  bool at_run_time;
};

// The items made so far for one aggregate.
struct items_t {
  // Chains accumulate here, so each walk routine returns the head of everything it made, or null.
  initializer_t* head = nullptr;
  initializer_t* last = nullptr;
  void append(initializer_t* items) {
    // A null chain, such as an empty zero fill or a failed walk, leaves the list as it was.
    if (!items) return;
    if (last)
      last->next = items;
    else
      head = items;
    // The appended chain may hold several items, such as the 4 bytes of a long, so last is walked
    // to its real end.
    last = items;
    while (last->next) last = last->next;
  }
};

// Declared ahead because the struct, union and array walks recurse through it for each member or
// element.
initializer_t* s_walk(const type_t* type, walk_t& walk, pcodell_t* target);

init_list_item_t* s_current(const walk_t& walk) { return *walk.cursor; }
bool s_at(const walk_t& walk, int32_t kind) { return s_current(walk) && s_current(walk)->kind == kind; }
// True at a value or an opening brace. False at a closing brace or the end of the list, which is
// what ends each aggregate's loop.
bool s_has_value_or_brace(const walk_t& walk) { return s_current(walk) && !s_at(walk, INIT_LIST_END); }
void s_next(walk_t& walk) { walk.cursor = &(*walk.cursor)->next; }

// Skips to the next closing brace and consumes it.
void s_skip_past_end(walk_t& walk) {
  while (s_current(walk) && !s_at(walk, INIT_LIST_END)) s_next(walk);
  // At the end of the list there is no brace to consume, so an unclosed list just stops here.
  if (s_current(walk)) s_next(walk);
}

// Too many initializers for the aggregate: reports 1218 and drops the rest through the current
// closing brace.
void s_refuse_surplus(walk_t& walk) {
  post_error(1218);
  s_skip_past_end(walk);
}

// The trees of run-time items that are given up.
void s_discard(initializer_t* items) {
  // Only expression items own a tree; value and address items hold none.
  for (; items; items = items->next)
    if (items->type == EXPRESSION_INITIALIZER) {
      pcodellFreeTree(items->data.expr);
      items->data.expr = nullptr;
    }
}

// Every walk routine owns its target and frees it on each path; this path frees it together with
// the partial statements. The null result makes each caller fail in turn.
initializer_t* s_fail(items_t& made, pcodell_t* target) {
  s_discard(made.head);
  pcodellFreeTree(target);
  return nullptr;
}

initializer_t* s_item(int32_t kind, int32_t line, const char* file) {
  auto* item = unit_new<initializer_t>();
  item->type = kind;
  item->line = line;
  item->file = file;
  return item;
}

initializer_t* s_value_byte(uint32_t value, int32_t line, const char* file) {
  initializer_t* item = s_item(VALUE_INITIALIZER, line, file);
  // Only the low byte is kept, so 0x1234 gives 0x34.
  item->data.value = value & 0xFFu;
  return item;
}

// A count of 0 gives a null chain, which items_t::append ignores.
initializer_t* s_zero_bytes(uint32_t count, int32_t line, const char* file) {
  items_t bytes;
  for (uint32_t i = 0; i < count; ++i) bytes.append(s_value_byte(0, line, file));
  return bytes.head;
}

initializer_t* s_statement(pcodell_t* tree) {
  initializer_t* item = s_item(EXPRESSION_INITIALIZER, tree->line, tree->file);
  item->data.expr = tree;
  return item;
}

// Stores the bytes from the lvalue's address upward.
initializer_t* s_block(pcodell_t* lvalue, initializer_t* bytes) {
  const int32_t line = lvalue->line;
  const char* file = lvalue->file;
  // The I_INITX node takes a reference to the lvalue and carries the byte chain in init, so a
  // whole run of bytes is stored by one statement.
  pcodell_t* node = pcodell_create(I_INITX, trnReference(lvalue, line, file), nullptr, line, file);
  node->data.expr.init = bytes;
  return s_statement(node);
}

bool s_is_string_literal(const init_list_item_t* item) {
  // A string literal reaches here as an identifier whose symbol holds text.
  return item && item->kind == INIT_LIST_VALUE && item->tree && isPcodellIdentifier(item->tree) &&
         item->tree->data.expr.sym->str_text;
}

// The value item's tree, taken out of the list.
pcodell_t* s_take_value(walk_t& walk) {
  init_list_item_t* item = s_current(walk);
  pcodell_t* tree = item->tree;
  // The list item's tree is cleared so that trnFreeInitializerTrees does not free it later; the
  // caller now owns it.
  item->tree = nullptr;
  s_next(walk);
  return tree;
}

bool s_is_sue(const type_t* type, int32_t kind) {
  return type->type == SUE_TYPE && type->data.sue.tag->kind == kind;
}

// What ll_cast converts: scalars, but no pointer from or to a float.
bool s_convertible(const type_t* from, const type_t* to) {
  if (!is_type_scalar(from) || !is_type_scalar(to)) return false;
  // An int going to a float is accepted, but a pointer going to a float is refused, and s_scalar
  // reports 1131.
  return !(is_type_pointer(from) && is_type_float(to)) && !(is_type_float(from) && is_type_pointer(to));
}

// The bytes of a constant, least significant first.
initializer_t* s_constant_bytes(const pcodell_t* constant, const type_t* type) {
  const constant_t value = constant->data.expr.cnst.value;
  uint32_t word;
  if (is_type_float(type)) {
    const float number = get_float_constant_value(value);
    uint32_t ieee;
    std::memcpy(&ieee, &number, sizeof ieee);
    // A float is stored in the VLTN32 layout made from its IEEE bits; every other constant is read
    // as unsigned.
    word = floatIEEE754toVLTN32(ieee);
  } else {
    word = get_unsigned_constant_value(value);
  }
  items_t bytes;
  const uint32_t size = ll_sizeof_type(type);
  for (uint32_t i = 0; i < size; ++i)
    bytes.append(s_value_byte(i < 4 ? word >> (BITS_PER_BYTE * i) : 0, constant->line, constant->file));
  return bytes.head;
}

// An address: relocated low, high and upper bytes; a fourth byte is 0.
initializer_t* s_address_bytes(pcodell_t* value, const type_t* type) {
  while (is_opcode_cast(value->opcode)) value = value->LEFT_CHILD;
  if (!ll_is_address_expression(value)) {
    post_error(1214);
    return nullptr;
  }
  sym_t* symbol = nullptr;
  int32_t offset = 0;
  // A failed resolution gives a null chain, which makes the caller fail.
  if (!ll_resolve_constant_address(value, &symbol, &offset)) return nullptr;
  items_t bytes;
  const uint32_t size = ll_sizeof_type(type);
  for (uint32_t i = 0; i < size; ++i) {
    if (i >= ADDRESS_BYTES) {
      bytes.append(s_value_byte(0, value->line, value->file));
      continue;
    }
    initializer_t* item = s_item(ADDRESS_INITIALIZER, value->line, value->file);
    item->data.sym = symbol;
    item->offset = offset;
    // Each relocated item records which byte of the symbol-plus-offset address it is: 0 is the low
    // byte, 1 the high and 2 the upper.
    item->index = static_cast<int32_t>(i);
    bytes.append(item);
  }
  return bytes.head;
}

initializer_t* s_scalar(const type_t* type, walk_t& walk, pcodell_t* target) {
  items_t none;
  // One optional brace is accepted around a scalar, as in int x = {5}.
  const bool braced = s_at(walk, INIT_LIST_BEGIN);
  if (braced) s_next(walk);
  if (s_at(walk, INIT_LIST_BEGIN)) {
    // A brace holds no value: nothing here can be read.
    post_error(1000, "too many braces around a scalar initializer");
    s_skip_past_end(walk);
    // The first skip drops the inner brace's contents. The second consumes the outer brace, as in
    // {{5}}.
    if (braced) s_skip_past_end(walk);
    return s_fail(none, target);
  }
  // An empty {} or the end of the list gives no value and fails without a report here.
  if (!s_at(walk, INIT_LIST_VALUE)) return s_fail(none, target);
  pcodell_t* value = s_take_value(walk);
  if (!s_convertible(value->type, type)) {
    post_error(1131);
    pcodellFreeTree(value);
    if (braced) s_skip_past_end(walk);
    return s_fail(none, target);
  }
  // The value is converted to the declared type before it is stored or laid out, so 5 for a float
  // is laid out as a float.
  value = trnConvert(value, type, value->line, value->file);
  initializer_t* items;
  if (walk.at_run_time) {
    // trnAssign takes both the target and the value, so this path frees neither.
    items = s_statement(trnAssign(target, value, 0, value->line, value->file));
  } else {
    // A static initializer must be a constant or a constant address; anything else fails in
    // s_address_bytes with 1214.
    items = is_pcodell_constant(value) ? s_constant_bytes(value, type) : s_address_bytes(value, type);
    pcodellFreeTree(value);
  }
  if (braced) {
    // {5, 6} for a scalar reports 1218, and the 6 is skipped.
    if (!s_at(walk, INIT_LIST_END)) post_error(1218);
    s_skip_past_end(walk);
  }
  return items;
}

uint32_t s_zero_size_from(const su_member_t* member) {
  uint32_t size = 0;
  for (; member; member = member->next)
    size += member->is_bitfield ? (member->bit_offset == 0 ? 1 : 0) : ll_sizeof_type(member->type);
  return size;
}

pcodell_t* s_member_target(pcodell_t* target, const su_member_t* member) {
  // Works on a copy, because the struct's own target is freed only after all its members are
  // placed.
  return trnMemberAccess(pcodell_copy(target), member->name, 1, target->line, target->file);
}

// Places the member's value; false when its initializer failed.
bool s_place_member(const su_member_t* member, walk_t& walk, pcodell_t* target, items_t& made) {
  if (!member->name) {
    // An unnamed member takes no initializer. Statically it gets a zero byte when it starts a
    // byte, keeping the layout in step with s_zero_size_from.
    if (!walk.at_run_time && member->bit_offset == 0) made.append(s_value_byte(0, 0, ""));
    return true;
  }
  pcodell_t* member_target = walk.at_run_time ? s_member_target(target, member) : nullptr;
  initializer_t* items = s_walk(member->type, walk, member_target);
  if (!items) return false;
  // At run time a bit field is assigned through member access like any other member, so no packing
  // is needed.
  if (walk.at_run_time || !member->is_bitfield) {
    made.append(items);
    return true;
  }
  if (items->type != VALUE_INITIALIZER || items->next) {
    post_error(1214);  // a bit field holds no address
    return false;
  }
  // With bit_size 3, bit_offset 5 and value 9: the mask is 7, 9 & 7 = 1, and 1 << 5 = 0x20, which
  // is OR-ed into the byte of the field at offset 0.
  const uint32_t mask = (1u << member->bit_size) - 1u;
  const uint32_t bits = (items->data.value & mask) << member->bit_offset;
  if (member->bit_offset == 0) {
    items->data.value = bits & 0xFFu;
    made.append(items);
  } else if (made.last && made.last->type == VALUE_INITIALIZER) {
    made.last->data.value |= bits & 0xFFu;
  }
  return true;
}

void s_fill_struct(const su_member_t* member, walk_t& walk, pcodell_t* target, items_t& made) {
  if (!walk.at_run_time) {
    // Statically, every remaining member becomes zero bytes, counted as in s_zero_size_from.
    made.append(s_zero_bytes(s_zero_size_from(member), target ? target->line : 0, target ? target->file : ""));
    return;
  }
  // At run time, each leading named bit field is assigned 0 on its own, using a one-item list that
  // holds the constant 0.
  for (; member && member->is_bitfield; member = member->next) {
    if (!member->name) continue;
    init_list_item_t zero{INIT_LIST_VALUE, trnConstant(UNSIGNED_CHAR_TYPE, constant_cell_t{0}, target->line, target->file),
                          target->line, target->file, nullptr};
    init_list_item_t* head = &zero;
    walk_t inner{&head, true};
    made.append(s_walk(member->type, inner, s_member_target(target, member)));
  }
  // The block zeros the bytes from the first remaining non-bit-field member to the end of the
  // struct.
  if (member) made.append(s_block(s_member_target(target, member), s_zero_bytes(s_zero_size_from(member), target->line, target->file)));
}

initializer_t* s_struct(const type_t* type, walk_t& walk, pcodell_t* target) {
  items_t made;
  const su_member_t* member = type->data.sue.tag->type->data.su.members;
  if (s_at(walk, INIT_LIST_BEGIN)) {
    s_next(walk);
    for (; s_has_value_or_brace(walk); member = member->next) {
      // More values than members: the surplus is refused, but what was made is kept rather than
      // failed.
      if (!member) {
        s_refuse_surplus(walk);
        pcodellFreeTree(target);
        return made.head;
      }
      if (!s_place_member(member, walk, target, made)) return s_fail(made, target);
    }
    // Consumes the struct's own closing brace.
    s_skip_past_end(walk);
  } else {
    // Brace elision: the enclosing aggregate owns the closing brace.
    for (; member && s_has_value_or_brace(walk); member = member->next)
      if (!s_place_member(member, walk, target, made)) return s_fail(made, target);
  }
  // Members left without a value are zero-filled.
  if (member) s_fill_struct(member, walk, target, made);
  pcodellFreeTree(target);
  return made.head;
}

initializer_t* s_union(const type_t* type, walk_t& walk, pcodell_t* target) {
  const sue_def_t* definition = type->data.sue.tag->type;
  // init_type is the member type that the initializer is read against.
  const type_t* first = definition->data.su.init_type;
  // At run time the value is stored through the first declared member, at
  // its own width, and the union's other bytes are left as they are.
  pcodell_t* sub_target = nullptr;
  if (walk.at_run_time) {
    const su_member_t* member = definition->data.su.members;
    while (member->type != first) member = member->next;
    sub_target = trnMemberOf(pcodell_copy(target), member, target->line, target->file);
  }
  const bool braced = s_at(walk, INIT_LIST_BEGIN);
  if (braced) s_next(walk);
  items_t made;
  made.append(s_walk(first, walk, sub_target));
  if (!made.head) return s_fail(made, target);
  if (braced) {
    if (!s_at(walk, INIT_LIST_END)) post_error(1218);
    s_skip_past_end(walk);
  }
  if (!walk.at_run_time)
    made.append(s_zero_bytes(definition->size - ll_sizeof_type(first), made.last->line, made.last->file));
  pcodellFreeTree(target);
  return made.head;
}

pcodell_t* s_element_target(pcodell_t* target, uint32_t index) {
  // Makes target[index] on a copy; the array's own target stays with s_array until it is freed.
  return trnIndex(pcodell_copy(target), ll_new_unsigned_const(index, target->line, target->file),
                  target->line, target->file);
}

void s_fill_array(const type_t* element, uint32_t from, uint32_t count, walk_t& walk, pcodell_t* target,
                  items_t& made) {
  // For int a[5] = {1, 2}: from is 2, so 3 elements of 2 bytes give 6 zero bytes. At run time they
  // are stored as one block starting at a[2].
  const uint32_t bytes = (count - from) * ll_sizeof_type(element);
  const int32_t line = target ? target->line : 0;
  const char* file = target ? target->file : "";
  initializer_t* zeros = s_zero_bytes(bytes, line, file);
  made.append(walk.at_run_time ? s_block(s_element_target(target, from), zeros) : zeros);
}

initializer_t* s_string(type_t* type, walk_t& walk, pcodell_t* target) {
  pcodell_t* literal = s_take_value(walk);
  sym_t* string = literal->data.expr.sym;
  pcodellFreeTree(literal);
  items_t none;
  // Only arrays of 1-byte elements take a string; anything else reports 1216.
  if (ll_sizeof_type(type->next) != 1) {
    post_error(1216);
    return s_fail(none, target);
  }
  // The text is copied here as bytes, so one reference to the string symbol is dropped.
  if (string->refs) --string->refs;
  const uint32_t length = string->str_len;
  uint32_t count = type->data.array.count;
  if (count == 0) {
    // An unsized array takes the text plus its terminator: "abc" makes it 4 long.
    count = length + 1;
    type->data.array.count = count;
  } else if (length + 1 > count) {
    // Reports 2073 when the text and terminator exceed the count. Only count bytes are still laid
    // out.
    post_error(2073);
  }
  items_t bytes;
  for (uint32_t i = 0; i < count; ++i)
    bytes.append(s_value_byte(i < length ? static_cast<uint8_t>(string->str_text[i]) : 0, string->line, string->file));
  return walk.at_run_time ? s_block(target, bytes.head) : bytes.head;
}

initializer_t* s_array(type_t* type, walk_t& walk, pcodell_t* target) {
  const type_t* element = type->next;
  init_list_item_t* item = s_current(walk);
  // {"text"} for a character array is the text.
  if (ll_sizeof_type(element) == 1 && s_at(walk, INIT_LIST_BEGIN) && s_is_string_literal(item->next) &&
      item->next->next && item->next->next->kind == INIT_LIST_END) {
    item->next->next = item->next->next->next;
    s_next(walk);
  }
  if (s_is_string_literal(s_current(walk))) return s_string(type, walk, target);
  items_t made;
  const uint32_t count = type->data.array.count;
  const bool braced = s_at(walk, INIT_LIST_BEGIN);
  if (braced) s_next(walk);
  uint32_t i = 0;
  // Without a brace, the loop stops after count elements and leaves the rest to the enclosing
  // aggregate. An unsized array takes every value that is present.
  for (; s_has_value_or_brace(walk) && (count == 0 || i < count); ++i) {
    pcodell_t* element_target = walk.at_run_time ? s_element_target(target, i) : nullptr;
    initializer_t* items = s_walk(element, walk, element_target);
    if (!items) return s_fail(made, target);
    made.append(items);
    // An unsized array grows with each element: int a[] = {1, 2, 3} gets a count of 3.
    if (count == 0) type->data.array.count = i + 1;
  }
  if (braced) {
    // Values still left after count elements inside the array's braces are refused as surplus.
    if (s_has_value_or_brace(walk)) {
      s_refuse_surplus(walk);
      pcodellFreeTree(target);
      return made.head;
    }
    s_skip_past_end(walk);
  }
  // Elements without a value are zero-filled, but only for a sized array.
  if (count != 0 && i < count) s_fill_array(element, i, count, walk, target, made);
  pcodellFreeTree(target);
  return made.head;
}

initializer_t* s_walk(const type_t* type, walk_t& walk, pcodell_t* target) {
  if (s_is_sue(type, STRUCT_TAG)) return s_struct(type, walk, target);
  if (s_is_sue(type, UNION_TAG)) return s_union(type, walk, target);
  // An enum is walked as its integer type.
  if (s_is_sue(type, ENUM_TAG)) return s_walk(type->data.sue.tag->type->data.en.int_type, walk, target);
  // const_cast is used because the array routines write the count of an unsized array into its
  // type.
  if (type->type == ARRAY_TYPE) return s_array(const_cast<type_t*>(type), walk, target);
  TRNDURN_ASSERT(is_type_scalar(type));
  return s_scalar(type, walk, target);
}

// The objects a value cannot be given, with the report.
bool s_refuses_initializer(const sym_t* symbol) {
  const type_t* type = symbol->data.var.type;
  // Void objects and functions are refused with 1000. An incomplete struct or union, or an enum
  // with no definition, is refused with 1207.
  if (is_type_basic(type, BT_VOID) || is_type_function(type)) {
    post_error(1000, (std::string("'") + symbol->name + "' cannot be initialized").c_str());
    return true;
  }
  if (type->type == SUE_TYPE && (type->data.sue.tag->kind == ENUM_TAG ? !type->data.sue.tag->type
                                                                       : !trnIsCompleteAggregate(type))) {
    post_error(1207, trnTagName(type));
    return true;
  }
  return false;
}

// An initializer is laid out one record per byte (data bytes, or stores
// at run time), so an object too large for where it goes is refused first:
// an auto one gets error 1300 when its frame slot is made, any other one
// the size error that an object without an initializer gets when written.
bool s_too_large_to_lay_out(const sym_t* symbol, bool in_frame) {
  const uint32_t size = ll_sizeof_type(symbol->data.var.type);
  // Only an auto object inside a function body is measured against the stack frame limit.
  if (in_frame) return size > MAX_STACK_FRAME;
  return !object_size_fits(symbol->name, size);
}

bool s_needs_braces(const sym_t* symbol, const init_list_item_t* list) {
  const type_t* type = symbol->data.var.type;
  // A top-level array list (not a string) or a struct list must open with a brace: int a[2] = 5
  // reports 1213. A scalar or a union may go bare.
  if (list->kind == INIT_LIST_BEGIN) return false;
  if (type->type == ARRAY_TYPE) return !s_is_string_literal(list);
  return s_is_sue(type, STRUCT_TAG);
}

}  // namespace

stmt_t* ll_process_initializers(sym_t* symbol, init_list_item_t* list) {
  // The result always begins with a no-op. A static object adds nothing to it, because its bytes
  // go to symbol->init.
  stmt_t* statements = stmtCreate(ll_nop_statement(symbol->line, symbol->file));
  if (!list) return statements;
  if (s_refuses_initializer(symbol)) {
    trnFreeInitializerTrees(list);
    return statements;
  }
  if (s_needs_braces(symbol, list)) {
    post_error(1213);
    trnFreeInitializerTrees(list);
    return statements;
  }
  const bool at_run_time = symbol->sclass == SCLASS_AUTO || symbol->sclass == SCLASS_OVERLAY;
  if (s_too_large_to_lay_out(symbol, symbol->sclass == SCLASS_AUTO && trnInFunctionBody())) {
    trnFreeInitializerTrees(list);
    return statements;
  }
  // At run time the walk stores through the object's own identifier. Each routine copies the
  // target or consumes it.
  pcodell_t* target = at_run_time ? trnIdent(symbol->name, 1, 0, symbol->line, symbol->file) : nullptr;
  init_list_item_t* head = list;
  walk_t walk{&head, at_run_time};
  initializer_t* items = s_walk(symbol->data.var.type, walk, target);
  // Items left over after the whole type is walked are reported with 1218.
  if (s_current(walk)) post_error(1218);
  // The trees taken by s_take_value are already cleared, so only unused ones are freed here.
  trnFreeInitializerTrees(list);
  if (!at_run_time) {
    symbol->init = items;
    return statements;
  }
  stmt_span_t span = stmtSpan(statements);
  // Each run-time item is an assignment or block store, appended as a statement after the no-op.
  for (; items; items = items->next) {
    TRNDURN_ASSERT(items->type == EXPRESSION_INITIALIZER);
    stmtSpanAppend(&span, stmtCreate(items->data.expr));
  }
  return statements;
}
