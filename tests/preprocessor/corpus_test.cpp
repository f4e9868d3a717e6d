// A sizeable firmware source with its headers: X-macro tables, include
// guards, nested conditionals and nested calls run through without a
// message, the same way every time.
#include <gtest/gtest.h>

#include "tests/preprocessor/preprocess.h"

namespace {

using pptest::Files;
using pptest::preprocess;

Files corpus() {
  Files files;
  for (const char* name : {"board.h", "bits.h", "regs.def", "firmware.c"})
    files[name] = testsupport::readFile(std::string(PREPROCESSOR_CORPUS_DIR) + "/" + name);
  return files;
}

TEST(Corpus, FirmwareSource) {
  std::vector<std::string> args{"-d__DURNX", "-d__SMALL__", "firmware.c"};
  auto run = preprocess(corpus(), args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(preprocess(corpus(), args).out, run.out);

  const char* lines[] = {
      "#line 1 \"./bits.h\"\n",
      "#line 1 \"./board.h\"\n",
      "#line 1 \"./regs.def\"\n",
      "PORTA_ADDR = 0xF80, \n",
      "TMR0L_ADDR = 0xFD6, \n",
      "{ \"PORTA\" , 0xF80, 0x00 }, \n",
      "const char model[] = \"small\" ;\n",
      "unsigned field = (((1u << ((5) - (2) + 1))  - 1) << (2)) ;\n",
      "    fast_tick(4 );\n",
      "    log_write(2, \"firmware.c\", 33,  \"count=%u\", (sizeof(regs) / sizeof((regs)[0])) ) ;\n",
  };
  for (const char* line : lines) EXPECT_NE(run.out.find(line), std::string::npos) << line;
  // The guard keeps the second inclusion empty, and the slow path is off.
  EXPECT_EQ(run.out.find("BITS_H"), std::string::npos);
  EXPECT_EQ(run.out.find("slow_tick"), std::string::npos);
}

TEST(Corpus, OtherConfiguration) {
  auto run = preprocess(corpus(), {"-d__LARGE__", "firmware.c"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("const char model[] = \"large\" ;\n"), std::string::npos);
  EXPECT_NE(run.out.find("    slow_tick();\n"), std::string::npos);
  EXPECT_EQ(run.out.find("TMR0L"), std::string::npos);

  auto none = preprocess(corpus(), {"firmware.c"});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("/board.h:15: no memory model\n"), std::string::npos) << none.err;
}

}  // namespace
