/*
 * Collects small helpers that the other units share: ASCII case and blank trimming, and 1-based
 * field cutting that steps over quoted strings and parenthesised groups. It also holds symbol-name
 * checks, operator precedence, radix parsing and formatting, and range checks that mask values out
 * of range. The rest covers per-pass .org_ section names, path splitting, error boxes and the
 * run-start time stamp. Positions are 1-based: text[p - 1] is the character at p, and text.size()
 * + 1 means the end. The only state kept here is the .org_ counter and the cached start time.
 */
#include "assembler/toolbox.h"

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cctype>

#include "assembler/directives.h"
#include "assembler/instructions.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/ui.h"
#include "platform/clock.h"
#include "platform/path.h"
#include "platform/text.h"

namespace ostrel {

namespace {

// Text up to the first delimiter, with a skipper for groups that may hold
// delimiters; shared by the three field cutters.
template <typename Skip>
void cutField(const std::string& text, size_t& pos, std::string& result, std::string_view delimiters, Skip skip) {
  // The skipper returns the last position of a group, so adding 1 resumes just after it. With
  // "A(1,2),B", a comma delimiter and the parens skipper, the scan steps from 2 past the ')' at 6
  // and stops on the ',' at 7. The result is "A(1,2)" and pos becomes 8.
  SkipSpaces(text, pos);
  size_t start = pos;
  size_t p = pos;
  while (p <= text.size() && delimiters.find(text[p - 1]) == std::string_view::npos) p = skip(text, p) + 1;
  // An unclosed group gives size + 1 from the skipper, and +1 pushes it one past; this pulls it
  // back to the end.
  if (p > text.size() + 1) p = text.size() + 1;
  AssignTrimmed(result, std::string_view(text).substr(start - 1, p - start), kLineLimit);
  // Moves past the delimiter, or to the end when none was found.
  pos = p <= text.size() ? p + 1 : text.size() + 1;
}

// A digit invalid for the base reports error 107 and is skipped, while the rest still count: hex
// "1G" gives 1. Values wrap modulo 2^32 before the cast: hex "FF" gives 255.
int32_t parseDigits(const std::string& digits, int base, const char* radixWords) {
  uint32_t value = 0;
  for (char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (d < 0 || d >= base) {
      ReportError(107, std::string(1, c) + radixWords);
      continue;
    }
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
  }
  return static_cast<int32_t>(value);
}

// Numbers the .org_ names; RestartOrgLabels sets it back to 0.
int32_t orgLabelCount = 0;

}  // namespace

std::string UpperStr(const std::string& text) { return platform::upperAscii(text); }

void UpperOutsideQuotesInPlace(std::string& text, size_t n) {
  char quote = 0;
  // `n` is exclusive: the characters at positions 1 to n-1. A string ends at the next matching
  // quote, and backslashes are not looked at.
  for (size_t i = 0; i + 1 < n && i < text.size(); ++i) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else {
      text[i] = UpperChar(c);
    }
  }
}

std::string UpperOutsideQuotes(const std::string& text, size_t n) {
  std::string out = text;
  UpperOutsideQuotesInPlace(out, n);
  return out;
}

std::string TrimBlanks(const std::string& text) { return platform::trim(text, " \t"); }

std::string TrimRightBlanks(const std::string& text) { return platform::trimRight(text, " \t"); }

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void TrimRightBlanksInPlace(std::string& text) {
  size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  text.resize(end);
}

void AssignTrimmed(std::string& out, std::string_view text, size_t limit) {
  size_t first = 0, end = text.size();
  while (first < end && isBlank(text[first])) ++first;
  while (end > first && isBlank(text[end - 1])) --end;
  // The limit is applied after trimming.
  out.assign(text.data() + first, std::min(end - first, limit));
}

// Zero or less gives an empty string; counts over 255 are held to 255.
std::string RepeatChar(char c, int n) { return n <= 0 ? "" : std::string(static_cast<size_t>(n > 255 ? 255 : n), c); }

