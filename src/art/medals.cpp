// Feat medals: a ribboned gold disc with the feat's emblem, greyed until earned, and the
// glint that sweeps across an earned one.
#include <cmath>

#include "art/art.h"

namespace vorlanes {

// Draws a medal in layers and lays an emblem from this table over it. Each emblem is seven rows of
// seven cells, split by bars, which medal_tex reads through PixelFont::parse and inks where it
// finds a #. medal_glint_tex takes the earned medal as its base and brightens a slanted stripe of
// it, one picture per step.
const std::array<Art::Emblem, 19> Art::MEDAL_EMBLEMS = {{
    {"victoire", ".....##|....###|#..###.|.####..|..##...|.#.#...|#...#.."},
    {"intact", "#######|#..#..#|#.###.#|#..#..#|.#.#.#.|..#.#..|...#..."},
    {"eclair", "...##..|..##...|.##....|#####..|...##..|..##...|.##...."},
    {"batisseur", "#.#.#.#|#######|.#####.|.#####.|.##.##.|.##.##.|.##.##."},
    {"demolisseur", "##.....|###..#.|####...|#.###..|#####.#|##.####|#######"},
    {"econome", ".#####.|###.###|###.###|#.....#|###.###|###.###|.#####."},
    {"maitre", "#..#..#|##.#.##|#######|#######|.......|#######|#######"},
    {"dragon", "#..#..#|##.#.##|###.###|.#####.|..###..|..#.#..|.##.##."},
    {"conquerant", "######.|####...|######.|#......|#......|#......|###...."},
    {"foule", "#.#.#.#|#.#.#.#|#.#.#.#|#.#.#.#|#.#.#.#|.......|#######"},
    {"cour", "...#...|..###..|.#####.|#######|#.#.#.#|#.#.#.#|#######"},
    {"ordres", "##...##|##...##|.......|...#...|.......|##...##|##...##"},
    {"enigmes", "..###..|.##.##.|....##.|...##..|...#...|.......|...#..."},
    {"fuite", "...#...|..##...|.######|#######|.######|..##...|...#..."},
    {"allies", "####...|#..#...|#..#...|#######|...#..#|...#..#|...####"},
    {"retour", "..#####|....###|...####|..###.#|.###...|###....|.#....."},
    {"vengeance", "...#...|..###..|..###..|..###..|#######|...#...|..###.."},
    {"cimes", "...#...|..#.#..|..#.#..|.#...#.|.#.#.#.|#.#.#.#|#######"},
    {"charivari", ".##...#|###..##|.##.###|.######|..####.|...#.#.|..##.##"},
}};

// An id missing from the table still gives a medal, with a bare face. The earned flag changes
// colours alone; the shapes are the same.
TextureRef Art::medal_tex(std::string_view id, bool earned) const {
  return _cached("medal_" + std::string(id) + "_" + (earned ? "1" : "0"), [this, id, earned] {
    const Color ribbon_l = earned ? BANNER[0][1] : rgb(0x4a4458);
    const Color ribbon_r = earned ? pal('r') : rgb(0x3a3448);
    const Color face = earned ? GOLD : rgb(0x6b6480);
    const Color edge = earned ? pal('Y') : rgb(0x4a4458);
    const Color glint = earned ? rgb(0xfff6d8) : rgb(0x8a8098);
    Image img = _img(16, 18);
    rect(img, 3, 0, 4, 6, ribbon_l);
    rect(img, 9, 0, 4, 6, ribbon_r);
    px(img, 6, 5, K);
    px(img, 9, 5, K);
    disc(img, 7.5f, 11.5f, 6.4f, K);
    disc(img, 7.5f, 11.5f, 5.6f, edge);
    // The centre is half a pixel higher than that of the rim, so more of the rim shows below the
    // face.
    disc(img, 7.5f, 11.0f, 4.8f, face);
    // Painted before the emblem, whose first row is also y = 8. Where that row has ink in its
    // second cell, as in intact, the ink covers this pixel.
    px(img, 5, 8, glint);
    for (const Emblem& e : MEDAL_EMBLEMS) {
      if (e.id != id) continue;
      const auto rows = PixelFont::parse(e.rows);
      const Color ink = darken(edge, 0.35f);
      // The emblem's own rows start at PixelFont::TOP in the parsed glyph. They land on columns 4
      // to 10 and rows 8 to 14.
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < static_cast<int>(rows[PixelFont::TOP + y].size()); ++x)
          if (rows[PixelFont::TOP + y][x] == '#') px(img, 4 + x, 8 + y, ink);
    }
    return img;
  });
}

TextureRef Art::medal_glint_tex(std::string_view id, int step) const {
  return _cached("medal_glint_" + std::string(id) + "_" + std::to_string(step), [this, id, step] {
    Image img = medal_tex(id, true)->image();
    const Color shine = rgb(0xfff6d8);
    for (int k = 0; k < 3; ++k)
      for (int y = 6; y <= 17; ++y) {
        // The stripe is three pixels wide and moves one column left every two rows: step 4 with k
        // = 1 gives x = 5 on row 6 and x = 0 on row 17. Steps below -2 or above 20 miss the image.
        const int x = step + k - (y - 6) / 2;
        if (x < 0 || x > 15) continue;
        const Color c = img.get_color(x, y);
        // Lets through solid pixels with enough red and green, so the empty surroundings stay
        // empty. The middle of the stripe shines twice as strongly as its sides.
        if (c.a > 0.5f && c.r > 0.6f && c.g > 0.45f)
          px(img, x, y, mix(c, shine, k == 1 ? 0.6f : 0.3f));
      }
    return img;
  });
}

}  // namespace vorlanes
