// The builders that the grammar's actions call, one per construct.
#include <cstring>

#include "compiler/front/cerror.h"
#include "compiler/front/hlmem.h"
#include "compiler/front/pcodehl.h"
#include "compiler/front/tagname.h"
#include "compiler/front/tokens.h"
#include "platform/assert.h"

// Tags every assertion of these builders with this file's path, so a failed check names the place
// it fired.
#define HL_ASSERT(expr) TC_ASSERT_IN("compiler/front/interhl", expr)

namespace {

// Every tree node is made here, so each builder's node carries the line and file of the position
// the grammar passed in.
pcodehl_t* s_node(int32_t opcode, pcodehl_t* left, pcodehl_t* right, lineno_t pos) {
  return new_pcodehl(opcode, left, right, pos.line, pos.file);
}

// Turns a node's own line and file back into a position, so builders without a position argument
// can place new nodes where the name or declaration stands.
lineno_t s_position_of(const pcodehl_t* node) { return {node->line, node->file}; }

// One row of a builder's table: the operator token (a character such as '*' or a token code such
// as LEFT_OP) and the tree opcode it becomes.
struct op_row_t {
  int op;
  int32_t opcode;
};

// The opcode for an operator of a builder's table; any other operator is a
// grammar fault.
int32_t s_opcode(const op_row_t* rows, size_t count, int op) {
  // A linear scan of at most eleven rows; the first row whose token matches wins.
  for (size_t i = 0; i < count; ++i)
    if (rows[i].op == op) return rows[i].opcode;
  // With no matching row the assertion fires and H_NOP is returned as the opcode.
  HL_ASSERT(!"operator outside the builder's table");
  return H_NOP;
}

// N is taken from the table's array type, so each builder passes only its table and the count
// always matches it. Unary operators use it too, with a null right kid.
template <size_t N>
pcodehl_t* s_binary(const op_row_t (&rows)[N], pcodehl_t* left, pcodehl_t* right, int op,
                    lineno_t pos) {
  return s_node(s_opcode(rows, N, op), left, right, pos);
}

// Appends copies of the specifier nodes behind the declarator's own.
void s_append_specifiers(typehl_t* chain, const typehl_t* specifiers) {
  // No specifiers, or an empty chain of them, leaves the declarator's chain as it is.
  if (!specifiers || !specifiers->head) return;
  // Copies rather than links, so one specifier chain can go behind every declarator of a
  // declaration, such as both names of "int a, b".
  typehl_t* copy = typehl_copy(specifiers);
  typehl_append(chain, copy->head);
  // Only the copy's header block is released; the nodes it held now hang from chain.
  hl_release(copy);
}

pcodehl_t* s_declare(const typehl_t* test_chain, pcodehl_t* name, typehl_t* chain,
                     pcodehl_t* initializer) {
  HL_ASSERT(name->opcode == H_IDENT);
  lineno_t pos = s_position_of(name);
  // A typedef produces no object: the name is recorded as a type name and the returned H_DECL has
  // a no-op where the name would be.
  if (s_is_decl_typedef(test_chain)) {
    s_declare_typedef(name->payload.ident.name, chain);
    // An initializer on a typedef is diagnosed with 1220 and the name; a null initializer and an
    // H_NOP both pass.
    if (initializer && initializer->opcode != H_NOP) post_error(1220, name->payload.ident.name);
    pcodehl_t* decl = s_node(H_DECL, hl_nop(pos), nullptr, pos);
    decl->payload.decl.type = chain;
    // The name node and the initializer are freed here, so after a typedef the caller must not use
    // them; the chain stays as the declaration's type.
    hl_free_ast(name);
    hl_free_ast(initializer);
    return decl;
  }
  // Otherwise the name is the left kid and the initializer, as passed, the right kid.
  pcodehl_t* decl = s_node(H_DECL, name, initializer, pos);
  decl->payload.decl.type = chain;
  return decl;
}

}  // namespace

pcodehl_t* identifier(char* name, lineno_t pos) {
  pcodehl_t* node = s_node(H_IDENT, nullptr, nullptr, pos);
  // The node takes the name pointer as it is; no copy is made.
  node->payload.ident.name = name;
  return node;
}

pcodehl_t* constant_primary_expression(int32_t type, uint32_t value, lineno_t pos) {
  pcodehl_t* node = s_node(H_CNST, nullptr, nullptr, pos);
  node->payload.cnst.type = type;
  node->payload.cnst.value = value;
  return node;
}

