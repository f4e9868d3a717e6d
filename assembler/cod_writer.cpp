/*
 * Builds the COD debug file as numbered fixed-size blocks, each written at number × BLOCK_SIZE,
 * with numbers handed out in rising order by takeBlock. Program bytes collect in ProgramImage and
 * are split into 64K windows. Each window has a directory block holding its Index of image blocks,
 * its memory-map range and its table ranges. Only the current window's directory is kept in
 * memory, and leaving a window writes out its image blocks, memory map and directory before the
 * next one is loaded or started. Line references and debug messages wait in memory until their
 * tables are written. I/O errors are only noted until CloseCodFile.
 */
#include "assembler/cod_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>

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

// While this is set, PlaceWord neither checks the program address nor wraps the location counter.
bool PlacingConfigWords = false;

// The map is keyed by byte address (the location counter), with one entry per placed byte, and it
// outlives any CodWriter.
std::map<uint32_t, uint8_t>& ProgramImage() {
  static std::map<uint32_t, uint8_t> image;
  return image;
}

namespace {

using cod::BLOCK_SIZE;

constexpr size_t kMaxWindows = 64;
// Index slot i covers window bytes from i * BLOCK_SIZE on, and WriteImageByte picks the slot from
// address bits 9 and up, masked to 0..127.
constexpr size_t kImageBlocksPerWindow = 128;

struct WindowEntry {
  uint16_t highAddr;
  uint16_t block;
};

// The assembler leaves CodType 0 in its directories.
cod::Directory blankDirectory() {
  cod::Directory d;
  d.CodType = 0;
  return d;
}

struct CodWriter {
  std::string path;
  std::FILE* file = nullptr;
  OutputFailure failure;
  std::string source;
  cod::Directory directory = blankDirectory();
  // Window 0 starts out recorded with its directory in block 0, so free blocks start at 1 and an
  // Index entry of 0 can mean no block.
  std::vector<WindowEntry> windows{{0, 0}};
  uint16_t nextFreeBlock = 1;
  // Line references and debug messages wait in memory for the finish.
  std::vector<cod::LineInfo> lines;
  std::vector<cod::DebugMsg> messages;
};

CodWriter writer;

// A failure is only noted in writer.failure, and CloseCodFile reports it later.
void writeBlock(uint16_t number, const uint8_t* bytes) {
  if (!writer.file) return;
  if (std::fseek(writer.file, static_cast<long>(number) * static_cast<long>(BLOCK_SIZE), SEEK_SET) != 0 ||
      std::fwrite(bytes, 1, BLOCK_SIZE, writer.file) != BLOCK_SIZE)
    writer.failure.note();
}

// A block that cannot be read comes back as zeros.
cod::Block readBlock(uint16_t number) {
  cod::Block block;
  if (!writer.file) return block;
  if (std::fseek(writer.file, static_cast<long>(number) * static_cast<long>(BLOCK_SIZE), SEEK_SET) != 0 ||
      std::fread(block.bytes, 1, BLOCK_SIZE, writer.file) != BLOCK_SIZE) {
    writer.failure.note();
    block = cod::Block();
  }
  return block;
}

void writeDirectoryBlock(uint16_t number, const cod::Directory& d) {
  cod::Block block;
  d.encode(block.bytes);
  writeBlock(number, block.bytes);
}

uint16_t takeBlock() { return writer.nextFreeBlock++; }

uint16_t currentWindow() { return static_cast<uint16_t>(writer.directory.HighAddr); }
uint32_t windowBase() { return static_cast<uint32_t>(currentWindow()) << 16; }

// The descriptive fields are the same in every directory.
void fillDescription() {
  cod::Directory& d = writer.directory;
  cod::storeText(d.SourceLen, d.Source, sizeof d.Source, CodSourceField());
  cod::storeText(d.DateLen, d.Date, sizeof d.Date, CodDateField());
  d.Time = static_cast<int16_t>(CodTimeField());
  cod::storeText(d.VersionLen, d.Version, sizeof d.Version, std::string("03.30 Released") + RepeatChar(' ', 19));
  cod::storeText(d.CompilerLen, d.Compiler, sizeof d.Compiler, "OSTREL");
  d.AddrSize = 4;
  cod::storeText(d.ProcessorLen, d.Processor, sizeof d.Processor, CodProcessorName());
}

const WindowEntry* findWindow(uint16_t highAddr) {
  for (const WindowEntry& w : writer.windows)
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
  if (writer.windows.size() >= kMaxWindows) {
    ReportError(102);
    return false;
  }
  cod::Directory& d = writer.directory;
  std::fill(std::begin(d.Index), std::end(d.Index), 0);
  d.NextDir = 0;
  d.MemMapOfs = 0;
  d.MemMapEnd = 0;
  d.HighAddr = static_cast<int16_t>(highAddr);
  WindowEntry entry{highAddr, takeBlock()};
  // Insertion in highAddr order keeps writer.windows sorted for ChainDirectories and CodWindows.
  auto at = writer.windows.begin();
  while (at != writer.windows.end() && at->highAddr < highAddr) ++at;
  writer.windows.insert(at, entry);
  return true;
}

// The used runs of the current window, as {Start, Last} of their low 16 bits.
std::vector<cod::MemoryMap> usedRuns() {
  std::vector<cod::MemoryMap> runs;
  uint32_t base = windowBase();
  const auto& image = ProgramImage();
  auto it = image.lower_bound(base);
  while (it != image.end() && it->first <= base + 0xFFFF) {
    uint32_t first = it->first, last = first;
    for (++it; it != image.end() && it->first == last + 1 && it->first <= base + 0xFFFF; ++it) last = it->first;
    runs.emplace_back(static_cast<int16_t>(first), static_cast<int16_t>(last));
  }
  return runs;
}

struct TableFields {
  int16_t cod::Directory::*start;
  int16_t cod::Directory::*end;
};

TableFields fieldsOf(CodTable table) {
  switch (table) {
    case CodTable::kSymbols: return {&cod::Directory::SymTab, &cod::Directory::SymEnd};
    case CodTable::kLongSymbols: return {&cod::Directory::LSymTab, &cod::Directory::LSymEnd};
    case CodTable::kSourceNames: return {&cod::Directory::NamTab, &cod::Directory::NamEnd};
    case CodTable::kLines: return {&cod::Directory::LineTab, &cod::Directory::LineEnd};
    case CodTable::kMessages: return {&cod::Directory::MessTab, &cod::Directory::MessEnd};
  }
  return {&cod::Directory::SymTab, &cod::Directory::SymEnd};
}

}  // namespace

