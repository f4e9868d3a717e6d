// Constant expressions of declarations: array sizes, bit-field widths and
// enumerator values, read straight from the syntax tree. The operators are
// the expression actions themselves, which fold constant operands; an
// operand of sizeof is typed the same way and never evaluated.
#include "compiler/front/cerror.h"
#include "compiler/front/pcodehl.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnstate.h"
#include "platform/assert.h"

namespace {

typedef pcodell_t* (*binary_action_t)(pcodell_t*, pcodell_t*, int32_t, const char*);
typedef pcodell_t* (*unary_action_t)(pcodell_t*, int32_t, const char*);

pcodell_t* s_add(pcodell_t* l, pcodell_t* r, int32_t line, const char* file) {
  return trnAdd(l, r, 1, line, file);
}

const struct {
  int32_t opcode;
  binary_action_t action;
} BINARY[] = {
    {H_ADD, s_add},           {H_SUB, trnSub},
    {H_MUL, trnMul},          {H_DIV, trnDiv},
    {H_MOD, trnMod},          {H_EQ, trnEqual},
    {H_NE, trnNotEqual},      {H_LT, trnLessThan},
    {H_GT, trnGreaterThan},   {H_LTE, trnLessThanEqual},
    {H_GTE, trnGreaterThanEqual}, {H_BAND, trnBitwiseAnd},
    {H_BOR, trnBitwiseOr},    {H_BXOR, trnBitwiseXor},
    {H_SHL, trnShiftLeft},    {H_SHR, trnShiftRight},
    {H_LAND, trnLogicalAnd},  {H_LOR, trn_logical_or},
    {H_INDEX, trnIndex},
};

const struct {
  int32_t opcode;
  unary_action_t action;
} UNARY[] = {
    {H_MINUS, trnUnaryMinus}, {H_PLUS, trnUnaryPlus},  {H_LNOT, trnLogicalNot},
    {H_BNOT, trnBitwiseNot},  {H_INDIR, trnIndir},
};

// Set when some part of the expression being read was not a constant.
bool s_failed = false;

// Posts 1219; the walk goes on with the constant 1 in that place.
pcodell_t* s_not_constant(int32_t line, const char* file) {
  post_error(1219);
  s_failed = true;
  return trnConstant(SIGNED_CHAR_TYPE, constant_cell_t{1}, line, file);
}

bool s_is_lvalue(int32_t opcode) {
  return opcode == H_IDENT || opcode == H_INDIR || opcode == H_INDEX || opcode == H_MEMBER ||
         opcode == H_STRING;
}

pcodell_t* s_translate(const pcodehl_t* node, bool in_sizeof);

// The operand translated as the tree grammar translates an expression.
// Outside sizeof, only operators that can give a constant are taken.
pcodell_t* s_translate_node(const pcodehl_t* node, bool in_sizeof) {
  const int32_t line = node->line;
  const char* file = node->file;
  for (const auto& row : BINARY) {
    if (row.opcode != node->opcode || (row.opcode == H_INDEX && !in_sizeof)) continue;
    pcodell_t* left = s_translate(node->left, in_sizeof);
    pcodell_t* right = s_translate(node->right, in_sizeof);
    return row.action(left, right, line, file);
  }
  for (const auto& row : UNARY) {
    if (row.opcode != node->opcode || (row.opcode == H_INDIR && !in_sizeof)) continue;
    return row.action(s_translate(node->left, in_sizeof), line, file);
  }
  switch (node->opcode) {
    case H_COMMA:
      pcodellFreeTree(s_translate(node->left, in_sizeof));
      return s_translate(node->right, in_sizeof);
    case H_COND: {
      const pcodehl_t* arms = node->right;
      TC_ASSERT_IN("trnconstexpr", arms && arms->opcode == H_CONDSEP);
      pcodell_t* condition = s_translate(node->left, in_sizeof);
      if (!is_pcodell_constant(condition)) {
        pcodellFreeTree(condition);
        return s_not_constant(line, file);
      }
      const bool first = !isPcodellZero(condition);
      pcodellFreeTree(condition);
      return s_translate(first ? arms->left : arms->right, in_sizeof);
    }
    case H_IDENT: {
      pcodell_t* value = trnIdent(node->payload.ident.name, 1, 0, line, file);
      if (in_sizeof) return trnLvalueToRvalue(value, line, file);
      if (is_pcodell_constant(value)) return value;
      pcodellFreeTree(value);
      return s_not_constant(line, file);
    }
    case H_CNST:
      return trnConstant(node->payload.cnst.type, constant_cell_t{node->payload.cnst.value}, line,
                         file);
    case H_CAST:
      return trnCast(s_translate(node->left, in_sizeof),
                     trnResolveType(node->payload.type, line, file), line, file);
    case H_SIZEOFEXPR:
      return trnSizeofExpression(s_translate(node->left, true), line, file);
    case H_SIZEOFTYPE:
      return trn_sizeof_type(node->payload.type, line, file);
    case H_MEMBER:
      if (!in_sizeof) break;
      return trnMemberAccess(s_translate(node->left, true), node->payload.ident.name,
                             node->payload.ident.flag, line, file);
    case H_STRING:
      if (!in_sizeof) break;
      return trnStringLiteral(node->payload.string.text, node->payload.string.length, line, file);
    default:
      break;
  }
  return s_not_constant(line, file);
}

// Inside sizeof, an lvalue is used as a value, as the grammar uses it.
pcodell_t* s_translate(const pcodehl_t* node, bool in_sizeof) {
  pcodell_t* tree = s_translate_node(node, in_sizeof);
  if (in_sizeof && s_is_lvalue(node->opcode) && node->opcode != H_IDENT)
    tree = trnLvalueToRvalue(tree, node->line, node->file);
  return tree;
}

}  // namespace

pcodell_t* trn_constant_or_null(pcodehl_t* tree) {
  s_failed = false;
  pcodell_t* value = s_translate(tree, false);
  if (is_pcodell_constant(value) && !s_failed) return value;
  if (!s_failed) post_error(1219);
  pcodellFreeTree(value);
  return nullptr;
}

pcodell_t* trnConstantExpression(pcodehl_t* tree) {
  if (!tree) return nullptr;
  pcodell_t* value = trn_constant_or_null(tree);
  return value ? value : trnConstant(SIGNED_CHAR_TYPE, constant_cell_t{1}, tree->line, tree->file);
}