pcodehl_t* string_literal_expression(char* text, uint32_t length, lineno_t pos) {
  pcodehl_t* node = s_node(H_STRING, nullptr, nullptr, pos);
  // The length is kept beside the text instead of being found again by strlen.
  node->payload.string.text = text;
  node->payload.string.length = length;
  return node;
}

pcodehl_t* index_expression(pcodehl_t* array, pcodehl_t* index, lineno_t pos) {
  return s_node(H_INDEX, array, index, pos);
}

pcodehl_t* call_expression(pcodehl_t* callee, pcodehl_t* arguments, lineno_t pos) {
  // An identifier callee has its flag set to 1; any other callee, such as a member access or an
  // indirection, is left untouched.
  if (callee->opcode == H_IDENT) callee->payload.ident.flag = 1;
  return s_node(H_CALL, callee, arguments, pos);
}

pcodehl_t* pre_increment_expression(pcodehl_t* operand, lineno_t pos) {
  return s_node(H_PREINC, operand, nullptr, pos);
}
pcodehl_t* post_increment_expression(pcodehl_t* operand, lineno_t pos) {
  return s_node(H_PSTINC, operand, nullptr, pos);
}
pcodehl_t* pre_decrement_expression(pcodehl_t* operand, lineno_t pos) {
  return s_node(H_PREDEC, operand, nullptr, pos);
}
pcodehl_t* post_decrement_expression(pcodehl_t* operand, lineno_t pos) {
  return s_node(H_PSTDEC, operand, nullptr, pos);
}

pcodehl_t* member_access_expression(pcodehl_t* object, char* member, int32_t direct, lineno_t pos) {
  // The member name and the direct flag share the identifier payload; the object is the only kid.
  pcodehl_t* node = s_node(H_MEMBER, object, nullptr, pos);
  node->payload.ident.name = member;
  node->payload.ident.flag = direct;
  return node;
}

argument_chain_t argument_expression(argument_chain_t chain, pcodehl_t* expression,
                                     lineno_t pos) {
  // The first argument starts the chain as H_ARG(expression, no-op), with head and last the same
  // node and one link.
  if (!chain.head) {
    pcodehl_t* first = s_node(H_ARG, expression, hl_nop(pos), pos);
    return {first, first, 1};
  }
  // Each new link takes over the terminator the last link pointed to and is then linked in its
  // place: after a and b the chain is ARG(a, ARG(b, NOP)), so the no-op always ends it and source
  // order is kept.
  pcodehl_t* link = s_node(H_ARG, expression, chain.last->right, pos);
  chain.last->right = link;
  // The call reads the depth of the chain's head only.
  hl_deepen(chain.head, link, chain.links);
  return {chain.head, link, chain.links + 1};
}

pcodehl_t* unary_expression(pcodehl_t* operand, int op, lineno_t pos) {
  static const op_row_t rows[] = {{'*', H_INDIR}, {'&', H_REF},  {'-', H_MINUS},
                                  {'+', H_PLUS},  {'~', H_BNOT}, {'!', H_LNOT}};
  // Unary operators go through the same table lookup; the operand is the left kid and the right
  // kid stays null.
  return s_binary(rows, operand, nullptr, op, pos);
}

pcodehl_t* sizeof_expression_expression(pcodehl_t* expression, lineno_t pos) {
  return s_node(H_SIZEOFEXPR, expression, nullptr, pos);
}

pcodehl_t* sizeof_type_expression(typehl_t* chain, lineno_t pos) {
  pcodehl_t* node = s_node(H_SIZEOFTYPE, nullptr, nullptr, pos);
  // The type chain goes into the payload, not into a kid, so the node has no kids.
  node->payload.type = chain;
  return node;
}

pcodehl_t* explicit_cast_expression(pcodehl_t* operand, typehl_t* chain, lineno_t pos) {
  pcodehl_t* node = s_node(H_CAST, operand, nullptr, pos);
  // The operand is the only kid; the target type chain sits in the payload.
  node->payload.type = chain;
  return node;
}

pcodehl_t* multiplicative_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos) {
  static const op_row_t rows[] = {{'*', H_MUL}, {'/', H_DIV}, {'%', H_MOD}};
  return s_binary(rows, left, right, op, pos);
}

