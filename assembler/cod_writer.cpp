#include "assembler/cod_writer.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "assembler/device_table.h"
#include "assembler/emit.h"
#include "assembler/memory_map.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"
#include "platform/path.h"

namespace ostrel {

bool PlacingConfigWords = false;

std::map<uint32_t, uint8_t>& ProgramImage() {
  static std::map<uint32_t, uint8_t> image;
  return image;
}

namespace {

constexpr size_t kBlock = 512;
using Block = std::array<uint8_t, kBlock>;

// Directory field offsets.
enum : size_t {
  kIndex = 0,
  kSource = 256,
  kDate = 320,
  kTime = 328,
  kVersion = 330,
  kCompiler = 350,
  kSymTab = 426,
  kSymEnd = 428,
  kNamTab = 430,
  kNamEnd = 432,
  kLineTab = 434,
  kLineEnd = 436,
  kAddrSize = 438,
  kHighAddr = 439,
  kNextDir = 441,
  kMemMapOfs = 443,
  kMemMapEnd = 445,
  kProcessor = 453,
  kLSymTab = 462,
  kLSymEnd = 464,
  kMessTab = 466,
  kMessEnd = 468,
};

constexpr size_t kMaxWindows = 64;
constexpr size_t kMapEntriesPerBlock = 128;
constexpr size_t kLineRefsPerBlock = 85;

struct WindowEntry {
  uint16_t highAddr;
  uint16_t block;
};

struct CodWriter {
  std::string path;
  std::FILE* file = nullptr;
  bool failed = false;
  std::string source;
  Block directory{};
  std::vector<WindowEntry> windows{{0, 0}};
  uint16_t nextFreeBlock = 1;
  // Line references and debug messages wait in memory for the finish.
  std::vector<Block> lineBlocks;
  Block lineBuffer{};
  size_t lineCount = 0;
  std::vector<Block> messageBlocks;
  Block messageBuffer{};
  int32_t debugUsed = -1;
};

CodWriter cod;

uint16_t get16(const Block& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
void put16(Block& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void putShortString(Block& b, size_t at, const std::string& text, size_t limit) {
  std::string t = CutTo(text, limit);
  b[at] = static_cast<uint8_t>(t.size());
  std::memcpy(&b[at + 1], t.data(), t.size());
}

void writeBlock(uint16_t number, const uint8_t* bytes) {
  if (!cod.file) return;
  if (std::fseek(cod.file, static_cast<long>(number) * static_cast<long>(kBlock), SEEK_SET) != 0 ||
      std::fwrite(bytes, 1, kBlock, cod.file) != kBlock)
    cod.failed = true;
}

void readBlock(uint16_t number, Block& into) {
  into.fill(0);
  if (!cod.file) return;
  if (std::fseek(cod.file, static_cast<long>(number) * static_cast<long>(kBlock), SEEK_SET) != 0 ||
      std::fread(into.data(), 1, kBlock, cod.file) != kBlock)
    cod.failed = true;
}

uint16_t takeBlock() { return cod.nextFreeBlock++; }

uint32_t windowBase() { return static_cast<uint32_t>(get16(cod.directory, kHighAddr)) << 16; }

// The descriptive fields are the same in every directory.
void fillDescription() {
  Block& d = cod.directory;
  putShortString(d, kSource, CodSourceField(), 63);
  putShortString(d, kDate, CodDateField(), 7);
  put16(d, kTime, static_cast<uint32_t>(CodTimeField()));
  putShortString(d, kVersion, std::string("03.30 Released") + RepeatChar(' ', 19), 19);
  putShortString(d, kCompiler, "OSTREL", 11);
  d[kAddrSize] = 4;
  putShortString(d, kProcessor, CodProcessorName(), 8);
}

const WindowEntry* findWindow(uint16_t highAddr) {
  for (const WindowEntry& w : cod.windows)
    if (w.highAddr == highAddr) return &w;
  return nullptr;
}

// False when the window cannot be recorded (error 102); the byte is dropped.
bool enterWindow(uint16_t highAddr) {
  FlushImageCache();
  WriteMemoryMap();
  WriteDirectory();
  if (const WindowEntry* w = findWindow(highAddr)) {
    LoadDirectory(w->block);
    return true;
  }
  if (cod.windows.size() >= kMaxWindows) {
    ReportError(102);
    return false;
  }
  Block& d = cod.directory;
  std::fill(d.begin(), d.begin() + 256, 0);
  put16(d, kNextDir, 0);
  put16(d, kMemMapOfs, 0);
  put16(d, kMemMapEnd, 0);
  put16(d, kHighAddr, highAddr);
  WindowEntry entry{highAddr, takeBlock()};
  auto at = cod.windows.begin();
  while (at != cod.windows.end() && at->highAddr < highAddr) ++at;
  cod.windows.insert(at, entry);
  return true;
}

// The used runs of the current window, as {Start, Last} of their low 16 bits.
std::vector<std::pair<uint16_t, uint16_t>> usedRuns() {
  std::vector<std::pair<uint16_t, uint16_t>> runs;
  uint32_t base = windowBase();
  const auto& image = ProgramImage();
  auto it = image.lower_bound(base);
  while (it != image.end() && it->first <= base + 0xFFFF) {
    uint32_t first = it->first, last = first;
    for (++it; it != image.end() && it->first == last + 1 && it->first <= base + 0xFFFF; ++it) last = it->first;
    runs.push_back({static_cast<uint16_t>(first), static_cast<uint16_t>(last)});
  }
  return runs;
}

struct TableFields {
  size_t start, end;
};

TableFields fieldsOf(CodTable table) {
  switch (table) {
    case CodTable::kSymbols: return {kSymTab, kSymEnd};
    case CodTable::kLongSymbols: return {kLSymTab, kLSymEnd};
    case CodTable::kSourceNames: return {kNamTab, kNamEnd};
    case CodTable::kLines: return {kLineTab, kLineEnd};
    case CodTable::kMessages: return {kMessTab, kMessEnd};
  }
  return {kSymTab, kSymEnd};
}

}  // namespace

void ResetCodWriter() {
  cod = CodWriter();
  ProgramImage().clear();
}

void OpenCodFile(const std::string& path) {
  ResetCodWriter();
  cod.path = path;
  cod.file = std::fopen(path.c_str(), "w+b");
  if (!cod.file) {
    ReportError(105, "code file \"" + path + "\"");
    FatalOpenError(path, "code file");
  }
}

bool CloseCodFile() {
  if (!cod.file) return !cod.failed;
  if (std::fclose(cod.file) != 0) cod.failed = true;
  cod.file = nullptr;
  if (cod.failed) {
    platform::removePartialOutput(cod.path);
    ShowErrorBox("Couldn't write code file \"" + cod.path + "\".");
  }
  return !cod.failed;
}

void RemoveCodFile() {
  if (cod.file) CloseCodFile();
  if (!cod.path.empty()) platform::removePartialOutput(cod.path);
}

void SetCodSource(const std::string& sourcePath) { cod.source = sourcePath; }

std::string CodSourceField() {
  if (cod.source.size() < 64) return cod.source;
  platform::PathParts parts = platform::splitPath(cod.source);
  return CutTo(parts.base + parts.ext, 63);
}

std::string CodDateField() { return DateStamp(); }
int32_t CodTimeField() { return TimeStamp(); }

std::vector<uint16_t> CodWindows() {
  std::vector<uint16_t> highs;
  for (const WindowEntry& w : cod.windows) highs.push_back(w.highAddr);
  return highs;
}

void WriteImageByte(uint8_t b) {
  State.RefFlags &= static_cast<uint8_t>(~0x10);
  uint32_t c = static_cast<uint32_t>(State.LocationCounter);
  uint16_t high = static_cast<uint16_t>(c >> 16);
  if (high != get16(cod.directory, kHighAddr) && !enterWindow(high)) return;
  size_t i = (c >> 9) & 127;
  if (get16(cod.directory, kIndex + 2 * i) == 0) put16(cod.directory, kIndex + 2 * i, takeBlock());
  MarkUsed(State.LocationCounter);
  ProgramImage()[c] = b;
}

// Writes every image block of the current window from the image.
void FlushImageCache() {
  uint32_t base = windowBase();
  const auto& image = ProgramImage();
  for (size_t i = 0; i < 128; ++i) {
    uint16_t number = get16(cod.directory, kIndex + 2 * i);
    if (number == 0) continue;
    Block block{};
    uint32_t start = base + static_cast<uint32_t>(i * kBlock);
    for (auto it = image.lower_bound(start); it != image.end() && it->first < start + kBlock; ++it)
      block[it->first - start] = it->second;
    writeBlock(number, block.data());
  }
}

void WriteMemoryMap() {
  Block& d = cod.directory;
  bool rewrite = get16(d, kMemMapOfs) != 0;
  uint16_t next = rewrite ? get16(d, kMemMapOfs) : cod.nextFreeBlock;
  uint16_t last = get16(d, kMemMapEnd);
  if (!rewrite) put16(d, kMemMapOfs, next);
  std::vector<std::pair<uint16_t, uint16_t>> runs = usedRuns();
  size_t written = 0;
  bool out = false;
  auto emit = [&](const Block& block) {
    if (rewrite && next > last) {
      ReportError(119);
      out = true;
      return;
    }
    writeBlock(next, block.data());
    if (!rewrite) takeBlock();
    put16(d, kMemMapEnd, next);
    ++next;
  };
  Block block{};
  size_t count = 0;
  for (const auto& run : runs) {
    put16(block, count * 4, run.first);
    put16(block, count * 4 + 2, run.second);
    ++written;
    if (++count == kMapEntriesPerBlock) {
      emit(block);
      if (out) return;
      block.fill(0);
      count = 0;
    }
  }
  if (count != 0 || written == 0) emit(block);
}

void WriteDirectory() {
  fillDescription();
  if (const WindowEntry* w = findWindow(get16(cod.directory, kHighAddr))) writeBlock(w->block, cod.directory.data());
}

void ChainDirectories() {
  for (size_t i = 0; i < cod.windows.size(); ++i) {
    Block d;
    readBlock(cod.windows[i].block, d);
    put16(d, kNextDir, i + 1 < cod.windows.size() ? cod.windows[i + 1].block : 0);
    writeBlock(cod.windows[i].block, d.data());
  }
}

void LoadDirectory(uint16_t block) { readBlock(block, cod.directory); }

void BeginCodTable(CodTable table) { put16(cod.directory, fieldsOf(table).start, cod.nextFreeBlock); }

void WriteCodTableBlock(CodTable table, const uint8_t* block) {
  uint16_t number = takeBlock();
  writeBlock(number, block);
  put16(cod.directory, fieldsOf(table).end, number);
}

void OpenLineRefs() {
  cod.lineBlocks.clear();
  cod.lineBuffer.fill(0);
  cod.lineCount = 0;
}

void AddLineRef() {
  if (State.FirstPass) return;
  uint8_t* r = &cod.lineBuffer[cod.lineCount * 6];
  r[0] = State.RefFile;
  r[1] = State.RefFlags;
  r[2] = static_cast<uint8_t>(State.RefLine);
  r[3] = static_cast<uint8_t>(State.RefLine >> 8);
  r[4] = static_cast<uint8_t>(State.RefAddress);
  r[5] = static_cast<uint8_t>(State.RefAddress >> 8);
  if (++cod.lineCount == kLineRefsPerBlock) {
    cod.lineBlocks.push_back(cod.lineBuffer);
    cod.lineBuffer.fill(0);
    cod.lineCount = 0;
  }
}

void WriteLineTable() {
  BeginCodTable(CodTable::kLines);
  if (cod.lineCount != 0) cod.lineBlocks.push_back(cod.lineBuffer);
  for (const Block& b : cod.lineBlocks) WriteCodTableBlock(CodTable::kLines, b.data());
  OpenLineRefs();
}

void WriteSourceNames() {
  BeginCodTable(CodTable::kSourceNames);
  Block block{};
  const auto& chain = SourceFileChain();
  for (size_t i = 0; i < chain.size(); ++i) {
    size_t slot = static_cast<size_t>(chain[i]->Number) % 8;
    std::string name = CutTo(chain[i]->Name, 63);
    // In object mode the COD file is only scaffolding and is deleted.
    if (name.size() < chain[i]->Name.size() && !State.ObjectMode)
      ShowErrorBox("The COD file names \"" + chain[i]->Name + "\" by its first 63 characters only.");
    block[slot * 64] = static_cast<uint8_t>(name.size());
    std::memcpy(&block[slot * 64 + 1], name.data(), name.size());
    if (slot == 7 || i + 1 == chain.size()) {
      WriteCodTableBlock(CodTable::kSourceNames, block.data());
      block.fill(0);
    }
  }
}

void AddDebugMessage(char type, const std::string& text) {
  if (State.FirstPass) return;
  std::string t = CutTo(text, 255);
  if (cod.debugUsed < 0) cod.debugUsed = 0;
  if (static_cast<int32_t>(t.size()) + cod.debugUsed + 6 > 511) {
    cod.messageBlocks.push_back(cod.messageBuffer);
    cod.messageBuffer.fill(0);
    cod.debugUsed = 0;
  }
  uint32_t address = static_cast<uint32_t>(State.LocationCounter / 2);
  uint8_t* r = &cod.messageBuffer[static_cast<size_t>(cod.debugUsed)];
  r[2] = static_cast<uint8_t>(address >> 8);
  r[3] = static_cast<uint8_t>(address);
  r[4] = static_cast<uint8_t>(type);
  r[5] = static_cast<uint8_t>(t.size());
  std::memcpy(r + 6, t.data(), t.size());
  cod.debugUsed += static_cast<int32_t>(t.size()) + 6;
}

void WriteDebugMessages() {
  if (cod.debugUsed < 0) return;
  cod.messageBlocks.push_back(cod.messageBuffer);
  BeginCodTable(CodTable::kMessages);
  for (const Block& b : cod.messageBlocks) WriteCodTableBlock(CodTable::kMessages, b.data());
  cod.messageBlocks.clear();
  cod.messageBuffer.fill(0);
  cod.debugUsed = -1;
}

namespace {

void placeByte(uint8_t b) {
  if (!State.FirstPass) {
    if (State.ObjectMode)
      WriteRawByte(b);
    else
      WriteImageByte(b);
  }
  ++State.LocationCounter;
}

}  // namespace

void PlaceWord(int32_t w) {
  int mode = State.AddressUnit;  // 0 bytes only, 1 word-addressed, 2 byte-addressed
  int32_t address = mode == 1 ? State.LocationCounter / 2 : State.LocationCounter;
  if (!State.ObjectMode && address <= State.LastRomAddr) {
    CheckRomLocation(address);
    if (mode != 1) CheckRomLocation(address + 1);
  }
  if (address > State.LastRomAddr && !InEepromArea(address) && !PlacingConfigWords) ReportWarning(220);
  if (!State.ObjectMode) {
    int format = GetHexFormat();
    if ((State.LocationCounter >= 0x10000 && (format == kInhx8m || format == kAscii)) ||
        (State.LocationCounter >= 0x20000 && format != kInhx32)) {
      ReportError(133);
      return;
    }
  }
  if (State.LocationCounter >= ProgramLocationEnd() && !PlacingConfigWords) {
    ReportError(117);
    State.LocationCounter = 0;
  }
  AddLineNumber();
  if (State.FamilyCode == kFamilyEeprom8) {
    placeByte(static_cast<uint8_t>(w & 0xFF));
    return;
  }
  bool highFirst = mode == 0;
  placeByte(static_cast<uint8_t>(highFirst ? (w >> 8) & 0xFF : w & 0xFF));
  placeByte(static_cast<uint8_t>(highFirst ? w & 0xFF : (w >> 8) & 0xFF));
}

}  // namespace ostrel
