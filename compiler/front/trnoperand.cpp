// Operands and conversions: the unit's predefined types, constants,
// identifiers, values of lvalues with array and function decay, integer
// promotion, the usual arithmetic conversions, casts, the comma operator,
// the lvalue check and sizeof.
#include "compiler/front/cerror.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"
#include "compiler/front/unitmem.h"

sym_t* VoidSym = nullptr;

namespace {

const int32_t PARSER_IDENT_CLASS = 100;  // extern, as class word and storage class
const uint32_t SIZEOF_MASK = 0xFFFF;

// Registered in trnInitialize to run at unit release; it resets VoidSym to null.
void s_forget() { VoidSym = nullptr; }

type_t* s_basic(int32_t base, bool is_signed, bool is_short = false, bool is_long = false) {
  type_t* type = type_create();
  type->type = BASIC_TYPE;
  type->data.basic.base = base;
  type->data.basic.is_signed = is_signed;
  type->data.basic.is_short = is_short;
  type->data.basic.is_long = is_long;
  return type;
}

type_t* s_function_returning(const type_t* result) {
  type_t* returned = type_copy(result);
  returned->location = RAM_LOC;
  returned->range = get_default_range(RAM_LOC);
  type_t* function = type_create();
  function->type = FUNCTION_TYPE;
  function->location = ROM_LOC;
  function->range = get_default_range(ROM_LOC);
  function->next = returned;
  return function;
}

// The object an identifier names, an enumeration read as its integer type.
type_t* s_object_type(const sym_t* symbol) {
  return trnIntegerOfEnum(type_copy(symbol->data.var.type));
}

pcodell_t* s_void_sym_leaf(int32_t line, const char* file) {
  pcodell_t* leaf = ll_ident(VoidSym, line, file);
  leaf->type = VoidSym->data.var.type;
  return leaf;
}

// A call of an undeclared name declares it on the spot as a function returning int, so the call
// can still be translated; its leaf shares default_function_type.
pcodell_t* s_implicit_function(const char* name, int32_t line, const char* file) {
  sym_t* function = sym_create_symbol(name, type_copy(default_function_type), PARSER_IDENT_CLASS,
                                      PARSER_IDENT_CLASS);
  sym_declare_symbol(function, 1, line, file);
  pcodell_t* leaf = ll_ident(function, line, file);
  leaf->type = default_function_type;
  return leaf;
}

pcodell_t* s_enumeration_constant(const sym_t* symbol, int32_t line, const char* file) {
  pcodell_t* constant = trnConstant(symbol->enum_value.type, symbol->enum_value.value, line, file);
  if (!symbol->data.var.type) return constant;
  // Converted rather than retyped, so the constant's kind stays its type's.
  const type_t* integer = trnValueType(symbol->data.var.type);
  return is_type_integer(integer) ? trnConvert(constant, integer, line, file) : constant;
}

pcodell_t* s_convert_to(pcodell_t* node, const type_t* type) {
  return trnConvert(node, type, node->line, node->file);
}

}  // namespace

void trnInitialize() {
  unit_at_release(s_forget);
  // Each is a distinct fresh object, and plain char takes its signedness from the settings; float,
  // double and long double are built with identical fields.
  char_type = s_basic(BT_CHAR, plain_char_signed_flag != 0);
  unsigned_char_type = s_basic(BT_CHAR, false);
  short_int_type = s_basic(BT_INT, true, true);
  int_type = s_basic(BT_INT, true);
  short_long_int_type = s_basic(BT_INT, true, true, true);
  long_int_type = s_basic(BT_INT, true, false, true);
  float_type = s_basic(BT_FLOAT, false);
  double_type = s_basic(BT_FLOAT, false);
  long_double_type = s_basic(BT_FLOAT, false);
  void_type = s_basic(BT_VOID, false);
  default_function_type = s_function_returning(int_type);
  interrupt_function_type = s_function_returning(void_type);
  // The stand-in is a far data object of char_type itself, so every later
  // copy of char_type is located too.
  char_type->location = RAM_LOC;
  char_type->range = FAR_RANGE;
  VoidSym = sym_create_symbol("__VoidSym", char_type, PARSER_IDENT_CLASS, PARSER_IDENT_CLASS);
}

type_t* trnTruthType() { return type_copy(suppress_integer_promotion_flag ? char_type : int_type); }

