// Directives that steer the assembly: processor, radix, listing options,
// message levels and user messages, include files and LOCAL.
#include <fstream>
#include <memory>

#include "assembler/cod_writer.h"
#include "assembler/conditionals.h"
#include "assembler/device_table.h"
#include "assembler/directive_handlers.h"
#include "assembler/expression.h"
#include "assembler/listing.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"
#include "platform/inputfile.h"
#include "platform/path.h"
#include "platform/process.h"

namespace ostrel {

namespace {

// Removes one pair of quotes only when the text starts with a double or single quote and ends with
// the same one. "'abc'" gives abc, while "'abc\"" or a lone quote is returned as it stands.
std::string stripQuotes(const std::string& text) {
  if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0])
    return text.substr(1, text.size() - 2);
  return text;
}

// The leading four letters KIVO are dropped only when something follows them, so the bare word
// stays whole; DoProcessor compares the rest with the command-line name.
std::string withoutPrefix(std::string upper) {
  if (upper.size() > 4 && upper.compare(0, 4, "KIVO") == 0) upper.erase(0, 4);
  return upper;
}

// A decimal value of a LIST option, range-checked; false leaves the setting.
bool listNumber(const std::string& value, int32_t lo, int32_t hi, int32_t& out) {
  int32_t v = EvaluateExpression(value, false);
  if (v < lo || v > hi) {
    ReportError(126, value);
    return false;
  }
  out = v;
  return true;
}

void listItem(const std::string& item) {
  // The key is the text before the first '=' and the value the text after it, so "C=132" gives key
  // C and value 132. Without '=' the value is empty and hasValue is false.
  size_t eq = item.find('=');
  std::string key = item.substr(0, eq);
  std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
  bool hasValue = eq != std::string::npos;
  if (key == "WRAP" || key == "NOWRAP") {
    if (hasValue) return ReportError(127);
    State.ListWrap = key == "WRAP";
    return;
  }
  if (key == "FIXED") { State.FixedFormat = true; return; }
  if (key == "FREE") { State.FixedFormat = false; return; }
  if (key == "XREF") return;
  // Any multi-letter key other than these five is rejected, so only single letters reach the
  // switch below. COLUMNS, LINES and TRUNC reach it by their first letter, as C, L and T.
  if (key.size() > 1 && key != "COLUMNS" && key != "LINES" && key != "TRUNC" && key != "MM" && key != "ST")
    return ReportError(124, item);
  // Every key still left needs a value; a bare "B" reports 128.
  if (value.empty()) return ReportError(128);
  if (key == "MM") { MemoryMapOn = ParseOnOff(value) == 1; return; }
  if (key == "ST") { SymbolListingOn = ParseOnOff(value) == 1; return; }
  int32_t n = 0;
  switch (key[0]) {
    // A is read through ParseOnOff but its result is not stored; D and E are accepted and ignored.
    case 'A': ParseOnOff(value); return;
    case 'B': if (listNumber(value, 1, 20, n)) State.ListTabSize = n; return;
    case 'C': if (listNumber(value, 28, 255, n)) State.PageWidth = n; return;
    case 'D': case 'E': return;
    case 'F':
      // A hex format fixed on the command line wins, and F= then only warns.
      if (State.HexFormatFromCommandLine) return ReportWarning(217);
      if (!SelectHexFormat(value)) ReportError(134, value);
      return;
    case 'L': case 'N': {
      // The length is taken at 6 or more, keeping its low byte, so N=300 stores 300 & 0xFF = 44.
      // The value 0 is stored as 0, and 1 to 5 or a negative value reports 126.
      int32_t v = EvaluateExpression(value, false);
      if (v >= 6) State.PageLength = static_cast<uint8_t>(v & 0xFF);
      else if (v == 0) State.PageLength = 0;
      else ReportError(126, DecStr(v));
      return;
    }
    case 'M': return DoMaxrom("", value);
    case 'P': return DoProcessor("", value);
    case 'R': return DoRadix("", value);
    // TRUNC is the inverse of WRAP: a value ParseOnOff reads as 0 turns wrapping on, and any other
    // result turns it off.
    case 'T': State.ListWrap = ParseOnOff(value) == 0; return;
    case 'W': return DoErrorlevel("", value);
    // X goes through DoExpand and DoNoexpand, so a command-line expand setting also blocks it
    // here.
    case 'X': return ParseOnOff(value) == 1 ? DoExpand("", "") : DoNoexpand("", "");
    default: return ReportError(124, item);
  }
}

