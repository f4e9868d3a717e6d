// Variables with their storage and initial bytes, and the structure and
// union definitions their types name.
#include <string>

#include "compiler/back/emitparts.h"
#include "compiler/back/emitstate.h"
#include "compiler/front/cerror.h"
#include "compiler/front/objectsize.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnrecords.h"
#include "objfile/cofffile.h"
#include "platform/assert.h"

// Failures are reported under the back end's "compiler/back/emitter" name rather than under this
// file's own path.
#define EMIT_ASSERT(expr) TC_ASSERT_IN("compiler/back/emitter", expr)

namespace {

// Array auxiliary entries have room for at most this many dimension counts; dimensions past the
// fourth are not recorded.
constexpr int kMaxDimensions = 4;  // x_dimen

// True only for a structure or union node whose tag has a definition attached; enumerations and
// tags that are only declared give false.
bool is_defined_su(const type_t* type) {
  if (type->type != SUE_TYPE) return false;
  const tag_t* tag = type->data.sue.tag;
  return tag && tag->type && (tag->kind == STRUCT_TAG || tag->kind == UNION_TAG);
}

// Where a variable's storage goes; null for an auto variable.
emit_section_t* s_storage_section(const sym_t* sym) {
  // Checks run in order: an auto variable has no section, then ROM placement wins over overlay,
  // overlay wins over having an initializer, and anything else goes to uninitialized data.
  int kind = Coff::SCN_UDATA;
  if (sym->sclass == SCLASS_AUTO)
    return nullptr;
  else if (sym->data.var.type->location == ROM_LOC)
    kind = Coff::SCN_ROMDATA;
  else if (sym->sclass == SCLASS_OVERLAY)
    kind = Coff::SCN_ACTREC;
  else if (sym->init)
    kind = Coff::SCN_IDATA;
  emit_section_t* section = s_current_section(kind);
  EMIT_ASSERT(section);
  return section;
}

// Byte 0 of an address takes the low relocation, byte 1 the high and byte 2 the upper.
RelocType s_address_byte_reloc(int32_t index) {
  switch (index) {
    case 0: return RELOCT_LOW;
    case 1: return RELOCT_HIGH;
    case 2: return RELOCT_UPPER;
  }
  EMIT_ASSERT(!"an address initializer names byte 0, 1 or 2");
  return RELOCT_LOW;
}

// Each initializer item yields exactly one byte. An address item writes a placeholder 0 and a
// relocation at that byte, and the last argument tells it whether the symbol already had an index.
void s_initial_bytes(emit_section_t* section, const initializer_t* init) {
  for (const initializer_t* item = init; item; item = item->next) {
    if (item->type == ADDRESS_INITIALIZER) {
      uint32_t index = 0;
      const bool known = s_lookup_var_func_label(item->data.sym, &index);
      s_generate_relocation(section, index, s_address_byte_reloc(item->index), item->offset, item->data.sym,
                            !known);
      section->data.push_back(0);
    } else {
      EMIT_ASSERT(item->type == VALUE_INITIALIZER);
      section->data.push_back(static_cast<uint8_t>(item->data.value));
    }
  }
}

}  // namespace

uint32_t s_append_entry(const char* name, uint32_t value, int16_t scnum, uint16_t type, int8_t sclass) {
  const uint32_t index = s_append_symbol();
  syment& entry = s_symbol(index);
  s_set_coff_symbol_name(entry, name);
  entry.n_value = value;
  entry.n_scnum = scnum;
  entry.n_type = type;
  entry.n_sclass = sclass;
  return index;
}

// The count is raised as an unsigned byte. The slot must be appended right after its primary entry
// or that entry's earlier auxiliaries.
uint32_t s_append_aux(uint32_t entry) {
  const uint32_t slot = s_append_symbol();
  syment& primary = s_symbol(entry);
  primary.n_numaux = static_cast<int8_t>(static_cast<uint8_t>(primary.n_numaux) + 1);
  return slot;
}

// The size is checked by object_size_fits under the given name before it is narrowed to 16 bits.
uint16_t s_aux_size(uint32_t size, const char* name) {
  object_size_fits(name, size);
  return static_cast<uint16_t>(size);
}

// A symbol already in the index map is skipped, so each variable is emitted once. Tag definitions
// are appended before the variable's own entry.
void s_variable(const sym_t* sym, const initializer_t* init) {
  if (s_lookup_var_func_label(sym, nullptr)) return;
  const type_t* type = sym->data.var.type;
  s_process_tag_type(type);
  emit_section_t* section = s_storage_section(sym);
  const int16_t scnum = section ? s_section_number(section) : N_ABS;
  // An alias names the storage that its parameter allocates right after it.
  const uint32_t size = sym->is_param_alias ? 0 : ll_sizeof_type(type);

  // The index is read only after the tag entries are appended, so references are patched to the
  // variable's real entry.
  const uint32_t index = s_symbol_count();
  s_patch_references(sym, index);
  s_insert_var_func_label(sym, index);
  // A section variable's value is the section offset before its size is added; an auto variable's
  // value is its frame offset, with N_ABS as its section.
  const uint32_t value = section ? section->location : static_cast<uint32_t>(sym->frame_offset);
  s_append_entry(sym->name, value, scnum, s_convert_type(type), s_convert_storage_class(sym));
  s_add_aux_arr_or_sue_var(type, index, sym->name);
  if (!section) return;

  // Only ROM data gets zero bytes when there is no initializer, for example six for a 6-byte
  // array. Other sections only move their location.
  if (init) {
    s_initial_bytes(section, init);
  } else if (section->kind == Coff::SCN_ROMDATA) {
    section->data.insert(section->data.end(), size, 0);
  }
  if (section->kind == Coff::SCN_ROMDATA) EMIT_ASSERT(s_inst_set() == _DURNX);
  section->location += size;
}

