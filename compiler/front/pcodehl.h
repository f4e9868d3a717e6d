#pragma once
// The syntax tree: nodes, the declaration type chains hung on them, the
// builders that the grammar's actions call, the typedef scopes, and the
// printers and release functions.
#include <cstdint>

#include "compiler/front/asm.h"
#include "compiler/front/hopcodes.h"
#include "compiler/front/pragma.h"

struct pcodehl_t;
struct typehl_t;
struct paramhl_t;
struct enumhl_t;

// A source position passed by value; the file name is shared (hl_intern_file).
struct lineno_t {
  int32_t line;
  const char* file;
};

lineno_t getLineno(int32_t line, const char* file);
lineno_t current_position();  // the scanner's line and file

union hl_payload_t {
  struct {
    char* name;
    int32_t flag;  // H_IDENT: 1 when called; H_MEMBER: 1 for '.', 0 for '->'
  } ident;  // H_IDENT, H_MEMBER, H_LABEL, H_FUNCT
  struct {
    int32_t type;  // constant type 0..8
    uint32_t value;  // a float as its IEEE single-precision bits
  } cnst;
  struct {
    char* text;
    uint32_t length;  // without the terminating zero byte
  } string;
  hinst_t* asm_block;  // H_ASM
  typehl_t* type;  // H_SIZEOFTYPE, H_CAST
  struct {
    typehl_t* type;  // owned
    pcodehl_t* subtree;  // released with the node when present
  } decl;
  struct {
    int32_t line;
    const char* file;
  } close;  // H_CSTMT: the closing brace
  uint32_t braced;  // H_ILIST: bit 0 on the outermost node of a braced list
  pragma_t pragma;
};

struct pcodehl_t {
  int32_t opcode;
  pcodehl_t* left;
  pcodehl_t* right;
  int32_t line;
  const char* file;
  hl_payload_t payload;
  int32_t depth;  // expression nodes on the longest path down from here; 0 off expressions
};

// The deepest expression the compiler takes: every later pass walks
// expression trees recursively, so deeper ones are refused when they are
// built (the bound the parser's stack puts on right-nested expressions).
const int32_t HL_MAX_EXPRESSION_DEPTH = 4096;
// Raises the node's depth to reach a node that lies that many links below
// it (new_pcodehl does so for the kids). The node that first goes past the
// bound is reported, once for the whole expression.
void hl_deepen(pcodehl_t* node, const pcodehl_t* below, int32_t links);

// The info words of a chain node; which view holds depends on the kind.
union hl_info_t {
  intptr_t word;
  char* name;  // struct, union and enum tags; member names
  pcodehl_t* node;  // array size, bit-field width
  paramhl_t* params;  // function parameters
  typehl_t* chain;  // structure base and members, a member's type
  enumhl_t* enums;
};

enum hl_kind_t {
  HL_CHAR = 0, HL_INT, HL_FLOAT, HL_DOUBLE, HL_VOID, HL_UNSIGNED, HL_SIGNED, HL_SHORT, HL_LONG,
  HL_CONST, HL_VOLATILE, HL_ROM, HL_RAM, HL_NEAR, HL_FAR,
  HL_EXTERN, HL_STATIC, HL_REGISTER, HL_TYPEDEF, HL_AUTO, HL_OVERLAY,
  HL_POINTER, HL_ARRAY, HL_FUNCTION, HL_STRUCT, HL_UNION, HL_ENUM, HL_MEMBER,
};

struct typenodehl_t {
  int32_t kind;
  hl_info_t info1;
  hl_info_t info2;
  hl_info_t info3;
  typenodehl_t* next;
  typenodehl_t* prev;
};

struct typehl_t {
  typenodehl_t* head;
  typenodehl_t* tail;
};

struct paramhl_t {
  pcodehl_t* name;  // H_IDENT or null
  typehl_t* type;
  int32_t ellipsis;
  paramhl_t* next;
};

struct enumhl_t {
  char* name;
  pcodehl_t* value;  // null when none was written
  enumhl_t* next;
};

struct typedef_entry_t {
  char* name;  // the key: entries are found by name
  int32_t hidden;
  typehl_t* type;  // null when hidden
};

pcodehl_t* new_pcodehl(int32_t opcode, pcodehl_t* left, pcodehl_t* right, int32_t line,
                       const char* file);
pcodehl_t* hl_nop(lineno_t pos);

// Chains.
typehl_t* new_typehl();
typenodehl_t* new_typenodehl(int32_t kind);
typenodehl_t* typehl_append(typehl_t* chain, typenodehl_t* node);
typenodehl_t* typehl_insert(typehl_t* chain, typenodehl_t* node);
typehl_t* typehl_copy(const typehl_t* chain);
void typenodehl_free(typenodehl_t* node);
void typehl_free(typehl_t* chain);
void hl_type_free(typehl_t* chain);
typehl_t* hl_chain_of(typenodehl_t* node);  // a new chain holding the node

