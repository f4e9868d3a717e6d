/*
 * Answers processor questions from two constant tables: kDevices, built at compile time from
 * devices.def with only the columns these answers need, and kFamilies, the per-family geometry
 * reached through a device's instSet. Every id query goes through device(), which asserts the id
 * range and then indexes kDevices[id - 1]. The static_asserts guarantee that index lands on the
 * device with that id. Page and bank counts are ceiling divisions, and lookups by type code or
 * name take the first match in list order.
 */
#include "LanguageToolShared/mgproc.h"

#include "platform/assert.h"
#include "platform/text.h"

namespace {

struct Device {
  ProcessorId id;
  const char* name;
  uint16_t typeCode;
  InstSet instSet;
  uint32_t programLocations;
  uint32_t dataLocations;
  uint32_t gprStart;
  bool lfsrCaveat;
};

// The X-macro keeps eight of the columns, and lfsrCaveat becomes a bool from any nonzero value.
constexpr Device kDevices[] = {
#define DEVICE(id, name, typeCode, instSet, programLocations, dataLocations, gprStart, asmFamily, \
               listed, lastRomAddr, lastBank0Reg, ramBanks, lastEepromOffset, accessLimit,     \
               lfsrCaveat, ...)                                                                \
  {id, name, typeCode, instSet, programLocations, dataLocations, gprStart, lfsrCaveat != 0},
#include "LanguageToolShared/devices.def"
};

// Holds at compile time only when the i-th entry has id i + 1 for every i from 0 to 199.
constexpr bool idsRunInOrder() {
  for (ProcessorId i = 0; i < kLastProcessorId; ++i)
    if (kDevices[i].id != i + 1) return false;
  return true;
}
static_assert(sizeof kDevices / sizeof kDevices[0] == kLastProcessorId, "the device list holds 200 devices");
static_assert(idsRunInOrder(), "device ids run 1..200 in list order");

// What depends on the core family alone, indexed by InstSet - 1.
struct Family {
  uint32_t romWidth;
  uint32_t ramWidth;
  uint32_t locationsPerPage;
  uint32_t bankShift;  // locations per bank = 1 << bankShift
  uint32_t maxRomAddr;
  uint32_t maxRamAddr;
};

// Row order must follow the InstSet values 1..4, because family() indexes by instSet - 1.
const Family kFamilies[] = {
    {14, 8, 0x800, 7, 0x1FFF, 0x1FF},       // _BRINX
    {16, 8, 0x2000, 8, 0xFFFF, 0xFFF},      // _CADEX
    {12, 8, 0x200, 5, 0x7FF, 0x7F},         // _ARLOX
    {8, 8, 0x200000, 8, 0x1FFFFF, 0xFFF},   // _DURNX
};

const Device& device(ProcessorId id) {
  if (id < kFirstProcessorId || id > kLastProcessorId) TC_ASSERT(0);
  return kDevices[id - 1];
}

const Family& family(ProcessorId id) { return kFamilies[device(id).instSet - 1]; }

// Ceiling division: 0x1800 locations in units of 0x800 give 3, and 0x1801 would give 4.
uint32_t wholeUnits(uint32_t locations, uint32_t unit) { return (locations + unit - 1) / unit; }

const Device* findByType(uint16_t typeCode) {
  for (const Device& d : kDevices)
    if (d.typeCode == typeCode) return &d;
  return nullptr;
}

}  // namespace

InstSet getInstSet(ProcessorId id) { return device(id).instSet; }
const char* getDvsProcName(ProcessorId id) { return device(id).name; }
uint16_t getDvsProcType(ProcessorId id) { return device(id).typeCode; }

bool hasLfsrCaveat(ProcessorId id) { return device(id).lfsrCaveat; }

ProcessorId convertDvsProcType(uint16_t typeCode) {
  const Device* d = findByType(typeCode);
  if (d == nullptr) TC_ASSERT(0);
  return d->id;
}

int isDvsProcTypeSupported(uint16_t typeCode) { return findByType(typeCode) != nullptr; }

// When two devices share a name, the earlier one in list order wins.
int convertDvsProcName(const std::string& name, ProcessorId* id) {
  for (const Device& d : kDevices) {
    if (platform::equalIgnoringAsciiCase(name, d.name)) {
      *id = d.id;
      return 1;
    }
  }
  return 0;
}

uint32_t getRomWidth(ProcessorId id) { return family(id).romWidth; }
uint32_t getRamWidth(ProcessorId id) { return family(id).ramWidth; }
uint32_t getProgramLocations(ProcessorId id) { return device(id).programLocations; }
uint32_t getLocationsPerPage(ProcessorId id) { return family(id).locationsPerPage; }
uint32_t getNumberOfPages(ProcessorId id) { return wholeUnits(getProgramLocations(id), getLocationsPerPage(id)); }
uint32_t getDataLocations(ProcessorId id) { return device(id).dataLocations; }
uint32_t getLocationsPerBank(ProcessorId id) { return uint32_t(1) << family(id).bankShift; }
uint32_t getNumberOfBanks(ProcessorId id) { return wholeUnits(getDataLocations(id), getLocationsPerBank(id)); }
uint32_t getMaxROMAddr(ProcessorId id) { return family(id).maxRomAddr; }
uint32_t getMaxRAMAddr(ProcessorId id) { return family(id).maxRamAddr; }

// With a bank shift of 7, address 0x1A5 is bank 3 (0x1A5 >> 7).
uint16_t getDataBankNumber(ProcessorId id, uint32_t address) {
  return uint16_t(address >> family(id).bankShift);
}

// The mask keeps the low bankShift bits, so 0x1A5 with 128-location banks gives offset 0x25.
uint32_t getDataBankOffset(ProcessorId id, uint32_t address) {
  return address & (getLocationsPerBank(id) - 1);
}

// Only the bank offset is compared, so every bank has the same boundary: with a gprStart of 0x20,
// offsets from 0x20 up count in any bank.
int isGpr(ProcessorId id, uint32_t address) {
  return getDataBankOffset(id, address) >= device(id).gprStart;
}
