// Rewards on offer, the domain's buildings, the market and the paid bans.
#include <algorithm>

#include "campaign/campaign_data.h"
#include "campaign/campaign_state.h"
#include "platform/hash.h"
#include "platform/record.h"
#include "platform/rng.h"
#include "rules/cards.h"

namespace vorlanes {

namespace {

bool contains(const std::vector<std::string>& v, std::string_view id) {
  return std::find(v.begin(), v.end(), id) != v.end();
}

// Removes every entry equal to `id` and leaves the list as it was if there is none. `id` must not
// view a string inside `v`: std::remove shifts the strings while it still compares with `id`. This
// is why callers that may receive such a view copy it first.
void erase_id(std::vector<std::string>& v, std::string_view id) {
  v.erase(std::remove(v.begin(), v.end(), id), v.end());
}

// An id the card table does not know is shown as it stands, so a journal line can still be
// written.
std::string card_name(std::string_view id) {
  auto card = CardDB::find_card(id);
  return card ? std::string(CardDB::card(*card).name) : std::string(id);
}

}  // namespace

// ---- Rewards ----

std::vector<RewardOffer> CampaignState::reward_options(int64_t offer_seed) const {
  // The generator is local to the call, so the same seed with the same bans, talents and throne
  // gives the same offers, and asking twice changes nothing.
  Rng rng(static_cast<uint64_t>(offer_seed));
  std::vector<std::string_view> pool;
  for (std::string_view id : CampaignData::REWARD_POOL)
    if (!is_banned(id)) pool.push_back(id);
  size_t n = has_talent_flag("extra_pick") ? 3 : 2;
  bool rare = has_talent_flag("rare_pick");
  // The number of cards on offer: 2 by default, 3 with extra_pick, and one more with rare_pick, so
  // 4 with both. If all the rare cards are banned the target stays the same and the pool fills the
  // free place.
  size_t target = rare ? n + 1 : n;

  std::vector<RewardOffer> offers;
  auto offered = [&](std::string_view id) {
    return std::any_of(offers.begin(), offers.end(),
                       [&](const RewardOffer& o) { return o.id == id; });
  };
  // The rare card is drawn before the others. It therefore comes first in the list and uses up one
  // draw, which shifts the draws that follow.
  if (rare) {
    std::vector<std::string_view> rares;
    for (std::string_view id : CampaignData::RARE_ATTACK)
      if (!is_banned(id)) rares.push_back(id);
    if (!rares.empty()) {
      int64_t i = rng.randi_range(0, static_cast<int64_t>(rares.size()) - 1);
      offers.push_back({"card", std::string(rares[static_cast<size_t>(i)]), 0});
    }
  }
  // A rare card drawn again from the pool is skipped, and the draws go on.
  while (offers.size() < target && !pool.empty()) {
    int64_t i = rng.randi_range(0, static_cast<int64_t>(pool.size()) - 1);
    std::string_view id = pool[static_cast<size_t>(i)];
    // Each card drawn leaves the pool, so no card is offered twice and the loop ends even when
    // bans leave fewer cards than the target. `id` views the constant table, not the pool, and
    // stays valid after this erase.
    pool.erase(pool.begin() + i);
    if (!offered(id)) offers.push_back({"card", std::string(id), 0});
  }
  // One offer that is not a card closes the list, on top of the target: ramparts while the throne
  // can still grow, 15 gold once it is at its bound.
  if (throne < REMPARTS_MAX)
    offers.push_back({"throne", "remparts", REMPARTS_STEP});
  else
    offers.push_back({"gold", "tresor", 15});
  return offers;
}

// Two copies more, up to the bound of one card's extra copies.
void CampaignState::add_copies(std::string_view card) {
  deck_add.set(card, std::min(DECK_ADD_MAX, deck_add.get(card) + 2));
}

// Gives one offer and drops the others. On false (index out of range, unknown card or unknown
// kind) nothing has changed and the offers are still there.
bool CampaignState::take_pick(int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(pick.size())) return false;
  const RewardOffer offer = pick[static_cast<size_t>(index)];
  if (offer.kind == "card") {
    if (!CardDB::find_card(offer.id)) return false;
    add_copies(offer.id);
    // Offers are drawn from cards not banned, but ban_card does not touch a list already drawn, so
    // the card may have been banned since. Taking it lifts the ban.
    erase_id(ban, offer.id);
    write("Récompense : " + card_name(offer.id) + " (deux exemplaires) rejoint ton paquet.");
  } else if (offer.kind == "throne") {
    // Close to the bound the throne gains less than the offer's amount; it does not pass
    // REMPARTS_MAX.
    throne = std::min<int64_t>(REMPARTS_MAX, throne + offer.amount);
    write("Récompense : remparts renforcés, +" + std::to_string(offer.amount) +
          " PV au trône dans chaque duel.");
  } else if (offer.kind == "gold") {
    gold = std::min(COUNTER_MAX, gold + offer.amount);
    write("Récompense : +" + std::to_string(offer.amount) + " or.");
  } else {
    return false;
  }
  pick.clear();
  return true;
}

// Gives up all the offers, with no gain and no journal line.
void CampaignState::skip_pick() { pick.clear(); }

// ---- Domain ----

int CampaignState::slots() const {
  return CampaignData::SLOTS + (has_talent_flag("extra_slot") ? 1 : 0);
}