// The image is cleared too, because it lives outside the writer object.
void ResetCodWriter() {
  writer = CodWriter();
  ProgramImage().clear();
}

void OpenCodFile(const std::string& path) {
  ResetCodWriter();
  writer.path = path;
  // Mode w+b truncates the file and allows reading back, which LoadDirectory and ChainDirectories
  // need.
  writer.file = std::fopen(path.c_str(), "w+b");
  if (!writer.file) {
    int error = errno;
    ReportError(105, "code file \"" + path + "\"");
    FatalOpenError(path, "code file", error);
  }
}

// Returns false when any read, write or the close failed, and then the partial file is removed and
// the failure shown.
bool CloseCodFile() {
  if (!writer.file) return !writer.failure.failed;
  if (std::fclose(writer.file) != 0) writer.failure.note();
  writer.file = nullptr;
  if (writer.failure.failed) {
    platform::removePartialOutput(writer.path);
    WriteFailedBox("code file", writer.path, writer.failure.error);
  }
  return !writer.failure.failed;
}

void RemoveCodFile() {
  if (writer.file) CloseCodFile();
  if (!writer.path.empty()) platform::removePartialOutput(writer.path);
}

void SetCodSource(const std::string& sourcePath) { writer.source = sourcePath; }

// A path of 64 characters or more is reduced to its file name plus extension, cut to 63
// characters.
std::string CodSourceField() {
  if (writer.source.size() < 64) return writer.source;
  platform::PathParts parts = platform::splitPath(writer.source);
  return CutTo(parts.base + parts.ext, 63);
}

std::string CodDateField() { return DateStamp(); }
int32_t CodTimeField() { return TimeStamp(); }

std::vector<uint16_t> CodWindows() {
  std::vector<uint16_t> highs;
  for (const WindowEntry& w : writer.windows) highs.push_back(w.highAddr);
  return highs;
}

