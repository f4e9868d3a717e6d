%{
// The tree translator: the syntax tree is fed back, node by node in
// pre-order, to a parser of its shapes whose actions translate each C
// construct into low-level trees. The grammar thereby also checks that the
// tree has a shape the translator knows.

// Refusals are reported like every other diagnostic, at the node fed last.
#undef yyerror

#include <cstdio>
#include <cstring>
#include <vector>

#include "compiler/front/cerror.h"
#include "compiler/front/compiler.h"
#include "compiler/front/pcodehl.h"
#include "compiler/front/position.h"
#include "compiler/front/settings.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trntranslate.h"
#include "compiler/front/unitmem.h"

// The parser's own reports keep the texts users of this compiler know.
#define YY_(Msgid) zz_message(Msgid)
static const char* zz_message(const char* text) {
  return std::strcmp(text, "memory exhausted") == 0 ? "yacc stack overflow" : text;
}
#define YYINITDEPTH 200
#define YYMAXDEPTH 131072

// The line and file of a token's node.
#define AT(node) (node)->line, (node)->file
%}

%define api.prefix {zz}
%expect 0

%code requires {
#include <cstdint>

#include "compiler/front/pcodehl.h"
#include "compiler/front/pcodell.h"

#include "compiler/front/trn.h"

struct sym_t;
struct type_t;

// The state of one call's argument translation.
struct call_ctx_t {
  uint32_t flags;  // CALL_HAS_PROTOTYPE, CALL_HAS_ELLIPSIS
  pcodell_t* arg;  // this argument's node; for a whole list, its first
  param_t* param;  // the parameter the next argument meets
  int32_t argno;  // the argument just translated, from 1
  pcodell_t* callee;  // the called pointer to a function, or null
};
enum { CALL_HAS_PROTOTYPE = 1, CALL_HAS_ELLIPSIS = 2 };

struct block_value_t {
  stmt_t* stmts;
  int32_t close_line;  // the closing brace
  const char* close_file;
};
struct loop_value_t {
  sym_t* break_label;
  sym_t* continue_label;
};
}

%union {
  pcodehl_t* node;
  stmt_t* stmts;
  stmt_span_t span;
  pcodell_t* tree;
  init_span_t init;
  sym_t* sym;
  type_t* type;
  call_ctx_t ctx;
  block_value_t block;
  loop_value_t loop;
}

%code {
int zzlex();

namespace {

// One token of the feed: the node and the part it plays.
struct feed_token_t {
  pcodehl_t* node;
  int token;
};

// A node still to be fed, or one token of it.
struct pending_t {
  pcodehl_t* node;
  int token;  // 0: feed the node's whole subtree
};

struct feed_t {
  // The walk over the tree, one token at a time (see s_next_token).
  std::vector<pending_t> pending;
  std::vector<pcodehl_t*> spine;
  bool first_time = true;
  stmt_t* result = nullptr;
  sym_t* decl_sym = nullptr;
  // The file name zzlex last set as the position's, and its length then.
  const char* position_file = nullptr;
  size_t position_length = 0;
};
feed_t feed;

bool s_next_token(feed_token_t& out);

// Frees the operand a skipped operator leaves, keeping the other.
pcodell_t* zz_keep(pcodell_t* kept, pcodell_t* dropped) {
  if (dropped && dropped != kept) pcodellFreeTree(dropped);
  return kept;
}

// The declared type, after refusing an object of an incomplete struct or
// union; declares the name when a type is left.
type_t* zz_declare(pcodehl_t* decl, pcodehl_t* ident) {
  feed.decl_sym = nullptr;
  type_t* type = trnResolveType(decl->payload.decl.type, AT(decl));
  if (type && type->type == SUE_TYPE && type->data.sue.tag->kind != ENUM_TAG &&
      !type->data.sue.tag->type) {
    post_error(1165, type->data.sue.tag->name);
    type = nullptr;
  }
  if (type) {
    const int parameter = trnInFunction() && !trnInFunctionBody() ? 1 : 0;
    feed.decl_sym = trn_declare_sym(ident->payload.ident.name, type,
                                    trnResolveSclass(decl->payload.decl.type), 0, parameter,
                                    AT(decl));
  }
  return type;
}

stmt_t* zz_nop(const pcodehl_t* node) { return stmtCreate(trnNop(AT(node))); }

call_ctx_t zz_call_context(pcodell_t* callee) {
  call_ctx_t ctx{};
  const type_t* type = callee ? callee->type : nullptr;
  if (!type || !is_type_pointer(type) || !type->next || !is_type_function(type->next)) return ctx;
  const type_t* function = type->next;
  ctx.flags = (function->data.fn.is_prototype ? CALL_HAS_PROTOTYPE : 0) |
              (function->data.fn.is_ellipsis ? CALL_HAS_ELLIPSIS : 0);
  ctx.param = function->data.fn.params;
  ctx.callee = callee;
  return ctx;
}

call_ctx_t zz_argument(const call_ctx_t& before, pcodell_t* value, const pcodehl_t* node) {
  call_ctx_t ctx{};
  ctx.argno = before.argno + 1;
  const int extra = before.flags == CALL_HAS_PROTOTYPE ? 0 : 1;
  ctx.arg = trnArg(value, before.param, before.callee, ctx.argno, extra, AT(node));
  ctx.param = before.param ? before.param->next : nullptr;
  ctx.flags = before.flags;
  ctx.callee = before.callee;
  return ctx;
}

}  // namespace
}

