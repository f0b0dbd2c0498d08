/*
 * Checks the image type at its edges, then reads a written PNG back through libpng itself, so the
 * writer is not judged by the image code alone. Two cases start from a picture whose red and green
 * hold each pixel's own column and row, so a misplaced pixel shows where it came from. The texture
 * case looks at ids, which must change with the pixels.
 */
#include "platform/image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <set>

using namespace vorlanes;

namespace {
// Coordinates narrow to uint8_t, so pixels stay distinct only up to 256 a side.
Image numbered(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, {uint8_t(x), uint8_t(y), 0, 255});
  return img;
}
}  // namespace

TEST(Image, OutsideReadsTransparentAndWritesAreDropped) {
  Image img(2, 2, {9, 9, 9, 255});
  img.set(-1, 0, {1, 1, 1, 1});
  img.set(2, 1, {1, 1, 1, 1});
  EXPECT_EQ(img.get(5, 5), Rgba8{});
  EXPECT_EQ(img, Image(2, 2, {9, 9, 9, 255}));
  EXPECT_TRUE(Image(-3, 4).empty());
  EXPECT_TRUE(Image(3, 0).empty());
}

TEST(Image, CropMirrorAndResize) {
  Image img = numbered(4, 3);
  Image c = img.crop(3, 1, 2, 2);  // half outside
  EXPECT_EQ(c.get(0, 0), (Rgba8{3, 1, 0, 255}));
  EXPECT_EQ(c.get(1, 0), Rgba8{});
  EXPECT_EQ(img.mirrored_x().get(0, 2), (Rgba8{3, 2, 0, 255}));
  EXPECT_EQ(img.mirrored_y().get(1, 0), (Rgba8{1, 2, 0, 255}));
  EXPECT_EQ(img.mirrored_x().mirrored_x(), img);
  Image big = img.scaled(3);
  ASSERT_EQ(big.width(), 12);
  EXPECT_EQ(big.get(11, 8), img.get(3, 2));
  // 5 / 3 and 3 / 3 in whole numbers give source pixel (1, 1).
  EXPECT_EQ(big.get(5, 3), img.get(1, 1));
  Image r = img.resized(3, 2);  // column i takes floor(i × 4 / 3)
  EXPECT_EQ(r.get(1, 0), img.get(1, 0));
  // Column floor(2 × 4 / 3) = 2 and row floor(1 × 3 / 2) = 1; source column 3 is left out.
  EXPECT_EQ(r.get(2, 1), img.get(2, 1));
  EXPECT_TRUE(Image().resized(2, 2) == Image(2, 2));
}

TEST(Image, BlendAndMultiply) {
  Image img(2, 1, {0, 0, 0, 0});
  img.blend(0, 0, {255, 0, 0, 128});
  EXPECT_EQ(img.get(0, 0), (Rgba8{255, 0, 0, 128}));
  Image src(2, 1, {0, 255, 0, 255});
  img.blend_image(src, 1, 0);
  EXPECT_EQ(img.get(1, 0), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(img.get(0, 0), (Rgba8{255, 0, 0, 128}));
  img.multiply(Color(0.5f, 2, 1, 0.5f));
  // Red is 255 × 0.5 = 127.5, rounded up to 128, and alpha 128 × 0.5 = 64. On the next pixel green
  // doubled is held at 255.
  EXPECT_EQ(img.get(0, 0), (Rgba8{128, 0, 0, 64}));
  EXPECT_EQ(img.get(1, 0), (Rgba8{0, 255, 0, 128}));
}

TEST(Image, ColourTextsAndEquality) {
  EXPECT_EQ(Color::hex("1a1423").to8(), (Rgba8{0x1a, 0x14, 0x23, 255}));
  EXPECT_EQ(Color::hex("#ff000080").to8(), (Rgba8{255, 0, 0, 128}));
  // A text that is no hex colour gives opaque magenta, not an error.
  EXPECT_EQ(Color::hex("zz0000"), Color(1, 0, 1, 1));
  EXPECT_EQ(Color(2, -1, 0.5f, 1).to8(), (Rgba8{255, 0, 128, 255}));
  EXPECT_FALSE(Image(2, 1) == Image(1, 2));
}

TEST(Image, WritesAPngThatReadsBack) {
  Image img = numbered(5, 3);
  img.set(2, 2, {7, 8, 9, 10});
  std::string path = ::testing::TempDir() + "vorlanes_image_test.png";
  std::string err;
  ASSERT_TRUE(img.write_png(path, &err)) << err;
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&pi, path.c_str()));
  pi.format = PNG_FORMAT_RGBA;
  ASSERT_EQ(pi.width, 5u);
  ASSERT_EQ(pi.height, 3u);
  Image back(5, 3);
  // A stride of 0 tells libpng that rows are packed, so all 15 pixels are written from row 0 on.
  // This needs Image to keep its rows contiguous.
  ASSERT_TRUE(png_image_finish_read(&pi, nullptr, back.row(0), 0, nullptr));
  EXPECT_EQ(back, img);
  std::remove(path.c_str());
  EXPECT_FALSE(img.write_png("/nonexistent-dir/x.png", &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(Image().write_png(path));
}

TEST(Texture, IdsAreNeverReused) {
  std::set<uint64_t> seen;
  for (int i = 0; i < 50; ++i) {
    auto t = Texture::make(Image(1, 1));  // freed at once: the next may take its address
    EXPECT_TRUE(seen.insert(t->id()).second);
  }
  auto t = Texture::make(Image(1, 1));
  uint64_t before = t->id();
  t->update(Image(2, 2));
  EXPECT_NE(t->id(), before);
  EXPECT_EQ(t->width(), 2);
}
