// Arbitrary bytes read as a campaign save: loading never crashes, what loads survives its own
// record, gives playable duel options, and goes on through the campaign's own operations.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "campaign/campaign_state.h"
#include "rules/game_state.h"

using namespace vorlanes;

namespace {
void must(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

void check_round_trip(const CampaignState& c) {
  Record saved = c.to_dict();
  must(CampaignState::from_dict(saved).to_dict() == saved, "a loaded campaign does not survive its own record");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CampaignState c = CampaignState::from_dict(parse_record(text));
  check_round_trip(c);

  GameState g;
  g.setup(1, {c.player_opts(), Record::object()});
  must(g.throne(0) != nullptr && g.throne(0)->hp >= 1, "the player's options lost the throne");

  std::string quest = c.next_main();
  if (!quest.empty() && !c.start(quest).empty()) {
    if (size % 2) c.win(); else c.lose();
  }
  if (!c.pick.empty()) c.take_pick(static_cast<int64_t>(size % 4));
  const std::vector<std::string> on_sale = c.market;  // buying changes the stall
  for (const auto& card : on_sale) c.buy(card);
  c.buy("licorne");
  check_round_trip(c);
  return 0;
}