// The first candidate whose size matches wins, so of two equal sizes the earlier one is taken;
// with no match long is used. Signedness is forced on because plain char may be unsigned.
type_t* sGetPtrdiff_t(uint32_t pointer_size) {
  const type_t* candidates[] = {char_type, int_type, short_int_type, short_long_int_type};
  type_t* type = nullptr;
  for (const type_t* candidate : candidates)
    if (!type && ll_sizeof_type(candidate) == pointer_size) type = type_copy(candidate);
  if (!type) type = type_copy(long_int_type);
  type->data.basic.is_signed = 1;
  return type;
}

pcodell_t* trnConstant(int32_t kind, constant_cell_t value, int32_t line, const char* file) {
  pcodell_t* node = ll_constant(kind, value, line, file);
  node->type = ll_get_constant_type(kind);
  return node;
}

pcodell_t* trnIdent(const char* name, int, int is_called, int32_t line, const char* file) {
  sym_t* symbol = sym_lookup_sym(name, LOOKUP_ALL);
  if (!symbol) {
    if (is_called) return s_implicit_function(name, line, file);
    post_error(1105, name);
    return s_void_sym_leaf(line, file);
  }
  if (symbol->is_enum_const) return s_enumeration_constant(symbol, line, file);
  if (symbol->type != VARIABLE || !symbol->data.var.type) {
    // Nothing but objects and functions can be read; the stand-in keeps
    // the expression going.
    yywarning("-internal- non-variable identifier");
    return s_void_sym_leaf(line, file);
  }
  // A readable object is read through its address: the leaf is a pointer to the object's type, and
  // the indirection takes the object's size, location and range. An enumeration object reads as
  // its integer type, so its size is that integer's.
  ++symbol->refs;
  type_t* object = s_object_type(symbol);
  pcodell_t* leaf = ll_ident(symbol, line, file);
  leaf->type = type_reference(object);
  pcodell_t* node = ll_indir(leaf, static_cast<int32_t>(ll_sizeof_type(object)), object->location,
                             object->range);
  node->type = type_copy(object);
  return node;
}

pcodell_t* trnLvalueToRvalue(pcodell_t* tree, int32_t line, const char* file) {
  if (is_pcodell_constant(tree)) return tree;
  type_t* before = type_copy(tree->type);
  if (is_type_function(tree->type))
    tree = sConvertFunctionToRvalue(tree, line, file);
  else if (tree->type->type == ARRAY_TYPE)
    tree = sConvertArrayToRvalue(tree, line, file);
  else if (is_type_integer(tree->type))
    tree = trnIntegerPromotion(tree);
  // sizeof and the comma action look at the type before decay: for an array of ten 2-byte
  // elements, the node becomes a pointer, but sizeof still reads the array's 20 bytes.
  tree->converted_from_lvalue = 1;
  tree->lvalue_type = before;
  return tree;
}

pcodell_t* sConvertArrayToRvalue(pcodell_t* array, int32_t, const char*) {
  const type_t* array_type = array->type;
  type_t* element = type_copy(array_type->next);
  // An element type with no location of its own lives where the array does, and the pointer
  // produced carries that location and range.
  if (element->location == NO_LOC) {
    element->location = array_type->location;
    element->range = array_type->range;
  }
  pcodell_t* address = ll_reference(array, array_type->location, array_type->range);
  address->type = type_reference(element);
  address->type->location = element->location;
  address->type->range = element->range;
  return address;
}

pcodell_t* sConvertFunctionToRvalue(pcodell_t* function, int32_t, const char*) {
  type_t* type = function->type;
  pcodell_t* address = ll_reference(function, type->location, type->range);
  address->type = type_reference(type);
  return address;
}

pcodell_t* trnIntegerPromotion(pcodell_t* node) {
  // Only char is promoted, always to int, and not at all when promotion is suppressed.
  if (suppress_integer_promotion_flag || !is_type_basic(node->type, BT_CHAR)) return node;
  return s_convert_to(node, int_type);
}