// The include search: the name as written, then (for a bare name) beside
// the main source and beside the program.
bool searchInclude(std::string& name) {
  platform::PathParts parts = platform::splitPath(name);
  // A name found as written, and not a directory, is taken. A bare name is prefixed with the
  // current directory so that it keeps pointing at the same file.
  if (platform::fileExists(name) && !platform::directoryExists(name)) {
    if (parts.dir.empty()) name = CurrentDirectory() + name;
    return true;
  }
  // A name with a directory part is looked up only as written.
  if (!parts.dir.empty()) return false;
  // A bare name is tried beside the main source (the current directory when no source directory is
  // known), then in the program's own directory. The first hit wins and replaces name with its
  // full path.
  for (const std::string& dir : {State.SourceDir.empty() ? CurrentDirectory() : State.SourceDir,
                                 platform::ownDirectory() + "/"}) {
    std::string candidate = platform::fullPath(dir + name);
    if (platform::fileExists(candidate) && !platform::directoryExists(candidate)) {
      name = candidate;
      return true;
    }
  }
  return false;
}

}  // namespace

// Both listing tables stay on until LIST MM= or ST= turns them off.
bool MemoryMapOn = true;
bool SymbolListingOn = true;

void DoProcessor(const std::string&, const std::string& operands) {
  // With a processor given on the command line the directive changes nothing. It only checks that
  // its name occurs somewhere in the command-line name kept in the first define slot, case ignored
  // and prefix dropped; a shorter contained name also passes.
  if (State.ProcessorFromCommandLine) {
    std::string given = withoutPrefix(UpperStr(operands));
    std::string commandLine = UpperStr(State.Defines.names[0]);
    if (commandLine.find(given) == std::string::npos) ReportWarning(215);
    return;
  }
  // A result of 0 reports 132 with the operand, and -1 reports 130; any other result accepts the
  // processor.
  int result = SelectProcessor(operands);
  if (result == 0) ReportError(132, operands);
  if (result == -1) ReportError(130);
}

void DoRadix(const std::string&, const std::string& operands) {
  if (State.RadixFromCommandLine) return ReportWarning(216);
  // An unknown radix warns 218 and leaves Radix set to 1.
  if (!SelectRadix(operands)) {
    ReportWarning(218);
    State.Radix = 1;
  }
}

void DoList(const std::string&, const std::string& operands) {
  // LIST without operands turns listing back on only while a list file is being written.
  if (operands.empty()) {
    if (State.ListFileOn) State.ListingEnabled = true;
    WriteListSymbol();
    return;
  }
  size_t pos = 1;
  // Items are split at commas, and their blanks and tabs are removed before matching, so "C = 132"
  // becomes "C=132". An empty item ends the loop, so in "B=4,,C=80" the C item is never read.
  while (pos <= operands.size()) {
    std::string item;
    NextField(operands, pos, item, ",");
    std::string compact;
    for (char c : item)
      if (c != ' ' && c != '\t') compact += c;
    if (compact.empty()) break;
    // Each item is evaluated with Radix 0. The saved radix comes back afterwards, except after an
    // R item when the command line did not fix the radix; the radix that item chose then stays.
    uint8_t saved = State.Radix;
    State.Radix = 0;
    std::string upper = UpperStr(compact);
    listItem(upper);
    bool radixItem = upper[0] == 'R' && (upper.size() == 1 || upper[1] == '=');
    if (!(radixItem && !State.RadixFromCommandLine)) State.Radix = saved;
  }
}

void DoNolist(const std::string&, const std::string&) {
  State.ListingEnabled = false;
  WriteNolistSymbol();
}

void DoPage(const std::string&, const std::string&) {
  // PAGE has no effect while listing is off.
  if (State.ListingEnabled) NewPageIfNeeded(0);
}

void DoSpace(const std::string&, const std::string& operands) {
  // An empty operand counts as 0 lines; a negative count is rejected before anything is listed.
  int32_t n = operands.empty() ? 0 : EvaluateExpression(operands, false);
  if (n < 0) return ReportError(126, DecStr(n));
  State.CodeColumn.clear();
  ListBlankLines(n);
}

// A debugger command for the COD file: one character, a comma, a text.
void DoBcdirect(const std::string&, const std::string& operands) {
  // The command is the trimmed text before the first comma and the text is everything after it,
  // without leading blanks. "a, 'go'" gives command a and text go once the quotes are stripped.
  size_t comma = operands.find(',');
  std::string command = TrimBlanks(operands.substr(0, comma));
  std::string text = comma == std::string::npos ? "" : operands.substr(comma + 1);
  size_t start = text.find_first_not_of(' ');
  text = start == std::string::npos ? "" : text.substr(start);
  if (command.size() > 1) return ReportError(129, "single character rather than " + command);
  if (command.empty()) return ReportError(129, "single character");
  if (text.empty()) return ReportError(129, "string");
  text = stripQuotes(text);
  // COD readers take the record's length byte as signed.
  if (text.size() > kMaxDebugText) return ReportError(129, "string of at most " + std::to_string(kMaxDebugText) + " characters");
  AddDebugMessage(command[0], text);
}

