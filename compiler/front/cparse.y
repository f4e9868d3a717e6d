%{
// The C grammar of tolvec: builds the syntax tree and keeps the typedef
// scopes current for the scanner.
#include <cstring>

#include "compiler/front/cerror.h"
#include "compiler/front/hlmem.h"
#include "compiler/front/parse.h"
#include "compiler/front/position.h"

// The parser's own reports keep the texts users of this compiler know.
#define YY_(Msgid) s_parser_message(Msgid)
static const char* s_parser_message(const char* text) {
  return std::strcmp(text, "memory exhausted") == 0 ? "yacc stack overflow" : text;
}
#define YYINITDEPTH 200
#define YYMAXDEPTH 4096

#define POS current_position()

%}

%code requires {
#include "compiler/front/pcodehl.h"
#include "compiler/front/scan.h"

// A declarator: the declared name, its own type constructors and a bit-field width.
struct declarator_t {
  pcodehl_t* name;
  typehl_t* chain;
  pcodehl_t* width;
};
// A declaring list so far and the specifiers each further declarator copies.
struct decl_list_t {
  pcodehl_t* node;
  typehl_t* specifiers;
};
struct member_list_t {
  typehl_t* members;
  typehl_t* specifiers;
};
// Parameters and enumerators as they are read, with the last at hand so
// that each joins at the end directly.
struct param_seq_t {
  paramhl_t* head;
  paramhl_t* last;
};
struct enum_seq_t {
  enumhl_t* head;
  enumhl_t* last;
};
struct string_value_t {
  char* text;
  uint32_t length;
};
struct mnemonic_value_t {
  char* text;
  int32_t line;
  const char* file;
};
struct type_name_value_t {
  char* name;
  typehl_t* type;
};
}

%code {
static pcodehl_t* ast = nullptr;

static lineno_t s_at(const pcodehl_t* node) { return {node->line, node->file}; }
static lineno_t s_line(int line) { return getLineno(line, yyfilename.c_str()); }
static typenodehl_t* s_kind(int kind) { return new_typenodehl(kind); }
static pcodehl_t* s_function(typehl_t* specifiers, declarator_t declarator, pcodehl_t* body);
static declarator_t s_named(char* name, typehl_t* chain);
static declarator_t s_typedef_name(type_name_value_t name, typehl_t* chain);
static declarator_t s_pointer(declarator_t declarator, typehl_t* qualifiers);
static declarator_t s_suffixed(declarator_t declarator, typehl_t* suffix);
static typehl_t* s_append(typehl_t* chain, typehl_t* more);
static typehl_t* s_append_node(typehl_t* chain, typenodehl_t* node);
static typehl_t* s_pointer_chain(typehl_t* chain, typehl_t* qualifiers);
static paramhl_t* s_param(pcodehl_t* name, typehl_t* type);
static typehl_t* s_function_suffix(paramhl_t* params, int written);
static typehl_t* s_array_suffix(typehl_t* chain, pcodehl_t* size);
static typenodehl_t* s_enum(char* tag, enumhl_t* enumerators);
static enum_seq_t s_enumerator(enum_seq_t seq, char* name, pcodehl_t* value);
static param_seq_t s_param_append(param_seq_t seq, paramhl_t* param);
static pcodehl_t* s_refuse_old_style();
}

%union {
  int ival;
  char* name;
  constant_token_t constant;
  string_value_t string;
  type_name_value_t type_name;
  mnemonic_value_t mnemonic;
  pragma_t pragma;
  lineno_t pos;
  pcodehl_t* node;
  argument_chain_t args;
  typehl_t* chain;
  typenodehl_t* tnode;
  declarator_t decl;
  decl_list_t dlist;
  member_list_t mlist;
  paramhl_t* params;
  param_seq_t param_seq;
  enumhl_t* enums;
  enum_seq_t enum_seq;
  hinst_t* hinst;
  asm_operand_t* operand;
}

%token <constant> CONSTANT 257 FCONSTANT 258
%token <name> IDENTIFIER 259
%token <string> STRING_LITERAL 260
%token SIZEOF 261 PTR_OP 262 INC_OP 263 DEC_OP 264 LEFT_OP 265 RIGHT_OP 266
%token LE_OP 267 GE_OP 268 EQ_OP 269 NE_OP 270 AND_OP 271 OR_OP 272
%token MUL_ASSIGN 273 DIV_ASSIGN 274 MOD_ASSIGN 275 ADD_ASSIGN 276 SUB_ASSIGN 277
%token LEFT_ASSIGN 278 RIGHT_ASSIGN 279 AND_ASSIGN 280 XOR_ASSIGN 281 OR_ASSIGN 282
%token TYPEDEF 284 EXTERN 285 STATIC 286 AUTO 287 REGISTER 288
%token CHAR 289 SHORT 290 INT 291 LONG 292 SIGNED 293 UNSIGNED 294 FLOAT 295 DOUBLE 296
%token CONST 297 VOLATILE 298 VOID 299 STRUCT 300 UNION 301 ENUM 302 ELLIPSIS 303
%token CASE 304 DEFAULT 305 IF 306 SWITCH 307 WHILE 308 DO 309 FOR 310 GOTO 311
%token CONTINUE 312 BREAK 313 RETURN 314 ELSE 315 OVERLAY 316
%token <type_name> TYPE_NAME 700
%token DCOLON_OP 701
%token NEAR 806 FAR 807 RAM 808 ROM 809
%token ASM_BEGIN 900 ASM_END 901
%token <mnemonic> MNEMONIC 902
%token <name> ASM_LABEL 903
%token <pragma> PRAGMA 1000

