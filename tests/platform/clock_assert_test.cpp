/*
 * Tests the clock helpers against SOURCE_DATE_EPOCH and TZ, and the message TC_ASSERT prints when
 * it fails.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/assert.h"
#include "platform/clock.h"

namespace {

class ClockTest : public ::testing::Test {
 protected:
  // Restoring SOURCE_DATE_EPOCH to 0 keeps later tests on a fixed clock, whatever a test left set.
  void TearDown() override { setenv("SOURCE_DATE_EPOCH", "0", 1); }
};

TEST_F(ClockTest, SourceDateEpochReplacesTheClock) {
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  EXPECT_EQ(platform::now(), 0);
  EXPECT_EQ(platform::formatUtcTime("%a %b %d %H:%M:%S %Y", platform::now()), "Thu Jan 01 00:00:00 1970");
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  EXPECT_EQ(platform::now(), 1700000000);
}

TEST_F(ClockTest, SystemClockWhenUnsetOrInvalid) {
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_GT(platform::now(), 1700000000);
  // A value that is not wholly numeric, such as 12abc, is ignored just like an unset variable.
  setenv("SOURCE_DATE_EPOCH", "12abc", 1);
  EXPECT_GT(platform::now(), 1700000000);
}

TEST_F(ClockTest, LocalTimeHonoursTZ) {
  setenv("TZ", "UTC", 1);
  // 86400 * 31 is midnight on 1 February 1970 in UTC. EST5 is five hours behind, so it shows 19:00
  // the day before.
  EXPECT_EQ(platform::formatLocalTime("%d-%b-%Y %H:%M", 86400 * 31), "01-Feb-1970 00:00");
  setenv("TZ", "EST5", 1);
  EXPECT_EQ(platform::formatLocalTime("%d-%b-%Y %H:%M", 86400 * 31), "31-Jan-1970 19:00");
  setenv("TZ", "UTC", 1);
}

TEST(AssertDeathTest, NamesExpressionModuleAndLine) {
  EXPECT_DEATH(TC_ASSERT(1 + 1 == 3),
               "^Assertion failed: 1 \\+ 1 == 3, file tests/platform/clock_assert_test, line [0-9]+\n");
  // TC_ASSERT names this file without its extension, while TC_ASSERT_IN prints the module name it
  // is given.
  EXPECT_DEATH(TC_ASSERT_IN("LanguageToolShared/mgproc", false),
               "^Assertion failed: false, file LanguageToolShared/mgproc, line [0-9]+\n");
}

TEST(AssertDeathTest, HoldsWhenTrue) { TC_ASSERT(2 + 2 == 4); }

}  // namespace
