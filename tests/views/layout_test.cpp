/*
 * Pins the battlefield's geometry: a terrain outline interpolated between points, and two castles
 * whose grids mirror each other about x 320.
 */
#include "views/layout.h"

#include <gtest/gtest.h>

using namespace vorlanes;

// Heights run straight between outline points: 327 is midway between (320, 257) and (334, 256),
// hence 256.5. Beyond either end the height stays 252.
TEST(Layout, TerrainHeights) {
  const struct {
    float x, y;
  } cases[] = {{-10, 252}, {0, 252},      {7, 245},   {100, 214}, {210, 216},
               {320, 257}, {327, 256.5f}, {633, 245}, {700, 252}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Layout::terrain_y(c.x), c.y) << "x " << c.x;
}

TEST(Layout, OutlineIsSymmetricWithAscendingX) {
  const auto& p = Layout::profile();
  ASSERT_EQ(p.size(), 23u);
  for (size_t i = 1; i < p.size(); ++i) EXPECT_LT(p[i - 1].x, p[i].x);
  EXPECT_EQ(p[12], Vec2(334, 256));
  EXPECT_EQ(p[22], Vec2(640, 252));
  for (float x = 0; x <= 640; x += 3.5f)
    EXPECT_FLOAT_EQ(Layout::terrain_y(640 - x), Layout::terrain_y(x));
}

TEST(Layout, CellsAndCastles) {
  // Columns count from the outer edge inwards, rows upwards: side 1, column 3, row 5 gives 560 −
  // 120 = 440 and 184 − 150 = 34.
  EXPECT_EQ(Layout::cell_rect(0, 0, 0), Rect2(40, 184, 40, 30));
  EXPECT_EQ(Layout::cell_rect(1, 0, 0), Rect2(560, 184, 40, 30));
  EXPECT_EQ(Layout::cell_rect(1, 3, 5), Rect2(440, 34, 40, 30));
  EXPECT_EQ(Layout::cell_rect(0, 3, 2), Rect2(160, 124, 40, 30));
  EXPECT_EQ(Layout::cell_rect(0, -1, -1), Rect2(0, 214, 40, 30));  // outside the grid too
  EXPECT_EQ(Layout::castle_rect(0), Rect2(40, 34, 160, 180));
  EXPECT_EQ(Layout::castle_rect(1), Rect2(440, 34, 160, 180));
  EXPECT_EQ(Layout::front_x(0), 200);
  EXPECT_EQ(Layout::front_x(1), 440);
  EXPECT_EQ(Layout::dir(0), 1);
  EXPECT_EQ(Layout::dir(1), -1);
}
