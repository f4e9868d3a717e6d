#pragma once
// Numbered diagnostics: errors 101-165, warnings 201-229, messages 301-319.
// Reports are shown (listed, counted, written to the error file) in pass 2
// only, and only while the current line is assembled.
#include <cstdint>
#include <functional>
#include <string>

namespace ostrel {

struct OutputFailure;

// Each takes the full number (e.g. 113); a number past its class's last row
// is reported with the class's catch-all text.
void ReportError(int number, const std::string& argument = "");
void ReportWarning(int number, const std::string& argument = "");
void ReportMessage(int number, const std::string& argument = "");
// An error in the nesting of blocks, shown even inside an inactive region
// (where an IF, ELSE or ENDW may stand that caused it).
void ReportNestingError(int number, const std::string& argument = "");

// While one exists, reports are dropped: for work done a second time on a
// line whose reports were made already (the listed copy of a statement).
class MutedReports {
 public:
  MutedReports();
  ~MutedReports();
  MutedReports(const MutedReports&) = delete;
  MutedReports& operator=(const MutedReports&) = delete;

 private:
  bool saved_;
};

// The table text of a number, for tests and the listing.
std::string MessageText(int number);

// Told of every diagnostic that is shown, with its number and full text
// (a window backend lists them; tests collect them).
using ReportListener = std::function<void(int number, const std::string& text)>;
void SetReportListener(ReportListener listener);

void EnableMessage(uint16_t number);
void DisableMessage(uint16_t number);
void EnableAllMessages();

void OpenErrorFile(const std::string& path);
void CloseErrorFile();
// Whether (and why) writing or closing the error file failed.
const OutputFailure& ErrorFileFailure();
// The error file this run created; empty when it created none (error file
// off or sent to the console, or the run stopped before opening it).
std::string ErrorFileOfThisRun();

}  // namespace ostrel
