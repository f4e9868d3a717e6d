/*
 * Runs the command-file parser in-process with a RecordingClient. The terminate handler is made to
 * throw Exit, so a fatal parse error unwinds here instead of ending the test. The status, the text
 * after the first "Error - " in captured stdout and the client's calls are then collected.
 */
#include "tests/linker/recording_client.h"

#include <gtest/gtest.h>

#include "objfile/error.h"

namespace linkertest {

namespace {
struct Exit {
  int status;
};
}  // namespace

ParseResult parseCommandFile(const std::string& path, const std::string& refuse) {
  ParseResult result;
  RecordingClient client;
  client.refuse = refuse;
  Parser parser;
  Error::setTerminateHandler([](int status) { throw Exit{status}; });
  testing::internal::CaptureStdout();
  try {
    parser.parseCmdFile(path, client);
  } catch (const Exit& exit) {
    result.status = exit.status;
  }
  std::string out = testing::internal::GetCapturedStdout();
  Error::setTerminateHandler(nullptr);
  std::size_t at = out.find("Error - ");
  if (at != std::string::npos) result.error = out.substr(at + 8, out.find('\n', at) - at - 8);
  result.calls = client.calls;
  return result;
}

}  // namespace linkertest
