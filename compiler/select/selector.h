#pragma once
// What the generated matcher and every rule action see: the node type with
// the matcher's access macros, the attribute stack, and the selector's ways
// out (internal faults and failed guards). The grammar's prologue includes
// this header.
#include "compiler/front/pcodell.h"
#include "compiler/back/ocode.h"
#include "compiler/select/attrib.h"

#define NODEPTR_TYPE pcodell_t*
#define OP_LABEL(p) ((p)->opcode)
#define LEFT_CHILD(p) ((p)->LEFT_CHILD)
#define RIGHT_CHILD(p) ((p)->RIGHT_CHILD)
#define STATE_LABEL(p) ((p)->state)

// The selector's internal-error exit: the message on standard output,
// then exit status 1. The function name is not printed; a format that
// begins "Bad terminal" prints the operator's name when it has one.
[[noreturn]] void fatal(const char* function, const char* format, int number);

// A rule chosen at its penalty reached its action with the guard false:
// the action emits nothing and the compilation ends with message 100.
void brg_guard_failed(pcodell_t* p, int rule, const char* condition, const char* file);

// Reduces the labelled tree at node as the nonterminal goal, running the
// actions of the chosen rules in their three passes.
void sReduce(pcodell_t* node, int goal);

// Run the rule's pass-0, pass-1 or pass-2 action, when it has one.
void _action_0(int rule, pcodell_t* node);
void _action_1(int rule, pcodell_t* node);
void _action_2(int rule, pcodell_t* node);

// Gives the record a fresh temporary of count bytes as its location.
void sAllocTempStorage(attrib_t* record, uint32_t count);

// Installs the selector as the back end's code generator (genTranslate
// then runs generate_code), and how the front end frees state records.
// Once at start-up; the back end's genInit makes the register symbols.
void gen_init();
// Generates the code of a unit's statements into its code sections.
void generate_code(stmt_t* list);
