/*
 * Runs one assembly over the global State. It reads the options, then runs the same
 * fetch-and-dispatch loop twice: once with FirstPass set and once with it cleared. FinishAssembly
 * then writes the map, listing, COD records and the object or hex file, and frees the tables. Each
 * step reads what the one before left in State, so RunPass1, RunPass2 and FinishAssembly must run
 * in that order, and each stops early after a fatal abort. ResetAssembler restores State and the
 * freed tables so Assemble can run again in the same process.
 */
#include "assembler/driver.h"

#include "assembler/cod_writer.h"
#include "assembler/device_table.h"
#include "assembler/directive_handlers.h"
#include "assembler/dispatch.h"
#include "assembler/hex_output.h"
#include "assembler/instructions.h"
#include "assembler/line_fetch.h"
#include "assembler/listing.h"
#include "assembler/macros.h"
#include "assembler/memory_map.h"
#include "assembler/messages.h"
#include "assembler/object_writer.h"
#include "assembler/options.h"
#include "assembler/sections.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbol_listing.h"
#include "assembler/symbols.h"
#include "assembler/toolbox.h"
#include "assembler/ui.h"
#include "platform/memory.h"
#include "platform/path.h"

namespace ostrel {

const char* const kVersionText = "03.30 Released       ";

// Keeps the text before the first blank of kVersionText, here "03.30". With no blank, find gives
// npos and the whole text is returned.
std::string VersionWord() {
  std::string v = kVersionText;
  return v.substr(0, v.find(' '));
}

namespace {

// The first line is fetched before the test, so a source that ends at once, or an abort during the
// fetch, dispatches nothing. After each line the display gets to handle its pending events.
void passLoop() {
  std::string sourceLine, statement;
  FetchLine(sourceLine, statement);
  while (!State.FatalAbort && !State.SourceEnded && !State.EndSeen) {
    DispatchLine(sourceLine, statement);
    Ui().ProcessMessages();
    FetchLine(sourceLine, statement);
  }
}

// A failed run leaves no object or hex file under its names, an older one
// included, so that no earlier program passes for this one. The COD file and
// the listing of an absolute run stay: they show the errors. The source is
// never touched.
void commonEnd() {
  if (State.ExitStatus == 0) return;
  std::vector<std::string> outputs;
  if (State.ObjectMode) {
    RemoveObjectFile();
    outputs.push_back(State.ObjectFileName);
  } else {
    outputs = HexFileNames();
  }
  std::string source = platform::fullPath(State.SourceFileName);
  for (const std::string& output : outputs)
    if (!output.empty() && platform::fullPath(output) != source) platform::removePartialOutput(output);
}

}  // namespace

void RunPass1() {
  if (State.FatalAbort) return;
  Ui().SetOperation("Building symbol table...");
  State.FirstPass = true;
  ResetPassState();
  passLoop();
  // Slot 0 of the source stack is the main file, and the lines read in pass 1 become its total. A
  // null slot skips this.
  if (SourceFileRecord* main = State.SourceStack[0]) main->LineTotal = main->LinesRead;
}

void RunPass2() {
  if (State.FatalAbort) return;
  Ui().SetOperation("Assembling...");
  State.FirstPass = false;
  ResetPassState();
  NewPageIfNeeded(0);
  passLoop();
  if (!State.FatalAbort) EndConfigPass();
  if (State.ObjectMode && !State.FatalAbort) EndSectionPass();
  // A missing END is an error even after a clean pass. An unclosed macro definition reports a 129
  // for ENDM ahead of it.
  if (!State.EndSeen) {
    if (State.DefiningMacro) ReportError(129, "ENDM");
    ReportError(129, "END");
  }
}

void FinishAssembly() {
  AssemblerState& s = State;
  // After a fatal abort nothing more is built. The COD file is closed and removed, and commonEnd
  // removes the object or hex outputs.
  if (s.FatalAbort) {
    s.ExitStatus = 1;
    CloseCodFile();
    RemoveCodFile();
    CloseListFile();
    CloseErrorFile();
    commonEnd();
    return;
  }
  // A run that never chose a family gets error 131 but still writes its files.
  if (s.FamilyCode == kNoFamily) ReportError(131);
  Ui().SetOperation("Building files...");
  FlushImageCache();
  WriteMemoryMap();
  WriteDirectory();
  if (!WriteXrefFile()) s.ExitStatus = 1;
  PurgeLocalSymbols();
  uint16_t totalLines = TotalSourceLines();
  ChainDirectories();
  if (s.ListFileOn) {
    s.ListingEnabled = true;
    s.PageWidth = 132;
    WriteSymbolListing();
    if (!s.ObjectMode) ListMemoryMap();
    ListSummary();
  }
  if (!CloseListFile()) s.ExitStatus = 1;
  LoadDirectory(0);
  WriteCodShortSymbols();
  WriteCodSymbols();
  WriteDebugMessages();
  WriteSourceNames();
  WriteLineTable();
  WriteDirectory();
  CloseErrorFile();
  if (ErrorFileFailure().failed) {
    WriteFailedBox("error file", s.ErrorFileName, ErrorFileFailure().error);
    s.ExitStatus = 1;
  }
  if (!CloseCodFile()) s.ExitStatus = 1;
  if (s.ObjectMode && !FinishObjectFile()) s.ExitStatus = 1;
  FreeMacroTables();
  FreeSymbolTable();
  FreeSourceFiles();
  // Any error sets exit status 1 and skips the hex file entirely.
  if (s.ErrorCount != 0) {
    s.ExitStatus = 1;
  } else {
    s.FirstPass = true;
    // A hex file made from a COD file that failed to write would be wrong.
    if (GetHexFormat() != kHexNone && !s.ObjectMode && s.ExitStatus == 0 && !WriteHexFile()) s.ExitStatus = 1;
  }
  if (s.ObjectMode) RemoveCodFile();
  Ui().ShowCounts(s.ErrorCount, s.WarningCount, s.WarningsSuppressed, s.MessageCount, s.MessagesSuppressed, totalLines);
  commonEnd();
}

void ResetAssembler() {
  State = AssemblerState();
  FreeSymbolTable();
  FreeSourceFiles();
  FreeMacroTables();
  FreeBadRomList();
  ResetSections();
  ResetCodWriter();
  ClearFamilyTables();
  SetHexFormat(kInhx32);
  EnableAllMessages();
}

int32_t Assemble(const std::vector<std::string>& tokens, const std::string& sourcePath) {
  ReadOptions(tokens, sourcePath);
  // The symbol tables and the object's records grow with the source.
  platform::prepareHeapFor(platform::heapForInputs({State.SourceFileName}));
  RunPass1();
  RunPass2();
  FinishAssembly();
  // Complementing makes the result negative: 0 errors becomes -1 and 3 becomes -4. An abort is
  // therefore never read as success or as a plain error count.
  if (State.FatalAbort) State.ErrorCount = ~State.ErrorCount;
  return State.ErrorCount;
}

int32_t Assemble(const std::string& commandLine, const std::string& sourcePath) {
  return Assemble(SplitCommandLine(CutTo(commandLine, 255)), sourcePath);
}

std::string OutcomeText(int32_t result) {
  // A user abort takes precedence over any count. Otherwise a negative result comes only from the
  // complement after a fatal abort.
  if (State.UserAbort) return "User Abort.";
  if (result == 0) return "Assembly Successful.";
  if (result > 0) return "Errors Found.";
  return "Assembler Error.";
}

}  // namespace ostrel
