#pragma once
#include <string>

// Whole-text comparison of a looked-up name that ignores the case of ASCII
// letters only (no locale, no trimming).
bool equalIgnoringAsciiCase(const std::string& text, const char* name);
