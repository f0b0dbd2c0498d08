// "campaign": a whole campaign from one seed, every duel played by the computer on both
// sides, the save written and read back after every step.
#include <cstdio>

#include "campaign/campaign_data.h"
#include "campaign/campaign_state.h"
#include "lab.h"
#include "opponent/ai.h"
#include "platform/record.h"
#include "rules/moves.h"

using namespace vorlanes;

namespace {

constexpr int DUEL_LIMIT = 200;
constexpr int HALF_TURN_LIMIT = 400;  // an unfinished duel counts as lost
constexpr int PLAYER_LEVEL = 2;       // "Difficile"

// The computer side's hand in a campaign duel: the lord's own, else its level's default.
int64_t foe_hand(const Foe& foe, int level) {
  if (const Record* h = rec_find(foe, "hand")) {
    int64_t n;
    if (as_int(*h, n)) return n;
  }
  return level - 3;
}

// Plays one duel; true when the player (side 0) wins.
bool play_duel(const CampaignState& c, const std::string& battle, uint64_t seed) {
  Foe foe = CampaignState::encounter_foe(battle);
  int foe_level = static_cast<int>(rec_int_in(foe, "level", 0, 0, 2));
  Record foe_opts = foe;
  foe_opts["hand_bonus"] = foe_hand(foe, foe_level);
  SearchSettings settings;  // no budget: every search runs to its end
  settings.bias = {Cls::None, CardDB::find_class(rec_str(foe, "doctrine")).value_or(Cls::None)};

  GameState g;
  g.setup(static_cast<int64_t>(seed & 0x7fffffffffffffffULL), {c.player_opts(), foe_opts});
  const std::array<int, 2> level = {PLAYER_LEVEL, foe_level};
  Rng rng(seed * 31 + 7);
  auto pick = [&](const GameState& s, int side) {
    return AI::choose(s, side, settings, level[side], &rng);
  };
  play_match(g, 0, HALF_TURN_LIMIT, pick, see_nothing);
  return g.winner == 0;
}

int cmd_campaign(const lab::Args& args) {
  std::string bad;
  if (!lab::check_options(args, {"--seed"}, {}, bad)) return lab::fail(bad);
  bool ok = true;
  long long seed = lab::opt_int(args, "--seed", 1, ok);
  if (!ok || seed < 0) return lab::fail("campaign: --seed needs a non-negative integer");

  CampaignState c = CampaignState::create(seed);
  int duels = 0, wins = 0, mismatches = 0;
  auto save_and_reload = [&] {
    Record saved = c.to_dict();
    c = CampaignState::from_dict(saved);
    if (c.to_dict() != saved) ++mismatches;
  };
  while (!c.finished() && duels < DUEL_LIMIT) {
    std::string quest = c.next_main();
    if (quest.empty()) break;
    std::string choice;
    Record view = c.quest_view(quest);
    const Record& choices = rec_list(view, "choices");
    if (!choices.empty()) choice = rec_str(choices[0], "id");
    std::string battle = c.start(quest, choice);
    if (battle.empty() && c.quest_state(quest) != "done") break;  // refused: nothing can move on
    save_and_reload();
    if (!battle.empty()) {
      uint64_t duel_seed = static_cast<uint64_t>(seed) * 1000003ULL + static_cast<uint64_t>(duels);
      bool won = play_duel(c, battle, duel_seed);
      ++duels;
      if (won) {
        ++wins;
        c.win();
      } else {
        c.lose();
      }
      save_and_reload();
    }
    if (!c.pick.empty()) {
      c.take_pick(0);
      save_and_reload();
    }
  }
  for (const std::string& line : c.journal) std::printf("%s\n", line.c_str());
  std::printf("duels: %d\n", duels);
  std::printf("wins: %d\n", wins);
  std::printf("finished: %s\n", c.finished() ? "true" : "false");
  std::printf("roundtrip_mismatches: %d\n", mismatches);
  return mismatches == 0 ? 0 : 1;
}

LAB_COMMAND("campaign",
            "--seed N   a whole campaign played by the computer, saved after every step",
            cmd_campaign);

}  // namespace
