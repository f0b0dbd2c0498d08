// Figures for the small HUD widgets and the campaign map: one frame's paint of each, on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "art/art.h"
#include "campaign/campaign_state.h"
#include "platform/draw_target.h"
#include "views/campaign_map.h"
#include "views/hud_line.h"
#include "views/match_look.h"
#include "views/portcullis.h"
#include "views/triangle_view.h"

using namespace vorlanes;

namespace {

struct Screen {
  Image img{640, 360, {20, 30, 60, 255}};
  DrawTarget t{img};
  void at(Vec2 p) { t.set_base(Transform2D::translation(p), Color::white()); }
};

// The match's three lines: both side plates and the deck line, a flash running and the
// threat blinking.
struct Lines {
  MatchLook look;
  std::vector<std::unique_ptr<HudLine>> lines;
  Lines() {
    const Color gold = Art::GOLD, text = rgb(0xf2f0e6), red = rgb(0xff8a7a);
    for (int i = 0; i < 3; ++i) {
      lines.push_back(std::make_unique<HudLine>());
      lines.back()->look = &look;
    }
    lines[0]->set_items({{"or", "11", gold},
                         {"trone", "30", text},
                         {"salles", "6", text},
                         {"cases", "9/20", text}});
    lines[0]->set_items({{"or", "12", gold},
                         {"trone", "30", text},
                         {"salles", "6", text},
                         {"cases", "9/20", text}});
    lines[1]->set_items(
        {{"or", "9", gold}, {"trone", "24", text}, {"salles", "7", text}, {"menace", "-6", red}});
    lines[1]->blink.insert("menace");
    lines[2]->set_items(
        {{"pioche", "18", text}, {"defausse", "4", text}, {"", "Tour 3", rgb(0x9a93a8)}});
  }
  void frame(Screen& s) {
    const Vec2 pos[3] = {{10, 24}, {442, 24}, {10, 47}};
    for (int i = 0; i < 3; ++i) {
      lines[i]->process(1.0 / 60);
      if (lines[i]->flash.empty()) lines[i]->flash["or"] = 0.6f;  // keep the flash running
      s.at(pos[i]);
      lines[i]->paint(s.t);
    }
  }
};

void BM_HudLines(benchmark::State& st) {
  Screen s;
  Lines l;
  for (auto _ : st) l.frame(s);
}

// The HUD of a match frame: the three lines and the triangle on the local player's turn
// after an enemy attack (a hot kind blinking, both chips shown, a riposte flash running).
void BM_HudAndTriangle(benchmark::State& st) {
  Screen s;
  Lines l;
  TriangleView tri;
  tri.look = &l.look;
  tri.last = {Kind::build, Kind::attack};
  tri.last_cards = {CardId::chancellerie, CardId::boule_feu};
  tri.my_turn = true;
  tri.names = {"Toi", "Brisefer"};
  for (auto _ : st) {
    l.frame(s);
    tri.process(1.0 / 60);
    if (tri.flash_left() <= 0) tri.flash(0, Kind::protect);
    s.at({196, 58});
    tri.paint(s.t);
  }
}

void BM_Portcullis(benchmark::State& st) {
  Screen s;
  Portcullis p;
  p.set_k(static_cast<float>(st.range(0)) / 100.0f);
  s.at({0, 0});
  for (auto _ : st) p.paint(s.t);
}

void BM_CampaignMap(benchmark::State& st) {
  Screen s;
  CampaignState c = CampaignState::create(7);
  for (int i = 0; i < 3; ++i) {
    c.start(c.next_main());
    c.win();
  }
  MatchLook look;
  CampaignMap map;
  map.look = &look;
  map.campaign = &c;
  map.target = "pont";
  map.hovered = "marais";
  s.at({64, 100});
  map.paint(s.t);  // the ground and the icons are made once, before the figure
  for (auto _ : st) {
    map.process(1.0 / 60);
    map.paint(s.t);
  }
}

}  // namespace

BENCHMARK(BM_HudLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudAndTriangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Portcullis)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CampaignMap)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
