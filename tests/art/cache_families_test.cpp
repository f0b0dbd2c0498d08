/*
 * Calls the real makers of Art before and after a colour change and finds out which textures were
 * painted again. Each entry of families() states whether a side's stone and banner colour it; the
 * test holds both setters, on both sides, to that list, and holds the window glass to the rooms
 * alone. The steps share one Art and put its colours back as they go, so each one relies on the
 * state the last one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/art.h"

using namespace vorlanes;

namespace {

// `make` asks for the picture anew at each call, so it returns the cached texture until a change
// drops it.
struct Family {
  std::string name;
  std::function<TextureRef()> make;
  bool side_coloured;  // dropped by every change of a side's stone or banner
};

// Each entry passes the same arguments at every call; different ones could reach another cache
// entry and pass for a repaint. The entries that hold `art` by reference are valid only while that
// Art lives. A family added here with its flag is covered by the test without further code.
std::vector<Family> families(Art& art) {
  const Color bg = rgb(0x121018), border = rgb(0xe8c060);
  return {
      {"room", [&art] { return art.room_tex("forge", 0); }, true},
      {"person", [&art] { return art.person_tex("soldat", 1, 1, true); }, true},
      {"roof", [&art] { return art.roof_tex(1); }, true},
      {"medal", [&art] { return art.medal_tex("victoire", true); }, true},
      {"medal glint", [&art] { return art.medal_glint_tex("victoire", 3); }, true},
      {"bonus", [&art] { return art.bonus_icon_tex("gold"); }, true},
      {"portrait", [&art] { return art.portrait_tex("roi"); }, true},
      {"portrait blink", [&art] { return art.portrait_blink_tex("mage"); }, true},
      {"portrait talk", [&art] { return art.portrait_talk_tex("moine"); }, true},
      {"logo", [&art] { return art.logo_tex(); }, true},
      {"logo other word", [&art] { return art.logo_tex("VORLAN"); }, true},
      {"logo sway", [&art] { return art.logo_sway_tex(); }, true},
      {"logo shine", [&art] { return art.logo_shine_tex(5); }, true},
      {"spell fire", [&art] { return art.spell_tex("fire"); }, true},
      {"spell betray", [&art] { return art.spell_tex("betray"); }, true},
      {"spell unknown", [&art] { return art.spell_tex("promote"); }, true},
      {"map", [&art] { return art.map_tex(3, 1); }, true},
      {"glow", [&art] { return art.glow_tex(); }, false},
      {"panel", [=] { return art.panel_frame_tex(bg, border); }, false},
      {"button", [=] { return art.button_tex(bg, border, true); }, false},
      {"small frame", [=] { return art.small_frame_tex(bg, border); }, false},
      {"vignette", [&art] { return art.vignette_tex(0.35f); }, false},
      {"speech tail", [&art] { return art.speech_tail_tex(); }, false},
      {"ribbon", [&art] { return art.ribbon_tex(); }, false},
      {"title", [&art] { return art.title_tex("MULTIJOUEUR"); }, false},
      {"grabber", [&art] { return art.grabber_tex(false); }, false},
      {"threat", [&art] { return art.threat_tex("bolt", rgb(0xf2f0e6)); }, false},
      {"link", [&art] { return art.link_tex(); }, false},
      {"tip arrow", [&art] { return art.tip_arrow_tex(); }, false},
      {"perch", [&art] { return art.dragon_perch_tex(0); }, false},
      {"dragon", [&art] { return art.dragon_tex(1, true); }, false},
      {"ram", [&art] { return art.ram_tex(); }, false},
      {"hud", [&art] { return art.hud_icon_tex("or"); }, false},
      {"hud big", [&art] { return art.hud_icon_big("trone", 3); }, false},
      {"text icon", [&art] { return art.text_icon_tex("pv"); }, false},
      {"gold ring", [&art] { return art.tri_ring_tex(-1); }, false},
      {"token", [&art] { return art.tri_token_tex("attack"); }, false},
      {"plate", [&art] { return art.cost_plate_tex(7); }, false},
      {"card back", [&art] { return art.card_back_tex(); }, false},
      {"boom", [&art] { return art.boom_tex(2); }, false},
      {"cursor", [&art] { return art.cursor_tex(); }, false},
  };
}

// Asks for every family, applies the change, and tells which came back painted anew.
std::vector<std::string> repainted(Art& art, const std::function<void()>& change) {
  const auto fam = families(art);
  // Held through the change: a dropped texture that is still referenced keeps its address, so its
  // successor cannot land there and look like the same one.
  std::vector<TextureRef> before;
  for (const auto& f : fam) before.push_back(f.make());
  change();
  std::vector<std::string> out;
  // Asking again also fills the cache for the next step. Names come out in list order, as they do
  // from coloured_names(), so the two vectors compare directly.
  for (size_t i = 0; i < fam.size(); ++i)
    if (fam[i].make().get() != before[i].get()) out.push_back(fam[i].name);
  return out;
}

std::vector<std::string> coloured_names(Art& art) {
  std::vector<std::string> out;
  for (const auto& f : families(art))
    if (f.side_coloured) out.push_back(f.name);
  return out;
}

}  // namespace

TEST(ArtCache, EveryFamilyUnderEveryColourSetter) {
  Art art;
  const auto coloured = coloured_names(art);
  // Copies, because the setters overwrite these arrays and the old values are needed to restore
  // them and for the last checks.
  const std::array<Shades4, 2> stone = art.STONE;
  const std::array<Shades3, 2> banner = art.BANNER;
  const Shades3 glass = art.GLASS;
  for (int side = 0; side < 2; ++side) {
    const std::vector<ColorArg> old_stone(stone[side].begin(), stone[side].end());
    const std::vector<ColorArg> old_banner(banner[side].begin(), banner[side].end());
    EXPECT_TRUE(repainted(art, [&] { art.set_stone(side, old_stone); }).empty()) << side;
    EXPECT_TRUE(repainted(art, [&] { art.set_banner(side, old_banner); }).empty()) << side;
    // One side's colours drop the whole coloured set, not just that side's pictures: the room is
    // made for side 0 and the roof for side 1, yet both must come back new on each pass.
    EXPECT_EQ(repainted(art,
                        [&] {
                          art.set_stone(side, {"010203", "040506", "070809", "0a0b0c"});
                        }),
              coloured)
        << side;
    // Restoring is a change too, so it drops the same set, and the banner steps then start from
    // the old stone.
    EXPECT_EQ(repainted(art, [&] { art.set_stone(side, old_stone); }), coloured) << side;
    EXPECT_EQ(repainted(art,
                        [&] {
                          art.set_banner(side, {"112233", "445566", "778899"});
                        }),
              coloured)
        << side;
    EXPECT_EQ(repainted(art, [&] { art.set_banner(side, old_banner); }), coloured) << side;
  }
  // The window glass of a sky mood drops the rooms only; the same glass again drops nothing.
  const std::vector<std::string> rooms = {"room"};
  EXPECT_EQ(repainted(art, [&] { art.set_glass(rgb(0x102030), rgb(0x405060), rgb(0x708090)); }),
            rooms);
  // Putting the old glass back repaints the room once more; only the repeat below finds nothing
  // changed.
  EXPECT_EQ(repainted(art, [&] { art.set_glass(glass[0], glass[1], glass[2]); }), rooms);
  EXPECT_TRUE(repainted(art, [&] { art.set_glass(glass[0], glass[1], glass[2]); }).empty());
  EXPECT_EQ(art.STONE, stone);
  EXPECT_EQ(art.BANNER, banner);
}
