// Nodes, chains, printing and release of the syntax tree.
#include "compiler/front/pcodehl.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "compiler/front/cerror.h"
#include "compiler/front/hlmem.h"
#include "compiler/front/position.h"
#include "platform/assert.h"

namespace {

// Pairs an H_ opcode with its printable name, for s_get_opcode_name and the tree printer.
struct opcode_name_t {
  int32_t opcode;
  const char* name;
};

// Searched front to back by s_get_opcode_name; the closing row's null name ends the search, so
// every real row needs a name.
const opcode_name_t opcodenames[] = {
    {H_NOP, "H_NOP"},
    {H_ADD, "H_ADD"},
    {H_SUB, "H_SUB"},
    {H_MUL, "H_MUL"},
    {H_DIV, "H_DIV"},
    {H_MOD, "H_MOD"},
    {H_PREINC, "H_PREINC"},
    {H_PSTINC, "H_PSTINC"},
    {H_MINUS, "H_MINUS"},
    {H_PLUS, "H_PLUS"},
    {H_PREDEC, "H_PREDEC"},
    {H_PSTDEC, "H_PSTDEC"},
    {H_INDIR, "H_INDIR"},
    {H_REF, "H_REF"},
    {H_INDEX, "H_INDEX"},
    {H_EQ, "H_EQ"},
    {H_NE, "H_NE"},
    {H_LT, "H_LT"},
    {H_GT, "H_GT"},
    {H_LTE, "H_LTE"},
    {H_GTE, "H_GTE"},
    {H_LNOT, "H_LNOT"},
    {H_LAND, "H_LAND"},
    {H_LOR, "H_LOR"},
    {H_BNOT, "H_BNOT"},
    {H_BAND, "H_BAND"},
    {H_BOR, "H_BOR"},
    {H_BXOR, "H_BXOR"},
    {H_SHR, "H_SHR"},
    {H_SHL, "H_SHL"},
    {H_IF, "H_IF"},
    {H_IFE, "H_IFE"},
    {H_JMP, "H_JMP"},
    {H_CALL, "H_CALL"},
    {H_SWITCH, "H_SWITCH"},
    {H_CASE, "H_CASE"},
    {H_WHILE, "H_WHILE"},
    {H_DO, "H_DO"},
    {H_FORPRE, "H_FORPRE"},
    {H_FORCOND, "H_FORCOND"},
    {H_FORPOST, "H_FORPOST"},
    {H_BREAK, "H_BREAK"},
    {H_CONTINUE, "H_CONTINUE"},
    {H_ELSE, "H_ELSE"},
    {H_RETURN, "H_RETURN"},
    {H_DEFAULT, "H_DEFAULT"},
    {H_ASSIGN, "H_ASSIGN"},
    {H_MULA, "H_MULA"},
    {H_DIVA, "H_DIVA"},
    {H_MODA, "H_MODA"},
    {H_ADDA, "H_ADDA"},
    {H_SUBA, "H_SUBA"},
    {H_SHLA, "H_SHLA"},
    {H_SHRA, "H_SHRA"},
    {H_ANDA, "H_ANDA"},
    {H_ORA, "H_ORA"},
    {H_XORA, "H_XORA"},
    {H_COMMA, "H_COMMA"},
    {H_MEMBER, "H_MEMBER"},
    {H_COND, "H_COND"},
    {H_CONDSEP, "H_CONDSEP"},
    {H_IDENT, "H_IDENT"},
    {H_CNST, "H_CNST"},
    {H_STRING, "H_STRING"},
    {H_ASM, "H_ASM"},
    {H_SIZEOFEXPR, "H_SIZEOFEXPR"},
    {H_SIZEOFTYPE, "H_SIZEOFTYPE"},
    {H_CAST, "H_CAST"},
    {H_STMTLST, "H_STMTLST"},
    {H_LABEL, "H_LABEL"},
    {H_CSTMT, "H_CSTMT"},
    {H_DECL, "H_DECL"},
    {H_DECLLST, "H_DECLLST"},
    {H_FUNCT, "H_FUNCT"},
    {H_DEF, "H_DEF"},
    {H_DEFLST, "H_DEFLST"},
    {H_ARG, "H_ARG"},
    {H_ARGLST, "H_ARGLST"},
    {H_ILIST, "H_ILIST"},
    {H_PRAGMA, "H_PRAGMA"},
    {0, nullptr},
};

// The word printed for each chain kind; tags and members print as "??? ".
const char* const kind_words[] = {
    "char ",   "int ",    "float ",    "double ",  "void ",     "unsigned ", "signed ",
    "short ",  "long ",   "const ",    "volatile ", "rom ",     "ram ",      "near ",
    "far ",    "extern ", "static ",   "register ", "typedef ", "auto ",     "overlay ",
    "* ",      "[] ",     "() ",       "??? ",     "??? ",      "??? ",      "??? ",
};

// Pre-order with four blanks per level; an explicit stack, since lists of
// statements, declarations and initializer values nest as deep as they are
// long.
void s_print(const pcodehl_t* root) {
  // Each entry carries its indentation level. Right is pushed before left so that left pops first,
  // giving node, then left subtree, then right subtree; a node two levels down is indented eight
  // blanks after its file and line.
  std::vector<std::pair<const pcodehl_t*, int>> pending{{root, 0}};
  while (!pending.empty()) {
    const auto [node, level] = pending.back();
    pending.pop_back();
    const char* name = s_get_opcode_name(node->opcode);
    std::printf("%10s:%4ld: %*.*s", node->file ? node->file : "", static_cast<long>(node->line), level * 4,
                level * 4, "");
    std::printf("%s\n", name ? name : "--ERRROR--");
    if (node->right) pending.push_back({node->right, level + 1});
    if (node->left) pending.push_back({node->left, level + 1});
  }
}

// Decided by ranges over the H_ numbering plus H_CALL and H_ARG, with H_ASM cut out of the
// H_ASSIGN..H_CAST range. Only nodes this accepts get a depth, so reordering the opcodes changes
// which trees hl_deepen measures.
bool s_is_expression(int32_t opcode) {
  return (opcode >= H_ADD && opcode <= H_SHL) || opcode == H_CALL ||
         (opcode >= H_ASSIGN && opcode <= H_CAST && opcode != H_ASM) || opcode == H_ARG;
}

}  // namespace

