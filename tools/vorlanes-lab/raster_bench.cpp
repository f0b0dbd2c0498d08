// "raster-bench": paints a synthetic match-like frame into the 640×360 screen many times and
// prints the median time of one frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "lab.h"
#include "platform/draw_target.h"
#include "platform/rng.h"

using namespace vorlanes;

namespace {

// Measures how long the software rasteriser takes for a frame of mixed work: large textures,
// mirrored and tinted sprites, a stretched overlay, small texture regions and translucent
// rectangles. The constructor builds all the images and particles once, so paint, which is const,
// spends its time on drawing. The command paints some untimed frames first, then times each paint
// separately and reports the middle value.
struct Scene {
  Image sky{640, 360}, ground{640, 146}, vignette{320, 180}, card{72, 96}, glyphs{96, 11};
  std::vector<Image> rooms;
  struct Particle {
    Vec2 p;
    Color c;
  };
  std::vector<Particle> particles;

  Scene() {
    // A fixed seed keeps the glyphs and particles alike from run to run, so timings can be
    // compared.
    Rng rng(7);
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 640; ++x)
        sky.set(x, y, {uint8_t(40 + y / 3), uint8_t(60 + y / 4), uint8_t(140 + y / 5), 255});
    for (int y = 0; y < 146; ++y)
      for (int x = 0; x < 640; ++x) {
        // The cast cuts towards zero, so the wavy edge stays between rows 3 and 9: at x = 31 the
        // sine term is 3.999, which becomes 3 and gives 9.
        int edge = 6 + static_cast<int>(4 * std::sin(x * 0.05));
        ground.set(x, y, y < edge ? Rgba8{} : Rgba8{uint8_t(90 + (x * 7 + y) % 20), 70, 40, 255});
      }
    for (int y = 0; y < 180; ++y)
      for (int x = 0; x < 320; ++x) {
        float dx = (x - 160) / 160.0f, dy = (y - 90) / 90.0f, r = std::sqrt(dx * dx + dy * dy);
        // Alpha is 0 up to r = 0.7 and then rises by 300 per unit: about 90 at r = 1, while the
        // corner's 214 is held at 200. The clamp must come before the cast, as a negative float
        // does not convert to uint8_t.
        vignette.set(x, y, {10, 6, 20, uint8_t(std::clamp((r - 0.7f) * 300.0f, 0.0f, 200.0f))});
      }
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 72; ++x) {
        bool corner = (x < 2 || x > 69) && (y < 2 || y > 93);
        card.set(x, y, corner ? Rgba8{} : Rgba8{uint8_t(200 - y), uint8_t(180 - x), 150, 255});
      }
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 96; ++x)
        if (rng.randi_range(0, 2) == 0) glyphs.set(x, y, {255, 255, 255, 255});
    for (int k = 0; k < 8; ++k) {
      Image room(40, 30);
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
          // Mixes clear, half-transparent and opaque pixels in one sprite. In room 0 the pixel (4,
          // 5) sums to 9 and gets 128; k shifts these diagonals from room to room.
          uint8_t a = (x < 2 || y < 2) ? 0 : (x + y + k) % 9 == 0 ? 128 : 255;
          room.set(x, y, {uint8_t(120 + k * 10), uint8_t(100 + y), uint8_t(80 + x), a});
        }
      rooms.push_back(room);
    }
    for (int i = 0; i < 300; ++i)
      particles.push_back({{float(rng.randf() * 640), float(rng.randf() * 300)},
                           Color(1, float(rng.randf()), 0.3f, 0.4f + 0.6f * float(rng.randf()))});
  }

  void paint(DrawTarget& t) const {
    t.set_base(Transform2D{}, Color::white());
    // Opaque and as large as the screen, the sky covers the frame before, so nothing is cleared
    // between paints. It must stay first.
    t.draw_texture(sky, {0, 0});
    t.draw_texture(ground, {0, 214});
    const Color tint(0.95f, 0.9f, 1.12f, 1);
    for (int side = 0; side < 2; ++side)
      for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 6; ++row) {
          // The columns run inwards from both edges: 40 to 160 on the left, 560 to 440 on the
          // right. Rows stack upwards by 30, the lowest ending at 184 + 30 = 214, where the ground
          // image starts.
          float x = side == 0 ? 40.0f + col * 40 : 560.0f - col * 40;
          // A mirrored room is drawn leftwards from its origin, so the right side shifts it by the
          // room's width of 40: the first column starts at 600 and covers 560 to 600.
          t.set_base(Transform2D::translation({x + (side ? 40.0f : 0.0f), 184.0f - row * 30}),
                     tint);
          t.set_transform({0, 0}, 0, {side ? -1.0f : 1.0f, 1});
          t.draw_texture(rooms[(col + row + side) % rooms.size()], {0, 0});
        }
    t.set_base(Transform2D{}, Color::white());
    t.draw_texture_rect(vignette, {0, 0, 640, 360});
    // Cards 72 wide stand 58 apart, so each covers 14 columns of the one before; the last ends at
    // 30 + 522 + 72 = 624.
    for (int c = 0; c < 10; ++c) {
      t.set_base(Transform2D::translation({30.0f + c * 58, 262}), Color::white());
      t.draw_texture(card, {0, 0});
      // Two lines of ten glyphs. The source column reaches 85 at most, so a region 5 wide stays
      // inside the 96-pixel strip.
      for (int g = 0; g < 20; ++g)
        t.draw_texture_rect_region(glyphs, {4.0f + (g % 10) * 6, 56.0f + (g / 10) * 12, 5, 11},
                                   {float((g * 5) % 90), 0, 5, 11}, Color(0.1f, 0.08f, 0.12f, 1));
    }
    t.set_base(Transform2D{}, Color::white());
    for (const auto& p : particles) t.draw_rect({p.p.x, p.p.y, 2, 2}, p.c);
  }
};

int cmd_raster_bench(const lab::Args& args) {
  std::string bad;
  if (!lab::check_options(args, {"--frames"}, {}, bad)) return lab::fail("raster-bench: " + bad);
  bool ok = true;
  long long frames = lab::opt_int(args, "--frames", 400, ok);
  if (!ok || frames < 1 || frames > 100000)
    return lab::fail("raster-bench: --frames needs an integer from 1 to 100000");
  Scene scene;
  Image screen(640, 360);
  DrawTarget target(screen);
  for (int i = 0; i < 20; ++i) scene.paint(target);  // warm caches
  std::vector<double> ms;
  ms.reserve(frames);
  for (long long i = 0; i < frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    scene.paint(target);
    auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  // Puts only the middle element in its place, without a full sort. For an even count this is the
  // upper middle: with 400 frames, index 200. At least one frame is guaranteed by the check above.
  std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
  std::printf("frame_ms: %.3f\n", ms[ms.size() / 2]);
  return 0;
}

}  // namespace

LAB_COMMAND("raster-bench", "[--frames N]   median time of a synthetic 640x360 frame",
            cmd_raster_bench);
