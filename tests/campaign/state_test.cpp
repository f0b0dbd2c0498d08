/*
 * Tests the campaign's rules by driving CampaignState through its operations and comparing gold,
 * flags, journal lines and offers with exact values. A quest goes through start, which either
 * names a duel that stays pending until win or lose, or settles the quest at once and gives an
 * empty string. The helper finish runs that sequence and drops the offers left by it, and
 * at_bridge uses it to reach the quest with three choices. Some tests start from create, which
 * draws a market and writes a first journal line; others fill a default campaign by hand to
 * isolate one rule.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/campaign_data.h"
#include "campaign/campaign_state.h"
#include "platform/record.h"
#include "rules/cards.h"
#include "rules/game_state.h"

using namespace vorlanes;

namespace {

// Wins the quest's duel, or completes it at once when it has none.
void finish(CampaignState& c, const std::string& q, const std::string& choice = "") {
  // An empty result has two meanings: the quest was refused, or it was completed without a duel.
  // Only the quest_state check below tells them apart.
  std::string battle = c.start(q, choice);
  if (!battle.empty()) c.win();
  // A failed ASSERT leaves only this helper, not the test that called it, and it needs a function
  // returning void. That is why finish changes the campaign it is given instead of returning one.
  ASSERT_EQ(c.quest_state(q), "done") << q;
  c.skip_pick();
}

// Two duels won, so wins, gold and xp are no longer zero. Tests that need an exact amount of gold
// set it themselves or compare with a value read beforehand.
CampaignState at_bridge(int64_t seed = 5) {
  CampaignState c = CampaignState::create(seed);
  finish(c, "q_greniers");
  finish(c, "q_col");
  return c;
}

int deck_count(const Castle& c, CardId id) {
  return static_cast<int>(std::count(c.deck.begin(), c.deck.end(), id));
}

}  // namespace

TEST(CampaignState, Create) {
  CampaignState c = CampaignState::create(77);
  EXPECT_EQ(c.seed, 77);
  ASSERT_EQ(c.journal.size(), 1u);
  EXPECT_EQ(
      c.journal[0],
      "Le Roi-Dragon a rompu la trêve des cimes. Tout commence aux Combes, chez Sire Gaspard.");
  EXPECT_EQ(c.market.size(), 3u);
  // The first market is drawn from the seed, so the same seed must give the same three cards.
  EXPECT_EQ(CampaignState::create(77).market, c.market);
  EXPECT_EQ(c.next_main(), "q_greniers");
  EXPECT_EQ(c.level(), 1);
  EXPECT_EQ(c.location_state("vorlane"), "available");
  EXPECT_EQ(c.location_state("marche"), "locked");
  // The reason lists the quests still missing by their titles. One is missing for marche and two
  // for serres, which shows how they are joined.
  EXPECT_EQ(c.location_lock_reason("marche"), "Termine d'abord : L'embuscade du col.");
  EXPECT_EQ(c.location_state("serres"), "locked");
  EXPECT_EQ(c.location_lock_reason("serres"),
            "Termine d'abord : Les brumes d'Ysolde, Le fortin de Brisefer.");
  // Unknown ids answer as locked or empty, so a caller can ask about any name without checking it
  // first.
  EXPECT_EQ(c.location_state("nowhere"), "locked");
  EXPECT_EQ(c.quest_state("q_nope"), "locked");
  EXPECT_TRUE(c.quest_view("q_nope").empty());
}

TEST(CampaignState, LevelsAndTalents) {
  // Each pair sits on a threshold or just below it: 39 is still level 1 and 40 is level 2. The
  // last one shows that the level stops at 6 however much xp there is.
  const std::pair<int, int> cases[] = {{0, 1},   {39, 1},  {40, 2},  {99, 2},    {100, 3},
                                       {180, 4}, {399, 5}, {400, 6}, {100000, 6}};
  CampaignState c;
  for (const auto& [xp, level] : cases) {
    c.xp = xp;
    EXPECT_EQ(c.level(), level) << xp;
  }
  c.xp = 399;
  EXPECT_EQ(c.next_level_xp(), 400);
  c.xp = 400;
  // At the top level there is no next threshold, and -1 stands for that.
  EXPECT_EQ(c.next_level_xp(), -1);

  // Level 2 gives a single point, so the first talent learned uses it up and the next is refused
  // for lack of points, not for a missing requirement.
  c.xp = 40;
  EXPECT_FALSE(c.can_learn("g2"));  // needs g1
  EXPECT_FALSE(c.can_learn("zz"));
  EXPECT_TRUE(c.learn("g1"));
  EXPECT_EQ(c.journal.back(), "Talent appris : Fer de lance.");
  EXPECT_FALSE(c.learn("s1"));  // no point left
  EXPECT_FALSE(c.learn("g1"));
  c.talents.push_back("s1");  // a stored campaign may hold more than its points
  EXPECT_EQ(c.talent_points(), -1);
  c.xp = 400;
  // 400 xp is level 6, worth five points, one for each level after the first. Two talents are
  // held, which leaves 3.
  EXPECT_EQ(c.talent_points(), 3);
  EXPECT_TRUE(c.learn("g2"));
  EXPECT_EQ(c.talents, (std::vector<std::string>{"g1", "s1", "g2"}));
}

TEST(CampaignState, StartRefusals) {
  CampaignState c = CampaignState::create(3);
  // Refusals are checked by comparing whole campaigns, so a refused call that still wrote a
  // journal line or touched the gold would be caught.
  const CampaignState before = c;
  EXPECT_EQ(c.start("q_col"), "");  // locked
  EXPECT_EQ(c.start("nope"), "");
  EXPECT_EQ(c, before);
  // Without a pending duel, win gives an empty result and lose does nothing; neither may count a
  // win or a loss.
  EXPECT_TRUE(c.win().empty());
  c.lose();
  EXPECT_EQ(c, before);
  EXPECT_EQ(c.start("q_greniers"), "gaspard");
  EXPECT_EQ(c.pending.to_record(),
            parse_record(R"({"quest":"q_greniers","choice":"","battle":"gaspard"})"));
  {
    CampaignState given = before;
    given.done.add("q_greniers");
    given.done.erase("q_col");
    EXPECT_EQ(given.start("q_col", "peage"), "eclaireurs")
        << "a choice given to a quest without choices";
    EXPECT_EQ(given.pending.choice, "") << "is not kept";
  }
  const CampaignState waiting = c;
  EXPECT_EQ(c.start("q_greniers"), "");  // a duel is pending
  EXPECT_EQ(c, waiting);
  // The win pays 15 gold and 40 xp. Going from 0 to 40 xp crosses the first threshold, hence one
  // level gained.
  QuestResult r = c.win();
  EXPECT_EQ(r.quest, "q_greniers");
  EXPECT_EQ(r.gold, 15);
  EXPECT_EQ(r.xp, 40);
  EXPECT_EQ(r.levels, 1);
  EXPECT_EQ(r.text, rec_str(CampaignData::QUESTS["q_greniers"], "done_text"));
  EXPECT_EQ(c.wins, 1);
  EXPECT_EQ(c.gold, 15);
  EXPECT_EQ(c.pick.size(), 3u);  // two cards and the ramparts
  c.skip_pick();
  // Taken after the offers are dropped, so the comparison below sees only what starting a finished
  // quest again would change, which must be nothing.
  const CampaignState finished = c;
  EXPECT_EQ(c.start("q_greniers"), "");  // done
  EXPECT_EQ(c, finished);
  EXPECT_EQ(c.next_main(), "q_col");
}

TEST(CampaignState, BridgeChoices) {
  {  // negocier costs 20: refused with 19, done with 20.
    CampaignState c = at_bridge();
    // One gold short of the price. An unaffordable choice, an unknown one and none at all are
    // refused alike, and the quest stays open.
    c.gold = 19;
    const CampaignState before = c;
    EXPECT_EQ(c.start("q_pont", "negocier"), "");
    EXPECT_EQ(c, before);
    EXPECT_EQ(c.start("q_pont", "nope"), "");
    EXPECT_EQ(c.start("q_pont"), "");
    EXPECT_EQ(c, before);
    c.gold = 20;
    EXPECT_EQ(c.start("q_pont", "negocier"), "");
    EXPECT_EQ(c.quest_state("q_pont"), "done");
    // 20 gold minus the price of 20 plus the quest's own 10 leaves 10. The result reports the net
    // change, -10, and not the reward alone.
    EXPECT_EQ(c.gold, 10);
    EXPECT_EQ(c.last_result.gold, -10);
    EXPECT_TRUE(c.flags.has("pont_neutre"));
    // The choice is written to the journal before the line that closes the quest, so it is the
    // second from the end.
    EXPECT_EQ(c.journal[c.journal.size() - 2], "Le Pont des Cendres : Payer les deux (20 or).");
    EXPECT_EQ(c.start("q_abbaye"), "anselme");
  }
  {  // peage gains 20 without a duel.
    CampaignState c = at_bridge();
    int64_t gold = c.gold;
    EXPECT_EQ(c.start("q_pont", "peage"), "");
    // The gain of 30 is the 20 from the choice plus the same quest reward of 10. It is compared
    // with the gold held before, because at_bridge leaves some.
    EXPECT_EQ(c.gold, gold + 30);
    EXPECT_EQ(c.last_result.gold, 30);
    EXPECT_TRUE(c.flags.has("pont_mercenaires"));
    EXPECT_EQ(c.start("q_abbaye"), "anselme_furieux");
    // Only one duel can be pending, so the abbey's has to be ended before the fort can start.
    // Losing it is enough, as the fort does not need the abbey done.
    c.lose();
    EXPECT_EQ(c.start("q_fortin"), "brisefer_honneur");
  }
  {  // defendre: a duel, no flag until it is won.
    CampaignState c = at_bridge();
    EXPECT_EQ(c.start("q_pont", "defendre"), "mercenaires");
    // The flag of a choice with a duel waits for the win. Setting it at the start would let a lost
    // fight decide the story.
    EXPECT_TRUE(c.flags.empty());
    c.lose();
    EXPECT_EQ(c.journal.back(),
              "Repoussé au Pont des Cendres. Le vorlane panse ses plaies ; on peut y retourner.");
    EXPECT_EQ(c.losses, 1);
    EXPECT_EQ(c.quest_state("q_pont"), "available");
    // After a defeat all three choices are offered again, so the player is not held to the one
    // that was lost.
    EXPECT_EQ(rec_list(c.quest_view("q_pont"), "choices").size(), 3u);
    EXPECT_EQ(c.start("q_pont", "defendre"), "mercenaires");
    c.win();
    EXPECT_TRUE(c.flags.has("pont_abbaye"));
    EXPECT_EQ(c.flags.size(), 1u);
    c.skip_pick();
    // The grateful abbey gives its reward at once.
    int64_t gold = c.gold, xp = c.xp, essence = c.essence;
    // The empty result here means the quest was completed, not refused. Its rewards arrive within
    // start itself, so the amounts were read just before.
    EXPECT_EQ(c.start("q_abbaye"), "");
    EXPECT_EQ(c.quest_state("q_abbaye"), "done");
    EXPECT_EQ(c.gold - gold, 10);
    EXPECT_EQ(c.xp - xp, 50);
    EXPECT_EQ(c.essence - essence, 1);
    EXPECT_FALSE(c.pick.empty());
    // The abbey's offers are still open at this point and do not block the next quest.
    EXPECT_EQ(c.start("q_fortin"), "brisefer_furieux");
    c.win();
    EXPECT_EQ(c.last_result.gold, 35);
    EXPECT_EQ(c.location_state("fortin"), "controlled");
    EXPECT_EQ(c.epilogue(), rec_str(CampaignData::EPILOGUES, "pont_abbaye"));
  }
}

TEST(CampaignState, WholeActInOrder) {
  CampaignState c = CampaignState::create(1);
  std::vector<std::string> order;
  while (!c.finished()) {
    std::string q = c.next_main();
    // Ends the test when no main quest is left although the act is not finished; the loop would
    // otherwise have nothing to play.
    ASSERT_FALSE(q.empty());
    order.push_back(q);
    finish(c, q, q == "q_pont" ? "peage" : "");
  }
  // Only main quests come from next_main, so q_tour and q_abbaye are missing from the order, and
  // their places are still just available at the end.
  EXPECT_EQ(order, (std::vector<std::string>{"q_greniers", "q_col", "q_pont", "q_brumes",
                                             "q_fortin", "q_serres", "q_dragon"}));
  // The main quests alone bring enough xp for the top level; the optional ones are not needed for
  // it.
  EXPECT_EQ(c.level(), 6);
  EXPECT_EQ(c.next_main(), "");
  EXPECT_TRUE(c.pick.empty());  // the dragon offers no reward choice
  EXPECT_EQ(c.epilogue(), rec_str(CampaignData::EPILOGUES, "pont_mercenaires"));
  // A campaign without any bridge flag falls back to a general closing line.
  EXPECT_EQ(CampaignState().epilogue(), "Les cimes sont à toi.");
  EXPECT_EQ(c.location_state("tour"), "available");
  EXPECT_EQ(c.location_state("abbaye"), "available");
}

TEST(CampaignState, RewardGivenOnce) {
  CampaignState c = CampaignState::create(9);
  finish(c, "q_greniers");
  int64_t gold = c.gold, xp = c.xp;
  // Removes only the mark that the quest is done. The claimed mark stays, and it alone must stop
  // the gold, xp and offers from being given twice.
  c.done.erase("q_greniers");  // as if the quest could be played again
  EXPECT_EQ(c.start("q_greniers"), "gaspard");
  QuestResult r = c.win();
  EXPECT_EQ(r.gold, 0);
  EXPECT_EQ(r.xp, 0);
  EXPECT_EQ(c.gold, gold);
  EXPECT_EQ(c.xp, xp);
  EXPECT_TRUE(c.pick.empty());
}

TEST(CampaignState, OfferSizesAndBans) {
  struct Case {
    std::vector<std::string> talents;
    size_t cards;
  };
  // The base offer is two cards. s1 adds one and g2 adds one, so with both there are four, and the
  // throne offer always comes on top.
  const Case cases[] = {{{}, 2}, {{"s1"}, 3}, {{"g1", "g2"}, 3}, {{"g1", "g2", "s1"}, 4}};
  for (const Case& k : cases) {
    CampaignState c;
    c.talents = k.talents;
    // Many seeds are tried because the draw is random: a duplicate or a missing rare card might
    // show up with only a few of them.
    for (int64_t s = 0; s < 40; ++s) {
      std::vector<RewardOffer> o = c.reward_options(s);
      ASSERT_EQ(o.size(), k.cards + 1);
      EXPECT_EQ(o.back().kind, "throne");
      bool rare = std::find(k.talents.begin(), k.talents.end(), "g2") != k.talents.end();
      // The rare attack card of g2 is looked for at index 0, so its place at the front of the
      // offer is part of what is tested.
      if (rare) {
        EXPECT_NE(
            std::find(CampaignData::RARE_ATTACK.begin(), CampaignData::RARE_ATTACK.end(), o[0].id),
            CampaignData::RARE_ATTACK.end());
      }
      for (size_t i = 0; i < k.cards; ++i)
        for (size_t j = i + 1; j < k.cards; ++j) EXPECT_NE(o[i].id, o[j].id);
    }
  }
  // Banned cards are never offered; with every rare banned the pool fills the offer.
  CampaignState c;
  c.talents = {"g1", "g2"};
  // Each ban costs gold, so the campaign needs enough to ban the whole rare list; the ASSERT in
  // the loop would stop at the first one refused.
  c.gold = 1000;
  for (std::string_view r : CampaignData::RARE_ATTACK) ASSERT_TRUE(c.ban_card(r));
  for (int64_t s = 0; s < 200; ++s)
    for (const RewardOffer& o : c.reward_options(s)) EXPECT_FALSE(c.is_banned(o.id)) << o.id;
  // Three cards and the throne offer. With no rare left, its place is filled from the ordinary
  // pool instead of being lost.
  EXPECT_EQ(c.reward_options(3).size(), 4u);
  // At 12 the ramparts are full and another throne offer would be worth nothing, so 15 gold takes
  // its place at the end of the list.
  c.throne = 12;
  EXPECT_EQ(c.reward_options(3).back().to_record(),
            parse_record(R"({"kind":"gold","id":"tresor","amount":15})"));
}

TEST(CampaignState, TakingOffers) {
  CampaignState c;
  c.ban = {"dragon"};
  c.pick = {{"card", "dragon", 0}, {"throne", "remparts", 4}, {"gold", "tresor", 15}};
  const CampaignState before = c;
  // Both ends are tried: 3 is one past the last of three offers, and -1 must not be turned into a
  // huge index.
  EXPECT_FALSE(c.take_pick(3));
  EXPECT_FALSE(c.take_pick(-1));
  EXPECT_EQ(c, before);
  // Taking a card adds two copies, lifts a ban on it and clears the whole list of offers, the ones
  // not taken included.
  EXPECT_TRUE(c.take_pick(0));
  EXPECT_EQ(c.deck_add.get("dragon"), 2);
  EXPECT_TRUE(c.ban.empty());
  EXPECT_TRUE(c.pick.empty());
  EXPECT_EQ(c.journal.back(), "Récompense : Dragon (deux exemplaires) rejoint ton paquet.");
  c.throne = 10;
  // The list is put back from the saved copy because the previous choice emptied it.
  c.pick = before.pick;
  EXPECT_TRUE(c.take_pick(1));
  // 10 + 4 would be 14, but the ramparts stop at 12.
  EXPECT_EQ(c.throne, 12);
  EXPECT_EQ(c.journal.back(), "Récompense : remparts renforcés, +4 PV au trône dans chaque duel.");
  c.pick = before.pick;
  EXPECT_TRUE(c.take_pick(2));
  EXPECT_EQ(c.gold, 15);
  EXPECT_EQ(c.journal.back(), "Récompense : +15 or.");
}

TEST(CampaignState, Domain) {
  CampaignState c;
  c.gold = 1000;
  c.essence = 5;
  // A cost is gold, then essence. An empty list means there is nothing to build: the building is
  // at its top level or does not exist.
  EXPECT_EQ(c.building_cost("forge_dom"), (std::vector<int64_t>{40, 0}));
  EXPECT_FALSE(c.can_build("forge_dom"));  // the domain opens with the granaries
  EXPECT_FALSE(c.build("forge_dom"));
  c.done.add("q_greniers");
  EXPECT_TRUE(c.build("forge_dom"));
  EXPECT_EQ(c.journal.back(), "Domaine : Forge, niveau 1.");
  EXPECT_EQ(c.building_cost("forge_dom"), (std::vector<int64_t>{60, 1}));
  EXPECT_TRUE(c.build("forge_dom"));
  EXPECT_TRUE(c.building_cost("forge_dom").empty());
  EXPECT_FALSE(c.can_build("forge_dom"));
  // The forge took 40 and then 60 gold, so 1000 becomes 900, and only its second level used
  // essence, 5 becoming 4. The refused build before the quest cost nothing.
  EXPECT_EQ(c.gold, 900);
  EXPECT_EQ(c.essence, 4);
  EXPECT_TRUE(c.build("garde_dom"));
  EXPECT_TRUE(c.build("comptoir_dom"));  // built, but both slots are taken
  // A new building goes into service by itself while a slot is free. The third one is built and
  // paid for but waits, since the default is two slots.
  EXPECT_EQ(c.in_service, (std::vector<std::string>{"forge_dom", "garde_dom"}));
  EXPECT_FALSE(c.toggle_service("comptoir_dom"));
  EXPECT_FALSE(c.toggle_service("nope"));
  // The forge must be taken out first to free a slot. The newcomer then joins at the end, so the
  // list is in order of entry into service.
  EXPECT_TRUE(c.toggle_service("forge_dom"));
  EXPECT_TRUE(c.toggle_service("comptoir_dom"));
  EXPECT_EQ(c.in_service, (std::vector<std::string>{"garde_dom", "comptoir_dom"}));
  EXPECT_TRUE(c.building_cost("nope").empty());
  // The master builder: a third slot and cheaper buildings.
  CampaignState m;
  m.talents = {"c1", "c2"};
  EXPECT_EQ(m.slots(), 3);
  EXPECT_EQ(m.building_cost("garde_dom"), (std::vector<int64_t>{35, 0}));
  m.gold = 44;
  m.done.add("q_greniers");
  EXPECT_TRUE(m.can_build("garde_dom"));
  CampaignState poor;
  poor.done.add("q_greniers");
  // One gold below the forge's price of 40, with the quest done so that the gold is the only
  // reason for the refusal.
  poor.gold = 39;
  EXPECT_FALSE(poor.build("forge_dom"));
}

TEST(CampaignState, MarketAndBans) {
  CampaignState c = CampaignState::create(21);
  // The stock is set by hand so that the prices do not depend on what the seed drew.
  c.market = {"ordre", "dragon", "mage"};
  c.gold = 12;
  EXPECT_EQ(c.market_price("ordre"), 13);
  EXPECT_EQ(c.market_price("nope"), -1);
  EXPECT_FALSE(c.buy("ordre"));   // too dear
  EXPECT_FALSE(c.buy("belier"));  // not on sale
  // Holding the fort takes 10 off the price, 13 becoming 3, and the card can then be paid for with
  // the 12 gold held.
  c.controlled.add("fortin");
  EXPECT_EQ(c.market_price("ordre"), 3);
  ASSERT_TRUE(c.ban_card("ordre") == false);  // 15 gold needed
  c.gold = 30;
  EXPECT_TRUE(c.ban_card("ordre"));
  EXPECT_EQ(c.journal.back(), "Marché : Ordre du roi quitte ton paquet.");
  EXPECT_FALSE(c.ban_card("ordre"));
  EXPECT_FALSE(c.ban_card("nope"));
  // One ban at 15 was paid from 30. Banning the same card again and banning an unknown one are
  // refused without charge.
  EXPECT_EQ(c.gold, 15);
  EXPECT_TRUE(c.buy("ordre"));  // buying a banned card un-bans it
  EXPECT_FALSE(c.is_banned("ordre"));
  // A purchase brings two copies, like a reward, and takes the card off the market. The price of 3
  // leaves 12 of the 15 gold.
  EXPECT_EQ(c.deck_add.get("ordre"), 2);
  EXPECT_EQ(c.gold, 12);
  EXPECT_EQ(c.market, (std::vector<std::string>{"dragon", "mage"}));
  // A ban removes the card's extra copies too.
  c.gold = 100;
  EXPECT_TRUE(c.ban_card("ordre"));
  EXPECT_FALSE(c.deck_add.has("ordre"));
  // The stock depends only on the seed and the number of quests done.
  CampaignState a = CampaignState::create(21), b = CampaignState::create(21);
  finish(a, "q_greniers");
  // The second campaign is given other gold and a ban before it plays the same quest; neither may
  // shift the draw of the new stock.
  b.gold = 500;
  b.ban_card("dragon");
  finish(b, "q_greniers");
  EXPECT_EQ(a.market, b.market);
}

// Follows the campaign's choices into a duel in two steps: first the options record, compared as a
// whole, then the castle that setup builds from it.
TEST(CampaignState, PlayerOptions) {
  CampaignState c;
  c.buildings.set("forge_dom", 2);
  c.buildings.set("garde_dom", 1);
  c.in_service = {"forge_dom", "garde_dom"};
  c.deck_add.set("dragon", 2);
  c.ban = {"belier"};
  c.throne = 8;
  c.talents = {"g1", "s1", "s2", "c1"};
  Record o = c.player_opts();
  // A room is its kind and column, with a third number only where the level calls for it: the
  // level 2 forge has 3, the level 1 garde has none. The banned belier still appears in the deck
  // part because a talent adds it; the ban is applied later, by setup.
  EXPECT_EQ(o, parse_record(R"({"rooms": [["forge", 0, 3], ["garde", 2]], "ban": ["belier"],
      "throne": 8, "gold": 5, "hand_bonus": 1, "deck": {"dragon": 2, "belier": 1, "pluie": 1}})"));
  GameState g;
  g.setup(4, {o, CampaignState::encounter_foe("gaspard")});
  const Castle& me = g.castles[0];
  EXPECT_EQ(me.cols[0].back().kind, RoomKind::forge);
  EXPECT_EQ(me.cols[0].back().people, 3);
  EXPECT_EQ(me.cols[2].back().kind, RoomKind::garde);
  // The 5 gold from the options are added to what a castle starts with, which makes 15.
  EXPECT_EQ(me.gold, 15);
  EXPECT_EQ(me.hand_bonus, 1);
  EXPECT_EQ(deck_count(me, CardId::belier), 0);  // the ban wins over the talent
  int standard = 0;
  // The standard count is read from the card data and summed over all entries for the card, so
  // changing the basic deck does not break this test.
  for (const DeckEntry& e : CardDB::DECK)
    if (e.id == CardId::dragon) standard += e.copies;
  EXPECT_EQ(deck_count(me, CardId::dragon), standard + 2);
}

TEST(CampaignState, DefeatLineNamesThePlace) {
  // The place names cover the French forms the line must choose between: "au", "à la", a plain "à"
  // before a name without article, and "aux".
  const std::pair<const char*, const char*> cases[] = {
      {"q_col", "Repoussé au Col des Loups."},
      {"q_tour", "Repoussé à la Tour foudroyée."},
      {"q_abbaye", "Repoussé à Roche-Grise."},
      {"q_brumes", "Repoussé aux Marais des Brumes."},
  };
  for (const auto& [quest, line] : cases) {
    CampaignState c;
    for (const char* q : {"q_greniers", "q_col", "q_pont"}) c.done.add(q);
    // For q_col this undoes the line above, as a finished quest cannot be started. For the others
    // it changes nothing that matters, since they were not marked done.
    c.done.erase(quest);
    ASSERT_FALSE(c.start(quest).empty()) << quest;
    c.lose();
    EXPECT_EQ(c.journal.back(),
              std::string(line) + " Le vorlane panse ses plaies ; on peut y retourner.");
  }
}

// Each answer at the bridge, through the whole act with the optional quests.
TEST(CampaignState, StoryBranches) {
  struct Branch {
    const char* choice;
    const char* flag;
    const char* abbey;  // its duel, "" when the abbey rewards at once
    const char* fort;
    int64_t fort_gold;
  };
  const Branch branches[] = {
      {"defendre", "pont_abbaye", "", "brisefer_furieux", 35},
      {"peage", "pont_mercenaires", "anselme_furieux", "brisefer_honneur", 25},
      {"negocier", "pont_neutre", "anselme", "brisefer", 25},
  };
  for (const Branch& b : branches) {
    SCOPED_TRACE(b.choice);
    CampaignState c = at_bridge(17);
    // Enough for negocier, which costs 20. The rewards checked later are differences or results of
    // a win, so the amount does not affect them.
    c.gold = 100;
    // Played before the bridge, which shows that this optional quest opens without it.
    finish(c, "q_tour");
    finish(c, "q_pont", b.choice);
    EXPECT_EQ(c.flags.size(), 1u);
    EXPECT_TRUE(c.flags.has(b.flag));
    // The view must already give the encounter that the flags select, and not the table it is
    // chosen from. That is why by_flag may not appear in it.
    EXPECT_EQ(rec_str(c.quest_view("q_abbaye"), "battle"), b.abbey);
    EXPECT_FALSE(rec_find(c.quest_view("q_abbaye"), "by_flag"));
    finish(c, "q_abbaye");
    EXPECT_EQ(c.start("q_fortin"), b.fort);
    // Ends the fort's duel directly rather than through finish, because the gold in the result is
    // what is compared.
    EXPECT_EQ(c.win().gold, b.fort_gold);
    for (const char* q : {"q_brumes", "q_serres", "q_dragon"}) finish(c, q);
    EXPECT_TRUE(c.finished());
    // Seven main quests and the two optional ones. The abbey counts in every branch, also when it
    // rewards without a duel.
    EXPECT_EQ(c.claimed.size(), 9u);
    EXPECT_EQ(c.epilogue(), rec_str(CampaignData::EPILOGUES, b.flag));
    // Every place is settled, and the fort stays under the player's banner.
    for (auto it = CampaignData::LOCATIONS.begin(); it != CampaignData::LOCATIONS.end(); ++it)
      EXPECT_NE(c.location_state(it.key()), "locked") << it.key();
    EXPECT_EQ(c.location_state("fortin"), "controlled");
  }
}

// The shell may name a card or building by the campaign's own entry for it.
TEST(CampaignState, OperationsTakeIdsFromTheirOwnLists) {
  CampaignState c;
  c.gold = 500;
  c.market = {"cri", "banque", "hourds"};
  ASSERT_TRUE(c.buy(c.market[0]));
  EXPECT_EQ(c.market, (std::vector<std::string>{"banque", "hourds"}));
  // Checked by id and by name after the entry is gone: an id read too late would name the
  // neighbour that moved up, here banque.
  EXPECT_EQ(c.deck_add.get("cri"), 2);
  EXPECT_EQ(c.journal.back(), "Marché : " + std::string(CardDB::card(CardId::cri).name) +
                                  " (deux exemplaires) rejoint ton paquet.");
  c.done.add("q_greniers");
  ASSERT_TRUE(c.build("forge_dom"));
  ASSERT_TRUE(c.build("garde_dom"));
  ASSERT_EQ(c.in_service.size(), 2u);
  // The same for the service list: the first entry is named by itself and then erased, and
  // garde_dom must be the one left.
  EXPECT_TRUE(c.toggle_service(c.in_service[0]));
  EXPECT_EQ(c.in_service, (std::vector<std::string>{"garde_dom"}));
}
