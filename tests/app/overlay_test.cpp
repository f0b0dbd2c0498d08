// The colouring of tooltip lines, the threat forecast against a real activation on a copy,
// and the effect preview that leaves the state as it was.
#include <gtest/gtest.h>

#include "app/main.h"
#include "rules/moves.h"

namespace vorlanes {
namespace {

std::string c(std::string_view col, std::string_view t) { return "[color=#" + std::string(col) + "]" + std::string(t) + "[/color]"; }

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

}  // namespace
}  // namespace vorlanes
