/*
 * Checks the moving details of the rooms by recording the rectangles they consist of instead of
 * painting them. draw() runs one kind at a given time and offset and returns the list, which the
 * tests examine for bounds, for repetition and for single expected shapes. Time is an argument, so
 * no test waits for a clock and a moment can be drawn again at will. The last test returns to real
 * pixels and compares a whole room card with the same card put together from its parts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"
#include "rules/cards.h"

using namespace vorlanes;

namespace {

// A drawing target that keeps every rectangle it is given.
struct Recorder final : Art::RectPen {
  struct Shape {
    Rect2 r;
    Color c;
    // Exact comparison without tolerance: a shift by part of a pixel or a slightly different alpha
    // makes another shape.
    bool operator==(const Shape& o) const {
      return r.x == o.r.x && r.y == o.r.y && r.w == o.r.w && r.h == o.r.h && c == o.c;
    }
  };
  // Kept in the order of the calls, so comparing two lists also compares which shape is painted
  // over which.
  std::vector<Shape> shapes;
  void fill(const Rect2& r, const Color& c) override { shapes.push_back({r, c}); }
};

// In the default glass.
std::vector<Recorder::Shape> draw(const std::string& kind, double t, Vec2 ox = {}) {
  // A new Art for each call, so nothing can carry over from one moment to the next and equal
  // arguments must give equal lists.
  const Art art;
  Recorder rec;
  art.room_anim(rec, kind, t, ox);
  return rec.shapes;
}

// Looks for the shape anywhere in the list; it does not tell whether a later shape covers it.
bool has(const std::vector<Recorder::Shape>& shapes, Rect2 r, const Color& c) {
  for (const auto& s : shapes)
    if (s == Recorder::Shape{r, c}) return true;
  return false;
}

// The kinds come from the card catalogue, so a room added there is tested without a change here.
std::vector<std::string> room_kinds() {
  std::vector<std::string> out;
  for (const RoomDef& r : CardDB::ROOMS) out.emplace_back(r.key);
  return out;
}

TEST(RoomAnim, DrawsOnlyInsideItsRoomAndMovesWithTheOffset) {
  const Vec2 ox(100, 50);
  for (const auto& kind : room_kinds()) {
    SCOPED_TRACE(kind);
    size_t most = 0;
    bool drew = false;
    // 8 frames a second over 8.5 s, then times off the step grid.
    std::vector<double> times;
    for (int f = 0; f < 68; ++f) times.push_back(f / 8.0);
    // These samples reach about 34.6 s, so slow movements such as the catapulte's 14 s cycle are
    // seen in full, beyond the 8.5 s of the first series.
    for (int i = 0; i < 200; ++i) times.push_back(0.0371 + i * 0.1737);
    for (double t : times) {
      const auto at = draw(kind, t, ox), home = draw(kind, t);
      // The loop below indexes home with at's positions, so the lengths must match first.
      ASSERT_EQ(at.size(), home.size());
      most = std::max(most, at.size());
      drew = drew || !at.empty();
      for (size_t i = 0; i < at.size(); ++i) {
        const Rect2 r = at[i].r;
        EXPECT_GE(r.x, ox.x) << t;
        EXPECT_GE(r.y, ox.y) << t;
        // The room is 40 × 30, and a rectangle may touch its right and bottom edges but not cross
        // them.
        EXPECT_LE(r.x + r.w, ox.x + 40) << t;
        EXPECT_LE(r.y + r.h, ox.y + 30) << t;
        EXPECT_GT(r.w, 0) << t;
        EXPECT_GT(r.h, 0) << t;
        EXPECT_EQ(r.x, home[i].r.x + ox.x);
        EXPECT_EQ(r.y, home[i].r.y + ox.y);
        EXPECT_EQ(at[i].c, home[i].c);
      }
    }
    // A room may be still at some moments; it only has to show something at one of the sampled
    // times.
    EXPECT_TRUE(drew);
    // An upper limit on the rectangles one room draws at a time. An animation that needs more has
    // to raise it here.
    EXPECT_LE(most, 19u);
  }
  EXPECT_TRUE(draw("xyz", 1.0).empty());
}

// Each of these kinds repeats its whole picture after the period.
TEST(RoomAnim, Periods) {
  // Periods such as 60 / 7 are left as divisions because no finite decimal equals them. The test
  // proves that the picture repeats after this time, not that this is the shortest such time: a
  // multiple would pass as well.
  struct Case {
    const char* kind;
    double period;
  } cases[] = {
      {"trone", 0.75},  {"chapelle", 0.25},    {"taverne", 0.375},  {"comptoir", 3.0},
      {"mage", 3.0},    {"prison", 10.0},      {"catapulte", 14.0}, {"rempart", 60.0 / 7},
      {"baliste", 5.0}, {"caserne", 40.0 / 3}, {"archers", 340.0},  {"ecurie", 280.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    for (int i = 0; i < 40; ++i) {
      // None of the 40 samples is a multiple of 1/8 s, where the rounding in t + period could tip
      // the animation into the neighbouring step.
      const double t = 0.0613 + i * 0.2311;
      EXPECT_EQ(draw(c.kind, t), draw(c.kind, t + c.period)) << t;
    }
  }
}

TEST(RoomAnim, FlamesAndProbes) {
  Art art;
  // Step 0: two pixels high with a spark one clear pixel above; step 1: three, no spark.
  Recorder a, b;
  Art::_flame(a, {5, 10}, 0);
  Art::_flame(b, {5, 10}, 1);
  // The counts matter because has() would not notice an extra rectangle. With its foot on row 10,
  // step 0 covers rows 9 and 10, leaves row 8 clear and puts the spark on row 7; step 1 covers
  // rows 8 to 10.
  ASSERT_EQ(a.shapes.size(), 3u);
  EXPECT_TRUE(has(a.shapes, {5, 9, 1, 2}, art.col('o')));
  EXPECT_TRUE(has(a.shapes, {5, 10, 1, 1}, Art::GOLD));
  EXPECT_TRUE(has(a.shapes, {5, 7, 1, 1}, art.col('r')));
  ASSERT_EQ(b.shapes.size(), 2u);
  EXPECT_TRUE(has(b.shapes, {5, 8, 1, 3}, art.col('o')));

  const Color white = Color::white();
  // present = false demands that the shape is missing at that time. The pairs of probes catch a
  // movement at two moments: the prison's figure is at x 33 at 0 s and at x 22 at 5 s, half of its
  // 10 s period. The two throne flames are one step apart, so at t = 0 one is two pixels high and
  // the other three.
  struct Probe {
    const char* kind;
    double t;
    Rect2 r;
    Color c;
    bool present;
  } probes[] = {
      {"trone", 0, {11, 6, 1, 2}, art.col('o'), true},  // step 0 at (11, 7), step 1 at (28, 7)
      {"trone", 0, {28, 5, 1, 3}, art.col('o'), true},
      {"archers",
       0.1,
       {8, 7, 1, 1},
       art.GLASS[2].with_alpha(0.7f),
       true},                                                 // over the outline column
      {"archers", 0.1, {30, 9, 4, 1}, art.col('B'), true},    // int(3) is odd: still
      {"archers", 0.0, {30, 10, 4, 1}, art.col('B'), true},   // quivering
      {"archers", 2.0, {30, 9, 4, 1}, art.col('B'), false},   // ph = 0.9: gone
      {"bombarde", 0.0, {4, 16, 1, 1}, art.col('o'), false},  // dark on step 0
      {"bombarde", 0.125, {4, 15, 1, 1}, art.col('o'), true},
      {"bombarde", 0.25, {4, 16, 1, 1}, white, true},
      {"banque", 1.0, {13, 12, 4, 1}, Art::GOLD, true},  // sin(1.2) > 0.6: the left pan tips
      {"banque", 3.0, {13, 11, 4, 1}, Art::GOLD, true},
      {"garde", 0.7, {21, 4, 3, 3}, art.col('Y'), true},  // 1.2 sin(1.54) rounds to 1
      {"garde", 0.7, {23, 7, 1, 1}, art.col('k'), true},
      {"garde", 0.0, {20, 4, 3, 3}, art.col('Y'), true},
      {"caserne", 0.4, {29, 3, 1, 1}, white, true},
      {"caserne", 0.0, {18, 7, 1, 1}, white, true},
      {"prison", 0.0, {33, 16, 3, 9}, rgb(0x2a2a36), true},
      {"prison", 5.0, {22, 16, 3, 9}, rgb(0x2a2a36), true},
      {"prison", 0.0, {10, 21, 1, 1}, white, true},
      {"chancellerie", 0.0, {21, 13, 1, 2}, art.col('w'), true},
      {"mine", 0.0, {22, 7, 1, 2}, art.col('o'), true},
      {"mine", 0.0, {10, 9, 1, 1}, art.col('b'), true},
      {"fetes", 0.5, {16, 16, 1, 1}, rgb(0xfff6d8), true},
      {"ecurie", 0.0, {6, 14, 2, 1}, art.col('k'), true},
      {"ecurie", 0.3, {6, 14, 2, 1}, art.col('k'), false},
      {"rempart", 0.0, {9, 11, 2, 2}, rgb(0x6c7090), true},
      {"rempart", 3.0, {19, 11, 2, 2}, rgb(0x6c7090), true},
      {"arene", 0.1, {19, 5, 3, 4}, rgb(0xc8b48a), true},
      {"arene", 0.5, {19, 5, 3, 4}, rgb(0xc8b48a), false},
      {"atelier", 0.0, {35, 18, 1, 1}, rgb(0xc8a878), true},
      {"atelier", 0.0, {27, 18, 1, 1}, rgb(0xc8a878), true},
  };
  for (const auto& p : probes)
    EXPECT_EQ(has(draw(p.kind, p.t), p.r, p.c), p.present)
        << p.kind << " t=" << p.t << " (" << p.r.x << ", " << p.r.y << ")";

  // The forge's tongues stay on row 20, between one and three pixels, and change with the step.
  std::vector<float> heights;
  // The extra 0.01 s puts each sample just inside its step instead of on the edge. Tongues are
  // recognised by a width of 1, a column from 29 to 32 and a bottom edge at 21, which makes row 20
  // their last.
  for (int f = 0; f < 6; ++f)
    for (const auto& s : draw("forge", f / 8.0 + 0.01))
      if (s.r.w == 1 && s.r.x >= 29 && s.r.x <= 32 && s.r.y + s.r.h == 21) {
        EXPECT_GE(s.r.h, 1);
        EXPECT_LE(s.r.h, 3);
        // Column 29 is followed alone; it must have one tongue in each of the six steps, which the
        // count below confirms.
        if (s.r.x == 29) heights.push_back(s.r.h);
      }
  ASSERT_EQ(heights.size(), 6u);
  EXPECT_NE(heights[0], heights[1]);
}

TEST(RoomAnim, RoomCards) {
  Art art;
  const Rgba8 bg{10, 200, 10, 255};
  const Vec2 pos(30, 20);
  // Room, animation, then the resident standing: pontlevis and rempart have none.
  for (const auto& kind :
       {std::string("pontlevis"), std::string("rempart"), std::string("forge")}) {
    // card is drawn by the one call under test, hand by its separate parts. Comparing all pixels
    // also fixes the order, since the resident has to cover the animation behind him.
    Image card(100, 60, bg), hand(100, 60, bg);
    DrawTarget ct(card), ht(hand);
    art.draw_room_card(ct, kind, pos, 1.3, 1);
    ht.draw_texture(art.room_tex(kind, 1), pos);
    art.room_anim(ht, kind, 1.3, pos);
    // The resident's foot point is (20, 26) within the room. He stands still, unmirrored, in the
    // colours of side 1 like the room.
    if (kind == "forge") art.draw_person(ht, "forgeron", pos + Vec2(20, 26), 1.3, 1, false, 1);
    EXPECT_EQ(card, hand) << kind;
  }
  // A kind outside the catalogue has no resident to look up: the room alone, no animation.
  {
    Image card(100, 60, bg), hand(100, 60, bg);
    DrawTarget ct(card), ht(hand);
    art.draw_room_card(ct, "xyz", pos, 2.0, 0);
    ht.draw_texture(art.room_tex("xyz", 0), pos);
    EXPECT_EQ(card, hand);
  }
  // The king stands left of the throne, at x 12.
  Image card(100, 60, bg);
  DrawTarget target(card);
  art.draw_room_card(target, "trone", pos, 0, 0);
  const Image king = art.person_tex("roi", 0, 0, false)->image();
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x)
      if (king.get(x, y).a == 255) {
        // With the foot at (12, 26) in a room placed at (30, 20), the sprite's corner lies at (30
        // + 12 − 4, 20 + 26 − 12) = (38, 34). Matching every opaque pixel also shows that nothing
        // is drawn over the king at t = 0.
        ASSERT_EQ(card.get(30 + 12 - 4 + x, 20 + 26 - 12 + y), king.get(x, y)) << x << "," << y;
      }
}

}  // namespace
