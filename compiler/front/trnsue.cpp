// Definitions of structures, unions and enumerations: member layout with
// bit fields packed into single bytes, union member order, enumerator
// values and the integer type that holds them all.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "compiler/front/cerror.h"
#include "compiler/front/objectsize.h"
#include "compiler/front/pcodehl.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnstate.h"
#include "compiler/front/unitmem.h"
#include "platform/assert.h"

namespace {

const int32_t BITS_PER_BYTE = 8;

// Where the next member goes, counted wide enough that a structure past 32
// bits of bytes is seen as too large rather than wrapped.
struct place_t {
  int64_t offset = 0;
  int32_t bit = 0;
};

// A member's offset as its record holds it, held at the largest one rather
// than wrapped.
int32_t s_offset(const place_t& at) { return static_cast<int32_t>(std::min<int64_t>(at.offset, INT32_MAX)); }

sue_def_t* s_new_definition(int32_t kind) {
  auto* definition = unit_new<sue_def_t>();
  definition->type = kind;
  return definition;
}

// The width written for a bit field, or -1 after 1219 or 1170.
int32_t s_width(pcodehl_t* width) {
  if (width->opcode == H_CNST) {
    if (width->payload.cnst.type == FLOAT_TYPE) return post_error(1170), -1;
    return static_cast<int32_t>(width->payload.cnst.value);
  }
  pcodell_t* value = trn_constant_or_null(width);
  if (!value) return -1;
  const bool integral = value->type && is_type_integer(value->type);
  const uint32_t bits = get_unsigned_constant_value(ll_get_constant_value(value));
  pcodellFreeTree(value);
  if (!integral) return post_error(1170), -1;
  return static_cast<int32_t>(std::min<uint32_t>(bits, 0x7FFFFFFF));
}

void s_next_byte(place_t& at) {
  if (at.bit == 0) return;
  ++at.offset;
  at.bit = 0;
}

// One member at the place given, which moves to where the member starts;
// null when it is refused.
su_member_t* s_define_member(bool is_union, const char* name, typehl_t* chain, pcodehl_t* width,
                             place_t& at, int32_t line, const char* file) {
  type_t* type = trnResolveType(chain, line, file);
  if (type->type == SUE_TYPE && type->data.sue.tag->kind != ENUM_TAG && !type->data.sue.tag->type) {
    post_error(1165, type->data.sue.tag->name);
    return nullptr;
  }
  if (!name && !is_union && !width) {
    post_error(1169);
    return nullptr;
  }
  // A member holds a value: never void, nor a function.
  if (is_type_basic(type, BT_VOID) || is_type_function(type)) {
    const std::string text = std::string("member '") + (name ? name : "") + "' cannot have " +
                             (is_type_function(type) ? "a function type" : "type 'void'");
    post_error(1000, text.c_str());
    return nullptr;
  }
  auto* member = unit_new<su_member_t>();
  member->name = name ? unit_strdup(name) : nullptr;
  member->type = type;
  if (width && !is_type_integer(type)) {
    post_error(1170);
    width = nullptr;
  }
  if (!width) {
    s_next_byte(at);
    member->offset = s_offset(at);
    return member;
  }
  int32_t bits = s_width(width);
  if (bits < 0) bits = BITS_PER_BYTE;
  if (bits > BITS_PER_BYTE) {
    post_error(1171);
    bits = BITS_PER_BYTE;
  }
  type->data.basic.base = BT_CHAR;
  type->data.basic.is_long = 0;
  type->data.basic.is_short = 0;
  if (bits == BITS_PER_BYTE) {
    s_next_byte(at);
    member->offset = s_offset(at);
    return member;
  }
  if (at.bit + bits > BITS_PER_BYTE) s_next_byte(at);
  member->offset = s_offset(at);
  member->is_bitfield = type->data.basic.is_bitfield = 1;
  member->bit_offset = type->data.basic.bit_offset = at.bit;
  member->bit_size = type->data.basic.bit_size = bits;
  return member;
}

// Each accepted member of the items in declaration order, linked. A
// structure's members follow one another; a union's all start at 0.
su_member_t* s_members(bool is_union, typehl_t* items, place_t* end, int32_t line,
                       const char* file) {
  su_member_t* first = nullptr;
  su_member_t** tail = &first;
  // The names a lookup finds among the members so far, for refusing a repeat.
  std::unordered_set<std::string> names;
  auto add_name = [](const su_member_t* found, void* names) {
    static_cast<std::unordered_set<std::string>*>(names)->insert(found->name);
    return false;
  };
  place_t at;
  for (typenodehl_t* item = items ? items->head : nullptr; item; item = item->next) {
    TC_ASSERT_IN("trnsue", item->kind == HL_MEMBER);
    const char* name = item->info1.name;
    if (name && names.count(name)) {
      post_error(1513, name);
      continue;
    }
    place_t start = is_union ? place_t() : at;
    su_member_t* member = s_define_member(is_union, name, item->info2.chain, item->info3.node, start, line, file);
    if (!member) continue;
    *tail = member;
    tail = &member->next;
    sue_def_t alone{};
    alone.data.su.members = member;
    type_find_su_member(&alone, add_name, &names);
    if (member->is_bitfield) {
      at.offset = start.offset;
      at.bit = member->bit_offset + member->bit_size;
    } else {
      at.offset = start.offset + ll_sizeof_type(member->type);
      at.bit = 0;
    }
  }
  *end = at;
  return first;
}

sue_def_t* s_define_struct(typehl_t* items, int32_t line, const char* file) {
  sue_def_t* definition = s_new_definition(STRUCT_TAG);
  place_t end;
  definition->data.su.members = s_members(false, items, &end, line, file);
  definition->size = saturated_size(static_cast<uint64_t>(end.offset + (end.bit != 0 ? 1 : 0)));
  return definition;
}

// Unnamed members first in declaration order, then the named ones by name.
bool s_member_before(const su_member_t* a, const su_member_t* b) {
  if (!a->name || !b->name) return !a->name && b->name;
  return std::strcmp(a->name, b->name) < 0;
}

sue_def_t* s_define_union(typehl_t* items, int32_t line, const char* file) {
  sue_def_t* definition = s_new_definition(UNION_TAG);
  place_t end;
  std::vector<su_member_t*> members;
  for (su_member_t* m = s_members(true, items, &end, line, file); m; m = m->next)
    members.push_back(m);
  if (!members.empty()) definition->data.su.init_type = members.front()->type;
  for (const su_member_t* m : members)
    definition->size = std::max(definition->size, ll_sizeof_type(m->type));
  std::stable_sort(members.begin(), members.end(), s_member_before);
  su_member_t* next = nullptr;
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    (*it)->next = next;
    next = *it;
  }
  definition->data.su.members = next;
  return definition;
}

