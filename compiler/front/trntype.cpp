// Declaration specifiers and declarators into type chains: a small state
// machine over the parser's specifier items.
#include "compiler/front/objectsize.h"
#include "compiler/front/cerror.h"
#include "compiler/front/pcodehl.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnstate.h"
#include "platform/assert.h"

#define TYPE_ASSERT(expr) TC_ASSERT_IN("trntype", expr)

namespace {

// Where the walk stands: what the next item may be.
enum {
  AT_START = 0,  // or after a pointer or array: the pointed-to or element type follows
  IN_BASIC = 1,  // further base specifiers modify the same basic node
  AFTER_TAG = 2,  // after a structure, union or enumeration
  AFTER_FUNCTION = 3,  // the return type follows
};

// Base kinds are the kinds from HL_CHAR through HL_LONG and modifiers those from HL_CONST through
// HL_OVERLAY, so both tests depend on the order of the HL_ kinds.
bool s_is_base(int32_t kind) { return kind >= HL_CHAR && kind <= HL_LONG; }
bool s_is_modifier(int32_t kind) { return kind >= HL_CONST && kind <= HL_OVERLAY; }

// Items run from the outside in, so a pointer item is followed by what it points to. Base items
// may follow each other or a function, a tag allows only modifiers after it, and arrays and
// functions come only at the start or after a pointer or array, so a function returning a function
// or an array is refused.
bool s_transition_ok(int state, int32_t kind) {
  if (s_is_base(kind)) return state == AT_START || state == IN_BASIC || state == AFTER_FUNCTION;
  if (s_is_modifier(kind)) return true;
  if (kind == HL_POINTER || kind == HL_STRUCT || kind == HL_UNION || kind == HL_ENUM)
    return state == AT_START || state == AFTER_FUNCTION;
  return state == AT_START;  // array, function
}

// The state of one resolution: memory, range and qualifiers written but not yet placed on a node,
// what has been seen of sign and base, and the chain built so far, which grows at 'last'.
struct resolution_t {
  int state = AT_START;
  int location = NO_LOC;
  int range = NO_RANGE;
  bool is_const = false;
  bool is_volatile = false;
  bool sign_seen = false;
  bool base_seen = false;
  bool enumeration = false;  // the last node stands for an enumeration
  type_t* first = nullptr;
  type_t* last = nullptr;
  // Where the parameters of a function item are resolved and declared.
  int32_t line;
  const char* file;

