// A hand of ten cards with their art windows animating, and the triangle: one painted frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/draw_target.h"
#include "views/card_view.h"
#include "views/match_look.h"
#include "views/triangle_view.h"

using namespace vorlanes;

namespace {

// A hand as the match deals it: rooms, people, a levy and animated spells, packed tighter than
// the card width so all but the last are compact, one hovered and one selected.
struct Hand {
  MatchLook look;
  std::vector<std::unique_ptr<CardView>> cards;
  TriangleView tri;
  Hand() {
    look.set_mood("couchant");
    const CardId ids[10] = {CardId::caserne,   CardId::mage,   CardId::p_gueux, CardId::levee,
                            CardId::trebuchet, CardId::pluie,  CardId::dragon,  CardId::tocsin,
                            CardId::boucliers, CardId::grenier};
    for (int i = 0; i < 10; ++i) {
      auto c = std::make_unique<CardView>();
      c->setup(ids[i]);
      c->look = &look;
      c->index = i;
      c->key = i + 1;
      c->compact = i < 9;
      c->visible_w = 52;
      c->position = {40.0f + 52 * i, 262};
      cards.push_back(std::move(c));
    }
    cards[3]->hovered = true;
    cards[5]->selected = true;
    cards[6]->riposte = true;
    tri.look = &look;
    tri.position = {196, 58};
    tri.my_turn = true;
    tri.last = {Kind::build, Kind::attack};
    tri.last_cards = {CardId::grenier, CardId::boule_feu};
  }
  void step(DrawTarget& t, double dt) {
    for (auto& c : cards) {
      c->t += dt;
      t.set_base(Transform2D::translation(c->position), Color::white());
      c->paint(t);
    }
    tri.process(dt);
    t.set_base(Transform2D::translation(tri.position), Color::white());
    tri.paint(t);
  }
};

void BM_HandAndTriangleFrame(benchmark::State& state) {
  Image screen(640, 360, {0, 0, 0, 255});
  DrawTarget t(screen);
  Hand hand;
  hand.step(t, 0);  // first frame builds the cached backdrops and textures
  for (auto _ : state) {
    hand.step(t, 1.0 / 60);
    benchmark::DoNotOptimize(screen.row(300));
  }
}
BENCHMARK(BM_HandAndTriangleFrame)->Unit(benchmark::kMicrosecond);

void BM_RulesTextLayout(benchmark::State& state) {
  const std::string text = CardDB::short_text(CardId::pillards);
  for (auto _ : state) benchmark::DoNotOptimize(CardView::text_lines(text, 64, 4));
}
BENCHMARK(BM_RulesTextLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
