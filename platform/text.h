#pragma once
// Small text helpers that every tool shares: ASCII case, blank trimming and
// fixed-width hexadecimal. Case changes touch only the ASCII letters, so a
// name reads the same whatever the locale.
#include <cstdint>
#include <string>

namespace platform {

char upperAscii(char c);
char lowerAscii(char c);
std::string upperAscii(const std::string& text);
std::string lowerAscii(const std::string& text);
// Whole texts equal when ASCII case is ignored.
bool equalIgnoringAsciiCase(const std::string& text, const char* name);
bool equalIgnoringAsciiCase(const std::string& a, const std::string& b);

// The text without the leading and trailing characters of `blanks`.
std::string trim(const std::string& text, const char* blanks = " \t");
// The text without the trailing characters of `blanks`.
std::string trimRight(const std::string& text, const char* blanks = " \t");

// One or more decimal digits and nothing else.
bool isAllDigits(const std::string& text);

// Exactly `digits` hexadecimal digits of the value's low bits, zero-filled.
std::string hexDigits(uint32_t value, int digits, bool upperCase = true);

}  // namespace platform
