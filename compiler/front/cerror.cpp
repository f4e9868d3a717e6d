/*
 * Posts numbered and parser diagnostics. Each numbered one gets its level from its number, is
 * counted, and is written to standard output and to the error file when its level is enabled. A
 * fatal diagnostic ends the compilation by throwing compilation_abort, and so does the error limit
 * unless it is deferred. The counters, the suppression table and the error file are shared by
 * every function here. error_init must come before posting for the file to receive anything,
 * error_uninit closes the file and removes it if nothing shown was counted, and error_reset
 * restores the start values.
 */
#include "compiler/front/cerror.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "compiler/front/hash.h"
#include "compiler/front/messages.h"
#include "compiler/front/position.h"
#include "platform/assert.h"
#include "platform/path.h"

// A numbered diagnostic shows when its level index (0 fatal, 1 error, 2 warning, 3 message) is no
// greater than this value, so fatals show at every level from 0 up.
int error_level = 2;

static unsigned error_count = 0;
static unsigned warning_count = 0;
static unsigned message_count = 0;
// The error count at which vpost_error throws, or sets the reached flag while deferred. Fatals are
// counted in error_count too, so they move toward this limit.
static const unsigned maxerror = 25;
// Keys are 4-byte message numbers. The table is created by the first suppress_message and freed by
// error_uninit and error_reset, so a lookup must allow for null.
static hash_t* suppressed_messages_table = nullptr;
static FILE* ferrptr = nullptr;
static std::string efilename;

