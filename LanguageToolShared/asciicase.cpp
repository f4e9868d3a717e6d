/*
 * Compares text to a C string character by character after folding only A-Z to lowercase; equal
 * only if both end together.
 */
#include "LanguageToolShared/asciicase.h"

namespace {
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
}  // namespace

bool equalIgnoringAsciiCase(const std::string& text, const char* name) {
  size_t i = 0;
  for (; i < text.size() && name[i] != '\0'; ++i)
    if (lowerAscii(text[i]) != lowerAscii(name[i])) return false;
  return i == text.size() && name[i] == '\0';
}