void trnUsualArithmeticConversions(pcodell_t** left, pcodell_t** right) {
  if (is_type_float((*left)->type) || is_type_float((*right)->type)) {
    for (pcodell_t** operand : {left, right}) {
      *operand = s_convert_to(*operand, float_type);
      (*operand)->type = type_copy(float_type);
    }
    return;
  }
  *left = trnIntegerPromotion(*left);
  *right = trnIntegerPromotion(*right);
  const type_t* l = (*left)->type;
  const type_t* r = (*right)->type;
  if (are_types_compatible(l, r, 0)) return;
  const uint32_t lsize = ll_sizeof_type(l), rsize = ll_sizeof_type(r);
  // With the same signedness, the narrower side takes the wider type, and at equal sizes the left
  // operand takes the right's type.
  if (is_type_signed(l) == is_type_signed(r)) {
    if (lsize > rsize)
      *right = s_convert_to(*right, l);
    else
      *left = s_convert_to(*left, r);  // at equal size too
    return;
  }
  pcodell_t** signed_operand = is_type_signed(l) ? left : right;
  pcodell_t** unsigned_operand = is_type_signed(l) ? right : left;
  const type_t* signed_type = (*signed_operand)->type;
  const type_t* unsigned_type = (*unsigned_operand)->type;
  // With mixed signedness, the signed side becomes unsigned unless the unsigned type is strictly
  // narrower: signed and unsigned of 2 bytes both end unsigned, while a 1-byte unsigned against a
  // 2-byte signed ends signed.
  if (ll_sizeof_type(unsigned_type) >= ll_sizeof_type(signed_type))
    *signed_operand = s_convert_to(*signed_operand, unsigned_type);
  else
    *unsigned_operand = s_convert_to(*unsigned_operand, signed_type);
}

pcodell_t* trnCast(pcodell_t* tree, type_t* type, int32_t line, const char* file) {
  type = trnIntegerOfEnum(type);
  // A cast to void only retypes the tree; its value is not converted.
  if (is_type_basic(type, BT_VOID)) {
    tree->type = type;
    return tree;
  }
  const type_t* from = tree->type;
  const bool pointer_and_float = (is_type_pointer(from) && is_type_float(type)) ||
                                 (is_type_float(from) && is_type_pointer(type));
  // Only scalars convert, and never between pointer and floating types; on refusal, error 1152 is
  // posted and the tree comes back unchanged, still with its old type.
  if (!is_type_scalar(from) || !is_type_scalar(type) || pointer_and_float) {
    post_error(1152);
    return tree;
  }
  // trnSetType after trnConvert makes the result carry exactly the cast's type object, and it
  // re-kinds a folded constant to match.
  return trnSetType(trnConvert(tree, type, line, file), type);
}

pcodell_t* trnCommaExpression(pcodell_t* first, pcodell_t* second, int32_t line, const char* file) {
  // A parenthesised array is a pointer to sizeof.
  if (second->converted_from_lvalue && second->lvalue_type &&
      second->lvalue_type->type == ARRAY_TYPE)
    second->converted_from_lvalue = 0;
  // A constant left operand has no effect and is freed; the right operand alone is the result.
  if (is_pcodell_constant(first)) return trnKeep(second, first);
  pcodell_t* node = ll_right(first, second, line, file);
  node->type = type_copy(second->type);
  return node;
}

bool trnConfirmLval(pcodell_t* tree) {
  // Only an indirection whose lvalue flag has its low bit set passes; anything else posts 1101.
  if (isPcodellIndirection(tree) && (tree->data.expr.lvalue & 1)) return true;
  post_error(1101);
  return false;
}

pcodell_t* trnSizeofExpression(pcodell_t* tree, int32_t line, const char* file) {
  const type_t* type = tree->converted_from_lvalue ? tree->lvalue_type : tree->type;
  pcodell_t* size = trnSizeofConstant(ll_sizeof_type(type), line, file);
  // The operand is freed here, so callers must not use it afterwards.
  pcodellFreeTree(tree);
  return size;
}

pcodell_t* trnSizeofConstant(uint32_t size, int32_t line, const char* file) {
  // Sizes are kept to 16 bits: 70000 becomes 70000 & 0xFFFF = 4464.
  return trnConstant(UNSIGNED_INT_TYPE, constant_cell_t{size & SIZEOF_MASK}, line, file);
}

// The tests every operator makes on its operands' types.

const type_t* trnValueType(const type_t* type) {
  if (type->type != SUE_TYPE || type->data.sue.tag->kind != ENUM_TAG) return type;
  const sue_def_t* definition = type->data.sue.tag->type;
  // An enumeration without a definition or an integer type stands for itself.
  return definition && definition->data.en.int_type ? definition->data.en.int_type : type;
}

