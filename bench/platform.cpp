// Figures for the rasteriser's primitives and for one frame of a scene tree.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/headless_host.h"
#include "platform/record.h"

using namespace vorlanes;

namespace {

// Pixels whose x + y is a multiple of `alpha_every` are fully clear, the rest opaque: 7 clears
// every seventh diagonal. It must not be 0, as it divides. Red and green wrap past 255: x = 52
// gives 260, stored as 4.
Image sprite(int w, int h, uint8_t alpha_every) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.set(x, y,
              {uint8_t(x * 5), uint8_t(y * 3), 90, uint8_t((x + y) % alpha_every == 0 ? 0 : 255)});
  return img;
}

// `img` stays declared before `t`: members are built in that order, and `t` is built on the image.
struct Screen {
  Image img{640, 360, {20, 30, 60, 255}};
  DrawTarget t{img};
};

void BM_FillOpaque(benchmark::State& s) {
  Screen sc;
  // The fractional origin puts the rectangle off the pixel grid and past the right and bottom
  // edges; the item count still takes the full 640 × 360.
  for (auto _ : s) sc.t.draw_rect({0.3f, 0.2f, 640, 360}, Color(0.5f, 0.6f, 0.7f));
  s.SetItemsProcessed(s.iterations() * 640 * 360);
}

void BM_FillTranslucent(benchmark::State& s) {
  Screen sc;
  for (auto _ : s) sc.t.draw_rect({0, 0, 640, 360}, Color(0.5f, 0.6f, 0.7f, 0.3f));
  s.SetItemsProcessed(s.iterations() * 640 * 360);
}

// Argument 0 draws untinted, 1 with a tint whose green exceeds 1. The 12 × 4 grid ends at x = 590,
// y = 150, so no sprite is cut by the frame.
void BM_Blit(benchmark::State& s) {
  Screen sc;
  Image tex = sprite(40, 30, 7);
  const bool tinted = s.range(0) != 0;
  for (auto _ : s)
    for (int i = 0; i < 48; ++i)
      sc.t.draw_texture(tex, {float(i % 12) * 50, float(i / 12) * 40},
                        tinted ? Color(0.9f, 1.2f, 1, 1) : Color::white());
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
      // Drawing the 8 × 12 sprite at (-4, -6) turns it about its middle. The scale of 2 on both
      // axes is the factor 4 in the item count.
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
      sc.t.draw_line({320, 180},
                     {320 + 150 * std::cos(i * 0.063f), 180 + 150 * std::sin(i * 0.063f)},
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
  // 330 is the 300 dots plus their 30 groups.
  s.SetItemsProcessed(s.iterations() * 330);
}

// A text of about `bytes` bytes shaped like saved matches: records, lists, texts, numbers.
std::string record_text(size_t bytes) {
  std::string s = "{\"games\":[";
  // The size is checked before each whole record, so the text overshoots `bytes` by less than one
  // record and the closing brackets.
  for (int g = 0; s.size() < bytes; ++g) {
    if (g) s += ',';
    // The product is unsigned and wraps: with 32 bits, g = 2 gives 1013904226.
    s += "{\"turn\":" + std::to_string(g) + ",\"seed\":" + std::to_string(g * 2654435761u) +
         ",\"rooms\":[";
    for (int r = 0; r < 24; ++r)
      s += (r ? "," : "") + std::string("{\"kind\":\"caserne\",\"hp\":") + std::to_string(r) +
           ",\"oil\":false,\"rate\":0.25}";
    s += "],\"log\":\"Repoussé à la Tour foudroyée.\"}";
  }
  return s + "]}";
}

// One flat object of distinct keys: n = 2 gives {"k0":0,"k1":1}.
std::string keys_text(int64_t n) {
  std::string s = "{";
  for (int64_t i = 0; i < n; ++i)
    s += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  return s + "}";
}

// The caller builds `text` beforehand, so the loop times the parse and the record's destruction.
void parse_bench(benchmark::State& s, const std::string& text) {
  for (auto _ : s) {
    Record r = parse_record(text);
    benchmark::DoNotOptimize(r);
  }
  s.SetBytesProcessed(s.iterations() * static_cast<int64_t>(text.size()));
}

void BM_ParseRecord(benchmark::State& s) {
  parse_bench(s, record_text(static_cast<size_t>(s.range(0))));
}
void BM_ParseKeys(benchmark::State& s) { parse_bench(s, keys_text(s.range(0))); }

}  // namespace

BENCHMARK(BM_ParseRecord)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseKeys)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillOpaque);
BENCHMARK(BM_FillTranslucent);
BENCHMARK(BM_Blit)->Arg(0)->Arg(1);
BENCHMARK(BM_BlitStretched);
BENCHMARK(BM_BlitRotated);
BENCHMARK(BM_Lines)->Arg(1)->Arg(3);
BENCHMARK(BM_SceneFrame);
BENCHMARK_MAIN();