%token <node> T_NOP 1000
%token <node> T_ADD 1001
%token <node> T_SUB 1002
%token <node> T_MUL 1003
%token <node> T_DIV 1004
%token <node> T_MOD 1005
%token <node> T_PREINC 1006
%token <node> T_PSTINC 1007
%token <node> T_MINUS 1008
%token <node> T_PLUS 1009
%token <node> T_PREDEC 1010
%token <node> T_PSTDEC 1011
%token <node> T_INDIR 1012
%token <node> T_REF 1013
%token <node> T_INDEX 1014
%token <node> T_EQ 1015
%token <node> T_NE 1016
%token <node> T_LT 1017
%token <node> T_GT 1018
%token <node> T_LTE 1019
%token <node> T_GTE 1020
%token <node> T_LNOT 1021
%token <node> T_LAND 1022
%token <node> T_LOR 1023
%token <node> T_BNOT 1024
%token <node> T_BAND 1025
%token <node> T_BOR 1026
%token <node> T_BXOR 1027
%token <node> T_SHR 1028
%token <node> T_SHL 1029
%token <node> T_IF 1030
%token <node> T_IFE 1031
%token <node> T_JMP 1032
%token <node> T_CALL 1033
%token <node> T_SWITCH 1034
%token <node> T_CASE 1035
%token <node> T_WHILE 1036
%token <node> T_DO 1037
%token <node> T_FORPRE 1038
%token <node> T_FORCOND 1039
%token <node> T_FORPOST 1040
%token <node> T_BREAK 1041
%token <node> T_CONTINUE 1042
%token <node> T_ELSE 1043
%token <node> T_RETURN 1044
%token <node> T_DEFAULT 1045
%token <node> T_ASSIGN 1046
%token <node> T_MULA 1047
%token <node> T_DIVA 1048
%token <node> T_MODA 1049
%token <node> T_ADDA 1050
%token <node> T_SUBA 1051
%token <node> T_SHLA 1052
%token <node> T_SHRA 1053
%token <node> T_ANDA 1054
%token <node> T_ORA 1055
%token <node> T_XORA 1056
%token <node> T_COMMA 1057
%token <node> T_MEMBER 1058
%token <node> T_COND 1059
%token <node> T_CONDSEP 1060
%token <node> T_IDENT 1061
%token <node> T_CNST 1062
%token <node> T_STRING 1063
%token <node> T_ASM 1064
%token <node> T_SIZEOFEXPR 1065
%token <node> T_SIZEOFTYPE 1066
%token <node> T_CAST 1067
%token <node> T_STMTLST 1068
%token <node> T_LABEL 1069
%token <node> T_CSTMT 1070
%token <node> T_DECL 1071
%token <node> T_DECLLST 1072
%token <node> T_FUNCT 1073
%token <node> T_DEFLST 1075
%token <node> T_ARG 1076
%token <node> T_ILIST 1078
%token <node> T_PRAGMA 1079
// A list node in its other places in the feed: before each further item,
// and before the last one (see trnFlattenAST).
%token <node> T_DEFLST_NEXT T_DEFLST_LAST
%token <node> T_DECLLST_NEXT T_DECLLST_LAST
%token <node> T_STMTLST_NEXT T_STMTLST_LAST
%token <node> T_ILIST_NEXT T_ILIST_LAST