// Expression builders.
pcodehl_t* identifier(char* name, lineno_t pos);
pcodehl_t* constant_primary_expression(int32_t type, uint32_t value, lineno_t pos);
pcodehl_t* string_literal_expression(char* text, uint32_t length, lineno_t pos);
pcodehl_t* index_expression(pcodehl_t* array, pcodehl_t* index, lineno_t pos);
pcodehl_t* call_expression(pcodehl_t* callee, pcodehl_t* arguments, lineno_t pos);
pcodehl_t* pre_increment_expression(pcodehl_t* operand, lineno_t pos);
pcodehl_t* post_increment_expression(pcodehl_t* operand, lineno_t pos);
pcodehl_t* pre_decrement_expression(pcodehl_t* operand, lineno_t pos);
pcodehl_t* post_decrement_expression(pcodehl_t* operand, lineno_t pos);
pcodehl_t* member_access_expression(pcodehl_t* object, char* member, int32_t direct, lineno_t pos);
// A call's arguments as they are read: the chain's head, its last link and
// the number of links, so that each argument joins at the end directly.
struct argument_chain_t {
  pcodehl_t* head;
  pcodehl_t* last;
  int32_t links;
};
// Starts the chain when it has no head yet.
argument_chain_t argument_expression(argument_chain_t chain, pcodehl_t* expression, lineno_t pos);
pcodehl_t* unary_expression(pcodehl_t* operand, int op, lineno_t pos);
pcodehl_t* sizeof_expression_expression(pcodehl_t* expression, lineno_t pos);
pcodehl_t* sizeof_type_expression(typehl_t* chain, lineno_t pos);
pcodehl_t* explicit_cast_expression(pcodehl_t* operand, typehl_t* chain, lineno_t pos);
pcodehl_t* multiplicative_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos);
pcodehl_t* additive_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos);
pcodehl_t* shift_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos);
pcodehl_t* comparison_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos);
pcodehl_t* binary_bitwise_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos);
pcodehl_t* logical_expression(pcodehl_t* left, pcodehl_t* right, int op, lineno_t pos);
pcodehl_t* conditional_expression(pcodehl_t* condition, pcodehl_t* when_true,
                                  pcodehl_t* when_false, lineno_t pos);
pcodehl_t* assignment_expression(pcodehl_t* target, pcodehl_t* value, int op, lineno_t pos);
pcodehl_t* comma_expression(pcodehl_t* first, pcodehl_t* second, lineno_t pos);
pcodehl_t* constant_expression(pcodehl_t* expression, lineno_t pos);

// Statement builders.
pcodehl_t* label_statement(pcodehl_t* statement, char* name, lineno_t pos);
pcodehl_t* case_label_statement(pcodehl_t* statement, pcodehl_t* value, lineno_t pos);
pcodehl_t* default_label_statement(pcodehl_t* statement, lineno_t pos);
pcodehl_t* if_statement(pcodehl_t* condition, pcodehl_t* statement, lineno_t pos);
pcodehl_t* if_else_statement(pcodehl_t* condition, pcodehl_t* then_part, pcodehl_t* else_part,
                             lineno_t pos, lineno_t else_pos);
pcodehl_t* switch_statement(pcodehl_t* value, pcodehl_t* statement, lineno_t pos);
pcodehl_t* while_statement(pcodehl_t* condition, pcodehl_t* statement, lineno_t pos);
pcodehl_t* do_statement(pcodehl_t* condition, pcodehl_t* statement, lineno_t pos);
pcodehl_t* for_statement(pcodehl_t* initial, pcodehl_t* condition, pcodehl_t* step,
                         pcodehl_t* body, lineno_t pos);
pcodehl_t* goto_statement(char* label, lineno_t pos);
pcodehl_t* continue_statement(lineno_t pos);
pcodehl_t* break_statement(lineno_t pos);
pcodehl_t* return_statement(pcodehl_t* value, lineno_t pos);
pcodehl_t* compound_statement(pcodehl_t* declarations, pcodehl_t* statements, lineno_t open_pos,
                              lineno_t close_pos);
pcodehl_t* pcodehl_head_list(int32_t opcode, pcodehl_t* item, pcodehl_t* list, lineno_t pos);
pcodehl_t* initializer_list(pcodehl_t* earlier, pcodehl_t* next, lineno_t pos);
pcodehl_t* pragma_statement(const pragma_t& record, lineno_t pos);

// Declaration builders.
pcodehl_t* new_declaring_list(typehl_t* specifiers, pcodehl_t* name, typehl_t* chain,
                              pcodehl_t* initializer);
pcodehl_t* declaring_list(pcodehl_t* list, typehl_t* specifiers, pcodehl_t* name,
                          typehl_t* chain, pcodehl_t* initializer);
pcodehl_t* declaration_list(pcodehl_t* list, pcodehl_t* declaration);
typenodehl_t* member_declaring_list(typehl_t* specifiers, pcodehl_t* name, pcodehl_t* width,
                                    typehl_t* chain);
typehl_t* aggregate_name(int is_union, char* tag, typehl_t* members, typehl_t* base);
pcodehl_t* sue_specifier(typehl_t* chain, lineno_t pos);
pcodehl_t* function_definition(typehl_t* specifiers, typehl_t* chain, const char* name,
                               pcodehl_t* body, lineno_t pos);
bool s_is_decl_typedef(const typehl_t* chain);
char* hl_generated_tag();  // a fresh name for an anonymous tag

// Typedef scopes.
void enter_typedef_scope();
void exit_typedef_scope();
void exit_all_typedef_scopes();  // at shutdown, also after an abandoned parse
void s_declare_typedef(const char* name, typehl_t* chain);
void override_typedef(const char* name);
typedef_entry_t* lookup_typedef(const char* name);

// Inline-assembly operands.
void resolve_asm_constant_expression(asm_operand_t* operand, pcodehl_t* expression);
int32_t s_compute_asm_constant(const pcodehl_t* node);

// Printing and release.
void hl_print_ast(const pcodehl_t* node);
void hl_print_type(const typehl_t* chain);
const char* s_get_opcode_name(int32_t opcode);
void hl_free_ast(pcodehl_t* node);