pcodehl_t* additive_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos) {
  static const op_row_t rows[] = {{'+', H_ADD}, {'-', H_SUB}};
  return s_binary(rows, left, right, op, pos);
}

pcodehl_t* shift_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos) {
  static const op_row_t rows[] = {{LEFT_OP, H_SHL}, {RIGHT_OP, H_SHR}};
  return s_binary(rows, left, right, op, pos);
}

pcodehl_t* comparison_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos) {
  static const op_row_t rows[] = {{'<', H_LT},     {'>', H_GT},     {LE_OP, H_LTE},
                                  {GE_OP, H_GTE}, {EQ_OP, H_EQ}, {NE_OP, H_NE}};
  return s_binary(rows, left, right, op, pos);
}

pcodehl_t* binary_bitwise_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos) {
  static const op_row_t rows[] = {{'&', H_BAND}, {'^', H_BXOR}, {'|', H_BOR}};
  return s_binary(rows, left, right, op, pos);
}

pcodehl_t* logical_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos) {
  static const op_row_t rows[] = {{AND_OP, H_LAND}, {OR_OP, H_LOR}};
  return s_binary(rows, left, right, op, pos);
}

pcodehl_t* conditional_expression(pcodehl_t* condition, pcodehl_t* when_true,
                                  pcodehl_t* when_false, lineno_t pos) {
  // A node has two kids, so both branches hang from one H_CONDSEP: H_COND(condition,
  // H_CONDSEP(when_true, when_false)).
  return s_node(H_COND, condition, s_node(H_CONDSEP, when_true, when_false, pos), pos);
}

pcodehl_t* assignment_expression(pcodehl_t* target, pcodehl_t* value, int op, lineno_t pos) {
  static const op_row_t rows[] = {
      {'=', H_ASSIGN},          {MUL_ASSIGN, H_MULA},  {DIV_ASSIGN, H_DIVA},
      {MOD_ASSIGN, H_MODA},     {ADD_ASSIGN, H_ADDA},  {SUB_ASSIGN, H_SUBA},
      {LEFT_ASSIGN, H_SHLA},    {RIGHT_ASSIGN, H_SHRA}, {AND_ASSIGN, H_ANDA},
      {XOR_ASSIGN, H_XORA},     {OR_ASSIGN, H_ORA}};
  return s_binary(rows, target, value, op, pos);
}

pcodehl_t* comma_expression(pcodehl_t* first, pcodehl_t* second, lineno_t pos) {
  return s_node(H_COMMA, first, second, pos);
}

// A constant expression gets no node of its own; the expression is returned as it is and the
// position is unused.
pcodehl_t* constant_expression(pcodehl_t* expression, lineno_t) { return expression; }

pcodehl_t* label_statement(pcodehl_t* statement, char* name, lineno_t pos) {
  pcodehl_t* node = s_node(H_LABEL, statement, nullptr, pos);
  node->payload.ident.name = name;
  return node;
}

pcodehl_t* case_label_statement(pcodehl_t* statement, pcodehl_t* value, lineno_t pos) {
  // The value is the left kid and the statement the right, the reverse of the parameter order.
  return s_node(H_CASE, value, statement, pos);
}

pcodehl_t* default_label_statement(pcodehl_t* statement, lineno_t pos) {
  return s_node(H_DEFAULT, statement, nullptr, pos);
}

pcodehl_t* if_statement(pcodehl_t* condition, pcodehl_t* statement, lineno_t pos) {
  return s_node(H_IF, condition, statement, pos);
}

pcodehl_t* if_else_statement(pcodehl_t* condition, pcodehl_t* then_part, pcodehl_t* else_part,
                             lineno_t pos, lineno_t else_pos) {
  // The H_ELSE node carries else_pos, so the else part keeps the else keyword's own line and file.
  return s_node(H_IFE, condition, s_node(H_ELSE, then_part, else_part, else_pos), pos);
}

pcodehl_t* switch_statement(pcodehl_t* value, pcodehl_t* statement, lineno_t pos) {
  return s_node(H_SWITCH, value, statement, pos);
}

pcodehl_t* while_statement(pcodehl_t* condition, pcodehl_t* statement, lineno_t pos) {
  return s_node(H_WHILE, condition, statement, pos);
}