%type <stmts> ext_def def_list function_def param_decls decl_list decl stmt_list stmt
%type <span> def_run decl_run stmt_run
%type <block> compound_stmt
%type <tree> expr lvalue opt_expr
%type <init> initializer init_run
%type <node> block_begin
%type <sym> begin_function
%type <type> declare
%type <loop> while_begin do_begin for_begin
%type <ctx> call_begin arg_begin arg_list

%start translation_unit

// What a refused tree leaves on the stack is freed as the parser unwinds.
// Values are never shared between stack slots: a call's context borrows the
// called tree, and an argument takes its value out of the slot below it.
// The start symbol carries no value, since its list is the caller's.
%destructor { stmtFreeList($$); } <stmts>
%destructor { stmtFreeList($$.head); } <span>
%destructor { stmtFreeList($$.stmts); } <block>
%destructor { pcodellFreeTree($$); } <tree>
%destructor { pcodellFreeTree($$.arg); } arg_begin arg_list
%destructor { trnFreeInitializerTrees($$.head); } <init>

%%

translation_unit
  : ext_def { feed.result = trnPostProcess($1); }
  ;

ext_def
  : def_list
  | decl_list
  | function_def
  | T_PRAGMA { $$ = stmtCreate(trnPragma($1->payload.pragma, AT($1))); }
  ;

// A list comes as its first item, each further item behind the list's
// node, and the last behind the node again in its closing part: the stack
// stays as shallow as a single item needs, however long the list.
def_list
  : def_run T_DEFLST_LAST ext_def { stmtSpanAppend(&$1, $3); $$ = $1.head; }
  ;

def_run
  : T_DEFLST ext_def { $$ = stmtSpan($2); }
  | def_run T_DEFLST_NEXT ext_def { $$ = $1; stmtSpanAppend(&$$, $3); }
  ;

begin_function
  : %empty {
      pcodehl_t* funct = $<node>0;
      $$ = trnBeginFunction(funct->payload.ident.name, AT(funct));
      sym_begin_function($$, AT(funct));
    }
  ;

begin_body
  : %empty { trnBeginFunctionBody(); }
  ;

function_def
  : T_FUNCT begin_function param_decls begin_body compound_stmt {
      sym_end_function($2, $5.close_line, $5.close_file);
      $$ = trnFunction($2, $3, $5.stmts, AT($1), $5.close_line, $5.close_file);
    }
  ;

param_decls
  : T_NOP { $$ = zz_nop($1); }
  | decl_list
  ;

decl_list
  : decl_run T_DECLLST_LAST decl_list { stmtSpanAppend(&$1, $3); $$ = $1.head; }
  | decl
  ;

decl_run
  : T_DECLLST decl { $$ = stmtSpan($2); }
  | decl_run T_DECLLST_NEXT decl_list { $$ = $1; stmtSpanAppend(&$$, $3); }
  ;

declare
  : %empty { $$ = zz_declare($<node>-1, $<node>0); }
  ;

