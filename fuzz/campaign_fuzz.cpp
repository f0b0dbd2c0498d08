// Arbitrary bytes read as a campaign save: loading never crashes, what loads survives its own
// record, gives playable duel options, and goes on through the campaign's own operations,
// surviving its record after each one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "campaign/campaign_data.h"
#include "campaign/campaign_state.h"
#include "platform/hash.h"
#include "platform/record.h"
#include "platform/rng.h"
#include "rules/cards.h"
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
  Record again = CampaignState::from_dict(saved).to_dict();
  if (again == saved) return;
  for (auto it = saved.begin(); it != saved.end(); ++it)
    if (again[it.key()] != it.value())
      std::fprintf(stderr, "%s: %.500s\nreloaded: %.500s\n", it.key().c_str(),
                   it.value().dump().c_str(), again[it.key()].dump().c_str());
  must(false, "a campaign does not survive its own record");
}

void check_playable(const CampaignState& c) {
  GameState g;
  g.setup(1, {c.player_opts(), Record::object()});
  must(g.throne(0) != nullptr && g.throne(0)->hp >= 1, "the player's options lost the throne");
}

// The id at `i` (wrapped) among a table's keys.
std::string key_at(const Record& table, int64_t i) {
  if (!table.is_object() || table.empty()) return {};
  auto it = table.begin();
  std::advance(it, static_cast<ptrdiff_t>(i % static_cast<int64_t>(table.size())));
  return it.key();
}

// A quest with one of its choices, picked by `i`.
void start_with_choice(CampaignState& c, const std::string& quest, int64_t i) {
  std::string choice;
  const Record view = c.quest_view(quest);
  const Record& choices = rec_list(view, "choices");
  if (!choices.empty()) choice = rec_str(choices[static_cast<size_t>(i) % choices.size()], "id");
  c.start(quest, choice);
}

// One operation of the campaign, chosen by the generator.
void random_step(CampaignState& c, Rng& r) {
  const int64_t n = r.randi_range(0, 1000);
  switch (r.randi_range(0, 9)) {
    case 0:
      start_with_choice(c, key_at(CampaignData::QUESTS, n), n / 7);
      break;
    case 1:
      c.win();
      break;
    case 2:
      c.lose();
      break;
    case 3:
      c.take_pick(n % 6 - 1);
      break;
    case 4:
      c.skip_pick();
      break;
    case 5:
      c.learn(
          CampaignData::TALENT_ORDER[static_cast<size_t>(n) % CampaignData::TALENT_ORDER.size()]);
      break;
    case 6:
      c.build(CampaignData::BUILDING_ORDER[static_cast<size_t>(n) %
                                           CampaignData::BUILDING_ORDER.size()]);
      break;
    case 7:
      c.toggle_service(CampaignData::BUILDING_ORDER[static_cast<size_t>(n) %
                                                    CampaignData::BUILDING_ORDER.size()]);
      break;
    case 8:
      c.ban_card(CardDB::card_key(static_cast<CardId>(n % CARD_COUNT)));
      break;
    default:
      c.buy(c.market.empty()
                ? std::string_view("licorne")
                : std::string_view(c.market[static_cast<size_t>(n) % c.market.size()]));
      break;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CampaignState c = CampaignState::from_dict(parse_record(text));
  check_round_trip(c);
  check_playable(c);

  // The main road first: the next quest (a choice picked by the size), its duel won on an
  // odd size and lost on an even one, the offer at size % 4, and the whole market bought.
  std::string quest = c.next_main();
  if (!quest.empty()) {
    start_with_choice(c, quest, static_cast<int64_t>(size));
    if (!c.pending.empty()) {
      if (size % 2)
        c.win();
      else
        c.lose();
    }
  }
  check_round_trip(c);
  if (!c.pick.empty()) c.take_pick(static_cast<int64_t>(size % 4));
  const std::vector<std::string> on_sale = c.market;  // buying changes the stall
  for (const auto& card : on_sale) c.buy(card);
  c.buy("licorne");
  check_round_trip(c);

  // Then a few operations of any kind.
  Rng chooser(hash32(text));
  for (int step = 0; step < 8; ++step) {
    random_step(c, chooser);
    check_round_trip(c);
  }
  check_playable(c);
  return 0;
}
