/*
 * Maps run-time error codes to error box text by a linear search of a fixed table, with a generic
 * line for any code the table does not hold.
 */
#include "assembler/window/run_error_text.h"

namespace ostrel::window {

namespace {

// One table row: a code and its message.
struct CodeText {
  uint16_t code;
  const char* text;
};

// The rows are grouped by code range, as their texts show: 1 to 18 DOS errors, 100 to 106
// input/output, 150 to 162 critical, and 200 to 216 fatal. Codes between the groups, such as 19 or
// 107, are absent and get the generic text. Each code appears once, so the first match is the only
// one.
const CodeText kTexts[] = {
    {1, "DOS Error: Invalid function number."},
    {2, "DOS Error: File not found."},
    {3, "DOS Error: Path not found."},
    {4, "DOS Error: No handle available: all in use."},
    {5, "DOS Error: Access denied."},
    {6, "DOS Error: Invalid handle."},
    {7, "DOS Error: Memory control blocks are invalid."},
    {8, "DOS Error: Not enough memory."},
    {9, "DOS Error: Invalid memory block address."},
    {10, "DOS Error: Invalid SET command strings (environment)."},
    {11, "DOS Error: Invalid format."},
    {12, "DOS Error: Invalid file access code."},
    {13, "DOS Error: Invalid data."},
    {14, "DOS Error: Reserved (no error?)."},
    {15, "DOS Error: Invalid drive specification."},
    {16, "DOS Error: Requested removing current directory."},
    {17, "DOS Error: Files must be on same device."},
    {18, "DOS Error: No more files."},
    {100, "I/O Error: Disk read error."},
    {101, "I/O Error: Disk write error."},
    {102, "I/O Error: File not assigned."},
    {103, "I/O Error: File not open."},
    {104, "I/O Error: File not open for input."},
    {105, "I/O Error: File not open for output."},
    {106, "I/O Error: Invalid numeric format."},
    {150, "Critical Error: Disk is write-protected."},
    {151, "Critical Error: Unknown unit."},
    {152, "Critical Error: Drive not ready."},
    {153, "Critical Error: Unknown command."},
    {154, "Critical Error: CRC error in data."},
    {155, "Critical Error: Bad drive request structure length."},
    {156, "Critical Error: Disk seek error."},
    {157, "Critical Error: Unknown media type."},
    {158, "Critical Error: Sector not found."},
    {159, "Critical Error: Printer out of paper."},
    {160, "Critical Error: Device write fault."},
    {161, "Critical Error: Device read fault."},
    {162, "Critical Error: Hardware failure."},
    {200, "*** FATAL ERROR: Division by zero."},
    {201, "*** FATAL ERROR: Range check error."},
    {202, "*** FATAL ERROR: Stack overflow error."},
    {203, "*** FATAL ERROR: Heap overflow error."},
    {204, "*** FATAL ERROR: Invalid pointer operation."},
    {205, "*** FATAL ERROR: Floating point overflow."},
    {206, "*** FATAL ERROR: Floating point underflow."},
    {207, "*** FATAL ERROR: Invalid floating point operation."},
    {208, "*** FATAL ERROR: Overlay manager not installed."},
    {209, "*** FATAL ERROR: Overlay file read error."},
    {210, "*** FATAL ERROR: Object not initialized."},
    {211, "*** FATAL ERROR: Call to abstract method."},
    {212, "*** FATAL ERROR: Stream registration error."},
    {213, "*** FATAL ERROR: Collection index out of range."},
    {214, "*** FATAL ERROR: Collection overflow error."},
    {215, "*** FATAL ERROR: Arithmetic overflow error."},
    {216, "*** FATAL ERROR: General Protection fault."},
};

}  // namespace

std::string RunErrorText(uint16_t code) {
  // Code 0 gives an empty text, so an InOutError(0) carries an empty what().
  if (code == 0) return "";
  for (const CodeText& row : kTexts) {
    // For example, 103 returns "I/O Error: File not open.".
    if (row.code == code) return row.text;
  }
  // For example, 19 gives "Unrecognized error: 19.".
  return "Unrecognized error: " + std::to_string(code) + ".";
}

}  // namespace ostrel::window
