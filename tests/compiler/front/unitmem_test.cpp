// The compilation's store: the resets registered over it run once each,
// latest first, when it is released, and a module registers again for the
// next compilation.
#include "compiler/front/unitmem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string s_ran;
void s_reset_a() { s_ran += "a"; }
void s_reset_b() { s_ran += "b"; }
void s_reset_c() { s_ran += "c"; }

TEST(UnitStore, ResetsRunOnceEachLatestFirstAndRegisterAgainAfterARelease) {
  unit_release_all();
  s_ran.clear();
  // Repeats, in a row and apart, add nothing.
  for (void (*reset)() : {s_reset_a, s_reset_a, s_reset_b, s_reset_a, s_reset_c, s_reset_b, s_reset_b})
    unit_at_release(reset);
  unit_release_all();
  EXPECT_EQ(s_ran, "cba");

  // The store starts over: what registered before must register again.
  s_ran.clear();
  unit_at_release(s_reset_b);
  unit_at_release(s_reset_b);
  unit_release_all();
  EXPECT_EQ(s_ran, "b");
  s_ran.clear();
  unit_release_all();
  EXPECT_EQ(s_ran, "");
}

}  // namespace
