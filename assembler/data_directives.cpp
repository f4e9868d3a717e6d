// Directives that place data, reserve memory, move the location counter and
// number CBLOCK names.
#include <algorithm>
#include <cstdint>

#include "assembler/directive_handlers.h"
#include "assembler/emit.h"
#include "assembler/expression.h"
#include "assembler/instructions.h"
#include "assembler/listing.h"
#include "assembler/memory_map.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/state.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"
#include "objfile/coff.h"

namespace ostrel {

namespace {

// Kept wide so that counting past the last 32-bit value is caught, not
// wrapped; it never strays further than one step outside that range.
int64_t cblockCounter = 0;

// True only within the 32-bit signed range. The clamped CBLOCK counter can sit one step outside
// it, and then fails this check.
bool fitsValue(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// Bytes are packed two to a word unless written byte-wise, words take one item each, and units add
// the low byte of each item to base_ in one word.
enum DataMode { kBytes = 0, kWords = 1, kUnits = 2 };

// One list of data items being placed.
class DataList {
 public:
  // base_ is the RETLW opcode for DT and 0 otherwise. sevenBitPairs joins each byte pair as two
  // 7-bit halves, which DA asks for on BRINX.
  DataList(DataMode mode, int32_t base, bool sevenBitPairs) : mode_(mode), base_(base), sevenBit_(sevenBitPairs) {}

  void place(const std::string& operands);

 private:
  void packByte(int32_t value);
  void emitUnit(int32_t value);
  void string(const std::string& operands, size_t& pos);
  int32_t checked(int32_t value, bool relocated);
  uint16_t relocType() const { return mode_ == kBytes ? RELOCT_LOW : RELOCT_ALL; }

  DataMode mode_;
  int32_t base_;
  bool sevenBit_;
  // byteWise_ is set by place() for each list. pending_ and pendingByte_ hold the first byte of a
  // pair until its second arrives.
  bool byteWise_ = false;
  bool pending_ = false;
  int32_t pendingByte_ = 0;
};

// Relocated values pass unchecked. Others warn outside -(limit+1)/2..limit: for words (not
// EEPROM8) that is -32768..65535, otherwise -128..255.
int32_t DataList::checked(int32_t value, bool relocated) {
  if (relocated) return value;
  int32_t limit = (mode_ == kWords && State.FamilyCode != kFamilyEeprom8) ? 0xFFFF : 0xFF;
  CheckRangeWarn(value, -(limit + 1) / 2, limit);
  return value;
}

// A whole word goes out for DT/DE units, a nonzero base, EEPROM8, or a list that is not byte-wise.
// Otherwise the low byte is emitted, then the high byte for words, and on DURNX the location
// counter is lowered by one after each byte.
void DataList::emitUnit(int32_t value) {
  if (base_ != 0 || mode_ == kUnits || State.FamilyCode == kFamilyEeprom8 || !byteWise_) {
    EmitWord(value);
    return;
  }
  EmitObjectByte(static_cast<uint8_t>(value & 0xFF));
  if (State.FamilyCode == kFamilyDurnx) --State.LocationCounter;
  if (mode_ == kWords) {
    EmitObjectByte(static_cast<uint8_t>((value >> 8) & 0xFF));
    if (State.FamilyCode == kFamilyDurnx) --State.LocationCounter;
  }
}

// Two bytes 0x41, 0x42 join as 0x41*128+0x42 = 0x20C2 for seven-bit pairs, as 0x4241 on DURNX
// (first byte low), and as 0x4142 otherwise. PackedByteRelocated records whether the held first
// byte carried a relocation, and every byte advances DataByteAddress.
void DataList::packByte(int32_t value) {
  if (byteWise_) {
    emitUnit(value);
  } else if (!pending_) {
    pendingByte_ = value & 0xFF;
    pending_ = true;
    PackedByteRelocated = RelocationRecorded;
  } else {
    int32_t word;
    if (sevenBit_) word = pendingByte_ * 128 + (value & 0x7F);
    else if (State.FamilyCode == kFamilyDurnx) word = value * 256 + pendingByte_;
    else word = pendingByte_ * 256 + (value & 0xFF);
    pending_ = false;
    emitUnit(word);
  }
  ++DataByteAddress;
}

// A double-quoted string item starting at pos (0-based, at the quote).
void DataList::string(const std::string& operands, size_t& pos) {
  // SkipQuoted receives the 1-based position of the opening quote. If its result lies past the
  // end, the string was not closed: warning 209, and the content runs to the end of the operands.
  size_t close = SkipQuoted(operands, pos + 1);  // 1-based position of the closing quote
  std::string content = operands.substr(pos + 1, close - pos - 2);
  if (close > operands.size()) ReportWarning(209);
  pos = close;  // 0-based: just after the closing quote
  // For DW any byte still held from an earlier item is dropped, so a string starts a fresh word.
  if (mode_ == kWords) pending_ = false;
  for (size_t i = 0; i < content.size(); ++i) {
    int32_t value = static_cast<unsigned char>(content[i]);
    if (content[i] == '\\') {
      if (i + 1 >= content.size()) {
        ReportError(107, "\\");
        value = 0;
      } else {
        char next = content[i + 1];
        // \x takes the next two characters as hex and skips four characters in all. \0 to \7 take
        // up to three octal digits starting at that digit; other escapes map through EscapeValue.
        // A final lone backslash reports 107 and yields 0.
        if (next == 'x' || next == 'X') {
          value = ParseHex(content.substr(i + 2, 2));
          i += 3;
        } else if (next >= '0' && next <= '7') {
          value = ParseOctal(content.substr(i + 1, 3));
          i += 3;
        } else {
          value = EscapeValue(next);
          i += 1;
        }
      }
    }
    CheckRangeWarn(value, 0, 255);
    if (mode_ == kUnits)
      emitUnit(base_ + (value & 0xFF));
    else
      packByte(value);
  }
  // For DW the zero byte completes the last word of an odd-length string: "ABC" gives 0x4142 and
  // 0x4300.
  if (mode_ == kWords) packByte(0);
}

void DataList::place(const std::string& operands) {
  bool object = State.ObjectMode && State.CurrentSection;
  // DB in a code section of object mode marks the bytes as data in code, starting at the location
  // counter; the flag is cleared when the list ends.
  if (mode_ == kBytes && object && (State.CurrentSectionFlags & STYP_TEXT)) {
    State.DataInCodeSection = true;
    DataByteAddress = State.LocationCounter;
  }
  byteWise_ = State.FamilyCode == kFamilyEeprom8 || (object && (State.CurrentSectionFlags & STYP_DATA)) ||
              (object && (State.CurrentSectionFlags & STYP_TEXT) && CurrentSectionPacked());
  SetLocationColumn();
  size_t pos = 0;
  while (true) {
    while (pos < operands.size() && operands[pos] == ' ') ++pos;
    if (pos >= operands.size()) break;
    // Each item's relocation covers only the low byte for DB and the whole word for the other
    // modes.
    PendingRelocType = relocType();
    if (operands[pos] == '"') {
      string(operands, pos);
      while (pos < operands.size() && operands[pos] == ' ') ++pos;
      if (pos < operands.size() && operands[pos] == ',') ++pos;
      continue;
    }
    size_t p1 = pos + 1;
    std::string item;
    NextFieldQuoted(operands, p1, item, ",");
    pos = p1 - 1;
    // Items are evaluated as relocatable in object mode; whether a relocation was recorded decides
    // whether the range check runs.
    int32_t value = checked(EvaluateExpression(item, State.ObjectMode), RelocationRecorded);
    if (mode_ == kBytes) packByte(value);
    else if (mode_ == kWords) emitUnit(value);
    else emitUnit(base_ + (value & 0xFF));
  }
  // For packed DB an odd count is closed with a zero byte, marked not relocated: DB 1,2,3 gives
  // 0x0102 and 0x0300, or 0x0003 on DURNX.
  if (mode_ == kBytes && !byteWise_) {
    RelocationRecorded = false;
    packByte(0);
  }
  if (!operands.empty() && operands.back() == ',') ReportWarning(210);
  State.DataInCodeSection = false;
}

// Defines the label and tells whether a processor is there to place data for.
bool dataStart(const std::string& label) {
  // The label is defined even when no processor is set; error 131 then stops the data.
  if (!label.empty()) DefineLabelHere(label);
  if (State.FamilyCode != kNoFamily) return true;
  ReportError(131);
  return false;
}

int32_t retlwOpcode() {
  InstrLookup retlw = FindInstr("RETLW");
  // Index 0 means the instruction set has no RETLW, and -1 tells DoDt so.
  return retlw.index ? InstrTableRow(retlw.index).Opcode : -1;
}

void fillInstruction(std::string text, int32_t count) {
  // The caller passes text starting with '('. A missing ')' only warns 214, and the instruction
  // inside is still encoded count times.
  text.erase(0, 1);
  if (!text.empty() && text.back() == ')') text.pop_back();
  else ReportWarning(214);
  text = TrimBlanks(text);
  size_t blank = text.find(' ');
  std::string mnemonic = text.substr(0, blank);
  std::string operands = blank == std::string::npos ? "" : TrimBlanks(text.substr(blank));
  InstrLookup found = FindInstr(mnemonic);
  if (!found.index) return ReportError(122, mnemonic);
  // Operand rule 0 requires operands and rule 1 forbids them.
  if (found.operandRule == 0 && operands.empty()) return ReportError(128);
  if (found.operandRule == 1 && !operands.empty()) return ReportError(127);
  for (int32_t i = 0; i < count; ++i) EncodeInstr(found.index, operands);
}

}  // namespace

void DoDb(const std::string& label, const std::string& operands) {
  if (dataStart(label)) DataList(kBytes, 0, false).place(operands);
}

void DoDw(const std::string& label, const std::string& operands) {
  // On EEPROM8 DW places bytes, like DB.
  if (dataStart(label)) DataList(State.FamilyCode == kFamilyEeprom8 ? kBytes : kWords, 0, false).place(operands);
}

void DoDa(const std::string& label, const std::string& operands) {
  if (dataStart(label))
    DataList(State.FamilyCode == kFamilyEeprom8 ? kBytes : kWords, 0, State.FamilyCode == kFamilyBrinx).place(operands);
}

// Each DT item becomes the RETLW opcode plus the item's low byte in one word.
void DoDt(const std::string& label, const std::string& operands) {
  if (!dataStart(label)) return;
  int32_t base = retlwOpcode();
  // The EEPROM data families have no RETLW to build the table from.
  if (base < 0) return ReportError(123, "DT needs an instruction set with RETLW");
  DataList(kUnits, base, false).place(operands);
}

void DoDe(const std::string& label, const std::string& operands) {
  // On DURNX DE places bytes; elsewhere each item's low byte fills a word of its own.
  if (dataStart(label)) DataList(State.FamilyCode == kFamilyDurnx ? kBytes : kUnits, 0, false).place(operands);
}

void DoFill(const std::string& label, const std::string& operands) {
  if (!dataStart(label)) return;
  SetLocationColumn();
  size_t pos = 1;
  std::string valueText;
  NextFieldParens(operands, pos, valueText, ",");
  // When the parenthesis-aware split took the whole text although it holds a comma, the split is
  // redone at the first comma.
  if (pos > operands.size() && operands.find(',') != std::string::npos) {
    pos = 1;
    NextField(operands, pos, valueText, ",");
  }
  std::string countText = pos <= operands.size() ? TrimBlanks(operands.substr(pos - 1)) : "";
  if (valueText.empty() || countText.empty()) return ReportError(128);
  int32_t count = EvaluateExpression(countText, false);
  // On DURNX the count is in bytes and must be even: 6 becomes 3 words, and an odd count reports
  // 159.
  if (State.FamilyCode == kFamilyDurnx) {
    if (count & 1) ReportError(159);
    else count /= 2;
  }
  // A count of zero or less places nothing, and reports nothing.
  if (count <= 0 || !WordsFitDeviceMemory(count, countText)) return;
  // A value in parentheses is an instruction repeated count times; any other value is evaluated
  // anew for every word.
  if (valueText[0] == '(') return fillInstruction(valueText, count);
  PendingRelocType = RELOCT_ALL;
  EmitWord(EvaluateExpression(valueText, State.ObjectMode));
  // The other copies are placed without growing the listing's code column.
  for (int32_t i = 1; i < count; ++i) {
    PendingRelocType = RELOCT_ALL;
    int32_t value = EvaluateExpression(valueText, State.ObjectMode);
    std::string column = State.CodeColumn;
    EmitWord(value);
    State.CodeColumn = column;
  }
}

void DoRes(const std::string& label, const std::string& operands) {
  SetLocationColumn();
  if (!label.empty()) DefineLabelHere(label);
  int32_t count = EvaluateExpression(operands, false);
  if (count < 0) return ReportError(161, operands);
  bool durnx = State.FamilyCode == kFamilyDurnx;
  if (State.ObjectMode && State.CurrentSection) {
    uint32_t flags = State.CurrentSectionFlags;
    int scale = durnx ? 1 : 2;
    // Code sections are filled with the family's blank word: 0x0FFF on ARLOX, 0x3FFF on BRINX,
    // 0xFFFF otherwise. On DURNX the count is in bytes and must be even.
    if (flags & STYP_TEXT) {
      if (durnx) {
        if (count & 1) ReportError(158);
        count /= 2;
      }
      if (!WordsFitDeviceMemory(count, operands)) return;
      int32_t blank = State.FamilyCode == kFamilyArlox ? 0x0FFF : State.FamilyCode == kFamilyBrinx ? 0x3FFF : 0xFFFF;
      for (int32_t i = 0; i < count; ++i) EmitWord(blank);
    } else if (!ReserveFits(count, scale, DataLocationEnd(scale), operands)) {
      return;
    } else if (flags & STYP_DATA) {
      for (int32_t i = 0; i < count; ++i) {
        EmitObjectByte(0);
        if (durnx) --State.LocationCounter;
      }
    } else {
      State.LocationCounter += scale * count;
    }
    return;
  }
  // In absolute mode RES 4 moves the counter by 8 when AddressUnit is not 2, and by 4 when it is.
  int scale = State.AddressUnit == 2 ? 1 : 2;
  if (ReserveFits(count, scale, ProgramLocationEnd(), operands)) State.LocationCounter += scale * count;
}

void DoOrg(const std::string& label, const std::string& operands) {
  if (operands.empty()) return ReportError(128);
  // In object mode ORG opens a CODE section with a generated name at the operand; the label is
  // defined afterwards, so it lands in that section.
  if (State.ObjectMode) {
    DoCode(NewOrgLabel(), operands);
    if (!label.empty()) DefineLabelHere(label);
    return;
  }
  int32_t value = EvaluateExpression(operands, false);
  // An odd address reports 157 on DURNX, and only after the move succeeded.
  if (MoveLocationTo(value, State.AddressUnit == 1 ? 2 : 1, ProgramLocationEnd(), operands) &&
      State.FamilyCode == kFamilyDurnx && (value & 1))
    ReportError(157);
  if (!label.empty()) DefineLabelHere(label);
  SetLocationColumn();
}

void DoCblock(const std::string&, const std::string& operands) {
  // An operand restarts the counter. Without one, the first CBLOCK reports 313 and starts at 0,
  // and later ones continue where the previous block stopped.
  if (!operands.empty()) {
    cblockCounter = EvaluateExpression(operands, false);
  } else if (State.FirstCblock) {
    ReportMessage(313);
    cblockCounter = 0;
  }
  State.InCblock = true;
  State.FirstCblock = false;
}

void DoEndc(const std::string&, const std::string& operands) {
  if (!operands.empty()) ReportError(127, operands);
  if (!State.InCblock) ReportError(144);
  State.InCblock = false;
}

void ProcessCblockLine(const std::string& statement) {
  State.CodeColumn.clear();
  size_t first = statement.find_first_not_of(' ');
  if (first != std::string::npos) {
    std::string upper = UpperStr(statement.substr(first, 5));
    // ENDC is matched in any case as the first word, followed by a blank or the end of the line;
    // it warns 205 when it starts in column 1.
    if (upper.compare(0, 4, "ENDC") == 0 && (upper.size() == 4 || upper[4] == ' ')) {
      if (first == 0) ReportWarning(205, "ENDC");
      return DoEndc("", TrimBlanks(statement.substr(first + 4)));
    }
  }
  size_t pos = 0;
  bool firstName = true;
  while (pos < statement.size()) {
    size_t end = statement.find_first_of(",:", pos);
    std::string name = TrimBlanks(statement.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    bool colon = end != std::string::npos && statement[end] == ':';
    pos = end == std::string::npos ? statement.size() : end + 1;
    int32_t increment = 1;
    // "name:n" advances by n instead of 1. After CBLOCK 0x20, "a, b:2, c" gives a=0x20, b=0x21,
    // c=0x23.
    if (colon) {
      size_t comma = statement.find(',', pos);
      increment = EvaluateExpression(
          TrimBlanks(statement.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos)), false);
      pos = comma == std::string::npos ? statement.size() : comma + 1;
    }
    if (name.empty()) {
      ReportError(128);
      continue;
    }
    if (!fitsValue(cblockCounter)) {
      ReportError(126, "value of " + name + " outside 32 bits");
      continue;
    }
    int32_t value = static_cast<int32_t>(cblockCounter);
    DefineSymbol(name, kConstant, value);
    // The listing's code column shows only the first name's value.
    if (firstName) State.CodeColumn = "  " + HexLong(value);
    firstName = false;
    // At INT32_MAX an increment of 1 leaves the counter at INT32_MAX+1, so the next name reports
    // 126 and is not defined.
    cblockCounter = std::clamp<int64_t>(cblockCounter + increment, int64_t{INT32_MIN} - 1, int64_t{INT32_MAX} + 1);
  }
  if (!statement.empty() && statement.back() == ',') ReportWarning(210);
}

}  // namespace ostrel