pcodehl_t* do_statement(pcodehl_t* condition, pcodehl_t* statement, lineno_t pos) {
  // Condition left and statement right, the same shape as H_WHILE; only the opcode tells them
  // apart.
  return s_node(H_DO, condition, statement, pos);
}

pcodehl_t* for_statement(pcodehl_t* initial, pcodehl_t* condition, pcodehl_t* step,
                         pcodehl_t* body, lineno_t pos) {
  // Four parts fit into three nested nodes, H_FORPRE(initial, H_FORCOND(condition, H_FORPOST(step,
  // body))), all at the for's position.
  return s_node(H_FORPRE, initial,
                s_node(H_FORCOND, condition, s_node(H_FORPOST, step, body, pos), pos), pos);
}

pcodehl_t* goto_statement(char* label, lineno_t pos) {
  // The label is wrapped in an identifier node, so the goto's left kid is always H_IDENT.
  return s_node(H_JMP, identifier(label, pos), nullptr, pos);
}

pcodehl_t* continue_statement(lineno_t pos) { return s_node(H_CONTINUE, nullptr, nullptr, pos); }
pcodehl_t* break_statement(lineno_t pos) { return s_node(H_BREAK, nullptr, nullptr, pos); }

pcodehl_t* return_statement(pcodehl_t* value, lineno_t pos) {
  return s_node(H_RETURN, value, nullptr, pos);
}

pcodehl_t* compound_statement(pcodehl_t* declarations, pcodehl_t* statements, lineno_t open_pos,
                              lineno_t close_pos) {
  // An empty declaration part or statement part becomes a no-op at the opening brace, so both kids
  // are always present; the closing brace's position goes into the payload.
  pcodehl_t* node = s_node(H_CSTMT, declarations ? declarations : hl_nop(open_pos),
                           statements ? statements : hl_nop(open_pos), open_pos);
  node->payload.close.line = close_pos.line;
  node->payload.close.file = close_pos.file;
  return node;
}

pcodehl_t* pcodehl_head_list(int32_t opcode, pcodehl_t* item, pcodehl_t* list, lineno_t pos) {
  // The list is the left kid and the new item the right, so a list built item by item grows
  // leftward with the newest item at the top.
  return s_node(opcode, list, item, pos);
}

pcodehl_t* initializer_list(pcodehl_t* earlier, pcodehl_t* next, lineno_t pos) {
  // Same shape as the head lists: earlier items on the left, the newest on the right.
  return s_node(H_ILIST, earlier, next, pos);
}

pcodehl_t* pragma_statement(const pragma_t& record, lineno_t pos) {
  pcodehl_t* node = s_node(H_PRAGMA, nullptr, nullptr, pos);
  node->payload.pragma = record;
  return node;
}

pcodehl_t* new_declaring_list(typehl_t* specifiers, pcodehl_t* name, typehl_t* chain,
                              pcodehl_t* initializer) {
  // The specifiers are appended first, so the typedef test on chain also sees a typedef among
  // them.
  s_append_specifiers(chain, specifiers);
  return s_declare(chain, name, chain, initializer);
}

pcodehl_t* declaring_list(pcodehl_t* list, typehl_t* specifiers, pcodehl_t* name,
                          typehl_t* chain, pcodehl_t* initializer) {
  s_append_specifiers(chain, specifiers);
  lineno_t pos = s_position_of(name);
  // Here the typedef test reads the specifiers rather than the combined chain, and the new
  // declaration is joined to the earlier ones as H_DECLLST(list, decl) at the name's position.
  pcodehl_t* decl = s_declare(specifiers, name, chain, initializer);
  return s_node(H_DECLLST, list, decl, pos);
}

pcodehl_t* declaration_list(pcodehl_t* list, pcodehl_t* declaration) {
  // The link takes its position from the declaration it adds.
  return s_node(H_DECLLST, list, declaration, s_position_of(declaration));
}

typenodehl_t* member_declaring_list(typehl_t* specifiers, pcodehl_t* name, pcodehl_t* width,
                                    typehl_t* chain) {
  // An unnamed member, such as a bare bit-field width, comes with a null name.
  HL_ASSERT(name == NULL || name->opcode == H_IDENT);
  typenodehl_t* member = new_typenodehl(HL_MEMBER);
  if (name) {
    // The name text moves to the member; the node's pointer is cleared before the node is freed,
    // so the text stays with the member alone.
    member->info1.name = name->payload.ident.name;
    name->payload.ident.name = nullptr;
    hl_free_ast(name);
    // A name without declarator nodes gets an empty chain for the specifiers to go behind.
    if (!chain) chain = new_typehl();
    s_append_specifiers(chain, specifiers);
    member->info2.chain = chain;
  } else {
    // An unnamed member takes a copy of the specifiers as its whole type; chain is not read on
    // this path.
    member->info2.chain = typehl_copy(specifiers);
  }
  member->info3.node = width;
  return member;
}

