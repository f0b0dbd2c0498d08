// The behaviour signature of the rules: the final records of the 300 seeded random matches
// of `vorlanes-lab bench`. Any change of a rule changes it; a commit that changes it says why.
#include <gtest/gtest.h>

#include <string>

#include "platform/hash.h"
#include "platform/record.h"
#include "rules/moves.h"

using namespace vorlanes;

TEST(RulesSignature, ThreeHundredSeededRandomMatches) {
  std::string finals;
  long half_turns = 0;
  for (int i = 0; i < 300; ++i) {
    GameState g;
    g.setup(1000 + i);
    g.record_events = false;
    Rng chooser(static_cast<uint64_t>(i) * 7919u + 1);
    half_turns += play_random_match(g, chooser, 0, 4000);
    finals += g.to_dict().dump() + "\n";
  }
  EXPECT_EQ(half_turns, 46553);
  EXPECT_EQ(hash32(finals), 0x079F3EB9u);
}
