#pragma once
// The assembler's one set of run state. Every unit reads and writes it
// directly; it is never passed around. Start-up values are the member
// initialisers; ResetPassState gives the per-pass values.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assembler/family_codes.h"

namespace ostrel {

struct SourceFileRecord;
struct MacroRecord;
struct SectionRecord;

// Longest source line and statement; longer lines are cut (and reported).
constexpr int kLineLimit = 200;
constexpr int kNameLimit = 32;

constexpr int kMaxIncludeDepth = 5;
constexpr int kMaxMacroDepth = 16;
constexpr int kMaxWhileDepth = 8;
constexpr int kMaxIfDepth = 16;
constexpr int kMaxCommandLineDefines = 5;

// Kinds of the line-source stack.
enum ReplayKind : uint8_t { kReplayFile = 0, kReplayMacro = 1, kReplayWhile = 2, kReplayIf = 3 };

struct CommandLineDefines {
  int32_t count = 0;
  // Entry 0: the processor named by /p; entries 1..count: the /d names and texts.
  std::array<std::string, 6> names;
  std::array<std::string, 6> values;
};

// One active macro expansion: the macro, its next body line and the
// arguments of this call.
struct MacroReplayEntry {
  const MacroRecord* macro = nullptr;
  size_t next = 0;
  std::vector<std::string> args;
};

struct WhileReplayEntry {
  int32_t next = -1;  // index of the next body line; -1 at the start of an iteration
  int32_t replayed = 0;
  uint8_t fileNumber = 0;
  bool endwDelivered = false;  // the ENDW line has gone out for dispatch
};

struct WhileHead {
  std::string condition;
  std::vector<std::string> body;
  std::string endwLine;
  int32_t bodyLines = 0;
};

// The DURNX configuration or ID bytes of __CONFIG and __IDLOCS, joined into
// words two by two. Index i is the byte at the area's base + i. Pass 1
// counts each byte given; pass 2 counts them down again and emits a word
// once neither of its bytes is still to come.
struct PairedByteRecord {
  std::array<uint8_t, 16> values;
  std::array<uint8_t, 16> pending{};
  int32_t pendingCount = 0;
  bool sectionOpened = false;
  int32_t lastIndex = -1;  // even index of the last word emitted in object mode
  PairedByteRecord() { values.fill(0xFF); }
};

struct AssemblerState {
  // Run control.
  bool FirstPass = true;
  bool FatalAbort = false;
  bool UserAbort = false;
  int32_t ExitStatus = 0;
  bool EndSeen = false;
  bool SourceEnded = false;
  int32_t ErrorCount = 0;
  int32_t WarningCount = 0, WarningsSuppressed = 0;
  int32_t MessageCount = 0, MessagesSuppressed = 0;

  // Options.
  bool CaseSensitiveSymbols = true;
  bool ErrorFileOn = true, ListFileOn = true;
  bool ObjectMode = false;
  bool XrefFileOn = false;
  bool QuietMode = false;
  std::string ErrorFileName, ListFileName, ObjectFileName, XrefFileName, HexBaseName;
  std::string SourceFileName, SourceDir, SourceBaseName, SourceExtension;
  std::string DefaultSourceExt = ".ASM";
  uint8_t CommandLineRadix = 1;
  bool RadixFromCommandLine = false;
  int32_t CommandLineWarningLevel = 0;
  bool WarningLevelFromCommandLine = false;
  bool ExpandMacrosFromCommandLine = false;
  int32_t ListTabSize = 8;
  bool ProcessorFromCommandLine = false;
  bool HexFormatFromCommandLine = false;
  CommandLineDefines Defines;

  // Per-pass assembly state.
  int32_t LocationCounter = 0;
  uint8_t Radix = 1;
  int32_t WarningLevel = 0;
  bool ExpandMacros = true;
  uint8_t FamilyCode = kNoFamily;
  uint8_t AddressUnit = 1;
  bool FixedFormat = true;
  uint8_t PageLength = 60;
  int32_t PageWidth = 132;
  bool ListWrap = true;
  bool ListingEnabled = true;
  std::string Title, Subtitle;
  int32_t MaxRam = -1, MaxRom = -1;
  uint8_t IncludeDepth = 0;
  int16_t LastFileNumber = 0;
  uint16_t RefLine = 0, RefAddress = 0;
  uint8_t RefFlags = 0, RefFile = 0;
  int32_t RefFileSymbol = 0;
  int32_t MacroDepth = 0;
  int32_t MacroCallCount = 0;
  bool LineIsMacroCall = false;
  bool DefiningMacro = false;
  MacroRecord* MacroBeingDefined = nullptr;
  bool MacroClosed = false;
  bool ExitmSeen = false;
  bool DefiningWhile = false;
  int32_t WhileDepth = 0;
  int32_t WhileLinesReplayed = 0;  // body lines replayed in this pass
  int32_t IfDepth = 0;
  bool InCblock = false;
  bool FirstCblock = true;
  bool DataInCodeSection = false;
  SectionRecord* CurrentSection = nullptr;
  uint32_t CurrentSectionFlags = 0;
  bool ConfigSeen = false, ConfigInterrupted = false;
  bool IdlocSeen = false, IdlocInterrupted = false;

  // Line sources. ReplayKinds[0] is the main file; each open source above it
  // pushes one entry.
  std::array<SourceFileRecord*, kMaxIncludeDepth + 1> SourceStack{};
  std::vector<uint8_t> ReplayKinds{kReplayFile};
  std::array<MacroReplayEntry, kMaxMacroDepth + 1> MacroReplay{};
  std::array<int32_t, kMaxMacroDepth + 1> MacroCallNumbers{};
  // WHILE levels, indexed 0 .. WhileDepth - 1.
  std::array<WhileReplayEntry, kMaxWhileDepth> WhileReplay{};
  std::array<int32_t, kMaxWhileDepth> WhileIterations{};
  std::array<int16_t, kMaxWhileDepth> WhileLineNumbers{};
  std::array<WhileHead, kMaxWhileDepth> WhileHeads{};
  std::array<bool, kMaxIfDepth> IfActive{};

  // Location and object code of the current listing line.
  std::string CodeColumn;

  // Set by processor selection.
  int32_t AccessRamLimit = 127;
  int32_t AccessSfrStart = 0xF80;
  int32_t LastRomAddr = 0, LastRomAddrCopy = 0;
  int32_t LastBank0Reg = 0;
  int32_t RamBanks = 0;
  int32_t EepromBase = 0, LastEepromOffset = 0;
  bool LfsrCaveat = false;
  bool TwoConfigWords = false;

  PairedByteRecord ConfigBytes, IdlocBytes;
};

extern AssemblerState State;

// Gives the per-pass items their pass-start values; FirstPass is already set.
void ResetPassState();

// Index of the top of ReplayKinds.
inline int32_t ReplayTop() { return static_cast<int32_t>(State.ReplayKinds.size()) - 1; }

// The kind of the innermost line source, IF blocks skipped.
uint8_t TopReplayKind();

// The line reference of a source line just fetched (flags 0x90): its line,
// its file, and the location counter in the units of the COD line table
// (bytes on the DURNX family, words elsewhere).
void SetFetchedLineReference(uint16_t line, uint8_t file);

}  // namespace ostrel
