#pragma once
// Program-memory usage, the valid data addresses (__MAXRAM/__BADRAM) and the
// program-memory limits (__MAXROM/__BADROM).
#include <cstdint>
#include <string>

namespace ostrel {

// Data addresses lie below this on every core (__MAXRAM, data sections).
constexpr int32_t kDataAddressEnd = 4096;

// The address spaces the location counter moves in, as one past their last
// location counter value. The counter counts bytes: two per program word on
// the word-addressed cores, and `scale` counter units per address where a
// caller converts.
int64_t ProgramLocationEnd();
int64_t DataLocationEnd(int scale);

// Sets the location counter to `address` x `scale`, computed without
// overflow. An address outside the space below `end` is error 126 naming
// `text` (the operand), and the counter stays where it was.
bool MoveLocationTo(int32_t address, int scale, int64_t end, const std::string& text);
// Whether `count` x `scale` more counter units from here stay within `end`;
// otherwise error 126 naming `text`.
bool ReserveFits(int32_t count, int scale, int64_t end, const std::string& text);
// Whether `words` program words from the location counter on stay inside
// the device memory (program memory or data EEPROM) that holds the first of
// them; otherwise error 126 naming `text`, once for the whole run of words.
bool WordsFitDeviceMemory(int32_t words, const std::string& text);
// The device's data EEPROM area, which program words may also reach.
bool InEepromArea(int64_t address);

// The address checks that every placed word and byte goes through. Warning
// 220 for a program address past the device's memory (its data EEPROM
// aside); error 117 when the location counter has reached `end`, the end
// of its address space, which sets the counter back to 0.
void CheckProgramAddress(int64_t address);
void WrapLocationAt(int64_t end);

// Reports error 118 when the byte address already holds a placed byte.
void MarkUsed(int32_t address);
bool IsUsed(int32_t address);
bool AnyUsedInRange(int32_t start, int32_t count);
void CheckRamLocation(int32_t address);
void CheckRomLocation(int32_t address);
void MarkRamInvalid(int32_t address);
void SetRamMapValid();
void AddBadRomRange(int32_t low, int32_t high);
void FreeBadRomList();

}  // namespace ostrel