type_t* trnIntegerOfEnum(type_t* type) {
  const type_t* value = trnValueType(type);
  if (value == type) return type;
  // The copy keeps location, range and qualifiers; only its kind and basic fields become the
  // integer's.
  type_t* integer = type_copy(type);
  integer->type = BASIC_TYPE;
  integer->data.basic = value->data.basic;
  return integer;
}

bool trnIsOne(const pcodell_t* node) {
  if (!is_pcodell_constant(node)) return false;
  const constant_t value = node->data.expr.cnst.value;
  if (is_type_integer(node->type)) return get_signed_constant_value(value) == 1;
  // A floating 1 counts only when the stored constant is itself of FLOAT_TYPE.
  return is_type_float(node->type) && value.type == FLOAT_TYPE &&
         get_float_constant_value(value) == 1.0f;
}

bool trnIsStructOrUnion(const type_t* type) {
  return type->type == SUE_TYPE && type->data.sue.tag->kind != ENUM_TAG;
}

bool trnIsCompleteAggregate(const type_t* type) {
  const sue_def_t* definition = type->data.sue.tag->type;
  // A tag with a definition but no members is incomplete too.
  return definition && definition->data.su.members;
}

const char* trnTagName(const type_t* type) {
  const char* name = type->data.sue.tag->name;
  return name ? name : "";
}

bool trnRefusesIncompletePointer(const type_t* pointer) {
  if (!is_type_pointer(pointer)) return false;
  const type_t* target = pointer->next;
  if (!trnIsStructOrUnion(target) || trnIsCompleteAggregate(target)) return false;
  post_error(1207, trnTagName(target));
  return true;
}

bool trnIsNullPointerConstant(const pcodell_t* node) {
  return isPcodellZero(node) && is_type_integer(node->type);
}

bool trnConstantIsTrue(const pcodell_t* node) {
  if (is_type_pointer(node->type))
    return get_unsigned_constant_value(node->data.expr.cnst.value) != 0;
  return !isPcodellZero(node);
}

bool trnOnlyAddsQualifiers(const type_t* destination, const type_t* source) {
  const type_t* to = destination->next;
  const type_t* from = source->next;
  // The pointed-to objects must be in the same memory, and the destination must keep each const or
  // volatile the source has: char* to const char* passes, while const char* to char* fails.
  if (to->location != from->location || to->range != from->range) return false;
  if ((from->is_const && !to->is_const) || (from->is_volatile && !to->is_volatile)) return false;
  // Comparing against a copy of the source target that carries the destination's qualifiers
  // ignores only qualifier differences.
  type_t same_qualifiers = *from;
  same_qualifiers.is_const = to->is_const;
  same_qualifiers.is_volatile = to->is_volatile;
  return are_types_compatible(to, &same_qualifiers, 1) != 0;
}

pcodell_t* trnForgetLvalue(pcodell_t* node) {
  node->converted_from_lvalue = 0;
  node->lvalue_type = nullptr;
  return node;
}

pcodell_t* trnKeep(pcodell_t* kept, pcodell_t* dropped) {
  pcodellFreeTree(dropped);
  return kept;
}

pcodell_t* trnSetType(pcodell_t* node, type_t* type) {
  node->type = type;
  const bool sized = is_type_integer(type) || is_type_pointer(type);
  // Non-constants, types other than integer or pointer, and float constants keep their kind. An
  // integer constant given a 2-byte unsigned type, or a 2-byte pointer type, is converted to the
  // 2-byte unsigned kind, and its opcode is matched.
  if (!is_pcodell_constant(node) || !sized) return node;
  constant_t& value = node->data.expr.cnst.value;
  if (value.type == FLOAT_TYPE) return node;
  const int32_t kind = ll_integer_kind(ll_sizeof_type(type), is_type_signed(type));
  if (value.type != kind) {
    do_convert_constant_type(&value, kind);
    node->opcode = ll_constant_opcode(kind);
  }
  return node;
}

pcodell_t* trnConvert(pcodell_t* node, const type_t* type, int32_t line, const char* file) {
  node = ll_cast(node, type, line, file);
  // ll_cast may fold a constant operand; its kind is then brought in line with the folded node's
  // type.
  return is_pcodell_constant(node) ? trnSetType(node, node->type) : node;
}