std::string CutTo(const std::string& text, size_t limit) { return text.size() > limit ? text.substr(0, limit) : text; }

// Skips spaces only, not tabs.
void SkipSpaces(const std::string& text, size_t& pos) {
  while (pos <= text.size() && text[pos - 1] == ' ') ++pos;
}

// Returns the position of the closing quote. A quote with one backslash before it is escaped, but
// one after two backslashes closes, since those two form an escaped backslash. Returns size + 1
// when the string never closes.
size_t SkipQuoted(const std::string& text, size_t quotePos) {
  char q = text[quotePos - 1];
  for (size_t p = quotePos + 1; p <= text.size(); ++p) {
    if (text[p - 1] != q) continue;
    bool escaped = p >= 2 && text[p - 2] == '\\' && !(p >= 3 && text[p - 3] == '\\');
    if (!escaped) return p;
  }
  return text.size() + 1;
}

// `openPos` holds the '('. Returns the matching ')', or size + 1 if the group never closes;
// strings inside are stepped over, so their parentheses do not count.
size_t SkipParens(const std::string& text, size_t openPos) {
  int depth = 0;
  for (size_t p = openPos; p <= text.size(); ++p) {
    char c = text[p - 1];
    if (c == '"' || c == '\'') {
      p = SkipQuoted(text, p);
      // An unclosed string ends the search.
      if (p > text.size()) break;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return p;
    }
  }
  return text.size() + 1;
}

void NextField(const std::string& text, size_t& pos, std::string& result, std::string_view delimiters) {
  cutField(text, pos, result, delimiters, [](const std::string&, size_t p) { return p; });
}

void NextFieldParens(const std::string& text, size_t& pos, std::string& result, std::string_view delimiters) {
  cutField(text, pos, result, delimiters,
           [](const std::string& t, size_t p) { return t[p - 1] == '(' ? SkipParens(t, p) : p; });
}

void NextFieldQuoted(const std::string& text, size_t& pos, std::string& result, std::string_view delimiters) {
  cutField(text, pos, result, delimiters, [](const std::string& t, size_t p) {
    return (t[p - 1] == '"' || t[p - 1] == '\'') ? SkipQuoted(t, p) : p;
  });
}

// `first` is cut at the first comma without skipping groups; `rest` is what follows, with its
// leading spaces removed and nothing else trimmed. "A, B,C" gives "A" and "B,C".
void SplitOperand(const std::string& text, std::string& first, std::string& rest) {
  size_t pos = 1;
  NextField(text, pos, first, ",");
  SkipSpaces(text, pos);
  if (pos <= text.size())
    rest.assign(text, pos - 1, std::string::npos);
  else
    rest.clear();
}

bool IsAssignOperator(const std::string& text) {
  // The spaces around each operator and around `text` mean only whole operators match: "<" is not
  // found inside "<<=", and an empty text matches nothing.
  static const std::string set = " = += ++ -= -- *= /= %= &= |= ^= <<= >>= ";
  return set.find(" " + text + " ") != std::string::npos;
}

namespace {

// Operator words no symbol may take; "LOW" only where `mode` is 1.
template <typename Equal>
bool isOperatorWord(int mode, Equal equal) {
  static const char* const words[] = {"UPPER",        "HIGH",        "SCNSZ_LOW",     "SCNSZ_HIGH",    "SCNSZ_UPPER",
                                      "SCNEND_LOW",   "SCNEND_HIGH", "SCNEND_UPPER",  "SCNSTART_LOW",  "SCNSTART_HIGH",
                                      "SCNSTART_UPPER", "PAGE",      "BANK"};
  // "LOW" is refused only in mode 1, for symbols, and not for #define names.
  if (mode == 1 && equal("LOW")) return true;
  for (const char* w : words)
    if (equal(w)) return true;
  return false;
}

}  // namespace

bool IsReservedOperatorWord(const std::string& work, int mode) {
  return isOperatorWord(mode, [&](const char* w) { return work == w; });
}

