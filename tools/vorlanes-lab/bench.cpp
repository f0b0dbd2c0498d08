// "bench": rules throughput on seeded random matches with events off, and a signature
// of their final records that any change of the rules changes.
#include <chrono>
#include <cstdio>
#include <vector>

#include "lab.h"
#include "platform/hash.h"
#include "platform/record.h"
#include "rules/moves.h"

using namespace vorlanes;

namespace {

// Two measurements run one after the other: the random matches are all set up first and then
// played inside the timed span, and one state is cloned in batches. The final records are joined
// in match order and hashed outside both timed spans. Every seed comes from the match index or a
// constant, so the clock feeds only the two rates.
constexpr int MATCHES = 300;
constexpr int HALF_TURN_LIMIT = 4000;

int cmd_bench(const lab::Args& args) {
  if (!args.empty()) return lab::fail("bench takes no arguments");
  using Clock = std::chrono::steady_clock;
  long half_turns = 0;
  std::vector<GameState> ends(MATCHES);
  for (int i = 0; i < MATCHES; ++i) {
    ends[i].setup(1000 + i);
    ends[i].record_events = false;
  }
  auto t0 = Clock::now();
  for (int i = 0; i < MATCHES; ++i) {
    // The chooser is seeded apart from the set-up: match 2 is set up with 1002 and chooses with 2
    // * 7919 + 1 = 15839.
    Rng chooser(static_cast<uint64_t>(i) * 7919u + 1);
    half_turns += play_random_match(ends[i], chooser, 0, HALF_TURN_LIMIT);
  }
  double play_s = std::chrono::duration<double>(Clock::now() - t0).count();
  std::string finals;
  for (const GameState& g : ends) finals += g.to_dict().dump() + "\n";

  GameState g;
  g.setup(1);
  long clones = 0;
  int32_t sink = 0;
  auto t1 = Clock::now();
  double clone_s = 0;
  // At least one batch runs, so the later division never meets a zero time.
  while (clone_s < 0.3) {
    for (int k = 0; k < 10000; ++k) {
      GameState c = g.clone();
      sink += c.next_id;
    }
    clones += 10000;
    clone_s = std::chrono::duration<double>(Clock::now() - t1).count();
  }
  std::printf("matches: %d\n", MATCHES);
  std::printf("half_turns: %ld\n", half_turns);
  std::printf("signature: %08X\n", hash32(finals));
  std::printf("half_turns_per_s: %.0f\n", half_turns / play_s);
  // Printing a result that depends on sink keeps the optimizer from dropping the clone loop; it
  // adds at most 1 to the rate.
  std::printf("clones_per_s: %.0f\n", clones / clone_s + (sink == 7 ? 1 : 0));
  return 0;
}

LAB_COMMAND("bench", "          rules throughput and a signature of seeded random matches",
            cmd_bench);

}  // namespace
