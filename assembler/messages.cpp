/*
 * Reports numbered diagnostics: errors (1xx), warnings (2xx) and messages (3xx), each looked up in
 * its own table of texts with a per-row enabled flag. A report passes gates for muting, disabled
 * assembly, the first pass, its enabled flag and the warning level. A report that passes is
 * counted, handed to an optional listener, written to the error file when one is open, and listed
 * as a line of the listing. Numbers outside a table fall on its last, unknown, row. Failed writes
 * and a failed close of the error file are noted in an OutputFailure for later querying rather
 * than reported at once.
 */
#include "assembler/messages.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "assembler/conditionals.h"
#include "assembler/listing.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/toolbox.h"

namespace ostrel {

namespace {

struct MessageRow {
  bool enabled = false;
  std::string text;
};

// Table texts are cut to 75 characters; with its argument, a report may grow to 255.
constexpr size_t kTextLimit = 75;

std::string composed(const char* prefix, int limit, const char* suffix) {
  return CutTo(prefix + std::to_string(limit) + suffix, kTextLimit);
}

// Every row starts disabled, so warnings and messages stay silent until enabled one by one or by
// EnableAllMessages.
std::vector<MessageRow> buildTable(std::initializer_list<std::string> texts) {
  std::vector<MessageRow> rows;
  for (const std::string& t : texts) rows.push_back({false, CutTo(t, kTextLimit)});
  return rows;
}

// Row i holds number 100+i (200+i, 300+i); row 0 is unused.
std::vector<MessageRow> errorTable = buildTable({
    "",
    "ERROR:",
    "Out of memory",
    "Symbol table full",
    "Temp file creation error",
    "Cannot open file",
    "String substitution too complex",
    "Illegal digit",
    "Illegal character",
    "Unmatched (",
    "Unmatched )",
    "Missing symbol",
    "Missing operator",
    "Symbol not previously defined",
    "Divide by zero",
    "Duplicate label",
    "Address label duplicated or different in second pass",
    "Address wrapped around 0",
    "Overwriting previous address contents",
    "Code too fragmented",
    "Call or jump not allowed at this address",
    "Illegal label",
    "Illegal opcode",
    "Illegal directive",
    "Illegal argument",
    "Illegal condition",
    "Argument out of range",
    "Too many arguments",
    "Missing argument(s)",
    "Expected",
    "Processor type previously defined",
    "Processor type is undefined",
    "Unknown processor",
    "Hex file format INHX32 required",
    "Illegal hex file format",
    "Macro name missing",
    "Duplicate macro name",
    "Macros nested too deep",
    "Include files nested too deep",
    composed("Maximum of ", 100, " lines inside WHILE-ENDW"),
    composed("WHILE must terminate within ", 256, " iterations"),
    "WHILEs nested too deep",
    "IFs nested too deep",
    "Illegal nesting",
    "Unmatched ENDC",
    "Unmatched ENDM",
    "Unmatched EXITM",
    "Directive/operation not allowed when generating an object file",
    composed("Expanded source line exceeded ", 200, " characters."),
    "Directive only allowed when generating an object file",
    "Labels must be defined in a code or data section when making an object file",
    "Operand contains unresolvable labels or is too complex",
    "Executable code and data must be defined in an appropriate section",
    "Page or Bank bits cannot be evaluated for the operand",
    "Each object file section must be contiguous",
    "All overlayed sections of the same name must have the same starting address",
    "Operand must be an address label",
    "ORG at odd address",
    "Cannot use RES directive with odd number of bytes",
    "Cannot use FILL directive with odd number of bytes",
    "CODE_PACK directive not available for this part; substituting CODE",
    "Non-negative value required in this context",
    "Expected a section name",
    "__CONFIG directives must be contiguous",
    "__IDLOC directives must be contiguous",
    "UNKNOWN ERROR",
});

// Numbers 201 to 228 have their own rows; any other number lands on UNKNOWN WARNING.
std::vector<MessageRow> warningTable = buildTable({
    "",
    "Symbol not previously defined",
    "Argument out of range.  Least significant bits used.",
    "Found opcode in column 1.",
    "Found pseudo-op in column 1.",
    "Found directive in column 1.",
    "Found call to macro in column 1.",
    "Found label after column 1.",
    composed("Label truncated at ", 32, " characters."),
    "Missing quote",
    "Extra \",\"",
    "Extraneous arguments on the line.",
    "Expected",
    "The EXTERN directive should only be used when making a .O file.",
    "Unmatched (",
    "Processor superceded by command line.  Verify processor symbol.",
    "Radix superceded by command line.",
    "Hex file format specified on command line.",
    "Expected DEC, OCT, HEX.  Will use HEX",
    "Invalid RAM location specified.",
    "Address exceeds maximum range for this processor.",
    "Invalid message number",
    "Error messages cannot be disabled.",
    "Redefining processor.",
    "Use of this instruction is not recommended.",
    "Invalid label in operand",
    "Destination address must be word aligned",
    "Substituting RETLW 0 for RETURN pseudo-op",
    "Invalid ROM location specified.",
    "UNKNOWN WARNING",
});

// Numbers 301 to 318 have their own rows. Row 8, message 308, is the only one that a nonzero
// warning level lets through.
std::vector<MessageRow> messageTable = buildTable({
    "",
    "MESSAGE:",
    "Register in operand not in bank 0.  Ensure that bank bits are correct.",
    "Program word too large.  Truncated to core size.",
    "ID Locations value too large.  Last four hex digits used.",
    "Using default destination of 1 (file).",
    "Crossing page boundary -- ensure page bits are set.",
    "Setting page bits.",
    "Warning level superceded by command line value.",
    "Macro expansion superceded by command line.",
    "Superceding current maximum RAM and RAM map.",
    "Operand of HIGH operator was larger than H'FFFF'.",
    "Page or Bank selection not needed for this device.  No code generated.",
    "CBLOCK constants will start with a value of 0.",
    "LFSR instruction is not supported on some versions of the Durnx2 devices.",
    "Please refer to Veltrane document QV27413T for more details.",
    "W Register modified. ",
    "W Register not modified. BSF/BCF STATUS instructions used instead.",
    "Superceding current maximum ROM and ROM map.",
    "UNKNOWN MESSAGE",
});

// This is the state of the error file: the path of the latest OpenErrorFile, whether reports go to
// a file at all, the open stream, whether that open succeeded, and the failures of its writes and
// close.
std::string errorFilePath;
bool errorToFile = false;
std::FILE* errorFile = nullptr;
bool errorFileOpened = false;
OutputFailure errorFileFailure;
// Called with the number and text of every report that passes its gates, before any file or
// listing output.
ReportListener reportListener;

int rowOf(int number, int base, const std::vector<MessageRow>& table) {
  int n = number - base;
  int last = static_cast<int>(table.size()) - 1;
  // With base 100, both 165 and 99 give row 65, UNKNOWN ERROR.
  return (n < 1 || n > last) ? last : n;
}

std::string withArgument(const std::string& text, const std::string& argument) {
  // Example: "Illegal argument" with argument "xyz" gives "Illegal argument (xyz)".
  return CutTo(argument.empty() ? text : text + " (" + argument + ")", 255);
}

// One diagnostic into the error file and the listing.
void writeReport(const char* kind, int number, const char* fileGap, const char* listGap, const std::string& text) {
  if (reportListener) reportListener(number, text);
  if (errorToFile && errorFile) {
    // The file line carries the source file and line of State.RefFile and RefLine, as in
    // "Error[126]   name.asm 12 : text", while the listing line reads "Error[126]  : text".
    std::string line = std::string(kind) + "[" + std::to_string(number) + fileGap + SourceFileNameOf(State.RefFile) +
                       " " + std::to_string(State.RefLine) + " : " + text + "\n";
    // Written whole: a NUL in the argument must not cut the line.
    if (std::fwrite(line.data(), 1, line.size(), errorFile) != line.size()) errorFileFailure.note();
  }
  // RefFlags is swapped only for the listed report line and then restored, so the source line
  // keeps its own flags.
  uint8_t saved = State.RefFlags;
  State.RefFlags = 0x12;
  ListLine(std::string(kind) + "[" + std::to_string(number) + listGap + text);
  State.RefFlags = saved;
}

}  // namespace

std::string MessageText(int number) {
  // The range picks the table: below 200 errors, below 300 warnings, and everything else messages.
  if (number < 200) return errorTable[static_cast<size_t>(rowOf(number, 100, errorTable))].text;
  if (number < 300) return warningTable[static_cast<size_t>(rowOf(number, 200, warningTable))].text;
  return messageTable[static_cast<size_t>(rowOf(number, 300, messageTable))].text;
}

namespace {
bool reportsMuted = false;
}  // namespace

// A nested MutedReports restores the state it found, so an inner scope never unmutes an outer one.
MutedReports::MutedReports() : saved_(reportsMuted) { reportsMuted = true; }
MutedReports::~MutedReports() { reportsMuted = saved_; }

void ReportError(int number, const std::string& argument) {
  // In disabled assembly, only error 142 is still reported; ReportNestingError itself skips this
  // gate.
  if (!AssemblyEnabled() && number != 142) return;
  ReportNestingError(number, argument);
}

void ReportNestingError(int number, const std::string& argument) {
  if (reportsMuted) return;
  int n = rowOf(number, 100, errorTable);
  // In the first pass nothing is counted or written. The number reported is 100 + row, so an
  // unknown number appears as 165.
  if (State.FirstPass) return;
  ++State.ErrorCount;
  writeReport("Error", 100 + n, "]   ", "]  : ", withArgument(errorTable[static_cast<size_t>(n)].text, argument));
}

void ReportWarning(int number, const std::string& argument) {
  if (reportsMuted || !AssemblyEnabled()) return;
  int n = rowOf(number, 200, warningTable);
  // Warnings stopped here count as suppressed, unlike those stopped by muting or disabled
  // assembly; any warning level above 1 suppresses every warning.
  if (State.FirstPass || !warningTable[static_cast<size_t>(n)].enabled || State.WarningLevel > 1) {
    ++State.WarningsSuppressed;
    return;
  }
  ++State.WarningCount;
  writeReport("Warning", 200 + n, "] ", "]: ", withArgument(warningTable[static_cast<size_t>(n)].text, argument));
}

void ReportMessage(int number, const std::string& argument) {
  if (reportsMuted || !AssemblyEnabled()) return;
  int n = rowOf(number, 300, messageTable);
  // Any nonzero warning level suppresses every message except row 8.
  if (State.FirstPass || !messageTable[static_cast<size_t>(n)].enabled || (State.WarningLevel != 0 && n != 8)) {
    ++State.MessagesSuppressed;
    return;
  }
  ++State.MessageCount;
  std::string arg = argument;
  // One pair of matching quotes around the argument is dropped, so 'x' is shown as x.
  if (arg.size() >= 2 && (arg[0] == '"' || arg[0] == '\'') && arg.back() == arg[0]) arg = arg.substr(1, arg.size() - 2);
  writeReport("Message", 300 + n, "] ", "]: ", withArgument(messageTable[static_cast<size_t>(n)].text, arg));
}

static void setEnabled(uint16_t number, bool on) {
  // Example: 302 splits into c 3 and d 2. An error cannot be turned off (warning 222), and turning
  // one on only sets a flag that ReportNestingError never reads. A number without a text row, such
  // as 165 or 300, is warning 221.
  int c = number / 100;
  int d = number % 100;
  if (c == 1 && !on) {
    ReportWarning(222);
  } else if (c == 1 && d >= 1 && d <= 64) {
    errorTable[static_cast<size_t>(d)].enabled = true;
  } else if (c == 2 && d >= 1 && d <= 28) {
    warningTable[static_cast<size_t>(d)].enabled = on;
  } else if (c == 3 && d >= 1 && d <= 18) {
    messageTable[static_cast<size_t>(d)].enabled = on;
  } else {
    ReportWarning(221, std::to_string(number));
  }
}

void SetReportListener(ReportListener listener) { reportListener = std::move(listener); }

void EnableMessage(uint16_t number) { setEnabled(number, true); }
void DisableMessage(uint16_t number) { setEnabled(number, false); }

void EnableAllMessages() {
  // After a fatal abort, the flags are left as they are.
  if (State.FatalAbort) return;
  for (auto* table : {&errorTable, &warningTable, &messageTable})
    for (MessageRow& row : *table) row.enabled = true;
}

void OpenErrorFile(const std::string& path) {
  errorFilePath = path;
  errorFileOpened = false;
  std::string upper = UpperStr(path);
  // An empty path, or CON or CON: in any case, opens no file, and reports go to the listing and
  // the listener only.
  errorToFile = !path.empty() && upper != "CON" && upper != "CON:";
  if (!errorToFile) return;
  errorFile = std::fopen(path.c_str(), "w");
  if (!errorFile) {
    // errno is saved before ReportError, which could change it, and is then handed to
    // FatalOpenError.
    int error = errno;
    ReportError(105, "error file \"" + path + "\"");
    FatalOpenError(path, "error file", error);
    return;
  }
  errorFileOpened = true;
}

void CloseErrorFile() {
  if (!errorFile) return;
  // A failed close is noted like a failed write, and clearing the pointer makes a second call do
  // nothing.
  if (std::fclose(errorFile) != 0) errorFileFailure.note();
  errorFile = nullptr;
}

const OutputFailure& ErrorFileFailure() { return errorFileFailure; }

// Empty unless the latest OpenErrorFile actually opened its file.
std::string ErrorFileOfThisRun() { return errorFileOpened ? errorFilePath : ""; }

}  // namespace ostrel
