// The six frames of an explosion and the mouse cursor.
#include <algorithm>
#include <cmath>

#include "art/art.h"

namespace vorlanes {

TextureRef Art::boom_tex(int frame) const {
  // Clamping before the key is built lets frame 9 share the cache entry of frame 5.
  frame = std::clamp(frame, 0, 5);
  return _cached("boom_" + std::to_string(frame), [frame] {
    static constexpr float radius[6] = {5.0f, 9.0f, 11.5f, 12.5f, 13.0f, 13.5f};
    const float r = radius[frame], f = static_cast<float>(frame);
    const Color white = Color::white(), cream = rgb(0xfff6d8), orange = rgb(0xe8873a),
                red = rgb(0xc8323c);
    Image img = _img(28, 28);
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < 28; ++x) {
        // The centre lies between pixels 13 and 14, which keeps the 28-pixel square symmetric.
        const float vx = x - 13.5f, vy = y - 13.5f;
        const float a = std::atan2(vy, vx);
        // The two sines multiply to at most 1 either way, so the edge varies between 0.72 and 1.0
        // of the radius. The frame number shifts their phases and changes the outline from frame
        // to frame.
        const float ragged = r * (0.86f + 0.14f * std::sin(5 * a + f) * std::sin(3 * a - 0.7f * f));
        const float d = std::sqrt(vx * vx + vy * vy) / std::max(1.0f, ragged);
        if (d > 1) continue;
        const float t = bayer(x, y);
        Color c;
        switch (frame) {
          case 0:
            c = d < 0.7f ? white : cream;
            break;
          case 1:
            c = d < 0.35f ? white : d < 0.7f ? GOLD : orange;
            break;
          case 2:
            c = d < 0.35f ? GOLD : d < 0.75f ? orange : red;
            break;
          case 3:
            // This continue belongs to the pixel loop, not the switch: the pixel is left undrawn,
            // which frays the outer fifth.
            if (d > 0.8f && t < 0.3f) continue;
            c = d < 0.3f ? orange : d < 0.65f ? red : rgb(0x4a2e3a);
            break;
          default: {
            // Frames 4 and 5 thin out towards the edge. At d = 0.5 the limit is 0.95 in frame 4
            // but 0.6 in frame 5, so fewer pixels pass in the last one.
            const float limit = frame == 4 ? (1 - d) * 1.6f + 0.15f : (1 - d) * 0.9f + 0.15f;
            if (!(t < limit)) continue;
            c = d < 0.45f ? rgb(0x5a4a5a) : rgb(0x3a2e3a);
          }
        }
        px(img, x, y, c);
      }
    return img;
  });
}

// "K" outline, "G" gold, "w" cream, "." clear.
const std::array<std::string_view, 15> Art::CURSOR = {
    "K.........", "KK........", "KGK.......", "KGwK......", "KGwwK.....",
    "KGwwwK....", "KGwwwwK...", "KGwwwwwK..", "KGwwwwwwK.", "KGwwwKKKKK",
    "KGwKwwK...", "KGKKwwK...", "KK..KwwK..", "K...KwwK..", ".....KK...",
};

TextureRef Art::cursor_tex(int scale) const {
  // The clamped value goes into the key, so scales 0 and 1 share one texture.
  scale = std::clamp(scale, 1, 32);
  return _cached("cursor_" + std::to_string(scale), [scale] {
    Image img = _img(10, 15);
    // The 10 by 15 image must match the rows of CURSOR; letters other than the three tested draw
    // nothing.
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < static_cast<int>(CURSOR[y].size()); ++x) {
        const char ch = CURSOR[y][x];
        if (ch == 'K')
          px(img, x, y, K);
        else if (ch == 'G')
          px(img, x, y, GOLD);
        else if (ch == 'w')
          px(img, x, y, rgb(0xfff6d8));
      }
    return img.scaled(scale);
  });
}

}  // namespace vorlanes