// The {gold, essence} price of the next level, or an empty list for an unknown building or one
// already at level 2. Callers must test for empty before they index.
std::vector<int64_t> CampaignState::building_cost(std::string_view building) const {
  const Record* def = rec_find(CampaignData::BUILDINGS, building);
  if (!def) return {};
  int64_t lv = buildings.get(building);
  if (lv < 0 || lv >= 2) return {};
  const Record& cost = rec_list(*def, "cost");
  const Record& essence_cost = rec_list(*def, "essence");
  // The current level is the index of the next step's price: level 0 reads entry 0, the price of
  // level 1.
  size_t i = static_cast<size_t>(lv);
  // The extra_slot talent also takes 10 gold off each step, so one listed at 30 costs 20. Essence
  // is not reduced.
  int64_t g = cost[i].get<int64_t>() - (has_talent_flag("extra_slot") ? 10 : 0);
  return {g, essence_cost[i].get<int64_t>()};
}

// No building can be raised before q_greniers is done, whatever the player owns.
bool CampaignState::can_build(std::string_view building) const {
  if (!done.has("q_greniers")) return false;
  std::vector<int64_t> cost = building_cost(building);
  return !cost.empty() && gold >= cost[0] && essence >= cost[1];
}

bool CampaignState::build(std::string_view building) {
  if (!can_build(building)) return false;
  // The price is read before the level goes up. Read afterwards, it would be that of the following
  // level, or an empty list once level 2 is reached.
  std::vector<int64_t> cost = building_cost(building);
  gold -= cost[0];
  essence -= cost[1];
  buildings.add(building, 1);
  int64_t lv = buildings.get(building);
  // A new building enters service by itself if a slot is free. Reaching level 2 does not do this,
  // so a building the player took out of service stays out.
  if (lv == 1 && static_cast<int>(in_service.size()) < slots() && !contains(in_service, building))
    in_service.emplace_back(building);
  write("Domaine : " + rec_str(rec_obj(CampaignData::BUILDINGS, building), "name") + ", niveau " +
        std::to_string(lv) + ".");
  return true;
}

// Taking a building out of service needs no condition. Putting one in needs at least level 1 and a
// free slot; with the slots full it returns false and swaps nothing.
bool CampaignState::toggle_service(std::string_view building_id) {
  const std::string building(building_id);  // the caller may name an entry of in_service
  if (contains(in_service, building)) {
    erase_id(in_service, building);
    return true;
  }
  if (!rec_find(CampaignData::BUILDINGS, building) || buildings.get(building) < 1) return false;
  if (static_cast<int>(in_service.size()) >= slots()) return false;
  in_service.emplace_back(building);
  return true;
}

// ---- Market and bans ----

bool CampaignState::is_banned(std::string_view card) const { return contains(ban, card); }

// The base of 10 plus the card's cost, less 10 once the fortin is controlled: a card of cost 4
// sells for 14, then for 4. An unknown card gives -1, which callers must treat as "not for sale".
int64_t CampaignState::market_price(std::string_view card) const {
  auto id = CardDB::find_card(card);
  if (!id) return -1;
  int64_t price =
      CampaignData::MARKET_BASE + int64_t{CampaignData::MARKET_PER_COST} * CardDB::card(*id).cost;
  if (controlled.has("fortin")) price -= CampaignData::FORT_DISCOUNT;
  return price;
}

bool CampaignState::buy(std::string_view card_id) {
  const std::string card(card_id);  // the caller may name an entry of the market
  if (!contains(market, card)) return false;
  int64_t price = market_price(card);
  // The test on a negative price matters: at -1 an unknown card would pass the gold test, and the
  // payment would add 1 gold.
  if (price < 0 || gold < price) return false;
  gold -= price;
  // The place in the stock stays empty until refresh_market draws a whole new one.
  erase_id(market, card);
  add_copies(card);
  // refresh_market draws from the full reward pool, banned cards included, so a banned card can be
  // on sale. Buying it lifts the ban.
  erase_id(ban, card);
  write("Marché : " + card_name(card) + " (deux exemplaires) rejoint ton paquet.");
  return true;
}

// All conditions are tested before the payment, so a refusal costs nothing. A card can be banned
// whether or not it has extra copies.
bool CampaignState::ban_card(std::string_view card_id) {
  const std::string card(card_id);  // the caller may name an entry of deck_add
  if (is_banned(card) || gold < CampaignData::BAN_PRICE || !CardDB::find_card(card)) return false;
  gold -= CampaignData::BAN_PRICE;
  ban.emplace_back(card);
  // The extra copies are lost for good: if a reward or a purchase lifts the ban later, the count
  // starts again from zero.
  deck_add.erase(card);
  write("Marché : " + card_name(card) + " quitte ton paquet.");
  return true;
}

// The stock depends only on the seed and the number of quests done.
void CampaignState::refresh_market() {
  // The text "marche" in the key keeps this draw apart from the reward draws, whose key is the
  // seed and a quest id.
  Record key = Record::array({seed, "marche", static_cast<int64_t>(done.size())});
  Rng rng(static_cast<uint64_t>(hash_abs(hash32(key))));
  std::vector<std::string_view> pool(CampaignData::REWARD_POOL.begin(),
                                     CampaignData::REWARD_POOL.end());
  // Unsold cards are dropped, and the draw starts again from the full pool, so a card bought
  // earlier can come back.
  market.clear();
  while (market.size() < MARKET_MAX && !pool.empty()) {
    int64_t i = rng.randi_range(0, static_cast<int64_t>(pool.size()) - 1);
    market.emplace_back(pool[static_cast<size_t>(i)]);
    pool.erase(pool.begin() + i);
  }
}

}  // namespace vorlanes
