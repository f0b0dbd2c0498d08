#pragma once
// One campaign in progress and every campaign rule: purse, experience and talents,
// quests and places, rewards given once, the domain, the market and bans, the journal,
// each duel's opponent and the player's options for it. A refused operation changes
// nothing and answers false, the empty text or the empty result.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/campaign.h"
#include "platform/record_fwd.h"

namespace vorlanes {

// Ids in insertion order, each at most once; saved as {id: true}.
class IdSet {
 public:
  bool has(std::string_view id) const;
  void add(std::string_view id);
  void erase(std::string_view id);
  size_t size() const { return ids_.size(); }
  bool empty() const { return ids_.empty(); }
  auto begin() const { return ids_.begin(); }
  auto end() const { return ids_.end(); }
  Record to_record() const;
  bool operator==(const IdSet&) const = default;

 private:
  std::vector<std::string> ids_;
};

// Counts by id in insertion order; saved as {id: integer}. An id absent counts 0.
class IdCounts {
 public:
  struct Entry {
    std::string id;
    int64_t n = 0;
    bool operator==(const Entry&) const = default;
  };
  int64_t get(std::string_view id) const;
  bool has(std::string_view id) const;
  void set(std::string_view id, int64_t n);
  void add(std::string_view id, int64_t n);
  void erase(std::string_view id);
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  Record to_record() const;
  bool operator==(const IdCounts&) const = default;

 private:
  std::vector<Entry> entries_;
};

// The duel started and not yet won or lost; empty when `quest` is.
struct PendingBattle {
  std::string quest;
  std::string choice;  // the choice given to `start`, "" for a quest without choices
  std::string battle;  // encounter id
  bool empty() const { return quest.empty(); }
  Record to_record() const;  // {} when empty
  bool operator==(const PendingBattle&) const = default;
};

// The summary of the last completed quest; empty when `quest` is.
struct QuestResult {
  std::string quest;
  int64_t gold = 0, xp = 0, essence = 0, levels = 0;
  std::string text;
  bool empty() const { return quest.empty(); }
  Record to_record() const;  // {} when empty
  bool operator==(const QuestResult&) const = default;
};

// One reward on offer: kind "card" (id a card id), "throne" ("remparts", amount) or
// "gold" ("tresor", amount).
struct RewardOffer {
  std::string kind;
  std::string id;
  int64_t amount = 0;  // not saved for a card
  Record to_record() const;
  bool operator==(const RewardOffer&) const = default;
};

class CampaignState {
 public:
  static constexpr int REMPARTS_STEP = 4;
  static constexpr int REMPARTS_MAX = 12;
  static constexpr int SAVE_VERSION = 1;
  static constexpr std::array<std::string_view, 20> FIELDS = {
      "gold",       "essence",   "xp",         "talents",  "done", "claimed", "flags",
      "controlled", "buildings", "in_service", "deck_add", "ban",  "throne",  "journal",
      "pending",    "pick",      "market",     "seed",     "wins", "losses"};
  // Bounds of a campaign, loaded or played alike: a damaged or hostile save cannot go
  // past them, and play stops at them, so every state survives its own record.
  static constexpr int64_t COUNTER_MAX = 1'000'000'000;  // gold, essence, xp, wins, losses
  static constexpr int64_t DECK_ADD_MAX = 100;           // extra copies of one card
  static constexpr int64_t OFFER_AMOUNT_MAX = 1000;      // a throne or gold offer
  static constexpr size_t PICK_MAX = 8;                  // offers waiting
  static constexpr size_t MARKET_MAX = 3;                // cards on sale
  static constexpr size_t JOURNAL_MAX = 2000;            // lines kept, the newest
  static constexpr size_t JOURNAL_LINE_MAX = 2000;       // bytes of one line
  // Story flags and controlled places that no table names (play only adds named ones).
  static constexpr size_t FLAGS_MAX = 64;

  // Fields, in their saved order.
  int64_t gold = 0;
  int64_t essence = 0;
  int64_t xp = 0;
  std::vector<std::string> talents;  // in learning order
  IdSet done;
  IdSet claimed;
  IdSet flags;
  IdSet controlled;
  IdCounts buildings;                   // level 1 or 2
  std::vector<std::string> in_service;  // in the order they were put in service
  IdCounts deck_add;
  std::vector<std::string> ban;
  int64_t throne = 0;
  std::vector<std::string> journal;  // oldest first, the newest JOURNAL_MAX lines
  PendingBattle pending;
  std::vector<RewardOffer> pick;
  std::vector<std::string> market;
  int64_t seed = 0;
  int64_t wins = 0;
  int64_t losses = 0;
  // Not saved.
  QuestResult last_result;

  static CampaignState create(int64_t seed);

  // Levels and talents.
  int level() const;
  int next_level_xp() const;  // -1 at the top level
  int talent_points() const;
  bool has_talent_flag(std::string_view flag) const;
  bool can_learn(std::string_view talent) const;
  bool learn(std::string_view talent);

  // Quests and places.
  std::string quest_state(std::string_view quest) const;  // "done", "locked", "available"
  std::string lock_reason(std::string_view quest) const;
  std::string location_state(std::string_view loc) const;
  std::string location_lock_reason(std::string_view loc) const;
  // The quest with the override of the first set story flag; {} for an unknown id.
  Record quest_view(std::string_view quest) const;
  std::string next_main() const;
  bool finished() const;
  std::string epilogue() const;

  // Duels.
  static Foe encounter_foe(std::string_view encounter);
  Record player_opts() const;
  std::string start(std::string_view quest, std::string_view choice = {});
  QuestResult win();
  void lose();

  // Rewards.
  std::vector<RewardOffer> reward_options(int64_t offer_seed) const;
  bool take_pick(int64_t index);
  void skip_pick();

  // Domain.
  int slots() const;
  std::vector<int64_t> building_cost(std::string_view building) const;  // [gold, essence]
  bool can_build(std::string_view building) const;
  bool build(std::string_view building);
  bool toggle_service(std::string_view building);

  // Market and bans.
  int64_t market_price(std::string_view card) const;  // -1 for no card id
  bool buy(std::string_view card);
  bool ban_card(std::string_view card);
  bool is_banned(std::string_view card) const;

  Record to_dict() const;
  static CampaignState from_dict(const Record& r);

  bool operator==(const CampaignState&) const = default;

  // A story flag that some choice sets; a place a reward can put under the banner.
  static bool is_story_flag(std::string_view flag);
  static bool is_place(std::string_view loc);

 private:
  void complete(const std::string& quest);
  void refresh_market();
  void add_copies(std::string_view card);
  void write(std::string line);
};

}  // namespace vorlanes
