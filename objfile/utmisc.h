#pragma once
// String and number utilities of the console tools.
#include <cstdint>
#include <cstdio>
#include <istream>
#include <list>
#include <string>

// Decimal, or hexadecimal when the second character is 'x' or 'X' (any first
// character). Saturates at 4294967295; a minus sign negates modulo 2^32.
uint32_t str2ul(const std::string& text);

std::string quote(const std::string& text);
std::string unquote(const std::string& text);  // every '"' removed

// Pieces between separators; empty pieces stay except the one after a
// trailing separator.
std::list<std::string> split(const std::string& text, char separator);

// One token separated by white space; double quotes group and are dropped.
// False when nothing was read or the input ended inside quotes.
bool extractToken(std::istream& in, std::string& token);

int32_t swapBytes(int32_t value);

// "0x" and exactly 2n lowercase digits of the n low bytes, n from 1 to 4;
// "<NaN>" for any other n.
std::string hexPrint(uint32_t value, int bytes);

// The bytes of an open file from position `from` to its end, read in one
// piece where the file's size is known; none when it cannot be read there.
std::string readToEnd(FILE* file, int64_t from);