namespace {

// index is compared against error_level, and word begins both output formats.
struct level_t {
  int index;
  const char* word;
  unsigned* counter;  // nullptr: counted nowhere
};

// The level goes by thousands: 2050 gives index 2, "Warning" and warning_count. From 4000 up a
// diagnostic shows as a message but touches no counter.
level_t s_level_of(unsigned number) {
  if (number < 1000) return {0, "Fatal", &error_count};
  if (number < 2000) return {1, "Error", &error_count};
  if (number < 3000) return {2, "Warning", &warning_count};
  if (number < 4000) return {3, "Message", &message_count};
  return {3, "Message", nullptr};
}

// The whole formatted text, however long: message arguments are outside
// text (names, file paths) and are never cut.
std::string s_format(const char* format, va_list args) {
  // vsnprintf consumes a va_list, so the sizing pass reads a copy and the writing pass reads args
  // itself; args must not be read again after this call.
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative length means a formatting failure and zero means empty text; both give an empty
  // string.
  if (length <= 0) return std::string();
  // One byte more holds the terminator that vsnprintf writes, and the resize drops it: a
  // 5-character text allocates 6 and ends at 5.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(&text[0], text.size(), format, args);
  text.resize(static_cast<size_t>(length));
  return text;
}

// A null stream is skipped, so callers need not check whether the error file is open. Flushing
// after each piece keeps the two outputs in posting order.
void print_error(FILE* stream, const std::string& text) {
  if (!stream) return;
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

bool is_message_suppressed(unsigned number) {
  uint32_t key = number;
  return suppressed_messages_table && hash_find(suppressed_messages_table, &key);
}

std::string s_current_path() { return platform::fullPath(yyfilename); }

// The unnumbered reports of the parsers and of two internal checks.
void s_unnumbered(const char* word, unsigned& counter, const char* format, va_list args) {
  // Unnumbered reports are never suppressed and never checked against the limit. They are counted
  // before printing, and the error file is flushed first so its earlier lines land before this
  // one.
  std::string text = s_format(format, args);
  std::string path = s_current_path();
  ++counter;
  if (ferrptr) std::fflush(ferrptr);
  print_error(stdout, path + ":" + std::to_string(yylineno) + ":" + word + ": " + text + "\n");
  print_error(ferrptr, std::string(word) + "[yy] " + path + " " + std::to_string(yylineno) +
                           " : " + text + "\n");
}

// Set by error_defer_limit. While it is set, reaching maxerror sets s_limit_reached instead of
// throwing.
bool s_limit_deferred = false;
bool s_limit_reached = false;
void (*s_watch)(unsigned number, const std::string& text) = nullptr;

// Suppression comes first, so a suppressed number is neither watched nor counted. The watch sees
// every other diagnostic before the limit drop, the count, the output and the throw. An unknown
// number or variant still posts, with the text "unknown diagnostic".
void vpost_error(unsigned number, unsigned variant, va_list args) {
  if (is_message_suppressed(number)) return;
  const message_entry_t* entry = find_message_variant(number, variant);
  const char* format = entry ? entry->text : "unknown diagnostic";
  level_t level = s_level_of(number);
  if (s_watch) {
    // The watch formats from its own copy so that args is still unread for the output below.
    va_list copy;
    va_copy(copy, args);
    s_watch(number, s_format(format, copy));
    va_end(copy);
  }
  // Once the deferred limit is reached, only fatals go on, so they are still counted, shown and
  // thrown.
  if (s_limit_reached && level.index != 0) return;
  if (level.counter) ++*level.counter;
  if (level.index <= error_level) {
    // The full path asks the system for the current directory: only for
    // messages that are shown.
    std::string path = s_current_path();
    std::string line = std::to_string(yylineno);
    std::string number_text = std::to_string(number);
    // The prefix goes out before the text is formatted: stdout gets "path:line:Word [n] " and the
    // file gets "Word[n] path line : ".
    print_error(stdout, path + ":" + line + ":" + level.word + " [" + number_text + "] ");
    print_error(ferrptr,
                std::string(level.word) + "[" + number_text + "] " + path + " " + line + " : ");
    std::string text = s_format(format, args) + "\n";
    print_error(stdout, text);
    print_error(ferrptr, text);
  }
  if (level.index == 0) throw compilation_abort();
  // With maxerror at 25, the 25th counted error throws here, or sets the reached flag when
  // deferred. A warning posted later under deferral is dropped above instead.
  if (error_count < maxerror) return;
  if (!s_limit_deferred) throw compilation_abort();
  s_limit_reached = true;
}

}  // namespace

// Opens in append mode, so an existing file keeps its earlier contents.
bool error_init(const std::string& file_name) {
  efilename = file_name;
  ferrptr = std::fopen(file_name.c_str(), "a");
  return ferrptr == nullptr;
}

void error_uninit() {
  bool failed_close = ferrptr && std::fclose(ferrptr) != 0;
  ferrptr = nullptr;
  hash_free(suppressed_messages_table, nullptr);
  suppressed_messages_table = nullptr;
  // A kind counts as shown only when its level is enabled: warnings need error_level 2 and
  // messages need 3. When nothing counted was shown, the file is removed.
  bool nothing_shown = error_count == 0 && (warning_count == 0 || error_level < 2) &&
                       (message_count == 0 || error_level < 3);
  if (nothing_shown && !efilename.empty()) platform::removeFile(efilename);
  if (failed_close && !nothing_shown)
    std::printf("unable to write file %s\n", efilename.c_str());
  efilename.clear();
}

void set_diagnostic_watch(void (*watch)(unsigned number, const std::string& text)) { s_watch = watch; }

unsigned get_error_count() { return error_count; }
unsigned get_warning_count() { return warning_count; }
unsigned get_message_count() { return message_count; }

void suppress_message(unsigned number) {
  if (!suppressed_messages_table) suppressed_messages_table = hash_create(4, 4, 32);
  TC_ASSERT(suppressed_messages_table != NULL);
  uint32_t key = number;
  TC_ASSERT(hash_add(suppressed_messages_table, &key) != NULL);
}

void post_error(unsigned number, ...) {
  va_list args;
  va_start(args, number);
  // The catch runs va_end when vpost_error throws compilation_abort, then passes the exception on
  // to the driver.
  try {
    vpost_error(number, 0, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}

void post_error_variant(unsigned number, unsigned variant, ...) {
  va_list args;
  va_start(args, variant);
  try {
    vpost_error(number, variant, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}

void yyerror(const char* format, ...) {
  // The parser's plain syntax error becomes numbered diagnostic 1100, so it can be suppressed,
  // watched and limited. Any other text stays unnumbered, and below level 1 it is only counted.
  if (std::strcmp(format, "syntax error") == 0) {
    post_error(1100);
    return;
  }
  va_list args;
  va_start(args, format);
  if (error_level > 0)
    s_unnumbered("Error", error_count, format, args);
  else
    ++error_count;
  va_end(args);
}

void yywarning(const char* format, ...) {
  // Unlike errors, warnings and messages below their level are not counted at all.
  if (error_level <= 1) return;
  va_list args;
  va_start(args, format);
  s_unnumbered("Warning", warning_count, format, args);
  va_end(args);
}

void yymessage(const char* format, ...) {
  if (error_level <= 2) return;
  va_list args;
  va_start(args, format);
  s_unnumbered("Message", message_count, format, args);
  va_end(args);
}

// Entries numbered below 500 are left out of both listings.
void show_message_list() {
  for (size_t i = 0; i < message_table_size; ++i)
    if (message_table[i].number >= 500)
      std::printf("%u: %s\n", message_table[i].number, message_table[i].text);
}

void show_message_help(unsigned number) {
  // Zero prints help for every listed entry. Any other number prints only the entry find_message
  // returns, and nothing when there is none.
  if (number == 0) {
    for (size_t i = 0; i < message_table_size; ++i) {
      const message_entry_t& entry = message_table[i];
      if (entry.number >= 500)
        std::printf("%u: %s\n%s\n\n", entry.number, entry.text, entry.help ? entry.help : "");
    }
    return;
  }
  if (const message_entry_t* entry = find_message(number))
    std::printf("%u: %s\n%s\n", entry->number, entry->text, entry->help ? entry->help : "");
}

// Every call clears the reached flag, but error_count stays as it is.
void error_defer_limit(bool deferred) {
  s_limit_deferred = deferred;
  s_limit_reached = false;
}

bool error_limit_reached() { return s_limit_reached; }

// The watch is kept, and the file is closed without the removal or the report that error_uninit
// makes.
void error_reset() {
  error_defer_limit(false);
  if (ferrptr) std::fclose(ferrptr);
  ferrptr = nullptr;
  hash_free(suppressed_messages_table, nullptr);
  suppressed_messages_table = nullptr;
  efilename.clear();
  error_count = warning_count = message_count = 0;
  error_level = 2;
}
