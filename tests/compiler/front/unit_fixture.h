#pragma once
// Runs the translation's modules in this process: settings and diagnostics
// start anew for each test, and the compilation's store is released after
// it, as at the end of a compilation.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "compiler/front/cerror.h"
#include "compiler/front/cmdline.h"
#include "compiler/front/position.h"
#include "compiler/front/settings.h"
#include "compiler/front/type.h"
#include "compiler/front/unitmem.h"

class Unit : public ::testing::Test {
 protected:
  void SetUp() override {
    settings_reset();
    error_reset();
    error_level = 3;
    yyfilename = "t.c";
    yylineno = 1;
  }
  void TearDown() override {
    unit_release_all();
    settings_reset();
    error_reset();
  }

  // The numbers of the diagnostics that the step posts, in order; a fatal
  // one ends the step as it ends a compilation.
  template <typename Step>
  static std::vector<unsigned> posted(Step step) {
    testing::internal::CaptureStdout();
    try {
      step();
    } catch (const compilation_abort&) {
    }
    const std::string out = testing::internal::GetCapturedStdout();
    std::vector<unsigned> numbers;
    // A message's own text may hold " [" too ("[] operator ...").
    for (size_t at = out.find(" ["); at != std::string::npos; at = out.find(" [", at + 1))
      if (std::isdigit(static_cast<unsigned char>(out[at + 2])))
        numbers.push_back(static_cast<unsigned>(std::stoul(out.substr(at + 2))));
    return numbers;
  }

  // A basic type record of the unit's store.
  static type_t* basic_type(int32_t base, bool is_signed, bool is_short = false, bool is_long = false,
                            int location = RAM_LOC, int range = FAR_RANGE) {
    type_t* type = type_create();
    type->location = location;
    type->range = range;
    type->data.basic.base = base;
    type->data.basic.is_signed = is_signed;
    type->data.basic.is_short = is_short;
    type->data.basic.is_long = is_long;
    return type;
  }

  // Applies command-line options as tolvec would read them.
  static void options(std::vector<const char*> args) {
    args.insert(args.begin(), "tolvec");
    args.push_back("t.c");
    testing::internal::CaptureStdout();
    cmd_init(static_cast<int>(args.size()), args.data());
    const bool ok = cmd_parse_args();
    cmd_free();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ok);
  }
};
