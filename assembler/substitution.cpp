#include "assembler/substitution.h"

#include <algorithm>

#include "assembler/expression.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// At most seven replacements nest; the eighth level is refused.
constexpr int32_t kMaxDepth = 8;
// The arguments of a parameterised #define are substituted in a context of
// their own, which could nest (and branch) without end through a #define
// whose replacement calls it again; the contexts of one line are bounded too.
constexpr int32_t kMaxContexts = 8;
constexpr int32_t kMaxExpansionsPerLine = 20000;

int32_t activeContexts = 0;
int32_t expansionsThisLine = 0;
bool tooComplex = false;

class Expansion {
 public:
  Expansion(int32_t limit, bool evaluateV) : limit_(limit), evaluateV_(evaluateV) {}

  std::string expand(const std::string& s, bool full);
  bool overflowed() const { return overflow_; }

 private:
  struct Cursor {
    const std::string& s;
    size_t pos = 1;  // 1-based
    bool blankAfter = false;
    std::string result;
  };

  std::string nested(const std::string& s, bool full) {
    int32_t saved = limit_;
    limit_ = kWholeLine;
    std::string out = expand(s, full);
    limit_ = saved;
    return out;
  }
  std::string nextWord(Cursor& c) const;
  void copyBlanks(Cursor& c) const;
  std::string valueForm(Cursor& c, const std::string& word, bool full);
  void append(Cursor& c, const std::string& text);

  int32_t depth_ = 0;
  int32_t limit_;
  bool overflow_ = false;
  bool evaluateV_;
};

std::string Expansion::nextWord(Cursor& c) const {
  const std::string& s = c.s;
  size_t start = c.pos;
  unsigned char first = static_cast<unsigned char>(s[start - 1]);
  size_t end = start;
  if (IsIdentChar(first)) {
    while (end <= s.size() && IsIdentChar(static_cast<unsigned char>(s[end - 1]))) ++end;
  } else if (first == '"' || first == '\'') {
    end = SkipQuoted(s, start) + 1;
    if (end > s.size() + 1) end = s.size() + 1;
  } else {
    while (end <= s.size()) {
      unsigned char ch = static_cast<unsigned char>(s[end - 1]);
      if (IsIdentChar(ch) || ch == ' ' || ch == '"' || ch == '\'') break;
      ++end;
    }
  }
  c.pos = end;
  return s.substr(start - 1, end - start);
}

// Blanks are copied as they stand; in a listed line a shorter replacement is
// padded first so that the text after it keeps its column.
void Expansion::copyBlanks(Cursor& c) const {
  if (c.blankAfter && depth_ == 1 && limit_ != kWholeLine)
    while (c.result.size() + 1 < c.pos && c.result.size() < static_cast<size_t>(kLineLimit)) c.result += ' ';
  while (c.pos <= c.s.size() && c.s[c.pos - 1] == ' ') {
    if (c.result.size() < static_cast<size_t>(kLineLimit)) c.result += ' ';
    ++c.pos;
  }
}

void Expansion::append(Cursor& c, const std::string& text) {
  size_t room = static_cast<size_t>(kLineLimit) - std::min(c.result.size(), static_cast<size_t>(kLineLimit));
  if (text.size() > room) overflow_ = true;
  c.result.append(text, 0, room);
}

// NAME#v(expression): the name part is substituted, the expression is
// substituted and, with evaluateV, replaced by its decimal value.
std::string Expansion::valueForm(Cursor& c, const std::string& word, bool full) {
  const std::string& s = c.s;
  size_t open = c.pos;
  size_t close = SkipParens(s, open);
  std::string inner;
  if (close > s.size()) {
    ReportError(109);
    c.pos = open + 1;
  } else {
    inner = s.substr(open, close - open - 1);
    c.pos = close + 1;
  }
  c.blankAfter = c.pos <= s.size() && s[c.pos - 1] == ' ';
  inner = nested(inner, true);
  std::string prefix = nested(word.substr(0, word.size() - 2), full);
  if (evaluateV_) return prefix + DecStr(EvaluateExpression(inner, false));
  return prefix + "#v(" + inner + ")";
}

bool isHashV(const std::string& text, size_t i) { return text[i] == '#' && (text[i + 1] == 'v' || text[i + 1] == 'V'); }

// A word that ends in "#v" (and holds it nowhere else) right before a '('.
bool isValueForm(const std::string& word, const std::string& s, size_t pos) {
  if (word.size() < 2 || pos > s.size() || s[pos - 1] != '(' || !isHashV(word, word.size() - 2)) return false;
  for (size_t i = 0; i + 2 < word.size(); ++i)
    if (isHashV(word, i)) return false;
  return true;
}

std::string Expansion::expand(const std::string& s, bool full) {
  if (tooComplex) return "";
  if (++expansionsThisLine > kMaxExpansionsPerLine || activeContexts > kMaxContexts) {
    ReportError(106);
    tooComplex = true;
    return "";
  }
  ++depth_;
  if (depth_ >= kMaxDepth || overflow_) {
    if (depth_ >= kMaxDepth) ReportError(106);
    --depth_;
    return "";
  }
  Cursor c{s, 1, false, ""};
  copyBlanks(c);
  while (c.pos <= s.size() && c.pos < static_cast<size_t>(limit_)) {
    std::string word = nextWord(c);
    if (isValueForm(word, s, c.pos))
      word = valueForm(c, word, full);
    else
      c.blankAfter = c.pos <= s.size() && s[c.pos - 1] == ' ';
    std::string sub = full ? SubstituteDefine(word, s, c.pos) : MapMacroParameter(word);
    if (sub != word) sub = nested(sub, full);
    append(c, sub);
    copyBlanks(c);
  }
  // The text from the limit column on (a listed line's comment) stays as it is.
  if (depth_ == 1 && limit_ != kWholeLine && c.pos <= s.size())
    c.result = CutTo(c.result + s.substr(c.pos - 1), kLineLimit);
  --depth_;
  return c.result;
}

}  // namespace

bool HasValueForm(const std::string& text) {
  for (size_t i = 0; i + 2 < text.size(); ++i)
    if (isHashV(text, i) && text[i + 2] == '(') return true;
  return false;
}

namespace {

// Nothing can change a line while no #define exists, no expansion's
// parameters are in scope and the line holds no #v( form; most lines of
// most sources are like that.
bool staysAsItIs(const std::string& text) {
  return activeContexts == 0 && State.MacroDepth == 0 && !AnyDefines() &&
         text.size() <= static_cast<size_t>(kLineLimit) && !HasValueForm(text);
}

}  // namespace

std::string Substitute(const std::string& text, int32_t limit, bool evaluateV) {
  if (activeContexts == 0) {
    expansionsThisLine = 0;
    tooComplex = false;
  }
  if (staysAsItIs(text)) return text;
  ++activeContexts;
  Expansion e(limit, evaluateV);
  std::string out = e.expand(text, limit == kWholeLine);
  --activeContexts;
  if (e.overflowed()) ReportError(148);
  return out;
}

void SubstituteInPlace(std::string& text, int32_t limit, bool evaluateV) {
  if (!staysAsItIs(text)) text = Substitute(text, limit, evaluateV);
}

}  // namespace ostrel
