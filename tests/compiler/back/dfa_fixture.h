#pragma once
// One function's blocks with its definitions and uses numbered, and texts
// for references: "x+0", the flag names, "ptr", "call".
#include <string>
#include <vector>

#include "compiler/back/gendurntmp.h"
#include "tests/compiler/back/opt_fixture.h"

class Dfa : public Opt {
 protected:
  int32_t counter_ = 1;
  block_t* first_ = nullptr;
  bitset_map_t* defs_ = nullptr;
  bitset_map_t* uses_ = nullptr;

  void TearDown() override {
    release();
    Opt::TearDown();
  }
  void release() {
    if (first_) opt_free_analysis(first_);
    free_bitset_map(defs_);
    free_bitset_map(uses_);
    defs_ = uses_ = nullptr;
    first_ = nullptr;
  }

  // Blocks, definitions, reaching definitions, uses and chains, as the
  // driver runs them before dead-code removal.
  block_t* analyse(const Code& code) {
    first_ = s_calculate_basic_blocks(code.head, &counter_);
    defs_ = opt_bitmap_defs(first_);
    opt_reaching_defs(first_, defs_);
    uses_ = opt_bitmap_uses(first_);
    opt_build_chains(defs_, uses_);
    return first_;
  }

  static std::string text(const ref_t* r) {
    static const char* const flags[] = {"C", "DC", "Z", "OV", "N"};
    switch (r->type) {
      case SYM_REF:
        return std::string(r->sym->name) + "+" + std::to_string(r->offset);
      case CC_REF:
        return flags[r->cc];
      case PTR_REF:
        return "ptr";
      default:
        return "call";
    }
  }
  // The references of one element, in number order.
  static Lines of(const bitset_map_t* map, const ocode_t* oc) {
    Lines out;
    for (uint32_t i = 0; i < map->count; ++i)
      if (map->ref[i]->oc == oc) out.push_back(text(map->ref[i]));
    return out;
  }
  // The numbers of the definitions a use's chain names, in chain order.
  std::vector<uint32_t> chain(const ref_t* use) const {
    std::vector<uint32_t> out;
    for (const chain_t* c = use->chain; c; c = c->next)
      for (uint32_t i = 0; i < defs_->count; ++i)
        if (defs_->ref[i] == c->def) out.push_back(i);
    return out;
  }
  // The first use of the element that the text names.
  const ref_t* use_of(const ocode_t* oc, const std::string& name) const {
    for (uint32_t i = 0; i < uses_->count; ++i)
      if (uses_->ref[i]->oc == oc && text(uses_->ref[i]) == name) return uses_->ref[i];
    ADD_FAILURE() << "no use " << name;
    return nullptr;
  }
  static std::vector<uint32_t> members(const bitset_t* s) {
    std::vector<uint32_t> out;
    for (uint32_t i = 0; s && i < s->nwords * 32; ++i)
      if (s_test_bit(s, i)) out.push_back(i);
    return out;
  }
  static block_t* nth(block_t* first, int n) {
    while (n-- > 0) first = first->next;
    return first;
  }
  static block_t* last(block_t* first) {
    while (first->next) first = first->next;
    return first;
  }

  // A function type with the given result.
  static type_t* returning(type_t* result) {
    type_t* t = type_create();
    t->type = FUNCTION_TYPE;
    t->next = result;
    return t;
  }
  sym_t* typed_function(const char* name, type_t* result) {
    sym_t* f = function(name);
    f->type = VARIABLE;
    f->data.var.type = returning(result);
    return f;
  }
  // An object with a storage class of its own.
  static sym_t* object(const char* name, int32_t sclass, bool is_volatile = false, int range = NEAR_RANGE) {
    type_t* t = basic_type(BT_CHAR, false, false, false, RAM_LOC, range);
    t->is_volatile = is_volatile;
    sym_t* s = sym_create_symbol(name, t, sclass == SCLASS_EXTERN ? LINKAGE_EXTERNAL : LINKAGE_INTERNAL, sclass);
    sym_declare_symbol(s, 1, 0, "");
    return s;
  }
  static void movlw(Code& c, int32_t k) { c.inst(idurn_MOVLW(k)); }
  static void movwf(Code& c, sym_t* v, int32_t off = 0) { c.inst(idurn_MOVWF(v, off, 0)); }
  static ocode_t* movf(Code& c, sym_t* v, int32_t d, int32_t off = 0) {
    return c.inst(idurn_opWF(MOVF, v, off, d, 0));
  }
};