%type <constant> constant
%type <string> string_seq
%type <name> member_name name_or_typedef_name
%type <ival> unary_operator assignment_operator
%type <ival> label_mark case_mark default_mark else_mark switch_mark while_mark do_mark for_mark
%type <pos> block_open
%type <args> argument_list
%type <node> primary_expr postfix_expr unary_expr cast_expr multiplicative_expr
%type <node> additive_expr shift_expr relational_expr equality_expr and_expr exclusive_or_expr
%type <node> inclusive_or_expr logical_and_expr logical_or_expr conditional_expr
%type <node> assignment_expr comma_expr constant_expr comma_expr_opt
%type <node> statement pragma_item labeled_stmt compound_stmt declaration_seq statement_seq
%type <node> expression_stmt selection_stmt iteration_stmt jump_stmt asm_stmt
%type <node> external_def function_def declaration
%type <node> initializer_opt initializer initializer_seq enum_value_opt bit_width
%type <hinst> asm_line_seq_opt asm_line_seq asm_line
%type <operand> asm_operand_seq_opt asm_operand_seq asm_operand
%type <dlist> typed_decl_list untyped_decl_list
%type <chain> declaration_spec type_spec storage_prefix qualifier_list
%type <chain> basic_declaration_spec basic_type_spec tagged_declaration_spec tagged_type_spec
%type <chain> typedef_declaration_spec typedef_type_spec tagged_type_core struct_or_union_spec
%type <chain> type_name abstract_declarator pointer_abstract paren_abstract declarator_suffix
%type <chain> array_suffix base_clause_opt member_seq member_decl
%type <tnode> storage_class type_qualifier basic_type_word declaration_qualifier enum_spec
%type <ival> struct_or_union
%type <mlist> typed_member_list untyped_member_list
%type <decl> declarator tdname_declarator param_tdname_declarator param_tdname_pointer
%type <decl> param_tdname_paren tdname_pointer tdname_paren tdname_core name_declarator
%type <decl> name_pointer name_suffixed name_core member_declarator member_name_declarator
%type <params> parameter_type_list parameter_decl
%type <param_seq> parameter_seq
%type <enum_seq> enumerator_seq

%expect 2
%start program

%%

/* Expressions */

constant
    : CONSTANT                      { $$ = $1; }
    | FCONSTANT                     { $$ = $1; }
    ;

string_seq
    : STRING_LITERAL                { $$ = $1; }
    | string_seq STRING_LITERAL     {
          $$.text = hl_resize($1.text, $1.length + $2.length + 1);
          std::memcpy($$.text + $1.length, $2.text, $2.length + 1);
          $$.length = $1.length + $2.length;
          hl_release($2.text);
      }
    ;

primary_expr
    : IDENTIFIER                    { $$ = identifier($1, POS); }
    | constant                      { $$ = constant_primary_expression($1.type, $1.value, POS); }
    | string_seq                    { $$ = string_literal_expression($1.text, $1.length, POS); }
    | '(' comma_expr ')'            { $$ = $2; }
    ;

postfix_expr
    : primary_expr                              { $$ = $1; }
    | postfix_expr '[' comma_expr ']'           { $$ = index_expression($1, $3, POS); }
    | postfix_expr '(' ')'                      { $$ = call_expression($1, hl_nop(POS), POS); }
    | postfix_expr '(' argument_list ')'        { $$ = call_expression($1, $3.head, POS); }
    | postfix_expr '.' member_name              { $$ = member_access_expression($1, $3, 1, POS); }
    | postfix_expr PTR_OP member_name           { $$ = member_access_expression($1, $3, 0, POS); }
    | postfix_expr INC_OP                       { $$ = post_increment_expression($1, POS); }
    | postfix_expr DEC_OP                       { $$ = post_decrement_expression($1, POS); }
    ;

member_name
    : IDENTIFIER                    { $$ = $1; }
    | TYPE_NAME                     { $$ = $1.name; }
    ;

argument_list
    : assignment_expr                       { $$ = argument_expression(argument_chain_t{}, $1, POS); }
    | argument_list ',' assignment_expr     { $$ = argument_expression($1, $3, POS); }
    ;

unary_expr
    : postfix_expr                          { $$ = $1; }
    | INC_OP unary_expr                     { $$ = pre_increment_expression($2, POS); }
    | DEC_OP unary_expr                     { $$ = pre_decrement_expression($2, POS); }
    | unary_operator cast_expr              { $$ = unary_expression($2, $1, POS); }
    | SIZEOF unary_expr                     { $$ = sizeof_expression_expression($2, POS); }
    | SIZEOF '(' type_name ')'              { $$ = sizeof_type_expression($3, POS); }
    ;

unary_operator
    : '&'   { $$ = '&'; }
    | '*'   { $$ = '*'; }
    | '+'   { $$ = '+'; }
    | '-'   { $$ = '-'; }
    | '~'   { $$ = '~'; }
    | '!'   { $$ = '!'; }
    ;

cast_expr
    : unary_expr                            { $$ = $1; }
    | '(' type_name ')' cast_expr           { $$ = explicit_cast_expression($4, $2, POS); }
    ;

multiplicative_expr
    : cast_expr                                 { $$ = $1; }
    | multiplicative_expr '*' cast_expr         { $$ = multiplicative_expression($1, $3, '*', POS); }
    | multiplicative_expr '/' cast_expr         { $$ = multiplicative_expression($1, $3, '/', POS); }
    | multiplicative_expr '%' cast_expr         { $$ = multiplicative_expression($1, $3, '%', POS); }
    ;

