#pragma once
// Program-memory usage, the valid data addresses (__MAXRAM/__BADRAM) and the
// program-memory limits (__MAXROM/__BADROM).
#include <cstdint>

namespace ostrel {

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