// The whole type chain is walked, so a pointer to a structure still defines that structure.
void s_process_tag_type(const type_t* type) {
  for (; type; type = type->next)
    if (is_defined_su(type)) s_define_sue_tag(type->data.sue.tag);
}

void s_define_sue_tag(const tag_t* tag) {
  if (s_lookup_sue_def(tag, nullptr)) return;
  // The -1 marks the tag as being defined. A member that names the tag again then finds it and
  // queues a forward reference instead of recursing.
  s_insert_sue_def(tag, -1);
  const sue_def_t* def = tag->type;
  for (const su_member_t* m = def->data.su.members; m; m = m->next) s_process_tag_type(m->type);

  emit_walk_t& walk = emit_walk();
  const uint32_t index = s_symbol_count();
  s_insert_sue_def(tag, static_cast<int32_t>(index));
  // Queued references to this tag sit at the back of the stack and are popped until a different
  // tag is reached.
  while (!walk.forwardTags.empty() && walk.forwardTags.back().tag == tag) {
    s_symbol(walk.forwardTags.back().aux).aux.x_var.x_tagndx = index;
    walk.forwardTags.pop_back();
  }

  const bool is_struct = tag->kind == STRUCT_TAG;
  s_append_entry(tag->name, 0, N_DEBUG, is_struct ? T_STRUCT : T_UNION, is_struct ? C_STRTAG : C_UNTAG);
  const uint32_t aux = s_append_aux(index);
  s_symbol(aux).aux.x_tag.x_size = s_aux_size(def->size, tag->name);
  // Each tag's auxiliary entry gets the index of the next tag entry as its end index.
  if (walk.previousTagAux >= 0) s_symbol(static_cast<uint32_t>(walk.previousTagAux)).aux.x_tag.x_endndx = index;
  walk.previousTagAux = aux;

  for (const su_member_t* m = def->data.su.members; m; m = m->next) s_sue_member(m, tag->kind);

  // The .eos entry closes the member list and repeats the tag index and size.
  const uint32_t eos = s_append_entry(".eos", 0, N_DEBUG, T_NULL, C_EOS);
  const uint32_t eosAux = s_append_aux(eos);
  s_symbol(eosAux).aux.x_eos.x_tagndx = index;
  s_symbol(eosAux).aux.x_eos.x_size = s_aux_size(def->size, tag->name);
}

void s_sue_member(const su_member_t* member, int32_t kind) {
  EMIT_ASSERT(kind == STRUCT_TAG || kind == UNION_TAG);
  s_process_tag_type(member->type);
  // A member without a name gets a generated name from a counter shared across the walk.
  std::string name = member->name ? member->name : "__member_" + std::to_string(emit_walk().unnamedMembers++);
  const uint16_t type = s_convert_type(member->type);
  if (member->is_bitfield) {
    // A bit-field's value is counted in bits: byte offset 2 with bit offset 3 gives 19.
    const uint32_t value = static_cast<uint32_t>(member->offset) * 8 + static_cast<uint32_t>(member->bit_offset);
    const uint32_t index = s_append_entry(name.c_str(), value, N_ABS, type, C_FIELD);
    s_symbol(s_append_aux(index)).aux.x_field.x_size = static_cast<uint16_t>(member->bit_size);
    return;
  }
  const int8_t sclass = kind == STRUCT_TAG ? C_MOS : C_MOU;
  const uint32_t index = s_append_entry(name.c_str(), static_cast<uint32_t>(member->offset), N_ABS, type, sclass);
  s_add_aux_arr_or_sue_var(member->type, index, name.c_str());
}

void s_add_aux_arr_or_sue_var(const type_t* type, uint32_t entry, const char* name) {
  const tag_t* tag = nullptr;
  int32_t tagIndex = 0;
  // The last defined structure or union in the chain wins; a tag with no index posts error 154,
  // and a tag still being defined leaves tagIndex at -1.
  for (const type_t* node = type; node; node = node->next) {
    if (!is_defined_su(node)) continue;
    tag = node->data.sue.tag;
    if (!s_lookup_sue_def(tag, &tagIndex)) post_error(154, tag->name);
  }
  // Auxiliary counts restart at zero before this function appends its own.
  s_symbol(entry).n_numaux = 0;
  const syment primary = s_symbol(entry);
  emit_walk_t& walk = emit_walk();
  if (isAry(primary)) {
    const uint32_t aux = s_append_aux(entry);
    aux_arr& arr = s_symbol(aux).aux.x_arr;
    arr.x_size = s_aux_size(ll_sizeof_type(type), name);
    int dimension = 0;
    // Each array node adds its element count in chain order, so a [3][5] array gives 3 then 5.
    for (const type_t* node = type; node && dimension < kMaxDimensions; node = node->next)
      if (node->type == ARRAY_TYPE) arr.x_dimen[dimension++] = static_cast<uint16_t>(node->data.array.count);
    if (tag && tagIndex >= 0) arr.x_tagndx = static_cast<uint32_t>(tagIndex);
    // An array of the structure being defined waits for its index like a
    // member of that structure's type does.
    if (tag && tagIndex < 0) walk.forwardTags.push_back({tag, aux});
    return;
  }
  const unsigned basic = basicType(primary.n_type);
  if (basic != T_STRUCT && basic != T_UNION) return;  // enumerations have no tag entries
  EMIT_ASSERT(tag);
  const uint32_t aux = s_append_aux(entry);
  aux_var& var = s_symbol(aux).aux.x_var;
  var.x_size = s_aux_size(tag->type->size, name);
  if (tagIndex >= 0)
    var.x_tagndx = static_cast<uint32_t>(tagIndex);
  else
    walk.forwardTags.push_back({tag, aux});
}