  type_t* add(type_t* node) {
    if (last)
      last->next = node;
    else
      first = node;
    last = node;
    return node;
  }
  void clear_pending() {
    location = NO_LOC;
    range = NO_RANGE;
    is_const = is_volatile = false;
  }
  // The node takes the pending memory and qualifiers; data memory and its
  // default range when none were written.
  void place(type_t* node) const {
    node->location = location != NO_LOC ? location : RAM_LOC;
    // The default range follows the chosen memory, so a lone rom gives get_default_range(ROM_LOC).
    node->range = range != NO_RANGE ? range : get_default_range(node->location);
    // Qualifiers are or-ed in, so placing a node a second time keeps what it already had.
    node->is_const |= is_const;
    node->is_volatile |= is_volatile;
  }
  // Leaving a function node: it lives in program memory.
  void close_function() {
    // Memory and range written after a function item belong to the function itself. Only the range
    // is taken from them, a ram request posts 1163, and qualifiers stay pending.
    if (state != AFTER_FUNCTION) return;
    last->range = range != NO_RANGE ? range : get_default_range(ROM_LOC);
    if (location == RAM_LOC) post_error(1163);
    location = NO_LOC;
    range = NO_RANGE;
  }
};

type_t* s_new_node(int32_t kind) {
  type_t* node = type_create();
  node->type = kind;
  return node;
}

// Signed, short and long set flags, and unsigned sets none but posts 1162 after signed. Float and
// double both give BT_FLOAT. A second base word, as in int char, posts 1161 and the later word
// wins.
void s_add_typename(type_t* node, int32_t kind) {
  auto& basic = node->data.basic;
  int32_t base = BT_NONE;
  switch (kind) {
    case HL_CHAR: base = BT_CHAR; break;
    case HL_INT: base = BT_INT; break;
    case HL_FLOAT:
    case HL_DOUBLE: base = BT_FLOAT; break;
    case HL_VOID: base = BT_VOID; break;
    case HL_UNSIGNED:
      if (basic.is_signed) post_error(1162);
      return;
    case HL_SIGNED: basic.is_signed = 1; return;
    case HL_SHORT: basic.is_short = 1; return;
    case HL_LONG: basic.is_long = 1; return;
  }
  if (basic.base != BT_NONE) post_error(1161);
  basic.base = base;
}

void s_base(resolution_t& r, int32_t kind) {
  // A second signed posts 1162. sign_seen keeps s_finish from giving the node its default sign.
  if (kind == HL_SIGNED && r.sign_seen) post_error(1162);
  if (kind == HL_SIGNED || kind == HL_UNSIGNED) r.sign_seen = true;
  r.base_seen = true;
  r.close_function();
  // Consecutive base items fill one basic node, e.g. unsigned, long, int make one node with base
  // int and is_long set.
  if (r.state != IN_BASIC) {
    r.add(s_new_node(BASIC_TYPE));
    r.enumeration = false;
    r.state = IN_BASIC;
  }
  s_add_typename(r.last, kind);
}

// These are only recorded; the next pointer, the next tag or the closing basic node takes them.
void s_modifier(resolution_t& r, int32_t kind) {
  switch (kind) {
    case HL_CONST: r.is_const = true; break;
    case HL_VOLATILE: r.is_volatile = true; break;
    case HL_ROM: r.location = ROM_LOC; break;
    case HL_RAM: r.location = RAM_LOC; break;
    case HL_NEAR: r.range = NEAR_RANGE; break;
    case HL_FAR: r.range = FAR_RANGE; break;
    default: break;  // storage classes: trnResolveSclass
  }
}

void s_pointer(resolution_t& r) {
  r.base_seen = false;
  // For a pointer as return type, the function's memory is settled from what is pending. Then
  // everything pending, qualifiers too, is cleared, so none of it reaches the pointer.
  if (r.state == AFTER_FUNCTION) {
    r.close_function();
    r.clear_pending();
  }
  // Modifiers written before the pointer item are the pointer's own.
  r.place(r.add(s_new_node(POINTER_TYPE)));
  r.clear_pending();
  r.state = AT_START;
}

void s_array(resolution_t& r, const typenodehl_t* item) {
  r.base_seen = false;
  // The state stays AT_START because the element type follows; s_finish gives the array its memory
  // from the element.
  type_t* array = r.add(s_new_node(ARRAY_TYPE));
  // A size that does not translate to a constant leaves the count as created. The translated tree
  // is freed once its value has been read.
  if (pcodell_t* size = trnConstantExpression(item->info1.node)) {
    array->data.array.count = get_unsigned_constant_value(ll_get_constant_value(size));
    pcodellFreeTree(size);
  }
}

void s_parameters(type_t* function, paramhl_t* params, int32_t line, const char* file) {
  // The in-prototype flag is saved and restored, so a parameter that itself has a function type
  // hands back the outer setting.
  const bool outer = trn_in_prototype();
  trn_set_in_prototype(true);
  sym_begin_prototype();
  param_t** tail = &function->data.fn.params;
  int number = 1;
  // An ellipsis ends the list, and items after it are not read.
  for (paramhl_t* item = params; item; item = item->next, ++number) {
    if (item->ellipsis) {
      function->data.fn.is_ellipsis = 1;
      break;
    }
    // Unnamed parameters are numbered by position from 1, e.g. the second one is __parameter_2.
    const std::string name = item->name ? std::string(item->name->payload.ident.name)
                                        : "__parameter_" + std::to_string(number);
    auto* param = unit_new<param_t>();
    // Each parameter gets its own resolution, at the function's line and file.
    param->type = trnResolveType(item->type, line, file);
    param->sclass = trnResolveSclass(item->type);
    // The declared symbol's type and storage class replace the resolved ones. When no symbol
    // results, the parameter gets the default local class.
    if (sym_t* sym = trn_declare_sym(name.c_str(), param->type, param->sclass, 1, 1, line, file)) {
      param->type = sym->data.var.type;
      param->sclass = sym->sclass;
    } else {
      param->sclass = default_local_storage_class;
    }
    *tail = param;
    tail = &param->next;
  }
  sym_end_prototype();
  trn_set_in_prototype(outer);
}

void s_function(resolution_t& r, const typenodehl_t* item) {
  r.base_seen = false;
  type_t* function = r.add(s_new_node(FUNCTION_TYPE));
  function->location = ROM_LOC;
  // Bit 0 of info2.word marks a prototype. The parameters are resolved after this node is appended
  // and do not touch this chain's state.
  function->data.fn.is_prototype = (item->info2.word & 1) != 0;
  if (item->info1.params) s_parameters(function, item->info1.params, r.line, r.file);
  r.state = AFTER_FUNCTION;
}

// The tag of that kind, or null after 1166 when the name is another kind's.
tag_t* s_same_kind(tag_t* tag, int32_t kind) {
  if (!tag || tag->kind == kind) return tag;
  post_error(1166);
  return nullptr;
}

// An int node standing for an enumeration or tag that could not be read.
type_t* s_int_node() {
  type_t* node = s_new_node(BASIC_TYPE);
  node->data.basic.base = BT_INT;
  node->data.basic.is_signed = 1;
  return node;
}

type_t* s_enumeration(const typenodehl_t* item) {
  const char* name = item->info1.name;
  TYPE_ASSERT(name);
  tag_t* tag;
  if (item->info2.enums) {
    // With enumerators, only the innermost scope is searched, and a tag already there is used
    // without being defined again.
    tag = sym_lookup_tag(name, LOOKUP_INNERMOST);
    if (!tag) {
      tag = sym_declare_tag(name, ENUM_TAG);
      tag->type = trn_define_enum(item->info2.enums);
    }
  } else {
    tag = sym_lookup_tag(name, LOOKUP_ALL);
    // A reference to an unknown enumeration posts 1168 and yields a plain signed int.
    if (!tag) post_error(1168, name);
  }
  tag = s_same_kind(tag, ENUM_TAG);
  if (!tag || !tag->type) return s_int_node();
  // The chain gets a copy of the enumeration's integer type, a basic node rather than a tag node.
  return type_copy(tag->type->data.en.int_type);
}

type_t* s_aggregate(const typenodehl_t* item, int32_t line, const char* file) {
  const int32_t kind = item->kind == HL_UNION ? UNION_TAG : STRUCT_TAG;
  const char* name = item->info1.name;
  tag_t* tag;
  // With a member list, the innermost tag is defined, replacing any definition it had. Without
  // one, any visible tag is used and an unknown name declares a new tag.
  if (item->info3.chain) {
    if (item->info2.chain) post_error(100, "inheritence not implemented yet");
    tag = sym_lookup_tag(name, LOOKUP_INNERMOST);
    if (!tag) tag = sym_declare_tag(name, kind);
    tag = s_same_kind(tag, kind);
    if (tag) {
      tag->type = trn_define_aggregate(kind, item->info3.chain, line, file);
      // Its members' offsets must be addresses within one object.
      object_size_fits(tag->name, tag->type->size);
    }
  } else {
    tag = sym_lookup_tag(name, LOOKUP_ALL);
    if (!tag) tag = sym_declare_tag(name, kind);
    tag = s_same_kind(tag, kind);
  }
  if (!tag) return s_int_node();
  // The node refers to the tag rather than its definition, so a tag completed later is seen
  // through it.
  type_t* node = s_new_node(SUE_TYPE);
  node->data.sue.tag = tag;
  return node;
}

void s_tagged(resolution_t& r, const typenodehl_t* item) {
  // A tag counts as a base word, so s_finish posts no 2068 for it.
  r.base_seen = true;
  if (r.state == AFTER_FUNCTION) {
    r.close_function();
    r.clear_pending();
  }
  r.state = AFTER_TAG;
  type_t* node =
      item->kind == HL_ENUM ? s_enumeration(item) : s_aggregate(item, r.line, r.file);
  // Any basic node here, whether an enumeration's type or the int put in for an unreadable tag,
  // keeps its own sign in s_finish.
  r.enumeration = node->type == BASIC_TYPE;
  // The node is placed now and again in s_finish, so modifiers written after the tag still reach
  // it.
  r.place(r.add(node));
}

// The chain is closed with its base type, whose sign and memory are
// settled; arrays take the memory of what they hold.
void s_finish(resolution_t& r, bool cut_short) {
  // A chain that ends in a pointer, an array or a function, or is empty, is closed with a basic
  // node, e.g. a lone pointer item becomes a pointer to int after 2068.
  if (r.state == AT_START || r.state == AFTER_FUNCTION) {
    r.close_function();
    r.add(s_new_node(BASIC_TYPE));
    r.enumeration = false;
  }
  type_t* last = r.last;
  if (last->type == BASIC_TYPE && last->data.basic.base == BT_NONE) {
    // Sign or size words alone, as in unsigned, mean int without an error. No base word at all
    // posts 2068, unless the chain was already cut after 1166.
    if (!r.base_seen && !cut_short) post_error(2068);
    last->data.basic.base = BT_INT;
  }
  // Without a sign word, int is signed and plain char follows plain_char_signed_flag.
  if (last->type == BASIC_TYPE && !r.enumeration && !r.sign_seen) {
    if (last->data.basic.base == BT_INT) last->data.basic.is_signed = 1;
    if (last->data.basic.base == BT_CHAR) last->data.basic.is_signed = plain_char_signed_flag != 0;
  }
  r.place(last);
  // Each array takes the memory, range and volatility of the first non-array node after it, e.g.
  // both arrays of a two-dimensional rom char array get ROM_LOC. Every array node is made const.
  for (type_t* node = r.first; node; node = node->next) {
    if (node->type != ARRAY_TYPE) continue;
    const type_t* held = node->next;
    while (held && held->type == ARRAY_TYPE) held = held->next;
    if (held) {
      node->location = held->location;
      node->range = held->range;
      node->is_volatile = held->is_volatile;
    }
    node->is_const = 1;
  }
}

}  // namespace

