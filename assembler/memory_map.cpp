/*
 * Moves and checks the location counter within the program and data address spaces, and keeps the
 * device limits set by __MAXRAM/__BADRAM and __MAXROM/__BADROM. Program memory in use is read from
 * the program image rather than kept here. Valid data addresses are a bitset that __MAXRAM sets
 * all true and __BADRAM clears range by range, and invalid program ranges are a list that __BADROM
 * adds to. While MaxRam or MaxRom is -1, the matching location check reports nothing and the
 * matching bad-range directive refuses every range.
 */
#include "assembler/memory_map.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "assembler/cod_writer.h"
#include "assembler/directive_handlers.h"
#include "assembler/expression.h"
#include "assembler/messages.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

// One bit per data address below kDataAddressEnd, where true means valid. All bits start false and
// are only read once MaxRam is set.
std::bitset<kDataAddressEnd> ramMap;

struct BadRomRange {
  int32_t low, high;
};
std::vector<BadRomRange> badRomList;  // newest first

// Splits "low[-high]{,low[-high]}" and hands each valid range on.
template <typename Apply>
void rangeList(const std::string& operands, int32_t maximum, const char* maxName, const char* maxWord, Apply apply) {
  // The first '-' of an item separates low from high. Example: "0x20-0x2F, 0x40" yields the ranges
  // 0x20..0x2F and 0x40..0x40.
  size_t pos = 0;
  while (pos < operands.size()) {
    size_t end = operands.find_first_of(",-", pos);
    std::string lowText = TrimBlanks(operands.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    bool dash = end != std::string::npos && operands[end] == '-';
    pos = end == std::string::npos ? operands.size() : end + 1;
    std::string highText;
    if (dash) {
      size_t comma = operands.find(',', pos);
      highText = TrimBlanks(operands.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
      pos = comma == std::string::npos ? operands.size() : comma + 1;
    }
    // An empty item, as in ",5" or "5,,6", is error 128, and the loop goes on with the next one.
    if (lowText.empty()) {
      ReportError(128);
      continue;
    }
    int32_t low = EvaluateExpression(lowText, false);
    int32_t high = low;
    if (dash) {
      if (highText.empty())
        ReportError(128);
      else
        high = EvaluateExpression(highText, false);
    }
    // maximum is -1 until the matching __MAXRAM or __MAXROM has been seen, and until then every
    // range is refused.
    if (maximum == -1)
      ReportError(126, std::string(maxName) + " must be used first");
    else if (low > maximum || high > maximum)
      ReportError(126, std::string("greater than maximum ") + maxWord);
    else if (high < low)
      ReportError(126, "first address greater than last");
    else
      apply(low, high);
  }
  // A trailing comma ends the loop without producing an empty item, so it is reported here
  // instead.
  if (!operands.empty() && operands.back() == ',') ReportError(128);
}

// The last address of the device memory that holds `address`, or -1 when
// the address lies in none.
int64_t deviceMemoryLast(int64_t address) {
  // Program memory runs from 0 to LastRomAddr, and the EEPROM area is tested next; any other
  // address belongs to no memory.
  if (address >= 0 && address <= State.LastRomAddr) return State.LastRomAddr;
  if (InEepromArea(address)) return int64_t{State.EepromBase} + State.LastEepromOffset;
  return -1;
}

// Hexadecimal digits of an address, at least four (HexWord would cut a
// 24-bit address).
std::string addressDigits(int32_t address) {
  std::string digits = HexLong(address);
  // Leading zeros are dropped, but never from the last four digits: "0001FFFF" gives "1FFFF",
  // "000000FF" gives "00FF", and all zeros give "0000".
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 4));
}

// The byte-addressed core reaches 24 bits (its data EEPROM image lies at
// 0xF00000); the others wrap past word address 0xFFFF.
constexpr int64_t kByteCoreLocationEnd = 0x1000000;
// That is two counter units for each word address from 0 to 0xFFFF.
constexpr int64_t kWordCoreLocationEnd = 0x20000;

}  // namespace

int64_t ProgramLocationEnd() {
  return State.FamilyCode == kFamilyDurnx ? kByteCoreLocationEnd : kWordCoreLocationEnd;
}

int64_t DataLocationEnd(int scale) { return int64_t{kDataAddressEnd} * scale; }

bool MoveLocationTo(int32_t address, int scale, int64_t end, const std::string& text) {
  // The product is formed in 64 bits, so an address whose scaled value exceeds int32_t is still
  // caught. Example: end 0x20000, scale 2 and address 0x10000 give 0x20000, which is refused with
  // "not between 0 and FFFF".
  int64_t location = int64_t{address} * scale;
  if (location < 0 || location >= end) {
    ReportError(126, text + " not between 0 and " + addressDigits(static_cast<int32_t>((end - 1) / scale)));
    return false;
  }
  State.LocationCounter = static_cast<int32_t>(location);
  return true;
}

bool ReserveFits(int32_t count, int scale, int64_t end, const std::string& text) {
  // Reaching exactly `end` is allowed, since the last reserved unit is then end - 1.
  if (int64_t{State.LocationCounter} + int64_t{count} * scale <= end) return true;
  ReportError(126, text + " reaches past the end of memory");
  return false;
}