bool IsValidSymbolName(const std::string& name, int mode) {
  // Operator words are compared case-blind against the first kNameLimit characters, while the
  // character rules apply to the whole name.
  std::string_view work = std::string_view(name).substr(0, static_cast<size_t>(kNameLimit));
  if (work.empty() || isOperatorWord(mode, [&](const char* w) { return EqualsUpper(work, w); })) return false;
  bool ok = IsIdentStart(static_cast<unsigned char>(name[0]));
  for (size_t i = 1; ok && i < name.size(); ++i) ok = IsIdentChar(static_cast<unsigned char>(name[i]));
  if (mode == 0 || !ok) return ok;
  // Mode 1 also refuses any name that the instruction, special or directive lookup returns with a
  // nonzero index.
  return FindInstr(name).index == 0 && FindSpecial(name).index == 0 && FindDirective(name).index == 0;
}

int OperatorPrecedence(const std::string& op) {
  struct Level {
    const char* op;
    int level;
  };
  // A higher level binds tighter: "*" at 7 before "+" at 6; "||" is lowest at 0. Unknown operators
  // give -1.
  static const Level levels[] = {{"*", 7},  {"/", 7},  {"%", 7},  {"+", 6},  {"-", 6}, {"<<", 5}, {">>", 5},
                                 {">=", 4}, {">", 4},  {"<", 4},  {"<=", 4}, {"==", 4}, {"!=", 4}, {"&", 3},
                                 {"^", 2},  {"|", 2},  {"&&", 1}, {"||", 0}};
  for (const Level& l : levels)
    if (op == l.op) return l.level;
  return -1;
}

int32_t ParseBinary(const std::string& digits) { return parseDigits(digits, 2, " in binary"); }
int32_t ParseDecimal(const std::string& digits) { return parseDigits(digits, 10, " in decimal"); }
// The misspelling is the text users of the assembler know.
int32_t ParseHex(const std::string& digits) { return parseDigits(digits, 16, " in hexidecimal"); }
int32_t ParseOctal(const std::string& digits) { return parseDigits(digits, 8, " in octal"); }

int32_t EscapeValue(char c) {
  // Letters match in either case: 'n' and 'N' give 10. A quote, '?' or a backslash stands for
  // itself, and anything else reports error 107 and gives 0.
  switch (platform::upperAscii(c)) {
    case '"': case '\'': case '?': case '\\': return static_cast<unsigned char>(c);
    case '0': return 0;
    case 'A': return 7;
    case 'B': return 8;
    case 'F': return 12;
    case 'N': return 10;
    case 'R': return 13;
    case 'T': return 9;
    case 'V': return 11;
    default:
      ReportError(107, std::string(1, c));
      return 0;
  }
}

std::string HexByte(int32_t v) { return platform::hexDigits(static_cast<uint32_t>(v), 2); }
std::string HexWord(int32_t v) { return platform::hexDigits(static_cast<uint32_t>(v), 4); }
std::string HexLong(int32_t v) { return platform::hexDigits(static_cast<uint32_t>(v), 8); }
std::string DecStr(int32_t v) { return std::to_string(v); }

std::string OctStr(int32_t v) {
  // 5 digits for values up to 0xFFFF and 10 above: 8 gives "00010", and 0x10000 gives
  // "0000200000".
  int n = v <= 0xFFFF ? 5 : 10;
  std::string out;
  for (int i = n - 1; i >= 0; --i) out += static_cast<char>('0' + ((static_cast<uint32_t>(v) >> (3 * i)) & 7));
  return out;
}

std::string RadixStr(int32_t v) {
  // Radix 1 gives four hex digits, 2 gives octal, and any other value gives decimal.
  switch (State.Radix) {
    case 1: return HexWord(v);
    case 2: return OctStr(v);
    default: return DecStr(v);
  }
}

