#pragma once
// The scanner's own entry points besides yylex.
#include <cstdint>
#include <cstdio>
#include <string>

int yylex();
extern FILE* yyin;
extern char* yytext;

// True when the text is a mnemonic of the compilation's processor (any case).
bool is_processor_mnemonic(const char* text);

struct constant_token_t {
  int32_t type;  // constant type 0..8
  uint32_t value;
};

// The type and value of an integer constant: its digits with the prefix,
// upper case, and its suffix (any of U and L).
constant_token_t classify_integer_constant(const std::string& digits, const std::string& suffix);

// The bytes of a string literal's body with its escape sequences translated.
std::string translate_string_escapes(const std::string& body);

// The actions of the two directive rules; the pragma one returns PRAGMA when
// the line becomes a token, else 0.
int scan_pragma_line();
void scan_line_marker();

// The full path of each file a line marker named, once each; the elements
// are char* copies.
struct hash_t;
extern hash_t* dependent_file_hash;
int yyinitlex();
void yyuninitlex();

// Scans this input from its start, in the normal state.
void scan_restart(FILE* input);

// Back to the state before the first token: no input buffer, line 0.
void scan_reset();

// The scanner's own fatal stop (one token, or the text scanned while looking
// for its end, fills the input buffer, which cannot grow): the message goes
// to standard error with a newline and this is thrown. The compilation ends
// with kScannerFatalStatus; the scanner is reset before it scans again.
struct scanner_fatal {};
constexpr int kScannerFatalStatus = 2;
[[noreturn]] void scan_fatal(const char* message);
