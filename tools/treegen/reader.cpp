// The grammar reader. A grammar file holds, in any order:
//   %{ ... %}               code copied to the top of the generated header
//                           (from an included file: of that file's actions)
//   %code { ... %}          code copied to the top of this file's actions
//                           only, from the main file too
//   %nonterm a b c          nonterminals, numbered in the order declared
//   %ntable "file"          nonterminals from a table of NONTERM(name, ...,
//                           rules) rows, numbered in row order; each may
//                           have at most its row's rule count
//   %nolabel I_X            operators that _label refuses as bad terminals
//   %constant k I_A I_B     the first node of these operators in a pattern
//                           is `k` in the rule's cost and actions
//   %node m I_A I_B         the same for another name, bound where a rule's
//                           cost or actions name it; a rule whose pattern
//                           has none of the operators must not name it
//   %include "file"         another grammar file, relative to this one
//   lhs: PATTERN = number (cost)
//     pass0 { ... }  pass1 { ... }  pass2 { ... }
// A cost is a constant "(3)", a guard "(condition, base, penalty)" or any
// other C++ expression over the node p. A guard's base may be an expression
// too, evaluated only while the condition holds; a fourth field, a string,
// is the text message 100 quotes when the guard fails (the condition's own
// text when there is none). In actions $$ is the node's own
// record and $1.. its leaves', each handed to brg_value(record, nonterminal)
// as the grammar's prologue defines it, $$ with the node as a third
// argument: brg_value(record, nonterminal, p).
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
  SourceFile* file_ = nullptr;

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
  void prologue(std::vector<Prologue>& into);
  void declareNonterms(int line, const std::string& names);
  void declareNonterm(int line, const std::string& name, int capacity);
  void readNontermTable(int line);
  void markUnlabelled(int line, const std::string& names);
  bool readBinding(int line, const std::string& words, const char* directive, ConstantBinding& binding);
  void bindConstant(int line, const std::string& words);
  void bindNode(int line, const std::string& words);
  bool namedNodes(Rule& r);
  void include(int line);
  void rule();
  std::unique_ptr<Tree> pattern(bool& ok);
  bool cost(Rule& r);
  void actions(Rule& r);
  std::string rewriteDollars(const std::string& code, int line, int pass, const Rule& r, bool& ok);
};

void Reader::readFile(const std::string& path, int depth) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors_.push_back(path + ": cannot open the grammar");
    return;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const platform::PathParts parts = platform::splitPath(path);
  for (const SourceFile& other : grammar_.files)
    if (other.stem == parts.base) {
      errors_.push_back(path + ": a grammar file named '" + parts.base + "' was read already (" + other.path + ")");
      return;
    }
  grammar_.files.push_back({path, parts.base, {}, {}});
  file_ = &grammar_.files.back();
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
    prologue(file_->prologues);
    return;
  }
  std::string name = readName();
  skipSpacesOnLine();
  if (name == "code") {
    if (expect('{')) prologue(file_->actionCode);
  } else if (name == "nonterm") {
    declareNonterms(line, restOfLine());
  } else if (name == "ntable") {
    readNontermTable(line);
  } else if (name == "constant") {
    bindConstant(line, restOfLine());
  } else if (name == "node") {
    bindNode(line, restOfLine());
  } else if (name == "nolabel") {
    markUnlabelled(line, restOfLine());
  } else if (name == "include") {
    include(line);
  } else {
    syntax("unknown directive '%" + name + "'");
  }
}

void Reader::prologue(std::vector<Prologue>& into) {
  Prologue p;
  p.where = {path_, line_};
  size_t end = text_.find("\n%}", pos_);
  if (end == std::string::npos) {
    syntax("no '%}' closes this '%{'");
    return;
  }
  while (pos_ < end + 1) p.code += next();
  pos_ += 2;  // "%}"
  into.push_back(p);
}

void Reader::declareNonterms(int line, const std::string& names) {
  std::istringstream in(names);
  std::string name;
  while (in >> name) declareNonterm(line, name, -1);
}

void Reader::declareNonterm(int line, const std::string& name, int capacity) {
  bool valid = !name.empty() && isNameStart(name[0]);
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
    n.capacity = capacity;
    grammar_.nonterms.push_back(n);
  }
}