additive_expr
    : multiplicative_expr                       { $$ = $1; }
    | additive_expr '+' multiplicative_expr     { $$ = additive_expression($1, $3, '+', POS); }
    | additive_expr '-' multiplicative_expr     { $$ = additive_expression($1, $3, '-', POS); }
    ;

shift_expr
    : additive_expr                             { $$ = $1; }
    | shift_expr LEFT_OP additive_expr          { $$ = shift_expression($1, $3, LEFT_OP, POS); }
    | shift_expr RIGHT_OP additive_expr         { $$ = shift_expression($1, $3, RIGHT_OP, POS); }
    ;

relational_expr
    : shift_expr                                { $$ = $1; }
    | relational_expr '<' shift_expr            { $$ = comparison_expression($1, $3, '<', POS); }
    | relational_expr '>' shift_expr            { $$ = comparison_expression($1, $3, '>', POS); }
    | relational_expr LE_OP shift_expr          { $$ = comparison_expression($1, $3, LE_OP, POS); }
    | relational_expr GE_OP shift_expr          { $$ = comparison_expression($1, $3, GE_OP, POS); }
    ;

equality_expr
    : relational_expr                           { $$ = $1; }
    | equality_expr EQ_OP relational_expr       { $$ = comparison_expression($1, $3, EQ_OP, POS); }
    | equality_expr NE_OP relational_expr       { $$ = comparison_expression($1, $3, NE_OP, POS); }
    ;

and_expr
    : equality_expr                             { $$ = $1; }
    | and_expr '&' equality_expr                { $$ = binary_bitwise_expression($1, $3, '&', POS); }
    ;

exclusive_or_expr
    : and_expr                                  { $$ = $1; }
    | exclusive_or_expr '^' and_expr            { $$ = binary_bitwise_expression($1, $3, '^', POS); }
    ;

inclusive_or_expr
    : exclusive_or_expr                         { $$ = $1; }
    | inclusive_or_expr '|' exclusive_or_expr   { $$ = binary_bitwise_expression($1, $3, '|', POS); }
    ;

logical_and_expr
    : inclusive_or_expr                         { $$ = $1; }
    | logical_and_expr AND_OP inclusive_or_expr { $$ = logical_expression($1, $3, AND_OP, POS); }
    ;

logical_or_expr
    : logical_and_expr                          { $$ = $1; }
    | logical_or_expr OR_OP logical_and_expr    { $$ = logical_expression($1, $3, OR_OP, POS); }
    ;

conditional_expr
    : logical_or_expr                                   { $$ = $1; }
    | logical_or_expr '?' comma_expr ':' conditional_expr { $$ = conditional_expression($1, $3, $5, POS); }
    ;

assignment_expr
    : conditional_expr                                  { $$ = $1; }
    | unary_expr assignment_operator assignment_expr    { $$ = assignment_expression($1, $3, $2, POS); }
    ;

assignment_operator
    : '='           { $$ = '='; }
    | MUL_ASSIGN    { $$ = MUL_ASSIGN; }
    | DIV_ASSIGN    { $$ = DIV_ASSIGN; }
    | MOD_ASSIGN    { $$ = MOD_ASSIGN; }
    | ADD_ASSIGN    { $$ = ADD_ASSIGN; }
    | SUB_ASSIGN    { $$ = SUB_ASSIGN; }
    | LEFT_ASSIGN   { $$ = LEFT_ASSIGN; }
    | RIGHT_ASSIGN  { $$ = RIGHT_ASSIGN; }
    | AND_ASSIGN    { $$ = AND_ASSIGN; }
    | XOR_ASSIGN    { $$ = XOR_ASSIGN; }
    | OR_ASSIGN     { $$ = OR_ASSIGN; }
    ;

comma_expr
    : assignment_expr                   { $$ = $1; }
    | comma_expr ',' assignment_expr    { $$ = comma_expression($1, $3, POS); }
    ;

constant_expr
    : conditional_expr                  { $$ = constant_expression($1, POS); }
    ;

/* Statements */

comma_expr_opt
    : %empty                            { $$ = hl_nop(POS); }
    | comma_expr                        { $$ = $1; }
    ;

statement
    : labeled_stmt      { $$ = $1; }
    | compound_stmt     { $$ = $1; }
    | expression_stmt   { $$ = $1; }
    | selection_stmt    { $$ = $1; }
    | iteration_stmt    { $$ = $1; }
    | jump_stmt         { $$ = $1; }
    | asm_stmt          { $$ = $1; }
    | pragma_item       { $$ = $1; }
    ;

pragma_item
    : PRAGMA                            { $$ = pragma_statement($1, POS); }
    ;

label_mark      : %empty    { $$ = yylineno; } ;
case_mark       : %empty    { $$ = yylineno; } ;
default_mark    : %empty    { $$ = yylineno; } ;
else_mark       : %empty    { $$ = yylineno; } ;
switch_mark     : %empty    { $$ = yylineno; } ;
while_mark      : %empty    { $$ = yylineno; } ;
do_mark         : %empty    { $$ = yylineno; } ;
for_mark        : %empty    { $$ = yylineno; } ;

labeled_stmt
    : name_or_typedef_name label_mark ':' statement     { $$ = label_statement($4, $1, s_line($2)); }
    | CASE case_mark constant_expr ':' statement        { $$ = case_label_statement($5, $3, s_line($2)); }
    | DEFAULT default_mark ':' statement                { $$ = default_label_statement($4, s_line($2)); }
    ;

