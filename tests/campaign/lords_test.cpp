/*
 * Follows the lords from their table to the start of a match. The raw records in Campaign::FOES
 * are checked first, then what is derived from them: the French description, the siege waves, the
 * castle that GameState::setup builds and the typed Lord. Records with wrong types or missing keys
 * are fed in alongside the real ones, because each reader has to give a usable result for them.
 * The siege test also makes sure that the shared table stays as it was.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/campaign_state.h"
#include "campaign/lord.h"
#include "rules/game_state.h"

using namespace vorlanes;

namespace {
// Empty lines in the middle are kept, which the description tests count on, while a newline at the
// very end adds no extra line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  std::string line;
  while (std::getline(ss, line)) out.push_back(line);
  return out;
}
// Searching backwards from position 0 can match only at the start of the line, so a prefix found
// further in does not count.
bool has_line_starting(const std::string& text, const std::string& prefix) {
  for (const std::string& l : lines_of(text))
    if (l.rfind(prefix, 0) == 0) return true;
  return false;
}
}  // namespace

TEST(Lords, TableInCampaignOrder) {
  ASSERT_EQ(Campaign::count(), 6);
  const char* names[] = {"Sire Gaspard",       "Frère Anselme",     "Dame Ysolde",
                         "Capitaine Brisefer", "Comtesse Vipérine", "Le Roi-Dragon"};
  const int levels[] = {0, 0, 1, 1, 1, 2};
  const int gold[] = {-9, 3, -18, 9, 15, 0};
  const char* effects[] = {"tithe", "prayer", "storm", "levy", "miasma", "breath"};
  for (int i = 0; i < 6; ++i) {
    const Record& f = Campaign::FOES[i];
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(rec_str(f, "name"), names[i]);
    // The fallbacks -1 and 99 are values no lord has. Level 0 and gold 0 do occur, so with a
    // fallback of 0 a missing key would go unnoticed.
    EXPECT_EQ(rec_int(f, "level", -1), levels[i]);
    EXPECT_EQ(rec_int(f, "gold", 99), gold[i]);
    EXPECT_EQ(rec_str(rec_obj(f, "power"), "effect"), effects[i]);
    for (const char* key : {"name", "title", "portrait", "mood", "text", "taunt", "says_lose",
                            "says_win", "says_hit"})
      EXPECT_FALSE(rec_str(f, key).empty()) << key;
    EXPECT_EQ(rec_list(f, "banner").size(), 3u);
    EXPECT_EQ(rec_list(f, "stone").size(), 4u);
    // Only the last lord has a hand handicap and its own music, and no doctrine.
    bool last = i == 5;
    EXPECT_EQ(rec_find(f, "hand") != nullptr, last);
    EXPECT_EQ(rec_find(f, "music") != nullptr, last);
    EXPECT_EQ(rec_find(f, "doctrine") == nullptr, last);
    // Every id the rules read exists, and the power reads back as a real power.
    for (const Record& r : rec_list(f, "rooms"))
      EXPECT_TRUE(CardDB::find_room(r[0].get<std::string>()));
    for (auto it = rec_obj(f, "deck").begin(); it != rec_obj(f, "deck").end(); ++it)
      EXPECT_TRUE(CardDB::find_card(it.key())) << it.key();
    LordPower p = LordPower::from_record(rec_obj(f, "power"));
    // from_record has to recognise the effect; a misspelt one would otherwise leave a lord without
    // a working power.
    EXPECT_NE(p.effect, PowerEffect::none);
    EXPECT_GT(p.every, 0);
  }
  EXPECT_EQ(rec_int(Campaign::FOES[5], "hand"), -2);
}

// Class names are matched exactly, case included: Noble gets the same text as an unknown class.
TEST(Lords, DoctrineText) {
  const std::pair<const char*, const char*> cases[] = {
      {"gueux", "les gueux (attaque)"},          {"bourgeois", "les bourgeois (économie)"},
      {"chevalier", "les chevaliers (défense)"}, {"noble", "les nobles (magie)"},
      {"", "aucune classe en particulier"},      {"roi", "aucune classe en particulier"},
      {"Noble", "aucune classe en particulier"},
  };
  for (const auto& [cls, text] : cases) EXPECT_EQ(Campaign::doctrine_text(cls), text) << cls;
}

TEST(Lords, DescriptionOfAnselme) {
  std::vector<std::string> l = lines_of(Campaign::describe_foe(Campaign::FOES[1]));
  // The lines are compared by index below, so their number has to be right first.
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0], "Frère Anselme, abbé de Roche-Grise.");
  EXPECT_EQ(l[1], rec_str(Campaign::FOES[1], "text"));
  EXPECT_EQ(l[2], "« " + rec_str(Campaign::FOES[1], "taunt") + " »");
  // A blank line separates the portrait of the lord from the facts of the match.
  EXPECT_EQ(l[3], "");
  EXPECT_EQ(l[4], "Difficulté : Facile.");
  EXPECT_EQ(l[5], "Son château a en plus : Chapelle.");
  EXPECT_EQ(l[6], "Ses cartes favorites : Chapelle, Chevaliers, Maçons, Cathédrale.");
  EXPECT_EQ(l[7], "Stratégie : les chevaliers (défense).");
  EXPECT_EQ(l[8],
            "Pouvoir — La prière : tous les 6 tours, 4 PV soignés à ses trois salles les plus "
            "abîmées.");
  EXPECT_EQ(l[9], "Or de départ : 3 de plus.");
}

TEST(Lords, DescriptionOptionalLines) {
  std::string dragon = Campaign::describe_foe(Campaign::FOES[5]);
  EXPECT_FALSE(has_line_starting(dragon, "Stratégie"));
  // The gold line appears for a surplus: the dragon's 0 and Gaspard's -9 give none, while
  // Anselme's 3 does.
  EXPECT_FALSE(has_line_starting(dragon, "Or de départ"));
  EXPECT_TRUE(has_line_starting(dragon, "Difficulté : Difficile."));
  std::string gaspard = Campaign::describe_foe(Campaign::FOES[0]);
  EXPECT_FALSE(has_line_starting(gaspard, "Or de départ"));
  EXPECT_FALSE(has_line_starting(gaspard, "Son château"));
  EXPECT_TRUE(has_line_starting(gaspard, "Pouvoir — La dîme"));
  // A copy, so that removing the power and emptying the deck leaves the shared table alone.
  Record bare = Campaign::FOES[0];
  bare.erase("power");
  bare["deck"] = Record::object();
  EXPECT_FALSE(has_line_starting(Campaign::describe_foe(bare), "Pouvoir"));
  EXPECT_FALSE(has_line_starting(Campaign::describe_foe(bare), "Ses cartes"));
  // A hostile record still gives a description.
  Record odd = parse_record(R"({"level": 99, "rooms": [3, ["nope", 1], []], "deck": [1]})");
  // Level 99 is described as the hardest level. The rooms that are a number, an unknown id or an
  // empty list, and a deck that is a list and not an object, must not stop the text from being
  // built.
  EXPECT_TRUE(has_line_starting(Campaign::describe_foe(odd), "Difficulté : Difficile."));
  EXPECT_FALSE(Campaign::describe_foe(Record()).empty());
}

TEST(Lords, SiegeWaves) {
  // Taken before the loop and compared after it, since the loop alters the foes it receives.
  const Record before = Campaign::FOES;
  for (int64_t wave = 1; wave <= 14; ++wave) {
    Foe a = Campaign::siege_foe(4242, wave);
    Foe b = Campaign::siege_foe(4242, wave);
    EXPECT_EQ(a, b);
    int64_t level = wave <= 2 ? 0 : wave <= 5 ? 1 : 2;
    EXPECT_EQ(rec_int(a, "level"), level) << wave;
    // Gold rises by 6 a wave, from -21 in wave 1 to 57 in wave 14, whichever lord is drawn.
    EXPECT_EQ(rec_int(a, "gold"), -21 + 6 * (wave - 1)) << wave;
    // Every other key is the lord's.
    bool found = false;
    for (const Record& lord : Campaign::FOES) {
      // With level and gold set back to a lord's own, the foe must equal that lord's record, so
      // this also catches a key that was added or lost.
      Record copy = a;
      copy["level"] = lord["level"];
      copy["gold"] = lord["gold"];
      found = found || copy == lord;
    }
    EXPECT_TRUE(found) << wave;
    // Writes into the returned foe, nested deck included. If it shared data with the table, the
    // comparison after the loop would fail.
    a["name"] = "changé";
    a["deck"]["dragon"] = 9;
  }
  EXPECT_EQ(Campaign::FOES, before);
  // The wave stride is applied in 64-bit arithmetic.
  EXPECT_EQ(rec_str(Campaign::siege_foe(int64_t{1} << 40, 3), "name"),
            rec_str(Campaign::siege_foe((int64_t{1} << 40) + 7919, 2), "name"));
  // Extreme arguments neither crash nor overflow.
  EXPECT_FALSE(Campaign::siege_foe(INT64_MAX, INT64_MAX).empty());
  EXPECT_FALSE(Campaign::siege_foe(INT64_MIN, INT64_MIN).empty());
}

// The castle starts from 13 plus the foe's gold, held between 0 and 60. Wave 1 gives 13 - 21 = -8,
// so 0; wave 3 gives 13 - 9 = 4; wave 13 gives 13 + 51 = 64, so 60.
TEST(Lords, SiegeStartGold) {
  const std::pair<int, int> cases[] = {{1, 0},   {2, 0},   {3, 4},  {4, 10},
                                       {12, 58}, {13, 60}, {20, 60}};
  for (const auto& [wave, gold] : cases) {
    GameState g;
    // The first castle gets an empty record, so the foe under test is castle 1.
    g.setup(7, {Record::object(), Campaign::siege_foe(99, wave)});
    EXPECT_EQ(g.castles[1].gold, gold) << wave;
  }
}

TEST(Lords, EveryLordSetsUpAMatch) {
  for (const Record& f : Campaign::FOES) {
    GameState g;
    g.setup(11, {Record::object(), f});
    EXPECT_FALSE(g.castles[1].power.empty());
    // Here the lower limit matters for Ysolde, 13 - 18 = -5 and so 0, while Gaspard keeps 13 - 9 =
    // 4.
    EXPECT_EQ(g.castles[1].gold, std::clamp<int>(13 + static_cast<int>(rec_int(f, "gold")), 0, 60));
  }
  GameState g;
  g.setup(11, {Record::object(), Campaign::FOES[1]});
  // The extra room named in Anselme's description is really built, on the end of the first column.
  EXPECT_EQ(g.castles[1].cols[0].back().kind, RoomKind::chapelle);
}

// The typed lord of each entry of the lords' table: what the table gives, the defaults where
// it gives nothing (level 1, the battle music, no hand of his own), and his record whole.
TEST(Lords, TheTypedLordIsWhatTheTableSays) {
  struct Expected {
    const char* name;
    int level;
    const char* doctrine;
    const char* portrait;
    const char* mood;
    const char* music;
    int gold;
    // Optional, because having no hand entry is different from having a hand of 0; the dragon is
    // the one lord here with a value.
    std::optional<int> hand;
    const char* banner0;
  };
  const Expected lords[] = {
      {"Sire Gaspard", 0, "bourgeois", "paysan", "jour", "battle", -9, std::nullopt, "8ac05a"},
      {"Frère Anselme", 0, "chevalier", "moine", "couchant", "battle", 3, std::nullopt, "f2f0e6"},
      {"Dame Ysolde", 1, "noble", "mage", "brume", "battle", -18, std::nullopt, "b48ae0"},
      {"Capitaine Brisefer", 1, "gueux", "soldat", "aube", "battle", 9, std::nullopt, "f0a050"},
      {"Comtesse Vipérine", 1, "noble", "alchimiste", "nuit", "battle", 15, std::nullopt, "5ad2b4"},
      {"Le Roi-Dragon", 2, "", "roi", "orage", "dragon", 0, -2, "e0605a"},
  };
  const std::vector<Lord>& table = Lord::table();
  // Stops the test before the loop can index past the end of lords.
  ASSERT_EQ(table.size(), std::size(lords));
  for (size_t i = 0; i < table.size(); ++i) {
    const Lord& l = table[i];
    const Expected& e = lords[i];
    const Record& f = Campaign::FOES[i];
    SCOPED_TRACE(e.name);
    EXPECT_FALSE(l.empty());
    EXPECT_EQ(l.name, e.name);
    EXPECT_EQ(l.level, e.level);
    EXPECT_EQ(l.doctrine, e.doctrine);
    EXPECT_EQ(l.portrait, e.portrait);
    EXPECT_EQ(l.mood, e.mood);
    EXPECT_EQ(l.music, e.music);
    EXPECT_EQ(l.gold, e.gold);
    EXPECT_EQ(l.hand, e.hand);
    // Has to hold before banner[0] is read in the next line.
    ASSERT_EQ(l.banner.size(), 3u);
    EXPECT_EQ(l.banner[0], e.banner0);
    EXPECT_EQ(l.banner, f.at("banner").get<std::vector<std::string>>());
    EXPECT_EQ(l.stone, f.at("stone").get<std::vector<std::string>>());
    EXPECT_EQ(l.taunt, f.at("taunt").get<std::string>());
    EXPECT_EQ(l.says_lose, f.at("says_lose").get<std::string>());
    EXPECT_EQ(l.says_win, f.at("says_win").get<std::string>());
    EXPECT_EQ(l.says_hit, f.at("says_hit").get<std::string>());
    // The whole record travels with the typed lord, so what has no field of its own, such as
    // rooms, deck and power, is not lost.
    EXPECT_EQ(l.record, f);  // the rules' set-up takes it as it is
  }
}

// A lord made from another record: an encounter's overrides, a siege wave's level and gold, a
// hostile record, or none at all.
TEST(Lords, ATypedLordOfAnyRecord) {
  // The encounter changes the level from 0 to 1 and the gold from 3 to 6 but keeps the name from
  // the lords' table.
  const Lord furious = Lord::of(CampaignState::encounter_foe("anselme_furieux"));
  EXPECT_EQ(furious.name, "Frère Anselme");
  EXPECT_EQ(furious.level, 1);
  EXPECT_EQ(furious.gold, 6);
  const Lord wave = Lord::of(Campaign::siege_foe(4242, 7));
  EXPECT_EQ(wave.level, 2);
  EXPECT_EQ(wave.gold, -21 + 6 * 6);
  // Each field falls back on its own, so one bad value does not spoil the others. Level 9 is
  // brought down to 2, the banner keeps its one string, and a music that is no string becomes the
  // battle track.
  const Lord odd = Lord::of(parse_record(
      R"({"name": 4, "level": 9, "hand": "x", "banner": [1, "aa", null], "music": 3, "gold": "y"})"));
  EXPECT_FALSE(odd.empty());
  EXPECT_EQ(odd.name, "");
  EXPECT_EQ(odd.level, 2);
  EXPECT_EQ(odd.hand, 0);  // a hand that is no number is a hand of 0
  EXPECT_EQ(odd.banner, std::vector<std::string>{"aa"});
  EXPECT_EQ(odd.music, "battle");
  EXPECT_EQ(odd.gold, 0);
  // The handicap has a floor: -40 is raised to -6.
  EXPECT_EQ(Lord::of(parse_record(R"({"hand": -40})")).hand, -6);
  // An empty object, null, a list and a string all count as no lord.
  for (const Record& none : {Record::object(), Record(), Record::array({1}), Record("Gaspard")}) {
    const Lord l = Lord::of(none);
    EXPECT_TRUE(l.empty()) << none.dump();
    EXPECT_EQ(l.level, 1);
    EXPECT_EQ(l.music, "battle");
    // Even then the record is an object, so code that looks up keys in it needs no special case.
    EXPECT_TRUE(l.record.is_object());
  }
}
