#pragma once
// A fresh assembler state in pass 2 (where diagnostics are shown), with
// every shown diagnostic collected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/cod_writer.h"
#include "assembler/device_table.h"
#include "assembler/dispatch.h"
#include "assembler/driver.h"
#include "assembler/instructions.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/source_files.h"
#include "assembler/state.h"
#include "assembler/symbols.h"

namespace asmtest {

// One statement with the words it places and the diagnostics it shows.
struct WordCase {
  const char* line;
  std::vector<int32_t> words;
  std::vector<int> reports;
};

class AssemblerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetAssembler();
    ostrel::SetReportListener([this](int number, const std::string& text) {
      numbers.push_back(number);
      texts.push_back(text);
    });
  }
  // A fresh state in pass 2, as at the start of each test.
  void resetAssembler() {
    ostrel::ResetAssembler();
    ostrel::State.FirstPass = false;
  }
  void TearDown() override {
    ostrel::SetReportListener(nullptr);
    ostrel::FreeSymbolTable();
  }
  void clearReports() {
    numbers.clear();
    texts.clear();
  }

  // Runs one statement in pass 2 and gives the program words it placed.
  std::vector<int32_t> words(const std::string& statement) {
    clearReports();
    int32_t start = ostrel::State.LocationCounter;
    ostrel::DispatchLine(statement, statement);
    std::vector<int32_t> placed;
    for (int32_t a = start; a + 1 < ostrel::State.LocationCounter; a += 2) {
      auto& image = ostrel::ProgramImage();
      auto low = image.find(static_cast<uint32_t>(a));
      auto high = image.find(static_cast<uint32_t>(a + 1));
      if (low == image.end() || high == image.end()) continue;
      placed.push_back(low->second | (high->second << 8));
    }
    return placed;
  }

  // Selects the processor (forgetting any earlier one) and runs the cases in order.
  void checkWords(const char* processor, const std::vector<WordCase>& cases) {
    ostrel::State.FamilyCode = ostrel::kNoFamily;
    ASSERT_EQ(ostrel::SelectProcessor(processor), 1) << processor;
    for (const WordCase& c : cases) {
      std::vector<int32_t> placed = words(c.line);
      EXPECT_EQ(placed, c.words) << processor << ": " << c.line;
      EXPECT_EQ(numbers, c.reports) << processor << ": " << c.line;
    }
  }

  std::vector<int> numbers;
  std::vector<std::string> texts;
};

}  // namespace asmtest