bool WordsFitDeviceMemory(int32_t words, const std::string& text) {
  if (words <= 0) return true;
  // A word takes 1 counter unit on the kFamilyEeprom8 family and 2 elsewhere; with AddressUnit 1,
  // addresses are half the counter. Example: counter 0x1FFC and 3 words give a last counter of
  // 0x2000, so the addresses are 0xFFE..0x1000, and a LastRomAddr of 0xFFF refuses the run.
  int64_t step = State.FamilyCode == kFamilyEeprom8 ? 1 : 2;
  auto addressOf = [](int64_t location) { return State.AddressUnit == 1 ? location / 2 : location; };
  int64_t first = State.LocationCounter;
  int64_t last = first + (words - 1) * step;
  // A first word in neither memory gives -1, and the run is refused.
  if (addressOf(last) <= deviceMemoryLast(addressOf(first))) return true;
  ReportError(126, text + " reaches past the end of memory");
  return false;
}

bool InEepromArea(int64_t address) {
  // A LastEepromOffset of 0 means the device has no EEPROM area.
  if (State.LastEepromOffset == 0) return false;
  return address >= State.EepromBase && address <= int64_t{State.EepromBase} + State.LastEepromOffset;
}

void CheckProgramAddress(int64_t address) {
  if (address > State.LastRomAddr && !InEepromArea(address)) ReportWarning(220);
}

void WrapLocationAt(int64_t end) {
  if (State.LocationCounter < end) return;
  ReportError(117);
  State.LocationCounter = 0;
}

// Program memory in use is the set of addresses of the program image.
void MarkUsed(int32_t address) {
  // This only reports. The address is shown as a byte address on the kFamilyDurnx core and halved
  // to a word address on the others.
  if (ProgramImage().count(static_cast<uint32_t>(address)))
    ReportError(118, HexWord(State.FamilyCode == kFamilyDurnx ? address : address / 2));
}

bool IsUsed(int32_t address) { return ProgramImage().count(static_cast<uint32_t>(address)) != 0; }

bool AnyUsedInRange(int32_t start, int32_t count) {
  // lower_bound finds the first used byte at or after start, and the range counts as used when
  // that byte lies below start + count; a count of 0 is never used.
  auto it = ProgramImage().lower_bound(static_cast<uint32_t>(start));
  return it != ProgramImage().end() && it->first < static_cast<uint32_t>(start) + static_cast<uint32_t>(count);
}

void CheckRamLocation(int32_t address) {
  if (State.MaxRam == -1) return;
  uint16_t a = static_cast<uint16_t>(address);
  // The cast turns a negative address into a large value that fails the MaxRam test, and the
  // kDataAddressEnd test keeps the bitset index in range.
  if (a > State.MaxRam || a >= kDataAddressEnd || !ramMap[a]) ReportWarning(219);
}

void CheckRomLocation(int32_t address) {
  if (State.MaxRom == -1) return;
  if (address > State.MaxRom) ReportWarning(228);
  // The search stops at the first matching range, so overlapping bad ranges warn only once for the
  // same address.
  for (const BadRomRange& r : badRomList)
    if (r.low <= address && address <= r.high) {
      ReportWarning(228);
      break;
    }
}

void MarkRamInvalid(int32_t address) {
  if (address >= 0 && address < kDataAddressEnd) ramMap[static_cast<size_t>(address)] = false;
}

void SetRamMapValid() {
  // Every address becomes valid again, which drops any earlier __BADRAM ranges.
  if (State.MaxRam != -1) ramMap.set();
}

// Inserting at the front keeps the list newest first.
void AddBadRomRange(int32_t low, int32_t high) { badRomList.insert(badRomList.begin(), {low, high}); }
void FreeBadRomList() { badRomList.clear(); }

void DoMaxram(const std::string&, const std::string& operands) {
  int32_t value = EvaluateExpression(operands, false);
  // Accepted values run from LastBank0Reg up to kDataAddressEnd - 1.
  if (value < State.LastBank0Reg) {
    ReportError(126, "must be greater than or equal to " + DecStr(State.LastBank0Reg));
  } else if (value >= kDataAddressEnd) {
    ReportError(126, "must be less than " + DecStr(kDataAddressEnd));
  } else {
    // A repeated __MAXRAM is message 310 and resets the whole RAM map. The accepted value is shown
    // in the listing's code column.
    if (State.MaxRam != -1) ReportMessage(310);
    State.MaxRam = value;
    SetRamMapValid();
    State.CodeColumn = "  " + HexLong(value);
  }
}

void DoMaxrom(const std::string&, const std::string& operands) {
  int32_t value = EvaluateExpression(operands, false);
  // The value must be at least LastRomAddrCopy and below 0x200000. Once accepted, it becomes
  // LastRomAddr, which the program-address checks then use, and the bad-ROM list is emptied.
  if (value < State.LastRomAddrCopy) {
    ReportError(126, "must be greater than or equal to " + DecStr(State.LastRomAddr));
  } else if (value >= 0x200000) {
    ReportError(126, "must be less than 2097152");
  } else {
    if (State.MaxRom != -1) ReportMessage(318);
    State.MaxRom = value;
    State.LastRomAddr = value;
    FreeBadRomList();
    State.CodeColumn = "  " + HexLong(value);
  }
}

void DoBadram(const std::string&, const std::string& operands) {
  // Ranges are checked against MaxRam first; then each address of an accepted range is cleared in
  // the map.
  rangeList(operands, State.MaxRam, "__MAXRAM", "RAM", [](int32_t low, int32_t high) {
    for (int32_t a = low; a <= high; ++a) MarkRamInvalid(a);
  });
}

void DoBadrom(const std::string&, const std::string& operands) {
  // Each accepted range is stored whole, not address by address.
  rangeList(operands, State.MaxRom, "__MAXROM", "ROM", AddBadRomRange);
}

}  // namespace ostrel
