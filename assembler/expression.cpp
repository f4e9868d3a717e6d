/*
 * Turns the text of an operand or directive argument into a 32-bit value, or, in object mode, into
 * a relocation. EvaluateExpression runs a Parser: its nextToken reads tokens through scanOperand,
 * and its parse builds an operator tree one token at a time. Text positions are 1-based
 * throughout, and at() returns '\0' outside the text, which ends every scan loop. An absolute
 * assembly evaluates the tree at once with evalTree. In object mode the code first folds label
 * differences and constants, then either returns the folded value or hands the remaining symbol
 * term to emitExprRelocation. The three globals are shared with callers and with the nested
 * parsers started for groups and operator operands.
 */
#include "assembler/expression.h"

#include <cstring>
#include <memory>

#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"

namespace ostrel {

// Set by emitExprRelocation when the root is a LOW, HIGH, UPPER or section operator; with any
// other root it keeps the value it had before the call.
uint16_t PendingRelocType = 0;
// Cleared at the start of each EvaluateExpression and set only when AddRelocation accepts a symbol
// term.
bool RelocationRecorded = false;
// On only while parsePrimaryNow parses a section operator's operand. While it is on, '.' is not a
// decimal prefix, and parse defines the operand text as an external '.' symbol.
bool SectionNameMode = false;

namespace {

// Used by both tokens and tree nodes. The '(' and ')' tokens also come out as kBinary, and parse
// handles them before the other operators.
enum NodeKind : uint8_t { kOperand = 0, kBinary = 1, kUnary = 2 };

// An operand leaf fills the value and symbol fields, a unary node uses only right, and a binary
// node uses left and right. A precedence of 9 marks a parenthesized group.
struct ExprNode {
  NodeKind kind = kOperand;
  // Operand.
  int32_t value = 0;
  // Empty for a number, otherwise the symbol's name. Folding clears it once the leaf counts as
  // constant, and emitExprRelocation treats only named leaves as symbols.
  std::string name;
  uint8_t symbolKind = kConstant;
  int32_t sectionNumber = -1;
  int32_t objectIndex = -1;
  // Operator.
  std::unique_ptr<ExprNode> left, right;
  std::string op;
  int precedence = 0;
};
using Tree = std::unique_ptr<ExprNode>;

// Mirrors the operand fields of ExprNode, so makeOperand can copy them straight into a leaf.
struct Token {
  std::string text;
  NodeKind kind = kOperand;
  int32_t value = 0;
  uint8_t symbolKind = kConstant;
  int32_t sectionNumber = -1;
  int32_t objectIndex = -1;
};

// The nine section operators, all starting with SCN; relocTypeOf maps each one to its relocation
// type.
const char* const kSectionOperators[] = {"SCNSZ_LOW",    "SCNSZ_HIGH",    "SCNSZ_UPPER",
                                         "SCNEND_LOW",   "SCNEND_HIGH",   "SCNEND_UPPER",
                                         "SCNSTART_LOW", "SCNSTART_HIGH", "SCNSTART_UPPER"};

// Compared without case, so that symbols (most words) need no upper-case copy.
bool isOperatorWord(std::string_view word) {
  if (EqualsUpper(word, "LOW") || EqualsUpper(word, "HIGH") || EqualsUpper(word, "UPPER") ||
      EqualsUpper(word, "PAGE") || EqualsUpper(word, "BANK"))
    return true;
  // The SCN test rejects most identifiers before the list is walked.
  if (word.size() < 3 || !EqualsUpper(word.substr(0, 3), "SCN")) return false;
  for (const char* op : kSectionOperators)
    if (EqualsUpper(word, op)) return true;
  return false;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

// 1-based access: position 1 is the first character, and position 0 or any position past the end
// gives '\0', which none of the digit, identifier or quote tests accepts.
char at(const std::string& t, size_t pos) { return pos >= 1 && pos <= t.size() ? t[pos - 1] : '\0'; }

// Returns the 1-based position just after the run of hex digits, or size()+1 at the end. Decimal
// and octal runs are read with it too, and the parse function that receives them judges the
// digits.
size_t hexRunEnd(const std::string& t, size_t p) {
  while (p <= t.size() && isHexDigit(t[p - 1])) ++p;
  return p;
}

// The closing quote of a quoted literal, or the end with warning 209.
size_t closingQuote(const std::string& t, size_t openPos) {
  size_t close = SkipQuoted(t, openPos);
  if (close > t.size()) ReportWarning(209);
  return close;
}

// Gives the value of the text between the quotes. A lone character gives its code; a two-character
// escape goes to EscapeValue; \101 takes up to three octal digits and \x41 up to two hex digits.
// Empty text gives 0 with error 124, and longer plain text reports 124 but still yields its first
// character.
int32_t characterValue(const std::string& inside) {
  if (!inside.empty() && inside[0] == '\\') {
    if (inside.size() == 2) return EscapeValue(inside[1]);
    if (inside.size() > 2) {
      if (isOctalDigit(inside[1])) return ParseOctal(inside.substr(1, 3));
      if (inside[1] == 'x' || inside[1] == 'X') return ParseHex(inside.substr(2, 2));
    }
    ReportError(108, "\\");
    return 0;
  }
  if (inside.empty()) {
    ReportError(124, "expected single character");
    return 0;
  }
  if (inside.size() != 1) ReportError(124, "expected single character");
  return static_cast<unsigned char>(inside[0]);
}

// Reads one operand at pos; an empty text means no operand starts here.
Token scanOperand(const std::string& t, size_t& pos) {
  Token tok;
  size_t start = pos;
  char c = at(t, pos);
  char next = at(t, pos + 1);
  auto finish = [&](size_t end) {
    tok.text = t.substr(start - 1, end - start);
    pos = end;
  };
  // A character literal: 'c', "c" or A'c', where for A'c' the opening quote is one past pos. For
  // the text 'a', open is 1 and close is 3, so the inside is substr(1, 1), which is "a", and the
  // token ends at 4, just after the closing quote.
  if (c == '\'' || c == '"' || ((c == 'A' || c == 'a') && next == '\'')) {
    size_t open = (c == 'A' || c == 'a') ? pos + 1 : pos;
    size_t close = closingQuote(t, open);
    tok.value = characterValue(t.substr(open, close - open - 1));
    // For an unterminated literal, close already lies past the end, so the token ends there rather
    // than one further.
    finish(close <= t.size() ? close + 1 : close);
    return tok;
  }
  char uc = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  // A radix-prefixed literal: B is binary, D decimal, H hex, and O or Q octal; for example H'1F'
  // gives 31.
  if (next == '\'' && (uc == 'B' || uc == 'D' || uc == 'H' || uc == 'O' || uc == 'Q')) {
    size_t close = closingQuote(t, pos + 1);
    std::string inside = t.substr(pos + 1, close - pos - 2);
    tok.value = uc == 'B' ? ParseBinary(inside) : uc == 'D' ? ParseDecimal(inside) : uc == 'H' ? ParseHex(inside) : ParseOctal(inside);
    finish(close <= t.size() ? close + 1 : close);
    return tok;
  }
  // A leading '.' marks a decimal number and a leading '\' an octal one, so .10 gives 10. In
  // section-name mode the '.' is left to the name.
  if ((c == '.' && !SectionNameMode) || c == '\\') {
    size_t end = hexRunEnd(t, pos + 1);
    std::string digits = t.substr(pos, end - pos - 1);
    if (digits.empty()) ReportError(107);
    tok.value = c == '.' ? ParseDecimal(digits) : ParseOctal(digits);
    finish(end);
    return tok;
  }
  if (c >= '0' && c <= '9') {
    // 0x counts as a hex prefix only when a character follows the x; otherwise the digit run below
    // is read.
    if ((next == 'x' || next == 'X') && pos + 1 < t.size()) {
      size_t end = hexRunEnd(t, pos + 2);
      tok.value = ParseHex(t.substr(pos + 1, end - pos - 2));
      finish(end);
      return tok;
    }
    // The run takes every hex digit, so a B or D inside it may be a binary or decimal suffix. An
    // H, O or Q right after the run is also a suffix and is consumed with ++end.
    size_t end = hexRunEnd(t, pos);
    std::string run = t.substr(pos - 1, end - pos);
    char after = at(t, end);
    char last = run.back();
    bool hexDefault = State.Radix == 1;
    if (after == 'H' || after == 'h') {
      tok.value = ParseHex(run);
      ++end;
    } else if (after == 'O' || after == 'o' || after == 'Q' || after == 'q') {
      tok.value = ParseOctal(run);
      ++end;
    } else if ((last == 'B' || last == 'b') && !hexDefault) {
      tok.value = ParseBinary(run.substr(0, run.size() - 1));
    } else if ((last == 'D' || last == 'd') && !hexDefault) {
      tok.value = ParseDecimal(run.substr(0, run.size() - 1));
    } else {
      // Without a suffix, radix 0 reads decimal, radix 2 octal, and any other value hex.
      tok.value = State.Radix == 0 ? ParseDecimal(run) : State.Radix == 2 ? ParseOctal(run) : ParseHex(run);
    }
    finish(end);
    return tok;
  }
  if (IsIdentStart(static_cast<unsigned char>(c))) {
    size_t end = pos;
    while (end <= t.size() && IsIdentChar(static_cast<unsigned char>(t[end - 1]))) ++end;
    finish(end);
    // LOW, HIGH, UPPER, PAGE, BANK and the section operators become upper-cased unary tokens, the
    // case in which evalTree and relocTypeOf compare them.
    if (isOperatorWord(tok.text)) {
      tok.text = UpperStr(tok.text);
      tok.kind = kUnary;
      return tok;
    }
    // In section-name mode a name is looked up with a '.' in front, matching the symbol that parse
    // defines for the section operand. The warning below shows the name without the dot.
    if (SectionNameMode) tok.text.insert(0, 1, '.');
    SymbolUse use = UseSymbol(tok.text);
    tok.value = use.value;
    tok.symbolKind = use.kind;
    tok.sectionNumber = use.sectionNumber;
    tok.objectIndex = use.objectSymbolIndex;
    if (IsNotLabelKind(tok.symbolKind)) ReportWarning(225, SectionNameMode ? tok.text.substr(1) : tok.text);
    // The lookup uses the full name; only the stored text is cut to kNameLimit.
    if (tok.text.size() > static_cast<size_t>(kNameLimit)) tok.text.resize(static_cast<size_t>(kNameLimit));
    return tok;
  }
  // No operand starts here. The empty text tells nextToken to try the operators, and pos is left
  // unchanged.
  return tok;
}

// Builds the tree left to right and keeps one invariant: only the root can lack its right operand,
// because any operator placed below the root gets its right operand at once from parsePrimaryNow.
// Groups and operator operands are parsed by nested Parsers over their own text.
class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}
  Tree parse(bool& ok);

