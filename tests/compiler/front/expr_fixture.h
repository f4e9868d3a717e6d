#pragma once
// Translates expressions in this process by calling the actions as the
// tree translator does, over a unit with a few declared objects and
// functions; trees come back as texts (expr_text.h) with the diagnostics
// each posted.
#include <functional>
#include <string>
#include <vector>

#include "builder_fixture.h"
#include "compiler/front/trn.h"
#include "compiler/front/trnexpr.h"
#include "expr_text.h"

class Expressions : public Builders {
 public:
  // Each row's builder; it runs inside posted, so whatever it posts while building becomes that
  // row's diagnostics.
  typedef std::function<pcodell_t*()> build_t;
  // For the tables' free functions.
  static pcodell_t* obj_of(const char* name) { return obj(name); }
  static pcodell_t* value_of(const char* name) { return val(name); }
  static pcodell_t* constant_of(int32_t kind, uint32_t bits) { return cnst(kind, bits); }

 protected:
  // One case: what labels failures, build makes the tree, text is the expected expr_text rendering
  // and messages the expected diagnostic numbers in the order they are posted.
  struct Row {
    const char* what;
    build_t build;
    std::string text;
    std::vector<unsigned> messages;
  };

  // Symbols are declared only after the module has begun and the translator is initialised, so
  // that name lookups made by the row builders can find them.
  void SetUp() override {
    Builders::SetUp();
    sym_begin_module();
    trnInitialize();
    declare_objects();
  }

