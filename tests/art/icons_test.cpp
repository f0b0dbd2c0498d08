/*
 * Checks the painted icons of Art: sizes, chosen pixels, and how textures are reused or replaced
 * when colours change. A catalogue of deferred calls drives the size check, a table of probes pins
 * single pixels, and the later tests compare whole pictures or derive edges by formula. Art
 * carries state, namely the banners, stones and roof styles, and the pictures follow it, so tests
 * build their own Art and set a style or colour before asking for the texture that shows it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "art/art.h"

using namespace vorlanes;

namespace {

// Opaque 8-bit form of a 0xRRGGBB value, to compare exactly with a stored pixel.
Rgba8 hex(uint32_t h) { return rgb(h).to8(); }

// Counts opaque pixels of pure magenta, a colour none of the listed icons may contain.
int magenta(const Image& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.get(x, y) == Rgba8{255, 0, 255, 255};
  return n;
}

// One icon to check: the name appears in failure messages, and make paints or fetches the texture
// only when called.
struct Sized {
  std::string name;
  std::function<TextureRef()> make;
  int w, h;
};

// The functions hold art by reference, so the Art must outlive the list. Loop variables are
// captured by value, because the calls run after the loops have ended.
std::vector<Sized> every_icon(Art& art) {
  std::vector<Sized> out;
  for (const char* k : {"attack", "protect", "build"})
    out.push_back({k, [&art, k] { return art.tri_token_tex(k); }, 15, 15});
  // Side −1 asks for the gold ring that belongs to neither side; 0 and 1 ask for the rings in
  // banner colours.
  for (int s : {-1, 0, 1})
    out.push_back({"ring", [&art, s] { return art.tri_ring_tex(s); }, 21, 21});
  for (auto k : Art::HUD_KEYS) {
    out.push_back({std::string(k), [&art, k] { return art.hud_icon_tex(k); }, 9, 9});
    out.push_back({std::string(k) + "x2", [&art, k] { return art.hud_icon_big(k); }, 18, 18});
  }
  for (const char* k : {"or", "pv", "carte", "degat", "action", "habitant", "gueux", "bourgeois",
                        "chevalier", "noble"})
    out.push_back({k, [&art, k] { return art.text_icon_tex(k); }, 7, 7});
  for (const char* style : {"", "paysan", "moine", "mage", "soldat", "alchimiste", "roi"})
    for (int side : {0, 1})
      out.push_back({std::string("roof ") + style,
                     [&art, side, style] {
                       // The style is state on the Art, so it is set just before painting and
                       // cleared afterwards; otherwise it would carry over to later entries. The
                       // local reference keeps the texture alive across the reset.
                       art.set_roof(side, style);
                       TextureRef t = art.roof_tex(side);
                       art.set_roof(side, "");
                       return t;
                     },
                     46, 22});
  for (const char* k : {"throne", "gold", "other"})
    out.push_back({k, [&art, k] { return art.bonus_icon_tex(k); }, 24, 24});
  out.push_back({"back", [&art] { return art.card_back_tex(); }, 72, 96});
  for (const auto& e : Art::MEDAL_EMBLEMS) {
    auto id = e.id;
    out.push_back({std::string(id), [&art, id] { return art.medal_tex(id, true); }, 16, 18});
    out.push_back({std::string(id), [&art, id] { return art.medal_tex(id, false); }, 16, 18});
    out.push_back({std::string(id), [&art, id] { return art.medal_glint_tex(id, 5); }, 16, 18});
  }
  // A name with no emblem must still yield a medal of the usual size.
  out.push_back({"plain medal", [&art] { return art.medal_tex("inconnue", true); }, 16, 18});
  for (int f = 0; f < 6; ++f)
    out.push_back({"boom", [&art, f] { return art.boom_tex(f); }, 28, 28});
  out.push_back({"cursor1", [&art] { return art.cursor_tex(1); }, 10, 15});
  // Without an argument the cursor comes at twice its 10 by 15 template.
  out.push_back({"cursor2", [&art] { return art.cursor_tex(); }, 20, 30});
  out.push_back({"cursor3", [&art] { return art.cursor_tex(3); }, 30, 45});
  out.push_back({"hud x3", [&art] { return art.hud_icon_big("or", 3); }, 27, 27});
  // Factors out of range are held to 1 to 32.
  out.push_back({"hud x0", [&art] { return art.hud_icon_big("or", 0); }, 9, 9});
  // The factor is held to 32, giving 10 · 32 by 15 · 32. Used as it stands, 1 << 30 would overflow
  // the size.
  out.push_back({"cursor huge", [&art] { return art.cursor_tex(1 << 30); }, 320, 480});
  return out;
}

}  // namespace

TEST(Icons, SizesAndNoMagenta) {
  Art art;
  for (const Sized& s : every_icon(art)) {
    // Kept in a local so the image stays valid through the checks below.
    TextureRef t = s.make();
    // Stops the test here on a null texture, since the next lines dereference it.
    ASSERT_TRUE(t) << s.name;
    EXPECT_EQ(t->width(), s.w) << s.name;
    EXPECT_EQ(t->height(), s.h) << s.name;
    EXPECT_EQ(magenta(t->image()), 0) << s.name;
  }
}

TEST(Icons, PixelProbes) {
  Art art;
  // A pixel with its expected colour; the texture is fetched only when the probe runs.
  struct Probe {
    const char* what;
    std::function<TextureRef()> tex;
    int x, y;
    Rgba8 c;
  };
  // The clear colour has its colour channels at 0 too, so a transparent pixel with leftover colour
  // would fail.
  const Rgba8 K = Art::K.to8(), gold = Art::GOLD.to8(), cream = hex(0xfff6d8), clear{};
  // Some probes cover odd input: an unknown HUD name gives a clear pixel at the centre, and
  // explosion frame 9 is past the last frame, 5. The cursor at factor 3 is read at (5, 17), which
  // falls in template pixel (1, 5), part of the gold column.
  const Probe probes[] = {
      {"attack blade", [&] { return art.tri_token_tex("attack"); }, 7, 3, cream},
      {"attack grip", [&] { return art.tri_token_tex("attack"); }, 7, 11, gold},
      {"attack main", [&] { return art.tri_token_tex("attack"); }, 7, 1, hex(0xd0413f)},
      {"token rim", [&] { return art.tri_token_tex("build"); }, 0, 7, K},
      {"build door", [&] { return art.tri_token_tex("build"); }, 7, 10, K},
      {"protect stripe", [&] { return art.tri_token_tex("protect"); }, 7, 6, hex(0x5f86c8)},
      {"gold ring", [&] { return art.tri_ring_tex(-1); }, 10, 1, gold},
      {"ring hole", [&] { return art.tri_ring_tex(-1); }, 10, 10, clear},
      {"ring side 0", [&] { return art.tri_ring_tex(0); }, 10, 1,
       Art::lighten(rgb(0x5b8ee6), 0.2f).to8()},
      {"coin", [&] { return art.hud_icon_tex("or"); }, 4, 4, hex(0xc8963a)},
      {"coin glint", [&] { return art.hud_icon_tex("or"); }, 3, 2, Rgba8{255, 255, 255, 255}},
      {"crown jewel", [&] { return art.hud_icon_tex("trone"); }, 4, 5, hex(0x3b6fd6)},
      {"crown notch", [&] { return art.hud_icon_tex("trone"); }, 2, 2, clear},
      {"crown tip", [&] { return art.hud_icon_tex("trone"); }, 4, 1, K},
      {"cases gold", [&] { return art.hud_icon_tex("cases"); }, 6, 6, gold},
      {"cases stone", [&] { return art.hud_icon_tex("cases"); }, 2, 2, hex(0xc9b48a)},
      {"blason mid", [&] { return art.hud_icon_tex("blason"); }, 2, 4, hex(0x3b6fd6)},
      {"blason tip", [&] { return art.hud_icon_tex("blason"); }, 4, 8, K},
      {"mage cut", [&] { return art.hud_icon_tex("lord_mage"); }, 6, 3, clear},
      {"menace crossing", [&] { return art.hud_icon_tex("menace"); }, 4, 4,
       Rgba8{255, 255, 255, 255}},
      {"unknown hud", [&] { return art.hud_icon_tex("nope"); }, 4, 4, clear},
      {"pv glint", [&] { return art.text_icon_tex("pv"); }, 2, 2, hex(0xf2f0e6)},
      {"degat centre", [&] { return art.text_icon_tex("degat"); }, 3, 3, hex(0xf5d061)},
      {"degat outline", [&] { return art.text_icon_tex("degat"); }, 3, 0, K},
      {"or no outline", [&] { return art.text_icon_tex("or"); }, 0, 0, clear},
      {"gueux body", [&] { return art.text_icon_tex("gueux"); }, 3, 5, hex(0xc89a5a)},
      {"bourgeois body", [&] { return art.text_icon_tex("bourgeois"); }, 3, 5, hex(0xf5d061)},
      {"habitant body", [&] { return art.text_icon_tex("habitant"); }, 3, 5, hex(0xa7a9be)},
      {"back edge", [&] { return art.card_back_tex(); }, 0, 0, K},
      {"back ring top", [&] { return art.card_back_tex(); }, 10, 1, hex(0xb8a8e8)},
      {"back ring", [&] { return art.card_back_tex(); }, 1, 10, hex(0x8a78c0)},
      {"back gold", [&] { return art.card_back_tex(); }, 4, 50, gold},
      {"back lattice", [&] { return art.card_back_tex(); }, 6, 12, hex(0x35265a)},
      {"back field", [&] { return art.card_back_tex(); }, 7, 12, hex(0x2a1d45)},
      {"back plus", [&] { return art.card_back_tex(); }, 66, 89, gold},
      {"back door", [&] { return art.card_back_tex(); }, 35, 52, hex(0x2a1820)},
      {"back tower top", [&] { return art.card_back_tex(); }, 32, 43, hex(0xeadcb4)},
      {"throne cross", [&] { return art.bonus_icon_tex("throne"); }, 11, 12, gold},
      {"throne shield", [&] { return art.bonus_icon_tex("throne"); }, 9, 10, hex(0x3b6fd6)},
      {"throne course", [&] { return art.bonus_icon_tex("throne"); }, 4, 11, hex(0x9a845e)},
      {"chest keyhole", [&] { return art.bonus_icon_tex("gold"); }, 11, 15, K},
      {"chest sparkle", [&] { return art.bonus_icon_tex("gold"); }, 19, 3, cream},
      {"medal ribbon", [&] { return art.medal_tex("eclair", true); }, 3, 0, hex(0x3b6fd6)},
      {"medal ribbon r", [&] { return art.medal_tex("eclair", true); }, 12, 0, hex(0xc8323c)},
      {"medal glint", [&] { return art.medal_tex("eclair", true); }, 5, 8, cream},
      {"medal emblem", [&] { return art.medal_tex("eclair", true); }, 7, 8,
       Art::darken(rgb(0xc8963a), 0.35f).to8()},
      {"medal face", [&] { return art.medal_tex("eclair", true); }, 4, 8, gold},
      {"grey ribbon", [&] { return art.medal_tex("eclair", false); }, 3, 0, hex(0x4a4458)},
      {"grey face", [&] { return art.medal_tex("eclair", false); }, 4, 8, hex(0x6b6480)},
      {"plain medal", [&] { return art.medal_tex("inconnue", true); }, 7, 8, gold},
      {"boom 0 core", [&] { return art.boom_tex(0); }, 13, 13, Rgba8{255, 255, 255, 255}},
      {"boom 0 corner", [&] { return art.boom_tex(0); }, 0, 0, clear},
      {"boom 2 core", [&] { return art.boom_tex(2); }, 14, 14, gold},
      {"boom clamp", [&] { return art.boom_tex(9); }, 0, 0, clear},
      {"cursor tip", [&] { return art.cursor_tex(1); }, 0, 0, K},
      {"cursor gold", [&] { return art.cursor_tex(1); }, 1, 11, gold},
      {"cursor fill", [&] { return art.cursor_tex(1); }, 3, 5, cream},
      {"cursor end", [&] { return art.cursor_tex(1); }, 6, 14, K},
      {"cursor 3x", [&] { return art.cursor_tex(3); }, 5, 17, gold},
      {"roof edge", [&] { return art.roof_tex(0); }, 21, 0, K},
      {"roof corner", [&] { return art.roof_tex(0); }, 0, 0, clear},
      {"roof dormer", [&] { return art.roof_tex(0); }, 21, 13, hex(0xf5c860)},
      {"roof bar", [&] { return art.roof_tex(0); }, 23, 13, K},
      {"roof beam", [&] { return art.roof_tex(0); }, 10, 20, hex(0x6b3f2a)},
      {"roof beam end", [&] { return art.roof_tex(0); }, 0, 20, K},
  };
  // The temporary reference lasts to the end of the expression, so reading the pixel through it is
  // valid.
  for (const Probe& p : probes) EXPECT_EQ(p.tex()->image().get(p.x, p.y), p.c) << p.what;
}

TEST(Icons, TokenGlyphsAndRings) {
  Art art;
  // The ring of a side follows its banner: a new texture in the new colour, the old one kept.
  TextureRef before = art.tri_ring_tex(1);
  art.set_banner(1, {"20c040", "108030", "084018"});
  TextureRef after = art.tri_ring_tex(1);
  // While the old reference is held its address cannot be reused, so differing pointers prove a
  // new texture.
  EXPECT_NE(before.get(), after.get());
  EXPECT_EQ(after->image().get(10, 1), Art::lighten(rgb(0x20c040), 0.2f).to8());
  art.set_banner(1, {Art::ENEMY_BANNER.begin(), Art::ENEMY_BANNER.end()});
  // Going back to the first colours returns the very same texture, so rings are kept per colour
  // and not thrown away on a change.
  EXPECT_EQ(art.tri_ring_tex(1).get(), before.get());
}

TEST(Icons, BigIconsRepeatEveryPixel) {
  Art art;
  // These references outlast the TextureRefs they came from, so they rely on the Art still holding
  // both textures.
  const Image& small = art.hud_icon_tex("or")->image();
  const Image& big = art.hud_icon_big("or", 3)->image();
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 27; ++x) ASSERT_EQ(big.get(x, y), small.get(x / 3, y / 3));
}

TEST(Icons, TextIconsShareTheBust) {
  Art art;
  const Image& g = art.text_icon_tex("gueux")->image();
  const Image& b = art.text_icon_tex("bourgeois")->image();
  const Image& h = art.text_icon_tex("habitant")->image();
  // The three body colours, the only thing allowed to differ between the pictures.
  const Rgba8 cg = hex(0xc89a5a), cb = hex(0xf5d061), ch = hex(0xa7a9be);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) {
      // Same picture; only the body colour differs.
      const bool body = g.get(x, y) == cg;
      // The body must cover the same pixels in the three pictures; a pixel that is body in one and
      // not in another fails.
      EXPECT_EQ(body, b.get(x, y) == cb);
      EXPECT_EQ(body, h.get(x, y) == ch);
      if (!body) {
        EXPECT_EQ(g.get(x, y), b.get(x, y));
        EXPECT_EQ(g.get(x, y), h.get(x, y));
      }
    }
  // These two have drawings of their own, not the shared bust in another colour.
  EXPECT_NE(art.text_icon_tex("chevalier")->image(), g);
  EXPECT_NE(art.text_icon_tex("noble")->image(), g);
  EXPECT_EQ(art.text_icon_tex("chevalier")->image().get(3, 5), hex(0x8ab4e0));
  // A 5-row template: every clear pixel touching the drawing is outlined.
  const Image& d = art.text_icon_tex("action")->image();
  EXPECT_EQ(d.get(0, 1), Art::K.to8());
  EXPECT_EQ(d.get(1, 1), hex(0xf5d061));
  // The corner touches the drawing at (1, 1) only diagonally, and that does not count for the
  // outline.
  EXPECT_EQ(d.get(0, 0), Rgba8{});
}

TEST(Icons, RoofStyles) {
  Art art;
  art.set_roof(1, "roi");
  EXPECT_EQ(art.ROOF_STYLE[1], "roi");
  // Copied, not referenced, because the next set_roof changes what roof_tex(1) shows and the old
  // texture may go.
  const Image slate = art.roof_tex(1)->image();
  EXPECT_EQ(slate.get(21, 0), hex(0xc8323c));  // red outline
  EXPECT_EQ(slate.get(1, 19), hex(0xe8dcc0));  // horn tips
  EXPECT_EQ(slate.get(45, 15), hex(0xfff6d8));
  EXPECT_EQ(slate.get(44, 18), hex(0xe8dcc0));
  art.set_roof(1, "alchimiste");
  const Image copper = art.roof_tex(1)->image();
  // This style takes shades from the side's stone, so the expected values are read from the Art
  // and not written out.
  EXPECT_EQ(copper.get(31, 6), art.STONE[1][0].to8());
  EXPECT_EQ(copper.get(32, 10), art.STONE[1][2].to8());
  EXPECT_EQ(copper.get(32, 4), art.STONE[1][1].to8());
  EXPECT_EQ(copper.get(30, 4), Art::K.to8());
  art.set_roof(1, "paysan");
  const Image thatch = art.roof_tex(1)->image();
  // The fringe: column 1 runs 1 + 5 mod 3 = 3 pixels from row 19 in 8a6a30; column 0 one pixel,
  // leaving the slope's outline below it.
  EXPECT_EQ(thatch.get(1, 21), hex(0x8a6a30));
  EXPECT_EQ(thatch.get(0, 19), hex(0xb89040));
  EXPECT_EQ(thatch.get(0, 20), Art::K.to8());
  EXPECT_EQ(thatch.get(2, 20), hex(0xb89040));
  art.set_roof(1, "nonsense");
  // An unknown style is stored as the empty string, which selects the plain tiles.
  EXPECT_EQ(art.ROOF_STYLE[1], "");
  // The plain style: tiles in the side's banner shades; the darkest course on row 2.
  const Image tiles = art.roof_tex(1)->image();
  // The expected shades are rebuilt from the banner colours with the same helpers, so the
  // comparison can be exact.
  const Color dark = Art::darken(rgb(0x7a1f2e), 0.25f),
              mid = Art::mix(rgb(0x7a1f2e), rgb(0xc8323c), 0.35f);
  EXPECT_EQ(tiles.get(23, 2), dark.to8());
  // Two neighbouring pixels of one course: the first is half way between dark and mid, the second
  // is plain mid.
  EXPECT_EQ(tiles.get(22, 4), Art::mix(dark, mid, 0.5f).to8());
  EXPECT_EQ(tiles.get(23, 4), mid.to8());
  // On row 4 the half width is floor(1 + 88/21 + 0.5) = 5, so the roof ends at x 22 + 5 = 27 and
  // the outline stands at 28. The shade is applied to the stored 8-bit pixel, hence the round trip
  // through to8; darkening the unrounded colour could come out one step off.
  EXPECT_EQ(tiles.get(27, 4),
            Art::darken(Color::from8(mid.to8()), 0.3f).to8());  // the row's rightmost pixel
  EXPECT_EQ(tiles.get(28, 4), Art::K.to8());
  // A banner change drops the roofs.
  TextureRef old = art.roof_tex(1);
  art.set_banner(1, {"20c040", "108030", "084018"});
  EXPECT_NE(art.roof_tex(1).get(), old.get());
  art.set_banner(1, {Art::ENEMY_BANNER.begin(), Art::ENEMY_BANNER.end()});
}

TEST(Icons, GlintTouchesOnlyGold) {
  Art art;
  const Image& base = art.medal_tex("victoire", true)->image();
  for (int step = 0; step < 14; ++step) {
    const Image& g = art.medal_glint_tex("victoire", step)->image();
    int changed = 0;
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 16; ++x) {
        // Only pixels that differ from the plain medal are judged, and by their colour before the
        // glint, not after.
        if (g.get(x, y) == base.get(x, y)) continue;
        ++changed;
        const Color c = base.get_color(x, y);
        EXPECT_TRUE(c.a > 0.5f && c.r > 0.6f && c.g > 0.45f) << step << " " << x << "," << y;
        // The glint must stay below the ribbon, off the top six rows.
        EXPECT_GE(y, 6);
      }
    // The first four steps may leave the medal untouched, so a change is demanded only from step 4
    // on.
    if (step >= 4) {
      EXPECT_GT(changed, 0) << step;
    }
  }
  // Not-earned medals use no side colour but share the prefix: a colour change repaints them.
  TextureRef grey = art.medal_tex("victoire", false);
  art.set_stone(1, {"010203", "040506", "070809", "0a0b0c"});
  // The grey medal is still referenced, so a different pointer means it was painted anew.
  EXPECT_NE(art.medal_tex("victoire", false).get(), grey.get());
  art.set_stone(1, {Art::ENEMY_STONE.begin(), Art::ENEMY_STONE.end()});
}

TEST(Icons, EmblemsAreSevenBySeven) {
  for (const auto& e : Art::MEDAL_EMBLEMS) {
    auto bm = PixelFont::parse(e.rows);
    // Only the first row's length is measured here; the rows themselves are counted below.
    ASSERT_EQ(bm[0].size(), 7u) << e.id;
    int rows = 0;
    for (char c : e.rows) rows += c == '|';
    // Bars separate the rows, so six bars make seven rows.
    EXPECT_EQ(rows + 1, 7) << e.id;
  }
  // Pins one emblem in full, and with it its place in the list: index 2.
  EXPECT_EQ(Art::MEDAL_EMBLEMS[2].rows, "...##..|..##...|.##....|#####..|...##..|..##...|.##....");
}

TEST(Icons, CursorTemplateShape) {
  Art art;
  // Stops on a wrong row count, because the lookups below index rows up to 14 without a check.
  ASSERT_EQ(Art::CURSOR.size(), 15u);
  for (auto row : Art::CURSOR) EXPECT_EQ(row.size(), 10u);
  // Takes column then row, while the template is stored row first.
  auto at = [](int x, int y) { return Art::CURSOR[y][x]; };
  for (int y = 0; y <= 13; ++y) EXPECT_EQ(at(0, y), 'K') << y;  // the left edge
  for (int y = 2; y <= 11; ++y) EXPECT_EQ(at(1, y), 'G') << y;  // the gold column
  for (int y = 1; y <= 8; ++y) EXPECT_EQ(at(y, y), 'K') << y;   // the diagonal edge
  for (int x = 5; x <= 9; ++x) EXPECT_EQ(at(x, 9), 'K') << x;   // the base of the head
  EXPECT_EQ(at(4, 10), 'w');
  EXPECT_EQ(at(6, 13), 'w');
  EXPECT_EQ(at(5, 14), 'K');
  EXPECT_EQ(at(6, 14), 'K');
  // The template may use just these four characters; a mistyped one fails here.
  for (auto row : Art::CURSOR)
    for (char c : row) EXPECT_NE(std::string_view("KGw.").find(c), std::string_view::npos);
  // Scaled: each template pixel a block.
  const Image& one = art.cursor_tex(1)->image();
  const Image& two = art.cursor_tex(2)->image();
  // At factor 2 a template pixel becomes a 2 by 2 block, so halving the coordinates finds its
  // source.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(two.get(x, y), one.get(x / 2, y / 2));
}

TEST(Icons, RoofSlopes) {
  Art art;
  const Image& roof = art.roof_tex(0)->image();
  // Row y covers x 23 − h to 22 + h with h = nearest(1 + 22y/21), outlined just outside.
  for (int y = 0; y < 20; ++y) {
    // Adding 0.5 and taking the floor rounds to nearest. On row 10 that is floor(1 + 220/21 + 0.5)
    // = 11, so the roof covers x 12 to 33 with outline at 11 and 34.
    const int h = static_cast<int>(std::floor(1 + 22.0 * y / 21 + 0.5));
    EXPECT_EQ(roof.get(22 - h, y), Art::K.to8()) << y;
    EXPECT_EQ(roof.get(23 + h, y), Art::K.to8()) << y;
    // The loop ends at row 19 for this check: there h is 21 and the pixel read is x 0. On row 20 h
    // would be 22 and x would be −1.
    EXPECT_EQ(roof.get(22 - h - 1, y), Rgba8{}) << y;
    // The first pixel inside the slope must be roof, so the outline is one pixel thick.
    EXPECT_NE(roof.get(23 - h, y), Art::K.to8()) << y;
  }
  // Row 0 written out: h is 1, the roof covers x 22 and 23, and the outline sits at 21 and 24.
  EXPECT_EQ(roof.get(22 - 1, 0), Art::K.to8());
  EXPECT_EQ(roof.get(24, 0), Art::K.to8());
}
