/*
 * Drives the command-line parser through cmd_init and cmd_parse_args and checks the process-wide
 * settings it leaves, the text it prints and whether it reports success. Each parse resets
 * settings and error state first, and the fixture resets them again after every test so that no
 * values carry over. Cases cover defaults, later options overriding earlier ones, storage-class
 * conflicts, processor names, refused values, suppressed warnings and help output.
 */
#include "compiler/front/cmdline.h"

#include <gtest/gtest.h>

#include <vector>

#include "compiler/front/cerror.h"
#include "compiler/front/position.h"
#include "compiler/front/settings.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Parses one command line in this process; the settings stay for inspection.
struct Parsed {
  // ok is what cmd_parse_args returned; out is everything printed to stdout during the parse.
  bool ok;
  std::string out;
};

Parsed parse(std::vector<const char*> args) {
  settings_reset();
  error_reset();
  // The parser is handed a program name first, as a real argument vector would be.
  args.insert(args.begin(), "tolvec");
  CaptureStdout();
  cmd_init(static_cast<int>(args.size()), args.data());
  bool ok = cmd_parse_args();
  // The name is copied before cmd_free and put back afterwards, so _source_file_name still holds
  // the parsed name when the test reads it.
  std::string source = _source_file_name;
  cmd_free();
  _source_file_name = source;
  return {ok, GetCapturedStdout()};
}

class CommandLine : public ::testing::Test {
 protected:
  void TearDown() override {
    settings_reset();
    error_reset();
  }
};

TEST_F(CommandLine, DefaultsAndTheSourceName) {
  Parsed p = parse({"-w", "3", "first.c", "second.c"});
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(_source_file_name, "first.c");
  EXPECT_EQ(error_level, 3);
  EXPECT_EQ(processor, 155);
  EXPECT_EQ(generic_processor_flag, 1);
  EXPECT_EQ(memory_model, 0);
  EXPECT_EQ(default_local_storage_class, SCLASS_AUTO);
  EXPECT_EQ(suppress_integer_promotion_flag, 1);
  EXPECT_EQ(plain_char_signed_flag, 1);
  EXPECT_EQ(procedural_abstraction_count, 4);
  EXPECT_EQ(get_default_range(ROM_LOC), NEAR_RANGE);
  EXPECT_EQ(get_default_range(RAM_LOC), FAR_RANGE);
}

TEST_F(CommandLine, ValueOptionsLastOneWins) {
  struct Case {
    std::vector<const char*> args;
    int* setting;
    int expected;
  } cases[] = {
      {{"-O-", "-O+"}, &global_optimize_flag, 1},
      {{"-O-", "-O"}, &global_optimize_flag, 1},
      {{"-O+", "-O-"}, &global_optimize_flag, 0},
      {{"-Oi+"}, &suppress_integer_promotion_flag, 0},
      {{"-Oi"}, &suppress_integer_promotion_flag, 0},
      {{"-Oi", "-Oi-"}, &suppress_integer_promotion_flag, 1},
      {{"-k"}, &plain_char_signed_flag, 0},
      {{"-Opa-"}, &do_procedural_abstraction, 0},
      {{"-Opa-", "-Opa"}, &do_procedural_abstraction, 1},
      {{"-pa", "9"}, &procedural_abstraction_count, 9},
      {{"-bs"}, &stack_multi_bank_flag, 1},
      {{"-tob"}, &dump_assembly_level_basic_blocks, 1},
      {{"-ml"}, &memory_model, 3},
      {{"-ml", "-ms"}, &memory_model, 0},
  };
  // Every case parses on its own, so only that case's options decide the setting; for example,
  // "-O-" then "-O+" leaves the flag at 1.
  for (const Case& c : cases) {
    Parsed p = parse(c.args);
    EXPECT_TRUE(p.ok) << c.args[0];
    EXPECT_EQ(*c.setting, c.expected) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
  }
  // "-Oa+" with "-ml" makes program memory far and data memory near by default; "-Oa-" after "-Oa"
  // then returns data memory to far.
  parse({"-ml", "-Oa+"});
  EXPECT_EQ(get_default_range(ROM_LOC), FAR_RANGE);
  EXPECT_EQ(get_default_range(RAM_LOC), NEAR_RANGE);
  parse({"-Oa", "-Oa-"});
  EXPECT_EQ(get_default_range(RAM_LOC), FAR_RANGE);
}