compound_stmt
    : block_open '}'                                    {
          $$ = compound_statement(nullptr, nullptr, $1, POS);
          exit_typedef_scope();
      }
    | block_open declaration_seq '}'                    {
          $$ = compound_statement($2, nullptr, $1, POS);
          exit_typedef_scope();
      }
    | block_open statement_seq '}'                      {
          $$ = compound_statement(nullptr, $2, $1, POS);
          exit_typedef_scope();
      }
    | block_open declaration_seq statement_seq '}'      {
          $$ = compound_statement($2, $3, $1, POS);
          exit_typedef_scope();
      }
    ;

block_open
    : '{'                               { $$ = POS; enter_typedef_scope(); }
    ;

declaration_seq
    : declaration                       { $$ = $1; }
    | declaration_seq declaration       { $$ = declaration_list($1, $2); }
    ;

statement_seq
    : statement                         { $$ = $1; }
    | statement_seq statement           { $$ = pcodehl_head_list(H_STMTLST, $2, $1, POS); }
    ;

expression_stmt
    : comma_expr_opt ';'                { $$ = $1; }
    ;

selection_stmt
    : IF '(' comma_expr ')' statement   { $$ = if_statement($3, $5, s_at($3)); }
    | IF '(' comma_expr ')' statement ELSE else_mark statement {
          $$ = if_else_statement($3, $5, $8, s_at($3), s_line($7));
      }
    | SWITCH switch_mark '(' comma_expr ')' statement   { $$ = switch_statement($4, $6, s_line($2)); }
    ;

iteration_stmt
    : WHILE while_mark '(' comma_expr ')' statement     { $$ = while_statement($4, $6, s_line($2)); }
    | DO do_mark statement WHILE '(' comma_expr ')' ';' { $$ = do_statement($6, $3, s_line($2)); }
    | FOR for_mark '(' comma_expr_opt ';' comma_expr_opt ';' comma_expr_opt ')' statement {
          $$ = for_statement($4, $6, $8, $10, s_line($2));
      }
    ;

jump_stmt
    : GOTO name_or_typedef_name ';'     { $$ = goto_statement($2, POS); }
    | CONTINUE ';'                      { $$ = continue_statement(POS); }
    | BREAK ';'                         { $$ = break_statement(POS); }
    | RETURN comma_expr_opt ';'         { $$ = return_statement($2, POS); }
    ;

/* Inline assembly */

asm_stmt
    : ASM_BEGIN asm_line_seq_opt ASM_END {
          if ($2) {
            $$ = new_pcodehl(H_ASM, nullptr, nullptr, POS.line, POS.file);
            $$->payload.asm_block = $2;
          } else {
            $$ = hl_nop(POS);
          }
      }
    ;

asm_line_seq_opt
    : asm_line_seq                      { $$ = $1; }
    | %empty                            { $$ = nullptr; }
    ;

asm_line_seq
    : asm_line_seq asm_line             {
          hinst_t* last = $1;
          while (last->next) last = last->next;
          last->next = $2;
          $$ = $1;
      }
    | asm_line                          { $$ = $1; }
    ;

asm_line
    : MNEMONIC asm_operand_seq_opt      { $$ = asmInstruction($1.text, $2, $1.line, $1.file); }
    | ASM_LABEL                         { $$ = asmLabel($1); }
    ;

asm_operand_seq_opt
    : asm_operand_seq                   { $$ = $1; }
    | %empty                            { $$ = nullptr; }
    ;

asm_operand_seq
    : asm_operand_seq ',' asm_operand   {
          asm_operand_t* last = $1;
          while (last->next) last = last->next;
          last->next = $3;
          $$ = $1;
      }
    | asm_operand                       { $$ = $1; }
    ;

asm_operand
    : constant_expr                     {
          $$ = hl_new<asm_operand_t>();
          resolve_asm_constant_expression($$, $1);
      }
    ;

name_or_typedef_name
    : IDENTIFIER                        { $$ = $1; }
    | TYPE_NAME                         { $$ = $1.name; }
    ;

/* External definitions */

program
    : translation_unit
    ;

translation_unit
    : external_def                      { ast = $1; }
    | translation_unit external_def     {
          ast = new_pcodehl(H_DEFLST, ast, $2, ast->line, ast->file);
      }
    ;

external_def
    : function_def                      { $$ = $1; }
    | declaration                       { $$ = $1; }
    | pragma_item                       { $$ = $1; }
    ;

function_def
    : name_declarator compound_stmt                                     { $$ = s_function(nullptr, $1, $2); }
    | declaration_spec name_declarator compound_stmt                    { $$ = s_function($1, $2, $3); }
    | type_spec name_declarator compound_stmt                           { $$ = s_function($1, $2, $3); }
    | storage_prefix name_declarator compound_stmt                      { $$ = s_function($1, $2, $3); }
    | qualifier_list name_declarator compound_stmt                      { $$ = s_function($1, $2, $3); }
    | old_function_declarator compound_stmt                             { $$ = s_refuse_old_style(); YYABORT; }
    | declaration_spec old_function_declarator compound_stmt            { $$ = s_refuse_old_style(); YYABORT; }
    | type_spec old_function_declarator compound_stmt                   { $$ = s_refuse_old_style(); YYABORT; }
    | storage_prefix old_function_declarator compound_stmt              { $$ = s_refuse_old_style(); YYABORT; }
    | qualifier_list old_function_declarator compound_stmt              { $$ = s_refuse_old_style(); YYABORT; }
    | old_function_declarator declaration_seq compound_stmt             { $$ = s_refuse_old_style(); YYABORT; }
    | declaration_spec old_function_declarator declaration_seq compound_stmt { $$ = s_refuse_old_style(); YYABORT; }
    | type_spec old_function_declarator declaration_seq compound_stmt   { $$ = s_refuse_old_style(); YYABORT; }
    | storage_prefix old_function_declarator declaration_seq compound_stmt { $$ = s_refuse_old_style(); YYABORT; }
    | qualifier_list old_function_declarator declaration_seq compound_stmt { $$ = s_refuse_old_style(); YYABORT; }
    ;