// When the byte's upper 16 bits differ from the current window, that window is entered first, and
// the byte is dropped if this fails. Location 0x12345 is in window 1 and Index slot (0x12345 >> 9)
// & 127 = 17. The slot gets a block number on its first byte, but the byte reaches the file only
// at the next FlushImageCache.
void WriteImageByte(uint8_t b) {
  State.RefFlags &= static_cast<uint8_t>(~0x10);
  uint32_t c = static_cast<uint32_t>(State.LocationCounter);
  uint16_t high = static_cast<uint16_t>(c >> 16);
  if (high != currentWindow() && !enterWindow(high)) return;
  int16_t& entry = writer.directory.Index[(c >> 9) & (kImageBlocksPerWindow - 1)];
  if (entry == 0) entry = static_cast<int16_t>(takeBlock());
  MarkUsed(State.LocationCounter);
  ProgramImage()[c] = b;
}

// Writes every image block of the current window from the image.
void FlushImageCache() {
  uint32_t base = windowBase();
  const auto& image = ProgramImage();
  for (size_t i = 0; i < kImageBlocksPerWindow; ++i) {
    uint16_t number = static_cast<uint16_t>(writer.directory.Index[i]);
    if (number == 0) continue;
    cod::Block block;
    uint32_t start = base + static_cast<uint32_t>(i * BLOCK_SIZE);
    for (auto it = image.lower_bound(start); it != image.end() && it->first < start + BLOCK_SIZE; ++it)
      block.bytes[it->first - start] = it->second;
    writeBlock(number, block.bytes);
  }
}

// A window entered again rewrites its map blocks in place; an empty window
// still gets one (zero) map block.
void WriteMemoryMap() {
  cod::Directory& d = writer.directory;
  bool rewrite = d.MemMapOfs != 0;
  uint16_t next = rewrite ? static_cast<uint16_t>(d.MemMapOfs) : writer.nextFreeBlock;
  uint16_t last = static_cast<uint16_t>(d.MemMapEnd);
  if (!rewrite) d.MemMapOfs = static_cast<int16_t>(next);
  std::list<cod::Block> blocks;
  cod::BlockPacker packer(&blocks, 0);
  for (const cod::MemoryMap& run : usedRuns()) run.encode(packer.add(cod::MemoryMap::SIZE));
  packer.finish();
  if (blocks.empty()) blocks.emplace_back();
  for (const cod::Block& block : blocks) {
    if (rewrite && next > last) {
      ReportError(119);
      return;
    }
    writeBlock(next, block.bytes);
    if (!rewrite) takeBlock();
    d.MemMapEnd = static_cast<int16_t>(next);
    ++next;
  }
}

void WriteDirectory() {
  fillDescription();
  if (const WindowEntry* w = findWindow(currentWindow())) writeDirectoryBlock(w->block, writer.directory);
}

// Every directory is read back from the file, so the final WriteDirectory must come first, and the
// last window gets NextDir 0.
void ChainDirectories() {
  for (size_t i = 0; i < writer.windows.size(); ++i) {
    cod::Directory d;
    d.decode(readBlock(writer.windows[i].block).bytes);
    d.NextDir = static_cast<int16_t>(i + 1 < writer.windows.size() ? writer.windows[i + 1].block : 0);
    writeDirectoryBlock(writer.windows[i].block, d);
  }
}

void LoadDirectory(uint16_t block) { writer.directory.decode(readBlock(block).bytes); }

// A table's blocks are consecutive: three blocks with block 40 free give a start of 40 and an end
// of 42, and an empty list sets only the start.
void WriteCodTable(CodTable table, const std::list<cod::Block>& blocks) {
  TableFields fields = fieldsOf(table);
  writer.directory.*fields.start = static_cast<int16_t>(writer.nextFreeBlock);
  for (const cod::Block& block : blocks) {
    uint16_t number = takeBlock();
    writeBlock(number, block.bytes);
    writer.directory.*fields.end = static_cast<int16_t>(number);
  }
}

void OpenLineRefs() { writer.lines.clear(); }

void AddLineRef() {
  if (State.FirstPass) return;
  writer.lines.emplace_back(static_cast<int8_t>(State.RefFile), State.RefFlags, static_cast<int16_t>(State.RefLine),
                            static_cast<int16_t>(State.RefAddress));
}

// Clearing after the write makes a later call write only newer references.
void WriteLineTable() {
  std::list<cod::Block> blocks;
  cod::BlockPacker packer(&blocks, 0);
  for (const cod::LineInfo& line : writer.lines) line.encode(packer.add(cod::LineInfo::SIZE));
  packer.finish();
  WriteCodTable(CodTable::kLines, blocks);
  OpenLineRefs();
}

