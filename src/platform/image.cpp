/*
 * Builds, transforms and blends pixel buffers stored row by row, writes them out through libpng,
 * and numbers textures. Operations that return an image allocate it through the sizing
 * constructor, which may hand back an empty one, while fill, blend and multiply work in place.
 * Textures draw their ids from one counter shared by the whole process, both when made and when
 * updated.
 */
#include "platform/image.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace vorlanes {

Image::Image(int width, int height, Rgba8 fill) : w_(std::max(0, width)), h_(std::max(0, height)) {
  // The product is taken in 64 bits, since two large sides would overflow an int. 8192 × 8192 is
  // exactly the limit and passes; 8193 × 8192 comes out empty. Both sides drop to 0 together, so
  // they always agree with the pixel count.
  if (w_ == 0 || h_ == 0 || static_cast<int64_t>(w_) * h_ > kMaxPixels) w_ = h_ = 0;
  px_.assign(static_cast<size_t>(w_) * h_, fill);
}

void Image::fill(Rgba8 p) { std::fill(px_.begin(), px_.end(), p); }

Image Image::crop(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int j = 0; j < out.h_; ++j)
    for (int i = 0; i < out.w_; ++i) out.px_[out.idx(i, j)] = get(x + i, y + j);
  return out;
}

Image Image::mirrored_x() const {
  Image out(w_, h_);
  for (int j = 0; j < h_; ++j) std::reverse_copy(row(j), row(j) + w_, out.row(j));
  return out;
}

Image Image::mirrored_y() const {
  Image out(w_, h_);
  for (int j = 0; j < h_; ++j) std::copy(row(j), row(j) + w_, out.row(h_ - 1 - j));
  return out;
}

Image Image::scaled(int k) const {
  k = std::max(1, k);
  if (static_cast<int64_t>(w_) * k * h_ * k > kMaxPixels) return Image();
  return resized(w_ * k, h_ * k);
}

Image Image::resized(int w, int h) const {
  Image out(w, h);
  // Without source rows to read, the result stays transparent at the requested size.
  if (empty()) return out;
  for (int j = 0; j < out.h_; ++j) {
    // Going from 3 rows to 5, targets 0 to 4 read rows 0, 0, 1, 1, 2.
    const Rgba8* src = row(static_cast<int>(static_cast<int64_t>(j) * h_ / out.h_));
    Rgba8* dst = out.row(j);
    for (int i = 0; i < out.w_; ++i) dst[i] = src[static_cast<int64_t>(i) * w_ / out.w_];
  }
  return out;
}

void Image::blend(int x, int y, Rgba8 src) {
  if (contains(x, y)) px_[idx(x, y)] = blend_over(px_[idx(x, y)], src);
}

void Image::blend_image(const Image& src, int x, int y) {
  // Clips the source to this image. With x = -3, x0 is 0 and each source row starts at its column
  // 3.
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(w_, x + src.w_), y1 = std::min(h_, y + src.h_);
  for (int j = y0; j < y1; ++j) {
    const Rgba8* s = src.row(j - y) + (x0 - x);
    Rgba8* d = row(j);
    for (int i = x0; i < x1; ++i, ++s) d[i] = blend_over(d[i], *s);
  }
}

void Image::multiply(const Color& c) {
  auto mul = [](uint8_t v, float k) { return unit_to8(v / 255.0f * k); };
  for (auto& p : px_) p = {mul(p.r, c.r), mul(p.g, c.g), mul(p.b, c.b), mul(p.a, c.a)};
}

bool Image::write_png(const std::string& path, std::string* error) const {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (empty()) return fail("empty image");
  FILE* fp = std::fopen(path.c_str(), "wb");
  if (!fp) return fail("cannot open the file for writing");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return fail("out of memory");
  }
  // libpng reports an error by jumping back here, so this must be set before the first call that
  // writes.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return fail("PNG encoding failed");
  }
  png_init_io(png, fp);
  png_set_IHDR(png, info, w_, h_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int j = 0; j < h_; ++j) png_write_row(png, reinterpret_cast<png_const_bytep>(row(j)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered bytes, so a full disk may show up only now.
  if (std::fclose(fp) != 0) return fail("cannot finish writing the file");
  return true;
}

namespace {
uint64_t next_texture_id() {
  static std::atomic<uint64_t> counter{0};
  // Incremented before it is returned, so ids start at 1; the atomic keeps them distinct across
  // threads.
  return ++counter;
}
}  // namespace

std::shared_ptr<Texture> Texture::make(Image image) {
  return std::make_shared<Texture>(std::move(image));
}

Texture::Texture(Image image) : image_(std::move(image)), id_(next_texture_id()) {}

void Texture::update(Image image) {
  image_ = std::move(image);
  id_ = next_texture_id();
}

}  // namespace vorlanes
