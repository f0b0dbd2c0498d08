// The stored campaign: written whole, read back forgivingly. A damaged, older or
// hostile record gives a campaign the rules can play: ids no table holds are dropped,
// duplicates are dropped, and every count is bounded.
#include <algorithm>
#include <cmath>

#include "campaign/campaign_data.h"
#include "campaign/campaign_state.h"
#include "platform/record.h"
#include "rules/cards.h"

namespace vorlanes {

Record CampaignState::to_dict() const {
  Record r = Record::object();
  r["save_version"] = SAVE_VERSION;
  r["gold"] = gold;
  r["essence"] = essence;
  r["xp"] = xp;
  r["talents"] = talents;
  r["done"] = done.to_record();
  r["claimed"] = claimed.to_record();
  r["flags"] = flags.to_record();
  r["controlled"] = controlled.to_record();
  r["buildings"] = buildings.to_record();
  r["in_service"] = in_service;
  r["deck_add"] = deck_add.to_record();
  r["ban"] = ban;
  r["throne"] = throne;
  r["journal"] = journal;
  r["pending"] = pending.to_record();
  Record offers = Record::array();
  for (const RewardOffer& o : pick) offers.push_back(o.to_record());
  r["pick"] = offers;
  r["market"] = market;
  r["seed"] = seed;
  r["wins"] = wins;
  r["losses"] = losses;
  return r;
}

namespace {

// An integer, or a real truncated toward zero; false for any other value.
bool read_int(const Record& v, int64_t& out) {
  if (as_int(v, out)) return true;
  if (!v.is_number_float()) return false;
  double d = std::trunc(v.get<double>());
  if (!std::isfinite(d)) return false;
  out = d >= 9.0e18 ? INT64_MAX : d <= -9.0e18 ? INT64_MIN : static_cast<int64_t>(d);
  return true;
}

int64_t read_int_in(const Record& r, std::string_view key, int64_t def, int64_t lo, int64_t hi) {
  const Record* v = rec_find(r, key);
  int64_t n;
  if (!v || !read_int(*v, n)) return def;
  return std::clamp(n, lo, hi);
}

const Record* field_object(const Record& r, std::string_view key) {
  const Record* v = rec_find(r, key);
  return v && v->is_object() ? v : nullptr;
}

const Record* field_list(const Record& r, std::string_view key) {
  const Record* v = rec_find(r, key);
  return v && v->is_array() ? v : nullptr;
}

bool is_card(std::string_view id) { return CardDB::find_card(id).has_value(); }

// The texts of a stored list that pass `keep`, each once, in stored order.
template <class Keep>
std::vector<std::string> read_ids(const Record& r, std::string_view key, Keep keep) {
  std::vector<std::string> out;
  const Record* list = field_list(r, key);
  if (!list) return out;
  for (const Record& v : *list) {
    std::string id;
    if (!as_str(v, id) || !keep(id)) continue;
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(std::move(id));
  }
  return out;
}

// The keys of a stored record that pass `keep`, in stored order: every one that `named`
// holds (play adds only those), and of the others the first FLAGS_MAX.
template <class Keep, class Named>
IdSet read_set(const Record& r, std::string_view key, Keep keep, Named named) {
  IdSet out;
  size_t others = 0;
  if (const Record* obj = field_object(r, key))
    for (auto it = obj->begin(); it != obj->end(); ++it) {
      if (!keep(it.key())) continue;
      if (!named(it.key())) {
        if (others >= CampaignState::FLAGS_MAX) continue;
        ++others;
      }
      out.add(it.key());
    }
  return out;
}

// {id: count} with known ids and counts in [1, hi]; other entries are dropped, and a
// count above `hi` is cut to it.
template <class Keep>
IdCounts read_counts(const Record& r, std::string_view key, Keep keep, int64_t hi) {
  IdCounts out;
  if (const Record* obj = field_object(r, key))
    for (auto it = obj->begin(); it != obj->end(); ++it) {
      int64_t n;
      if (!keep(it.key()) || !read_int(it.value(), n) || n < 1) continue;
      out.set(it.key(), std::min(n, hi));
    }
  return out;
}

// Whether `battle` is a duel that the quest can start: its own, a choice's, or that of one of
// its story overrides (or of an override's choices).
bool quest_battle(const Record& quest, const std::string& battle) {
  auto names = [&](const Record& q) {
    if (rec_str(q, "battle") == battle) return true;
    for (const Record& c : rec_list(q, "choices"))
      if (rec_str(c, "battle") == battle) return true;
    return false;
  };
  if (names(quest)) return true;
  const Record& overrides = rec_obj(quest, "by_flag");
  for (auto it = overrides.begin(); it != overrides.end(); ++it)
    if (names(it.value())) return true;
  return false;
}

// A pending duel names a quest and one of that quest's encounters, or there is none.
PendingBattle read_pending(const Record& r) {
  const Record* p = field_object(r, "pending");
  if (!p) return {};
  PendingBattle out{rec_str(*p, "quest"), rec_str(*p, "choice"), rec_str(*p, "battle")};
  const Record* quest = rec_find(CampaignData::QUESTS, out.quest);
  if (!quest || out.battle.empty() || !rec_find(CampaignData::ENCOUNTERS, out.battle) ||
      !quest_battle(*quest, out.battle))
    return {};
  return out;
}

std::vector<RewardOffer> read_pick(const Record& r) {
  std::vector<RewardOffer> out;
  const Record* list = field_list(r, "pick");
  if (!list) return out;
  for (const Record& v : *list) {
    if (out.size() >= CampaignState::PICK_MAX) break;
    if (!v.is_object()) continue;
    RewardOffer o{rec_str(v, "kind"), rec_str(v, "id"), 0};
    if (o.kind == "card") {
      if (!is_card(o.id)) continue;
    } else if (o.kind == "throne" || o.kind == "gold") {
      o.amount = read_int_in(v, "amount", 0, 0, CampaignState::OFFER_AMOUNT_MAX);
    } else {
      continue;  // no operation knows how to give it
    }
    out.push_back(std::move(o));
  }
  return out;
}

std::vector<std::string> read_journal(const Record& r) {
  std::vector<std::string> out;
  const Record* list = field_list(r, "journal");
  if (!list) return out;
  size_t first =
      list->size() > CampaignState::JOURNAL_MAX ? list->size() - CampaignState::JOURNAL_MAX : 0;
  for (size_t i = first; i < list->size(); ++i) {
    std::string line;
    if (as_str((*list)[i], line) && line.size() <= CampaignState::JOURNAL_LINE_MAX)
      out.push_back(std::move(line));
  }
  return out;
}

}  // namespace

CampaignState CampaignState::from_dict(const Record& r) {
  // Not `create`: no opening line and no market draw.
  CampaignState c;
  if (!r.is_object()) return c;
  c.gold = read_int_in(r, "gold", 0, 0, COUNTER_MAX);
  c.essence = read_int_in(r, "essence", 0, 0, COUNTER_MAX);
  c.xp = read_int_in(r, "xp", 0, 0, COUNTER_MAX);
  c.talents = read_ids(r, "talents", [](const std::string& id) {
    return rec_find(CampaignData::TALENTS, id) != nullptr;
  });
  auto is_quest = [](const std::string& id) {
    return rec_find(CampaignData::QUESTS, id) != nullptr;
  };
  c.done = read_set(r, "done", is_quest, is_quest);
  c.claimed = read_set(r, "claimed", is_quest, is_quest);
  auto any = [](const std::string&) { return true; };
  c.flags = read_set(r, "flags", any, CampaignState::is_story_flag);
  c.controlled = read_set(r, "controlled", any, CampaignState::is_place);
  c.buildings = read_counts(
      r, "buildings",
      [](const std::string& id) { return rec_find(CampaignData::BUILDINGS, id) != nullptr; }, 2);
  c.in_service =
      read_ids(r, "in_service", [&](const std::string& id) { return c.buildings.has(id); });
  c.deck_add = read_counts(r, "deck_add", is_card, DECK_ADD_MAX);
  c.ban = read_ids(r, "ban", is_card);
  c.throne = read_int_in(r, "throne", 0, 0, REMPARTS_MAX);
  c.journal = read_journal(r);
  c.pending = read_pending(r);
  c.pick = read_pick(r);
  c.market = read_ids(r, "market", is_card);
  if (c.market.size() > MARKET_MAX) c.market.resize(MARKET_MAX);
  c.seed = read_int_in(r, "seed", 0, INT64_MIN, INT64_MAX);
  c.wins = read_int_in(r, "wins", 0, 0, COUNTER_MAX);
  c.losses = read_int_in(r, "losses", 0, 0, COUNTER_MAX);
  return c;
}

}  // namespace vorlanes
