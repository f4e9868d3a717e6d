// The grammar reader. A grammar file holds, in any order:
//   %{ ... %}               code copied to the top of the generated header
//   %nonterm a b c          nonterminals, numbered in the order declared
//   %nolabel I_X            operators that _label refuses as bad terminals
//   %include "file"         another grammar file, relative to this one
//   lhs: PATTERN = number (cost)
//     pass0 { ... }  pass1 { ... }  pass2 { ... }
// A cost is a constant "(3)", a guard "("condition", base, penalty)" or any
// other C++ expression over the node p.
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/path.h"
#include "platform/text.h"
#include "tools/treegen/reader.h"

namespace treegen {

namespace {

const int kMaxLeaves = 3;
const int kMaxRuleNumber = 32767;  // _decode_<nt> entries are signed 16-bit
const int kMaxIncludeDepth = 16;

bool isNameStart(char c) { return isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Reader {
 public:
  Reader(Grammar& grammar, Messages& errors, int& lastRule)
      : grammar_(grammar), errors_(errors), lastRule_(lastRule) {}

  void readFile(const std::string& path, int depth);

 private:
  // The text of one file and a cursor in it.
  std::string path_, text_;
  size_t pos_ = 0;
  int line_ = 1;
  Grammar& grammar_;
  Messages& errors_;
  int& lastRule_;
  int depth_ = 0;
  bool broken_ = false;  // a syntax error: the rest of the file is skipped

  void error(int line, const std::string& message) {
    errors_.push_back(path_ + ":" + std::to_string(line) + ": " + message);
  }
  void syntax(const std::string& message) {
    if (!broken_) error(line_, message);
    broken_ = true;
  }
  bool eof() const { return pos_ >= text_.size(); }
  char peek() const { return eof() ? '\0' : text_[pos_]; }
  char next() {
    char c = text_[pos_++];
    if (c == '\n') ++line_;
    return c;
  }
  void skipBlank();
  void skipSpacesOnLine() {
    while (peek() == ' ' || peek() == '\t' || peek() == '\r') next();
  }
  std::string restOfLine();
  std::string readName();
  bool readNumber(int& value);
  bool expect(char c);
  bool readString(std::string& out);
  bool readBalanced(char open, char close, std::string& out);

  void directive();
  void prologue();
  void declareNonterms(int line, const std::string& names);
  void markUnlabelled(int line, const std::string& names);
  void include(int line);
  void rule();
  std::unique_ptr<Tree> pattern(bool& ok);
  bool cost(Rule& r);
  void actions(Rule& r);
  std::string rewriteDollars(const std::string& code, int line, int pass, size_t leaves, bool& ok);
};

void Reader::readFile(const std::string& path, int depth) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors_.push_back(path + ": cannot open the grammar");
    return;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  path_ = path;
  text_ = buffer.str();
  pos_ = 0;
  line_ = 1;
  depth_ = depth;
  broken_ = false;
  for (skipBlank(); !eof() && !broken_; skipBlank()) {
    if (peek() == '%')
      directive();
    else if (isNameStart(peek()))
      rule();
    else
      syntax(std::string("unexpected '") + peek() + "'");
  }
}

void Reader::skipBlank() {
  for (;;) {
    if (isspace(static_cast<unsigned char>(peek()))) {
      next();
    } else if (peek() == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
      while (!eof() && peek() != '\n') next();
    } else {
      return;
    }
  }
}

std::string Reader::restOfLine() {
  std::string out;
  while (!eof() && peek() != '\n') out += next();
  size_t comment = out.find("//");
  if (comment != std::string::npos) out.erase(comment);
  return out;
}

std::string Reader::readName() {
  std::string out;
  if (!isNameStart(peek())) return out;
  while (isNameChar(peek())) out += next();
  return out;
}

bool Reader::readNumber(int& value) {
  skipBlank();
  std::string digits;
  while (isdigit(static_cast<unsigned char>(peek()))) digits += next();
  if (digits.empty() || digits.size() > 9) {
    syntax("expected a number");
    return false;
  }
  value = std::stoi(digits);
  return true;
}

bool Reader::expect(char c) {
  skipBlank();
  if (peek() != c) {
    syntax(std::string("expected '") + c + "'");
    return false;
  }
  next();
  return true;
}

bool Reader::readString(std::string& out) {
  if (!expect('"')) return false;
  while (!eof() && peek() != '"' && peek() != '\n') {
    char c = next();
    if (c == '\\' && (peek() == '"' || peek() == '\\')) c = next();
    out += c;
  }
  return expect('"');
}

// Reads up to the bracket that closes the one just read, stepping over
// comments and string and character literals; the text between them is the
// result.
bool Reader::readBalanced(char open, char close, std::string& out) {
  int startLine = line_;
  int level = 1;
  while (!eof()) {
    char c = next();
    if (c == '/' && (peek() == '/' || peek() == '*')) {
      size_t end = peek() == '/' ? text_.find('\n', pos_) : text_.find("*/", pos_);
      end = end == std::string::npos ? text_.size() : end + (peek() == '*' ? 2 : 0);
      out += c;
      while (pos_ < end) out += next();
      continue;
    }
    if (c == '"' || c == '\'') {
      out += c;
      while (!eof() && peek() != c && peek() != '\n') {
        char d = next();
        out += d;
        if (d == '\\' && !eof()) out += next();
      }
      if (!eof()) out += next();
      continue;
    }
    if (c == open) ++level;
    if (c == close && --level == 0) return true;
    out += c;
  }
  line_ = startLine;
  syntax(std::string("no '") + close + "' closes this '" + open + "'");
  return false;
}

void Reader::directive() {
  int line = line_;
  next();  // '%'
  if (peek() == '{') {
    next();
    prologue();
    return;
  }
  std::string name = readName();
  skipSpacesOnLine();
  if (name == "nonterm") {
    declareNonterms(line, restOfLine());
  } else if (name == "nolabel") {
    markUnlabelled(line, restOfLine());
  } else if (name == "include") {
    include(line);
  } else {
    syntax("unknown directive '%" + name + "'");
  }
}

void Reader::prologue() {
  Prologue p;
  p.where = {path_, line_};
  size_t end = text_.find("\n%}", pos_);
  if (end == std::string::npos) {
    syntax("no '%}' closes this '%{'");
    return;
  }
  while (pos_ < end + 1) p.code += next();
  pos_ += 2;  // "%}"
  grammar_.prologues.push_back(p);
}

void Reader::declareNonterms(int line, const std::string& names) {
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    bool valid = isNameStart(name[0]);
    for (char c : name) valid = valid && isNameChar(c);
    if (!valid) {
      error(line, "'" + name + "' is not a name");
    } else if (name == "pass0" || name == "pass1" || name == "pass2") {
      error(line, "'" + name + "' names an action block and cannot be a nonterminal");
    } else if (grammar_.findTerminal(name)) {
      error(line, "'" + name + "' is an operator and cannot be a nonterminal");
    } else if (grammar_.findNonterm(name)) {
      error(line, "nonterminal '" + name + "' declared twice");
    } else {
      Nonterm n;
      n.name = name;
      n.number = static_cast<int>(grammar_.nonterms.size()) + 1;
      grammar_.nonterms.push_back(n);
    }
  }
}

void Reader::markUnlabelled(int line, const std::string& names) {
  std::istringstream in(names);
  std::string name;
  while (in >> name) {
    const Terminal* t = grammar_.findTerminal(name);
    if (!t)
      error(line, "unknown operator '" + name + "'");
    else
      const_cast<Terminal*>(t)->labelled = false;
  }
}

void Reader::include(int line) {
  std::string name;
  if (!readString(name)) return;
  if (depth_ >= kMaxIncludeDepth) {
    error(line, "includes nested more than " + std::to_string(kMaxIncludeDepth) + " deep");
    return;
  }
  std::string path = platform::splitPath(path_).dir + name;
  Reader nested(grammar_, errors_, lastRule_);
  nested.readFile(path, depth_ + 1);
}

std::unique_ptr<Tree> Reader::pattern(bool& ok) {
  skipBlank();
  int line = line_;
  std::string name = readName();
  if (name.empty()) {
    syntax("expected a name in the pattern");
    ok = false;
    return nullptr;
  }
  auto tree = std::make_unique<Tree>();
  tree->op = grammar_.findTerminal(name);
  tree->nt = tree->op ? nullptr : grammar_.findNonterm(name);
  skipBlank();
  if (peek() == '(') {
    next();
    do {
      auto kid = pattern(ok);
      if (!kid) return nullptr;
      tree->kids.push_back(std::move(kid));
      skipBlank();
    } while (peek() == ',' && (next(), true));
    if (!expect(')')) {
      ok = false;
      return nullptr;
    }
  }
  if (!tree->op && !tree->nt) {
    error(line, "unknown name '" + name + "'");
    ok = false;
  } else if (tree->nt && !tree->kids.empty()) {
    error(line, "nonterminal '" + name + "' cannot have operands");
    ok = false;
  } else if (tree->op && static_cast<int>(tree->kids.size()) != tree->op->kids) {
    error(line, "operator '" + name + "' takes " + std::to_string(tree->op->kids) + " operands, not " +
                    std::to_string(tree->kids.size()));
    ok = false;
  }
  return tree;
}

void collectLeaves(const Tree& t, const std::string& path, std::vector<Leaf>& leaves) {
  if (t.nt) {
    leaves.push_back({t.nt, path});
    return;
  }
  for (size_t i = 0; i < t.kids.size(); ++i) collectLeaves(*t.kids[i], path + (i == 0 ? "L" : "R"), leaves);
}

bool Reader::cost(Rule& r) {
  if (!expect('(')) return false;
  skipBlank();
  r.cost.where = {path_, line_};
  if (peek() == '"') {
    r.cost.kind = CostKind::Guard;
    return readString(r.cost.condition) && expect(',') && readNumber(r.cost.base) && expect(',') &&
           readNumber(r.cost.penalty) && expect(')');
  }
  std::string text;
  if (!readBalanced('(', ')', text)) return false;
  const std::string digits = platform::trim(text, kFieldBlanks);
  if (platform::isAllDigits(digits) && digits.size() <= 5 && std::stoi(digits) <= 32767) {
    r.cost.kind = CostKind::Constant;
    r.cost.constant = std::stoi(digits);
  } else {
    r.cost.kind = CostKind::Expression;
    r.cost.expression = text;
  }
  return true;
}

// $$ is the node's own record, just below the stack top; $k the record of
// the k-th leaf, k-1 records above it.
std::string Reader::rewriteDollars(const std::string& code, int line, int pass, size_t leaves, bool& ok) {
  std::string out;
  for (size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < code.size() && (code[i + 1] == '/' || code[i + 1] == '*')) {
      size_t end = code[i + 1] == '/' ? code.find('\n', i) : code.find("*/", i + 2);
      end = end == std::string::npos ? code.size() : end + (code[i + 1] == '*' ? 2 : 0);
      for (; i < end; ++i) {
        out += code[i];
        if (code[i] == '\n') ++line;
      }
      --i;
      continue;
    }
    if (c == '"' || c == '\'') {
      out += c;
      while (i + 1 < code.size() && code[i + 1] != c && code[i + 1] != '\n') {
        out += code[++i];
        if (code[i] == '\\' && i + 1 < code.size()) out += code[++i];
      }
      if (i + 1 < code.size()) out += code[++i];
      continue;
    }
    if (c != '$') {
      out += c;
      continue;
    }
    char d = i + 1 < code.size() ? code[i + 1] : '\0';
    if (d == '$') {
      out += "(s_attrib_stack_tos[-1])";
      ++i;
    } else if (d >= '1' && d <= '9') {
      size_t k = static_cast<size_t>(d - '0');
      ++i;
      if (k > leaves) {
        error(line, "$" + std::to_string(k) + " but the rule has " + std::to_string(leaves) + " leaves");
        ok = false;
      } else if (pass == 0 && k >= 2) {
        error(line, "$" + std::to_string(k) + " in pass0: the first leaf's reduction overwrites that record");
        ok = false;
      }
      out += "(s_attrib_stack_tos[" + std::to_string(k - 1) + "])";
    } else {
      error(line, "'$' must be followed by '$' or a leaf number");
      ok = false;
    }
  }
  return out;
}