// Each name goes to the slot of its file number, eight to a block.
void WriteSourceNames() {
  constexpr size_t kNamesPerBlock = BLOCK_SIZE / cod::SourceName::SIZE;
  std::list<cod::Block> blocks;
  cod::Block block;
  const auto& chain = SourceFileChain();
  for (size_t i = 0; i < chain.size(); ++i) {
    // With files numbered 0..9 in chain order, 0..7 fill a first block, pushed at slot 7, and 8
    // and 9 take slots 0 and 1 of a second block, pushed after the last file.
    size_t slot = static_cast<size_t>(chain[i]->Number) % kNamesPerBlock;
    cod::SourceName name;
    size_t kept = static_cast<size_t>(
        cod::storeText(name.FileNameLen, name.FileName, cod::SourceName::MAX_LENGTH, chain[i]->Name));
    // In object mode the COD file is only scaffolding and is deleted.
    if (kept < chain[i]->Name.size() && !State.ObjectMode)
      ShowErrorBox("The COD file names \"" + chain[i]->Name + "\" by its first 63 characters only.");
    name.encode(block.bytes + slot * cod::SourceName::SIZE);
    if (slot == kNamesPerBlock - 1 || i + 1 == chain.size()) {
      blocks.push_back(block);
      block = cod::Block();
    }
  }
  WriteCodTable(CodTable::kSourceNames, blocks);
}

void AddDebugMessage(char type, const std::string& text) {
  if (State.FirstPass) return;
  std::string t = CutTo(text, kMaxDebugText);
  // The record holds the word address in its low two bytes; the high two stay 0.
  uint32_t address = static_cast<uint32_t>(State.LocationCounter / 2) & 0xFFFF;
  // A location counter of 0x1234 gives the record address 0x091A.
  writer.messages.emplace_back(static_cast<int32_t>(address), type, static_cast<int8_t>(t.size()), t);
}

// A record never spans two blocks, and each block keeps its last byte free.
void WriteDebugMessages() {
  if (writer.messages.empty()) return;
  std::list<cod::Block> blocks;
  cod::BlockPacker packer(&blocks, cod::VARIABLE_RESERVE);
  for (const cod::DebugMsg& message : writer.messages) message.encode(packer.add(message.recordSize()));
  packer.finish();
  WriteCodTable(CodTable::kMessages, blocks);
  writer.messages.clear();
}

namespace {

// The first pass only advances the counter; the second writes to the object output or to the
// image.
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

// With AddressUnit 1 the checked address is half the byte counter, so counter 0x200 gives 0x100
// and one ROM check. The other units check both the address and address + 1.
void PlaceWord(int32_t w) {
  int mode = State.AddressUnit;  // 0 bytes only, 1 word-addressed, 2 byte-addressed
  int32_t address = mode == 1 ? State.LocationCounter / 2 : State.LocationCounter;
  if (!State.ObjectMode && address <= State.LastRomAddr) {
    CheckRomLocation(address);
    if (mode != 1) CheckRomLocation(address + 1);
  }
  if (!PlacingConfigWords) CheckProgramAddress(address);
  // The hex format caps the counter: at 0x10000 for kInhx8m and kAscii, and at 0x20000 for every
  // format but kInhx32. A word past the cap is dropped with error 133.
  if (!State.ObjectMode) {
    int format = GetHexFormat();
    if ((State.LocationCounter >= 0x10000 && (format == kInhx8m || format == kAscii)) ||
        (State.LocationCounter >= 0x20000 && format != kInhx32)) {
      ReportError(133);
      return;
    }
  }
  if (!PlacingConfigWords) WrapLocationAt(ProgramLocationEnd());
  AddLineNumber();
  if (State.FamilyCode == kFamilyEeprom8) {
    placeByte(static_cast<uint8_t>(w & 0xFF));
    return;
  }
  // AddressUnit 0 puts the high byte first and the other units the low byte, so 0x1283 becomes
  // 0x83, 0x12.
  bool highFirst = mode == 0;
  placeByte(static_cast<uint8_t>(highFirst ? (w >> 8) & 0xFF : w & 0xFF));
  placeByte(static_cast<uint8_t>(highFirst ? w & 0xFF : (w >> 8) & 0xFF));
}

}  // namespace ostrel
