/*
 * Turns each generated word into listing digits and a placed word. FitWord trims the value to the
 * family's width, and EmitWord appends its hex digits to CodeColumn before handing it to
 * PlaceWord. The listing shows '?' for the digits the linker will change. Which digits those are
 * depends on PendingRelocType and RelocationRecorded, left by the last expression evaluation, and
 * on PackedByteRelocated, set by the data directives. EmitObjectByte does the same for single data
 * bytes of an object section.
 */
#include "assembler/emit.h"

#include "assembler/expression.h"
#include "assembler/memory_map.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"
#include "objfile/coff.h"

namespace ostrel {

bool PackedByteRelocated = false;

namespace {

struct WordWidth {
  int32_t low, high, mask;
  bool eightDigits;
};

// Families without an entry return false, and FitWord leaves their values untouched. Example for
// kFamilyArlox: -1 lies in -2047..4095 and becomes 0xFFF, while 5000 (0x1388) is out of range,
// gets message 303 and becomes 0x388.
bool widthOf(uint8_t family, WordWidth& w) {
  switch (family) {
    case kFamilyArlox: w = {-2047, 4095, 0xFFF, false}; return true;
    case kFamilyBrinx: w = {-8191, 16383, 0x3FFF, false}; return true;
    case kFamilyCadexNoMultiply: case kFamilyCadex: case kFamilyEeprom16: case kFamilyDurnx:
      w = {-32767, 65535, 0xFFFF, true};
      return true;
    case kFamilyEeprom8: w = {-127, 255, 0xFF, false}; return true;
    default: return false;
  }
}

// Positions 1..4 (from the left) that a relocation of this type changes.
std::string maskedPositions(uint16_t type) {
  uint8_t f = State.FamilyCode;
  switch (type) {
    case RELOCT_CALL: case RELOCT_GOTO:
      if (f == kFamilyArlox || f == kFamilyDurnx) return "34";
      if (f >= kFamilyBrinx && f <= kFamilyCadex) return "234";
      return "";
    case RELOCT_HIGH: case RELOCT_LOW: case RELOCT_F: case RELOCT_UPPER: {
      // Packed data holds two bytes per word, and each can be relocated on its own.
      // RelocationRecorded masks one half and PackedByteRelocated the other, with the halves
      // swapped for kFamilyDurnx. An empty result masks nothing.
      if (!State.DataInCodeSection) return "34";
      std::string p;
      if (RelocationRecorded) p += f == kFamilyDurnx ? "12" : "34";
      if (PackedByteRelocated) p += f == kFamilyDurnx ? "34" : "12";
      return p;
    }
    case RELOCT_P: return "2";
    case RELOCT_BANKSEL: return f == kFamilyDurnx ? "4" : "1234";
    case RELOCT_ALL: case RELOCT_IBANKSEL: case RELOCT_PAGESEL_WREG: case RELOCT_PAGESEL_BITS: return "1234";
    case RELOCT_TRIS: case RELOCT_MOVLB: return "4";
    case RELOCT_MOVLR: return "3";
    case RELOCT_CALL2: case RELOCT_FF1: case RELOCT_FF2: case RELOCT_BRA: return "234";
    case RELOCT_LFSR1: case RELOCT_LFSR2: case RELOCT_CONDBRA: case RELOCT_ACCESS: return "34";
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
  // In object mode a word is refused with error 152 unless the current section's flags have bit
  // 0x20; nothing is listed or placed.
  if (State.ObjectMode && !(State.CurrentSectionFlags & 0x20)) {
    ReportError(152);
    return;
  }
  FitWord(value);
  if (State.FamilyCode == kFamilyEeprom8) {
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
  // Bytes of a packed code section lie in program memory, the others in data memory.
  if (State.CurrentSectionFlags & STYP_TEXT) {
    CheckProgramAddress(State.AddressUnit == 1 ? State.LocationCounter / 2 : State.LocationCounter);
    WrapLocationAt(ProgramLocationEnd());
  } else {
    WrapLocationAt(DataLocationEnd(State.FamilyCode == kFamilyDurnx ? 1 : 2));
  }
  // Pass 1 writes no byte but still advances the counter by one word, so both passes assign the
  // same addresses.
  if (!State.FirstPass) WriteRawByte(b);
  State.CodeColumn += (RelocationRecorded ? "??" : HexByte(b)) + " ";
  State.LocationCounter += 2;
}

}  // namespace ostrel
