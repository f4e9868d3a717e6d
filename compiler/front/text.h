#pragma once
// Small text helpers of the compiler's front end.
#include <string>

// The text without leading and trailing white space.
std::string strstrip(const std::string& text);