type_t* trnResolveType(typehl_t* chain, int32_t line, const char* file) {
  if (debug_trans_flag) hl_print_type(chain);
  resolution_t r;
  r.line = line;
  r.file = file;
  bool cut_short = false;
  // A null chain is read as empty and becomes int with 2068.
  for (typenodehl_t* item = chain ? chain->head : nullptr; item; item = item->next) {
    if (!s_transition_ok(r.state, item->kind)) {
      // The chain built so far is completed with an int, so that no
      // pointer, array or function is left without what it refers to.
      post_error(1166);
      cut_short = true;
      break;
    }
    if (s_is_base(item->kind))
      s_base(r, item->kind);
    else if (s_is_modifier(item->kind))
      s_modifier(r, item->kind);
    else if (item->kind == HL_POINTER)
      s_pointer(r);
    else if (item->kind == HL_ARRAY)
      s_array(r, item);
    else if (item->kind == HL_FUNCTION)
      s_function(r, item);
    else if (item->kind == HL_STRUCT || item->kind == HL_UNION || item->kind == HL_ENUM)
      s_tagged(r, item);
    else
      TYPE_ASSERT(!"specifier item of an unknown kind");
  }
  s_finish(r, cut_short);
  // The result is never null, since s_finish always leaves at least one node.
  return r.first;
}
