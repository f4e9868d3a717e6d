#pragma once
// Syntax trees and type chains as compact texts, for comparing in tests:
// opcodes without their "H_", names and constants in place, chains as the
// words they are made of.
#include <string>

#include "compiler/front/pcodehl.h"

std::string tree_text(const pcodehl_t* node);
std::string chain_text(const typehl_t* chain);
