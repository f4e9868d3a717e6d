// #line and #pragma lines, read token by token with one token of look-ahead.
#include "compiler/front/pragma.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "compiler/front/cerror.h"
#include "compiler/front/compiler.h"
#include "compiler/front/hash.h"
#include "compiler/front/hlmem.h"
#include "compiler/front/list.h"
#include "compiler/front/position.h"
#include "compiler/front/scan.h"
#include "compiler/front/tokens.h"
#include "platform/assert.h"
#include "platform/path.h"

namespace {

// Token codes the scanner returns at a line's end and at the end of input; every directive parse
// stops at one of them.
const int END_OF_LINE = 10;
const int END_OF_INPUT = 0;

// The one token of look-ahead, where -1 means none is held and get_current_token then reads one.
// Both public handlers reset it on exit, so no token carries over to the next directive.
int yylookahead = -1;

varlocate_bank_t s_varlocate_bank = nullptr;
varlocate_section_t s_varlocate_section = nullptr;

// Names a save list may not hold: the compiler saves them itself.
const char* const protectedlocs[] = {"FSR0",  "FSR0L", "FSR0H", "FSR1", "FSR1L",
                                     "FSR1H", "FSR2",  "FSR2L", "FSR2H", "PCL",
                                     "STATUS", "WREG", "BSR",   nullptr};

// Replaces the current token and yylval, so a name or string read from yylval must be taken before
// this call.
void advance() { yylookahead = yylex(); }

int get_current_token() {
  if (yylookahead == -1) advance();
  return yylookahead;
}

int match(int token) { return get_current_token() == token; }

void resetlookahead() { yylookahead = -1; }

bool s_is_word(const char* word) {
  return match(IDENTIFIER) && std::strcmp(yylval.name, word) == 0;
}

bool s_at_line_end() { return match(END_OF_LINE); }

// Leaves the line end or input end as the current token rather than consuming it, so a later
// s_at_line_end or s_interrupt_end still sees it.
void s_skip_line() {
  while (!match(END_OF_LINE) && !match(END_OF_INPUT)) advance();
}

// A string literal's text without its quotes, as the scanner gave it.
char* s_literal_text() { return yylval.string.text; }

bool s_is_protected(const char* name) {
  for (const char* const* p = protectedlocs; *p; ++p)
    if (std::strcmp(*p, name) == 0) return true;
  return false;
}

// Records the current file once per full path, checking the hash first. The list and the hash each
// get their own strdup copy, so the list's copy can be freed while the hash still blocks a second
// entry.
void s_record_dependent_file() {
  std::string path = platform::fullPath(yyfilename);
  char* key = const_cast<char*>(path.c_str());
  if (hash_find(dependent_file_hash, &key)) return;
  TC_ASSERT_IN("compiler/front/pragma", dependent_file_list != NULL);
  auto* cell = static_cast<char**>(list_append(dependent_file_list));
  TC_ASSERT_IN("compiler/front/pragma", cell != NULL);
  *cell = strdup(path.c_str());
  auto* element = static_cast<char**>(hash_add(dependent_file_hash, &key));
  TC_ASSERT_IN("compiler/front/pragma", element != NULL);
  *element = strdup(path.c_str());
}

// The decimal digits at the start of the text; a number too large for a
// line stops at the largest one.
int s_line_number(const char* text) {
  // Worked: 120 gives 120, while 99999999999 stops growing at INT32_MAX, so a long number cannot
  // overflow.
  long long number = 0;
  for (const char* p = text; *p >= '0' && *p <= '9'; ++p)
    number = std::min<long long>(number * 10 + (*p - '0'), INT32_MAX);
  return static_cast<int>(number);
}

// The address of a section pragma: the constant's text in the base its
// prefix gives; suffixes end it and a base-2 constant reads as 0.
uint32_t s_address(const char* text) {
  // Base 0 follows the prefix: 0x300 reads as 768 and 010 as 8. A value above 32 bits is clamped
  // to 0xFFFFFFFF.
  unsigned long long value = std::strtoull(text, nullptr, 0);
  return value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(value);
}

int s_section_pragma(pragma_t* record, const char* word) {
  record->kind = PRAGMA_SECTION;
  static const char letters[] = "ciur";
  // The word's first letter picks the type: code gives index 0 plus 1, which is SECTION_CODE, and
  // romdata gives index 3 plus 1, which is SECTION_ROMDATA.
  record->data.section.type = static_cast<int32_t>(std::strchr(letters, word[0]) - letters) + 1;
  advance();
  if (!match(IDENTIFIER) && !match(OVERLAY)) {
    // A bare type word ends here with a null name, which selects the type's default section.
    if (s_at_line_end()) return 1;
    post_error(1013);
    return 0;
  }
  // The overlay and access modifiers may come in any order before the name; a repeated one is
  // reported and the loop goes on.
  while (match(OVERLAY) || s_is_word("access")) {
    bool overlay = match(OVERLAY);
    int32_t& flag = overlay ? record->data.section.overlay : record->data.section.access;
    if (flag)
      post_error(1014, overlay ? "overlay" : "access");
    else
      flag = 1;
    advance();
  }
  if (!match(IDENTIFIER)) {
    post_error(1013);
    return 0;
  }
  char* name = yylval.name;
  advance();
  // An optional = constant gives an absolute address, taken from the constant's scanned text.
  if (match('=')) {
    advance();
    if (!match(CONSTANT)) {
      post_error(1013);
      return 0;
    }
    uint32_t address = s_address(yytext);
    advance();
    if (!s_at_line_end()) {
      post_error(1013);
      return 0;
    }
    record->data.section.name = name;
    record->data.section.has_address = 1;
    record->data.section.address = address;
    return 1;
  }
  if (!s_at_line_end()) {
    post_error(1013);
    return 0;
  }
  record->data.section.name = name;
  return 1;
}

void s_push_save_item(pragma_t* record, int32_t kind, char* name) {
  auto* item = hl_new<save_item_t>();
  item->kind = kind;
  item->name = name;
  // Each item is pushed on the front, so the list ends up in the reverse of the line's order.
  item->next = record->data.interrupt.save_list;
  record->data.interrupt.save_list = item;
}

// The end of an interrupt pragma: 1 at the end of the line.
int s_interrupt_end() {
  if (s_at_line_end()) return 1;
  post_error(1020, "interrupt");
  s_skip_line();
  return 0;
}

// Each turn advances past the = or comma before it. A protected name is reported and left out, and
// the list goes on.
int s_save_list(pragma_t* record) {
  do {
    advance();
    if (!match(IDENTIFIER)) {
      post_error(1017);
      s_skip_line();
      return s_interrupt_end();
    }
    char* name = yylval.name;
    advance();
    // Only section directly followed by ( takes the section form; otherwise section is treated as
    // a symbol name.
    if (std::strcmp(name, "section") == 0 && match('(')) {
      advance();
      if (!match(STRING_LITERAL)) {
        post_error(1002, "string constant");
        return s_interrupt_end();
      }
      char* section = s_literal_text();
      advance();
      if (!match(')')) {
        post_error(1002, ")");
        return s_interrupt_end();
      }
      s_push_save_item(record, SAVE_SECTION, section);
      advance();
    } else if (s_is_protected(name)) {
      post_error(1019, name);
    } else {
      s_push_save_item(record, SAVE_SYMBOL, name);
    }
  } while (match(','));
  return s_interrupt_end();
}

int s_interrupt_pragma(pragma_t* record, bool high_priority) {
  record->data.interrupt.high_priority = high_priority ? 1 : 0;
  advance();
  if (!match(IDENTIFIER)) {
    post_error(1018);
    s_skip_line();
    return 0;
  }
  record->kind = PRAGMA_INTERRUPT;
  record->data.interrupt.function = yylval.name;
  advance();
  // An identifier other than save right after the function names the temporary-data section.
  if (match(IDENTIFIER) && !s_is_word("save")) {
    record->data.interrupt.tmp_section = yylval.name;
    advance();
  }
  if (!match(IDENTIFIER)) {
    if (s_at_line_end()) return 1;
    post_error(1020, "interrupt");
    s_skip_line();
    return 0;
  }
  if (!s_is_word("save")) {
    post_error(1020, "interrupt");
    s_skip_line();
    return 0;
  }
  advance();
  if (!match('=')) {
    // save with nothing after it on the line is accepted with an empty save list.
    if (s_at_line_end()) return 1;
    post_error(1002, "=");
    s_skip_line();
    return 0;
  }
  return s_save_list(record);
}

void s_varlocate_pragma() {
  advance();
  if (match(CONSTANT)) {
    // The bank is the constant's low eight bits: 0x1F3 gives 0xF3.
    int bank = static_cast<int>(yylval.constant.value & 0xFF);
    advance();
    while (match(IDENTIFIER)) {
      if (s_varlocate_bank) s_varlocate_bank(yylval.name, bank);
      advance();
      if (!match(',')) break;
      advance();
    }
  } else if (match(STRING_LITERAL)) {
    char* section = s_literal_text();
    advance();
    while (match(IDENTIFIER)) {
      if (s_varlocate_section) s_varlocate_section(yylval.name, section);
      advance();
      if (!match(',')) break;
      advance();
    }
    hl_release(section);
  } else {
    post_error(1013);
    return;
  }
  if (!s_at_line_end()) post_error(1013);
}

int s_pragma(pragma_t* record) {
  advance();
  if (!match(IDENTIFIER)) {
    s_skip_line();
    return 0;
  }
  const char* word = yylval.name;
  if (!std::strcmp(word, "list") || !std::strcmp(word, "nolist")) {
    advance();
    s_skip_line();
    return 0;
  }
  for (const char* section : {"code", "idata", "udata", "romdata"})
    if (!std::strcmp(word, section)) return s_section_pragma(record, word);
  if (!std::strcmp(word, "interrupt")) return s_interrupt_pragma(record, true);
  if (!std::strcmp(word, "interruptlow")) return s_interrupt_pragma(record, false);
  // varlocate entries go straight to the receivers, so this line never becomes a token.
  if (!std::strcmp(word, "varlocate")) {
    s_varlocate_pragma();
    return 0;
  }
  post_error(2002, word);
  s_skip_line();
  return 0;
}

}  // namespace

void set_varlocate_receivers(varlocate_bank_t bank, varlocate_section_t section) {
  s_varlocate_bank = bank;
  s_varlocate_section = section;
}

int pragma_directive(pragma_t* record) {
  // Zeroing first makes every field left unparsed mean its default: null names, no flags, no
  // address and an empty save list.
  std::memset(record, 0, sizeof *record);
  int result = 0;
  try {
    result = s_pragma(record);
  } catch (...) {
    resetlookahead();
    throw;
  }
  resetlookahead();
  return result;
}

void line_directive() {
  try {
    advance();
    if (!match(CONSTANT)) {
      post_error(1016);
    } else {
      yylineno = s_line_number(yytext) - 1;
      advance();
      // An empty name (or one cut short by a NUL) keeps the current file:
      // the symbol table and the object's line records take an empty file
      // name for "no file", and every line of code must name its file.
      if (match(STRING_LITERAL)) {
        if (*yylval.string.text) yyfilename = yylval.string.text;
        advance();
      }
      // The file is recorded as a dependency only when the marker's line ends cleanly.
      if (s_at_line_end())
        s_record_dependent_file();
      else
        post_error(1020, "#line");
    }
  } catch (...) {
    resetlookahead();
    throw;
  }
  resetlookahead();
}
