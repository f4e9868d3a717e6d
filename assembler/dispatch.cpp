/*
 * Splits one statement into label, mnemonic and operands and routes it to a handler. SplitLine
 * uses Scanner to read the first word. If that word is an instruction, special, directive or macro
 * name, it becomes the mnemonic; otherwise it becomes the label, and a second word is read, which
 * may be an assignment operator. DispatchLine records macro-definition lines, sends CBLOCK lines
 * to ProcessCblockLine, and skips lines in disabled code apart from conditional opcodes. It tracks
 * __CONFIG/__IDLOCS contiguity and then takes the directive, instruction, assignment or macro
 * path. It lists every line at the end, including rejected and skipped ones.
 */
#include "assembler/dispatch.h"

#include <cstring>

#include "assembler/conditionals.h"
#include "assembler/directives.h"
#include "assembler/expression.h"
#include "assembler/instructions.h"
#include "assembler/listing.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"
#include "assembler/directive_handlers.h"

namespace ostrel {

namespace {

enum WordOutcome { kWord, kIllegal, kEnd };

struct Scanner {
  explicit Scanner(const std::string& t) : text(t) {}
  const std::string& text;
  // Positions are 1-based, so the character at pos is text[pos - 1], and pos > text.size() means
  // the end of the text.
  size_t pos = 1;  // 1-based
  size_t wordStart = 0;
  std::string word;
  bool isOperator = false;