int32_t CoverMask(int32_t n) {
  // The smallest 2^k - 1 not below n: 200 and 255 give 255, 256 gives 511, and n <= 1 gives 1.
  // int64_t keeps the doubling from overflowing near INT32_MAX.
  int64_t m = 1;
  while (m < n) m = 2 * m + 1;
  return static_cast<int32_t>(m);
}

bool InRangeOrMask(int32_t& v, int32_t lo, int32_t hi) {
  if (v >= lo && v <= hi) return true;
  // 300 checked against 0..255 becomes 300 & 255 = 44, and the result is false.
  v &= CoverMask(hi);
  return false;
}

bool CheckRangeError(int32_t& v, int32_t lo, int32_t hi) {
  // Keeps the value before masking for the message.
  int32_t before = v;
  if (InRangeOrMask(v, lo, hi)) return true;
  ReportError(126, RadixStr(before) + " not between " + RadixStr(lo) + " and " + RadixStr(hi));
  return false;
}

bool CheckRangeBank(int32_t& v, int32_t lo, int32_t hi) {
  if (InRangeOrMask(v, lo, hi)) return true;
  ReportMessage(302);
  return false;
}

bool CheckRangeWarn(int32_t& v, int32_t lo, int32_t hi) {
  if (InRangeOrMask(v, lo, hi)) return true;
  ReportWarning(202);
  return false;
}

// Post-increment: the first call gives ".org_0".
std::string NewOrgLabel() { return CutTo(".org_" + DecStr(orgLabelCount++), kNameLimit); }

void RestartOrgLabels() { orgLabelCount = 0; }

int ParseOnOff(const std::string& text) {
  // Only exact upper case is matched; anything else reports error 129 and counts as ON.
  if (text == "ON") return 1;
  if (text == "OFF") return 0;
  ReportError(129, "\"ON\" or \"OFF\", got \"" + text + "\"");
  return 1;
}

void SplitFileName(const std::string& path, std::string& dir, std::string& base, std::string& ext) {
  platform::PathParts parts = platform::splitPath(path);
  dir = parts.dir;
  std::string name = parts.base + parts.ext;
  // The base ends at the first '.' of the file name, so "prog.tar.asm" gives "prog".
  base = name.substr(0, name.find('.'));
  ext = parts.ext;
}

bool HasNoExtension(const std::string& path) {
  // A path ending in '.' counts as having an extension.
  return platform::splitPath(path).ext.empty() && (path.empty() || path.back() != '.');
}

std::string CurrentDirectory() {
  std::string dir = platform::currentDirectory();
  // Always ends in '/', so a file name can be appended directly.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string SystemReason(int error) { return error ? std::string(" (") + std::strerror(error) + ")" : ""; }

void OutputFailure::note() {
  // Keeps only the first failure, with the errno of that call.
  if (failed) return;
  failed = true;
  error = errno;
}

void FatalOpenError(const std::string& name, const std::string& what, int error) {
  // Sets the abort flag before the box is shown.
  State.FatalAbort = true;
  ShowErrorBox("Couldn't open " + what + " \"" + name + "\"" + SystemReason(error) + ".");
}

void WriteFailedBox(const std::string& what, const std::string& name, int error) {
  ShowErrorBox("Couldn't write " + what + " \"" + name + "\"" + SystemReason(error) + ".");
}

void ShowErrorBox(const std::string& text) { Ui().ShowErrorBox(text); }

// Every date and time a run writes is the one it started at.
std::time_t RunStartTime() {
  // Set at the first call, so every stamp of the run shows that moment.
  static const std::time_t start = platform::now();
  return start;
}

// Two-digit day, abbreviated month name and two-digit year, at the run's start time.
std::string DateStamp() { return platform::formatLocalTime("%d%b%y", RunStartTime()); }

int32_t TimeStamp() {
  std::string hhnn = platform::formatLocalTime("%H%M", RunStartTime());
  // Hours and minutes read as one number: "0930" gives 930.
  return static_cast<int32_t>(std::stol(hhnn));
}

}  // namespace ostrel
