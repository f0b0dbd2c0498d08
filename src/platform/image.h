#pragma once
// Images of 8-bit RGBA pixels with straight alpha, and textures made from them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"

namespace vorlanes {

class Image {
 public:
  Image() = default;
  // Every pixel `fill`, transparent black by default. Negative sizes count as 0, and an image
  // of more than kMaxPixels pixels comes out empty rather than exhausting memory.
  static constexpr int64_t kMaxPixels = int64_t(1) << 26;
  Image(int width, int height, Rgba8 fill = {});

  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return w_ == 0 || h_ == 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

  // Outside the image: get gives transparent black, set does nothing.
  Rgba8 get(int x, int y) const { return contains(x, y) ? px_[idx(x, y)] : Rgba8{}; }
  void set(int x, int y, Rgba8 p) {
    if (contains(x, y)) px_[idx(x, y)] = p;
  }
  Color get_color(int x, int y) const { return Color::from8(get(x, y)); }
  void set_color(int x, int y, const Color& c) { set(x, y, c.to8()); }

  Rgba8* row(int y) { return px_.data() + static_cast<size_t>(y) * w_; }
  const Rgba8* row(int y) const { return px_.data() + static_cast<size_t>(y) * w_; }
  void fill(Rgba8 p);

  // The part inside (x, y, w, h); parts outside this image come out transparent.
  Image crop(int x, int y, int w, int h) const;
  Image mirrored_x() const;  // left and right swapped
  Image mirrored_y() const;  // top and bottom swapped
  // Every pixel repeated as a k × k block (k below 1 counts as 1).
  Image scaled(int k) const;
  // Nearest neighbour: target column i takes source column floor(i × width / w), rows alike.
  Image resized(int w, int h) const;

  // Straight-alpha source-over of one pixel, and of a whole image with its top-left at (x, y).
  void blend(int x, int y, Rgba8 src);
  void blend_image(const Image& src, int x, int y);
  // Every channel multiplied by the colour's, alpha included, clamped to 1.
  void multiply(const Color& c);

  bool operator==(const Image& o) const { return w_ == o.w_ && h_ == o.h_ && px_ == o.px_; }

  // Writes an 8-bit RGBA PNG; false (with a reason in `error`) when it cannot.
  bool write_png(const std::string& path, std::string* error = nullptr) const;

 private:
  size_t idx(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
  int w_ = 0, h_ = 0;
  std::vector<Rgba8> px_;
};

// Straight-alpha source-over: out alpha = sa + da (1 − sa); colour weighted by both alphas;
// transparent black when the result has no alpha.
inline Rgba8 blend_over(Rgba8 d, Rgba8 s) {
  if (s.a == 255) return s;
  if (s.a == 0) return d;
  const unsigned sa = s.a, isa = 255 - sa;
  if (d.a == 255) {
    return {static_cast<uint8_t>((s.r * sa + d.r * isa + 127) / 255),
            static_cast<uint8_t>((s.g * sa + d.g * isa + 127) / 255),
            static_cast<uint8_t>((s.b * sa + d.b * isa + 127) / 255), 255};
  }
  const unsigned ws = sa * 255, wd = d.a * isa, wo = ws + wd;  // weights in 255² units
  if (wo == 0) return {};
  return {static_cast<uint8_t>((s.r * ws + d.r * wd + wo / 2) / wo),
          static_cast<uint8_t>((s.g * ws + d.g * wd + wo / 2) / wo),
          static_cast<uint8_t>((s.b * ws + d.b * wd + wo / 2) / wo),
          static_cast<uint8_t>((wo + 127) / 255)};
}

// An image turned into something drawable, with an id that no other texture ever gets:
// a cache keyed by the id cannot hand back the pixels of a texture that died.
// Replacing the pixels in place gives the texture a fresh id for the same reason.
class Texture {
 public:
  static std::shared_ptr<Texture> make(Image image);
  explicit Texture(Image image);
  const Image& image() const { return image_; }
  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  uint64_t id() const { return id_; }
  void update(Image image);

 private:
  Image image_;
  uint64_t id_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace vorlanes
