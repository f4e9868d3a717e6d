// The input-source stack under the scanner: the main file, the include
// files and the macro expansions being rescanned. Files are read whole and
// handed to the scanner as one buffer each (see filetext.cpp).
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>

#include "platform/assert.h"
#include "platform/inputfile.h"
#include "preprocessor/cpp.h"

namespace prep {

bool s_need_lineno = false;

namespace {

enum SourceKind { SOURCE_MAIN = 0, SOURCE_FILE = 1, SOURCE_MACRO = 2 };

// Include files that include each other would otherwise nest until memory
// runs out.
constexpr int MAX_INCLUDE_DEPTH = 200;
// A macro whose argument brings its own name back in front of its
// parameters' "(" (#define F(a, b) a(a, b), F(F, 1)) is expanded again
// inside every expansion, without end.
constexpr int MAX_MACRO_DEPTH = 1000;

struct input_source_t {
  SourceKind kind = SOURCE_MAIN;
  // SOURCE_FILE
  std::string file_name;
  std::string saved_filename;
  int32_t saved_lineno = 0;
  // SOURCE_MAIN and SOURCE_FILE
  std::unique_ptr<FileText> file;
  // SOURCE_MACRO
  std::string macro;
  std::vector<std::string> args;
  std::string expansion;
  HideSet hide;
  std::vector<ArgumentRegion> regions;
  yy_buffer_state* buffer = nullptr;
};

std::vector<std::unique_ptr<input_source_t>> s_input_source_stack;  // top at the back
std::unique_ptr<FileText> s_main_file;      // until the main entry is pushed
yy_buffer_state* s_main_buffer = nullptr;   // likewise
FileText* s_current_file = nullptr;         // the scanner's buffer, unless a macro text
int s_include_depth = 0;
int s_macro_depth = 0;

void push_main_if_needed() {
  if (!s_input_source_stack.empty()) return;
  auto main = std::make_unique<input_source_t>();
  main->kind = SOURCE_MAIN;
  main->file = std::move(s_main_file);
  main->buffer = s_main_buffer;
  s_main_buffer = nullptr;
  s_input_source_stack.push_back(std::move(main));
}

// After the scanner's buffer changes: the file it reads, and how far the
// scanner has already looked into it.
void update_current_source() {
  s_current_file = s_input_source_stack.empty() ? s_main_file.get()
                                                : s_input_source_stack.back()->file.get();
  g_scan_examined = nullptr;
  if (s_current_file && s_current_file->delivered > 0)
    g_scan_examined = s_current_file->text.data() + s_current_file->delivered - 1;
}

// The innermost file source: the one whose lines are being counted.
void innermost_file(FileText** file, yy_buffer_state** buffer) {
  for (auto it = s_input_source_stack.rbegin(); it != s_input_source_stack.rend(); ++it) {
    if ((*it)->kind != SOURCE_MACRO) {
      *file = (*it)->file.get();
      *buffer = (*it)->buffer;
      return;
    }
  }
  *file = s_main_file.get();
  *buffer = s_main_buffer;
}

// The scanner's buffers count in int, with two NULs after the text.
constexpr size_t kMaxSourceSize = static_cast<size_t>(INT_MAX) - 2;

[[noreturn]] void refuse_too_large(const std::string& name) {
  print_error("'%s' is too large", name.c_str());
  throw RunEnd{-1};
}

std::unique_ptr<FileText> load(const std::string& contents, const std::string& name) {
  auto file = make_file_text(contents);
  if (file->length > kMaxSourceSize) refuse_too_large(name);
  return file;
}

}  // namespace

std::optional<std::string> read_whole_file(const std::string& name) {
  FILE* file = stdin;
  if (!name.empty()) {
    platform::InputKind kind;
    file = platform::openInputFile(name, "rb", kind);
    if (kind == platform::InputKind::other) {
      print_error("'%s' is not a regular file", name.c_str());
      throw RunEnd{-1};
    }
    if (!file) return std::nullopt;
    struct stat info {};
    if (fstat(fileno(file), &info) == 0 && static_cast<uint64_t>(info.st_size) > kMaxSourceSize) {
      std::fclose(file);
      refuse_too_large(name);
    }
  }
  std::string contents;
  char block[65536];
  size_t got;
  // Standard input, or a file that grows while it is read, stops one
  // block past the limit.
  while (contents.size() <= kMaxSourceSize && (got = std::fread(block, 1, sizeof block, file)) > 0)
    contents.append(block, got);
  bool failed = std::ferror(file) != 0;
  if (file != stdin) std::fclose(file);
  if (failed) return std::nullopt;
  if (contents.size() > kMaxSourceSize) refuse_too_large(name.empty() ? "<stdin>" : name);
  return contents;
}

void input_start_main(std::string contents) {
  s_main_file = load(contents, yyfilename);
  s_main_buffer = scan_new_file_buffer(*s_main_file);
  update_current_source();
}

void sync_delivery() {
  if (!s_current_file || !g_scan_examined) return;
  deliver_through(*s_current_file, static_cast<size_t>(g_scan_examined - s_current_file->text.data()));
}

bool current_source_is_file() { return s_current_file != nullptr; }

int unmatched_file_newlines() {
  FileText* file;
  yy_buffer_state* buffer;
  innermost_file(&file, &buffer);
  if (!file || !buffer) return 0;
  size_t pos, chars;
  scan_position(buffer, &pos, &chars);
  // Usually the scanner has looked no further than its last match.
  const size_t readTo = std::min(file->delivered, chars);
  return pos >= readTo ? 0 : newlines_between(*file, pos, readTo);
}

void cpp_new_include_file(std::string contents, const std::string& name) {
  if (s_include_depth >= MAX_INCLUDE_DEPTH) {
    // A file that includes itself more than once would otherwise be read
    // an exponential number of times below the limit: the unit ends here.
    print_error("#include nested more than %d levels deep", MAX_INCLUDE_DEPTH);
    throw RunEnd{1};
  }
  sync_delivery();
  push_main_if_needed();
  auto source = std::make_unique<input_source_t>();
  source->kind = SOURCE_FILE;
  source->file_name = name;
  source->file = load(contents, name);
  source->saved_filename = yyfilename;
  source->saved_lineno = yylineno;
  source->buffer = scan_new_file_buffer(*source->file);
  s_input_source_stack.push_back(std::move(source));
  ++s_include_depth;
  update_current_source();
  yyfilename = name;
  yylineno = 1;
  cpp_lineno();
}

int include_depth() { return s_include_depth; }

void push_macro_source(const std::string& macroName, std::vector<std::string> args,
                       std::string expansion, HideSet hide, std::vector<ArgumentRegion> regions) {
  if (s_macro_depth >= MAX_MACRO_DEPTH) {
    print_error("macro '%s' expanded inside %d other expansions", macroName.c_str(), MAX_MACRO_DEPTH);
    throw RunEnd{1};
  }
  ++s_macro_depth;
  sync_delivery();
  push_main_if_needed();
  auto source = std::make_unique<input_source_t>();
  source->kind = SOURCE_MACRO;
  source->macro = macroName;
  source->args = std::move(args);
  source->expansion = std::move(expansion);
  source->hide = std::move(hide);
  source->regions = std::move(regions);
  source->buffer = scan_new_text_buffer(source->expansion);
  s_input_source_stack.push_back(std::move(source));
  update_current_source();
}

bool hides(const HideSet& set, const std::string& name) {
  for (const std::string& hidden : set)
    if (hidden == name) return true;
  return false;
}

HideSet hide_set_of_last_token() {
  yy_buffer_state* buffer;
  size_t offset;
  scan_last_match(&buffer, &offset);
  for (auto it = s_input_source_stack.rbegin(); it != s_input_source_stack.rend(); ++it) {
    const input_source_t& source = **it;
    if (source.buffer != buffer) continue;
    if (source.kind != SOURCE_MACRO) return {};
    for (const ArgumentRegion& region : source.regions)
      if (offset >= region.begin && offset < region.end) return region.hide;
    return source.hide;
  }
  return {};
}

int source_wrap() {
  // The end of a file has been read, and with it a join on its last line.
  sync_delivery();
  if (s_current_file) deliver_through(*s_current_file, s_current_file->length);
  if (s_input_source_stack.empty()) return 1;
  input_source_t& top = *s_input_source_stack.back();
  TC_ASSERT_IN("preprocessor/scan", top.buffer == scan_current_buffer());
  if (top.kind == SOURCE_MAIN) {
    // The main buffer stays current at its end, so that every later read
    // meets the end of the input again.
    s_main_buffer = top.buffer;
    s_main_file = std::move(top.file);
    s_input_source_stack.pop_back();
    update_current_source();
    return 1;
  }
  bool wasFile = top.kind == SOURCE_FILE;
  if (top.kind == SOURCE_MACRO) --s_macro_depth;
  if (wasFile) {
    conditionals_end_of_file(s_include_depth);
    yyfilename = top.saved_filename;
    yylineno = top.saved_lineno;
    --s_include_depth;
  }
  // The scanner lets go of the finished buffer before its text goes.
  std::unique_ptr<input_source_t> finished = std::move(s_input_source_stack.back());
  s_input_source_stack.pop_back();
  scan_switch_to(s_input_source_stack.back()->buffer);
  scan_delete(finished->buffer);
  finished.reset();
  update_current_source();
  if (wasFile) cpp_lineno();
  return 0;
}

void input_reset() {
  yy_buffer_state* current = scan_current_buffer();
  for (auto& source : s_input_source_stack)
    if (source->buffer && source->buffer != current) scan_delete(source->buffer);
  if (s_main_buffer && s_main_buffer != current) scan_delete(s_main_buffer);
  s_input_source_stack.clear();
  s_main_buffer = nullptr;
  s_main_file.reset();
  s_current_file = nullptr;
  g_scan_examined = nullptr;
  line_count_reset();
  s_include_depth = 0;
  s_macro_depth = 0;
  s_need_lineno = false;
}

int c_style_comment() {
  int32_t startLine = current_line();
  bool sawNewline = false;
  int previous = 0;
  for (;;) {
    int c = cpp_input();
    if (c == -1) {
      print_error_at(startLine, "unterminated comment");
      return 0;
    }
    if (c == '\n') sawNewline = true;
    if (c == '/' && previous == '*') break;
    previous = c;
  }
  if (sawNewline) {
    out_write("\n", 1);
    cpp_lineno();
  }
  return 1;
}

}  // namespace prep
