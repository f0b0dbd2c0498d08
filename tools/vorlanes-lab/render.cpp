// "render": paints a named scene into a PNG. The test card shows every drawing primitive.
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lab.h"
#include "platform/draw_target.h"

using namespace vorlanes;

void ui_gallery(Image& img);  // ui_gallery.cpp

namespace {

// A 12 × 16 picture whose orientation shows at a glance: a white "F" on blue, a red top-left
// corner, a yellow bottom-right corner and a half-transparent right column.
Image test_sprite() {
  Image img(12, 16, {40, 70, 170, 255});
  for (int y = 2; y < 14; ++y) img.set(3, y, {255, 255, 255, 255});
  for (int x = 3; x < 10; ++x) img.set(x, 2, {255, 255, 255, 255});
  for (int x = 3; x < 8; ++x) img.set(x, 7, {255, 255, 255, 255});
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) img.set(x, y, {220, 40, 40, 255});
  for (int y = 13; y < 16; ++y)
    for (int x = 9; x < 12; ++x) img.set(x, y, {245, 210, 60, 255});
  for (int y = 0; y < 16; ++y) img.set(11, y, {40, 70, 170, 110});
  return img;
}

void cell_frame(DrawTarget& t, int cx, int cy) {
  t.set_base(Transform2D{}, Color::white());
  t.draw_rect({cx * 160.0f, cy * 120.0f, 160, 120},
              (cx + cy) % 2 ? Color::hex("2a2438") : Color::hex("1e1a2a"));
  t.draw_rect_outline({cx * 160.0f, cy * 120.0f, 160, 120}, Color::hex("3b3a4a"));
  t.set_base(Transform2D::translation({cx * 160.0f, cy * 120.0f}), Color::white());
}