decl
  : T_DECL T_IDENT declare initializer {
      if (feed.decl_sym) {
        $$ = trnProcessInitializers(feed.decl_sym, $4.head);
      } else {
        trnFreeInitializerTrees($4.head);
        $$ = zz_nop($1);
      }
    }
  | T_DECL T_NOP {
      type_t* type = $1->payload.decl.type ? trnResolveType($1->payload.decl.type, AT($1)) : nullptr;
      if (type) trnDeclareType(type, AT($1));
      $$ = zz_nop($1);
    }
  ;

initializer
  : T_NOP { $$ = init_span_t{}; }
  | expr { $$ = trnInitializerSpan(trnInitializerValue($1)); }
  | init_run T_ILIST_LAST initializer {
      $$ = $1;
      trnInitializerAppend(&$$, $3);
      if ($2->payload.braced & 1) $$ = trnInitializerBraces($$);
    }
  ;

init_run
  : T_ILIST initializer { $$ = $2; }
  | init_run T_ILIST_NEXT initializer { $$ = $1; trnInitializerAppend(&$$, $3); }
  ;

expr
  : T_ADD expr expr { $$ = trnAdd($2, $3, 1, AT($1)); }
  | T_SUB expr expr { $$ = trnSub($2, $3, AT($1)); }
  | T_MUL expr expr { $$ = trnMul($2, $3, AT($1)); }
  | T_DIV expr expr { $$ = trnDiv($2, $3, AT($1)); }
  | T_MOD expr expr { $$ = trnMod($2, $3, AT($1)); }
  | T_BAND expr expr { $$ = trnBitwiseAnd($2, $3, AT($1)); }
  | T_BOR expr expr { $$ = trnBitwiseOr($2, $3, AT($1)); }
  | T_BXOR expr expr { $$ = trnBitwiseXor($2, $3, AT($1)); }
  | T_SHL expr expr { $$ = trnShiftLeft($2, $3, AT($1)); }
  | T_SHR expr expr { $$ = trnShiftRight($2, $3, AT($1)); }
  | T_BNOT expr { $$ = trnBitwiseNot($2, AT($1)); }
  | T_ASSIGN lvalue expr { $$ = trnConfirmLval($2) ? trnAssign($2, $3, 1, AT($1)) : zz_keep($3, $2); }
  | T_ADDA lvalue expr { $$ = trnConfirmLval($2) ? trnAddAssign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_SUBA lvalue expr { $$ = trnConfirmLval($2) ? trnSubAssign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_MULA lvalue expr { $$ = trnConfirmLval($2) ? trnMulAssign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_DIVA lvalue expr { $$ = trnConfirmLval($2) ? trnDivAssign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_MODA lvalue expr { $$ = trnConfirmLval($2) ? trnModAssign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_SHLA lvalue expr { $$ = trnConfirmLval($2) ? trnShiftLeft_assign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_SHRA lvalue expr { $$ = trnConfirmLval($2) ? trnShiftRight_assign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_ANDA lvalue expr { $$ = trnConfirmLval($2) ? trnAndAssign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_ORA lvalue expr { $$ = trnConfirmLval($2) ? trnOrAssign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_XORA lvalue expr { $$ = trnConfirmLval($2) ? trnXorAssign($2, $3, AT($1)) : zz_keep($3, $2); }
  | T_EQ expr expr { $$ = trnEqual($2, $3, AT($1)); }
  | T_NE expr expr { $$ = trnNotEqual($2, $3, AT($1)); }
  | T_LT expr expr { $$ = trnLessThan($2, $3, AT($1)); }
  | T_LTE expr expr { $$ = trnLessThanEqual($2, $3, AT($1)); }
  | T_GT expr expr { $$ = trnGreaterThan($2, $3, AT($1)); }
  | T_GTE expr expr { $$ = trnGreaterThanEqual($2, $3, AT($1)); }
  | T_LOR expr expr { $$ = trn_logical_or($2, $3, AT($1)); }
  | T_LAND expr expr { $$ = trnLogicalAnd($2, $3, AT($1)); }
  | T_COND expr T_CONDSEP expr expr { $$ = trnConditional($2, $4, $5, AT($1)); }
  | T_COMMA expr expr { $$ = trnCommaExpression($2, $3, AT($1)); }
  | lvalue { $$ = trnLvalueToRvalue($1, $1->line, $1->file); }
  | T_REF lvalue { $$ = trnConfirmLval($2) ? trnReference($2, AT($1)) : $2; }
  | T_LNOT expr { $$ = trnLogicalNot($2, AT($1)); }
  | T_PLUS expr { $$ = trnUnaryPlus($2, AT($1)); }
  | T_MINUS expr { $$ = trnUnaryMinus($2, AT($1)); }
  | T_PREINC lvalue { $$ = trnConfirmLval($2) ? trnPreIncrement($2, AT($1)) : $2; }
  | T_PSTINC lvalue { $$ = trnConfirmLval($2) ? trnPostIncrement($2, AT($1)) : $2; }
  | T_PREDEC lvalue { $$ = trnConfirmLval($2) ? trnPreDecrement($2, AT($1)) : $2; }
  | T_PSTDEC lvalue { $$ = trnConfirmLval($2) ? trnPostDecrement($2, AT($1)) : $2; }
  | T_CAST expr { $$ = trnCast($2, trnResolveType($1->payload.type, AT($1)), AT($1)); }
  | T_CNST { $$ = trnConstant($1->payload.cnst.type, constant_cell_t{$1->payload.cnst.value}, AT($1)); }
  | T_SIZEOFEXPR expr { $$ = trnSizeofExpression($2, AT($1)); }
  | T_SIZEOFTYPE { $$ = trn_sizeof_type($1->payload.type, AT($1)); }
  | T_CALL expr call_begin arg_list { $$ = trn_call($2, $4.arg, AT($1)); }
  ;

lvalue
  : T_IDENT { $$ = trnIdent($1->payload.ident.name, 1, $1->payload.ident.flag, AT($1)); }
  | T_INDIR expr { $$ = trnIndir($2, AT($1)); }
  | T_INDEX expr expr { $$ = trnIndex($2, $3, AT($1)); }
  | T_MEMBER expr {
      $$ = trnMemberAccess($2, $1->payload.ident.name, $1->payload.ident.flag, AT($1));
    }
  | T_STRING { $$ = trnStringLiteral($1->payload.string.text, $1->payload.string.length, AT($1)); }
  ;

compound_stmt
  : block_begin decl_list stmt_list {
      sym_end_block($1->payload.close.line, $1->payload.close.file);
      $$.stmts = trnCompoundStatement($3, $2);
      $$.close_line = $1->payload.close.line;
      $$.close_file = $1->payload.close.file;
    }
  | block_begin T_NOP stmt_list {
      sym_end_block($1->payload.close.line, $1->payload.close.file);
      $$.stmts = trnCompoundStatement($3, nullptr);
      $$.close_line = $1->payload.close.line;
      $$.close_file = $1->payload.close.file;
    }
  ;

block_begin
  : T_CSTMT { $$ = $1; sym_begin_block(AT($1)); }
  ;

stmt_list
  : stmt_run T_STMTLST_LAST stmt { stmtSpanAppend(&$1, $3); $$ = $1.head; }
  | stmt
  ;

stmt_run
  : T_STMTLST stmt { $$ = stmtSpan($2); }
  | stmt_run T_STMTLST_NEXT stmt { $$ = $1; stmtSpanAppend(&$$, $3); }
  ;

call_begin
  : %empty { $$ = zz_call_context($<tree>0); }
  ;

arg_begin
  : %empty {
      $$ = zz_argument($<ctx>-2, $<tree>0, $<node>-1);
      $<tree>0 = nullptr;  // the argument node holds it now
    }
  ;

arg_list
  : T_ARG expr arg_begin arg_list {
      (void)$2;  // emptied by arg_begin
      $$ = $3;
      $$.arg->LEFT_CHILD = $4.arg;
    }
  | T_NOP {
      if ($<ctx>0.param) post_error(1203);
      $$ = call_ctx_t{};
      $$.arg = trnNop(AT($1));
    }
  ;

switch_begin
  : %empty { $<tree>0 = trnSwitchStatementBegin($<tree>0, AT($<node>-1)); }
  ;

while_begin
  : %empty { trnEnterLoopStatement("while", &$$.continue_label, &$$.break_label); }
  ;

do_begin
  : %empty { trnEnterLoopStatement("do", &$$.continue_label, &$$.break_label); }
  ;

for_begin
  : %empty { trnEnterLoopStatement("for", &$$.continue_label, &$$.break_label); }
  ;

stmt
  : compound_stmt { $$ = $1.stmts; }
  | T_ASM { $$ = trnAssembly($1->payload.asm_block); }
  | expr { $$ = stmtCreate($1); }
  | T_NOP { $$ = zz_nop($1); }
  | T_PRAGMA { $$ = stmtCreate(trnPragma($1->payload.pragma, AT($1))); }
  | T_IF expr stmt { $$ = trnIfStatement($2, $3, AT($1)); }
  | T_IFE expr T_ELSE stmt stmt { $$ = trnIfElseStatement($2, $4, $5, AT($1), AT($3)); }
  | T_JMP T_IDENT { $$ = trnJumpStatement($2->payload.ident.name, AT($1)); }
  | T_SWITCH expr switch_begin stmt { $$ = trnSwitchStatementEnd($2, $4, AT($1)); }
  | T_WHILE while_begin expr stmt {
      $$ = trnWhileStatement($3, $4, $2.continue_label, $2.break_label, AT($1));
    }
  | T_DO do_begin expr stmt {
      $$ = trnDoWhileStatement($3, $4, $2.continue_label, $2.break_label, $3->line, $3->file);
    }
  | T_FORPRE opt_expr for_begin T_FORCOND opt_expr T_FORPOST opt_expr stmt {
      $$ = trnForStatement($2, $5, $7, $8, $3.continue_label, $3.break_label, AT($1));
    }
  | T_RETURN T_NOP { $$ = trnReturnStatement(nullptr, AT($1)); }
  | T_RETURN expr { $$ = trnReturnStatement($2, AT($1)); }
  | T_BREAK { $$ = trnBreakStatement(AT($1)); }
  | T_CONTINUE { $$ = trnContinueStatement(AT($1)); }
  | T_LABEL stmt { $$ = trnLabel($1->payload.ident.name, $2, AT($1)); }
  | T_CASE expr stmt { $$ = trnCaseStatement($2, $3, AT($1)); }
  | T_DEFAULT stmt { $$ = trnDefaultStatement($2, AT($1)); }
  ;

opt_expr
  : expr
  | T_NOP { $$ = nullptr; }
  ;

%%

int zzlex() {
  if (feed.first_time) {
    feed.first_time = false;
    sym_enter_file(getSourceFilePath().c_str(), 0, "", 0);
  }
  // The error limit was reached: the parse ends here, as at the end of the
  // feed, and its stack is freed on the way out.
  feed_token_t fed;
  if (error_limit_reached() || !s_next_token(fed)) return -1;
  yylineno = fed.node->line;
  // Most tokens come from the file of the token before, whose interned
  // name is set already: actions that move the position put it back.
  const char* file = fed.node->file ? fed.node->file : "";
  if (file != feed.position_file || yyfilename.size() != feed.position_length) {
    yyfilename = file;
    feed.position_file = file;
    feed.position_length = yyfilename.size();
  }
  zzlval.node = fed.node;
  return fed.token;
}

namespace {

// The tokens a list node stands for in its three places.
struct list_tokens_t {
  int opener;
  int next;
  int last;
};

const list_tokens_t* s_list_tokens(const pcodehl_t* node) {
  static const list_tokens_t defs{T_DEFLST, T_DEFLST_NEXT, T_DEFLST_LAST};
  static const list_tokens_t decls{T_DECLLST, T_DECLLST_NEXT, T_DECLLST_LAST};
  static const list_tokens_t stmts{T_STMTLST, T_STMTLST_NEXT, T_STMTLST_LAST};
  static const list_tokens_t inits{T_ILIST, T_ILIST_NEXT, T_ILIST_LAST};
  switch (node->opcode) {
    case T_DEFLST: return &defs;
    case T_DECLLST: return &decls;
    case T_STMTLST: return &stmts;
    case T_ILIST: return &inits;
    default: return nullptr;
  }
}

// Whether the node below a list node is one more link of the same list: a
// braced initializer list is an item of its own.
bool s_continues_list(const pcodehl_t* list, const pcodehl_t* below) {
  return below && below->opcode == list->opcode &&
         !(below->opcode == T_ILIST && (below->payload.braced & 1));
}

// The parser meets the tree in pre-order, except for lists. The builders
// nest a list to the left, one node per item, so that pre-order would put
// every list node ahead of the first item and the parser's stack would grow
// with the list's length. A list of items i1..in under nodes L1 (outermost)
// .. Ln-1 is fed instead as
//   L1 i1 Ln-1(next) i2 .. L2(next) in-1 L1(last) in
// so that each item is joined to the list as soon as it has been read. Items
// keep their order, and every action still sees the last token of what it
// reduces as the token fed last. An explicit stack keeps this walk flat; it
// moves on one token at each request, so that a node is read just before
// the parser acts on it.
bool s_next_token(feed_token_t& out) {
  std::vector<pending_t>& pending = feed.pending;
  while (!pending.empty()) {
    const pending_t top = pending.back();
    pending.pop_back();
    pcodehl_t* node = top.node;
    if (!node) continue;
    if (top.token) {
      out = {node, top.token};
      return true;
    }
    const list_tokens_t* list = s_list_tokens(node);
    if (!list) {
      pending.push_back({node->right, 0});
      pending.push_back({node->left, 0});
      out = {node, node->opcode};
      return true;
    }
    std::vector<pcodehl_t*>& spine = feed.spine;
    spine.clear();
    for (pcodehl_t* link = node; ; link = link->left) {
      spine.push_back(link);
      if (!s_continues_list(node, link->left)) break;
    }
    // Pushed in reverse: the last item goes first.
    pending.push_back({node->right, 0});
    pending.push_back({node, list->last});
    for (size_t i = 1; i < spine.size(); ++i) {
      pending.push_back({spine[i]->right, 0});
      pending.push_back({spine[i], list->next});
    }
    pending.push_back({spine.back()->left, 0});
    out = {node, list->opener};
    return true;
  }
  return false;
}

}  // namespace

stmt_t* trnTranslateAST(pcodehl_t* root) {
  feed = feed_t();
  yyfilename = "";
  yylineno = 1;
  sym_begin_module();
  trnInitialize();
  start_code_generator();
  if (debug_trans_flag) hl_print_ast(root);
  feed.pending.assign(1, pending_t{root, 0});
  // The error limit ends the compilation, but only once the parser has
  // freed what its stack holds (a fatal diagnostic still leaves it).
  struct deferred_limit_t {
    deferred_limit_t() { error_defer_limit(true); }
    ~deferred_limit_t() { error_defer_limit(false); }
  } deferred;
  if (root) zzparse();
  // The walk's room goes back for the records made after.
  std::vector<pending_t>().swap(feed.pending);
  std::vector<pcodehl_t*>().swap(feed.spine);
  if (error_limit_reached()) {
    stmtFreeList(feed.result);
    feed.result = nullptr;
    throw compilation_abort();
  }
  if (debug_code_gen_flag && get_error_count() == 0)
    for (stmt_t* s = feed.result; s; s = s->next) pcodell_dbg_dump_tree(s->tree);
  return feed.result;
}