void Reader::actions(Rule& r) {
  bool ok = true;
  for (;;) {
    skipBlank();
    size_t savePos = pos_;
    int saveLine = line_;
    std::string word = readName();
    int pass = word == "pass0" ? 0 : word == "pass1" ? 1 : word == "pass2" ? 2 : -1;
    if (pass < 0) {
      pos_ = savePos;
      line_ = saveLine;
      break;
    }
    int line = line_;
    if (!expect('{')) return;
    Action& a = r.actions[pass];
    std::string code;
    a.where = {path_, line_};
    if (!readBalanced('{', '}', code)) return;
    if (a.present) {
      error(line, word + " given twice");
      ok = false;
    }
    if (pass == 1 && r.leaves.empty()) {
      error(line, "pass1 of a rule without leaves would never run");
      ok = false;
    }
    a.present = true;
    a.code = rewriteDollars(code, a.where.line, pass, r.leaves.size(), ok);
  }
  if (!r.actions[2].present) {
    error(r.where.line, "rule " + std::to_string(r.number) + " has no pass2 action");
    ok = false;
  }
  if (!ok) r.lhs = nullptr;
}

void Reader::rule() {
  auto r = std::make_unique<Rule>();
  r->where = {path_, line_};
  r->sourceName = platform::splitPath(path_).base + platform::splitPath(path_).ext;
  std::string lhs = readName();
  bool ok = true;
  if (grammar_.findTerminal(lhs)) {
    error(r->where.line, "'" + lhs + "' is an operator, not a nonterminal");
    ok = false;
  } else if (!(r->lhs = grammar_.findNonterm(lhs))) {
    error(r->where.line, "unknown nonterminal '" + lhs + "'");
    ok = false;
  }
  if (!expect(':')) return;
  r->pattern = pattern(ok);
  if (broken_ || !expect('=') || !readNumber(r->number) || !cost(*r)) return;
  if (ok) {
    collectLeaves(*r->pattern, "", r->leaves);
    if (r->leaves.size() > kMaxLeaves) {
      error(r->where.line, "the pattern has " + std::to_string(r->leaves.size()) + " leaves; at most 3 are possible");
      ok = false;
    }
    if (r->isChain() && r->cost.kind != CostKind::Constant) {
      error(r->where.line, "a chain rule's cost must be a constant");
      ok = false;
    }
  }
  if (r->number < 1 || r->number > kMaxRuleNumber) {
    error(r->where.line, "rule number " + std::to_string(r->number) + " is outside 1 to 32767");
    ok = false;
  } else if (r->number <= lastRule_) {
    error(r->where.line, "rule number " + std::to_string(r->number) + " is not above the one before (" +
                             std::to_string(lastRule_) + ")");
    ok = false;
  } else {
    lastRule_ = r->number;
  }
  size_t before = errors_.size();
  actions(*r);
  if (broken_ || !ok || errors_.size() != before) return;
  grammar_.rules.push_back(std::move(r));
}

}  // namespace

bool readGrammar(const std::string& path, Grammar& grammar, Messages& errors) {
  size_t before = errors.size();
  int lastRule = 0;
  Reader reader(grammar, errors, lastRule);
  reader.readFile(path, 0);
  if (errors.size() != before) return false;
  for (const auto& r : grammar.rules) {
    Nonterm& lhs = *grammar.findNonterm(r->lhs->name);
    lhs.rules.push_back(r.get());
    r->index = static_cast<int>(lhs.rules.size());
    if (r->isChain()) grammar.findNonterm(r->pattern->nt->name)->chainsFrom.push_back(r.get());
  }
  return true;
}

}  // namespace treegen
