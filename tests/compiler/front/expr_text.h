#pragma once
// Low-level trees as one line of text, for comparing in tests: opcodes
// without their "I_", each node's payload in place and its C type after a
// colon; address leaves show the symbol only.
#include <string>

#include "compiler/front/pcodell.h"

struct initializer_t;

std::string type_text(const type_t* type);
// Data bytes as two hex digits, address bytes as &symbol+offset.index.
std::string initializer_text(const initializer_t* items);
std::string expr_text(const pcodell_t* node);
// The constants of the tree whose kind is not the kind of their C type's
// size and signedness (a pointer's: the unsigned one of its size), as texts.
std::string mismatched_constants(const pcodell_t* node);
