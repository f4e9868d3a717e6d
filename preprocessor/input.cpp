// The input-source stack and the character layer under the scanner: files
// are read whole and handed over one character at a time, with trigraphs
// replaced, backslash-newlines joined and carriage returns dropped.
#include <cstdio>
#include <memory>

#include "platform/assert.h"
#include "preprocessor/cpp.h"

namespace prep {

bool s_need_lineno = false;

namespace {

enum SourceKind { SOURCE_MAIN = 0, SOURCE_FILE = 1, SOURCE_MACRO = 2 };

// Include files that include each other would otherwise nest until memory
// runs out.
constexpr int MAX_INCLUDE_DEPTH = 200;

struct input_source_t {
  SourceKind kind = SOURCE_MAIN;
  // SOURCE_FILE
  std::string file_name;
  std::string saved_filename;
  int32_t saved_lineno = 0;
  // SOURCE_MAIN and SOURCE_FILE
  std::unique_ptr<FileReader> reader;
  // SOURCE_MACRO
  std::string macro;
  std::vector<std::string> args;
  std::string expansion;
  HideSet hide;
  std::vector<ArgumentRegion> regions;
  yy_buffer_state* buffer = nullptr;
};

std::vector<std::unique_ptr<input_source_t>> s_input_source_stack;  // top at the back
std::unique_ptr<FileReader> s_main_reader;   // until the main entry is pushed
yy_buffer_state* s_main_buffer = nullptr;     // likewise
FileReader* s_current_reader = nullptr;
int s_include_depth = 0;

void push_main_if_needed() {
  if (!s_input_source_stack.empty()) return;
  auto main = std::make_unique<input_source_t>();
  main->kind = SOURCE_MAIN;
  main->reader = std::move(s_main_reader);
  main->buffer = s_main_buffer;
  s_main_buffer = nullptr;
  s_input_source_stack.push_back(std::move(main));
}

// After the stack changes: the reader that fills the current buffer.
void update_current_reader() {
  s_current_reader = nullptr;
  if (s_input_source_stack.empty()) {
    s_current_reader = s_main_reader.get();
    return;
  }
  s_current_reader = s_input_source_stack.back()->reader.get();
}

}  // namespace

int FileReader::getc() {
  if (pos >= data.size()) return -1;
  unsigned char c = static_cast<unsigned char>(data[pos++]);
  if (c == '\r') {
    if (pos >= data.size()) return -1;
    return static_cast<unsigned char>(data[pos++]);
  }
  return c;
}

std::optional<std::string> read_whole_file(const std::string& name) {
  FILE* file = name.empty() ? stdin : std::fopen(name.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string contents;
  char block[65536];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) contents.append(block, got);
  bool failed = std::ferror(file) != 0;
  if (file != stdin) std::fclose(file);
  if (failed) return std::nullopt;
  return contents;
}

void input_start_main(std::string contents) {
  s_main_reader = std::make_unique<FileReader>();
  s_main_reader->data = std::move(contents);
  s_main_buffer = scan_new_file_buffer();
  scan_switch_to(s_main_buffer);
  update_current_reader();
}

int yy_input(char* buffer, size_t room) {
  FileReader* reader = s_current_reader;
  if (!reader) return 0;
  int c = reader->getc();
  if (c == '?') {
    size_t mark = reader->pos;
    int second = reader->getc();
    if (second != '?') {
      reader->pos = mark;
    } else {
      int d = reader->getc();
      switch (d) {
        case '=': c = '#'; break;
        case '(': c = '['; break;
        case ')': c = ']'; break;
        case '\'': c = '^'; break;
        case '<': c = '{'; break;
        case '>': c = '}'; break;
        case '!': c = '|'; break;
        case '-': c = '~'; break;
        case '/': c = '\\'; break;
        default:
          if (room < 3) {
            reader->pos = mark;
            break;
          }
          buffer[0] = '?';
          buffer[1] = '?';
          if (d == -1) return 2;
          buffer[2] = static_cast<char>(d);
          if (d == '\n') ++yylineno;
          return 3;
      }
    }
  }
  if (c == '\\') {
    size_t mark = reader->pos;
    int next = reader->getc();
    if (next == '\n') {
      ++yylineno;
      c = reader->getc();
      s_need_lineno = true;
    } else {
      reader->pos = mark;
    }
  }
  if (c == '\r') c = ' ';
  if (c == '\n') {
    if (s_need_lineno) {
      out_write("\n", 1);
      write_line_marker(yylineno);
      s_need_lineno = false;
    }
    ++yylineno;
  }
  if (c == -1) return 0;
  buffer[0] = static_cast<char>(c);
  return 1;
}

void cpp_new_include_file(std::string contents, const std::string& name) {
  if (s_include_depth >= MAX_INCLUDE_DEPTH) {
    // A file that includes itself more than once would otherwise be read
    // an exponential number of times below the limit: the unit ends here.
    print_error("#include nested more than %d levels deep", MAX_INCLUDE_DEPTH);
    throw RunEnd{1};
  }
  push_main_if_needed();
  auto source = std::make_unique<input_source_t>();
  source->kind = SOURCE_FILE;
  source->file_name = name;
  source->reader = std::make_unique<FileReader>();
  source->reader->data = std::move(contents);
  source->saved_filename = yyfilename;
  source->saved_lineno = yylineno;
  source->buffer = scan_new_file_buffer();
  scan_switch_to(source->buffer);
  s_input_source_stack.push_back(std::move(source));
  ++s_include_depth;
  update_current_reader();
  yyfilename = name;
  yylineno = 1;
  cpp_lineno();
}

int include_depth() { return s_include_depth; }

void push_macro_source(const std::string& macroName, std::vector<std::string> args,
                       std::string expansion, HideSet hide, std::vector<ArgumentRegion> regions) {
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
  update_current_reader();
}

yy_buffer_state* current_file_buffer() {
  for (auto it = s_input_source_stack.rbegin(); it != s_input_source_stack.rend(); ++it)
    if ((*it)->kind != SOURCE_MACRO) return (*it)->buffer;
  return s_main_buffer;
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
  if (s_input_source_stack.empty()) return 1;
  input_source_t& top = *s_input_source_stack.back();
  TC_ASSERT_IN("preprocessor/scan", top.buffer == scan_current_buffer());
  if (top.kind == SOURCE_MAIN) {
    // The main buffer stays current at its end, so that every later read
    // meets the end of the input again.
    s_main_buffer = top.buffer;
    s_main_reader = std::move(top.reader);
    s_input_source_stack.pop_back();
    update_current_reader();
    return 1;
  }
  bool wasFile = top.kind == SOURCE_FILE;
  if (wasFile) {
    conditionals_end_of_file(s_include_depth);
    yyfilename = top.saved_filename;
    yylineno = top.saved_lineno;
    --s_include_depth;
  }
  yy_buffer_state* finished = top.buffer;
  s_input_source_stack.pop_back();
  scan_switch_to(s_input_source_stack.back()->buffer);
  scan_delete(finished);
  update_current_reader();
  if (wasFile) cpp_lineno();
  return 0;
}

void input_reset() {
  yy_buffer_state* current = scan_current_buffer();
  for (auto& source : s_input_source_stack)
    if (source->buffer && source->buffer != current) scan_delete(source->buffer);
  if (s_main_buffer && s_main_buffer != current) scan_delete(s_main_buffer);
  s_input_source_stack.clear();
  s_main_reader.reset();
  s_main_buffer = nullptr;
  s_current_reader = nullptr;
  s_include_depth = 0;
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
