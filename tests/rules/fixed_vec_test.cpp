/*
 * Checks the fixed-capacity vector: order after edits, independent copies and, in debug builds,
 * aborts on misuse.
 */
#include "rules/fixed_vec.h"

#include <gtest/gtest.h>

using namespace vorlanes;

TEST(FixedVec, CopiesAreIndependentAndEditsKeepOrder) {
  FixedVec<int, 4> v;
  for (int i : {1, 2, 4}) v.push_back(i);
  v.insert(2, 3);
  EXPECT_TRUE(v.full());
  FixedVec<int, 4> w = v;
  w.erase(0);
  w.pop_back();
  EXPECT_EQ(v.size(), 4u);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0], 2);
  EXPECT_EQ(w.back(), 3);
}

#ifndef NDEBUG
// Without NDEBUG (the sanitizer builds) a misuse stops the program where it happens.
TEST(FixedVecDeathTest, MisuseIsCaught) {
  FixedVec<int, 2> v;
  EXPECT_DEATH(static_cast<void>(v.back()), "");
  v.push_back(1);
  // Index 1 lies within the capacity but past the size of 1. Death checks run in a child process,
  // so v keeps its contents here.
  EXPECT_DEATH(static_cast<void>(v[1]), "");
  v.push_back(2);
  EXPECT_DEATH(v.push_back(3), "") << "a push onto a full vector";
  v.clear();
  EXPECT_DEATH(v.pop_back(), "");
}
#endif
