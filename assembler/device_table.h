#pragma once
// The assembler's device table, and the selection of processor, default
// radix and hex format by name.
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

struct DeviceRow {
  const char* DeviceName;
  uint8_t Listed;
  uint32_t ProcType;
  uint8_t Family;
  uint32_t LastRomAddr;
  uint32_t LastBank0Reg;
  uint8_t RamBanks;
  uint32_t LastEepromOffset;
  uint8_t AccessLimit;
  bool LfsrCaveat;
  bool TwoConfigWords;
};

const std::vector<DeviceRow>& DeviceTable();

// 1 selected; 0 no such device; -1 a device of another family than the
// one already selected.
int SelectProcessor(const std::string& name);
bool SelectRadix(const std::string& name);
bool SelectHexFormat(const std::string& upperName);

// Hex format codes for the hex writer. INHX8S is selected as its low-byte
// file; the writer makes the high-byte file as the code after it.
enum HexFormatCode {
  kHexNone = 0,
  kInhx32 = 1,
  kInhx8m = 2,
  kInhx8sLow = 3,
  kInhx8sHigh = 4,
  kInhx16 = 5,
  kS1 = 6,
  kAscii = 9,
};

int GetHexFormat();
void SetHexFormat(int code);

// Set by a selection, for the object writer.
struct ObjectProcessor {
  uint32_t typeCode = 0;
  uint32_t programWidth = 0;
  uint32_t dataWidth = 0;
  bool coreFamily = false;
};
const ObjectProcessor& SelectedObjectProcessor();
const std::string& CodProcessorName();

}  // namespace ostrel
