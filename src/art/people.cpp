// The 14 people: templates of palette letters, legs, skins, mirrored sprites, and a person
// drawn standing (or walking) on a foot point.
#include <algorithm>
#include <cmath>

#include "art/art.h"

namespace vorlanes {

// Head in columns 2-6 of rows 0-4 (skin "s" on rows 3-4, one eye at column 5 of row 3, facing
// right), body on rows 5-9, a held object down column 7.
const std::array<Art::PersonDef, 14> Art::PEOPLE = {{
    {"roi",
     {"..y.y.y.", "..yyyyyY", "..yyryyY", "..sssksY", "..swwwsY", ".rwwwwrY", ".rrRrrsY",
      ".rrRrrr.", ".rrRrrr.", ".rrRrrr."},
     0,
     {".rrRrrr.", ".wwwwww."}},
    {"paysan",
     {"........", "...hhh..", ".hhhhhhh", "..sssks.", "..sssss.", "..MMMM..", ".MMmMMs.",
      ".MMmMM..", "..MmMM..", "..bbbb.."},
     'b',
     {}},
    {"marchand",
     {"...kkk..", "...kkk..", "..kkkkk.", "..sssks.", "..sssss.", "..GGeG..", ".GGeyGy.",
      ".GGeGG..", "..GeyG..", "..eeee.."},
     'd',
     {}},
    {"soldat",
     {".......l", "...ggg.l", "..glllgB", "..sssksB", "..sssssB", "..QQQQ.B", ".QQqQQsB",
      ".QQqQQ.B", "..QqQQ.B", "..kkkk.B"},
     'g',
     {}},
    {"archer",
     {"...eee.b", "..eeeeeB", "..eGGGeB", "..essksB", "..essssB", "..GGGG.B", ".GGeGGsB",
      ".GGeGG.B", "..GeGG.B", "..mmmm.b"},
     'b',
     {}},
    {"artilleur",
     {"........", "...nnn..", "..nnnnnn", "..sssks.", "..sssss.", "..uuuu..", ".uunuus.",
      ".uunuu..", "..unuu..", "..mmmm.."},
     'd',
     {}},
    {"mage",
     {"....p..c", "...ppp.B", "..pppppB", "..sssksB", "..swwwsB", ".ppwwppB", ".pPwppsB",
      ".pPppppB", ".pPppppB", ".pPppppB"},
     0,
     {".pPpppp.", ".PPPPPP."}},
    {"moine",
     {"........", "...mmm..", "..mmmmm.", "..mssks.", "..mssss.", ".mmmmmm.", ".mMmmms.",
      ".hhhhhh.", ".mMmmmm.", ".mMmmmm."},
     0,
     {".mMmmmm.", ".bbbbbb."}},
    {"forgeron",
     {"........", "...bbb..", "..bbbbb.", "..sssksd", "..sssssd", "..lmml.d", ".lmmmlsB",
      ".lmmml.B", "..mmmm..", "..mmmm.."},
     'd',
     {}},
    {"alchimiste",
     {"........", "...eee..", "..eeeee.", "..essks.", "..scccs.", ".eeyeee.", ".eGeeesc",
      ".eGeee.c", ".eGeeee.", ".eGeeee."},
     0,
     {".eGeeee.", ".dddddd."}},
    {"garde",
     {"...ggg.l", "..glllgl", "..gggggg", "..sssksg", "..sssssg", ".lQQQQlg", ".lQyQqsg",
      ".lQQQq.g", "..QQQq.g", "..kkkk.g"},
     'g',
     {}},
    {"chevalier",
     {"....rr..", "..lllr..", "..lllll.", "..lkkkl.", "..lllll.", ".gQyQQg.", ".gQyQQg.",
      ".gQyQQg.", "..QyQQ..", "..gggg.."},
     'g',
     {}},
    {"noble",
     {"......w.", "...QQQw.", "..QQQQQ.", "..sssks.", "..sssss.", ".yQQQQy.", ".QqyQQs.",
      ".QqQQQ..", ".QqyQQ..", "..qqqq.."},
     'k',
     {}},
    {"aubergiste",
     {"........", "...www..", "..wwwww.", "..sssks.", "..sssss.", ".owwwwow", ".owwwwsy",
      ".owwwwoY", "..wwww..", "..oooo.."},
     'b',
     {}},
}};

// First the standing pair of rows, then the stride with the feet further apart. person_tex picks
// one by frame and stamps it on rows 10 and 11, below the body.
const std::array<std::array<std::string_view, 2>, 2> Art::LEGS = {{
    {"..L..L..", "..k..k.."},
    {".L....L.", ".k....k."},
}};

// Light tone first, shadow second. person_tex finds skin by exact match with the first pair, so
// that pair must equal the skin colours the templates are stamped with; otherwise the other skins
// would have no effect.
const std::array<std::array<Color, 2>, 4> Art::SKINS = {{
    {rgb(0xf0c8a0), rgb(0xc8906a)},
    {rgb(0xe8b088), rgb(0xb87a50)},
    {rgb(0xc8906a), rgb(0x9a6440)},
    {rgb(0xa87048), rgb(0x7a4a2a)},
}};

// An unknown kind falls back to the second entry, paysan. The result refers into the fixed table,
// so it stays valid.
const Art::PersonDef& Art::person_def(std::string_view kind) {
  for (const PersonDef& p : PEOPLE)
    if (p.kind == kind) return p;
  return PEOPLE[1];
}

TextureRef Art::person_tex(std::string_view kind, int side, int frame, bool flip, int skin) const {
  // Reduced to 0 or 1 before the key is built, so that odd values share an entry instead of adding
  // their own.
  side = side == 1 ? 1 : 0;
  frame = frame == 1 ? 1 : 0;
  const std::string key = "p_" + std::string(kind) + "_" + std::to_string(side) + "_" +
                          std::to_string(frame) + "_" + (flip ? "1" : "0") + "_" +
                          std::to_string(skin);
  const PersonDef& def = person_def(kind);
  return _cached(key, [this, &def, side, frame, flip, skin] {
    Image img = _img(PERSON_W, PERSON_H);
    stamp(img, def.rows, 0, 0, side);
    // Zero marks a kind with a robe, whose two rows replace the legs. Such a person looks the same
    // in both frames.
    if (def.L == 0)
      stamp(img, def.robe, 0, 10, side);
    else
      stamp(img, LEGS[frame], 0, 10, side, def.L);
    // Skin 0 or less keeps the stamped tones. Higher numbers wrap round after four: 5 gives the
    // same tones as 1.
    if (skin > 0) {
      const Rgba8 light = SKINS[0][0].to8(), shadow = SKINS[0][1].to8();
      const Rgba8 to_light = SKINS[skin % 4][0].to8(), to_shadow = SKINS[skin % 4][1].to8();
      for (int y = 0; y < PERSON_H; ++y)
        for (int x = 0; x < PERSON_W; ++x) {
          const Rgba8 p = img.get(x, y);
          // Works on a copy of the pixel and makes one swap at most. That matters for skin 2,
          // whose light tone equals the default shadow: with two separate passes, its light pixels
          // would be changed again to the shadow tone.
          if (p == light)
            img.set(x, y, to_light);
          else if (p == shadow)
            img.set(x, y, to_shadow);
        }
    }
    // Mirrored last, so templates and legs need just the one version facing right.
    return flip ? img.mirrored_x() : img;
  });
}

namespace {

void person_on(const Art& art, DrawTarget& ci, std::string_view kind, Vec2 foot, double t,
               float facing, bool walking, int side, int scale, int skin, const Color& mod) {
  scale = std::clamp(scale, 1, 32);
  // Six frame changes per unit of t: 0.1 gives 0, 0.2 gives 1, 0.4 gives 0 again. A t that is not
  // finite would have no valid int value, so it counts as standing; abs keeps the remainder from
  // going negative.
  const int frame = walking && std::isfinite(t)
                        ? static_cast<int>(std::fmod(std::floor(std::abs(t) * 6), 2.0))
                        : 0;
  const TextureRef tex = art.person_tex(kind, side, frame, facing < 0, skin);
  // The stride lifts the body by one target pixel, whatever the scale, while the shadow stays on
  // the ground.
  const int bob = walking && frame == 1 ? 1 : 0;
  // Rounded down to whole pixels, so the sprite does not blur or jitter between them.
  const float fx = std::floor(foot.x), fy = std::floor(foot.y), s = static_cast<float>(scale);
  ci.draw_rect(Rect2(fx - 3 * s, fy - s, 6 * s, s), Art::K.with_alpha(0.35f));
  // The foot point is the middle of the lower edge. With scale 2 and a foot at (50, 40), the
  // sprite fills 16 × 24 pixels from (42, 16). The tint applies to the sprite and not to the
  // shadow drawn beneath it.
  ci.draw_texture_rect(tex, Rect2(fx - 4 * s, fy - 12 * s - static_cast<float>(bob), 8 * s, 12 * s),
                       mod);
}

}  // namespace

void Art::draw_person(DrawTarget& ci, std::string_view kind, Vec2 foot, double t, float facing,
                      bool walking, int side, int scale, int skin, const Color& mod) const {
  person_on(*this, ci, kind, foot, t, facing, walking, side, scale, skin, mod);
}

}  // namespace vorlanes
