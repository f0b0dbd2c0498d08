// The colouring of tooltip lines, the threat forecast against a real activation on a copy,
// and the effect preview that leaves the state as it was.
#include <gtest/gtest.h>

#include "app/main.h"
#include "rules/moves.h"
#include "support/castles.h"

namespace vorlanes {
namespace {

std::string c(std::string_view col, std::string_view t) {
  return "[color=#" + std::string(col) + "]" + std::string(t) + "[/color]";
}

TEST(TipColours, GainsLossesGoldAndTags) {
  struct Row {
    std::string in, out;
  };
  const std::vector<Row> rows = {
      {"gagne +6 or", "gagne " + c(Main::TIP_GOLD, "+6 or")},
      {"+2 PV max. ici", c(Main::TIP_GOOD, "+2 PV max.") + " ici"},
      {"perd -3 hab.", "perd " + c(Main::TIP_BAD, "-3 hab.")},
      {"fait 5 dégâts", "fait " + c(Main::TIP_BAD, "5 dégâts")},
      {"Alliance — x", c(Main::TIP_TAG, "Alliance") + " — x"},
      {"anti-3 et 2/-4", "anti-3 et 2/-4"},
  };
  for (const Row& r : rows) EXPECT_EQ(Main::color_values(r.in), r.out) << r.in;
  EXPECT_EQ(Main::tip_bbcode("Titre [x]\n+1 carte"),
            c(Main::TIP_TITLE, "Titre [lb]x]") + "\n" + c(Main::TIP_GOOD, "+1 carte"));
}

TEST(ThreatForecast, EqualsTheRealActivationOnACopy) {
  for (int64_t seed : {3, 11, 29}) {
    GameState g;
    g.setup(seed);
    g.start_turn(0);
    // Side 1's forecast during side 0's turn: its turn start then its activation phase.
    Main::ThreatMap f = Main::threats(g, 1);
    GameState real = g.clone();
    real.turn_side = 1;
    real.turn_count += 1;
    int dmg = 0;
    for (const GameEvent& e : activate(real, 1))
      if (e.t == EventKind::hit && e.tside == 0) dmg += e.dmg;
    int fdmg = 0;
    for (const auto& t : f) fdmg += t.dmg;
    EXPECT_EQ(fdmg, dmg) << seed;
  }
}

TEST(EffectPreview, LeavesTheStateAsItWas) {
  GameState g;
  g.setup(5);
  g.start_turn(0);
  Record before = g.to_dict();
  for (int i = 0; i < static_cast<int>(g.castles[0].hand.size()); ++i)
    for (const Target& t : g.targets_for(0, g.castles[0].hand[i])) Main::effect_preview(g, 0, i, t);
  EXPECT_EQ(g.to_dict(), before);
}

// The "Charivari" card's tooltip names the flee point from the enemy throne's own maximum,
// which fortifications, the build riposte and a knight's surplus raise.
TEST(CharivariTip, TheFleePointIsAThirdOfTheThronesRealMaximum) {
  struct Row {
    int hp, max;
    int flee_at;
  };
  const std::vector<Row> rows = {{40, 60, 20}, {50, 50, 16}, {12, 62, 20}, {30, 47, 15}};
  for (const Row& r : rows) {
    GameState g = test::empty_state();
    test::castle(g, 0, {{"trone", 1}, {"grenier", 2}});
    test::castle(g, 1, {{"trone", 1}});
    Room* th = g.room(1, test::id_of(g, 1, "trone"));
    th->hp = r.hp;
    th->max = r.max;
    EXPECT_EQ(Main::charivari_now(g, 0),
              "Maintenant : trône ennemi à " + std::to_string(r.hp) + " PV (il détale à " +
                  std::to_string(r.flee_at) +
                  " ou moins), 2 cases contre 1 (il détale à 5 d'avance).")
        << r.hp << "/" << r.max;
    // The line agrees with the rules' own test of a frightened king.
    th->hp = r.flee_at;
    EXPECT_TRUE(g.king_scared(1)) << r.max;
    th->hp = r.flee_at + 1;
    EXPECT_FALSE(g.king_scared(1)) << r.max;
  }
}

// The hint's reason for one card played from a small castle against another.
TEST(HintReason, NamesWhatTheMoveDoes) {
  struct Row {
    CardId card;
    std::vector<test::Spec> mine, theirs;
    int enemy_hp;   // hp of the enemy's grenier, 0 to leave it
    int throne_hp;  // hp of the player's throne, 0 to leave it
    std::string want;
  };
  const std::vector<Row> rows = {
      {CardId::boule_feu,
       {{"trone", 1}},
       {{"trone", 1}, {"grenier", 3}},
       5,
       0,
       " : elle abat « Grenier »"},
      {CardId::boule_feu,
       {{"trone", 1}},
       {{"trone", 1}, {"grenier", 3}},
       0,
       0,
       " : 8 dégâts chez l'ennemi"},
      {CardId::assassin,
       {{"trone", 1}},
       {{"trone", 1}, {"grenier", 3}},
       0,
       0,
       " : 6 dégâts au trône ennemi"},
      {CardId::p_gueux,
       {{"trone", 1}, {"caserne", 2, 0}},
       {{"trone", 1}},
       0,
       0,
       " : +3 gueux dans « Caserne »"},
      // Gueux with no room to take them storm the enemy throne.
      {CardId::p_gueux,
       {{"trone", 1}, {"grenier", 2, 0}},
       {{"trone", 1}},
       0,
       0,
       " : 5 dégâts au trône ennemi"},
      {CardId::grenier, {{"trone", 1}}, {{"trone", 1}}, 0, 0, " : 2 cases sur 20"},
      {CardId::catapulte,
       {{"trone", 1}},
       {{"trone", 1}},
       0,
       0,
       " : elle frappera dès le tour prochain"},
      {CardId::priere, {{"trone", 1}}, {{"trone", 1}}, 0, 30, " : +3 PV à « Salle du trône »"},
  };
  for (const Row& r : rows) {
    GameState g = test::empty_state();
    g.turn_count = 3;
    test::castle(g, 0, r.mine);
    test::castle(g, 1, r.theirs);
    if (r.enemy_hp > 0)
      g.room(1, test::id_of(g, 1, "grenier"))->hp = static_cast<int16_t>(r.enemy_hp);
    if (r.throne_hp > 0)
      g.room(0, test::id_of(g, 0, "trone"))->hp = static_cast<int16_t>(r.throne_hp);
    g.castles[0].hand.clear();
    g.castles[0].hand.push_back(r.card);
    g.castles[0].gold = 60;
    g.castles[1].last = LastKind::absent;
    Targets ts = g.targets_for(0, r.card);
    ASSERT_GT(ts.size(), 0u) << CardDB::card(r.card).name;
    Target t = ts[ts.size() - 1];
    Record before = g.to_dict();
    EXPECT_EQ(Main::hint_reason(g, 0, Move::play(0, t)), r.want) << CardDB::card(r.card).name;
    EXPECT_EQ(g.to_dict(), before) << "the reason is found on a copy";
  }
  EXPECT_EQ(Main::hint_reason(test::empty_state(), 0, Move::pass()), "");
}

}  // namespace
}  // namespace vorlanes
