/*
 * Declares the actions the tree grammar calls and the flattened initializer items they pass
 * between them. Expression actions take pcodell_t trees and give one back, so their results nest
 * as operands of later actions; trnSub, for one, hands its pointer difference on to trnDiv.
 * Statement actions give stmt_t lists, which the compound, selection, loop and label actions take
 * as bodies. The while, do and for actions take the continue and break labels that
 * trnEnterLoopStatement fills through its out parameters. A function's symbol comes from
 * trnBeginFunction, and trnFunction later takes that symbol back.
 */
#pragma once
// The translation actions: one function per C construct, called by the tree
// grammar in source order. Each takes the construct's source position,
// posts its problems as numbered diagnostics and goes on; an expression
// action returns a typed low-level tree, a statement action a non-empty
// statement list.
#include <cstdint>

#include "compiler/front/pcodell.h"
#include "compiler/front/pragma.h"
#include "compiler/front/type.h"

// Only pointers to these four types pass through the declarations here, so their names are enough.
struct hinst_t;
struct pcodehl_t;
struct sym_t;
struct typehl_t;

// One item of a flattened initializer list; brace items carry no tree.
enum { INIT_LIST_BEGIN = 0, INIT_LIST_END = 1, INIT_LIST_VALUE = 2 };
// Items chain forward through next only; no item links back to the one before it.
struct init_list_item_t {
  // One of INIT_LIST_BEGIN, INIT_LIST_END or INIT_LIST_VALUE.
  int32_t kind;
  // Set on value items only; trnFreeInitializerTrees frees any tree still held here.
  pcodell_t* tree;
  int32_t line;
  const char* file;
  init_list_item_t* next;
};
// Items with the last one at hand, so that a long list grows at its end in
// constant time; both are null for no items.
struct init_span_t {
  init_list_item_t* head;
  init_list_item_t* tail;
};

// The unit and its functions.
void trnInitialize();
stmt_t* trnPostProcess(stmt_t* list);
pcodell_t* trnPragma(pragma_t record, int32_t line, const char* file);
// Gives the function's symbol, which trnFunction later takes back together with the parameter and
// body lists and the positions of the function's start and end.
sym_t* trnBeginFunction(const char* name, int32_t line, const char* file);
void trnBeginFunctionBody();
stmt_t* trnFunction(sym_t* function, stmt_t* parameters, stmt_t* body, int32_t line,
                    const char* file, int32_t end_line, const char* end_file);
bool trnInFunction();
bool trnInFunctionBody();

// Declarations.
type_t* trnResolveType(typehl_t* chain, int32_t line, const char* file);
int32_t trnResolveSclass(typehl_t* chain);
sym_t* trn_declare_sym(const char* name, type_t* type, int32_t sclass, int is_proto_param,
                       int is_param, int32_t line, const char* file);
sym_t* trnDeclareType(type_t* type, int32_t line, const char* file);
init_list_item_t* trnInitializerValue(pcodell_t* tree);
init_list_item_t* trnInitializerList(init_list_item_t* first, init_list_item_t* rest, int braced);
init_span_t trnInitializerSpan(init_list_item_t* items);
void trnInitializerAppend(init_span_t* span, init_span_t items);
// The items between a begin and an end item.
init_span_t trnInitializerBraces(init_span_t items);
// Gives the statements for the symbol's flattened item list.
stmt_t* trnProcessInitializers(sym_t* symbol, init_list_item_t* list);
// Frees the value trees still held by the list's items; the items belong to
// the compilation's store.
void trnFreeInitializerTrees(init_list_item_t* list);
// The value of an array size, bit width or enumerator; null for no tree.
pcodell_t* trnConstantExpression(pcodehl_t* tree);

// Operands and conversions.
pcodell_t* trnNop(int32_t line, const char* file);
pcodell_t* trnIdent(const char* name, int is_identifier, int is_called, int32_t line,
                    const char* file);
pcodell_t* trnConstant(int32_t kind, constant_cell_t value, int32_t line, const char* file);
pcodell_t* trnStringLiteral(const char* text, uint32_t length, int32_t line, const char* file);
pcodell_t* trnLvalueToRvalue(pcodell_t* tree, int32_t line, const char* file);
bool trnConfirmLval(pcodell_t* tree);
// trnarith.cpp applies this to each shift operand on its own, to the operand of bitwise not and
// unary plus, and to an integer constant before it is negated.
pcodell_t* trnIntegerPromotion(pcodell_t* node);
// Replaces both operands through the pointers; the binary arithmetic and bitwise actions in
// trnarith.cpp then copy the left operand's type as their result type.
void trnUsualArithmeticConversions(pcodell_t** left, pcodell_t** right);
// trnarith.cpp uses this to give a shift count the unsigned char type and, in pointer minus
// integer, to turn the integer into the pointer-sized difference type.
pcodell_t* trnCast(pcodell_t* tree, type_t* type, int32_t line, const char* file);
pcodell_t* trnSizeofExpression(pcodell_t* tree, int32_t line, const char* file);
pcodell_t* trn_sizeof_type(typehl_t* chain, int32_t line, const char* file);

