/*
 * Checks the order of the mood table, the lookup by id, and the lamp boost MatchLook gives for a
 * mood, including its fallback to couchant.
 */
#include <gtest/gtest.h>

#include "views/match_look.h"
#include "views/world_view.h"

using namespace vorlanes;

TEST(WorldMoods, TableOrderAndTints) {
  const char* order[] = {"couchant", "jour", "aube", "brume", "nuit", "orage"};
  for (int i = 0; i < WorldView::MOOD_COUNT; ++i) EXPECT_EQ(WorldView::MOODS[i].id, order[i]);
  EXPECT_EQ(WorldView::find_mood("orage")->has_sun, false);
  EXPECT_EQ(WorldView::find_mood("pluie"), nullptr);

  MatchLook look;
  look.set_mood("nuit");
  const Color b = look.lamp_boost();
  // Red rises to about 1.61 and green to 1.34, while blue falls to 0.74.
  EXPECT_FLOAT_EQ(b.r, 1.0f / 0.62f);
  EXPECT_FLOAT_EQ(b.g, 0.86f / 0.64f);
  EXPECT_FLOAT_EQ(b.b, 0.64f / 0.86f);
  look.set_mood("jour");
  EXPECT_EQ(look.lamp_boost(), Color::white());
  look.set_mood("inconnu");
  EXPECT_EQ(look.mood, "couchant");
}