// The smallest constant kind that holds every value from 'low' to 'high'.
int32_t s_enum_kind(int64_t high, int64_t low) {
  const struct {
    int64_t limit;
    int32_t kind;
  } positive[] = {{127, SIGNED_CHAR_TYPE},           {255, UNSIGNED_CHAR_TYPE},
                  {32767, SIGNED_INT_TYPE},          {65535, UNSIGNED_INT_TYPE},
                  {8388607, SIGNED_SHORT_LONG_TYPE}, {16777215, UNSIGNED_SHORT_LONG_TYPE},
                  {2147483647, SIGNED_LONG_TYPE}},
    negative[] = {{-128, SIGNED_CHAR_TYPE},
                  {-32768, SIGNED_INT_TYPE},
                  {-8388608, SIGNED_SHORT_LONG_TYPE}};
  int32_t kind = UNSIGNED_LONG_TYPE;
  for (const auto& row : positive)
    if (high <= row.limit) {
      kind = row.kind;
      break;
    }
  if (low >= 0) return kind;
  if (kind == UNSIGNED_LONG_TYPE) {
    post_error(2069);
    return kind;
  }
  int32_t low_kind = SIGNED_LONG_TYPE;
  for (const auto& row : negative)
    if (low >= row.limit) {
      low_kind = row.kind;
      break;
    }
  kind = std::max(kind, low_kind);
  return is_signed_constant_type(kind) ? kind : kind + 1;
}

// An enumerator's value as a number: signed kinds read signed, unsigned
// ones unsigned.
int64_t s_number(const constant_t& value) {
  if (is_signed_constant_type(value.type)) return get_signed_constant_value(value);
  return get_unsigned_constant_value(value);
}

}  // namespace

sue_def_t* trn_define_aggregate(int32_t kind, typehl_t* members, int32_t line, const char* file) {
  return kind == UNION_TAG ? s_define_union(members, line, file)
                           : s_define_struct(members, line, file);
}

sue_def_t* trn_define_enum(enumhl_t* enumerators) {
  sue_def_t* definition = s_new_definition(ENUM_TAG);
  enum_member_t** tail = &definition->data.en.members;
  constant_t running{SIGNED_CHAR_TYPE, constant_cell_t{0}};
  int64_t high = 0;
  int64_t low = 0;
  for (enumhl_t* item = enumerators; item; item = item->next) {
    sym_t* sym = sym_lookup_sym(item->name, LOOKUP_INNERMOST);
    if (sym && !sym->is_enum_const) {
      post_error(1109, item->name);
      const_inc(&running);
      continue;
    }
    if (item->value) {
      pcodell_t* value = trnConstantExpression(item->value);
      running = ll_get_constant_value(value);
      pcodellFreeTree(value);
    }
    if (!sym) {
      sym = sym_create_symbol(item->name, nullptr, LINKAGE_INTERNAL, SCLASS_STATIC);
      sym->is_enum_const = 1;
      sym_declare_symbol(sym, 0, 0, "");
    } else if (get_signed_constant_value(sym->enum_value) != get_signed_constant_value(running)) {
      post_error(1172, item->name);
    }
    sym->enum_value = running;
    high = std::max(high, s_number(running));
    low = std::min(low, s_number(running));
    auto* member = unit_new<enum_member_t>();
    member->sym = sym;
    *tail = member;
    tail = &member->next;
    const_inc(&running);
  }
  const int32_t kind = s_enum_kind(high, low);
  for (enum_member_t* m = definition->data.en.members; m; m = m->next) {
    do_convert_constant_type(&m->sym->enum_value, kind);
    m->sym->data.var.type = ll_get_constant_type(kind);
  }
  const enum_member_t* first = definition->data.en.members;
  definition->data.en.int_type = first ? first->sym->data.var.type : int_type;
  definition->size = ll_sizeof_type(definition->data.en.int_type);
  return definition;
}
