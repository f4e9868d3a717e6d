// A file as the scanner reads it. The character layer's work (trigraphs,
// backslash-newlines, carriage returns) is done once over the whole file,
// and the scanner gets the result in one buffer. What the layer did as it
// handed over each character (counting lines, writing the marker that a
// joined line calls for) is kept as events by position and carried out when
// the scanner first looks at that position, so the output is the same as if
// the characters had arrived one at a time, only when a match needed them.
#include <algorithm>
#include <cstdint>

#include "preprocessor/cpp.h"

namespace prep {

namespace {

bool s_line_overflow_reported = false;

// Raw bytes, a carriage return skipped: the character after it is returned.
struct RawReader {
  const std::string& data;
  size_t pos = 0;
  int getc() {
    if (pos >= data.size()) return -1;
    unsigned char c = static_cast<unsigned char>(data[pos++]);
    if (c == '\r') {
      if (pos >= data.size()) return -1;
      return static_cast<unsigned char>(data[pos++]);
    }
    return c;
  }
};

struct AttentionTable {
  bool marks[256] = {};
  AttentionTable() {
    for (unsigned char c : {'?', '\\', '\r', '\n'}) marks[c] = true;
  }
};
const AttentionTable kAttention;

bool needs_attention(char c) { return kAttention.marks[static_cast<unsigned char>(c)]; }

int trigraph_replacement(int d) {
  switch (d) {
    case '=': return '#';
    case '(': return '[';
    case ')': return ']';
    case '\'': return '^';
    case '<': return '{';
    case '>': return '}';
    case '!': return '|';
    case '-': return '~';
    case '/': return '\\';
    default: return -1;
  }
}

}  // namespace

void count_line() {
  if (yylineno < INT32_MAX) {
    ++yylineno;
    return;
  }
  if (!s_line_overflow_reported) {
    s_line_overflow_reported = true;
    print_error_at(yylineno, "line number out of range (past %ld)", static_cast<long>(INT32_MAX));
  }
}

void line_count_reset() { s_line_overflow_reported = false; }

std::unique_ptr<FileText> make_file_text(const std::string& data) {
  auto file = std::make_unique<FileText>();
  std::string& out = file->text;
  out.reserve(data.size() + 2);
  auto event = [&](FileText::Kind kind) {
    file->events.push_back({out.size(), kind});
    if (kind != FileText::JOIN) file->newlines.push_back(out.size());
  };
  RawReader reader{data};
  for (;;) {
    // Characters that need no attention go over in one piece.
    size_t plain = reader.pos;
    while (plain < data.size() && !needs_attention(data[plain])) ++plain;
    out.append(data, reader.pos, plain - reader.pos);
    reader.pos = plain;
    int c = reader.getc();
    if (c == '?') {
      size_t mark = reader.pos;
      if (reader.getc() != '?') {
        reader.pos = mark;
      } else {
        int d = reader.getc();
        int replaced = trigraph_replacement(d);
        if (replaced < 0) {
          // Not a trigraph: both question marks and the third character go
          // through unexamined.
          out += "??";
          if (d == -1) break;
          if (d == '\n') event(FileText::TRIGRAPH_NEWLINE);
          out += static_cast<char>(d);
          continue;
        }
        c = replaced;
      }
    }
    if (c == '\\') {
      size_t mark = reader.pos;
      if (reader.getc() == '\n') {
        // The character after the join is taken as it is.
        event(FileText::JOIN);
        c = reader.getc();
      } else {
        reader.pos = mark;
      }
    }
    if (c == '\r') c = ' ';
    if (c == -1) break;
    if (c == '\n') event(FileText::NEWLINE);
    out += static_cast<char>(c);
  }
  file->length = out.size();
  // The scanner's buffer ends with two NULs.
  out.push_back('\0');
  out.push_back('\0');
  return file;
}

void deliver_events_through(FileText& file, size_t last) {
  while (file.nextEvent < file.events.size() && file.events[file.nextEvent].pos <= last) {
    switch (file.events[file.nextEvent].kind) {
      case FileText::JOIN:
        count_line();
        s_need_lineno = true;
        break;
      case FileText::NEWLINE:
        if (s_need_lineno) {
          out_write("\n", 1);
          write_line_marker(yylineno);
          s_need_lineno = false;
        }
        count_line();
        break;
      case FileText::TRIGRAPH_NEWLINE:
        count_line();
        break;
    }
    if (file.events[file.nextEvent].kind != FileText::JOIN) ++file.newlinesDelivered;
    ++file.nextEvent;
  }
}

int newlines_between(const FileText& file, size_t from, size_t to) {
  if (from >= to) return 0;
  // Usually the range is the character or two that the scanner has read
  // past its last match, just below the delivered end.
  auto end = to >= file.delivered
                 ? file.newlines.begin() + static_cast<std::ptrdiff_t>(file.newlinesDelivered)
                 : std::lower_bound(file.newlines.begin(), file.newlines.end(), to);
  auto first = end;
  for (int steps = 0; first != file.newlines.begin() && *(first - 1) >= from; ++steps) {
    if (steps == 8) {
      first = std::lower_bound(file.newlines.begin(), end, from);
      break;
    }
    --first;
  }
  return static_cast<int>(end - first);
}

}  // namespace prep