  // Translates each row afresh and compares its tree and diagnostics; every
  // constant must have its C type's kind.
  void check(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      // The error state is reset for every row, so that diagnostics from one row never show up in
      // the next row's numbers.
      error_reset();
      error_level = 3;
      std::string text;
      pcodell_t* tree = nullptr;
      // Only the diagnostics posted while this row's tree is built are returned and compared.
      const std::vector<unsigned> numbers = posted([&] { tree = row.build(); });
      // show frees the tree, so tree must not be used after this point.
      text = show(tree);
      EXPECT_EQ(text, row.text) << row.what;
      EXPECT_EQ(numbers, row.messages) << row.what;
    }
  }
  // The constant kinds are checked first, with the tree's text as the failure message; the tree is
  // then rendered and freed.
  std::string show(pcodell_t* tree) {
    EXPECT_EQ(mismatched_constants(tree), "") << expr_text(tree);
    std::string text = expr_text(tree);
    pcodellFreeTree(tree);
    return text;
  }

  // Creates an internally linked symbol, static unless told otherwise, and declares it so that
  // later identifier lookups by this name resolve to it.
  static sym_t* declare(const char* name, type_t* type, int32_t sclass = SCLASS_STATIC) {
    sym_t* symbol = sym_create_symbol(name, type, LINKAGE_INTERNAL, sclass);
    sym_declare_symbol(symbol, 1, 1, "t.c");
    return symbol;
  }
  // Precondition: the name must already be declared, because the lookup result is dereferenced
  // without a check.
  static type_t* obj_type(const char* name) { return sym_lookup_sym(name, LOOKUP_ALL)->data.var.type; }
  // An identifier leaf for the named object, built the way the translator builds one.
  static pcodell_t* obj(const char* name) { return trnIdent(name, 1, 0, 7, "t.c"); }
  // The object's value, made by passing its identifier through lvalue-to-rvalue conversion.
  static pcodell_t* val(const char* name) { return trnLvalueToRvalue(obj(name), 7, "t.c"); }
  // A constant of the given kind holding bits as its raw cell; check later verifies that this kind
  // fits the constant's C type.
  static pcodell_t* cnst(int32_t kind, uint32_t bits) {
    return trnConstant(kind, constant_cell_t{bits}, 7, "t.c");
  }
  // (char *)0
  static pcodell_t* null_char_pointer() { return trnCast(cnst(0, 0), pointer_to(schar()), 7, "t.c"); }
  // Changes the qualifiers of the given type in place and returns it, so pass a freshly made type.
  static type_t* qualified(type_t* type, bool is_const, bool is_volatile = false) {
    type->is_const = is_const;
    type->is_volatile = is_volatile;
    return type;
  }
  // The pointer's own const flag is cleared after type_reference, so the pointer is unqualified
  // whatever the qualifiers of its target.
  static type_t* pointer_to(type_t* target) {
    type_t* pointer = type_reference(target);
    pointer->is_const = 0;
    return pointer;
  }
  // The array takes its element's location and range, and it links the element type as next.
  static type_t* array_of(type_t* element, uint32_t count) {
    type_t* type = type_create();
    type->type = ARRAY_TYPE;
    type->location = element->location;
    type->range = element->range;
    type->data.array.count = count;
    type->next = element;
    return type;
  }
  // Members are chained through next, so the call for the first member wraps the calls for the
  // rest. A non-zero bit_size also marks the member's type as a bitfield with the same size and
  // offset, so that type must not be shared with another member.
  static su_member_t* member(const char* name, type_t* type, int32_t offset, su_member_t* next,
                             int32_t bit_size = 0, int32_t bit_offset = 0) {
    auto* m = unit_new<su_member_t>();
    m->name = unit_strdup(name);
    m->type = type;
    m->offset = offset;
    m->next = next;
    if (bit_size) {
      m->is_bitfield = 1;
      m->bit_size = bit_size;
      m->bit_offset = bit_offset;
      type->data.basic.is_bitfield = 1;
      type->data.basic.bit_size = bit_size;
      type->data.basic.bit_offset = bit_offset;
    }
    return m;
  }
  // With a null member list the tag's definition is cleared, which makes the structure incomplete;
  // pt's target T is built this way.
  static type_t* structure(const char* name, uint32_t size, su_member_t* members) {
    type_t* type = aggregate(size, members);
    type->data.sue.tag->name = unit_strdup(name);
    if (!members) type->data.sue.tag->type = nullptr;
    return type;
  }
  // Parameters are appended through a pointer to the next link, so they keep the given order; each
  // one gets auto storage.
  static type_t* function(type_t* result, std::vector<type_t*> parameters, bool prototype = true) {
    type_t* type = function_returning(result);
    type->data.fn.is_prototype = prototype;
    param_t** next = &type->data.fn.params;
    for (type_t* parameter : parameters) {
      *next = unit_new<param_t>();
      (*next)->type = parameter;
      (*next)->sclass = SCLASS_AUTO;
      next = &(*next)->next;
    }
    return type;
  }

  // A call as the translator makes it: each argument matched against the
  // next parameter, the argument nodes chained in source order down to an
  // I_NOP, 1203 for parameters left over.
  static pcodell_t* call(const char* name, std::vector<pcodell_t*> arguments) {
    // A function designator's value has pointer type, so the function type is read through
    // called->type->next. For any other callee, type stays null and no parameters are matched.
    pcodell_t* called = val(name);
    const type_t* type = is_type_pointer(called->type) ? called->type->next : nullptr;
    const bool is_function = type && is_type_function(type);
    param_t* parameter = is_function ? type->data.fn.params : nullptr;
    // A prototype that ends in an ellipsis is treated as unprototyped here as well.
    const int unprototyped = is_function && (!type->data.fn.is_prototype || type->data.fn.is_ellipsis);
    pcodell_t* first = nullptr;
    pcodell_t** link = &first;
    int32_t number = 0;
    for (pcodell_t* argument : arguments) {
      // Arguments are numbered from 1. Once the parameters run out, parameter is null for every
      // remaining argument, and the callee node is passed only when it is a function.
      pcodell_t* node = trnArg(argument, parameter, is_function ? called : nullptr, ++number,
                               unprototyped, 7, "t.c");
      if (parameter) parameter = parameter->next;
      // An argument that translates to a no-op is freed and left out of the chain.
      if (isPcodellNop(node)) {
        pcodellFreeTree(node);
        continue;
      }
      *link = node;
      // Each argument hangs off the previous argument's left child, so the chain reads in source
      // order.
      link = &node->LEFT_CHILD;
    }
    *link = ll_nop_statement(7, "t.c");
    if (parameter) post_error(1203);
    return trn_call(called, first, 7, "t.c");
  }

 private:
  // S places a at offset 0, b at 2 and m, an array of two ints, at 3, for a size of 7. s2, ps and
  // qb get copies of a structure type, so each declaration has its own type node. In B, flag is
  // one bit at bit 0 and sflag is one signed bit at bit 1.
  void declare_objects() {
    declare("c", schar());
    declare("c2", schar());
    declare("uc", uchar());
    declare("i", sint());
    declare("i2", sint());
    declare("u", uint());
    declare("si", basic(BT_INT, true, true));
    declare("l", slong());
    declare("sl", sshortlong());
    declare("ul", ulong());
    declare("f", flt());
    declare("vc", qualified(schar(), false, true));
    declare("ki", qualified(sint(), true));
    declare("p", pointer_to(sint()));
    declare("q", pointer_to(sint()));
    declare("pl", pointer_to(slong()));
    declare("ql", pointer_to(slong()));
    declare("pc", pointer_to(schar()));
    declare("pk", pointer_to(qualified(schar(), true)));
    declare("vp", pointer_to(void_()));
    declare("near_p", pointer_to(in(sint(), RAM_LOC, NEAR_RANGE)));
    declare("rom_p", pointer_to(in(schar(), ROM_LOC, FAR_RANGE)));
    declare("arr", array_of(sint(), 10));
    declare("arr2", array_of(sint(), 10));
    su_member_t* s_members =
        member("a", sint(), 0, member("b", schar(), 2, member("m", array_of(sint(), 2), 3, nullptr)));
    type_t* s = structure("S", 7, s_members);
    declare("s1", s);
    declare("s2", type_copy(s));
    declare("ps", pointer_to(type_copy(s)));
    declare("pt", pointer_to(structure("T", 0, nullptr)));
    su_member_t* flags = member("flag", uchar(), 0, member("sflag", schar(), 0, nullptr, 1, 1), 1, 0);
    declare("bits", structure("B", 1, flags));
    type_t* big = structure("Big", 300, member("x", array_of(uchar(), 300), 0, nullptr));
    declare("pb", pointer_to(big));
    declare("qb", pointer_to(type_copy(big)));
  }
};
