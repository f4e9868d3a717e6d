// Values of the constants in #if and #line lines.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "preprocessor/cpp.h"

namespace prep {

// The value of the constant scanned last; cpp_line reads its type and bits after a constant token.
value_t val;

namespace {

value_t make_int(ValueType type, uint32_t bits) {
  value_t v;
  v.type = type;
  v.bits = bits;
  return v;
}

// strtoll, then clamped to the signed 32-bit range.
int32_t read_clamped(const char* text, int base) {
  // Out-of-range input is clamped rather than reported, so an octal escape worth more than
  // INT32_MAX reads as INT32_MAX.
  errno = 0;
  long long value = std::strtoll(text, nullptr, base);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

struct Escape {
  char letter;
  uint32_t value;
};
constexpr Escape kEscapes[] = {
    {'"', 34}, {'\'', 39}, {'?', 63}, {'\\', 92}, {'a', 7}, {'b', 8},
    {'f', 12}, {'n', 10},  {'r', 13}, {'t', 9},   {'v', 11},
};

bool is_hex_digit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

void s_character_constant() {
  std::string text = token_text;
  // Skips the L prefix and the opening quote; the substring also drops the closing quote.
  size_t start = (text[0] == 'L') ? 2 : 1;
  std::string content = text.substr(start, text.size() - start - 1);
  // Only the first character of an unescaped constant counts, sign-extended through signed char,
  // so the byte 0xFF gives SINT -1.
  if (content[0] != '\\') {
    val = make_int(SINT, static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(content[0]))));
    return;
  }
  char escaped = content.size() > 1 ? content[1] : '\0';
  // An octal escape is read from just after the backslash, so "\101" gives UINT 65; a hex escape
  // is read from after "\x". strtoll stops both at the first character that is not a digit of the
  // base.
  if (escaped >= '0' && escaped <= '9') {
    val = make_int(UINT, static_cast<uint32_t>(read_clamped(content.c_str() + 1, 8)));
    return;
  }
  if (escaped == 'x') {
    val = make_int(UINT, static_cast<uint32_t>(read_clamped(content.c_str() + 2, 16)));
    return;
  }
  for (const Escape& e : kEscapes) {
    if (e.letter == escaped) {
      val = make_int(UINT, e.value);
      return;
    }
  }
  // Any other escape letter is reported and valued 0.
  print_error("unknown escape sequence");
  val = make_int(UINT, 0);
}

void s_integer(const std::string& text, bool decimal) {
  bool isUnsigned = false;
  size_t end = text.size();
  // Scans back over the non-hex characters at the end to find a u or U suffix; an l or L there is
  // skipped.
  while (end > 0 && !is_hex_digit(text[end - 1])) {
    if (text[end - 1] == 'u' || text[end - 1] == 'U') isUnsigned = true;
    --end;
  }
  // C prefix rule; binary constants get their binary value.
  int base = 10;
  size_t i = 0;
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) {
    base = 2;
    i = 2;
  } else if (text[0] == '0') {
    base = 8;
  }
  uint64_t value = 0;
  bool saturated = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else break;
    // A digit outside the base ends the number, so "08" reads as 0, and a suffix also stops the
    // loop.
    if (digit >= base) break;
    value = value * base + digit;
    if (value > UINT32_MAX) saturated = true;
    // Once the value passes UINT32_MAX it is pinned at 2^32, which keeps value * base within 64
    // bits however many digits follow.
    if (saturated) value = uint64_t(UINT32_MAX) + 1;
  }
  uint32_t unsignedValue = value > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(value);
  // A decimal constant without U stays signed and is clamped, so "3000000000" gives SINT
  // 2147483647.
  if (decimal) {
    if (isUnsigned) val = make_int(UINT, unsignedValue);
    else val = make_int(SINT, value > INT32_MAX ? INT32_MAX : static_cast<uint32_t>(value));
    return;
  }
  // Constants in other bases are signed when they fit and unsigned otherwise: "0x7FFFFFFF" is
  // SINT, "0xFFFFFFFF" is UINT 4294967295, and a saturated value is UINT 4294967295.
  if (!isUnsigned && value <= INT32_MAX) val = make_int(SINT, static_cast<uint32_t>(value));
  else val = make_int(UINT, unsignedValue);
}

void s_float(const std::string& text) {
  // Resetting val clears any bits left over from an earlier integer constant.
  val = value_t{};
  val.type = FLOAT;
  val.f = static_cast<long double>(std::strtod(text.c_str(), nullptr));
}

}  // namespace prep