 private:
  bool nextToken(Token& tok, const Tree& root, bool& ok);
  std::string nextPrimaryText(bool& ok);
  Tree parsePrimaryNow(bool sectionOperand, bool& ok);
  Tree makeOperand(const Token& tok);
  void placeOperand(Tree& root, Tree operand, bool& ok);

  std::string text_;
  // 1-based position of the next character to read.
  size_t pos_ = 1;
};

// A '+' or '-' is binary once the root holds a complete operand, that is, a leaf or an operator
// that already has its right side.
bool binarySignExpected(const Tree& root) {
  return root && (root->kind == kOperand || root->right);
}

// The only place an operand can be attached besides an empty root.
bool waitingForRight(const Tree& root) { return root && root->kind == kBinary && !root->right; }

// Returns false only at the end of the text. Operands are tried first, then the two-character
// operators, which are checked before single characters so that "<<" is not read as two '<'. c0
// and c1 are taken before scanOperand can move pos_.
bool Parser::nextToken(Token& tok, const Tree& root, bool& ok) {
  tok = Token();
  while (at(text_, pos_) == ' ') ++pos_;
  if (pos_ > text_.size()) return false;
  char c0 = at(text_, pos_);
  char c1 = at(text_, pos_ + 1);
  tok = scanOperand(text_, pos_);
  if (!tok.text.empty()) return true;
  static const char* const twoChar[] = {"<<", ">>", "&&", "||", "==", "<=", ">=", "!="};
  for (const char* op : twoChar)
    if (c0 == op[0] && c1 == op[1]) {
      tok.text = op;
      tok.kind = kBinary;
      pos_ += 2;
      return true;
    }
  ++pos_;
  tok.text = std::string(1, c0);
  if (c0 && std::strchr("*/&|^()%<>", c0)) {
    tok.kind = kBinary;
  } else if (c0 == '!' || c0 == '~') {
    tok.kind = kUnary;
  } else if (c0 == '$') {
    tok.kind = kOperand;
    // '$' is the location counter, halved when State.AddressUnit is 1.
    tok.value = State.AddressUnit == 1 ? State.LocationCounter / 2 : State.LocationCounter;
    if (State.ObjectMode) {
      if (State.CurrentSection) {
        // In object mode '$' becomes a label named from the section and the hex address, so the
        // location can be relocated like any other address.
        std::string label = "_" + CurrentSectionName() + "_" + HexWord(tok.value);
        DefineSymbol(label, kAddress, tok.value);
        tok.text = CutTo(label, kNameLimit);
        tok.symbolKind = SymbolKindOf(label);
        SymbolObjectInfo(label, tok.sectionNumber, tok.objectIndex);
      } else {
        ReportError(150);
      }
    }
  } else if (c0 == '+' || c0 == '-') {
    // After ++pos_, pos_ points at the character behind the sign. A sign is binary before a space,
    // at the end, or after a complete operand. In 3*-2 the '*' is still waiting and '2' follows,
    // so the '-' is unary; in x -5 the root is the leaf x, so the '-' is binary.
    bool binary = pos_ > text_.size() || at(text_, pos_) == ' ' || binarySignExpected(root);
    tok.kind = binary ? kBinary : kUnary;
  } else {
    // Any other character stops the parse with error 108.
    ReportError(108, std::string(1, c0));
    ok = false;
  }
  return true;
}

// Cuts the next primary out of the text and moves pos_ past it. A primary is an optional '-', then
// either a whole parenthesized group or one character plus a run of identifier characters, with an
// optional quoted tail.
std::string Parser::nextPrimaryText(bool& ok) {
  while (at(text_, pos_) == ' ') ++pos_;
  size_t start = pos_;
  size_t p = pos_;
  if (at(text_, p) == '-') ++p;
  if (p > text_.size()) {
    pos_ = p;
    return text_.substr(start - 1, p - start);
  }
  if (at(text_, p) == '(') {
    // SkipParens finds the matching ')'. An unclosed group is error 109, and pos_ jumps to the end
    // so the caller's loop stops.
    size_t close = SkipParens(text_, p);
    if (close > text_.size()) {
      ReportError(109);
      ok = false;
      pos_ = text_.size() + 1;
      return "";
    }
    pos_ = close + 1;
    return text_.substr(start - 1, pos_ - start);
  }
  char c = at(text_, p);
  if (c != '\'' && c != '"') ++p;
  while (p <= text_.size() && IsIdentChar(static_cast<unsigned char>(text_[p - 1]))) ++p;
  char q = at(text_, p);
  if (q == '\'' || q == '"') {
    // For H'1F', p is 2 at the first quote; find starts at 0-based index 2 and hits index 4, so p
    // becomes 6, one past the closing quote, and the text returned is H'1F'.
    size_t close = text_.find(q, p);  // the next quote after the opening one, 0-based
    p = close == std::string::npos ? text_.size() + 1 : close + 2;
  }
  pos_ = p;
  return text_.substr(start - 1, p - start);
}

// The operand of an operator inserted below the root: the next primary, parsed on its own.
Tree Parser::parsePrimaryNow(bool sectionOperand, bool& ok) {
  // Errors from nextPrimaryText reach the caller through ok. The nested parse keeps its own flag,
  // and callers check for a null tree instead. SectionNameMode is on only around the nested parse
  // of a section operand.
  std::string primary = nextPrimaryText(ok);
  bool primaryOk = ok;
  if (sectionOperand) SectionNameMode = true;
  Tree tree;
  if (primaryOk && !primary.empty()) {
    Parser inner(primary);
    tree = inner.parse(primaryOk);
  }
  if (sectionOperand) SectionNameMode = false;
  return tree;
}

Tree Parser::makeOperand(const Token& tok) {
  Tree leaf = std::make_unique<ExprNode>();
  leaf->kind = kOperand;
  leaf->value = tok.value;
  leaf->name = tok.text;
  leaf->symbolKind = tok.symbolKind;
  leaf->sectionNumber = tok.sectionNumber;
  leaf->objectIndex = tok.objectIndex;
  return leaf;
}

// Two operands in a row, or an operand after a complete expression, is error 112.
void Parser::placeOperand(Tree& root, Tree operand, bool& ok) {
  if (!root) {
    root = std::move(operand);
  } else if (waitingForRight(root)) {
    root->right = std::move(operand);
  } else {
    ReportError(112);
    ok = false;
  }
}

// In section-name mode the whole text is the section name: it is checked and defined as an
// external '.' symbol before any token is read.
Tree Parser::parse(bool& ok) {
  if (SectionNameMode) {
    if (!IsValidSymbolName(text_, 1)) ReportError(162, text_);
    DefineSymbol("." + text_, kExternal, 0);
  }
  Tree root;
  Token tok;
  while (ok && nextToken(tok, root, ok)) {
    if (!ok) break;
    if (tok.kind == kOperand) {
      placeOperand(root, makeOperand(tok), ok);
    } else if (tok.kind == kBinary && tok.text == "(") {
      // Steps back onto the '(' so that nextPrimaryText returns the balanced group with its
      // parentheses, which are then cut off for the nested parse.
      pos_ -= 1;
      std::string group = nextPrimaryText(ok);
      if (!ok) break;
      Parser inner(group.substr(1, group.size() - 2));
      Tree sub = inner.parse(ok);
      if (!sub) {
        ReportError(124);
        ok = false;
        break;
      }
      // Precedence 9 keeps a later operator from reaching into the group's right side; a leaf
      // needs no mark.
      if (sub->kind != kOperand) sub->precedence = 9;
      placeOperand(root, std::move(sub), ok);
    } else if (tok.kind == kBinary && tok.text == ")") {
      ReportError(110);
      ok = false;
    } else if (tok.kind == kBinary) {
      int p = OperatorPrecedence(tok.text);
      // A binary operator needs a complete left operand, so with no root, or a root still waiting,
      // it is error 128.
      if (!root || waitingForRight(root)) {
        ReportError(128);
        ok = false;
        break;
      }
      Tree b = std::make_unique<ExprNode>();
      b->kind = kBinary;
      b->op = tok.text;
      b->precedence = p;
      // If the root is a leaf or binds at least as tightly, the new operator takes the whole tree
      // as its left side. Otherwise it takes over the root's right operand and reads its own right
      // operand at once: in 1+2*3, '*' takes 2 from '+' and reads 3, giving 1+(2*3).
      if (root->kind == kOperand || root->precedence >= p) {
        b->left = std::move(root);
        root = std::move(b);
      } else {
        b->left = std::move(root->right);
        b->right = parsePrimaryNow(false, ok);
        bool missing = !b->right;
        root->right = std::move(b);
        if (missing && ok) {
          ReportError(128);
          ok = false;
        }
      }
    } else {
      // A unary operator may only start the expression or fill a waiting right side.
      if (root && !waitingForRight(root)) {
        ReportError(128);
        ok = false;
        break;
      }
      bool section = IsSectionOperator(tok.text);
      // Outside object mode a section operator is reported with error 147 but still parsed.
      if (section && !State.ObjectMode) ReportError(147, tok.text);
      Tree u = std::make_unique<ExprNode>();
      u->kind = kUnary;
      u->op = tok.text;
      u->precedence = 8;
      // The operand is read as a single primary, so a unary operator never takes in a binary
      // operator that follows that primary.
      u->right = parsePrimaryNow(section, ok);
      bool missing = !u->right;
      placeOperand(root, std::move(u), ok);
      if (missing && ok) {
        ReportError(128);
        ok = false;
      }
    }
  }
  // Text that ends after a binary operator, such as 3+, is error 128.
  if (ok && waitingForRight(root)) {
    ReportError(128);
    ok = false;
  }
  return root;
}

// Shift counts are taken modulo 32, so 1<<33 gives 2 and a count of 32 leaves the value unchanged.
uint32_t shiftLeft(uint32_t v, int64_t n) { return v << (n % 32); }
uint32_t shiftRight(uint32_t v, int64_t n) { return v >> (n % 32); }

// Evaluates bottom-up with 32-bit wraparound: arithmetic runs on unsigned copies so overflow
// wraps, while comparisons and bitwise operators use the signed values. A null node counts as 0.
int32_t evalTree(const ExprNode* n) {
  if (!n) return 0;
  if (n->kind == kOperand) return n->value;
  const std::string& op = n->op;
  if (n->kind == kUnary) {
    int32_t v = evalTree(n->right.get());
    uint32_t u = static_cast<uint32_t>(v);
    if (op == "-") return static_cast<int32_t>(0u - u);
    if (op == "+") return v;
    if (op == "!") return v == 0;
    if (op == "~") return static_cast<int32_t>(~u);
    if (op == "LOW") return v & 0xFF;
    if (op == "UPPER") return static_cast<int32_t>((u >> 16) & 0xFF);
    // HIGH, PAGE and BANK all give bits 8 to 15, and message 311 flags a value above 0xFFFF; for
    // example 0x12345 gives 0x23 along with the message.
    if (op == "HIGH" || op == "PAGE" || op == "BANK") {
      if ((u >> 8) > 0xFF) ReportMessage(311);
      return static_cast<int32_t>((u >> 8) & 0xFF);
    }
    return v;  // section operators: no value outside an object
  }
  // The built-in && and || skip the right side when the left side already decides the result, so
  // errors in the right side are not reported.
  if (op == "&&") return evalTree(n->left.get()) != 0 && evalTree(n->right.get()) != 0;
  if (op == "||") return evalTree(n->left.get()) != 0 || evalTree(n->right.get()) != 0;
  // The divisor is evaluated first, and zero gives error 114 and a result of 0. Dividing in 64
  // bits keeps -2147483648 / -1 defined: the quotient 2147483648 wraps back to -2147483648 on the
  // way to 32 bits.
  if (op == "/" || op == "%") {
    int64_t r = evalTree(n->right.get());
    if (r == 0) {
      ReportError(114);
      return 0;
    }
    int64_t l = evalTree(n->left.get());
    return static_cast<int32_t>(static_cast<uint32_t>(op == "/" ? l / r : l % r));
  }
  if (op == "<<" || op == ">>") {
    int64_t count = evalTree(n->right.get());
    uint32_t l = static_cast<uint32_t>(evalTree(n->left.get()));
    // A negative count turns the shift around, so 16 << -4 is 16 >> 4, which is 1.
    bool left = (op == "<<") == (count >= 0);
    int64_t k = count >= 0 ? count : -count;
    return static_cast<int32_t>(left ? shiftLeft(l, k) : shiftRight(l, k));
  }
  int32_t l = evalTree(n->left.get());
  int32_t r = evalTree(n->right.get());
  uint32_t ul = static_cast<uint32_t>(l), ur = static_cast<uint32_t>(r);
  if (op == "*") return static_cast<int32_t>(ul * ur);
  if (op == "+") return static_cast<int32_t>(ul + ur);
  if (op == "-") return static_cast<int32_t>(ul - ur);
  if (op == "&") return l & r;
  if (op == "|") return l | r;
  if (op == "^") return l ^ r;
  if (op == "<") return l < r;
  if (op == ">") return l > r;
  if (op == "<=") return l <= r;
  if (op == ">=") return l >= r;
  if (op == "==") return l == r;
  if (op == "!=") return l != r;
  return 0;
}

bool isLeaf(const Tree& n) { return n && n->kind == kOperand; }

// A null child counts as constant, which lets a unary node, with no left side, fold. A named leaf
// is constant unless its symbol kind is address, external, global or section.
bool isConstantNode(const Tree& n) {
  if (!n) return true;
  if (n->kind != kOperand) return false;
  if (n->name.empty()) return true;
  uint8_t k = n->symbolKind;
  return !(k == kAddress || k == kExternal || k == kGlobal || k == kSection);
}

// Replaces the node with a fresh unnamed leaf, which frees the old subtree.
void makeConstant(Tree& n, int32_t value) {
  Tree leaf = std::make_unique<ExprNode>();
  leaf->value = value;
  n = std::move(leaf);
}

// Works bottom-up. A difference of two address or global labels with the same section number
// becomes a constant, so 0x120 - 0x100 gives 0x20.
void foldLabelDifferences(Tree& n) {
  if (!n || n->kind == kOperand) return;
  foldLabelDifferences(n->left);
  foldLabelDifferences(n->right);
  auto isLabel = [](const Tree& t) {
    return isLeaf(t) && !t->name.empty() && (t->symbolKind == kAddress || t->symbolKind == kGlobal);
  };
  if (n->kind == kBinary && n->op == "-" && isLabel(n->left) && isLabel(n->right) &&
      n->left->sectionNumber == n->right->sectionNumber)
    makeConstant(n, static_cast<int32_t>(static_cast<uint32_t>(n->left->value) - static_cast<uint32_t>(n->right->value)));
}

// Works bottom-up. A constant leaf loses its name so later steps treat it as a plain number, and
// an operator whose children are all constant is replaced by its evalTree value. A unary node
// ignores its empty left side.
void foldConstants(Tree& n) {
  if (!n) return;
  if (n->kind == kOperand) {
    if (isConstantNode(n)) {
      n->name.clear();
      n->symbolKind = kConstant;
    }
    return;
  }
  foldConstants(n->left);
  foldConstants(n->right);
  bool leftOk = n->kind == kUnary || isConstantNode(n->left);
  if (leftOk && isConstantNode(n->right)) makeConstant(n, evalTree(n.get()));
}

// 0 means the operator has no relocation type; PAGE, BANK and the arithmetic operators are not
// listed. The SCNSTART operators share the LOW, HIGH and UPPER types.
uint16_t relocTypeOf(const std::string& op) {
  struct Row {
    const char* op;
    uint16_t type;
  };
  static const Row rows[] = {
      {"LOW", RELOCT_LOW},
      {"SCNSTART_LOW", RELOCT_LOW},
      {"HIGH", RELOCT_HIGH},
      {"SCNSTART_HIGH", RELOCT_HIGH},
      {"UPPER", RELOCT_UPPER},
      {"SCNSTART_UPPER", RELOCT_UPPER},
      {"SCNSZ_LOW", RELOCT_SCNSZ_LOW},
      {"SCNSZ_HIGH", RELOCT_SCNSZ_HIGH},
      {"SCNSZ_UPPER", RELOCT_SCNSZ_UPPER},
      {"SCNEND_LOW", RELOCT_SCNEND_LOW},
      {"SCNEND_HIGH", RELOCT_SCNEND_HIGH},
      {"SCNEND_UPPER", RELOCT_SCNEND_UPPER},
  };
  for (const Row& r : rows)
    if (op == r.op) return r.type;
  return 0;
}

// Strips one operator that has a relocation type and stores that type in PendingRelocType. It then
// accepts only symbol, symbol+constant, constant+symbol, symbol-constant or +symbol. LOW(tbl+3)
// gives RELOCT_LOW with symbol tbl and offset 3, and tbl-5 gives offset -5. Any other shape, or a
// relocation that is refused, is error 151.
void emitExprRelocation(const ExprNode* n) {
  if (n->kind == kUnary) {
    uint16_t type = relocTypeOf(n->op);
    if (type) {
      PendingRelocType = type;
      n = n->right.get();
    }
  }
  auto symbolLeaf = [](const ExprNode* t) { return t && t->kind == kOperand && !t->name.empty(); };
  const ExprNode* symbol = nullptr;
  int32_t offset = 0;
  if (n && n->kind == kOperand && symbolLeaf(n)) {
    symbol = n;
  } else if (n && n->kind == kBinary && n->left && n->right && n->left->kind == kOperand && n->right->kind == kOperand) {
    const ExprNode* l = n->left.get();
    const ExprNode* r = n->right.get();
    if (n->op == "+") {
      if (l->name.empty()) symbol = r, offset = l->value;
      else if (r->name.empty()) symbol = l, offset = r->value;
    } else if (n->op == "-" && r->name.empty()) {
      symbol = l;
      offset = static_cast<int32_t>(0u - static_cast<uint32_t>(r->value));
    }
  } else if (n && n->kind == kUnary && n->op == "+" && symbolLeaf(n->right.get())) {
    symbol = n->right.get();
  }
  // The offset reaches AddRelocation as 16 bits, so it is truncated to that width.
  RelocationRecorded = symbol && AddRelocation(symbol->objectIndex, static_cast<int16_t>(offset));
  if (!RelocationRecorded) ReportError(151);
}

}  // namespace

// Expects an upper-cased word; a word shorter than three characters fails the SCN compare.
bool IsSectionOperator(const std::string& upperWord) {
  // Every section operator starts with SCN: most words are out at once.
  if (upperWord.compare(0, 3, "SCN") != 0) return false;
  for (const char* op : kSectionOperators)
    if (upperWord == op) return true;
  return false;
}

// Returns 0 after a parse error and for empty text, and an absolute assembly is evaluated
// directly. In object mode a non-constant result returns 0: with allowRelocation set, the value is
// left to the recorded relocation; without it, the result is error 151.
int32_t EvaluateExpression(const std::string& text, bool allowRelocation) {
  RelocationRecorded = false;
  bool ok = true;
  Parser parser(text);
  Tree tree = parser.parse(ok);
  if (!ok) return 0;
  if (!State.ObjectMode) return evalTree(tree.get());
  foldLabelDifferences(tree);
  foldConstants(tree);
  if (isConstantNode(tree)) return tree ? tree->value : 0;
  if (allowRelocation)
    emitExprRelocation(tree.get());
  else
    ReportError(151);
  return 0;
}

}  // namespace ostrel
