#include "assembler/emit.h"

#include "assembler/expression.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

bool PackedByteRelocated = false;

namespace {

struct WordWidth {
  int32_t low, high, mask;
  bool eightDigits;
};

bool widthOf(uint8_t family, WordWidth& w) {
  switch (family) {
    case 1: w = {-2047, 4095, 0xFFF, false}; return true;
    case 2: w = {-8191, 16383, 0x3FFF, false}; return true;
    case 3: case 4: case 6: case 7: w = {-32767, 65535, 0xFFFF, true}; return true;
    case 5: w = {-127, 255, 0xFF, false}; return true;
    default: return false;
  }
}

// Positions 1..4 (from the left) that a relocation of this type changes.
std::string maskedPositions(uint16_t type) {
  uint8_t f = State.FamilyCode;
  switch (type) {
    case 1: case 2:
      if (f == 1 || f == 7) return "34";
      if (f >= 2 && f <= 4) return "234";
      return "";
    case 3: case 4: case 10: case 21: {
      if (!State.DataInCodeSection) return "34";
      std::string p;
      if (RelocationRecorded) p += f == 7 ? "12" : "34";
      if (PackedByteRelocated) p += f == 7 ? "34" : "12";
      return p;
    }
    case 5: return "2";
    case 6: return f == 7 ? "4" : "1234";
    case 8: case 9: case 23: case 24: return "1234";
    case 11: case 13: return "4";
    case 12: return "3";
    case 14: case 15: case 16: case 19: return "234";
    case 17: case 18: case 20: case 22: return "34";
    default: return "";
  }
}

}  // namespace

void FitWord(int32_t& value) {
  WordWidth w;
  if (!widthOf(State.FamilyCode, w)) return;
  if (value < w.low || value > w.high) {
    ReportMessage(303, w.eightDigits ? HexLong(value) : HexWord(value));
    value &= w.mask;
  } else {
    value &= w.mask;
  }
}

std::string MaskRelocatedDigits(int32_t value) {
  std::string digits = HexWord(value);
  for (char p : maskedPositions(PendingRelocType)) digits[static_cast<size_t>(p - '1')] = '?';
  return digits;
}

void EmitWord(int32_t value) {
  if (State.ObjectMode && !(State.CurrentSectionFlags & 0x20)) {
    ReportError(152);
    return;
  }
  FitWord(value);
  if (State.FamilyCode == 5) {
    State.CodeColumn += (State.ObjectMode && RelocationRecorded) ? "??" : HexByte(value);
  } else if (State.ObjectMode && (RelocationRecorded || (State.DataInCodeSection && PackedByteRelocated))) {
    State.CodeColumn += MaskRelocatedDigits(value);
  } else {
    State.CodeColumn += HexWord(value);
  }
  State.CodeColumn += " ";
  PlaceWord(value);
}

void EmitObjectByte(uint8_t b) {
  if (!State.FirstPass) WriteRawByte(b);
  State.CodeColumn += (RelocationRecorded ? "??" : HexByte(b)) + " ";
  State.LocationCounter += 2;
}

}  // namespace ostrel