void DoTitle(const std::string&, const std::string& operands) { State.Title = stripQuotes(operands); }
void DoSubtitle(const std::string&, const std::string& operands) { State.Subtitle = stripQuotes(operands); }

void DoExpand(const std::string&, const std::string&) {
  // A command-line expand setting wins; the directive then only reports 309.
  if (State.ExpandMacrosFromCommandLine) return ReportMessage(309);
  State.ExpandMacros = true;
}

void DoNoexpand(const std::string&, const std::string&) {
  if (State.ExpandMacrosFromCommandLine) return ReportMessage(309);
  State.ExpandMacros = false;
}

void DoErrorlevel(const std::string&, const std::string& operands) {
  // Items are read with Radix 0 and the caller's radix is restored after the loop. "+n" enables
  // message n, "-n" disables it, and any other item sets the warning level unless the command line
  // fixed it.
  uint8_t saved = State.Radix;
  State.Radix = 0;
  size_t pos = 1;
  while (pos <= operands.size()) {
    std::string item;
    NextField(operands, pos, item, ",");
    if (!item.empty() && (item[0] == '+' || item[0] == '-')) {
      auto number = static_cast<uint16_t>(EvaluateExpression(item.substr(1), false));
      if (item[0] == '+') EnableMessage(number);
      else DisableMessage(number);
    } else if (State.WarningLevelFromCommandLine) {
      ReportMessage(308, DecStr(State.WarningLevel));
    } else {
      int32_t level = EvaluateExpression(item, false);
      State.WarningLevel = level;
      // The unsigned compare also rejects negative levels: -1 becomes 0xFFFFFFFF, above 2, so the
      // level is reset to 0 and 124 is reported.
      if (static_cast<uint32_t>(level) > 2) {
        State.WarningLevel = 0;
        ReportError(124, "expected 0, 1, 2, or +|-<message number>");
      }
    }
  }
  State.Radix = saved;
  // A trailing comma warns 210 after all items have been applied.
  if (!operands.empty() && operands.back() == ',') ReportWarning(210);
}

void DoMessg(const std::string&, const std::string& operands) { ReportMessage(301, operands); }
void DoError(const std::string&, const std::string& operands) { ReportError(101, stripQuotes(operands)); }

void DoInclude(const std::string&, const std::string& operands) {
  if (State.IncludeDepth >= kMaxIncludeDepth) return ReportError(138);
  std::string name = operands;
  // One pair of double quotes or angle brackets is removed, and a name without extension gets
  // .ASM; the error messages show the name in this form.
  if (name.size() >= 2 && ((name[0] == '"' && name.back() == '"') || (name[0] == '<' && name.back() == '>')))
    name = name.substr(1, name.size() - 2);
  if (HasNoExtension(name)) name += ".ASM";
  std::string given = name;
  if (!searchInclude(name)) return ReportError(105, "Include File \"" + given + "\" not found");
  // The depth rises before the slot is filled, and each failure below lowers it again so that the
  // stack stays level.
  ++State.IncludeDepth;
  ++State.LastFileNumber;
  SourceFileRecord*& slot = State.SourceStack[State.IncludeDepth];
  // Pass 1 registers the file under the new number. Pass 2 looks up by name the record pass 1
  // made, so a file pass 1 never included is an error there.
  if (State.FirstPass) {
    RegisterSourceFile(slot, State.LastFileNumber, name);
  } else {
    slot = FindSourceFile(name);
    if (!slot) {
      --State.IncludeDepth;
      return ReportError(105, "Include File \"" + given + "\"");
    }
  }
  // A device or a FIFO could deliver lines without end.
  if (platform::inputKind(name) != platform::InputKind::regular) {
    --State.IncludeDepth;
    return ReportError(105, "Include File \"" + name + "\" is not a regular file");
  }
  slot->Text = std::make_unique<std::ifstream>(name, std::ios::binary);
  if (!*slot->Text) {
    slot->Text.reset();
    --State.IncludeDepth;
    return ReportError(105, "Include File \"" + name + "\"");
  }
  // Line counting restarts for each inclusion of the file.
  slot->LinesRead = 0;
  WriteFileSymbol(*slot);
  // This kReplayFile entry is the boundary at which UnwindNesting and BlockReachable stop, so
  // blocks opened before the include are not closed from inside it.
  State.ReplayKinds.push_back(kReplayFile);
}

// Each name of the list is declared with kMacroLocal.
void DoLocal(const std::string&, const std::string& operands) { DeclareSymbolList(operands, kMacroLocal); }

}  // namespace ostrel