  WordOutcome scan() {
    while (pos <= text.size() && text[pos - 1] == ' ') ++pos;
    wordStart = pos;
    isOperator = false;
    if (pos > text.size()) return kEnd;
    // Assignment operators; most words start with no operator character.
    if (std::strchr("=+-*/%&|^<>", text[pos - 1]) && text[pos - 1])
      for (const char* op : {"=", "+=", "++", "-=", "--", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="}) {
        size_t length = std::strlen(op);
        if (text.compare(pos - 1, length, op) == 0) {
          word = op;
          pos += length;
          isOperator = true;
          return kWord;
        }
      }
    // pos is not advanced, and the offending character becomes the one-character word.
    if (!IsIdentStart(static_cast<unsigned char>(text[pos - 1]))) {
      word = std::string(1, text[pos - 1]);
      return kIllegal;
    }
    size_t end = pos;
    while (end <= text.size() && IsIdentChar(static_cast<unsigned char>(text[end - 1]))) ++end;
    word.assign(text, pos - 1, end - pos);
    pos = end;
    return kWord;
  }

  // The trimmed text after the word, at most `limit` characters of it.
  void restInto(std::string& out, size_t limit) const {
    if (pos <= text.size())
      AssignTrimmed(out, std::string_view(text).substr(pos - 1), limit);
    else
      out.clear();
  }
  bool restIsBlank() const { return pos > text.size() || text.find_first_not_of(" \t", pos - 1) == std::string::npos; }
};

// Looks the word up as an instruction, special instruction, directive or
// macro; false when it is none of them.
bool lookUp(Scanner& s, SplitResult& r) {
  const std::string& word = s.word;
  bool column1 = s.wordStart == 1 && State.FixedFormat;
  uint8_t operandRule = 0;
  bool readsNone = false;
  if (InstrLookup i = FindInstr(word); i.index) {
    r.kind = kInstruction, r.index = i.index, operandRule = i.operandRule;
    if (column1) ReportWarning(203, word);
    readsNone = operandRule == 1;
  } else if (InstrLookup sp = FindSpecial(word); sp.index) {
    // Any special operand rule other than 1 is treated as required (0).
    r.kind = kSpecial, r.index = sp.index, operandRule = sp.operandRule == 1 ? 1 : 0;
    if (column1) ReportWarning(204, word);
    readsNone = operandRule == 1;
  } else if (DirectiveLookup d = FindDirective(word); d.index) {
    r.kind = kDirective, r.index = d.index, operandRule = d.operandRule;
    if (column1 && word[0] != '#') ReportWarning(205, word);
    readsNone = operandRule == 1;
  } else if (IsMacroName(CutTo(word, kNameLimit))) {
    r.kind = kMacroCall;
    if (column1) ReportWarning(206, word);
    operandRule = 2;
  } else {
    return false;
  }
  r.mnemonic = CutTo(word, kNameLimit);
  // For opcodes that take no operands, trailing text warns 211 and is not read, so operands stay
  // empty.
  if (readsNone) {
    if (!s.restIsBlank()) ReportWarning(211);
    return true;
  }
  s.restInto(r.operands, kLineLimit);
  // The word was still recognised, so true is returned, but with accepted cleared the line is only
  // listed.
  if (r.operands.empty() && operandRule == 0) {
    ReportError(128);
    r.accepted = false;
  }
  return true;
}

// Arithmetic goes through uint32_t, so results wrap instead of overflowing. Shift counts are taken
// modulo 32, and a negative count reverses the direction: "<<=" by -3 shifts right by 3, and by 33
// shifts left by 1. Right shifts are logical, so -8 >>= 1 gives 0x7FFFFFFC.
int32_t assignedValue(const std::string& op, int32_t old, int32_t v) {
  uint32_t uo = static_cast<uint32_t>(old), uv = static_cast<uint32_t>(v);
  auto shift = [&](bool leftward, int64_t count) {
    uint32_t k = static_cast<uint32_t>((count < 0 ? -count : count) % 32);
    bool left = leftward == (count >= 0);
    return static_cast<int32_t>(left ? uo << k : uo >> k);
  };
  if (op == "=") return v;
  if (op == "+=") return static_cast<int32_t>(uo + uv);
  if (op == "-=") return static_cast<int32_t>(uo - uv);
  if (op == "*=") return static_cast<int32_t>(uo * uv);
  if (op == "/=" || op == "%=") {
    if (v == 0) {
      ReportError(114);
      return 0;
    }
    // Dividing in 64 bits keeps INT32_MIN / -1 defined; the result 2147483648 wraps back to
    // INT32_MIN. Division truncates toward zero, so -7 %= 2 gives -1.
    int64_t q = op == "/=" ? static_cast<int64_t>(old) / v : static_cast<int64_t>(old) % v;
    return static_cast<int32_t>(static_cast<uint32_t>(q));
  }
  if (op == "<<=") return shift(true, v);
  if (op == ">>=") return shift(false, v);
  if (op == "&=") return old & v;
  if (op == "|=") return old | v;
  if (op == "^=") return old ^ v;
  // "++" and "--" ignore v.
  if (op == "++") return static_cast<int32_t>(uo + 1);
  if (op == "--") return static_cast<int32_t>(uo - 1);
  return v;
}

// Once a __CONFIG/__FUSES (or __IDLOCS) line has been seen, any code-generating line of another
// kind marks that sequence as interrupted. The next line of that kind then reports 163 (or 164) in
// object mode and clears the mark; otherwise that line marks the sequence as seen. Config and ID
// lines generate code themselves, so each can interrupt the other.
void noteConfigContiguity(const SplitResult& r) {
  std::string upper = UpperStr(r.mnemonic);
  bool configLine = r.kind == kDirective && (upper == "__CONFIG" || upper == "__FUSES");
  bool idLine = r.kind == kDirective && upper == "__IDLOCS";
  bool generates = r.kind == kInstruction || r.kind == kSpecial || (r.kind == kDirective && DirectiveGeneratesCode(r.index));
  auto rule = [&](bool thisKind, bool& seen, bool& interrupted, int error) {
    if (generates && !thisKind && seen) interrupted = true;
    if (!thisKind) return;
    if (State.ObjectMode && interrupted) {
      ReportError(error);
      interrupted = false;
    } else {
      seen = true;
    }
  };
  rule(configLine, State.ConfigSeen, State.ConfigInterrupted, 163);
  rule(idLine, State.IdlocSeen, State.IdlocInterrupted, 164);
}

// Errors 108, 111, 122 and 128 reject the line: it is only listed.
SplitResult& reject(SplitResult& r, int error, const std::string& argument = "") {
  ReportError(error, argument);
  r.accepted = false;
  return r;
}

}  // namespace

SplitResult SplitLine(const std::string& statement) {
  SplitResult r;
  Scanner s(statement);
  switch (s.scan()) {
    case kIllegal:
      return reject(r, 108, s.word);
    case kEnd:
      // A blank statement returns the default SplitResult without an error.
      return r;
    case kWord:
      // An assignment operator with no label before it is rejected (111).
      if (s.isOperator) return reject(r, 111);
  }
  // A recognised first word means the line has no label.
  if (lookUp(s, r)) return r;
  if (s.wordStart != 1 && State.FixedFormat) ReportWarning(207, s.word);
  if (s.word.size() > static_cast<size_t>(kNameLimit)) ReportWarning(208, s.word);
  r.label = CutTo(s.word, kNameLimit);
  // Only a colon directly after the label is skipped.
  if (s.pos <= statement.size() && statement[s.pos - 1] == ':') ++s.pos;
  switch (s.scan()) {
    case kIllegal:
      // Inside disabled code, an illegal character after a label is not reported.
      return AssemblyEnabled() ? reject(r, 108, s.word) : r;
    case kEnd:
      return r;
    case kWord:
      break;
  }
  if (s.isOperator) {
    r.mnemonic = s.word;
    r.kind = kAssignment;
    // "++" and "--" take no operand, and nothing after them is read.
    if (s.word == "++" || s.word == "--") return r;
    s.restInto(r.operands, kLineLimit);
    return r.operands.empty() ? reject(r, 128) : r;
  }
  // A second word that is neither an operator nor a known name is rejected with 122.
  return lookUp(s, r) ? r : reject(r, 122, s.word);
}

// One leading '#' or '.' is dropped, so ".FI" and "#IFDEF" count. END is included, so it is still
// handled inside disabled code.
bool IsConditionalOpcode(const std::string& mnemonic) {
  std::string m = UpperStr(mnemonic);
  if (!m.empty() && (m[0] == '#' || m[0] == '.')) m.erase(0, 1);
  return m == "IF" || m == "IFDEF" || m == "IFNDEF" || m == "ELSE" || m == "ENDIF" || m == "FI" || m == "END";
}

// An undefined label becomes a variable. "=" ignores the old value, while other operators combine
// with it: with x at 5, "x += 3" stores 8, and the code column shows it in hex.
void AssignToLabel(const std::string& label, const std::string& op, const std::string& operands) {
  uint8_t kind = SymbolKindOf(label);
  if (kind == kUndefined) kind = kVariable;
  int32_t v = EvaluateExpression(operands, false);
  int32_t old = op == "=" ? 0 : SymbolValue(label);
  int32_t value = assignedValue(op, old, v);
  DefineSymbol(label, kind, value);
  State.CodeColumn = "  " + HexLong(value);
}

void DispatchLine(const std::string& sourceLine, const std::string& statement) {
  // While a macro is being defined, the line is recorded and then only listed; it is not split
  // here.
  if (State.DefiningMacro) RecordMacroLine(sourceLine);
  if (State.InCblock) {
    ProcessCblockLine(statement);
  } else if (!State.DefiningMacro) {
    SplitResult r = SplitLine(statement);
    // Per-line flags are reset before any handler can set them for this line.
    State.CodeColumn.clear();
    State.LineIsMacroCall = false;
    State.ExitmSeen = false;
    // With assembly disabled at IF depth 0, every line is skipped. Inside an IF, only conditional
    // opcodes still run, so nesting and ELSE/ENDIF are tracked.
    bool skipped = !AssemblyEnabled() && (State.IfDepth == 0 || !IsConditionalOpcode(r.mnemonic));
    if (r.accepted && !skipped) {
      noteConfigContiguity(r);
      switch (r.kind) {
        case kDirective:
          DispatchDirective(r.label, r.mnemonic, r.index, r.operands);
          break;
        case kInstruction:
        case kSpecial:
          // The location column is set before the label is defined and the code is encoded, so the
          // listing shows the address of the first word.
          SetLocationColumn();
          if (!r.label.empty()) DefineLabelHere(r.label);
          if (r.kind == kInstruction)
            EncodeInstr(r.index, r.operands);
          else
            EmitSpecial(r.index, r.operands);
          break;
        case kAssignment:
          AssignToLabel(r.label, r.mnemonic, r.operands);
          break;
        case kMacroCall:
          if (!r.label.empty()) DefineLabelHere(r.label);
          StartMacroCall(r.mnemonic, r.operands);
          break;
        default:
          // A label on an otherwise empty line is defined at the current location.
          if (!r.label.empty()) {
            SetLocationColumn();
            DefineLabelHere(r.label);
          }
      }
    }
  }
  // Every line is listed, whether it was accepted, rejected, skipped or recorded.
  ListSourceLine(sourceLine);
}

}  // namespace ostrel
