/*
 * ASCII-only case mapping and comparison, blank trimming, a digits test and fixed-width
 * hexadecimal formatting. The string forms of the case functions map each character through the
 * char forms.
 */
#include "platform/text.h"

namespace platform {

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string upperAscii(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = upperAscii(c);
  return out;
}

std::string lowerAscii(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = lowerAscii(c);
  return out;
}

// Walks both texts until either ends; they are equal only when both end at the same index, so "ab"
// and "abc" differ.
bool equalIgnoringAsciiCase(const std::string& text, const char* name) {
  size_t i = 0;
  for (; i < text.size() && name[i] != '\0'; ++i)
    if (lowerAscii(text[i]) != lowerAscii(name[i])) return false;
  return i == text.size() && name[i] == '\0';
}

bool equalIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

std::string trim(const std::string& text, const char* blanks) {
  size_t first = text.find_first_not_of(blanks);
  // An empty text, or one made only of blanks, gives "".
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

std::string trimRight(const std::string& text, const char* blanks) {
  size_t last = text.find_last_not_of(blanks);
  return last == std::string::npos ? "" : text.substr(0, last + 1);
}

bool isAllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Fills from the last digit leftward, four bits per digit, so bits beyond the width are dropped:
// hexDigits(0x1A2, 2) gives "A2". A width of zero or less gives an empty text.
std::string hexDigits(uint32_t value, int digits, bool upperCase) {
  const char* set = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out(static_cast<size_t>(digits > 0 ? digits : 0), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) out[static_cast<size_t>(i)] = set[value & 0xF];
  return out;
}

}  // namespace platform