TEST_F(CommandLine, DefaultLocalStorageClass) {
  const std::string staticOverlay =
      "Warning: conflicting local storage classes of 'static' and 'overlay' specified; will use "
      "'overlay'\n";
  const std::string staticAuto =
      "Warning: conflicting local storage classes of 'static' and 'auto' specified; will use "
      "'static'\n";
  const std::string overlayAuto =
      "Warning: conflicting local storage classes of 'overlay' and 'auto' specified; will use "
      "'overlay'\n";
  struct Case {
    std::vector<const char*> args;
    int expected;
    std::string out;
  } cases[] = {
      {{"-sco", "-scs"}, SCLASS_OVERLAY, staticOverlay},
      {{"-scs", "-sco"}, SCLASS_OVERLAY, staticOverlay},
      {{"-scs", "-sca"}, SCLASS_STATIC, staticAuto},
      {{"-sco", "-sca"}, SCLASS_OVERLAY, overlayAuto},
      {{"-scs", "-Ol-"}, SCLASS_AUTO, ""},
      {{"-Ol+"}, SCLASS_STATIC, ""},
      {{"-sco", "-Ol-"}, SCLASS_OVERLAY, ""},
  };
  // A conflict between storage classes prints a warning naming both classes and the one kept.
  // "-Ol-" after "-scs" gives auto with no warning, and "-Ol+" alone gives static.
  for (const Case& c : cases) {
    Parsed p = parse(c.args);
    EXPECT_EQ(default_local_storage_class, c.expected) << c.args[0] << c.args[1];
    EXPECT_EQ(p.out, c.out) << c.args[0] << c.args[1];
  }
}

TEST_F(CommandLine, Processor) {
  Parsed p = parse({"-p", " drn101 "});
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(processor, 152);
  EXPECT_EQ(generic_processor_flag, 0);
  EXPECT_EQ(specified_DURNX, 0);

  p = parse({"-pdurnx"});
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(processor, 155);
  EXPECT_EQ(generic_processor_flag, 1);
  EXPECT_EQ(specified_DURNX, 1);

  // An unknown processor makes the parse fail, yet the later "-O-" and the source name still take
  // effect.
  p = parse({"-p", "nosuch", "-O-", "x.c"});
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.out, "Unknown processor 'nosuch'\n");
  EXPECT_EQ(global_optimize_flag, 0);  // the loop went on
  EXPECT_EQ(_source_file_name, "x.c");
}

TEST_F(CommandLine, RefusalsMakeTheParseFail) {
  struct Case {
    std::vector<const char*> args;
    std::string out;
  } cases[] = {
      {{"-w", "4", "x.c"}, "Warning level must be 1, 2, or 3\n"},
      {{"-w", "0", "x.c"}, "Warning level must be 1, 2, or 3\n"},
      {{"-w", "two"}, "two:  invalid numeric value\n"},
      {{"-bogus", "x.c"}, "-bogus:  unknown option\n"},
      {{"-nw", "1100", "x.c"}, "1100:  error messages cannot be suppressed\n\n"},
      // An error of 1200 and up would let a faulty unit compile.
      {{"-nw", "1202", "x.c"}, "1202:  error messages cannot be suppressed\n\n"},
      {{"-nw", "12abc", "x.c"}, "12abc:  invalid numeric value\n"},
      {{"--help-message", "12abc"}, "12abc:  invalid numeric value\n"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.args);
    EXPECT_FALSE(p.ok) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(p.out, c.out);
  }
  // Even a refused option value leaves the source name that follows it recorded.
  Parsed p = parse({"-w", "4", "x.c"});
  EXPECT_EQ(_source_file_name, "x.c");
}

TEST_F(CommandLine, SuppressingWarnings) {
  // The same warning number written three ways: 0x814 and octal 04024 both equal 2048 + 16 + 4 =
  // 2068.
  for (const char* number : {"2068", "0x814", "04024"}) {
    Parsed p = parse({"-nw", number});
    EXPECT_TRUE(p.ok) << number;
    // The file and line are set so the warning that is still printed carries its location prefix.
    yyfilename = "/src/p.c";
    yylineno = 3;
    CaptureStdout();
    // Warning 2068 is suppressed and prints nothing, so only the text of 2054 is captured.
    post_error(2068);
    post_error(2054);
    EXPECT_EQ(GetCapturedStdout(), "/src/p.c:3:Warning [2054] suspicious pointer conversion\n");
  }
}

TEST_F(CommandLine, HelpOptionsFailAndTheLoopGoesOn) {
  Parsed p = parse({"--help", "x.c", "-O-"});
  EXPECT_FALSE(p.ok);
  EXPECT_NE(p.out.find("-fo=<name>"), std::string::npos);
  // Help output lists the visible options and leaves out hidden rows such as "-lfsr", and parsing
  // still goes on to the later options.
  EXPECT_EQ(p.out.find("-lfsr"), std::string::npos);  // hidden rows stay hidden
  EXPECT_EQ(global_optimize_flag, 0);
  EXPECT_EQ(_source_file_name, "x.c");

  p = parse({"--help-message", "1105"});
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.out.rfind("1105: symbol '%s' has not been defined\nA symbol has been referenced", 0), 0u);

  // The deprecated form is accepted with a notice and still turns banking optimizations off.
  p = parse({"-On0"});
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(p.out, "-On0:  Option has been deprecated.  Please use -On-.\n");
  EXPECT_EQ(do_banking_optimizations, 0);
}

}  // namespace