/* Declarations */

declaration
    : tagged_declaration_spec ';'       { $$ = sue_specifier($1, POS); }
    | tagged_type_spec ';'              { $$ = sue_specifier($1, POS); }
    | typed_decl_list ';'               { $$ = $1.node; }
    | untyped_decl_list ';'             { $$ = $1.node; }
    ;

untyped_decl_list
    : storage_prefix name_declarator initializer_opt {
          $$.node = new_declaring_list($1, $2.name, $2.chain, $3);
          $$.specifiers = $1;
      }
    | qualifier_list name_declarator initializer_opt {
          $$.node = new_declaring_list($1, $2.name, $2.chain, $3);
          $$.specifiers = $1;
      }
    | untyped_decl_list ',' name_declarator initializer_opt {
          $$.node = declaring_list($1.node, $1.specifiers, $3.name, $3.chain, $4);
          $$.specifiers = $1.specifiers;
      }
    ;

typed_decl_list
    : declaration_spec declarator initializer_opt {
          $$.node = new_declaring_list($1, $2.name, $2.chain, $3);
          $$.specifiers = $1;
      }
    | type_spec declarator initializer_opt {
          $$.node = new_declaring_list($1, $2.name, $2.chain, $3);
          $$.specifiers = $1;
      }
    | typed_decl_list ',' declarator initializer_opt {
          $$.node = declaring_list($1.node, $1.specifiers, $3.name, $3.chain, $4);
          $$.specifiers = $1.specifiers;
      }
    ;

declaration_spec
    : basic_declaration_spec            { $$ = $1; }
    | tagged_declaration_spec           { $$ = $1; }
    | typedef_declaration_spec          { $$ = $1; }
    ;

type_spec
    : basic_type_spec                   { $$ = $1; }
    | tagged_type_spec                  { $$ = $1; }
    | typedef_type_spec                 { $$ = $1; }
    ;

storage_prefix
    : storage_class                             { $$ = hl_chain_of($1); }
    | qualifier_list storage_class              { $$ = s_append_node($1, $2); }
    | storage_prefix declaration_qualifier      { $$ = s_append_node($1, $2); }
    ;

qualifier_list
    : type_qualifier                            { $$ = hl_chain_of($1); }
    | qualifier_list type_qualifier             { $$ = s_append_node($1, $2); }
    ;

declaration_qualifier
    : storage_class                     { $$ = $1; }
    | type_qualifier                    { $$ = $1; }
    ;

type_qualifier
    : CONST             { $$ = s_kind(HL_CONST); }
    | VOLATILE          { $$ = s_kind(HL_VOLATILE); }
    | RAM               { $$ = s_kind(HL_RAM); }
    | ROM               { $$ = s_kind(HL_ROM); }
    | NEAR              { $$ = s_kind(HL_NEAR); }
    | FAR               { $$ = s_kind(HL_FAR); }
    ;

basic_declaration_spec
    : storage_prefix basic_type_word                    { $$ = s_append_node($1, $2); }
    | basic_type_spec storage_class                     { $$ = s_append_node($1, $2); }
    | basic_declaration_spec declaration_qualifier      { $$ = s_append_node($1, $2); }
    | basic_declaration_spec basic_type_word            { $$ = s_append_node($1, $2); }
    ;

basic_type_spec
    : basic_type_word                                   { $$ = hl_chain_of($1); }
    | qualifier_list basic_type_word                    { $$ = s_append_node($1, $2); }
    | basic_type_spec type_qualifier                    { $$ = s_append_node($1, $2); }
    | basic_type_spec basic_type_word                   { $$ = s_append_node($1, $2); }
    ;

tagged_declaration_spec
    : storage_prefix tagged_type_core                   { $$ = s_append($1, $2); }
    | tagged_type_spec storage_class                    { $$ = s_append_node($1, $2); }
    | tagged_declaration_spec declaration_qualifier     { $$ = s_append_node($1, $2); }
    ;

tagged_type_spec
    : tagged_type_core                                  { $$ = $1; }
    | qualifier_list tagged_type_core                   { $$ = s_append($1, $2); }
    | tagged_type_spec type_qualifier                   { $$ = s_append_node($1, $2); }
    ;

typedef_declaration_spec
    : typedef_type_spec storage_class                   { $$ = s_append_node($1, $2); }
    | storage_prefix TYPE_NAME                          { $$ = s_append($1, typehl_copy($2.type)); }
    | typedef_declaration_spec declaration_qualifier    { $$ = s_append_node($1, $2); }
    ;

typedef_type_spec
    : TYPE_NAME                                         { $$ = typehl_copy($1.type); }
    | qualifier_list TYPE_NAME                          { $$ = s_append($1, typehl_copy($2.type)); }
    | typedef_type_spec type_qualifier                  { $$ = s_append_node($1, $2); }
    ;

