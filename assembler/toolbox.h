#pragma once
// Small text, name, number and file-name helpers shared by every unit.
// Positions are 1-based like source columns; one past the end means the end.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace ostrel {

// Texts.
std::string UpperStr(const std::string& text);
// ASCII upper case of one character, inline for the loops that run over
// every character of every line (the same mapping as UpperStr).
inline char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// Orders `text` upper-cased against `upper` (already upper case) as
// UpperStr(text).compare(upper) does, without making the copy.
inline int CompareUpper(std::string_view text, const char* upper) {
  for (size_t i = 0; i < text.size(); ++i) {
    auto a = static_cast<unsigned char>(UpperChar(text[i]));
    auto b = static_cast<unsigned char>(upper[i]);
    if (b == 0) return 1;  // `upper` is a proper prefix
    if (a != b) return a < b ? -1 : 1;
  }
  return upper[text.size()] == 0 ? 0 : -1;
}
inline bool EqualsUpper(std::string_view text, const char* upper) { return CompareUpper(text, upper) == 0; }
// Upper-cases characters 1..n-1 except inside '"' or '\'' strings.
std::string UpperOutsideQuotes(const std::string& text, size_t n);
void UpperOutsideQuotesInPlace(std::string& text, size_t n);
std::string TrimBlanks(const std::string& text);
std::string TrimRightBlanks(const std::string& text);
void TrimRightBlanksInPlace(std::string& text);
// out = CutTo(TrimBlanks(text), limit), made without the intermediate copies.
void AssignTrimmed(std::string& out, std::string_view text, size_t limit);
std::string RepeatChar(char c, int n);
std::string CutTo(const std::string& text, size_t limit);
void SkipSpaces(const std::string& text, size_t& pos);
size_t SkipQuoted(const std::string& text, size_t quotePos);
size_t SkipParens(const std::string& text, size_t openPos);
void NextField(const std::string& text, size_t& pos, std::string& result, std::string_view delimiters);
void NextFieldParens(const std::string& text, size_t& pos, std::string& result, std::string_view delimiters);
void NextFieldQuoted(const std::string& text, size_t& pos, std::string& result, std::string_view delimiters);
void SplitOperand(const std::string& text, std::string& first, std::string& rest);
bool IsAssignOperator(const std::string& text);

// Names.
// Inline: the scanners ask for every character of every line.
inline bool IsIdentStart(unsigned char c) {
  return c == '#' || c == '.' || c == '?' || c == '@' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') ||
         (c >= 128 && c <= 254);
}
inline bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
// Mode 1: symbols (no operator words, mnemonics or directives); mode 0: #define names.
bool IsValidSymbolName(const std::string& name, int mode);
bool IsReservedOperatorWord(const std::string& upperName, int mode);
int OperatorPrecedence(const std::string& op);

// Numbers.
int32_t ParseBinary(const std::string& digits);
int32_t ParseDecimal(const std::string& digits);
int32_t ParseHex(const std::string& digits);
int32_t ParseOctal(const std::string& digits);
int32_t EscapeValue(char c);
std::string HexByte(int32_t v);
std::string HexWord(int32_t v);
std::string HexLong(int32_t v);
std::string DecStr(int32_t v);
std::string OctStr(int32_t v);
std::string RadixStr(int32_t v);
int32_t CoverMask(int32_t n);
bool InRangeOrMask(int32_t& v, int32_t lo, int32_t hi);
bool CheckRangeError(int32_t& v, int32_t lo, int32_t hi);
bool CheckRangeBank(int32_t& v, int32_t lo, int32_t hi);
bool CheckRangeWarn(int32_t& v, int32_t lo, int32_t hi);
// The section name of the next ORG in object mode: .org_0, .org_1 and so on.
std::string NewOrgLabel();
// Each pass counts from .org_0 again, so that pass 2 opens by name the
// sections pass 1 created.
void RestartOrgLabels();
int ParseOnOff(const std::string& text);

// Files and the user.
void SplitFileName(const std::string& path, std::string& dir, std::string& base, std::string& ext);
bool HasNoExtension(const std::string& path);
std::string CurrentDirectory();
// The system's reason for a failed file operation (an errno value), as
// " (No space left on device)" to follow a file name; empty for 0.
std::string SystemReason(int error);
// The first failed write or close of an output, with the system's reason.
struct OutputFailure {
  bool failed = false;
  int error = 0;
  // Called right after the failing call, while errno still holds its reason.
  void note();
};
// "Couldn't open <what> "<name>" (reason)." in an error box; the run aborts.
// `error` is the errno of the failed open.
void FatalOpenError(const std::string& name, const std::string& what, int error);
// "Couldn't write <what> "<name>" (reason)." in an error box.
void WriteFailedBox(const std::string& what, const std::string& name, int error);
void ShowErrorBox(const std::string& text);
std::time_t RunStartTime();
std::string DateStamp();
int32_t TimeStamp();

}  // namespace ostrel