// The generated tag is copied into hl storage, so it is released along with the rest of the tree.
char* hl_generated_tag() { return hl_strdup(sym_get_fake_tag_name().c_str()); }

typehl_t* aggregate_name(int is_union, char* tag, typehl_t* members, typehl_t* base) {
  typenodehl_t* node = new_typenodehl(is_union ? HL_UNION : HL_STRUCT);
  // A struct or union without a tag still gets one, generated here.
  node->info1.name = tag ? tag : hl_generated_tag();
  node->info2.chain = base;
  node->info3.chain = members;
  return hl_chain_of(node);
}

pcodehl_t* sue_specifier(typehl_t* chain, lineno_t pos) {
  typenodehl_t* tagged = chain->head;
  // Finds the first struct, union or enum node of the chain.
  while (tagged && tagged->kind != HL_STRUCT && tagged->kind != HL_UNION && tagged->kind != HL_ENUM)
    tagged = tagged->next;
  // A chain with no tagged node declares nothing and becomes a no-op; the chain is left as it was.
  if (!tagged) return hl_nop(pos);
  // Cuts the chain in front of the tagged node, frees the run behind it and, when the tagged node
  // was not the head, the run in front of it, so the chain ends up holding the tagged node alone.
  if (tagged->prev) tagged->prev->next = nullptr;
  typenodehl_free(tagged->next);
  if (chain->head != tagged) typenodehl_free(chain->head);
  tagged->next = tagged->prev = nullptr;
  chain->head = chain->tail = tagged;
  // Like a typedef, the result is a declaration with a no-op in place of a name.
  pcodehl_t* decl = s_node(H_DECL, hl_nop(pos), nullptr, pos);
  decl->payload.decl.type = chain;
  return decl;
}

pcodehl_t* function_definition(typehl_t* specifiers, typehl_t* chain, const char* name,
                               pcodehl_t* body, lineno_t pos) {
  (void)specifiers;  // the declaration that goes with the definition carries them
  // A definition whose first declarator node is not a function is diagnosed with 1100 and yields a
  // no-op.
  if (!chain->head || chain->head->kind != HL_FUNCTION) {
    post_error(1100);
    return hl_nop(pos);
  }
  pcodehl_t* list = nullptr;
  int number = 1;
  // Stops at the end or at the ellipsis; number counts every parameter, skipped ones too, so 1154
  // gets the unnamed parameter's place, e.g. 2 for "int f(int a, int)".
  for (paramhl_t* param = chain->head->info1.params; param && !param->ellipsis;
       param = param->next, ++number) {
    if (!param->name) {
      post_error(1154, number, name);
      continue;
    }
    // A parameter cannot declare a typedef name: declaring it would release
    // the name node that the parameter list still holds.
    if (s_is_decl_typedef(param->type)) {
      post_error(1164);
      continue;
    }
    // Each parameter becomes a declaration with a no-op initializer, built from the parameter's
    // own name and type nodes.
    pcodehl_t* decl = new_declaring_list(nullptr, param->name, param->type, hl_nop(pos));
    // The first declaration stands alone; later ones are joined in source order as H_DECLLST(list,
    // decl).
    list = list ? declaration_list(list, decl) : decl;
  }
  // With no declarable parameter the left kid is a no-op; the name is copied, so the caller's text
  // stays its own.
  pcodehl_t* node = s_node(H_FUNCT, list ? list : hl_nop(pos), body, pos);
  node->payload.ident.name = hl_strdup(name);
  return node;
}

bool s_is_decl_typedef(const typehl_t* chain) {
  // A null chain counts as no typedef; an HL_TYPEDEF node anywhere in the chain makes the
  // declaration one.
  for (const typenodehl_t* node = chain ? chain->head : nullptr; node; node = node->next)
    if (node->kind == HL_TYPEDEF) return true;
  return false;
}