storage_class
    : TYPEDEF           { $$ = s_kind(HL_TYPEDEF); }
    | EXTERN            { $$ = s_kind(HL_EXTERN); }
    | STATIC            { $$ = s_kind(HL_STATIC); }
    | OVERLAY           { $$ = s_kind(HL_OVERLAY); }
    | AUTO              { $$ = s_kind(HL_AUTO); }
    | REGISTER          { $$ = s_kind(HL_REGISTER); }
    ;

basic_type_word
    : INT               { $$ = s_kind(HL_INT); }
    | CHAR              { $$ = s_kind(HL_CHAR); }
    | SHORT             { $$ = s_kind(HL_SHORT); }
    | LONG              { $$ = s_kind(HL_LONG); }
    | FLOAT             { $$ = s_kind(HL_FLOAT); }
    | DOUBLE            { $$ = s_kind(HL_DOUBLE); }
    | SIGNED            { $$ = s_kind(HL_SIGNED); }
    | UNSIGNED          { $$ = s_kind(HL_UNSIGNED); }
    | VOID              { $$ = s_kind(HL_VOID); }
    ;

tagged_type_core
    : struct_or_union_spec              { $$ = $1; }
    | enum_spec                         { $$ = hl_chain_of($1); }
    ;

/* Structures, unions and members */

struct_or_union_spec
    : struct_or_union '{' member_seq '}' { $$ = aggregate_name($1, nullptr, $3, nullptr); }
    | struct_or_union name_or_typedef_name base_clause_opt '{' member_seq '}' {
          $$ = aggregate_name($1, $2, $5, $3);
      }
    | struct_or_union name_or_typedef_name { $$ = aggregate_name($1, $2, nullptr, nullptr); }
    ;

base_clause_opt
    : %empty                            { $$ = nullptr; }
    | ':' '(' type_name ')'             { $$ = $3; }
    | ':' TYPE_NAME                     { post_error(1100); YYABORT; }
    ;

struct_or_union
    : STRUCT                            { $$ = 0; }
    | UNION                             { $$ = 1; }
    ;

member_seq
    : member_decl                       { $$ = $1; }
    | member_seq member_decl            { $$ = s_append($1, $2); }
    ;

member_decl
    : tagged_type_spec ';'              { $$ = hl_chain_of(member_declaring_list($1, nullptr, nullptr, nullptr)); }
    | typed_member_list ';'             { $$ = $1.members; }
    | untyped_member_list ';'           { $$ = $1.members; }
    ;

untyped_member_list
    : qualifier_list member_name_declarator {
          $$.members = hl_chain_of(member_declaring_list($1, $2.name, $2.width, $2.chain));
          $$.specifiers = $1;
      }
    | untyped_member_list ',' member_name_declarator {
          s_append_node($1.members, member_declaring_list($1.specifiers, $3.name, $3.width, $3.chain));
          $$ = $1;
      }
    ;

typed_member_list
    : type_spec member_declarator {
          $$.members = hl_chain_of(member_declaring_list($1, $2.name, $2.width, $2.chain));
          $$.specifiers = $1;
      }
    | typed_member_list ',' member_declarator {
          s_append_node($1.members, member_declaring_list($1.specifiers, $3.name, $3.width, $3.chain));
          $$ = $1;
      }
    ;

member_declarator
    : declarator bit_width              { $$ = $1; $$.width = $2; }
    | declarator                        { $$ = $1; $$.width = nullptr; }
    | bit_width                         { $$ = {nullptr, nullptr, $1}; }
    ;

member_name_declarator
    : name_declarator bit_width         { $$ = $1; $$.width = $2; }
    | name_declarator                   { $$ = $1; $$.width = nullptr; }
    | bit_width                         { $$ = {nullptr, nullptr, $1}; }
    ;

bit_width
    : ':' constant_expr                 { $$ = $2; }
    ;

/* Enumerations */

enum_spec
    : ENUM '{' enumerator_seq '}'                           { $$ = s_enum(hl_generated_tag(), $3.head); }
    | ENUM name_or_typedef_name '{' enumerator_seq '}'      { $$ = s_enum($2, $4.head); }
    | ENUM name_or_typedef_name '{' enumerator_seq ',' '}'  { $$ = s_enum($2, $4.head); }
    | ENUM name_or_typedef_name                             { $$ = s_enum($2, nullptr); }
    ;

enumerator_seq
    : name_or_typedef_name enum_value_opt                       { $$ = s_enumerator(enum_seq_t{}, $1, $2); }
    | enumerator_seq ',' name_or_typedef_name enum_value_opt    { $$ = s_enumerator($1, $3, $4); }
    ;

enum_value_opt
    : %empty                            { $$ = nullptr; }
    | '=' constant_expr                 { $$ = $2; }
    ;

/* Parameters */

parameter_type_list
    : parameter_seq {
          const typehl_t* type = $1.head->type;
          bool void_alone = !$1.head->next && type && type->head && type->head == type->tail &&
                            type->head->kind == HL_VOID;
          $$ = void_alone ? nullptr : $1.head;
      }
    | parameter_seq ',' ELLIPSIS {
          paramhl_t* ellipsis = hl_new<paramhl_t>();
          ellipsis->ellipsis = 1;
          $$ = s_param_append($1, ellipsis).head;
      }
    ;

parameter_seq
    : parameter_decl                    { $$ = s_param_append(param_seq_t{}, $1); }
    | parameter_seq ',' parameter_decl  { $$ = s_param_append($1, $3); }
    ;

