// The main of every test program: fixes the clock and the time zone, so that
// tools started by the tests write reproducible time stamps, then runs the tests.
#include <gmock/gmock.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 1);
  setenv("SOURCE_DATE_EPOCH", "0", 1);
  tzset();
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
