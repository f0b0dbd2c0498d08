/*
 * Cross-checks the campaign's static tables, which refer to each other by string ids that the
 * compiler cannot check. Places, quests, roads, encounters, talents, buildings and the reward pool
 * are walked entry by entry, and each id is looked up in the table or card database it points
 * into. Exact sizes and sums are pinned as well, so a deliberate change to the data has to be made
 * here too.
 */
#include <gtest/gtest.h>

#include <set>

#include "campaign/campaign_data.h"
#include "campaign/campaign_state.h"
#include "platform/record.h"
#include "rules/cards.h"

using namespace vorlanes;

namespace {
// Tells a missing key from one whose value is empty, zero or null, which the typed readers would
// not.
bool is_id(const Record& table, const std::string& id) { return rec_find(table, id) != nullptr; }
}  // namespace

TEST(CampaignTables, PlacesAndRoads) {
  ASSERT_EQ(CampaignData::LOCATIONS.size(), 11u);
  // Sorted by key, marche would come before vorlane, so this also requires the table to keep its
  // own order.
  EXPECT_EQ(CampaignData::LOCATIONS.begin().key(), "vorlane");
  std::set<std::string> without_quest;
  for (auto it = CampaignData::LOCATIONS.begin(); it != CampaignData::LOCATIONS.end(); ++it) {
    const Record& p = it.value();
    EXPECT_FALSE(rec_str(p, "name").empty());
    EXPECT_FALSE(rec_str(p, "text").empty());
    const Record& pos = rec_list(p, "pos");
    ASSERT_EQ(pos.size(), 2u);
    EXPECT_GE(pos[0].get<int>(), 0);
    EXPECT_LT(pos[0].get<int>(), CampaignData::MAP_SIZE.w);
    EXPECT_LT(pos[1].get<int>(), CampaignData::MAP_SIZE.h);
    std::string q = rec_str(p, "quest");
    if (q.empty()) {
      without_quest.insert(it.key());
      continue;
    }
    // An assertion and not an expectation, because the next line indexes the table with q.
    ASSERT_TRUE(is_id(CampaignData::QUESTS, q)) << q;
    // Closes the circle: the place names the quest, and the quest has to name the same place.
    EXPECT_EQ(rec_str(CampaignData::QUESTS[q], "loc"), it.key());
  }
  EXPECT_EQ(without_quest, (std::set<std::string>{"vorlane", "marche"}));
  EXPECT_EQ(rec_str(CampaignData::LOCATIONS["vorlane"], "kind"), "hub");
  for (const auto& [a, b] : CampaignData::ROADS) {
    EXPECT_TRUE(is_id(CampaignData::LOCATIONS, std::string(a))) << a;
    EXPECT_TRUE(is_id(CampaignData::LOCATIONS, std::string(b))) << b;
  }
}

TEST(CampaignTables, QuestsNameWhatExists) {
  ASSERT_EQ(CampaignData::QUESTS.size(), 9u);
  const std::set<std::string> kinds = {"principale", "defi", "choix", "secondaire", "boss"};
  // The closed set of flags. A choice or a by_flag branch with a misspelt flag would fail here.
  const std::set<std::string> flags = {"pont_abbaye", "pont_mercenaires", "pont_neutre"};
  for (auto it = CampaignData::QUESTS.begin(); it != CampaignData::QUESTS.end(); ++it) {
    const Record& q = it.value();
    SCOPED_TRACE(it.key());
    EXPECT_TRUE(kinds.count(rec_str(q, "kind")));
    EXPECT_TRUE(is_id(CampaignData::LOCATIONS, rec_str(q, "loc")));
    for (const Record& n : rec_list(q, "needs"))
      EXPECT_TRUE(is_id(CampaignData::QUESTS, n.get<std::string>()));
    for (const char* key : {"title", "text", "done_text"})
      EXPECT_FALSE(rec_str(q, key).empty()) << key;
    std::string battle = rec_str(q, "battle");
    EXPECT_TRUE(battle.empty() || is_id(CampaignData::ENCOUNTERS, battle)) << battle;
    for (const Record& c : rec_list(q, "choices")) {
      EXPECT_TRUE(flags.count(rec_str(c, "flag")));
      std::string b = rec_str(c, "battle");
      EXPECT_TRUE(b.empty() || is_id(CampaignData::ENCOUNTERS, b)) << b;
      EXPECT_FALSE(rec_str(c, "text").empty());
    }
    const Record& by_flag = rec_obj(q, "by_flag");
    for (auto f = by_flag.begin(); f != by_flag.end(); ++f) {
      EXPECT_TRUE(flags.count(f.key()));
      std::string b = rec_str(f.value(), "battle");
      EXPECT_TRUE(b.empty() || is_id(CampaignData::ENCOUNTERS, b)) << b;
    }
  }
  // The key itself must be absent from q_pont; an empty string would pass the loop above but not
  // this line.
  EXPECT_FALSE(rec_find(CampaignData::QUESTS["q_pont"], "battle"));
  EXPECT_EQ(CampaignData::QUESTS["q_serres"]["needs"], Record::array({"q_brumes", "q_fortin"}));
  for (const char* q : {"q_abbaye", "q_brumes", "q_fortin"})
    EXPECT_EQ(CampaignData::QUESTS[q]["needs"], Record::array({"q_pont"}));
}

