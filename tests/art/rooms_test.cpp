/*
 * Checks the still pictures of the rooms, 40 × 30 pixels each: stone frame, wall pattern, floor,
 * furniture and the throne room's decoration. Most tests ask room_tex for a kind and a side and
 * compare single pixels with palette letters, stone or glass shades, or hex colours. The pictures
 * also depend on settings kept in Art, namely roof style, window glass and stone. Tests that
 * change one of these request the texture again, expect the new colours, and then put the old
 * setting back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art.h"
#include "rules/cards.h"

using namespace vorlanes;

namespace {

// Expected colours are given in the 8-bit form in which the image returns its pixels.
Rgba8 hex(uint32_t h) { return rgb(h).to8(); }
Rgba8 letter(const Art& art, char ch, int side = 0) { return art.col(ch, side).to8(); }

std::vector<std::string> room_kinds() {
  std::vector<std::string> out;
  for (const RoomDef& r : CardDB::ROOMS) out.emplace_back(r.key);
  return out;
}

// Keeps a side's roof style for the length of a test.
struct RoofStyle {
  // A reference, so the Art must be declared before its RoofStyle: locals are destroyed in reverse
  // order, and the destructor still needs it.
  Art& art;
  int side;
  std::string keep;
  // keep copies the old style in the initialiser list, before the body sets the new one; saved any
  // later, it would hold the new style and the destructor would restore nothing.
  RoofStyle(Art& a, int s, const std::string& style) : art(a), side(s), keep(a.ROOF_STYLE[s]) {
    a.set_roof(s, style);
  }
  // Runs at the end of the scope, and also when a failed ASSERT returns early from the test.
  ~RoofStyle() { art.set_roof(side, keep); }
};

TEST(Rooms, EveryKindIsFortyByThirtyWithoutMagentaAndOpaqueButTheWheelHub) {
  Art art;
  // The table must have one entry for each room kind.
  ASSERT_EQ(Art::ROOM_BG.size(), static_cast<size_t>(ROOM_KIND_COUNT));
  for (const auto& kind : room_kinds()) {
    // room_bg answers an unknown kind with the caserne's entry, so comparing the name proves that
    // this kind has an entry of its own.
    EXPECT_EQ(Art::room_bg(kind).kind, kind);
    for (int side = 0; side < 2; ++side) {
      SCOPED_TRACE(kind + " " + std::to_string(side));
      const Image& img = art.room_tex(kind, side)->image();
      ASSERT_EQ(img.width(), 40);
      ASSERT_EQ(img.height(), 30);
      int clear = 0;
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
          EXPECT_NE(img.get(x, y), Art::MAGENTA.to8());
          if (img.get(x, y).a == 0) {
            ++clear;
            // The atelier's hub: a hole of radius 2.6 around (31, 18).
            EXPECT_EQ(kind, "atelier");
            // The limit is a squared distance: 8 still admits a pixel two columns and two rows
            // away, 4 + 4, but not one three columns away, which gives 9.
            EXPECT_LE((x - 31) * (x - 31) + (y - 18) * (y - 18), 8);
          }
        }
      if (kind == "atelier") {
        // Without this a wheel with no hole, or only a tiny one, would pass the loop above; at
        // least 9 clear pixels are required.
        EXPECT_GT(clear, 8);
      }
    }
  }
}

// Probes at coordinates the room pictures fix, side 0 unless written.
TEST(Rooms, PixelProbes) {
  Art art;
  // Held for the whole test, because the throne room's picture depends on the roof style of its
  // side.
  const RoofStyle plain(art, 0, "");
  // The frame is laid in 8 × 5 bricks: (0, 0) is the first brick's lit corner, (7, 0) its right
  // column and (0, 4) its bottom row, both of them mortar in shade 3.
  const Shades4& st = art.STONE[0];
  // side selects the picture, not always the source of the expected colour: the forge's chimney at
  // (24, 2) is side 1's stone even in side 0's room. Nested calls such as the mage's follow the
  // painting, where the wall is lightened by 0.07 and its pattern by another 0.2.
  struct Probe {
    const char* kind;
    int side, x, y;
    Rgba8 want;
  } probes[] = {
      // stone frame, shade, floor
      {"caserne", 0, 0, 0, st[0].to8()},
      {"caserne", 0, 7, 0, st[3].to8()},
      {"caserne", 0, 0, 4, st[3].to8()},
      {"caserne", 0, 21, 28, st[2].to8()},
      {"caserne", 0, 20, 2, hex(0x443e4e)},
      {"caserne", 0, 2, 14, hex(0x443e4e)},
      {"caserne", 0, 37, 20, hex(0x443e4e)},
      {"caserne", 0, 5, 26, letter(art, 'B')},
      {"caserne", 0, 4, 26, letter(art, 'b')},
      {"caserne", 0, 32, 26, letter(art, 'b')},
      {"caserne", 0, 6, 27, letter(art, 'b')},
      {"caserne", 1, 0, 0, art.STONE[1][0].to8()},
      // wall patterns
      {"grenier", 0, 19, 12, Art::darken(rgb(0x8a6038), 0.14f).to8()},
      {"grenier", 0, 20, 15, Art::darken(rgb(0x8a6038), 0.14f).to8()},
      {"mage", 0, 14, 11, Art::lighten(Art::lighten(rgb(0x3a2a5e), 0.07f), 0.2f).to8()},
      {"bibliotheque", 0, 25, 15, Art::lighten(rgb(0x4a2e2a), 0.07f).to8()},
      {"taverne", 0, 16, 14, hex(0x7a4a2e)},
      // throne room
      {"trone", 0, 8, 26, letter(art, 'r')},
      {"trone", 0, 31, 26, letter(art, 'r')},
      {"trone", 0, 7, 26, letter(art, 'B')},
      {"trone", 0, 4, 3, letter(art, 'Y')},
      {"trone", 0, 4, 5, letter(art, 'q')},
      {"trone", 0, 6, 6, letter(art, 'y')},
      {"trone", 0, 33, 12, letter(art, 'q')},
      {"trone", 1, 34, 12, letter(art, 'Q', 1)},
      {"trone", 0, 19, 6, letter(art, 'y')},
      {"trone", 0, 18, 12, letter(art, 'R')},
      {"trone", 0, 11, 8, letter(art, 'd')},
      // furniture
      {"forge", 0, 24, 2, art.STONE[1][0].to8()},
      {"forge", 0, 28, 15, hex(0x2a1414)},
      {"pontlevis", 0, 8, 27, letter(art, 'k')},
      {"pontlevis", 0, 20, 27, hex(0x1e1420)},
      {"pontlevis", 0, 7, 27, letter(art, 'b')},
      {"pontlevis", 0, 10, 9, letter(art, 'b')},
      {"banque", 0, 14, 11, letter(art, 'y')},  // the strings end on the pans' outer pixels
      {"banque", 0, 13, 11, letter(art, 'k')},
      {"banque", 0, 21, 12, letter(art, 'y')},
      {"banque", 0, 21, 11, hex(0x3e4a3a)},
      {"archers", 0, 9, 4, art.GLASS[1].to8()},
      {"archers", 0, 10, 10, art.GLASS[0].to8()},
      {"caserne", 1, 8, 13, letter(art, 'Q', 1)},
      {"garde", 0, 6, 8, art.BANNER[0][0].to8()},
      {"fetes", 0, 3, 4, letter(art, 'Q')},
      {"fetes", 0, 7, 5, letter(art, 'y')},
      {"atelier", 0, 33, 18, hex(0x8a5a3a)},
      {"cathedrale", 0, 22, 13, letter(art, 'y')},
      {"chancellerie", 0, 9, 9, letter(art, 'q')},
      {"alchimie", 0, 22, 15, letter(art, 'G')},
      // rampart
      {"rempart", 0, 5, 3, st[0].to8()},
      {"rempart", 0, 5, 5, st[3].to8()},
      {"rempart", 0, 9, 8, letter(art, 'k')},
      {"rempart", 0, 10, 19, letter(art, 'k')},
      {"rempart", 0, 10, 7, st[2].to8()},
      {"rempart", 0, 8, 19, st[2].to8()},
      {"rempart", 0, 5, 25, st[0].to8()},
      {"rempart", 0, 19, 27, st[3].to8()},
      {"rempart", 0, 5, 28, st[2].to8()},
  };
  for (const auto& p : probes)
    EXPECT_EQ(art.room_tex(p.kind, p.side)->image().get(p.x, p.y), p.want)
        << p.kind << " " << p.side << " (" << p.x << ", " << p.y << ")";
}

TEST(Rooms, ThroneDecorForEveryStyle) {
  Art art;
  struct Probe {
    const char* style;
    int x, y;
    Rgba8 want;
  } probes[] = {
      {"paysan", 6, 20, letter(art, 'Y')},   {"paysan", 33, 17, letter(art, 'y')},
      {"paysan", 5, 22, letter(art, 'b')},   {"moine", 20, 4, letter(art, 'y')},
      {"moine", 34, 22, letter(art, 'w')},   {"moine", 5, 25, letter(art, 'y')},
      {"mage", 7, 19, hex(0xf2e8ff)},        {"mage", 31, 26, letter(art, 'r')},
      {"mage", 34, 21, letter(art, 'p')},    {"mage", 23, 2, hex(0xe8d0ff)},
      {"soldat", 20, 5, letter(art, 'B')},   {"soldat", 17, 3, letter(art, 'l')},
      {"soldat", 34, 16, letter(art, 'l')},  {"alchimiste", 7, 24, hex(0x8ac05a)},
      {"alchimiste", 31, 22, hex(0xf2fff8)}, {"alchimiste", 34, 21, letter(art, 'l')},
      {"roi", 22, 3, letter(art, 'k')},      {"roi", 20, 5, hex(0xc8b898)},
      {"roi", 25, 2, hex(0xe8dcc0)},         {"roi", 32, 21, letter(art, 'Y')},
      {"roi", 34, 25, letter(art, 'y')},
  };
  for (const auto& p : probes) {
    // Lives for one pass of the loop, so each probe starts from the style Art had before, and the
    // texture is requested while the new style is set.
    const RoofStyle style(art, 1, p.style);
    EXPECT_EQ(art.room_tex("trone", 1)->image().get(p.x, p.y), p.want)
        << p.style << " (" << p.x << ", " << p.y << ")";
  }
  // Each style is a texture of its own; other kinds ignore the style; an unknown style paints
  // nothing.
  TextureRef none, mage, caserne;
  {
    // The braces end the style, but the references taken inside outlive it and can be compared
    // afterwards.
    const RoofStyle s(art, 1, "");
    none = art.room_tex("trone", 1);
    caserne = art.room_tex("caserne", 1);
  }
  {
    const RoofStyle s(art, 1, "mage");
    mage = art.room_tex("trone", 1);
    // The same texture, not just an equal one: a change of style must not cause rooms without
    // throne decoration to be painted again.
    EXPECT_EQ(art.room_tex("caserne", 1), caserne);
  }
  EXPECT_NE(none->image(), mage->image());
  // With both guards gone the original style is back, and the texture painted earlier is found
  // again rather than replaced.
  EXPECT_EQ(art.room_tex("trone", 1), none);
  {
    const RoofStyle s(art, 1, "dragon");
    // Pixels are compared here, not references: an unknown style may have a texture of its own as
    // long as it looks undecorated.
    EXPECT_EQ(art.room_tex("trone", 1)->image(), none->image());
  }
}

TEST(Rooms, UnknownKindsRampartMossAndColourChanges) {
  Art art;
  // A kind outside the catalogue: the caserne's wall, no pattern, no furniture.
  const Image& odd = art.room_tex("xyz", 0)->image();
  // The inner wall, clear of frame and floor. ASSERT stops at the first wrong pixel; EXPECT could
  // report all 17 × 28 = 476 of them.
  for (int y = 9; y <= 25; ++y)
    for (int x = 6; x <= 33; ++x) ASSERT_EQ(odd.get(x, y), hex(0x5e5660)) << x << "," << y;
  EXPECT_EQ(odd.get(5, 26), letter(art, 'B'));
  EXPECT_EQ(Art::room_bg("xyz").kind, "caserne");

  // The rampart's moss is the same at every painting and differs between the sides.
  const Image r0 = art._room_image("rempart", 0), r1 = art._room_image("rempart", 1);
  EXPECT_EQ(art._room_image("rempart", 0), r0);
  // Collects the columns of row 24 that show one of the two moss greens. Whole images would not do
  // for comparing the sides, since their stone shades differ anyway.
  auto moss = [](const Image& img) {
    std::vector<int> xs;
    for (int x = 0; x < 40; ++x)
      if (img.get(x, 24) == hex(0x4e8a42) || img.get(x, 24) == hex(0x3e7a3a)) xs.push_back(x);
    return xs;
  };
  // Side 0 must have some moss; if it had none, the next check would still pass as long as side 1
  // had any.
  EXPECT_FALSE(moss(r0).empty());
  EXPECT_NE(moss(r0), moss(r1));

  // New window glass repaints the rooms; new stone repaints side 0's forge chimney too.
  const Shades3 glass = art.GLASS;
  art.set_glass(rgb(0x102030), rgb(0x203040), rgb(0x304050));
  EXPECT_EQ(art.room_tex("archers", 0)->image().get(10, 10), hex(0x102030));
  // The glass is shared by both sides, so a room of side 1 has to change as well.
  EXPECT_EQ(art.room_tex("catapulte", 1)->image().get(25, 5), hex(0x203040));
  art.set_glass(glass[0], glass[1], glass[2]);
  EXPECT_EQ(art.room_tex("archers", 0)->image().get(10, 10), glass[0].to8());

  // Also a copy, for the same reason. Side 1's stone is changed but side 0's forge is examined: a
  // stored room must be repainted when the other side's stone changes too.
  const Shades4 stone = art.STONE[1];
  art.set_stone(1, {"112233", "223344", "334455", "445566"});
  EXPECT_EQ(art.room_tex("forge", 0)->image().get(24, 2), hex(0x112233));
  art.set_stone(1, {stone.begin(), stone.end()});
  EXPECT_EQ(art.room_tex("forge", 0)->image().get(24, 2), stone[0].to8());
}

TEST(Rooms, StoneWallBricksAndClipping) {
  Art art;
  // 8 × 5 bricks: mortar on each brick's bottom row and right column, odd courses shifted by 4.
  Image img = Art::_img(20, 12);
  // The rectangle starts 3 columns left of the image and runs past its right and bottom edges.
  // Bricks count from the rectangle, not the image: the column in a brick is (x + 3) mod 8 and the
  // row (y − 1) mod 5, so (4, 1) is column 7 and (5, 1) is column 0.
  art._stone_wall(img, -3, 1, 40, 40, 1);
  const Shades4& st = art.STONE[1];
  EXPECT_EQ(img.get(0, 0), Rgba8{});      // above the rectangle
  EXPECT_EQ(img.get(4, 5), st[3].to8());  // row 4 of course 0
  EXPECT_EQ(img.get(4, 1), st[3].to8());  // x − x0 = 7: the right column
  EXPECT_EQ(img.get(5, 1), st[0].to8());  // the next brick's left column
  EXPECT_EQ(img.get(0, 6), st[3].to8());  // course 1: (3 + 4) mod 8 = 7
  // Column 2 + 3 = 5 and row 3 − 1 = 2: the body of the brick, in shade 1.
  EXPECT_EQ(img.get(2, 3), st[1].to8());
  EXPECT_EQ(img.get(3, 4), st[2].to8());  // the row above the mortar
  // Bad brick sizes fall back to the default bricks; nothing is written outside the image.
  Image a = Art::_img(16, 10), b = Art::_img(16, 10);
  // A brick width of 0 could not serve as a divisor for finding the brick, nor could a height of
  // −1 give a sensible row, so both must fall back to the 8 × 5 default.
  art._stone_wall(a, 0, 0, 16, 10, 0, 0, -1);
  art._stone_wall(b, 0, 0, 16, 10, 0);
  EXPECT_EQ(a, b);
  // The rectangle begins beyond the 16 × 10 image, so nothing may change. Its size also requires
  // clipping before the loops: visiting 2^30 × 2^30 pixels one by one would never finish in
  // practice. 100 + 2^30 still fits in a 32-bit int.
  art._stone_wall(a, 100, 100, 1 << 30, 1 << 30, 0);
  EXPECT_EQ(a, b);
}

}  // namespace
