// The program: options, the files it opens, the built-in macros, one run of
// the scanner, and how problems are reported.
#include <popt.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/path.h"
#include "preprocessor/cpp.h"

namespace prep {

std::string yyfilename;
int32_t yylineno = 0;
std::optional<std::string> source_file_dir;
int error_cnt = 0;
std::string token_text;

namespace {

FILE* yyout_file = nullptr;  // the preprocessed text
FILE* errfptr = nullptr;
bool s_output_at_line_start = true;
// The text goes to the stream in blocks rather than token by token: it is
// copied into the block, which is written once it holds kOutputBlock bytes.
constexpr size_t kOutputBlock = 65536;
std::vector<char> s_pending_output;
size_t s_pending_size = 0;

void flush_output() {
  if (yyout_file && s_pending_size > 0) std::fwrite(s_pending_output.data(), 1, s_pending_size, yyout_file);
  s_pending_size = 0;
}
std::string s_output_name;

char* opt = nullptr;

poptOption s_options[] = {
    {"include", 'i', POPT_ARG_STRING, &opt, 'i', "add to system include path", "path"},
    {"output", 'o', POPT_ARG_STRING, &opt, 'o', "set output file name", "name"},
    {"error", 'e', POPT_ARG_STRING, &opt, 'e', "output error messages to file 'name'", "name"},
    {"define", 'd', POPT_ARG_STRING, &opt, 'd',
     "define a macro. if no replacement text is given, the macro is defined with replacement "
     "text \"1\".",
     "name[=text]"},
    POPT_AUTOHELP POPT_TABLEEND};

std::string header_path(const std::string& file) {
  if (file.empty()) return "<stdin>";
  return platform::fullPath(file);
}

void report(const std::string& file, int32_t line, const char* format, va_list args) {
  ++error_cnt;
  std::string header = header_path(file) + ":" + std::to_string(line) + ": ";
  va_list copy;
  va_copy(copy, args);
  std::fputs(header.c_str(), stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  if (errfptr) {
    std::fputs(header.c_str(), errfptr);
    std::vfprintf(errfptr, format, copy);
    std::fputc('\n', errfptr);
  }
  va_end(copy);
}

void s_command_line_macro(const std::string& text) {
  auto equals = text.find('=');
  std::string name = text.substr(0, equals);
  std::string body = "1";
  if (equals != std::string::npos && equals + 1 < text.size()) body = text.substr(equals + 1);
  if (macro_find(name)) {
    // A later -d of the same name replaces the earlier one.
    macro_delete(name);
  }
  macro_t* macro = macro_new(name);
  macro->body = body;
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return platform::fullPath(a) == platform::fullPath(b);
}

void reset_run() {
  input_reset();
  scan_reset();
  macro_reset();
  include_reset();
  conditional_reset();
  yyfilename.clear();
  yylineno = 0;
  source_file_dir.reset();
  error_cnt = 0;
  s_output_at_line_start = true;
  s_pending_size = 0;
  s_output_name.clear();
}

FILE* open_for_writing(const std::string& name) {
  FILE* file = std::fopen(name.c_str(), "w");
  if (!file) {
    print_error("Unable to open '%s'", name.c_str());
    throw RunEnd{-1};
  }
  return file;
}

int run(poptContext context, int argc) {
  (void)argc;
  std::string& outputName = s_output_name;
  std::string errorName;
  bool haveOutput = false, haveError = false;
  int rc;
  while ((rc = poptGetNextOpt(context)) > 0) {
    std::string argument = opt ? opt : "";
    std::free(opt);
    opt = nullptr;
    switch (rc) {
      case 'i': cpp_add_sysinclude_dir_list(argument); break;
      case 'o': outputName = argument; haveOutput = true; break;
      case 'e': errorName = argument; haveError = true; break;
      case 'd': s_command_line_macro(argument); break;
    }
  }
  if (rc < -1) {
    std::fprintf(stderr, "%s: %s\n", poptBadOption(context, POPT_BADOPTION_NOALIAS),
                 poptStrerror(rc));
    return -1;
  }

  const char* input = poptGetArg(context);
  std::optional<std::string> contents;
  if (input) {
    yyfilename = input;
    std::string dir = platform::splitPath(yyfilename).dir;
    source_file_dir = dir.empty() ? "." : dir.substr(0, dir.size() - 1);
  }
  contents = read_whole_file(yyfilename);
  if (!contents) {
    print_error("Unable to open '%s'", yyfilename.c_str());
    return -1;
  }
  yylineno = 1;

  // The preprocessed text and the messages are made from the input: neither
  // may replace it.
  for (const std::string* name : {&outputName, &errorName}) {
    if (input && !name->empty() && same_file(*name, input)) {
      print_error("output file '%s' is the input file", name->c_str());
      return -1;
    }
  }
  yyout_file = haveOutput ? open_for_writing(outputName) : stdout;
  if (haveError) errfptr = open_for_writing(errorName);

  std::time_t now = platform::now();
  std::string yydate = platform::formatLocalTime("\"%b %d %Y\"", now);
  std::string yytime = platform::formatLocalTime("\"%H:%M:%S\"", now);
  macro_new_simple("__LINE__", std::nullopt, 1);
  macro_new_simple("__FILE__", std::nullopt, 2);
  macro_new_simple("__DATE__", yydate, 0);
  macro_new_simple("__TIME__", yytime, 0);
  macro_new_simple("__STDC__", std::string("1"), 0);

  cpp_lineno();
  input_start_main(std::move(*contents));
  cpp_lex();
  forget_token_line();
  conditionals_end_of_file(0);

  if (poptGetArg(context)) print_error("processor can only input one file at a time");
  return error_cnt ? 1 : 0;
}

// Flushes and closes the output; a text that could not be written completely
// is an error, and a partial file does not stay behind.
int finish_output(int status, const std::string& outputName) {
  flush_output();
  if (yyout_file) {
    bool failed = std::fflush(yyout_file) != 0 || std::ferror(yyout_file);
    if (yyout_file != stdout) failed = (std::fclose(yyout_file) != 0) || failed;
    if (failed) {
      print_error("Unable to write '%s'", outputName.empty() ? "<stdout>" : outputName.c_str());
      if (!outputName.empty()) platform::removePartialOutput(outputName);
      if (status == 0 || status == 1) status = -1;
    }
  }
  yyout_file = nullptr;
  if (errfptr) std::fclose(errfptr);
  errfptr = nullptr;
  return status;
}

}  // namespace

void print_error(const char* format, ...) {
  va_list args;
  va_start(args, format);
  report(yyfilename, current_line(), format, args);
  va_end(args);
}

void print_error_at(int32_t line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  report(yyfilename, line, format, args);
  va_end(args);
}

void print_error_in(const std::string& file, int32_t line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  report(file, line, format, args);
  va_end(args);
}

void print_error_header() {
  std::fprintf(stderr, "%s:%ld: ", header_path(yyfilename).c_str(), static_cast<long>(current_line()));
}

void out_write(const char* text, size_t length) {
  if (length == 0 || !yyout_file) return;
  if (s_pending_size + length > s_pending_output.size())
    s_pending_output.resize(std::max(kOutputBlock, s_pending_size + length));
  // Most pieces are one character: a call to copy it would cost more.
  if (length == 1)
    s_pending_output[s_pending_size] = text[0];
  else
    std::memcpy(s_pending_output.data() + s_pending_size, text, length);
  s_pending_size += length;
  s_output_at_line_start = text[length - 1] == '\n';
  if (s_pending_size >= kOutputBlock) flush_output();
}

void out_write(const std::string& text) { out_write(text.data(), text.size()); }

void write_line_marker(int32_t line) {
  // A marker is only seen as one at the start of an output line.
  if (!s_output_at_line_start) out_write("\n", 1);
  out_write("#line " + std::to_string(line) + " \"" + yyfilename + "\"\n");
}

void cpp_lineno() {
  // Newlines that the scanner has read ahead but not yet matched are
  // counted already; the next output line still comes before them.
  write_line_marker(yylineno - unmatched_file_newlines());
}

int prennik_main(int argc, char** argv) {
  reset_run();
  poptContext context =
      poptGetContext(nullptr, argc, const_cast<const char**>(argv), s_options, 0);
  int status;
  try {
    status = run(context, argc);
  } catch (const RunEnd& end) {
    status = end.status;
  }
  std::free(opt);
  opt = nullptr;
  status = finish_output(status, s_output_name);
  poptFreeContext(context);
  input_reset();
  scan_reset();
  return status;
}

}  // namespace prep
