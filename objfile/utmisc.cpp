/*
 * Text and number helpers: a parser with 32-bit results, quoting and splitting, a tokenizer for
 * input separated by white space, byte swapping, hex formatting, and a whole-file reader that
 * prefers one sized read.
 */
#include "objfile/utmisc.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>

#include "platform/path.h"
#include "platform/text.h"

namespace {

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 is above every base used, so any other character ends the digit loop.
  return 99;
}

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// The reading of the C library's strtoul with 32-bit results, written out so
// that the result is the same on every host width.
uint32_t str2ul(const std::string& text) {
  int base = 10;
  size_t i = 0;
  // Trace: "0x1F" gets base 16 from index 2, and its digits 1 and F give 31. "12" is too short for
  // this test and reads as decimal 12.
  if (text.size() >= 3 && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  }
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // A second prefix after a sign is skipped only when a hex digit follows it: "0x-0x10" skips both
  // prefixes, reads 16 and negates it to 4294967280.
  if (base == 16 && i + 2 < text.size() && text[i] == '0' &&
      (text[i + 1] == 'x' || text[i + 1] == 'X') && digitValue(text[i + 2]) < 16)
    i += 2;
  uint64_t value = 0;
  bool overflow = false;
  for (; i < text.size() && digitValue(text[i]) < base; ++i) {
    value = value * base + digitValue(text[i]);
    // Clamping at every step keeps value*base within 64 bits however many digits follow.
    if (value > 0xFFFFFFFFu) {
      overflow = true;
      value = 0xFFFFFFFFu;
    }
  }
  if (overflow) return 0xFFFFFFFFu;
  uint32_t result = static_cast<uint32_t>(value);
  // Negation wraps: "-1" gives 4294967295.
  return negative ? 0u - result : result;
}

std::string quote(const std::string& text) { return "\"" + text + "\""; }

std::string unquote(const std::string& text) {
  std::string result;
  for (char c : text)
    if (c != '"') result += c;
  return result;
}

std::list<std::string> split(const std::string& text, char separator) {
  std::list<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == separator) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  // "a,,b," gives a, an empty piece and b; an empty text gives no pieces.
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

bool extractToken(std::istream& in, std::string& token) {
  token.clear();
  while (!in.fail()) {
    int c = in.peek();
    if (c == std::char_traits<char>::eof() || !isSpace(static_cast<char>(c))) break;
    in.get();
  }
  bool inQuotes = false;
  bool any = false;
  for (;;) {
    int c = in.get();
    if (c == std::char_traits<char>::eof()) break;
    char ch = static_cast<char>(c);
    if (inQuotes) {
      if (ch == '"')
        inQuotes = false;
      else {
        token += ch;
        any = true;
      }
    } else if (ch == '"') {
      inQuotes = true;
    } else if (isSpace(ch)) {
      // The separating blank is consumed. A lone "" returns false here, because it added no
      // character.
      return any;
    } else {
      token += ch;
      any = true;
    }
  }
  // At end of input, a token still inside quotes is rejected, although its characters stay in
  // token.
  return !inQuotes && any;
}

int32_t swapBytes(int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  // 0x11223344 becomes 0x44332211.
  v = (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
  return static_cast<int32_t>(v);
}

std::string hexPrint(uint32_t value, int bytes) {
  if (bytes < 1 || bytes > 4) return "<NaN>";
  return "0x" + platform::hexDigits(value, 2 * bytes, false);
}

std::string readToEnd(FILE* file, int64_t from) {
  std::string bytes;
  // A pipe cannot seek; read from its start, it is already there.
  if (from < 0 || (fseeko(file, from, SEEK_SET) != 0 && !(from == 0 && errno == ESPIPE)))
    return bytes;
  struct stat st;
  int descriptor = fileno(file);
  if (descriptor >= 0 && fstat(descriptor, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > from) {
    bytes.resize(static_cast<size_t>(st.st_size - from));
    // The second resize trims to what fread actually delivered, in case the file shrank or a read
    // stopped early.
    bytes.resize(std::fread(&bytes[0], 1, bytes.size(), file));
  }
  // A stream of unknown size (a pipe, a memory stream), or one that grew.
  char chunk[4096];
  // For a regular file read in full above, this loop normally finds nothing left.
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
  return bytes;
}
