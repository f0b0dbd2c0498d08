#include <gtest/gtest.h>

#include "views/world_view.h"

using namespace vorlanes;

TEST(WorldMoods, TableOrderAndTints) {
  const char* order[] = {"couchant", "jour", "aube", "brume", "nuit", "orage"};
  for (int i = 0; i < WorldView::MOOD_COUNT; ++i) EXPECT_EQ(WorldView::MOODS[i].id, order[i]);
  EXPECT_EQ(WorldView::find_mood("orage")->has_sun, false);
  EXPECT_EQ(WorldView::find_mood("pluie"), nullptr);

  WorldView::set_mood("nuit");
  const Color b = WorldView::lamp_boost();
  EXPECT_FLOAT_EQ(b.r, 1.0f / 0.62f);
  EXPECT_FLOAT_EQ(b.g, 0.86f / 0.64f);
  EXPECT_FLOAT_EQ(b.b, 0.64f / 0.86f);
  WorldView::set_mood("jour");
  EXPECT_EQ(WorldView::lamp_boost(), Color::white());
  WorldView::set_mood("inconnu");
  EXPECT_EQ(WorldView::mood, "couchant");
}
