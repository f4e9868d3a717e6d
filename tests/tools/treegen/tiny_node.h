#pragma once
// What the tiny grammar's matcher needs from its user: a node type with the
// access macros, the attribute stack, and the two ways out (fatal faults and
// failed guards), which the tests turn into exceptions and records.
#include <string>
#include <vector>

struct brg_state_t;

struct TinyNode {
  int op = 0;
  TinyNode* left = nullptr;
  TinyNode* right = nullptr;
  int value = 0;
  brg_state_t* state = nullptr;
};

#define NODEPTR_TYPE TinyNode*
#define OP_LABEL(p) ((p)->op)
#define LEFT_CHILD(p) ((p)->left)
#define RIGHT_CHILD(p) ((p)->right)
#define STATE_LABEL(p) ((p)->state)

struct TinyAttr {
  int value = 0;
};
extern TinyAttr* s_attrib_stack_tos;

// What $$ and $k become in an action: the record itself; the nonterminal it
// is seen as is kept for the tests.
extern std::vector<int> tiny_value_nts;
inline TinyAttr& brg_value(TinyAttr& record, int nt) {
  tiny_value_nts.push_back(nt);
  return record;
}
// $$ comes with its node: the tests keep the node's value as its position.
extern std::vector<int> tiny_positions;
inline TinyAttr& brg_value(TinyAttr& record, int nt, const TinyNode* node) {
  tiny_positions.push_back(node->value);
  return brg_value(record, nt);
}

inline bool tiny_zero(const TinyNode* k) { return k->value == 0; }

struct TinyFatal {
  std::string function;
  std::string format;
  int number;
};
void fatal(const char* function, const char* format, int number);  // throws TinyFatal

struct TinyGuardFailure {
  int rule;
  std::string condition;
  std::string file;
};
extern std::vector<TinyGuardFailure> tiny_guard_failures;
void brg_guard_failed(TinyNode* p, int rule, const char* condition, const char* file);

extern std::vector<std::string> tiny_emitted;  // what actions emitted, in order
void tiny_emit(const char* what);
