// Triangle tokens and rings, the 9 × 9 HUD icons and the 7 × 7 icons set inside card texts.
#include <algorithm>

#include "art/art.h"
#include "art/kind_colors.h"
#include "rules/cards.h"

namespace vorlanes {

namespace {

// Paints tiny pixel images stroke by stroke and hands them out as textures. Each texture method
// here gives _cached a text key and a lambda that paints the picture. Strokes lie on top of each
// other: a dark shape usually goes down first, colours fill it, and CLEAR cuts pieces out again,
// so the order of calls is part of the drawing. HUD icons go through paint_hud, a chain of key
// tests, while text icons are read from letter grids. An unknown key still yields an image: a
// token without an emblem, or an empty icon.
constexpr Color CREAM = rgb(0xfff6d8);
constexpr Color WHITE = Color::white();

// Both ends are inclusive, hence the + 1: y0 = 3 and y1 = 5 paint three pixels. The same holds for
// hline and area.
void vline(Image& img, int x, int y0, int y1, const Color& c) {
  Art::rect(img, x, y0, 1, y1 - y0 + 1, c);
}
void hline(Image& img, int x0, int x1, int y, const Color& c) {
  Art::rect(img, x0, y, x1 - x0 + 1, 1, c);
}
// Takes both x bounds first and then both y bounds, unlike Art::rect, which wants a corner and a
// size.
void area(Image& img, int x0, int x1, int y0, int y1, const Color& c) {
  Art::rect(img, x0, y0, x1 - x0 + 1, y1 - y0 + 1, c);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The attack–protect–build triangle

TextureRef Art::tri_token_tex(std::string_view kind) const {
  // A kind outside the table gets the two palette greys as fallback and matches no branch below,
  // so it comes out as a plain disc.
  return _cached("tri_" + std::string(kind), [kind] {
    const auto pair = KindColors::type_col(kind);
    const Color main = pair ? rgb(pair->main) : pal('g');
    const Color dark = pair ? rgb(pair->dark) : pal('d');
    Image img = _img(15, 15);
    disc(img, 7, 7, 7.2f, K);
    disc(img, 7, 7, 6.2f, main);
    // The centre sits one pixel lower than that of the disc beneath, which leaves a wider rim of
    // the main colour at the top than at the bottom.
    disc(img, 7, 8, 5.0f, mix(dark, main, 0.4f));
    if (kind == "build") {
      // A 5 × 5 wall with three separate pixels above it as battlements; the door is painted last
      // because it overwrites the wall.
      area(img, 5, 9, 6, 10, CREAM);
      for (int x : {5, 7, 9}) px(img, x, 5, CREAM);
      px(img, 7, 9, K);
      px(img, 7, 10, K);
    } else if (kind == "protect") {
      // The rows narrow from five pixels to three to one, which gives the shield its point. The
      // centre line in the main colour must follow the fill.
      area(img, 5, 9, 4, 7, CREAM);
      area(img, 6, 8, 8, 9, CREAM);
      px(img, 7, 10, CREAM);
      vline(img, 7, 5, 8, main);
    } else if (kind == "attack") {
      vline(img, 7, 3, 9, CREAM);
      hline(img, 5, 9, 9, CREAM);
      px(img, 7, 10, GOLD);
      px(img, 7, 11, GOLD);
    }
    return img;
  });
}

// A negative side means the gold ring, 0 the first banner, and 1 or more the second, so the BANNER
// index stays within 0 and 1.
TextureRef Art::tri_ring_tex(int side) const {
  const Color c = side < 0 ? GOLD : lighten(BANNER[side >= 1 ? 1 : 0][0], 0.2f);
  // The key holds the colour, not the side, so a changed banner colour leads to a new ring instead
  // of the old one.
  return _cached("tri_ring_" + hex8(c), [c] {
    Image img = _img(21, 21);
    // Painted from the outside in: a dark edge down to radius 9.2, the colour down to 8.0, a dark
    // inner edge down to 7.4, and CLEAR last to open the hole. In another order a larger disc
    // would cover the smaller ones.
    disc(img, 10, 10, 10.0f, K);
    disc(img, 10, 10, 9.2f, c);
    disc(img, 10, 10, 8.0f, K);
    disc(img, 10, 10, 7.4f, CLEAR);
    return img;
  });
}

// ---------------------------------------------------------------------------------------------
// HUD icons

const std::array<std::string_view, 24> Art::HUD_KEYS = {
    "or",          "trone",       "cases",           "salles",         "lord_paysan", "lord_moine",
    "lord_mage",   "lord_soldat", "lord_alchimiste", "lord_roi",       "meteo_jour",  "meteo_aube",
    "meteo_brume", "meteo_nuit",  "meteo_orage",     "meteo_couchant", "pioche",      "blason",
    "conseil",     "defausse",    "options",         "porte",          "fureur",      "menace",
};

namespace {

// Expects a 9 × 9 image, with coordinates from 0 to 8. Each entry of HUD_KEYS has its branch here;
// a key without one leaves the image untouched, so a new key needs a new branch too.
void paint_hud(const Art& art, Image& img, std::string_view key) {
  const Color Y = Art::pal('Y'), red = Art::pal('r'), grey = Art::pal('l');
  const Color parchment = rgb(0xeadcb4);
  const Color stone_mid = art.STONE[0][1], stone_light = art.STONE[0][0];
  if (key == "or") {
    Art::disc(img, 4, 4, 4.4f, Art::K);
    Art::disc(img, 4, 4, 3.5f, Y);
    Art::disc(img, 4, 4, 2.6f, Art::GOLD);
    Art::px(img, 3, 2, WHITE);
    Art::px(img, 2, 3, WHITE);
    vline(img, 4, 3, 5, Y);
  } else if (key == "trone") {
    area(img, 0, 8, 2, 7, Art::K);
    area(img, 1, 7, 4, 5, Art::GOLD);
    hline(img, 1, 7, 6, Y);
    for (int x : {1, 4, 7}) vline(img, x, 2, 3, Art::GOLD);
    Art::px(img, 4, 2, WHITE);
    Art::px(img, 4, 1, Art::K);
    Art::px(img, 2, 5, red);
    Art::px(img, 4, 5, Art::pal('u'));
    Art::px(img, 6, 5, red);
    // Opens the gaps between the three points on row 2. Row 3 loses just its two outer corners, so
    // the dark pixels between the points stay there as an outline.
    for (int x : {0, 2, 3, 5, 6, 8}) Art::px(img, x, 2, Art::CLEAR);
    Art::px(img, 0, 3, Art::CLEAR);
    Art::px(img, 8, 3, Art::CLEAR);
  } else if (key == "cases") {
    // The dark square also supplies the grid lines: tiles of 3 pixels at 1 and 5 cover 1 to 3 and
    // 5 to 7, leaving 0, 4 and 8 dark.
    area(img, 0, 8, 0, 8, Art::K);
    for (Pt p : {Pt{1, 1}, Pt{5, 1}, Pt{1, 5}}) {
      Art::rect(img, p.x, p.y, 3, 3, stone_mid);
      Art::rect(img, p.x, p.y, 3, 1, stone_light);
    }
    Art::rect(img, 5, 5, 3, 3, Art::GOLD);
    Art::px(img, 5, 5, WHITE);
  } else if (key == "salles") {
    area(img, 1, 7, 1, 8, Art::K);
    area(img, 2, 6, 3, 7, stone_mid);
    hline(img, 2, 6, 3, stone_light);
    for (int x : {2, 4, 6}) Art::px(img, x, 2, stone_mid);
    // Clearing the odd columns of row 1 leaves dark caps at 2, 4 and 6, right above the
    // battlements of row 2.
    for (int x : {1, 3, 5, 7}) Art::px(img, x, 1, Art::CLEAR);
    vline(img, 4, 6, 7, Art::K);
    Art::px(img, 3, 7, Art::K);
  } else if (key == "lord_paysan") {
    vline(img, 4, 2, 8, Y);
    // The grains alternate: even rows on the left of the stalk, odd rows on the right, and one on
    // the tip.
    for (Pt p : {Pt{3, 2}, Pt{3, 4}, Pt{3, 6}, Pt{5, 3}, Pt{5, 5}, Pt{5, 7}, Pt{4, 1}})
      Art::px(img, p.x, p.y, Art::GOLD);
  } else if (key == "lord_moine") {
    const Color w = rgb(0xf2f0e6);
    vline(img, 4, 1, 8, w);
    hline(img, 2, 6, 3, w);
  } else if (key == "lord_mage") {
    Art::disc(img, 4, 4, 3.4f, rgb(0xc89ae8));
    // A crescent is a full disc with a second, shifted disc of CLEAR bitten out of it. The night
    // icon below is made the same way.
    Art::disc(img, 6, 3, 2.8f, Art::CLEAR);
    Art::px(img, 7, 6, rgb(0xf2f0ff));
  } else if (key == "lord_soldat") {
    vline(img, 4, 1, 8, Art::WOOD);
    area(img, 5, 6, 1, 4, grey);
    Art::px(img, 7, 2, grey);
    Art::px(img, 7, 3, grey);
  } else if (key == "lord_alchimiste") {
    vline(img, 4, 1, 2, grey);
    Art::disc(img, 4.5f, 5.5f, 2.6f, rgb(0x5ad2b4));
    Art::px(img, 3, 4, rgb(0xe8fff4));
  } else if (key == "lord_roi") {
    const Color scale = rgb(0xc8323c), horn = rgb(0xe8dcc0);
    area(img, 1, 6, 3, 5, scale);
    area(img, 6, 7, 4, 5, scale);
    Art::px(img, 2, 2, horn);
    Art::px(img, 1, 1, horn);
    Art::px(img, 4, 4, Art::GOLD);
    hline(img, 5, 7, 6, rgb(0x7a1f2e));
  } else if (key == "meteo_jour") {
    Art::disc(img, 4, 4, 2.6f, Art::GOLD);
    for (Pt p : {Pt{4, 0}, Pt{4, 8}, Pt{0, 4}, Pt{8, 4}, Pt{1, 1}, Pt{7, 1}, Pt{1, 7}, Pt{7, 7}})
      Art::px(img, p.x, p.y, Y);
  } else if (key == "meteo_aube") {
    Art::disc(img, 4, 6, 3.2f, rgb(0xf0a890));
    // Cuts the sun off from row 6 down. The horizon line is drawn on that same row, so it has to
    // come after the clearing.
    area(img, 0, 8, 6, 8, Art::CLEAR);
    hline(img, 0, 8, 6, rgb(0x8a6aa8));
    for (Pt p : {Pt{4, 1}, Pt{1, 3}, Pt{7, 3}}) Art::px(img, p.x, p.y, rgb(0xf8d0a8));
  } else if (key == "meteo_brume") {
    for (int y : {2, 5, 8}) hline(img, 2, 8, y, rgb(0xc8c0d8));
  } else if (key == "meteo_nuit") {
    Art::disc(img, 4, 5, 3.4f, rgb(0xe8e0c8));
    Art::disc(img, 6, 4, 3.0f, Art::CLEAR);
    Art::px(img, 7, 1, CREAM);
  } else if (key == "meteo_orage") {
    const Color cloud = rgb(0x8a8ca0);
    Art::disc(img, 3, 3, 2.2f, cloud);
    Art::disc(img, 6, 3, 2.4f, cloud);
    area(img, 1, 7, 3, 4, cloud);
    // Each drop on row 7 continues one column to the left on row 8, for instance 2 then 1, which
    // makes the rain slant.
    for (Pt p : {Pt{2, 7}, Pt{4, 7}, Pt{6, 7}, Pt{1, 8}, Pt{3, 8}, Pt{5, 8}})
      Art::px(img, p.x, p.y, Art::SKY_GLASS);
  } else if (key == "meteo_couchant") {
    const Color cloud = rgb(0xe8c8d8);
    Art::disc(img, 3, 5, 2.0f, cloud);
    Art::disc(img, 6, 4, 2.4f, cloud);
    area(img, 1, 7, 5, 6, cloud);
  } else if (key == "pioche") {
    const Color back = rgb(0x7a1f2e), front = rgb(0xc8323c);
    Art::box(img, 4, 4, 5, 7, back);
    Art::box(img, 3, 3, 5, 7, back);
    Art::box(img, 2, 2, 5, 7, front);
    Art::px(img, 2, 3, Art::GOLD);
  } else if (key == "blason") {
    const Color light = art.BANNER[0][0], mid = art.BANNER[0][1], dark = art.BANNER[0][2];
    // The dark rows are 7, 5, 3 and 1 pixels wide towards the tip. The fill follows with 5, 3 and
    // 1 and stops a row earlier, so a one-pixel border remains all round.
    area(img, 1, 7, 0, 5, Art::K);
    hline(img, 2, 6, 6, Art::K);
    hline(img, 3, 5, 7, Art::K);
    Art::px(img, 4, 8, Art::K);
    area(img, 2, 6, 1, 5, mid);
    hline(img, 3, 5, 6, mid);
    Art::px(img, 4, 7, mid);
    hline(img, 2, 6, 1, light);
    area(img, 3, 5, 3, 5, Art::GOLD);
    Art::px(img, 3, 2, Art::GOLD);
    Art::px(img, 5, 2, Art::GOLD);
    Art::px(img, 4, 4, dark);
  } else if (key == "conseil") {
    area(img, 1, 7, 1, 2, Art::K);
    hline(img, 2, 6, 1, Art::WOOD);
    area(img, 2, 6, 3, 6, parchment);
    Art::px(img, 1, 3, Art::K);
    Art::px(img, 7, 3, Art::K);
    vline(img, 1, 4, 6, Art::K);
    vline(img, 7, 4, 6, Art::K);
    hline(img, 3, 5, 4, rgb(0x3a2420));
    hline(img, 3, 4, 5, rgb(0x3a2420));
    area(img, 1, 7, 7, 8, Art::K);
    hline(img, 2, 6, 7, Art::WOOD);
  } else if (key == "defausse") {
    area(img, 1, 7, 3, 7, Art::K);
    area(img, 2, 6, 4, 6, parchment);
    hline(img, 3, 5, 5, rgb(0x8a3a2a));
    Art::px(img, 6, 2, Art::K);
    Art::px(img, 7, 2, Art::K);
  } else if (key == "options") {
    Art::disc(img, 4, 4, 4.4f, Art::K);
    Art::disc(img, 4, 4, 3.4f, rgb(0xb8b4c8));
    for (Pt p : {Pt{0, 0}, Pt{8, 0}, Pt{0, 8}, Pt{8, 8}}) Art::px(img, p.x, p.y, Art::CLEAR);
    // These four lie 4 pixels from the centre, in the dark rim between radii 3.4 and 4.4, and
    // break it up into the teeth of a cog.
    for (Pt p : {Pt{4, 0}, Pt{4, 8}, Pt{0, 4}, Pt{8, 4}}) Art::px(img, p.x, p.y, rgb(0x8a8698));
    Art::disc(img, 4, 4, 1.6f, Art::K);
    Art::px(img, 3, 2, WHITE);
  } else if (key == "porte") {
    area(img, 1, 7, 1, 8, Art::K);
    Art::px(img, 1, 1, Art::CLEAR);
    Art::px(img, 7, 1, Art::CLEAR);
    area(img, 2, 6, 2, 8, rgb(0x8a5a2a));
    vline(img, 4, 2, 8, rgb(0x5a3418));
    Art::px(img, 2, 2, Art::K);
    Art::px(img, 6, 2, Art::K);
    Art::px(img, 5, 5, Art::GOLD);
  } else if (key == "fureur") {
    // The dark flame is laid first and the orange one, narrower and starting a row lower, goes
    // inside it; the gold core comes last.
    Art::disc(img, 4, 6, 2.6f, Art::K);
    area(img, 3, 5, 1, 5, Art::K);
    Art::disc(img, 4, 6, 1.8f, Art::pal('o'));
    vline(img, 4, 2, 5, Art::pal('o'));
    Art::px(img, 3, 4, Art::pal('o'));
    Art::px(img, 4, 5, Art::GOLD);
    Art::px(img, 4, 6, Art::GOLD);
  } else if (key == "menace") {
    Art::line(img, 1, 1, 7, 7, grey);
    Art::line(img, 7, 1, 1, 7, grey);
    for (Pt p : {Pt{1, 6}, Pt{2, 7}, Pt{7, 6}, Pt{6, 7}}) Art::px(img, p.x, p.y, red);
    Art::px(img, 2, 6, Art::GOLD);
    Art::px(img, 6, 6, Art::GOLD);
    // Marks the pixel where the two diagonals cross, so it must be painted after both lines.
    Art::px(img, 4, 4, WHITE);
  }
}

}  // namespace

TextureRef Art::hud_icon_tex(std::string_view key) const {
  return _cached("hud_" + std::string(key), [this, key] {
    Image img = _img(9, 9);
    paint_hud(*this, img, key);
    return img;
  });
}

TextureRef Art::hud_icon_big(std::string_view key, int factor) const {
  // Clamped before the key is built, so factors 0 and -5 share the entry for 1, and 40 shares the
  // one for 32.
  factor = std::clamp(factor, 1, 32);
  return _cached("hudbig_" + std::string(key) + "_" + std::to_string(factor),
                 [this, key, factor] { return hud_icon_tex(key)->image().scaled(factor); });
}

// ---------------------------------------------------------------------------------------------
// Text icons

const std::array<Art::TextIcon, 8> Art::TEXT_ICONS = {{
    {"or", {"..kkk..", ".kyyyk.", "kywyyYk", "kyyyyYk", "kyyyYYk", ".kYYYk.", "..kkk.."}, 7},
    {"pv", {".kk.kk.", "krrkrrk", "krwrrrk", "krrrrRk", ".krrRk.", "..kRk..", "...k..."}, 7},
    {"people", {"..kkk..", ".kssSk.", ".kssSk.", "..kkk..", ".kCCCk.", "kCCCCCk", "kkkkkkk"}, 7},
    {"chevalier", {"..kkk..", ".klllk.", ".kdddk.", "..kkk..", ".kCCCk.", "kCCCCCk", "kkkkkkk"}, 7},
    {"noble", {".y.y.y.", ".kyyyk.", ".kssSk.", "..kkk..", ".kCCCk.", "kCCCCCk", "kkkkkkk"}, 7},
    {"carte", {".kkkkk.", ".kyyyk.", ".kypyk.", ".kyPyk.", ".kypyk.", ".kyyyk.", ".kkkkk."}, 7},
    {"degat", {"r.r.r", ".ooo.", "royor", ".ooo.", "r.r.r"}, 5},
    {"action", {"y....", "yyy..", "yyyyy", "yyy..", "y...."}, 5},
}};

TextureRef Art::text_icon_tex(std::string_view key) const {
  return _cached("ticon_" + std::string(key), [key] {
    Image img = _img(7, 7);
    Color body = rgb(0xa7a9be);
    std::string_view name = key;
    // A class key lends its own colour to the body. Apart from chevalier and noble, which have
    // their own grids, classes share the people grid; Cls::None is not treated as a class.
    if (auto cls = CardDB::find_class(key); cls && *cls != Cls::None) {
      body = rgb(CardDB::class_def(*cls).color);
      name = (key == "chevalier" || key == "noble") ? key : "people";
    } else if (key == "habitant") {
      name = "people";
    }
    const TextIcon* icon = nullptr;
    for (const TextIcon& t : TEXT_ICONS)
      if (t.name == name) icon = &t;
    // An unknown name gives an empty 7 × 7 image, not a failure.
    if (!icon) return img;
    // Centres the grid: size 5 gives an offset of 1, size 7 an offset of 0.
    const int off = (7 - icon->size) / 2;
    // Remembers which pixels belong to the icon itself. The outline pass reads this grid and not
    // the image, so outline pixels cannot grow an outline of their own.
    bool drawn[7][7] = {};
    for (int y = 0; y < icon->size; ++y)
      for (int x = 0; x < static_cast<int>(icon->rows[y].size()); ++x) {
        const char ch = icon->rows[y][x];
        if (ch == '.') continue;
        // The letter C stands for the body colour chosen above; the other letters come from the
        // palette.
        px(img, x + off, y + off, ch == 'C' ? body : pal(ch));
        drawn[y + off][x + off] = true;
      }
    // The 7-pixel grids carry their dark edge in their letters, while the 5-pixel ones get it here
    // from the spare border. Diagonal neighbours do not count: the corner of degat lands on (1, 1)
    // and darkens (0, 1) and (1, 0), but not (0, 0).
    if (icon->size == 5) {
      auto was = [&](int x, int y) { return x >= 0 && y >= 0 && x < 7 && y < 7 && drawn[y][x]; };
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
          if (!drawn[y][x] && (was(x - 1, y) || was(x + 1, y) || was(x, y - 1) || was(x, y + 1)))
            px(img, x, y, K);
    }
    return img;
  });
}

}  // namespace vorlanes