parameter_decl
    : declaration_spec                              { $$ = s_param(nullptr, $1); }
    | declaration_spec abstract_declarator          { $$ = s_param(nullptr, s_append($2, $1)); }
    | declaration_spec name_declarator              { $$ = s_param($2.name, s_append($2.chain, $1)); }
    | declaration_spec param_tdname_declarator      { $$ = s_param($2.name, s_append($2.chain, $1)); }
    | storage_prefix                                { $$ = s_param(nullptr, $1); }
    | storage_prefix abstract_declarator            { $$ = s_param(nullptr, s_append($2, $1)); }
    | storage_prefix name_declarator                { $$ = s_param($2.name, s_append($2.chain, $1)); }
    | type_spec                                     { $$ = s_param(nullptr, $1); }
    | type_spec abstract_declarator                 { $$ = s_param(nullptr, s_append($2, $1)); }
    | type_spec name_declarator                     { $$ = s_param($2.name, s_append($2.chain, $1)); }
    | type_spec param_tdname_declarator             { $$ = s_param($2.name, s_append($2.chain, $1)); }
    | qualifier_list                                { $$ = s_param(nullptr, $1); }
    | qualifier_list abstract_declarator            { $$ = s_param(nullptr, s_append($2, $1)); }
    | qualifier_list name_declarator                { $$ = s_param($2.name, s_append($2.chain, $1)); }
    ;

identifier_seq
    : IDENTIFIER
    | identifier_seq ',' IDENTIFIER
    ;

/* Type names */

type_name
    : type_spec                                     { $$ = $1; }
    | type_spec abstract_declarator                 { $$ = s_append($2, $1); }
    | qualifier_list                                { $$ = $1; }
    | qualifier_list abstract_declarator            { $$ = s_append($2, $1); }
    ;

/* Initializers */

initializer_opt
    : %empty                            { $$ = hl_nop(POS); }
    | '=' initializer                   { $$ = $2; }
    ;

initializer
    : '{' initializer_seq '}'           { $$ = $2; $$->payload.braced |= 1; }
    | '{' initializer_seq ',' '}'       { $$ = $2; $$->payload.braced |= 1; }
    | assignment_expr                   { $$ = $1; }
    | '{' '}'                           { post_error(1221); $$ = hl_nop(POS); }
    ;

initializer_seq
    : initializer                       { $$ = initializer_list($1, hl_nop(POS), POS); }
    | initializer_seq ',' initializer   { $$ = initializer_list($1, $3, POS); }
    ;

/* Declarators */

declarator
    : name_declarator                   { $$ = $1; }
    | tdname_declarator                 { $$ = $1; }
    ;

tdname_declarator
    : tdname_pointer                    { $$ = $1; }
    | param_tdname_declarator           { $$ = $1; }
    ;

param_tdname_declarator
    : TYPE_NAME                         { $$ = s_typedef_name($1, new_typehl()); }
    | TYPE_NAME declarator_suffix       { $$ = s_typedef_name($1, $2); }
    | param_tdname_pointer              { $$ = $1; }
    ;

param_tdname_pointer
    : param_tdname_paren                                    { $$ = $1; }
    | '*' param_tdname_declarator                           { $$ = s_pointer($2, nullptr); }
    | '*' qualifier_list param_tdname_declarator            { $$ = s_pointer($3, $2); }
    ;

param_tdname_paren
    : '(' param_tdname_pointer ')'                          { $$ = $2; }
    | '(' param_tdname_pointer ')' declarator_suffix        { $$ = $2; s_append($$.chain, $4); }
    ;

tdname_pointer
    : tdname_paren                                          { $$ = $1; }
    | '*' '(' tdname_core ')'                               { $$ = s_pointer($3, nullptr); }
    | '*' qualifier_list '(' tdname_core ')'                { $$ = s_pointer($4, $2); }
    | '*' tdname_pointer                                    { $$ = s_pointer($2, nullptr); }
    | '*' qualifier_list tdname_pointer                     { $$ = s_pointer($3, $2); }
    ;

tdname_paren
    : '(' tdname_pointer ')'                                { $$ = $2; }
    | '(' tdname_core declarator_suffix ')'                 { $$ = {$2.name, $3, nullptr}; }
    | '(' tdname_pointer ')' declarator_suffix              { $$ = $2; s_append($$.chain, $4); }
    ;

tdname_core
    : TYPE_NAME                         { $$ = s_typedef_name($1, new_typehl()); }
    | '(' tdname_core ')'               { $$ = $2; }
    ;

name_declarator
    : name_pointer                      { $$ = $1; }
    | name_core                         { $$ = $1; }
    ;

name_pointer
    : name_suffixed                                 { $$ = $1; }
    | '*' name_declarator                           { $$ = s_pointer($2, nullptr); }
    | '*' qualifier_list name_declarator            { $$ = s_pointer($3, $2); }
    ;

name_suffixed
    : name_core declarator_suffix                   { $$ = s_suffixed($1, $2); }
    | '(' name_pointer ')'                          { $$ = $2; }
    | '(' name_pointer ')' declarator_suffix        { $$ = $2; s_append($$.chain, $4); }
    ;

name_core
    : IDENTIFIER                        { $$ = s_named($1, new_typehl()); }
    | '(' name_core ')'                 { $$ = $2; }
    ;

old_function_declarator
    : old_function_core
    | '*' old_function_declarator
    | '*' qualifier_list old_function_declarator
    ;