void test_card(Image& img) {
  DrawTarget t(img);
  const Image sprite = test_sprite();
  const Color gold = Color::hex("f5d061"), red = Color::hex("c8323c"), cyan = Color::hex("69d2e7");

  // Filled rects: fractional offsets in steps of 0.1 (the pixel-centre rule), then translucent
  // overlaps.
  cell_frame(t, 0, 0);
  for (int i = 0; i < 10; ++i) {
    t.draw_rect({8.0f + i * 14 + i * 0.1f, 8 + i * 0.1f, 10, 10}, gold);
    t.draw_rect({8.0f + i * 14, 26, 0.3f + i * 0.1f, 8},
                cyan);  // widths 0.3 to 1.2: 0, 1 or 2 columns
  }
  t.draw_rect({20, 50, 60, 50}, Color(1, 0, 0, 0.5f));
  t.draw_rect({50, 65, 60, 45}, Color(0, 1, 0, 0.5f));
  t.draw_rect({80, 45, 60, 40}, Color(0, 0.4f, 1, 0.5f));

  // Outline rects: bands of width 1, 2 and 3 inside the rectangle, and a translucent one.
  cell_frame(t, 1, 0);
  t.draw_rect_outline({10, 10, 40, 30}, gold);
  t.draw_rect_outline({60, 10, 40, 30}, gold, 2);
  t.draw_rect_outline({110, 10, 40, 30}, gold, 3);
  t.draw_rect({10, 60, 140, 50}, red);
  t.draw_rect_outline({20, 70, 120, 30}, Color(1, 1, 1, 0.5f), 4);

  // 1-pixel lines through pixel centres in every octant.
  cell_frame(t, 2, 0);
  for (int k = 0; k < 24; ++k) {
    float a = k * float(M_PI) / 12;
    t.draw_line({80.5f, 60.5f}, {80.5f + 52 * std::cos(a), 60.5f + 52 * std::sin(a)},
                k % 2 ? cyan : gold);
  }

  // Thick lines of width 2, 3 and 5, opaque and translucent.
  cell_frame(t, 3, 0);
  t.draw_line({10, 20}, {150, 20}, gold, 2);
  t.draw_line({10, 35}, {150, 45}, gold, 3);
  t.draw_line({10, 60}, {150, 100}, Color(0.41f, 0.82f, 0.9f, 0.6f), 5);
  t.draw_line({10, 100}, {150, 60}, Color(1, 1, 1, 0.6f), 5);

  // Textures at a point (1:1, fractional point) and nearest enlargements.
  cell_frame(t, 0, 1);
  t.draw_texture(sprite, {10, 10});
  t.draw_texture(sprite, {30.5f, 10.5f});
  t.draw_texture_rect(sprite, {50, 10, 24, 32});
  t.draw_texture_rect(sprite, {80, 10, 36, 48});
  t.draw_texture_rect(sprite, {10, 64, 60, 48});  // stretched unevenly

  // Mirrors: scale x = -1, y = -1 and both.
  cell_frame(t, 1, 1);
  t.draw_texture(sprite, {10, 10});
  t.set_transform({60, 10}, 0, {-1, 1});
  t.draw_texture(sprite, {0, 0});
  t.set_transform({70, 26}, 0, {1, -1});
  t.draw_texture(sprite, {0, 0});
  t.set_transform({110, 26}, 0, {-1, -1});
  t.draw_texture(sprite, {0, 0});
  t.set_transform({130, 50}, 0, {-2, 2});
  t.draw_texture(sprite, {0, 0});
  t.reset_transform();
  t.draw_texture(sprite, {10, 60});

  // Rotation about a point, textures and rects.
  cell_frame(t, 2, 1);
  for (int k = 0; k < 6; ++k) {
    t.set_transform_matrix(Transform2D::rotation_about({40, 60}, k * float(M_PI) / 3) *
                           Transform2D::make({40, 26}, 0, {1.5f, 1.5f}));
    t.draw_texture(sprite, {-6, -8});
  }
  t.set_transform({120, 60}, 0.5f);
  t.draw_rect({-20, -15, 40, 30}, Color(1, 0.9f, 0.4f, 0.7f));
  t.draw_rect_outline({-20, -15, 40, 30}, gold);
  t.reset_transform();

  // Texture regions: 1:1, stretched, and a region that hangs off the texture.
  cell_frame(t, 3, 1);
  t.draw_texture_rect_region(sprite, {10, 10, 6, 8}, {0, 0, 6, 8});
  t.draw_texture_rect_region(sprite, {24, 10, 36, 48}, {0, 0, 6, 8});
  t.draw_texture_rect_region(sprite, {70, 10, 30, 30}, {6, 8, 6, 8});
  t.draw_texture_rect_region(sprite, {110, 10, 40, 40}, {6, 8, 12, 12});

  // Tints: below 1, above 1 (clamped per channel), alpha.
  cell_frame(t, 0, 2);
  const Color tints[] = {Color::white(),       Color(0.5f, 0.5f, 0.5f, 1),
                         Color(2, 1, 1, 1),    Color(1, 2.5f, 2.5f, 1),
                         Color(1, 1, 1, 0.5f), Color(0.6f, 0.9f, 1.4f, 1)};
  for (int i = 0; i < 6; ++i) t.draw_texture_rect(sprite, {8.0f + i * 25, 20, 24, 32}, tints[i]);
  t.set_base(Transform2D::translation({0, 240}),
             Color(2, 2, 2, 1));  // an inherited tint times a call's
  t.draw_texture_rect(sprite, {8, 70, 24, 32}, Color(0.5f, 0.5f, 0.5f, 1));
  t.draw_texture_rect(sprite, {40, 70, 24, 32});

  // Alpha ramp over black and white: straight-alpha source-over.
  cell_frame(t, 1, 2);
  t.draw_rect({10, 10, 140, 40}, Color::black());
  t.draw_rect({10, 50, 140, 40}, Color::white());
  for (int i = 0; i < 14; ++i)
    t.draw_rect({10.0f + i * 10, 20, 10, 60}, Color(1, 0.3f, 0.1f, i / 13.0f));

  // Translucent shapes over transparent pixels stay translucent: a checkerboard shows through.
  cell_frame(t, 2, 2);
  Image layer(60, 60);
  DrawTarget lt(layer);
  lt.draw_rect({0, 0, 40, 40}, Color(1, 0, 0, 0.5f));
  lt.draw_rect({20, 20, 40, 40}, Color(0, 0, 1, 0.5f));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      t.draw_rect({10.0f + x * 10, 10.0f + y * 10, 10, 10},
                  (x + y) % 2 ? Color::white() : Color(0.6f, 0.6f, 0.6f, 1));
  t.draw_texture(layer, {20, 20});

  // Small particles: 2 × 2 rects at fractional points.
  cell_frame(t, 3, 2);
  for (int i = 0; i < 60; ++i) {
    float a = i * 0.7f, r = 8 + i * 0.8f;
    t.draw_rect({80 + r * std::cos(a), 60 + r * std::sin(a), 2, 2},
                Color(1, 0.6f + (i % 5) * 0.08f, 0.2f, 0.4f + (i % 7) * 0.1f));
  }
}

