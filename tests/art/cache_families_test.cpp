#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "art/art.h"

using namespace vorlanes;

namespace {

struct Family {
  std::string name;
  std::function<TextureRef()> make;
  bool side_coloured;  // dropped by every change of a side's stone or banner
};

std::vector<Family> families() {
  const Color bg = rgb(0x121018), border = rgb(0xe8c060);
  return {
      {"room", [] { return Art::room_tex("forge", 0); }, true},
      {"person", [] { return Art::person_tex("soldat", 1, 1, true); }, true},
      {"roof", [] { return Art::roof_tex(1); }, true},
      {"medal", [] { return Art::medal_tex("victoire", true); }, true},
      {"medal glint", [] { return Art::medal_glint_tex("victoire", 3); }, true},
      {"bonus", [] { return Art::bonus_icon_tex("gold"); }, true},
      {"portrait", [] { return Art::portrait_tex("roi"); }, true},
      {"portrait blink", [] { return Art::portrait_blink_tex("mage"); }, true},
      {"portrait talk", [] { return Art::portrait_talk_tex("moine"); }, true},
      {"logo", [] { return Art::logo_tex(); }, true},
      {"logo other word", [] { return Art::logo_tex("VORLAN"); }, true},
      {"logo sway", [] { return Art::logo_sway_tex(); }, true},
      {"logo shine", [] { return Art::logo_shine_tex(5); }, true},
      {"spell fire", [] { return Art::spell_tex("fire"); }, true},
      {"spell betray", [] { return Art::spell_tex("betray"); }, true},
      {"spell unknown", [] { return Art::spell_tex("promote"); }, true},
      {"map", [] { return Art::map_tex(3, 1); }, true},
      {"glow", [] { return Art::glow_tex(); }, false},
      {"panel", [=] { return Art::panel_frame_tex(bg, border); }, false},
      {"button", [=] { return Art::button_tex(bg, border, true); }, false},
      {"small frame", [=] { return Art::small_frame_tex(bg, border); }, false},
      {"vignette", [] { return Art::vignette_tex(0.35f); }, false},
      {"speech tail", [] { return Art::speech_tail_tex(); }, false},
      {"ribbon", [] { return Art::ribbon_tex(); }, false},
      {"title", [] { return Art::title_tex("MULTIJOUEUR"); }, false},
      {"grabber", [] { return Art::grabber_tex(false); }, false},
      {"threat", [] { return Art::threat_tex("bolt", rgb(0xf2f0e6)); }, false},
      {"link", [] { return Art::link_tex(); }, false},
      {"tip arrow", [] { return Art::tip_arrow_tex(); }, false},
      {"perch", [] { return Art::dragon_perch_tex(0); }, false},
      {"dragon", [] { return Art::dragon_tex(1, true); }, false},
      {"ram", [] { return Art::ram_tex(); }, false},
      {"hud", [] { return Art::hud_icon_tex("or"); }, false},
      {"hud big", [] { return Art::hud_icon_big("trone", 3); }, false},
      {"text icon", [] { return Art::text_icon_tex("pv"); }, false},
      {"gold ring", [] { return Art::tri_ring_tex(-1); }, false},
      {"token", [] { return Art::tri_token_tex("attack"); }, false},
      {"plate", [] { return Art::cost_plate_tex(7); }, false},
      {"card back", [] { return Art::card_back_tex(); }, false},
      {"boom", [] { return Art::boom_tex(2); }, false},
      {"cursor", [] { return Art::cursor_tex(); }, false},
  };
}

// Asks for every family, applies the change, and tells which came back painted anew.
std::vector<std::string> repainted(const std::function<void()>& change) {
  const auto fam = families();
  std::vector<TextureRef> before;
  for (const auto& f : fam) before.push_back(f.make());
  change();
  std::vector<std::string> out;
  for (size_t i = 0; i < fam.size(); ++i)
    if (fam[i].make().get() != before[i].get()) out.push_back(fam[i].name);
  return out;
}

std::vector<std::string> coloured_names() {
  std::vector<std::string> out;
  for (const auto& f : families())
    if (f.side_coloured) out.push_back(f.name);
  return out;
}

}  // namespace

TEST(ArtCache, EveryFamilyUnderEveryColourSetter) {
  const auto coloured = coloured_names();
  const std::array<Shades4, 2> stone = Art::STONE;
  const std::array<Shades3, 2> banner = Art::BANNER;
  const Shades3 glass = Art::GLASS;
  for (int side = 0; side < 2; ++side) {
    const std::vector<ColorArg> old_stone(stone[side].begin(), stone[side].end());
    const std::vector<ColorArg> old_banner(banner[side].begin(), banner[side].end());
    EXPECT_TRUE(repainted([&] { Art::set_stone(side, old_stone); }).empty()) << side;
    EXPECT_TRUE(repainted([&] { Art::set_banner(side, old_banner); }).empty()) << side;
    EXPECT_EQ(repainted([&] { Art::set_stone(side, {"010203", "040506", "070809", "0a0b0c"}); }), coloured) << side;
    EXPECT_EQ(repainted([&] { Art::set_stone(side, old_stone); }), coloured) << side;
    EXPECT_EQ(repainted([&] { Art::set_banner(side, {"112233", "445566", "778899"}); }), coloured) << side;
    EXPECT_EQ(repainted([&] { Art::set_banner(side, old_banner); }), coloured) << side;
  }
  // The window glass of a sky mood drops the rooms only; the same glass again drops nothing.
  const std::vector<std::string> rooms = {"room"};
  EXPECT_EQ(repainted([] { Art::set_glass(rgb(0x102030), rgb(0x405060), rgb(0x708090)); }), rooms);
  EXPECT_EQ(repainted([&] { Art::set_glass(glass[0], glass[1], glass[2]); }), rooms);
  EXPECT_TRUE(repainted([&] { Art::set_glass(glass[0], glass[1], glass[2]); }).empty());
  EXPECT_EQ(Art::STONE, stone);
  EXPECT_EQ(Art::BANNER, banner);
}