old_function_core
    : name_core '(' identifier_seq ')'
    | '(' old_function_declarator ')'
    | '(' old_function_declarator ')' declarator_suffix
    ;

/* Abstract declarators and suffixes */

abstract_declarator
    : pointer_abstract                  { $$ = $1; }
    | paren_abstract                    { $$ = $1; }
    | declarator_suffix                 { $$ = $1; }
    ;

declarator_suffix
    : array_suffix                      { $$ = $1; }
    | '(' ')'                           { $$ = s_function_suffix(nullptr, 0); }
    | '(' parameter_type_list ')'       { $$ = s_function_suffix($2, 1); }
    ;

array_suffix
    : '[' ']'                           { $$ = s_array_suffix(new_typehl(), nullptr); }
    | '[' constant_expr ']'             { $$ = s_array_suffix(new_typehl(), $2); }
    | array_suffix '[' constant_expr ']' { $$ = s_array_suffix($1, $3); }
    ;

pointer_abstract
    : '*'                                       { $$ = s_pointer_chain(new_typehl(), nullptr); }
    | '*' qualifier_list                        { $$ = s_pointer_chain($2, nullptr); }
    | '*' abstract_declarator                   { $$ = s_pointer_chain($2, nullptr); }
    | '*' qualifier_list abstract_declarator    { $$ = s_pointer_chain($3, $2); }
    ;

paren_abstract
    : '(' pointer_abstract ')'                      { $$ = $2; }
    | '(' paren_abstract ')'                        { $$ = $2; }
    | '(' declarator_suffix ')'                     { $$ = $2; }
    | '(' pointer_abstract ')' declarator_suffix    { $$ = s_append($2, $4); }
    ;

%%

pcodehl_t* hl_get_ast() { return ast; }

int yyinitparse() {
  ast = nullptr;
  yylineno = 0;
  if (yyinitlex() != 0) return 1;
  enter_typedef_scope();
  return 0;
}

void yyuninitparse() {
  exit_all_typedef_scopes();
  yyuninitlex();
  scan_reset();
  hl_release_all();
  ast = nullptr;
}

// F = the definition, Decl = its declaration; the pair is H_DEFLST(Decl, F).
static pcodehl_t* s_function(typehl_t* specifiers, declarator_t declarator, pcodehl_t* body) {
  lineno_t at = s_at(declarator.name);
  pcodehl_t* definition = function_definition(specifiers, declarator.chain,
                                              declarator.name->payload.ident.name, body, at);
  pcodehl_t* declaration =
      new_declaring_list(specifiers, declarator.name, declarator.chain, hl_nop(POS));
  return new_pcodehl(H_DEFLST, declaration, definition, at.line, at.file);
}

static pcodehl_t* s_refuse_old_style() {
  post_error(1302);
  return nullptr;
}

static declarator_t s_named(char* name, typehl_t* chain) {
  return {identifier(name, POS), chain, nullptr};
}

// A typedef name declared anew: an ordinary identifier from the next token on.
static declarator_t s_typedef_name(type_name_value_t name, typehl_t* chain) {
  override_typedef(name.name);
  return {identifier(name.name, POS), chain, nullptr};
}

static typehl_t* s_append(typehl_t* chain, typehl_t* more) {
  if (more) typehl_append(chain, more->head);
  return chain;
}

static typehl_t* s_append_node(typehl_t* chain, typenodehl_t* node) {
  typehl_append(chain, node);
  return chain;
}

// Qualifiers written after a '*' stand just before its pointer node.
static typehl_t* s_pointer_chain(typehl_t* chain, typehl_t* qualifiers) {
  s_append(chain, qualifiers);
  typehl_append(chain, new_typenodehl(HL_POINTER));
  return chain;
}

static declarator_t s_pointer(declarator_t declarator, typehl_t* qualifiers) {
  s_pointer_chain(declarator.chain, qualifiers);
  return declarator;
}

static declarator_t s_suffixed(declarator_t declarator, typehl_t* suffix) {
  s_append(suffix, declarator.chain);
  declarator.chain = suffix;
  return declarator;
}

static paramhl_t* s_param(pcodehl_t* name, typehl_t* type) {
  auto* param = hl_new<paramhl_t>();
  param->name = name;
  param->type = type;
  return param;
}

static typehl_t* s_function_suffix(paramhl_t* params, int written) {
  typenodehl_t* node = new_typenodehl(HL_FUNCTION);
  node->info1.params = params;
  node->info2.word = written;
  return hl_chain_of(node);
}

static typehl_t* s_array_suffix(typehl_t* chain, pcodehl_t* size) {
  typenodehl_t* node = new_typenodehl(HL_ARRAY);
  node->info1.node = size;
  typehl_append(chain, node);
  return chain;
}

static typenodehl_t* s_enum(char* tag, enumhl_t* enumerators) {
  typenodehl_t* node = new_typenodehl(HL_ENUM);
  node->info1.name = tag;
  node->info2.enums = enumerators;
  return node;
}

static enum_seq_t s_enumerator(enum_seq_t seq, char* name, pcodehl_t* value) {
  auto* enumerator = hl_new<enumhl_t>();
  enumerator->name = name;
  enumerator->value = value;
  if (seq.last)
    seq.last->next = enumerator;
  else
    seq.head = enumerator;
  seq.last = enumerator;
  return seq;
}

static param_seq_t s_param_append(param_seq_t seq, paramhl_t* param) {
  if (seq.last)
    seq.last->next = param;
  else
    seq.head = param;
  seq.last = param;
  return seq;
}
