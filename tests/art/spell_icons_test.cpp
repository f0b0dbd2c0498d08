/*
 * Pins the 32x32 pictures painted for the spell cards. The keys are derived from the card table,
 * then the pictures are checked for being distinct, for chosen pixels, for transparent holes and
 * for following the side colours. Comparing texture pointers shows whether a picture was kept or
 * painted anew, while comparing images shows whether its pixels changed, and the recolouring test
 * needs both. Each test builds its own Art, and the recolouring test puts the stock colours back
 * after a change so that its later checks start from them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/art.h"
#include "rules/cards.h"

using namespace vorlanes;

namespace {

Rgba8 c8(const Color& c) { return c.to8(); }

// Promotion cards share one effect, so the target class is appended to tell them apart, as in
// "promote_noble". The result keeps the table's order and any duplicates, which the first test
// looks for.
std::vector<std::string> spell_keys() {
  std::vector<std::string> out;
  for (const CardDef& c : CardDB::CARDS) {
    if (c.type != CardType::spell) continue;
    std::string key(CardDB::effect_key(c.effect));
    if (key == "promote") key += "_" + std::string(CardDB::class_key(c.to));
    out.push_back(key);
  }
  return out;
}

// Counts a pixel as soon as its alpha is above 0, so half-transparent ones are included.
int opaque(const Image& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.get(x, y).a > 0;
  return n;
}

// The rectangle is half open: 10, 6, 4, 3 covers x 10 to 13 and y 6 to 8.
void expect_clear(const Image& img, int x0, int y0, int w, int h, const std::string& what) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) EXPECT_EQ(img.get(x, y).a, 0) << what << " " << x << "," << y;
}

}  // namespace

TEST(ArtSpellIcons, EveryKeyHasItsOwnPicture) {
  Art art;
  const auto keys = spell_keys();
  ASSERT_EQ(keys.size(), 40u);
  // Same size as a set means that no two cards resolve to one key.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 40u);
  std::vector<Image> seen;
  for (const auto& key : keys) {
    const Image& img = art.spell_tex(key)->image();
    ASSERT_EQ(img.width(), 32) << key;
    ASSERT_EQ(img.height(), 32) << key;
    EXPECT_GT(opaque(img), 60) << key;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_NE(img.get(x, y), (Rgba8{255, 0, 255, 255})) << key << " " << x << "," << y;
    // Each picture meets the ones before it, so 40 pictures make 780 comparisons. The list holds
    // copies.
    for (const Image& other : seen) EXPECT_NE(img, other) << key;
    seen.push_back(img);
    EXPECT_EQ(art.spell_tex(key).get(), art.spell_tex(key).get());
  }
  // A bare "promote" lacks its class suffix and counts as unknown. Unknown keys give a fully
  // transparent picture, not a null texture.
  for (const char* unknown : {"promote", "feu", ""})
    EXPECT_EQ(opaque(art.spell_tex(unknown)->image()), 0) << unknown;
}

TEST(ArtSpellIcons, Probes) {
  Art art;
  struct Probe {
    const char* key;
    int x, y;
    Rgba8 want;
  };
  // Coordinates are those of the finished picture, so shifting a drawing by one pixel shows up
  // here. The "fortify" pair at x 1 and x 2 pins an edge: K, then stone.
  const Probe probes[] = {
      {"fire", 19, 19, c8(art.col('w'))},
      {"fire", 20, 20, c8(Art::GOLD)},
      {"fire", 21, 29, c8(Art::K)},
      {"sape", 14, 9, c8(Art::K)},
      {"rain", 0, 24, c8(Art::K)},
      {"blaze", 17, 7, c8(Art::GOLD)},
      {"turncoat", 29, 9, c8(Art::GOLD)},
      {"turncoat", 23, 3, c8(Art::GOLD)},
      {"sabotage", 21, 17, c8(rgb(0x8a8ca6))},
      {"army", 0, 29, c8(Art::K)},
      {"ultimatum", 24, 10, c8(Art::K)},
      {"dragon", 10, 11, c8(Art::K)},
      {"bless", 24, 12, c8(art.col('Y'))},
      {"bless", 26, 8, c8(art.col('h'))},
      {"oil", 24, 20, c8(rgb(0xe8873a))},
      {"fortify", 1, 29, c8(Art::K)},
      {"fortify", 2, 29, c8(art.STONE[0][3])},
      {"fortify", 24, 28, c8(art.STONE[0][1])},
      {"promote_noble", 23, 4, c8(art.col('r'))},
      {"promote_chevalier", 19, 21, c8(Art::GOLD)},
      {"betray", 20, 11, c8(Art::GOLD)},
      {"conscript", 10, 20, c8(Art::WOOD_D)},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(art.spell_tex(p.key)->image().get(p.x, p.y), p.want)
        << p.key << " " << p.x << "," << p.y;
  // Holes left for the card's backdrop.
  expect_clear(art.spell_tex("quake")->image(), 10, 6, 4, 3, "quake");
  // Columns 24 to 31, up to the right edge of the picture.
  expect_clear(art.spell_tex("repair")->image(), 24, 11, 8, 5, "repair");
  // Columns 4 and 27 mirror each other in a picture 32 wide.
  expect_clear(art.spell_tex("betray")->image(), 4, 8, 1, 1, "betray");
  expect_clear(art.spell_tex("betray")->image(), 27, 8, 1, 1, "betray");
}

TEST(ArtSpellIcons, PaintedInTheSideColoursInForce) {
  Art art;
  // Holding these references keeps the first textures alive, so a new texture cannot reuse their
  // address and pass for the old one in the pointer checks below.
  const TextureRef fire = art.spell_tex("fire");
  const TextureRef desert = art.spell_tex("desert");
  // The deserter's tunic (template row 5, column 2, enlarged at (14, 6)) and the two banners.
  EXPECT_EQ(desert->image().get(18, 16), c8(art.BANNER[1][1]));
  EXPECT_EQ(art.spell_tex("betray")->image().get(3, 2), c8(art.BANNER[1][1]));
  EXPECT_EQ(art.spell_tex("betray")->image().get(26, 2), c8(art.BANNER[0][1]));

  // Same colours again, or a new sky glass: nothing is painted again.
  art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});
  art.set_glass(rgb(0x102030), rgb(0x405060), rgb(0x708090));
  EXPECT_EQ(art.spell_tex("fire").get(), fire.get());
  art.set_glass(Art::SKY_GLASS, rgb(0xa8e8f4), rgb(0xffffff));

  art.set_banner(1, {"112233", "445566", "778899"});
  // Fire has a new texture with the same pixels: a banner change renews even pictures that do not
  // show the banner.
  EXPECT_NE(art.spell_tex("fire").get(), fire.get());
  EXPECT_EQ(art.spell_tex("fire")->image(), fire->image());
  EXPECT_NE(art.spell_tex("desert").get(), desert.get());
  // "445566" is entry 1 of the new banner, the same shade that was probed as BANNER[1][1] above.
  EXPECT_EQ(art.spell_tex("desert")->image().get(18, 16), Color::hex("445566").to8());
  EXPECT_EQ(art.spell_tex("betray")->image().get(3, 2), Color::hex("445566").to8());
  EXPECT_EQ(art.spell_tex("betray")->image().get(26, 2), c8(art.BANNER[0][1]));
  art.set_banner(1, {Art::ENEMY_BANNER.begin(), Art::ENEMY_BANNER.end()});

  // The enemy walls follow the right castle's stone.
  art.set_stone(1, {"010203", "040506", "070809", "0a0b0c"});
  EXPECT_EQ(art.spell_tex("quake")->image().get(1, 25), Color::hex("040506").to8());
  art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});
  EXPECT_EQ(art.spell_tex("quake")->image().get(1, 25), c8(art.STONE[1][1]));
}

TEST(ArtSpellIcons, PromotionsShareTheirLayout) {
  Art art;
  // Both references are read side by side, so painting the second picture must leave the first one
  // in place.
  const Image& knight = art.spell_tex("promote_chevalier")->image();
  const Image& noble = art.spell_tex("promote_noble")->image();
  // The gold arrow between the figures is the same in both.
  for (Pt p : {Pt{13, 21}, Pt{17, 19}, Pt{18, 20}, Pt{19, 21}}) {
    EXPECT_EQ(knight.get(p.x, p.y), c8(Art::GOLD));
    EXPECT_EQ(noble.get(p.x, p.y), c8(Art::GOLD));
  }
  EXPECT_EQ(knight.get(3, 0), c8(Art::GOLD));  // the sword's guard
  EXPECT_EQ(noble.get(19, 4), c8(Art::GOLD));  // the crown
}
