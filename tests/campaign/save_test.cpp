/*
 * Tests storing a campaign as a Record with to_dict and reading it back with from_dict. A played
 * campaign must come back equal, and damaged or oversized records must load as a campaign that
 * still works. The helper expect_playable checks such a campaign's bounds, sets up a duel from it
 * and runs the operations on a copy. The tests keep returning to one property: a record made by
 * to_dict loads and saves again as the same record. Play has to keep it too, so an operation that
 * steps past a bound the loader enforces fails here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "campaign/campaign_data.h"
#include "campaign/campaign_state.h"
#include "platform/record.h"
#include "rules/game_state.h"

using namespace vorlanes;

namespace {

CampaignState played() {
  // The order matters: the domain opens only once q_greniers is done, and its win also brings the
  // 40 xp that give the one talent point for g1. The 200 gold and 3 essence cover both forge
  // levels (40 gold, then 60 gold and 1 essence) and the 15 gold ban.
  CampaignState c = CampaignState::create(123456);
  c.start("q_greniers");
  c.win();
  c.take_pick(0);
  c.gold += 200;
  c.essence = 3;
  c.build("forge_dom");
  c.build("forge_dom");
  c.learn("g1");
  c.ban_card("peste");
  c.start("q_col");
  c.win();                        // its offer stays open
  c.start("q_pont", "defendre");  // and a duel is pending
  return c;
}

// Every campaign a record gives can set up a duel within the rules' bounds.
void expect_playable(const CampaignState& c) {
  // The counters are checked first because the duel options and the operations below are computed
  // from them. Buildings have only levels 1 and 2; a level 0 building must be absent rather than
  // stored as 0.
  EXPECT_GE(c.gold, 0);
  EXPECT_GE(c.throne, 0);
  EXPECT_LE(c.throne, CampaignState::REMPARTS_MAX);
  EXPECT_LE(c.market.size(), CampaignState::MARKET_MAX);
  EXPECT_LE(c.pick.size(), CampaignState::PICK_MAX);
  for (const auto& b : c.buildings) EXPECT_TRUE(b.n == 1 || b.n == 2);
  for (const auto& d : c.deck_add) EXPECT_LE(d.n, CampaignState::DECK_ADD_MAX);
  // The duel is really set up, since options can look right field by field and still give a castle
  // without rooms or a deck over the limit once talents, buildings, bans and extra cards are
  // combined.
  GameState g;
  g.setup(1, {c.player_opts(), CampaignState::encounter_foe("dragon")});
  EXPECT_GE(g.castles[0].cols[1].size(), 1u);
  EXPECT_LE(g.castles[0].deck.size(), static_cast<size_t>(GameState::DECK_MAX));
  // Every operation still answers.
  CampaignState d = c;
  // Return values are ignored on purpose: a refusal is a fine answer here. What counts is that
  // each call returns whatever the loaded state holds, and that the copy d keeps the caller's
  // campaign unchanged.
  d.next_main();
  d.epilogue();
  d.level();
  d.take_pick(0);
  d.win();
  d.lose();
  for (std::string_view b : CampaignData::BUILDING_ORDER) {
    d.build(b);
    d.toggle_service(b);
  }
  // The choice "peage" matters only when the next main quest is the bridge; a quest without
  // choices drops it, and an empty quest name is just refused.
  d.start(d.next_main(), "peage");
  // The market may have loaded empty, so its first entry is read only when there is one.
  d.buy(d.market.empty() ? "" : d.market[0]);
  EXPECT_GE(d.gold, 0);
  Record after = d.to_dict();
  EXPECT_EQ(CampaignState::from_dict(after).to_dict(), after) << "what the operations left saves";
}

}  // namespace

// Compares both the records and the campaigns. Equal records alone would not reveal a field that
// to_dict forgets, while comparing the campaigns does.
TEST(CampaignSave, RoundTrip) {
  CampaignState c = played();
  // The fixture must fill these fields, or the comparisons below would pass on empty values and
  // prove nothing about them.
  ASSERT_FALSE(c.pending.empty());
  ASSERT_FALSE(c.pick.empty());
  ASSERT_FALSE(c.last_result.empty());
  Record saved = c.to_dict();
  // The key order is part of the format: the version comes first, then the names in FIELDS in
  // their own order. A new saved field changes this count.
  ASSERT_EQ(saved.size(), 21u);
  auto it = saved.begin();
  EXPECT_EQ(it.key(), "save_version");
  EXPECT_EQ(it.value(), 1);
  for (std::string_view f : CampaignState::FIELDS) EXPECT_EQ((++it).key(), f);

  CampaignState back = CampaignState::from_dict(saved);
  EXPECT_EQ(back.to_dict(), saved);
  // The last result is not stored, so a loaded campaign starts without one. It is copied over by
  // hand before comparing, because it is the one difference expected between the two.
  EXPECT_TRUE(back.last_result.empty());
  back.last_result = c.last_result;
  EXPECT_EQ(back, c);
  // A record is a deep copy: later changes leave it alone.
  c.journal.push_back("plus tard");
  c.deck_add.add("dragon", 2);
  EXPECT_EQ(CampaignState::from_dict(saved).to_dict(), saved);
  // The same continuation from the copy and the original.
  CampaignState a = CampaignState::from_dict(saved), b = CampaignState::from_dict(saved);
  // Both campaigns were loaded from the same record with the bridge duel pending. Equal offers
  // after the win show that the draw follows from the saved fields and not from anything that
  // differs between two loads.
  a.win();
  b.win();
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.pick, b.pick);
}

// Each field is read on its own: a missing or mistyped one falls back to its default or is
// dropped, and the others still load.
TEST(CampaignSave, ForgivingReads) {
  CampaignState only_gold = CampaignState::from_dict(parse_record(R"({"gold": 50})"));
  EXPECT_EQ(only_gold.gold, 50);
  EXPECT_TRUE(only_gold.journal.empty());
  EXPECT_TRUE(only_gold.market.empty());
  EXPECT_EQ(only_gold.seed, 0);
  // Numbers with a fraction are cut toward zero, so 12.9 gives 12, but text is not converted: "12"
  // gives the default 0.
  EXPECT_EQ(CampaignState::from_dict(parse_record(R"({"gold": 12.9})")).gold, 12);
  EXPECT_EQ(CampaignState::from_dict(parse_record(R"({"gold": "12"})")).gold, 0);
  EXPECT_TRUE(
      CampaignState::from_dict(parse_record(R"({"talents": {"g1": true}})")).talents.empty());
  // A version number other than the 1 that to_dict writes does not stop the load; the fields that
  // are known are still read.
  CampaignState v7 = CampaignState::from_dict(parse_record(R"({"save_version": 7, "xp": 45})"));
  EXPECT_EQ(v7.xp, 45);

  // One record mixes good and bad entries in each collection, to show that a bad entry is dropped
  // alone and its neighbours stay, in their stored order.
  CampaignState c = CampaignState::from_dict(parse_record(R"({
    "talents": ["g1", "zz", "g1", 3, "s1"],
    "done": {"q_greniers": true, "q_ancienne": true},
    "claimed": {"q_greniers": true, "q_ancienne": true},
    "buildings": {"forge_dom": 7, "garde_dom": 0, "tour_dom": 1, "comptoir_dom": "2"},
    "in_service": ["garde_dom", "forge_dom", "forge_dom", "comptoir_dom"],
    "deck_add": {"dragon": 1000000000, "nope": 2, "mage": -4, "belier": 2.7},
    "ban": ["peste", "peste", "nope", 4],
    "market": ["mage", "nope", "dragon", "belier", "sape"],
    "pick": [{"kind": "card", "id": "nope"}, {"kind": "gold", "id": "tresor", "amount": 15},
             {"kind": "card", "id": "dragon"}, "junk", {"kind": "throne", "id": "remparts"},
             {"kind": "mystere", "id": "x", "amount": 3}],
    "pending": {"quest": "q_col", "battle": "inconnu"}
  })"));
  // The unknown "zz", the number 3 and the second "g1" go; what remains keeps the order of first
  // appearance.
  EXPECT_EQ(c.talents, (std::vector<std::string>{"g1", "s1"}));
  EXPECT_TRUE(c.done.has("q_greniers"));
  EXPECT_FALSE(c.done.has("q_ancienne"));
  EXPECT_EQ(c.claimed.size(), 1u);
  // A level above the top is lowered to it (7 becomes 2), while level 0, a building that does not
  // exist and a level given as text remove the entry.
  EXPECT_EQ(c.buildings.get("forge_dom"), 2);
  EXPECT_FALSE(c.buildings.has("garde_dom"));
  EXPECT_FALSE(c.buildings.has("tour_dom"));
  EXPECT_FALSE(c.buildings.has("comptoir_dom"));
  // Service is checked against the buildings as cleaned, so buildings must be read first.
  // garde_dom and comptoir_dom are listed but no longer built, and the repeated forge_dom counts
  // once.
  EXPECT_EQ(c.in_service, (std::vector<std::string>{"forge_dom"}));
  // Extra copies above the limit are lowered to it, a negative count drops the card, and 2.7 is
  // cut to 2.
  EXPECT_EQ(c.deck_add.get("dragon"), CampaignState::DECK_ADD_MAX);
  EXPECT_FALSE(c.deck_add.has("nope"));
  EXPECT_FALSE(c.deck_add.has("mage"));
  EXPECT_EQ(c.deck_add.get("belier"), 2);
  EXPECT_EQ(c.ban, (std::vector<std::string>{"peste"}));
  // The unknown card is filtered out before places are counted; otherwise it would have cost
  // belier its place.
  EXPECT_EQ(c.market, (std::vector<std::string>{"mage", "dragon", "belier"}));
  // Of six entries, the unknown card, the bare string and the unknown kind are dropped. The gold,
  // dragon and throne offers move up, so the indexes below are those of the cleaned list.
  ASSERT_EQ(c.pick.size(), 3u);
  EXPECT_EQ(c.pick[0].to_record(), parse_record(R"({"kind":"gold","id":"tresor","amount":15})"));
  EXPECT_EQ(c.pick[1].id, "dragon");
  EXPECT_EQ(c.pick[2].amount, 0);  // an offer without its amount gives nothing, harmlessly
  // An unknown encounter empties the whole pending duel, quest included. Keeping only the quest
  // would leave the campaign waiting for a duel that cannot be set up.
  EXPECT_TRUE(c.pending.empty());
  expect_playable(c);

  CampaignState p = CampaignState::from_dict(
      parse_record(R"({"pending": {"quest": "q_col", "battle": "eclaireurs"}})"));
  EXPECT_EQ(p.pending.battle, "eclaireurs");
  EXPECT_EQ(p.pending.choice, "");
}

// A pending duel is kept only when its encounter is one that its quest starts.
TEST(CampaignSave, APendingDuelNamesAnEncounterOfItsQuest) {
  struct Case {
    const char* quest;
    const char* choice;
    const char* battle;
    bool kept;
  };
  const Case cases[] = {
      {"q_col", "", "eclaireurs", true},            // the quest's own duel
      {"q_pont", "defendre", "mercenaires", true},  // a choice's duel
      {"q_abbaye", "", "anselme_furieux", true},    // a story override's duel
      {"q_fortin", "", "brisefer_honneur", true},
      {"q_col", "", "gaspard", false},  // another quest's own duel
      {"q_greniers", "", "dragon", false},
      {"q_abbaye", "", "brisefer_furieux", false},  // another quest's override
      {"q_pont", "peage", "", false},               // a choice that starts no duel
      {"q_ancienne", "", "eclaireurs", false},      // no such quest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.quest) + " / " + c.battle);
    // The record comes from a new campaign, where q_col is still locked and no flag is set. The
    // pairs marked as kept load anyway, so the loader judges the pairing of quest and encounter
    // and not the progress behind it.
    Record r = CampaignState::create(5).to_dict();
    r["pending"] = Record{{"quest", c.quest}, {"choice", c.choice}, {"battle", c.battle}};
    CampaignState back = CampaignState::from_dict(r);
    if (c.kept) {
      EXPECT_EQ(back.pending.to_record(), r["pending"]);
      EXPECT_EQ(CampaignState::from_dict(back.to_dict()).pending, back.pending);
    } else {
      EXPECT_TRUE(back.pending.empty());
    }
  }
}

TEST(CampaignSave, DamagedRecordsLoad) {
  // The samples run from values that are not objects at all, through negative, huge and mistyped
  // fields, to lists with damaged entries. Add a new kind of damage as one more string; the loop
  // needs nothing else.
  const char* records[] = {
      "null",
      "[]",
      "17",
      R"("campagne")",
      "{}",
      R"({"gold": -50, "essence": -1, "xp": -9, "throne": -100, "wins": -1, "losses": -3})",
      R"({"gold": 1e300, "xp": 9223372036854775807, "essence": 18446744073709551615, "throne": 1e9,
          "seed": -1e300, "wins": 1e19})",
      R"({"gold": [], "essence": {}, "xp": "beaucoup", "throne": true, "seed": null})",
      R"({"talents": "g1", "done": ["q_col"], "claimed": 3, "flags": [], "controlled": "fortin",
          "buildings": [1], "in_service": {"forge_dom": 1}, "deck_add": ["dragon"], "ban": {"peste": 1},
          "journal": {"a": 1}, "pending": ["q_col"], "pick": {"kind": "gold"}, "market": "dragon"})",
      R"({"journal": [1, null, "une ligne", [], {"t": "x"}], "pick": [null, 1, [], {}],
          "pending": {"quest": 5, "battle": ["x"], "choice": 9}})",
      R"({"buildings": {"forge_dom": 1.5, "garde_dom": -1, "comptoir_dom": 1e200},
          "in_service": ["forge_dom", "garde_dom", "comptoir_dom", "forge_dom"]})",
      R"({"pick": [{"kind": "gold", "id": "tresor", "amount": 1e300},
                   {"kind": "throne", "id": "remparts", "amount": -1000000}],
          "flags": {"pont_abbaye": false, "inconnu": 3}, "controlled": {"fortin": 0, "mer": 1}})",
      R"({"deck_add": {"dragon": 9223372036854775807, "mage": 1e30, "belier": 100000},
          "talents": ["g1", "g2", "s1", "s2", "c1", "c2", "c2", "c2"], "xp": 0})",
  };
  for (const char* text : records) {
    SCOPED_TRACE(text);
    Record r = parse_record(text);
    CampaignState c = CampaignState::from_dict(r);
    expect_playable(c);
    // The first load may change a lot, but its result must be stable: a second load that trimmed
    // or moved anything would alter a campaign a little each time it is saved.
    EXPECT_EQ(CampaignState::from_dict(c.to_dict()).to_dict(), c.to_dict());
  }
  CampaignState big = CampaignState::from_dict(parse_record(
      R"({"gold": 1e300, "throne": 1e9, "pick": [{"kind": "gold", "id": "tresor", "amount": 1e300}]})"));
  EXPECT_EQ(big.gold, CampaignState::COUNTER_MAX);
  EXPECT_EQ(big.throne, CampaignState::REMPARTS_MAX);
  EXPECT_EQ(big.pick[0].amount, CampaignState::OFFER_AMOUNT_MAX);
  // Taking the gold offer succeeds and uses it up, even though gold is already at its bound and
  // cannot grow.
  EXPECT_TRUE(big.take_pick(0));
  EXPECT_EQ(big.gold, CampaignState::COUNTER_MAX) << "play stops at the bound too";
  // Talents beyond the points: negative points, nothing more to learn.
  CampaignState many =
      CampaignState::from_dict(parse_record(R"({"talents": ["g1", "s1"], "xp": 40})"));
  // 40 xp is level 2 and gives one point, and two stored talents leave 1 - 2 = -1. The talents are
  // kept rather than cut, and learning must treat a negative balance like zero.
  EXPECT_EQ(many.talent_points(), -1);
  EXPECT_FALSE(many.learn("c1"));
}

TEST(CampaignSave, HugeListsAreBounded) {
  Record r = Record::object();
  Record lines = Record::array();
  // Fifty lines too many, numbered from 0, so the newest has the number JOURNAL_MAX + 49. Finding
  // that one last shows that the oldest lines are the ones cut.
  for (size_t i = 0; i < CampaignState::JOURNAL_MAX + 50; ++i)
    lines.push_back("ligne " + std::to_string(i));
  // One character over the limit: the line is dropped whole, not shortened, since the last journal
  // entry checked below is still a numbered line.
  lines.push_back(std::string(CampaignState::JOURNAL_LINE_MAX + 1, 'x'));
  r["journal"] = lines;
  Record flags = Record::object();
  for (int i = 0; i < 5000; ++i) flags["f" + std::to_string(i)] = true;
  // Added after 5000 unknown names, so a plain cut at FLAGS_MAX would lose it, and the story
  // branch with it. The same names go into the controlled places, where it has no special standing
  // and the plain limit holds.
  flags["pont_neutre"] = true;
  r["flags"] = flags;
  r["controlled"] = flags;
  CampaignState c = CampaignState::from_dict(r);
  EXPECT_EQ(c.flags.size(), CampaignState::FLAGS_MAX + 1) << "a story flag is never cut";
  EXPECT_TRUE(c.flags.has("pont_neutre"));
  EXPECT_EQ(c.controlled.size(), CampaignState::FLAGS_MAX);
  EXPECT_LE(c.journal.size(), CampaignState::JOURNAL_MAX);
  EXPECT_EQ(c.journal.back(), "ligne " + std::to_string(CampaignState::JOURNAL_MAX + 49));
}

// A loaded campaign at its bounds, then one ordinary operation: the result must still be
// what its own record loads.
TEST(CampaignSave, PlayFromTheBoundsSurvivesItsRecord) {
  auto lines = [](size_t n) {
    Record l = Record::array();
    for (size_t i = 0; i < n; ++i) l.push_back("ligne " + std::to_string(i));
    return l;
  };
  auto unknown_flags = [](size_t n) {
    Record f = Record::object();
    for (size_t i = 0; i < n; ++i) f["f" + std::to_string(i)] = true;
    return f;
  };
  auto quest_done = [](std::initializer_list<const char*> quests) {
    Record d = Record::object();
    for (const char* q : quests) d[q] = true;
    return d;
  };
  struct Case {
    const char* what;
    Record stored;
    // Runs on the loaded campaign. Its operations must be allowed by what the stored record sets
    // up, such as the quests done before a later one can start.
    std::function<void(CampaignState&)> play;
  };
  const std::vector<Case> cases = {
      {"gold at the bound, then a quest won", Record{{"gold", CampaignState::COUNTER_MAX}},
       [](CampaignState& c) { c.start("q_greniers"), c.win(); }},
      {"xp and essence at the bound, then a quest won",
       Record{{"xp", CampaignState::COUNTER_MAX}, {"essence", CampaignState::COUNTER_MAX}},
       [](CampaignState& c) { c.start("q_greniers"), c.win(); }},
      {"wins at the bound, then a duel won", Record{{"wins", CampaignState::COUNTER_MAX}},
       [](CampaignState& c) { c.start("q_greniers"), c.win(); }},
      {"losses at the bound, then a duel lost", Record{{"losses", CampaignState::COUNTER_MAX}},
       [](CampaignState& c) { c.start("q_greniers"), c.lose(); }},
      {"a full journal, then a duel lost", Record{{"journal", lines(CampaignState::JOURNAL_MAX)}},
       [](CampaignState& c) { c.start("q_greniers"), c.lose(); }},
      {"a deck count at the bound, then a reward",
       Record{{"deck_add", Record{{"belier", CampaignState::DECK_ADD_MAX}}},
              {"pick", Record::array({Record{{"kind", "card"}, {"id", "belier"}}})}},
       [](CampaignState& c) { c.take_pick(0); }},
      {"a deck count at the bound, then a purchase",
       Record{{"deck_add", Record{{"belier", CampaignState::DECK_ADD_MAX}}},
              {"market", Record::array({"belier"})},
              {"gold", 100}},
       [](CampaignState& c) { c.buy("belier"); }},
      {"a full set of flags, then a story flag",
       Record{{"flags", unknown_flags(CampaignState::FLAGS_MAX)},
              {"done", quest_done({"q_greniers", "q_col"})},
              {"gold", 50}},
       [](CampaignState& c) { c.start("q_pont", "peage"); }},
      {"a full set of controlled places, then a place taken",
       Record{{"controlled", unknown_flags(CampaignState::FLAGS_MAX)},
              {"done",
               quest_done({"q_greniers", "q_col", "q_pont", "q_tour", "q_abbaye", "q_brumes"})}},
       [](CampaignState& c) {
         // The win leaves its offers open, which does not stop the next quest from starting.
         // q_serres needs q_fortin done, so the order of the two is fixed.
         for (const char* q : {"q_fortin", "q_serres"})
           if (!c.start(q).empty()) c.win();
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CampaignState c = CampaignState::from_dict(k.stored);
    const CampaignState before = c;
    k.play(c);
    // A refused operation would leave the loaded state as it was, and the round trip below would
    // then pass without testing anything.
    ASSERT_NE(c, before) << "the operation must do something";
    Record saved = c.to_dict();
    EXPECT_EQ(CampaignState::from_dict(saved).to_dict(), saved);
  }
}
