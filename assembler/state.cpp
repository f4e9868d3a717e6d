/*
 * Defines the single AssemblerState every unit shares, and the reset that starts each pass.
 * ResetPassState returns the per-pass fields to their start values, restarts the section walk and
 * org labels, drops include files and rewinds the main file. A second pass also clears line
 * counts, macro tables and transient symbols, then reselects the /p processor and adds the /d
 * defines again.
 */
#include "assembler/state.h"

#include "assembler/cod_writer.h"
#include "assembler/device_table.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/sections.h"
#include "assembler/source_files.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"

namespace ostrel {

AssemblerState State;

void ResetPassState() {
  AssemblerState& s = State;
  s.LocationCounter = 0;
  s.CurrentSection = nullptr;
  s.CurrentSectionFlags = 0;
  BeginSectionPass();
  RestartOrgLabels();
  s.DefiningMacro = false;
  s.MacroBeingDefined = nullptr;
  s.DefiningWhile = false;
  s.WhileLinesReplayed = 0;
  s.SourceEnded = false;
  s.EndSeen = false;
  s.ErrorCount = 0;
  s.MacroClosed = false;
  s.ExitmSeen = false;
  s.FirstCblock = true;
  s.FixedFormat = true;
  s.IfDepth = 0;
  s.InCblock = false;
  s.IncludeDepth = 0;
  s.LastFileNumber = 0;
  s.RefLine = 0;
  s.RefAddress = 0;
  s.ListWrap = true;
  s.ListingEnabled = s.ListFileOn;
  s.LineIsMacroCall = false;
  s.MacroCallCount = 0;
  s.MacroDepth = 0;
  s.DataInCodeSection = false;
  s.MaxRam = -1;
  s.MaxRom = -1;
  s.MessageCount = 0;
  s.MessagesSuppressed = 0;
  s.PageLength = 59;
  s.PageWidth = 132;
  s.Radix = s.CommandLineRadix;
  s.ReplayKinds.assign(1, kReplayFile);
  s.Subtitle.clear();
  s.Title.clear();
  s.WarningCount = 0;
  s.WarningsSuppressed = 0;
  s.WarningLevel = s.CommandLineWarningLevel;
  s.WhileDepth = 0;
  s.ConfigSeen = s.ConfigInterrupted = false;
  s.IdlocSeen = s.IdlocInterrupted = false;

  // Include files left open by an aborted pass are closed; the main file
  // starts again from its first line.
  for (size_t slot = 1; slot < s.SourceStack.size(); ++slot) s.SourceStack[slot] = nullptr;
  if (SourceFileRecord* main = s.SourceStack[0]) {
    if (main->Text) {
      // clear() drops the end-of-file and failure flags left by reading to the end; while failbit
      // is set, seekg does nothing.
      main->Text->clear();
      main->Text->seekg(0);
    }
  }

  if (s.FirstPass) {
    // Pass 1 keeps the family only when the command line chose a processor.
    if (!s.ProcessorFromCommandLine) s.FamilyCode = kNoFamily;
  } else {
    ResetSourceLineCounts();
    FreeMacroTables();
    PurgeTransientSymbols();
    s.FamilyCode = kNoFamily;
    if (!s.Defines.names[0].empty()) SelectProcessor(s.Defines.names[0]);
    // Entries run from 1 to count inclusive; entry 0 is the processor handled just above.
    for (int32_t i = 1; i <= s.Defines.count; ++i)
      AddDefine(s.Defines.names[static_cast<size_t>(i)], s.Defines.values[static_cast<size_t>(i)]);
    OpenLineRefs();
  }
  if (!s.ExpandMacrosFromCommandLine) s.ExpandMacros = true;
  EnableAllMessages();
}

uint8_t TopReplayKind() {
  int32_t i = ReplayTop();
  while (i > 0 && State.ReplayKinds[static_cast<size_t>(i)] == kReplayIf) --i;
  return State.ReplayKinds[static_cast<size_t>(i)];
}

void SetFetchedLineReference(uint16_t line, uint8_t file) {
  State.RefFlags = 0x90;
  State.RefLine = line;
  // On DURNX the counter is taken as it stands; elsewhere it is halved, so 0x40 gives 0x20.
  State.RefAddress =
      static_cast<uint16_t>(State.FamilyCode == kFamilyDurnx ? State.LocationCounter : State.LocationCounter / 2);
  State.RefFile = file;
}

}  // namespace ostrel
