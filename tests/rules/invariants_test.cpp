// The check a saved match passes before it is resumed: every state that play reaches passes it,
// also once saved and read back, so the game never throws away one of its own saves.
#include "rules/invariants.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/record.h"
#include "rules/moves.h"

using namespace vorlanes;

namespace {

TEST(ResumeCheck, EveryStateOfRandomPlayPassesItAndSoDoesItsRecord) {
  long reloads = 0;
  for (int i = 0; i < 20; ++i) {
    GameState g;
    g.setup(500 + i);
    Rng chooser(static_cast<uint64_t>(i) * 104729u + 3);
    std::string fault;
    play_random_match(g, chooser, 0, 4000, [&](const TurnStep& step) {
      fault = resume_fault(g);
      // The game saves before each action of a side; read back here at each turn start.
      if (fault.empty() && g.winner < 0 && step.phase == TurnPhase::start) {
        ++reloads;
        auto back = GameState::from_dict(g.to_dict());
        fault = back ? resume_fault(*back) : "the record did not load";
        if (!fault.empty()) fault = "once read back: " + fault;
      }
      return fault.empty();
    });
    ASSERT_EQ(fault, "") << "seed " << 500 + i << " at turn_count " << g.turn_count;
  }
  EXPECT_GT(reloads, 500);
}

}  // namespace
