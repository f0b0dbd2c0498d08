// Figures for the rasteriser's primitives and for one frame of a scene tree.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

Image sprite(int w, int h, uint8_t alpha_every) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.set(x, y, {uint8_t(x * 5), uint8_t(y * 3), 90, uint8_t((x + y) % alpha_every == 0 ? 0 : 255)});
  return img;
}

struct Screen {
  Image img{640, 360, {20, 30, 60, 255}};
  DrawTarget t{img};
};

void BM_FillOpaque(benchmark::State& s) {
  Screen sc;
  for (auto _ : s) sc.t.draw_rect({0.3f, 0.2f, 640, 360}, Color(0.5f, 0.6f, 0.7f));
  s.SetItemsProcessed(s.iterations() * 640 * 360);
}

void BM_FillTranslucent(benchmark::State& s) {
  Screen sc;
  for (auto _ : s) sc.t.draw_rect({0, 0, 640, 360}, Color(0.5f, 0.6f, 0.7f, 0.3f));
  s.SetItemsProcessed(s.iterations() * 640 * 360);
}

void BM_Blit(benchmark::State& s) {
  Screen sc;
  Image tex = sprite(40, 30, 7);
  const bool tinted = s.range(0) != 0;
  for (auto _ : s)
    for (int i = 0; i < 48; ++i)
      sc.t.draw_texture(tex, {float(i % 12) * 50, float(i / 12) * 40}, tinted ? Color(0.9f, 1.2f, 1, 1) : Color::white());
  s.SetItemsProcessed(s.iterations() * 48 * 40 * 30);
}

void BM_BlitStretched(benchmark::State& s) {
  Screen sc;
  Image tex = sprite(320, 180, 3);
  for (auto _ : s) sc.t.draw_texture_rect(tex, {0, 0, 640, 360});
  s.SetItemsProcessed(s.iterations() * 640 * 360);
}

void BM_BlitRotated(benchmark::State& s) {
  Screen sc;
  Image tex = sprite(8, 12, 5);
  for (auto _ : s)
    for (int i = 0; i < 100; ++i) {
      sc.t.set_transform({float(i % 20) * 30, float(i / 20) * 60}, i * 0.1f, {2, 2});
      sc.t.draw_texture(tex, {-4, -6});
    }
  sc.t.reset_transform();
  s.SetItemsProcessed(s.iterations() * 100 * 8 * 12 * 4);
}

void BM_Lines(benchmark::State& s) {
  Screen sc;
  const float width = static_cast<float>(s.range(0));
  for (auto _ : s)
    for (int i = 0; i < 100; ++i)
      sc.t.draw_line({320, 180}, {320 + 150 * std::cos(i * 0.063f), 180 + 150 * std::sin(i * 0.063f)},
                     Color(1, 1, 1, 0.6f), width);
  s.SetItemsProcessed(s.iterations() * 100);
}

// Tree overhead: 300 small nodes in 30 groups, each moving and painting one particle.
struct Dot : Node2D {
  void process(double dt) override { position.x = std::fmod(position.x + float(dt) * 20, 640.0f); }
  void paint(DrawTarget& t) override { t.draw_rect({0, 0, 2, 2}, Color(1, 0.8f, 0.3f, 0.7f)); }
};

void BM_SceneFrame(benchmark::State& s) {
  HeadlessHost host;
  for (int g = 0; g < 30; ++g) {
    auto* group = host.tree().root().add<Node2D>();
    group->z_index = g % 3;
    for (int i = 0; i < 10; ++i) group->add<Dot>()->position = {float(i * 60), float(g * 12)};
  }
  for (auto _ : s) host.step();
  s.SetItemsProcessed(s.iterations() * 330);
}

}  // namespace

BENCHMARK(BM_FillOpaque);
BENCHMARK(BM_FillTranslucent);
BENCHMARK(BM_Blit)->Arg(0)->Arg(1);
BENCHMARK(BM_BlitStretched);
BENCHMARK(BM_BlitRotated);
BENCHMARK(BM_Lines)->Arg(1)->Arg(3);
BENCHMARK(BM_SceneFrame);
BENCHMARK_MAIN();
