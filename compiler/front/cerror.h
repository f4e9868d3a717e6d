#pragma once
// Numbered diagnostics: levels, counting, suppression, the console and
// error-file formats, the error limit, and the message listings.
#include <string>

// Thrown when a fatal diagnostic is posted or the error limit is reached;
// the driver catches it at its abort point and skips the remaining passes.
struct compilation_abort {};

extern int error_level;  // -w: 1 errors, 2 adds warnings, 3 adds messages

bool error_init(const std::string& file_name);  // true on failure
void error_uninit();

unsigned get_error_count();
unsigned get_warning_count();
unsigned get_message_count();

void suppress_message(unsigned number);

void post_error(unsigned number, ...);
// The same with the wording of a later table entry of the number.
void post_error_variant(unsigned number, unsigned variant, ...);

void yyerror(const char* format, ...) __attribute__((format(printf, 1, 2)));
void yywarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void yymessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While deferred, reaching the error limit does not end the compilation
// at once: the tree translator's parser stops at its next token, freeing
// what its stack holds, and ends the compilation then. Diagnostics after
// the limit are dropped meanwhile; a fatal one still ends it at once.
void error_defer_limit(bool deferred);
bool error_limit_reached();

void show_message_list();
void show_message_help(unsigned number);

// Called with every diagnostic posted, shown or not, before a fatal one
// ends the compilation: the fuzz targets watch for internal faults (100)
// this way. Null stops the watch; error_reset keeps it.
void set_diagnostic_watch(void (*watch)(unsigned number, const std::string& text));

// Back to the state at program start: counters, level, suppressions, file.
void error_reset();