// These seven quests and the two summed below are the nine of the table, so a changed reward shows
// in one of the two sums unless another change balances it.
TEST(CampaignTables, ExperienceOnTheShortestRoad) {
  int64_t sum = 0;
  for (const char* q :
       {"q_greniers", "q_col", "q_pont", "q_brumes", "q_fortin", "q_serres", "q_dragon"})
    sum += rec_int(rec_obj(CampaignData::QUESTS[q], "reward"), "xp");
  EXPECT_EQ(sum, 450);
  EXPECT_EQ(rec_int(rec_obj(CampaignData::QUESTS["q_abbaye"], "reward"), "xp") +
                rec_int(rec_obj(CampaignData::QUESTS["q_tour"], "reward"), "xp"),
            100);
}

TEST(CampaignTables, EncountersMakeFoes) {
  ASSERT_EQ(CampaignData::ENCOUNTERS.size(), 12u);
  for (auto it = CampaignData::ENCOUNTERS.begin(); it != CampaignData::ENCOUNTERS.end(); ++it) {
    SCOPED_TRACE(it.key());
    // Reads the foe as the game would get it, after encounter_foe has put it together, and not the
    // raw entry; the entry's foe key must not survive into the result.
    Foe f = CampaignState::encounter_foe(it.key());
    EXPECT_EQ(rec_find(f, "foe"), nullptr);
    for (const char* key : {"name", "title", "portrait", "mood", "text", "taunt", "says_lose",
                            "says_win", "says_hit"})
      EXPECT_FALSE(rec_str(f, key).empty()) << key;
    // Presence is tested and not value, since 0 is a legitimate level or gold.
    EXPECT_TRUE(rec_find(f, "level") && rec_find(f, "gold") && rec_find(f, "rooms") &&
                rec_find(f, "deck"));
    for (const Record& r : rec_list(f, "rooms"))
      EXPECT_TRUE(CardDB::find_room(r[0].get<std::string>()));
    for (auto c = rec_obj(f, "deck").begin(); c != rec_obj(f, "deck").end(); ++c)
      EXPECT_TRUE(CardDB::find_card(c.key()));
  }
  // The same captain in two encounters. For honour he fights without a power and with 18 gold,
  // where the lords' table gives him a levy and 9; when angry he keeps a power and has exactly one
  // room entry.
  Foe honour = CampaignState::encounter_foe("brisefer_honneur");
  EXPECT_EQ(rec_find(honour, "power"), nullptr);
  EXPECT_EQ(rec_int(honour, "gold"), 18);
  EXPECT_EQ(rec_str(honour, "name"), "Capitaine Brisefer");
  Foe angry = CampaignState::encounter_foe("brisefer_furieux");
  EXPECT_EQ(rec_str(rec_obj(angry, "power"), "cls"), "chevalier");
  EXPECT_EQ(angry["rooms"], parse_record(R"([["caserne", 3]])"));
  EXPECT_EQ(rec_int(CampaignState::encounter_foe("anselme_furieux"), "level"), 1);
  EXPECT_EQ(rec_str(CampaignState::encounter_foe("tempete"), "name"), "Le gardien de la tour");
  // An unknown encounter gives an empty foe, which callers can test for.
  EXPECT_TRUE(CampaignState::encounter_foe("nope").empty());
}

TEST(CampaignTables, TalentsBuildingsAndPool) {
  // Equal sizes together with the loop below tie the order list to the table, so a talent added to
  // one of them alone is noticed.
  ASSERT_EQ(CampaignData::TALENTS.size(), CampaignData::TALENT_ORDER.size());
  for (std::string_view t : CampaignData::TALENT_ORDER) {
    const Record& def = CampaignData::TALENTS[std::string(t)];
    std::string needs = rec_str(def, "needs");
    EXPECT_TRUE(needs.empty() || is_id(CampaignData::TALENTS, needs));
  }
  for (std::string_view b : CampaignData::BUILDING_ORDER) {
    const Record& def = CampaignData::BUILDINGS[std::string(b)];
    EXPECT_TRUE(CardDB::find_room(rec_str(def, "room")));
    EXPECT_EQ(rec_list(def, "cost").size(), 2u);
    EXPECT_EQ(rec_list(def, "essence").size(), 2u);
  }
  // Being a set it drops duplicates, so the 61 below counts distinct cards even if the pool
  // repeats one.
  std::set<std::string_view> pool(CampaignData::REWARD_POOL.begin(),
                                  CampaignData::REWARD_POOL.end());
  EXPECT_EQ(pool.size(), 61u);
  std::set<std::string_view> never;
  for (const CardDef& c : CardDB::CARDS)
    if (!pool.count(c.key)) never.insert(c.key);
  // The cards that are never a reward, written out by name. A new card that is neither in the pool
  // nor in this list fails here, which forces a decision about it.
  EXPECT_EQ(never, (std::set<std::string_view>{"charpentiers", "felonie", "fortif", "garde",
                                               "grenier", "p_bourgeois", "p_chevalier", "p_gueux",
                                               "p_noble", "peste", "rempart", "trahison"}));
  // A rare card outside the pool would contradict the list above.
  for (std::string_view r : CampaignData::RARE_ATTACK) EXPECT_TRUE(pool.count(r));
  EXPECT_EQ(std::prev(CampaignData::EPILOGUES.end()).key(), "");
  EXPECT_EQ(CampaignData::EPILOGUES[""], "Les cimes sont à toi.");
}
