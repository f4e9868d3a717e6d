#pragma once
// What the parts of the preprocessor share: the program state, the scanner's
// token interface and start conditions, the input-source stack, the macro
// table and the value of #if operands.
#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct yy_buffer_state;

namespace prep {
struct FileText;
}

namespace prep {

// ---- program state -------------------------------------------------------

extern std::string yyfilename;                   // file being read, as in markers and __FILE__
extern int32_t yylineno;                         // line being read in that file
extern std::optional<std::string> source_file_dir;  // directory of the main input; none for stdin
extern int error_cnt;

// Ends the run from anywhere below main with the given exit status.
struct RunEnd {
  int status;
};

// Counted error: "<full path>:<line>: <message>" on stderr and in the error file.
void print_error(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, headed with another line than the current one.
void print_error_at(int32_t line, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same, headed with another file and line: for what began elsewhere.
void print_error_in(const std::string& file, int32_t line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void print_error_header();

// The preprocessed text goes through here, so a line marker always knows
// whether it starts an output line.
void out_write(const char* text, size_t length);
void out_write(const std::string& text);

// Runs the whole program; returns the exit status (-1 for the failures that
// the caller sees as 255).
int prennik_main(int argc, char** argv);

// ---- scanner -------------------------------------------------------------

enum StartCondition : int {
  SC_INITIAL = 0,
  SC_DEFINE = 1,
  SC_MACROBODY = 2,
  SC_IFEXPR = 3,
  SC_IFSKIP = 4,
  SC_IFDONE = 5,
  SC_IFDEF = 6,
  SC_LINE = 7,
  SC_ERROR = 8,
  SC_MACROARGS = 9,
  SC_INCLUDE = 10,
  SC_HEADERNAME = 11,
  SC_MACROCALL = 12,
};

enum Token : int {
  TOK_IDENT = 256,
  TOK_ELLIPSIS = 257,
  TOK_CONSTANT = 258,
  TOK_LSHIFT = 259,
  TOK_RSHIFT = 260,
  TOK_LE = 261,
  TOK_GE = 262,
  TOK_EQ = 263,
  TOK_NE = 264,
  TOK_ANDAND = 265,
  TOK_OROR = 266,
  TOK_STRING = 267,
  TOK_PASTE = 268,
  TOK_PUNCT = 269,
  TOK_BLANKS = 270,  // a run of blanks in a macro argument
};

constexpr size_t YYLMAX = 8192;
constexpr char SEPARATOR_MARK = '\xFD';
constexpr char NOEXPAND_MARK = '\xFE';

// Text of the last token; some rules replace it.
extern std::string token_text;

int cpp_lex();
int cpp_input();   // next raw character, 0..255, or -1 at the end of all input
void cpp_startmacrobody();

// Start conditions and buffers, for the handlers (defined with the rules).
void scan_begin(int condition);
void scan_push(int condition);
void scan_pop();          // never below the bottom of the stack
int scan_state();
int scan_depth();
void scan_unput(int c);
void scan_set_bol(bool atBol);
bool scan_macrocall_at_line_start();
yy_buffer_state* scan_current_buffer();
yy_buffer_state* scan_new_file_buffer(FileText& file);
// The highest position that the scanner has looked at in the current
// buffer; reset for the buffer it switches to.
extern const char* g_scan_examined;
// A buffer's scan position and the number of characters in it.
void scan_position(yy_buffer_state* buffer, size_t* pos, size_t* chars);
yy_buffer_state* scan_new_text_buffer(const std::string& text);
void scan_switch_to(yy_buffer_state* buffer);
void scan_delete(yy_buffer_state* buffer);
void scan_reset();         // releases every scanner buffer and the start-condition stack
void scan_set_header_close(char close);
int scan_header_delimiter(char c);
void scan_macrocall_newline();
void scan_token_matched(const char* text, size_t length);
void scan_line_comment_rest();
// Where the last match began: its buffer and the offset in it.
void scan_last_match(yy_buffer_state** buffer, size_t* offset);
// The line on which the last token began; yylineno may already count the
// newline that the scanner read ahead.
int32_t current_line();
void forget_token_line();

// ---- input sources and character layer -----------------------------------

// A file's text as the scanner reads it (trigraphs replaced, lines joined,
// carriage returns dropped), followed by the two NULs that end a scanner
// buffer, with what happens as each position is first read.
struct FileText {
  enum Kind { JOIN, NEWLINE, TRIGRAPH_NEWLINE };
  struct Event {
    size_t pos;  // a join counts before the character at pos
    Kind kind;
  };
  std::string text;
  size_t length = 0;            // without the two NULs
  std::vector<Event> events;    // in position order
  std::vector<size_t> newlines; // positions of the newline characters
  size_t delivered = 0;         // positions below this have been read
  size_t nextEvent = 0;
  size_t newlinesDelivered = 0; // newlines below delivered
};
std::unique_ptr<FileText> make_file_text(const std::string& data);
// The joins and newlines at positions up to last: what reading them does.
void deliver_events_through(FileText& file, size_t last);
// The scanner has read up to and including position last (the length of
// the text stands for the end of the file). It runs for every match, and
// most matches read no join or newline.
inline void deliver_through(FileText& file, size_t last) {
  if (file.nextEvent < file.events.size() && file.events[file.nextEvent].pos <= last)
    deliver_events_through(file, last);
  const size_t through = std::min(last, file.length) + 1;
  if (through > file.delivered) file.delivered = through;
}
int newlines_between(const FileText& file, size_t from, size_t to);
void count_line();  // one more line, stopping with a report at the largest number
void line_count_reset();

std::optional<std::string> read_whole_file(const std::string& name);
void input_start_main(std::string contents);
// The scanner has looked at more characters: carry out what their reading does.
void sync_delivery();
bool current_source_is_file();  // false while a macro text is read
// Newlines that the scanner has read (and counted) in the current file but
// that no match has taken yet.
int unmatched_file_newlines();
int source_wrap();
void cpp_new_include_file(std::string contents, const std::string& name);
int include_depth();  // 0 in the main input, 1 in a file it includes, ...
// The macros whose expansion a token stands in: a name in it is not
// replaced again. Text from a body gets its macro's set; an inserted argument
// keeps the set of the place it came from.
using HideSet = std::vector<std::string>;
bool hides(const HideSet& set, const std::string& name);
struct ArgumentRegion {
  size_t begin;
  size_t end;
  HideSet hide;
};
void push_macro_source(const std::string& macroName, std::vector<std::string> args,
                       std::string expansion, HideSet hide, std::vector<ArgumentRegion> regions);
// The set of the token that the scanner matched last.
HideSet hide_set_of_last_token();
void input_reset();
int c_style_comment();
void s_character_constant();
void s_integer(const std::string& text, bool decimal);
void s_float(const std::string& text);
extern bool s_need_lineno;

// ---- #if values ------------------------------------------------------------

enum ValueType : int32_t { SINT = 0, UINT = 1, FLOAT = 2 };

struct value_t {
  ValueType type = SINT;
  uint32_t bits = 0;      // SINT and UINT
  long double f = 0;      // FLOAT
};

extern value_t val;
value_t s_expr(bool evaluate);
int s_curtok();

// ---- macros ----------------------------------------------------------------

constexpr size_t MAX_PARAMS = 4096;
constexpr size_t MAX_REPLACEMENTS = 4096;

struct replacement_t {
  uint32_t offset;
  uint32_t param;
};

struct macro_t {
  std::string name;
  bool function_like = false;
  std::vector<std::string> params;   // num_params is params.size()
  bool variadic = false;
  std::optional<std::string> body;
  std::vector<replacement_t> replacements;
  int32_t builtin = 0;
  size_t num_params() const { return params.size(); }
};

macro_t* macro_find(const std::string& name);
macro_t* macro_new(const std::string& name);
macro_t* macro_new_simple(const std::string& name, std::optional<std::string> body, int32_t builtin);
void macro_delete(const std::string& name);
void macro_reset();
void cpp_define();
void cpp_undef();

int s_identifier();
void cpp_expand_macro(const macro_t& macro, std::vector<std::string> args, const HideSet& hide,
                      const std::vector<HideSet>& argHides);
void s_defined();

// ---- include search --------------------------------------------------------

void cpp_add_sysinclude_dir_list(const std::string& list);
void cpp_add_sysinclude_dir(const std::string& dir);
const std::vector<std::string>& sysinclude_dirs();
void include_reset();
void cpp_include();

// ---- conditionals and other directives -------------------------------------

enum Conditional { COND_IF, COND_IFDEF, COND_IFNDEF, COND_ELIF, COND_ELSE, COND_ENDIF };
void conditional_directive(Conditional directive);
void conditional_reset();
// A file ends: every conditional it opened that is still open is reported.
void conditionals_end_of_file(int includeDepth);
void cpp_line();
void cpp_error();
void cpp_nul();
void cpp_lineno();
void write_line_marker(int32_t line);  // for the character layer, while the scanner reads

}  // namespace prep
