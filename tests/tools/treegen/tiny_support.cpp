/*
 * Gives the tiny matcher's hooks test-visible effects: fatal throws a TinyFatal with its
 * arguments, while failed guards and emitted text pile up in vectors the tests clear and inspect.
 */
#include "tests/tools/treegen/tiny_node.h"

TinyAttr* s_attrib_stack_tos = nullptr;
std::vector<TinyGuardFailure> tiny_guard_failures;
std::vector<std::string> tiny_emitted;
std::vector<int> tiny_value_nts;
std::vector<int> tiny_positions;

void fatal(const char* function, const char* format, int number) { throw TinyFatal{function, format, number}; }

void brg_guard_failed(TinyNode*, int rule, const char* condition, const char* file) {
  tiny_guard_failures.push_back({rule, condition, file});
}

void tiny_emit(const char* what) { tiny_emitted.push_back(what); }