// Operators.
pcodell_t* trnAdd(pcodell_t* left, pcodell_t* right, int scale, int32_t line, const char* file);
// Pointer minus pointer gives the pointer-sized difference divided by the element size; pointer
// minus integer always scales the integer; 0 - x becomes x * -1.
pcodell_t* trnSub(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
// A factor of one gives the other operand; a zero factor gives zero only when the other side is a
// plain read of a non-volatile named object.
pcodell_t* trnMul(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
// Only a divisor of one is dropped here.
pcodell_t* trnDiv(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnMod(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
// A constant of all ones at the converted width of 1 to 4 bytes gives the other operand.
pcodell_t* trnBitwiseAnd(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnBitwiseOr(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnBitwiseXor(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
// The result takes the promoted left type and the count is cast to unsigned char; a constant zero
// count on a non-volatile left posts 2060 and gives the left operand.
pcodell_t* trnShiftLeft(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnShiftRight(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
// A non-integer operand posts 1140 and comes back unchanged, with no tree built.
pcodell_t* trnBitwiseNot(pcodell_t* operand, int32_t line, const char* file);
pcodell_t* trnTest(pcodell_t* expr, int32_t line, const char* file);
pcodell_t* trnLogicalNot(pcodell_t* operand, int32_t line, const char* file);
pcodell_t* trnUnaryPlus(pcodell_t* operand, int32_t line, const char* file);
// Constants are negated on the spot; any other operand becomes a multiplication by -1, and 2059 is
// posted first when its type is neither signed nor floating.
pcodell_t* trnUnaryMinus(pcodell_t* operand, int32_t line, const char* file);
pcodell_t* trnEqual(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnNotEqual(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnLessThan(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnLessThanEqual(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnGreaterThan(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnGreaterThanEqual(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trn_logical_or(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnLogicalAnd(pcodell_t* left, pcodell_t* right, int32_t line, const char* file);
pcodell_t* trnConditional(pcodell_t* condition, pcodell_t* first, pcodell_t* second, int32_t line,
                          const char* file);
pcodell_t* trnCommaExpression(pcodell_t* first, pcodell_t* second, int32_t line, const char* file);

// Assignments, increments and decrements.
pcodell_t* trnAssign(pcodell_t* target, pcodell_t* value, int check_const, int32_t line,
                     const char* file);
pcodell_t* trnAddAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnSubAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnMulAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnDivAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnModAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnShiftLeft_assign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnShiftRight_assign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnAndAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnOrAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnXorAssign(pcodell_t* target, pcodell_t* value, int32_t line, const char* file);
pcodell_t* trnPreIncrement(pcodell_t* lvalue, int32_t line, const char* file);
pcodell_t* trnPostIncrement(pcodell_t* lvalue, int32_t line, const char* file);
pcodell_t* trnPreDecrement(pcodell_t* lvalue, int32_t line, const char* file);
pcodell_t* trnPostDecrement(pcodell_t* lvalue, int32_t line, const char* file);

// Pointers, members and calls.
pcodell_t* trnIndir(pcodell_t* pointer, int32_t line, const char* file);
pcodell_t* trnReference(pcodell_t* lvalue, int32_t line, const char* file);
pcodell_t* trnIndex(pcodell_t* array, pcodell_t* index, int32_t line, const char* file);
pcodell_t* trnMemberAccess(pcodell_t* object, const char* member, int direct, int32_t line,
                           const char* file);
// The member of a structure or union object (an indirection, checked by the
// caller) given by its record, which may have no name.
pcodell_t* trnMemberOf(pcodell_t* object, const su_member_t* member, int32_t line, const char* file);
pcodell_t* trn_call(pcodell_t* function, pcodell_t* first_argument, int32_t line, const char* file);
pcodell_t* trnArg(pcodell_t* value, param_t* parameter, pcodell_t* called, int32_t number,
                  int extra_arguments, int32_t line, const char* file);

// Statements.
stmt_t* trnAssembly(hinst_t* block);
// The statements come as the first argument and the declarations as the second.
stmt_t* trnCompoundStatement(stmt_t* statements, stmt_t* declarations);
stmt_t* trnIfStatement(pcodell_t* condition, stmt_t* body, int32_t line, const char* file);
// Takes the position of the else part as well as that of the if.
stmt_t* trnIfElseStatement(pcodell_t* condition, stmt_t* then_part, stmt_t* else_part, int32_t line,
                           const char* file, int32_t else_line, const char* else_file);
stmt_t* trnJumpStatement(const char* label, int32_t line, const char* file);
pcodell_t* trnSwitchStatementBegin(pcodell_t* value, int32_t line, const char* file);
stmt_t* trnSwitchStatementEnd(pcodell_t* value, stmt_t* body, int32_t line, const char* file);
stmt_t* trnCaseStatement(pcodell_t* value, stmt_t* statements, int32_t line, const char* file);
stmt_t* trnDefaultStatement(stmt_t* statements, int32_t line, const char* file);
void trnEnterLoopStatement(const char* kind, sym_t** continue_label, sym_t** break_label);
stmt_t* trnWhileStatement(pcodell_t* condition, stmt_t* body, sym_t* continue_label,
                          sym_t* break_label, int32_t line, const char* file);
stmt_t* trnDoWhileStatement(pcodell_t* condition, stmt_t* body, sym_t* continue_label,
                            sym_t* break_label, int32_t line, const char* file);
stmt_t* trnForStatement(pcodell_t* initial, pcodell_t* condition, pcodell_t* step, stmt_t* body,
                        sym_t* continue_label, sym_t* break_label, int32_t line, const char* file);
stmt_t* trnReturnStatement(pcodell_t* value, int32_t line, const char* file);
stmt_t* trnBreakStatement(int32_t line, const char* file);
stmt_t* trnContinueStatement(int32_t line, const char* file);
stmt_t* trnLabel(const char* name, stmt_t* statements, int32_t line, const char* file);