// Rows "NONTERM(name, ..., rules)"; blank lines, // comments and
// preprocessor lines between them. Messages name the table's own lines.
void Reader::readNontermTable(int line) {
  std::string name;
  if (!readString(name)) return;
  const std::string path = platform::splitPath(path_).dir + name;
  std::ifstream in(path);
  if (!in) {
    error(line, "cannot open the nonterminal table " + path);
    return;
  }
  const std::string head = "NONTERM(";
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    const std::string row = platform::trim(text, kFieldBlanks);
    if (row.empty() || row.compare(0, 2, "//") == 0 || row[0] == '#') continue;
    auto fail = [&] { errors_.push_back(path + ":" + std::to_string(number) + ": expected NONTERM(name, ..., rules)"); };
    if (row.compare(0, head.size(), head) != 0 || row.back() != ')') {
      fail();
      continue;
    }
    const std::string fields = row.substr(head.size(), row.size() - head.size() - 1);
    const size_t firstComma = fields.find(','), lastComma = fields.rfind(',');
    const std::string rules = platform::trim(fields.substr(lastComma + 1), kFieldBlanks);
    if (firstComma == std::string::npos || !platform::isAllDigits(rules) || rules.size() > 5) {
      fail();
      continue;
    }
    const size_t before = errors_.size();
    declareNonterm(line, platform::trim(fields.substr(0, firstComma), kFieldBlanks), std::stoi(rules));
    // A fault of a row is reported at the row.
    for (size_t i = before; i < errors_.size(); ++i)
      errors_[i] = path + ":" + std::to_string(number) + errors_[i].substr(errors_[i].find(": "));
  }
}

// "name I_A I_B ...": the name, not yet bound and not p, and at least one
// known operator.
bool Reader::readBinding(int line, const std::string& words, const char* directive, ConstantBinding& binding) {
  std::istringstream in(words);
  std::string name, op;
  in >> name;
  bool valid = !name.empty() && isNameStart(name[0]);
  for (char c : name) valid = valid && isNameChar(c);
  if (!valid) {
    error(line, std::string(directive) + " needs a name and its operators");
    return false;
  }
  bool taken = name == "p" || name == grammar_.constant.name;
  for (const ConstantBinding& b : grammar_.nodes) taken = taken || b.name == name;
  if (taken) {
    error(line, "'" + name + "' names a node already");
    return false;
  }
  binding.name = name;
  while (in >> op) {
    const Terminal* t = grammar_.findTerminal(op);
    if (!t)
      error(line, "unknown operator '" + op + "'");
    else
      binding.ops.push_back(t);
  }
  if (binding.ops.empty()) {
    error(line, std::string(directive) + " " + name + " names no operator");
    return false;
  }
  return true;
}

void Reader::bindConstant(int line, const std::string& words) {
  if (!grammar_.constant.name.empty()) {
    error(line, "%constant given twice");
    return;
  }
  ConstantBinding b;
  if (readBinding(line, words, "%constant", b)) grammar_.constant = b;
}

void Reader::bindNode(int line, const std::string& words) {
  ConstantBinding b;
  if (readBinding(line, words, "%node", b)) grammar_.nodes.push_back(b);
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

// The text split at its commas outside brackets, quotes and comments.
std::vector<std::string> topLevelFields(const std::string& text) {
  std::vector<std::string> fields(1);
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      size_t end = i + 1;
      while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
      fields.back() += text.substr(i, end + 1 - i);
      i = end;
      continue;
    }
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      fields.emplace_back();
      continue;
    }
    fields.back() += c;
  }
  for (std::string& f : fields) f = platform::trim(f, kFieldBlanks);
  return fields;
}

bool smallNumber(const std::string& text, int& value) {
  if (!platform::isAllDigits(text) || text.empty() || text.size() > 5 || std::stoi(text) > 32767) return false;
  value = std::stoi(text);
  return true;
}

// The path of the pattern's first node (parents before kids, left before
// right) whose operator the grammar binds as its constant.
bool findConstant(const Tree& t, const std::string& path, const ConstantBinding& binding, std::string& found) {
  if (t.nt) return false;
  for (const Terminal* op : binding.ops)
    if (t.op == op) {
      found = path;
      return true;
    }
  for (size_t i = 0; i < t.kids.size(); ++i)
    if (findConstant(*t.kids[i], path + (i == 0 ? "L" : "R"), binding, found)) return true;
  return false;
}

