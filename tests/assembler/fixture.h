#pragma once
// A fresh assembler state in pass 2 (where diagnostics are shown), with
// every shown diagnostic collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/device_table.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbols.h"

namespace asmtest {

class AssemblerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ostrel::State = ostrel::AssemblerState();
    ostrel::FreeSymbolTable();
    ostrel::FreeSourceFiles();
    ostrel::FreeMacroTables();
    ostrel::SetHexFormat(0);
    ostrel::State.FirstPass = false;
    ostrel::EnableAllMessages();
    ostrel::SetReportListener([this](int number, const std::string& text) {
      numbers.push_back(number);
      texts.push_back(text);
    });
  }
  void TearDown() override {
    ostrel::SetReportListener(nullptr);
    ostrel::FreeSymbolTable();
  }
  void clearReports() {
    numbers.clear();
    texts.clear();
  }

  std::vector<int> numbers;
  std::vector<std::string> texts;
};

}  // namespace asmtest
