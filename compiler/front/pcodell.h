#pragma once
// The low-level intermediate code: the operators (iopcodes.def), the tree
// node that translation builds and instruction selection labels and
// reduces, the statement list, and the operations on both.
//
// A tree owns its kids and the selector's state record hung on each node;
// everything else a node points at (types, symbols, labels, sections,
// switch records, inline assembly, initializers, file names) belongs to the
// compilation's store or to the translation and is shared, never freed with
// the node.
#include <cstdint>
#include <cstdio>

#include "compiler/front/constant.h"
#include "compiler/front/copcodes.h"
#include "compiler/front/pragma.h"

struct brg_state_t;
struct hinst_t;
struct initializer_t;
struct section_t;
struct switch_info_t;
struct sym_t;
struct type_t;

enum pcodell_opcode_t {
#define I_OPCODE(name, number, kids, width, kind, relation) name = number,
#include "compiler/front/iopcodes.def"
};

enum { I_FIRST_OPCODE = I_NOP, I_LAST_OPCODE = I_SECTION };


// Target kinds of jumps, branches and returns; the translator makes label
// targets only.
enum { LABEL_TARGET = 0 };

// Fields are ordered without holes: a unit's statement trees all live at
// once between translation and selection.
struct pcodell_t {
  int32_t line;
  int32_t opcode;
  const char* file;
  pcodell_t* LEFT_CHILD;
  pcodell_t* RIGHT_CHILD;
  type_t* type;  // shared
  type_t* lvalue_type;  // the type before the lvalue became its value
  uint8_t converted_from_lvalue;
  int32_t value_size;
  struct {
    struct {
      struct {
        constant_t value;
      } cnst;
      sym_t* sym;  // address leaves
      int32_t step;  // increments and decrements
      int32_t size;  // indirections and simple assignments
      uint8_t lvalue;  // bit 0: the indirection designates a modifiable object
      uint32_t cop;  // B_ADD .. B_XOR
      struct {
        int32_t offset;
        int32_t bit_offset;
        int32_t bit_size;
        uint32_t is_signed;
      } member;
      // Each of these belongs to nodes of its own opcodes only.
      union {
        struct {
          sym_t* false_label;
          sym_t* end_label;
        } cond;
        struct {
          sym_t* label;
        } logic;
        initializer_t* init;
      };
    } expr;
    struct {
      uint32_t type;  // LABEL_TARGET
      sym_t* label;
    } branch;
    struct {
      sym_t* sym;
    } label;
    struct {
      sym_t* sym;
      uint32_t stack_size;
      uint32_t param_size;
      int32_t ret_size;
    } funct;
    // Each of these belongs to statements or calls of its own opcodes only.
    union {
      struct {
        int32_t size;
      } ret;
      struct {
        int32_t arg_bytes;
      } call;
      struct {
        hinst_t* block;
      } asm_;  // 'asm' is a keyword
      struct {
        switch_info_t* table;
      } swtch;
      pragma_t pragma;
      section_t* section;
    };
  } data;
  brg_state_t* state;  // the selector's, owned by the node
};
static_assert(sizeof(pcodell_t) == 224, "statement trees stay small");

struct stmt_t {
  pcodell_t* tree;  // owned
  stmt_t* next;
  stmt_t* prev;
};

// The selector's state records are its own; it installs how one is released.
typedef void (*pcodell_state_release_t)(brg_state_t* state);
void pcodell_set_state_release(pcodell_state_release_t release);

pcodell_t* pcodell_create(int32_t opcode, pcodell_t* left, pcodell_t* right, int32_t line,
                          const char* file);
pcodell_t* pcodell_copy(const pcodell_t* p);  // deep; shares the payload
void pcodellFreeTree(pcodell_t* p);

stmt_t* stmtCreate(pcodell_t* tree);
// Frees the cell's tree once nothing more reads it; the cell stays in its
// list, without a tree.
void stmtReleaseTree(stmt_t* cell);
stmt_t* stmtAppend(stmt_t* list, stmt_t* cell);

// A statement list and its last cell: a list that grows one item at a time
// keeps its end at hand instead of walking to it for every item.
struct stmt_span_t {
  stmt_t* head;
  stmt_t* tail;
};
stmt_span_t stmtSpan(stmt_t* list);
// Links 'list' (which may be null) behind the span; walks only 'list'.
void stmtSpanAppend(stmt_span_t* span, stmt_t* list);
stmt_t* stmtInsertAfter(stmt_t* cell, stmt_t* new_cell);
void stmtFreeList(stmt_t* list);

const char* pcodell_get_opcode_name(int32_t opcode);  // null when the number has none
void pcodell_dbg_dump_tree(const pcodell_t* p);  // on standard output
void pcodell_dbg_dump_tree_to(FILE* stream, const pcodell_t* p);

sym_t* pcodell_get_identifier(const pcodell_t* p);
void set_pcodell_lvalue(pcodell_t* p);
bool is_opcode_cast(int32_t opcode);

bool isPcodellNop(const pcodell_t* p);
bool is_pcodell_commutativeOperator(const pcodell_t* p);
bool isPcodellSimpleAssignment(const pcodell_t* p);
bool isPcodellIdentifier(const pcodell_t* p);
bool is_identifier(const pcodell_t* p);
bool isPcodellIndirection(const pcodell_t* p);
bool isPcodellBitfield(const pcodell_t* p);
bool isPcodellMember(const pcodell_t* p);
bool isPcodellCall(const pcodell_t* p);
bool isPcodellConditional(const pcodell_t* p);
bool is_pcodell_constant(const pcodell_t* p);
bool isPcodellZero(const pcodell_t* p);

// The opcode table: each opcode with its name and kid count, in the order
// of iopcodes.def, closed by {0, nullptr, 0}.
struct opcodename_t {
  int32_t opcode;
  const char* name;
  int32_t kids;
};
extern const opcodename_t opcodenames[];