bool Reader::cost(Rule& r) {
  if (!expect('(')) return false;
  skipBlank();
  r.cost.where = {path_, line_};
  const int line = line_;
  std::string text;
  if (!readBalanced('(', ')', text)) return false;
  const std::vector<std::string> fields = topLevelFields(text);
  if (fields.size() == 3 || fields.size() == 4) {
    r.cost.kind = CostKind::Guard;
    r.cost.condition = fields[0];
    r.cost.base = fields[1];
    r.cost.message = fields[0];
    if (fields[0].empty() || fields[1].empty() || !smallNumber(fields[2], r.cost.penalty)) {
      error(line, "a guarded cost is (condition, base, penalty[, \"message\"]) with a penalty up to 32767");
      return false;
    }
    if (fields.size() == 4) {
      const std::string& m = fields[3];
      if (m.size() < 2 || m.front() != '"' || m.back() != '"' || m.find('"', 1) != m.size() - 1 ||
          m.find('\\') != std::string::npos) {
        error(line, "a guard's message is one plain string in double quotes");
        return false;
      }
      r.cost.message = m.substr(1, m.size() - 2);
    }
    return true;
  }
  if (fields.size() != 1 || fields[0].empty()) {
    error(line, "a cost is (number), (expression) or (condition, base, penalty[, \"message\"])");
    return false;
  }
  if (smallNumber(fields[0], r.cost.constant)) {
    r.cost.kind = CostKind::Constant;
  } else {
    r.cost.kind = CostKind::Expression;
    r.cost.expression = text;
  }
  return true;
}

// Binds each %node name that the rule's cost or actions use to the first
// node of its operators in the pattern; a name the pattern cannot give is
// an error at the rule.
bool Reader::namedNodes(Rule& r) {
  const std::string cost = r.cost.kind == CostKind::Guard ? r.cost.condition + "\n" + r.cost.base
                           : r.cost.kind == CostKind::Expression ? r.cost.expression : "";
  bool ok = true;
  for (const ConstantBinding& b : grammar_.nodes) {
    bool used = mentions(cost, b.name);
    for (const Action& a : r.actions) used = used || (a.present && mentions(a.code, b.name));
    if (!used) continue;
    NamedNode n{b.name, ""};
    if (!findConstant(*r.pattern, "", b, n.path)) {
      std::string ops;
      for (const Terminal* t : b.ops) ops += (ops.empty() ? "" : " ") + t->name;
      error(r.where.line, "rule " + std::to_string(r.number) + " names '" + b.name + "', but its pattern has none of " + ops);
      ok = false;
      continue;
    }
    r.named.push_back(n);
  }
  return ok;
}

// $$ is the node's own record, just below the stack top; $k the record of
// the k-th leaf, k-1 records above it. Each goes to the action as
// brg_value(record, nonterminal), $$ with its node as a third argument, so
// that the value knows where in the source its code stands.
std::string Reader::rewriteDollars(const std::string& code, int line, int pass, const Rule& r, bool& ok) {
  auto value = [](int slot, const Nonterm& nt) {
    return "brg_value(s_attrib_stack_tos[" + std::to_string(slot) + "], " + nt.name + "_NT" + (slot < 0 ? ", p)" : ")");
  };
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
      // A rule whose left side is unknown is refused already.
      if (r.lhs) out += value(-1, *r.lhs);
      ++i;
    } else if (d >= '1' && d <= '9') {
      size_t k = static_cast<size_t>(d - '0');
      ++i;
      if (k > r.leaves.size()) {
        error(line, "$" + std::to_string(k) + " but the rule has " + std::to_string(r.leaves.size()) + " leaves");
        ok = false;
      } else if (pass == 0 && k >= 2) {
        error(line, "$" + std::to_string(k) + " in pass0: the first leaf's reduction overwrites that record");
        ok = false;
      } else {
        out += value(static_cast<int>(k) - 1, *r.leaves[k - 1].nt);
      }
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
    a.code = rewriteDollars(code, a.where.line, pass, r, ok);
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
  r->file = file_;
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
    r->hasConstant = findConstant(*r->pattern, "", grammar_.constant, r->constantPath);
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
  if (broken_ || !ok || errors_.size() != before || !r->lhs || !namedNodes(*r)) return;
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
    if (lhs.capacity >= 0 && static_cast<int>(lhs.rules.size()) == lhs.capacity + 1)
      errors.push_back(r->where.file + ":" + std::to_string(r->where.line) + ": nonterminal '" + lhs.name +
                       "' has more rules than its table row's " + std::to_string(lhs.capacity));
  }
  return errors.size() == before;
}

}  // namespace treegen