struct SceneEntry {
  std::string usage;
  std::vector<std::string> with_value, flags;
  lab::Scene fn;
};
std::map<std::string, SceneEntry>& scenes() {
  static std::map<std::string, SceneEntry> s;
  return s;
}

std::string scene_names() {
  std::string names;
  for (const auto& [name, e] : scenes()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

int cmd_render(const lab::Args& args) {
  bool ok = true;
  std::string scene = lab::opt(args, "--scene", "", ok);
  auto it = scenes().find(scene);
  if (it == scenes().end()) return lab::fail("render: --scene must be one of: " + scene_names());
  std::vector<std::string> with_value = {"--scene", "--out", "--scale"};
  with_value.insert(with_value.end(), it->second.with_value.begin(), it->second.with_value.end());
  std::string bad;
  if (!lab::check_options(args, with_value, it->second.flags, bad))
    return lab::fail("render: " + bad);
  std::string out = lab::opt(args, "--out", "", ok);
  long long scale = lab::opt_int(args, "--scale", 1, ok);
  if (!ok || scale < 1 || scale > 8)
    return lab::fail("render: --scale needs an integer from 1 to 8");
  Image img(640, 360, {0, 0, 0, 255});
  const int rc = it->second.fn(args, img);
  if (rc == lab::SCENE_DONE) return 0;
  if (rc != lab::SCENE_WRITE) return 1;
  if (out.empty()) return lab::fail("render: --out FILE.png is required");
  if (scale > 1) img = img.scaled(static_cast<int>(scale));
  std::string err;
  if (!img.write_png(out, &err)) return lab::fail("render: cannot write " + out + ": " + err);
  std::printf("scene: %s\nout: %s\nsize: %dx%d\n", scene.c_str(), out.c_str(), img.width(),
              img.height());
  return 0;
}

int scene_test_card(const lab::Args&, Image& img) {
  test_card(img);
  return lab::SCENE_WRITE;
}
int scene_ui_gallery(const lab::Args&, Image& img) {
  ui_gallery(img);
  return lab::SCENE_WRITE;
}

}  // namespace

lab::SceneRegistrar::SceneRegistrar(const char* name, const char* usage,
                                    std::vector<std::string> with_value,
                                    std::vector<std::string> flags, Scene fn) {
  scenes()[name] = SceneEntry{usage, std::move(with_value), std::move(flags), std::move(fn)};
}

LAB_SCENE("test-card", "a test card of every drawing primitive", {}, {}, scene_test_card);
LAB_SCENE("ui-gallery", "every interface control in its states", {}, {}, scene_ui_gallery);
LAB_COMMAND("render",
            "--scene NAME --out FILE.png [--scale K] [scene options]   paint a scene into a PNG",
            cmd_render);
