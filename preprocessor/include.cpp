// #include: the system include list and the two search orders.
#include "preprocessor/cpp.h"

namespace prep {

namespace {

std::vector<std::string> sysinclude_dir;

// The header name up to its closing delimiter; none at the end of the input
// and for an empty name.
std::optional<std::string> s_get_header_name(char close) {
  std::string name;
  for (;;) {
    int token = cpp_lex();
    if (token == close) break;
    if (token == 0) {
      scan_pop();  // the name's start condition never met its delimiter
      print_error("missing '%c' in header name", close);
      return std::nullopt;
    }
    name += token_text;
  }
  if (name.empty()) return std::nullopt;
  return name;
}

bool try_open(const std::string& path) {
  if (path.empty()) return false;
  auto contents = read_whole_file(path);
  if (!contents) return false;
  cpp_new_include_file(std::move(*contents), path);
  return true;
}

void s_include_system_header(const std::string& name) {
  for (const std::string& dir : sysinclude_dir)
    if (try_open(dir + name)) return;
  print_error("unable to locate '%s'", name.c_str());
}

void cpp_include_user() {
  auto name = s_get_header_name('"');
  if (!name) return;
  // An absolute name is never looked for below the main file's directory.
  bool absolute = (*name)[0] == '/';
  if (source_file_dir && !absolute && try_open(*source_file_dir + "/" + *name)) return;
  if (try_open(*name)) return;
  s_include_system_header(*name);
}

void cpp_include_system() {
  auto name = s_get_header_name('>');
  if (name) s_include_system_header(*name);
}

}  // namespace

void cpp_add_sysinclude_dir(const std::string& dir) {
  std::string stored = dir;
  if (stored.empty() || stored.back() != '/') stored += '/';
  sysinclude_dir.push_back(stored);
}

void cpp_add_sysinclude_dir_list(const std::string& list) {
  size_t start = 0;
  while (start < list.size()) {
    size_t semicolon = list.find(';', start);
    if (semicolon == std::string::npos) semicolon = list.size();
    cpp_add_sysinclude_dir(list.substr(start, semicolon - start));
    start = semicolon + 1;
  }
}

const std::vector<std::string>& sysinclude_dirs() { return sysinclude_dir; }

void include_reset() { sysinclude_dir.clear(); }

void cpp_include() {
  int token = cpp_lex();
  if (token == '"') cpp_include_user();
  else if (token == '<') cpp_include_system();
  else print_error("malformed #include directive");
}

}  // namespace prep
