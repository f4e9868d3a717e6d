#pragma once
// One record per source or include file opened in the run, in order of
// first opening. Diagnostics and the COD file name files by their number.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace ostrel {

struct SourceFileRecord {
  int16_t Number = 0;
  std::string Name;  // the path it was opened under
  std::unique_ptr<std::ifstream> Text;
  uint16_t LinesRead = 0;
  uint16_t LineTotal = 0;
  int32_t FileSymbolIndex = 0;
};

// Makes a record, appends it to the chain and stores it in the slot.
SourceFileRecord* RegisterSourceFile(SourceFileRecord*& slot, int16_t number, const std::string& name);
std::string SourceFileNameOf(int number);
SourceFileRecord* FindSourceFile(const std::string& name);
void ResetSourceLineCounts();
uint16_t TotalSourceLines();
void FreeSourceFiles();

// The records in order of first opening (the chain owns them).
std::vector<std::unique_ptr<SourceFileRecord>>& SourceFileChain();

}  // namespace ostrel