// The file name is interned, so positions from the same file share one string.
lineno_t getLineno(int32_t line, const char* file) { return {line, hl_intern_file(file)}; }

lineno_t current_position() { return getLineno(yylineno, yyfilename.c_str()); }

pcodehl_t* new_pcodehl(int32_t opcode, pcodehl_t* left, pcodehl_t* right, int32_t line,
                       const char* file) {
  auto* node = hl_new<pcodehl_t>();
  node->opcode = opcode;
  node->left = left;
  node->right = right;
  node->line = line;
  // A null file stays null rather than being interned.
  node->file = file ? hl_intern_file(file) : nullptr;
  // Depth starts at 1 for the node itself and then reaches the deepest kid plus one: kids of depth
  // 3 and 5 give 6. A kid outside expressions has depth 0 and adds nothing beyond 1.
  if (s_is_expression(opcode)) {
    node->depth = 1;
    for (const pcodehl_t* kid : {left, right})
      if (kid) hl_deepen(node, kid, 1);
  }
  return node;
}

// Only raises the depth. 'reported' is taken before the update, since a node or kid already past
// the bound means the error was posted lower down. Example: below at 4096 with links 1 gives 4097,
// and neither was over, so this node posts error 1000; its parent then sees below at 4097 and
// stays silent.
void hl_deepen(pcodehl_t* node, const pcodehl_t* below, int32_t links) {
  const int32_t depth = links + below->depth;
  if (depth <= node->depth) return;
  const bool reported = node->depth > HL_MAX_EXPRESSION_DEPTH || below->depth > HL_MAX_EXPRESSION_DEPTH;
  node->depth = depth;
  if (depth > HL_MAX_EXPRESSION_DEPTH && !reported) post_error(1000, "expression nested too deeply");
}

pcodehl_t* hl_nop(lineno_t pos) { return new_pcodehl(H_NOP, nullptr, nullptr, pos.line, pos.file); }

typehl_t* new_typehl() { return hl_new<typehl_t>(); }

typenodehl_t* new_typenodehl(int32_t kind) {
  auto* node = hl_new<typenodehl_t>();
  node->kind = kind;
  return node;
}

typehl_t* hl_chain_of(typenodehl_t* node) {
  typehl_t* chain = new_typehl();
  typehl_append(chain, node);
  return chain;
}

// The node may already head a run linked by next; the whole run joins and the tail is walked to
// its last node. A null node leaves the chain unchanged and returns null.
typenodehl_t* typehl_append(typehl_t* chain, typenodehl_t* node) {
  if (!node) return nullptr;
  if (!chain->head) {
    TC_ASSERT_IN("compiler/front/pcodehl", chain->tail == NULL);
    chain->head = node;
    node->prev = nullptr;
  } else {
    chain->tail->next = node;
    node->prev = chain->tail;
  }
  typenodehl_t* last = node;
  while (last->next) last = last->next;
  chain->tail = last;
  return node;
}

// Puts the run starting at node before the current head. An empty chain goes through typehl_append
// so that its tail gets set, which this path would leave unset.
typenodehl_t* typehl_insert(typehl_t* chain, typenodehl_t* node) {
  if (!node) return nullptr;
  if (!chain->head) return typehl_append(chain, node);
  typenodehl_t* last = node;
  while (last->next) last = last->next;
  last->next = chain->head;
  chain->head->prev = last;
  node->prev = nullptr;
  chain->head = node;
  return node;
}

// Copies nodes only: the info words are copied as they are, so the names, sub-chains, parameters
// and nodes they point to are shared with the original. A null chain gives null.
typehl_t* typehl_copy(const typehl_t* chain) {
  if (!chain) return nullptr;
  typehl_t* copy = new_typehl();
  for (const typenodehl_t* node = chain->head; node; node = node->next) {
    typenodehl_t* twin = new_typenodehl(node->kind);
    twin->info1 = node->info1;
    twin->info2 = node->info2;
    twin->info3 = node->info3;
    typehl_append(copy, twin);
  }
  return copy;
}

// Releases the given node and every one after it through next, but not what their info words point
// to.
void typenodehl_free(typenodehl_t* node) {
  while (node) {
    typenodehl_t* next = node->next;
    hl_release(node);
    node = next;
  }
}

void typehl_free(typehl_t* chain) {
  if (!chain) return;
  typenodehl_free(chain->head);
  hl_release(chain);
}

void hl_type_free(typehl_t* chain) { typehl_free(chain); }

const char* s_get_opcode_name(int32_t opcode) {
  for (const opcode_name_t* row = opcodenames; row->name; ++row)
    if (row->opcode == opcode) return row->name;
  return nullptr;
}

void hl_print_ast(const pcodehl_t* node) {
  if (node) s_print(node);
}

// Kinds outside 0..HL_MEMBER print nothing; a null or empty chain prints only the newline.
void hl_print_type(const typehl_t* chain) {
  for (const typenodehl_t* node = chain ? chain->head : nullptr; node; node = node->next)
    if (node->kind >= 0 && node->kind <= HL_MEMBER) std::fputs(kind_words[node->kind], stdout);
  std::fputs("\n", stdout);
}

// An explicit stack as in s_print; null kids are pushed and skipped when popped. Kids are pushed
// before the node is released, since their pointers live in it. Identifier and function names,
// string text and a declaration's type chain go with their node, and a declaration's subtree is
// pushed to be freed like a kid.
void hl_free_ast(pcodehl_t* root) {
  std::vector<pcodehl_t*> pending{root};
  while (!pending.empty()) {
    pcodehl_t* node = pending.back();
    pending.pop_back();
    if (!node) continue;
    pending.push_back(node->left);
    pending.push_back(node->right);
    switch (node->opcode) {
      case H_IDENT:
      case H_FUNCT:
        hl_release(node->payload.ident.name);
        break;
      case H_STRING:
        hl_release(node->payload.string.text);
        break;
      case H_DECL:
        pending.push_back(node->payload.decl.subtree);
        typehl_free(node->payload.decl.type);
        break;
      default:
        break;
    }
    hl_release(node);
  }
}
